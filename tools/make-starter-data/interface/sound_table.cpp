// The tables of the starter sounds.
#include "make-starter-data/interface/sound_table.h"

#include <cstddef>

// RecipeFor takes the first row whose word occurs anywhere in the name, so order decides: "xwind"
// must stay above "wind", or Roar would give way to Swish. The path is lowercased first, so words
// must be lower case. Whole-path words come last, letting a file's own name win over its folder:
// "enemy\jump.wav" picks Step, not Voice. Blip has no row; it is the result when nothing matches.
// Keep the array size equal to the number of rows, as a spare slot would hold a null word.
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

// Footsteps and paper quiet, menu sounds moderate, blasts loudest.
constexpr std::array<RecipeShapeRow, 17> RecipeShapeTable = {{
    {Recipe::Blip, 0.08f, 0.05f, 0.5f},
    {Recipe::Decide, 0.16f, 0.0f, 0.5f},
    {Recipe::Cancel, 0.16f, 0.0f, 0.5f},
    {Recipe::Chime, 0.7f, 0.3f, 0.5f},
    {Recipe::Arpeggio, 0.9f, 0.0f, 0.5f},
    {Recipe::Coin, 0.3f, 0.0f, 0.5f},
    {Recipe::Step, 0.07f, 0.03f, 0.3f},
    {Recipe::Swish, 0.18f, 0.08f, 0.4f},
    {Recipe::Hit, 0.16f, 0.06f, 0.65f},
    {Recipe::Blast, 0.5f, 0.3f, 0.75f},
    {Recipe::Zap, 0.45f, 0.2f, 0.65f},
    {Recipe::Sweep, 0.35f, 0.2f, 0.5f},
    {Recipe::Clank, 0.25f, 0.0f, 0.5f},
    {Recipe::Splash, 0.35f, 0.0f, 0.4f},
    {Recipe::Voice, 0.28f, 0.1f, 0.5f},
    {Recipe::Roar, 0.9f, 0.2f, 0.75f},
    {Recipe::Shot, 0.12f, 0.04f, 0.5f},
}};
// Synthesize indexes the table by the recipe's value, so a row out of place would give a sound
// another's length and loudness. A forgotten row is caught too, as its empty slot reads as Blip.
static_assert([] {
    // Only the table's own rows are checked, so a recipe added to the enum also needs the array
    // size raised here and in the header.
    for (std::size_t i = 0; i < RecipeShapeTable.size(); ++i)
        if (static_cast<std::size_t>(RecipeShapeTable[i].recipe) != i) return false;
    return true;
}(), "RecipeShapeTable is in Recipe order");

// Each loop lasts 8 bars of 4 beats, so 84 bpm gives 32 * 60 / 84, about 22.9 seconds. A tempo
// above 120 also makes the melody plucked, which here means the two battle tracks. The melody
// starts around the root, with chords an octave lower and bass two. The seed fixes the melody and
// the ticks, so changing it composes a different tune. A track that FindMusicTrack does not know
// is skipped without counting as a failure.
constexpr std::array<MusicLoopRow, 10> MusicLoopTable = {{
    {MusicTrackId::Seiten, 84.0f, 220.0f, false, 11u},        // the title
    {MusicTrackId::Siren, 104.0f, 196.0f, false, 23u},        // the town field
    {MusicTrackId::Houkago, 92.0f, 246.94f, false, 37u},      // the field map
    {MusicTrackId::Kibounomati, 96.0f, 261.63f, false, 41u},  // the field map later on
    {MusicTrackId::Mura1, 88.0f, 207.65f, true, 53u},         // the short episode's map
    {MusicTrackId::Boss01, 138.0f, 164.81f, true, 67u},       // battle
    {MusicTrackId::Hyakki, 100.0f, 233.08f, true, 71u},       // the back streets
    {MusicTrackId::Mangetu, 72.0f, 185.0f, true, 79u},        // the full moon
    {MusicTrackId::Ayasii, 80.0f, 174.61f, true, 83u},        // the shrine, uneasy
    {MusicTrackId::Boss02, 144.0f, 155.56f, true, 89u},       // the second battle
}};
