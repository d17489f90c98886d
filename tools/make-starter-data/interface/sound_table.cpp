// The tables of the starter sounds.
#include "make-starter-data/interface/sound_table.h"

constexpr std::array<RecipeWordRow, 59> RecipeWordTable = {{
    {"levelup", Recipe::Arpeggio, false},
    {"fanfa", Recipe::Arpeggio, false},
    {"itemget", Recipe::Arpeggio, false},
    {"rank", Recipe::Arpeggio, false},
    {"shukuhaku", Recipe::Arpeggio, false},
    {"decide", Recipe::Decide, false},
    {"nonocan", Recipe::Cancel, false},
    {"adown", Recipe::Cancel, false},
    {"fall", Recipe::Cancel, false},
    {"hokou", Recipe::Step, false},
    {"step", Recipe::Step, false},
    {"tchakuti", Recipe::Step, false},
    {"jump", Recipe::Step, false},
    {"geta", Recipe::Step, false},
    {"umaasi", Recipe::Step, false},
    {"xwind", Recipe::Roar, false},
    {"tama", Recipe::Shot, false},
    {"mgunmiu", Recipe::Shot, false},
    {"sword", Recipe::Swish, false},
    {"sya", Recipe::Swish, false},
    {"arrow", Recipe::Swish, false},
    {"leitou", Recipe::Swish, false},
    {"paper", Recipe::Swish, false},
    {"wind", Recipe::Swish, false},
    {"coin", Recipe::Coin, false},
    {"buy", Recipe::Coin, false},
    {"toru", Recipe::Coin, false},
    {"mshop", Recipe::Coin, false},
    {"thunder", Recipe::Zap, false},
    {"rai", Recipe::Zap, false},
    {"gekiha", Recipe::Blast, false},
    {"bom", Recipe::Blast, false},
    {"baga", Recipe::Blast, false},
    {"gou", Recipe::Blast, false},
    {"don", Recipe::Blast, false},
    {"crash", Recipe::Blast, false},
    {"bosu", Recipe::Blast, false},
    {"magic", Recipe::Sweep, false},
    {"beem", Recipe::Sweep, false},
    {"beam", Recipe::Sweep, false},
    {"power", Recipe::Sweep, false},
    {"aup", Recipe::Sweep, false},
    {"kan", Recipe::Clank, false},
    {"metal", Recipe::Clank, false},
    {"hari", Recipe::Clank, false},
    {"water", Recipe::Splash, false},
    {"ice", Recipe::Chime, false},
    {"save", Recipe::Chime, true},
    {"suzu", Recipe::Chime, true},
    {"hama", Recipe::Chime, true},
    {"eco", Recipe::Chime, true},
    {"reonn", Recipe::Chime, true},
    {"onnin", Recipe::Chime, true},
    {"zubesi", Recipe::Hit, true},
    {"atk", Recipe::Hit, true},
    {"hit", Recipe::Hit, true},
    {"rengeki", Recipe::Hit, true},
    {"impact", Recipe::Hit, true},
    {"enemy", Recipe::Voice, true},
}};

constexpr std::array<MusicLoopRow, 10> MusicLoopTable = {{
    {4, 84.0f, 220.0f, false, 11u},  // the title
    {1, 104.0f, 196.0f, false, 23u},  // the town field
    {5, 92.0f, 246.94f, false, 37u},  // the field map
    {9, 96.0f, 261.63f, false, 41u},  // the field map later on
    {27, 88.0f, 207.65f, true, 53u},  // the short episode's map
    {11, 138.0f, 164.81f, true, 67u},  // battle
    {3, 100.0f, 233.08f, true, 71u},  // the back streets
    {6, 72.0f, 185.0f, true, 79u},  // the full moon
    {8, 80.0f, 174.61f, true, 83u},  // the shrine, uneasy
    {12, 144.0f, 155.56f, true, 89u},  // the second battle
}};
