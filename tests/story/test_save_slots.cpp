// The save slot files byte for byte, the slot summaries, loading and continuing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/frame_state.h"
#include "core/ui_images.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace fs = std::filesystem;

namespace {

// Pins the 2092-byte slot record from both ends: some tests fill the play state, save it and look
// at single offsets, others build a record by hand, load it and look at the play variables.
// Everything runs through shared globals: CurrentSaveSlot picks the file, SaveGameToSlot and
// LoadGameFromSlot act on it, and SaveFileBuffer holds the record image in between, so a test sets
// CurrentSaveSlot before it saves, loads or continues. Slot numbers count from 0 while file names
// count from 01, so slot 4 is data05.svd. The later tests feed in short, missing, random and
// out-of-range records, and check which are refused as empty slots and which load with single
// values corrected.
constexpr std::size_t kRecord = 2092;

// A slot record built by hand, field by field at its offset; it starts in the first room
// (area 1, room 10), as every playable record stands in a room the game has.
struct Image {
    // The explicit length gives a full-size record of zero bytes, so a field that a test does not
    // set reads as 0 and a file written from it passes as a whole record.
    std::string bytes = std::string(kRecord, '\0');
    Image() {
        i32(0, 1);
        i32(4, 10);
    }
    // Stores the value low byte first, whatever the byte order of the machine. Going through
    // unsigned keeps the shifts well defined for negative values: -255 becomes 0xffffff01 and is
    // stored as 01 ff ff ff. The index is not checked, so at + 3 must stay inside the record.
    void i32(std::size_t at, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((u >> (8 * i)) & 0xff);
    }
    // Copies the bit pattern instead of converting the number, so NaN and infinity reach the file
    // as they are, which the tests of bad positions, weapon styles and camera angles depend on.
    // 1.0f is 0x3f800000 and is stored as 00 00 80 3f.
    void f32(std::size_t at, float v) {
        std::uint32_t u = 0;
        std::memcpy(&u, &v, 4);
        i32(at, static_cast<std::int32_t>(u));
    }
    // Keeps the low byte alone, so a negative value is stored in two's complement: -3 becomes
    // 0xfd.
    void b(std::size_t at, int v) { bytes[at] = static_cast<char>(v); }
};

// The inverse of Image::i32. Each char passes through unsigned char first, because where char is
// signed a byte of 0xff would widen to 0xffffffff and overwrite the higher bytes. The bytes fe ff
// ff ff come back as -2.
std::int32_t ReadI32(const std::string& s, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// Reassembles the four bytes as an integer and reinterprets the bits. The values compared with it
// (1250.5, -30.25, 1.25 and the like) are exact in binary, so the tests can use plain equality.
float ReadF32(const std::string& s, std::size_t at) {
    const auto u = static_cast<std::uint32_t>(ReadI32(s, at));
    float f = 0.0f;
    std::memcpy(&f, &u, 4);
    return f;
}

// Byte ranges [first, last] that carry no field.
const std::vector<std::pair<int, int>> kReservedRanges = {
    {23, 23},     {68, 123},    {164, 219},   {344, 347},   {368, 371},   {672, 675},
    {680, 723},   {736, 737},   {739, 739},   {795, 799},   {920, 927},   {1008, 1011},
    {1028, 1031}, {1076, 1563}, {2084, 2091},
};

// Gives each test a reset play state and a temporary game folder with an empty save folder in it.
// The ".\save\..." paths of the slots resolve inside that folder, so tests can reach the same
// files through folder_.
class SaveSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        fs::create_directories(folder_.path() / "save");
        SetGameFolder(folder_.path().c_str());
    }
    // Runs before folder_ is destroyed, so the game folder setting does not outlive the folder it
    // names.
    void TearDown() override { SetGameFolder(nullptr); }

    // A file that is missing or cannot be opened comes back as an empty string, not as an error.
    // Callers that go on to index into the result check its size first.
    std::string ReadBack(const std::string& relative) const {
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A play state with a distinct value in every saved field.
    static void FillPlayState() {
        lmap = 20;
        smap = 7;
        PlayerHp = 41;
        PlayerMaxHp = 96;
        PlayerExp = 123456;
        PlayerStr = 17;
        PlayerMag = -9;
        PlayerLevel = 12;
        rpg = 75;
        for (int i = 0; i < 10; ++i) {
            // The three decks get separate id ranges (10-19, 30-39, 40-49), so a swap between
            // decks shows up. All of them stay within 59, the highest card id that a load keeps.
            RightDeck[i] = 10 + i;
            CardDeck[i] = 30 + i;
            LeftDeck[i] = 40 + i;
        }
        // Fills all 30 counts although the record has room for 28; the last two are there to show
        // that they stay out of the file.
        for (int i = 0; i < 30; ++i) ItemCounts[i] = i + 1;
        DifficultyChangeable = 1;
        HardMode = 1;
        DeckSelector = 1;
        for (int i = 0; i < 20; ++i) srpg[i] = static_cast<std::int8_t>(i - 5);
        for (int i = 0; i < 120; ++i) {
            RoomFlagCodes[i] = static_cast<std::int8_t>(i);
            EnemyPunishCounts[i] = static_cast<std::int8_t>(i % 100);
        }
        for (int i = 0; i < 60; ++i) OwnedCardCounts[i] = static_cast<std::int8_t>(i % 99);
        Money = 987654;
        // Saved from the player's frame position, but a load puts it into ArrivalRecord, so the
        // round trip compares it there and not here.
        PlayerFramePosition = {1250.5f, -30.25f, -4400.0f};
        PlayerStatusBytes[1] = 1;  // costume
        SkillPoints = 33;
        SkillFragments = 4;
        for (int i = 0; i < 50; ++i) SkillLevels[i] = static_cast<std::int8_t>(i % 9);
        // Starts at -7 and ends at 1000 * 29 - 7 = 28993, so both a negative counter and values
        // wider than two bytes go through the record.
        for (int i = 0; i < 30; ++i) PlayCounters[i] = 1000 * i - 7;
        for (int i = 0; i < 80; ++i) PlayCounterBytes[i] = static_cast<std::int8_t>(i);
        CameraYawPitch = {1.25f, -0.5f};
        WeaponStyle = 2;
        ArousalGauge = 88;
        AttackAlternation = 1;
        EquipmentSets[0] = {101, 0, 590, 601, 701, 801, 901, 0, 0, 0};
        EquipmentSets[1] = {203, 0, 591, 602, 702, 802, 902, 0, 0, 0};
        EquipmentSets[2] = {301, 0, 0, 603, 703, 0, 903, 0, 0, 0};
        // Twenty ids, then zeros, then one id in the very last entry: a table copied one entry
        // short would lose the 1005.
        for (int i = 0; i < 100; ++i) OwnedEquipment[i] = i < 20 ? 600 + i : 0;
        OwnedEquipment[99] = 1005;
    }

    TempFolder folder_;
};

TEST_F(SaveSlotsTest, SlotPathsPairWithThumbnailNames) {
    const std::vector<std::tuple<int, const char*, const char*>> cases = {
        {0, ".\\save\\data01.svd", ".\\save\\svimg01.png"},
        {9, ".\\save\\data10.svd", ".\\save\\svimg10.png"},
        {31, ".\\save\\data32.svd", ".\\save\\svimg32.png"},
    };
    // Slots 0, 9 and 31 cover the first file, the step from a padded to a true two-digit number,
    // and the last file. The slots just outside, -1 and 32, must give a null path and no made-up
    // name.
    for (const auto& [slot, data, thumbnail] : cases) {
        ASSERT_NE(SaveSlotPath(slot), nullptr);
        EXPECT_STREQ(SaveSlotPath(slot), data);
        ASSERT_NE(SaveThumbnailPath(slot), nullptr);
        EXPECT_STREQ(SaveThumbnailPath(slot), thumbnail);
    }
    EXPECT_EQ(SaveSlotPath(-1), nullptr);
    EXPECT_EQ(SaveSlotPath(32), nullptr);
}

TEST_F(SaveSlotsTest, WrittenRecordHasEveryFieldAtItsOffsetAndZeroedReservedBytes) {
    FillPlayState();
    SaveFileBuffer.fill(0xAA);  // whatever the image held before must not leak into the file
    CurrentSaveSlot = 4;
    ASSERT_EQ(SaveGameToSlot(), 1);

    const std::string s = ReadBack("save/data05.svd");
    // Stops the test here on a short or missing file, since the checks below index the string up
    // to byte 2083.
    ASSERT_EQ(s.size(), kRecord);
    for (const auto& [first, last] : kReservedRanges) {
        for (int at = first; at <= last; ++at) EXPECT_EQ(s[at], 0) << "reserved byte " << at;
    }
    EXPECT_EQ(ReadI32(s, 0), 20);
    EXPECT_EQ(ReadI32(s, 4), 7);
    EXPECT_EQ(ReadI32(s, 8), 41);
    EXPECT_EQ(ReadI32(s, 12), 96);
    EXPECT_EQ(ReadI32(s, 16), 123456);
    EXPECT_EQ(s[20], 17);
    EXPECT_EQ(s[21], -9);
    EXPECT_EQ(s[22], 12);
    EXPECT_EQ(ReadI32(s, 24), 75);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ReadI32(s, 28 + 4 * i), 10 + i);
        EXPECT_EQ(ReadI32(s, 124 + 4 * i), 30 + i);
        EXPECT_EQ(ReadI32(s, 1036 + 4 * i), 40 + i);
    }
    // Stops at 28 because the table ends there: 220 + 4 * 28 = 332, which is the offset of
    // DifficultyChangeable. Writing all 30 counts would run over that flag and HardMode at 336.
    for (int i = 0; i < 28; ++i) EXPECT_EQ(ReadI32(s, 220 + 4 * i), i + 1);
    EXPECT_EQ(ReadI32(s, 332), 1);
    EXPECT_EQ(ReadI32(s, 336), 1);
    EXPECT_EQ(ReadI32(s, 340), 1);
    EXPECT_EQ(s[348 + 7], 2);  // srpg[7]
    EXPECT_EQ(s[372 + 119], 119);
    EXPECT_EQ(s[492 + 50], 50);
    EXPECT_EQ(s[612 + 59], 59);
    EXPECT_EQ(ReadI32(s, 676), 987654);
    EXPECT_EQ(ReadF32(s, 724), 1250.5f);
    EXPECT_EQ(ReadF32(s, 728), -30.25f);
    EXPECT_EQ(ReadF32(s, 732), -4400.0f);
    EXPECT_EQ(s[738], 1);
    EXPECT_EQ(ReadI32(s, 740), 33);
    EXPECT_EQ(s[744], 4);
    EXPECT_EQ(s[745 + 49], 49 % 9);
    EXPECT_EQ(ReadI32(s, 800 + 4 * 29), 28993);
    EXPECT_EQ(s[928 + 79], 79);
    EXPECT_EQ(ReadF32(s, 1012), 1.25f);
    EXPECT_EQ(ReadF32(s, 1016), -0.5f);
    // The weapon style is an integer in play but a float in the record, so 2 has to appear as
    // 2.0f. The loader must turn it back, and the styles of the out-of-range test exercise that
    // step.
    EXPECT_EQ(ReadF32(s, 1020), 2.0f);
    EXPECT_EQ(ReadI32(s, 1024), 88);
    EXPECT_EQ(ReadI32(s, 1032), 1);
    // The three equipment sets lie 40 bytes apart (ten 4-byte ids each) at 1564, 1604 and 1644,
    // and the owned equipment follows at 1684. Its last entry is at 1684 + 4 * 99 = 2080 and so
    // ends right before the reserved tail at 2084.
    EXPECT_EQ(ReadI32(s, 1564), 101);
    EXPECT_EQ(ReadI32(s, 1604), 203);
    EXPECT_EQ(ReadI32(s, 1644), 301);
    EXPECT_EQ(ReadI32(s, 1644 + 4 * 6), 903);
    EXPECT_EQ(ReadI32(s, 1684), 600);
    EXPECT_EQ(ReadI32(s, 1684 + 4 * 99), 1005);
    // No temporary file is left beside the slot.
    EXPECT_FALSE(fs::exists(folder_.path() / "save" / "data05.tmp"));

    // The deck selector byte is stored sign-extended.
    DeckSelector = -2;
    ASSERT_EQ(SaveGameToSlot(), 1);
    EXPECT_EQ(ReadI32(ReadBack("save/data05.svd"), 340), -2);
}

TEST_F(SaveSlotsTest, SavedSlotReadsBackEveryField) {
    FillPlayState();
    CurrentSaveSlot = 31;
    ASSERT_EQ(SaveGameToSlot(), 1);

    // Copies taken before the reset below wipes the play state; without them the loaded tables
    // would have nothing to be compared with.
    const auto savedRight = RightDeck, savedLeft = LeftDeck, savedCard = CardDeck;
    const auto savedItems = ItemCounts;
    const auto savedSrpg = srpg;
    const auto savedFlags = RoomFlagCodes, savedPunish = EnemyPunishCounts;
    const auto savedCards = OwnedCardCounts;
    const auto savedSkills = SkillLevels;
    const auto savedCounters = PlayCounters;
    const auto savedCounterBytes = PlayCounterBytes;
    const auto savedSets = EquipmentSets;
    const auto savedOwned = OwnedEquipment;

    ResetGameState();
    ItemCounts[28] = -4;  // not stored: must survive the load
    ItemCounts[29] = 6;
    PlayerStatusBytes[1] = 0;
    // From here to FieldMapCursor each variable gets a value unlike the one expected after the
    // load, so the checks at the end prove that the load itself clears them and not that the reset
    // had already done so.
    SkillPageCountdown = 9;
    ArousalActive = 1;
    ArousalTimer = 50;
    ComboCount = 12;
    ComboIdleFrames = 3;
    PreviousWeaponStyle = 1;
    BuffTimer = 20;
    BuffStateB = 2;
    FieldMapCursor = {1, 2};
    // Set again because the reset above works on the global state, and the load must read the slot
    // that was just saved.
    CurrentSaveSlot = 31;
    ASSERT_TRUE(LoadGameFromSlot());

    EXPECT_EQ(lmap, 20);
    EXPECT_EQ(smap, 7);
    EXPECT_EQ(PlayerHp, 41);
    EXPECT_EQ(PlayerMaxHp, 96);
    EXPECT_EQ(PlayerExp, 123456);
    EXPECT_EQ(PlayerStr, 17);
    EXPECT_EQ(PlayerMag, -9);
    EXPECT_EQ(PlayerLevel, 12);
    EXPECT_EQ(rpg, 75);
    EXPECT_EQ(RightDeck, savedRight);
    EXPECT_EQ(CardDeck, savedCard);
    EXPECT_EQ(LeftDeck, savedLeft);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(ItemCounts[i], savedItems[i]) << i;
    EXPECT_EQ(ItemCounts[28], -4);
    EXPECT_EQ(ItemCounts[29], 6);
    EXPECT_EQ(DifficultyChangeable, 1);
    EXPECT_EQ(HardMode, 1);
    EXPECT_EQ(DeckSelector, 1);
    EXPECT_EQ(srpg, savedSrpg);
    EXPECT_EQ(RoomFlagCodes, savedFlags);
    EXPECT_EQ(EnemyPunishCounts, savedPunish);
    EXPECT_EQ(OwnedCardCounts, savedCards);
    EXPECT_EQ(Money, 987654);
    EXPECT_EQ(ArrivalRecord.x, 1250.5f);
    EXPECT_EQ(ArrivalRecord.y, -30.25f);
    EXPECT_EQ(ArrivalRecord.z, -4400.0f);
    // The record has no facing: bytes 736 and 737 are reserved, so the arrival facing comes back
    // as 0.
    EXPECT_EQ(SaveArrivalFacing, 0);
    EXPECT_EQ(SkillPoints, 33);
    EXPECT_EQ(SkillFragments, 4);
    EXPECT_EQ(SkillLevels, savedSkills);
    EXPECT_EQ(PlayCounters, savedCounters);
    EXPECT_EQ(PlayCounterBytes, savedCounterBytes);
    EXPECT_EQ(CameraYawPitch.yaw, 1.25f);
    EXPECT_EQ(CameraYawPitch.pitch, -0.5f);
    EXPECT_EQ(WeaponStyle, 2);
    EXPECT_EQ(ArousalGauge, 88);
    EXPECT_EQ(AttackAlternation, 1);
    EXPECT_EQ(EquipmentSets, savedSets);
    EXPECT_EQ(OwnedEquipment, savedOwned);
    // The costume stays for the load page, which reads it from the image.
    EXPECT_EQ(PlayerStatusBytes[1], 0);
    EXPECT_EQ(SaveFileBuffer[kSaveCostumeOffset], 1);
    // The transient state is cleared.
    EXPECT_EQ(SkillPageCountdown, 0);
    EXPECT_EQ(ArousalActive, 0);
    EXPECT_EQ(ArousalTimer, 0);
    EXPECT_EQ(ComboCount, 0);
    EXPECT_EQ(ComboIdleFrames, 0);
    EXPECT_EQ(PreviousWeaponStyle, 0);
    EXPECT_EQ(BuffTimer, 0);
    EXPECT_EQ(BuffStateB, 0);
    EXPECT_EQ(FieldMapCursor.x, 320);
    EXPECT_EQ(FieldMapCursor.y, 352);
}

TEST_F(SaveSlotsTest, HandWrittenRecordLoadsIntoTheRightVariables) {
    // Checks the loader without the writer's help. In a round trip, a wrong offset used by both
    // sides cancels out; here each value sits at an offset spelled out by the test, so such a pair
    // of mistakes is caught.
    Image img;
    img.i32(0, 31);
    img.i32(4, 2);
    img.i32(8, 15);
    img.i32(12, 64);
    img.i32(16, 4321);
    img.b(20, 9);
    img.b(21, 6);
    img.b(22, 5);
    img.i32(24, 40);
    img.i32(28, 3);       // RightDeck[0]
    // 28 + 36 is 28 + 4 * 9, the last entry of the right deck, and 59 is the highest card id that
    // is kept.
    img.i32(28 + 36, 59);  // RightDeck[9]
    img.i32(124, 50);     // CardDeck[0]
    img.i32(220 + 4 * 27, 7);  // ItemCounts[27]
    img.i32(332, 1);
    img.i32(336, 0);
    img.i32(340, -255);   // 0xffffff01: only the low byte (1) is restored
    img.b(348 + 19, -3);
    img.b(372, 0x24);
    img.b(492 + 96, 1);
    img.b(612 + 51, 3);
    img.i32(676, 55555);
    img.f32(724, -100.0f);
    img.f32(728, 250.0f);
    img.f32(732, 8000.5f);
    img.i32(740, 999);
    img.b(744, 2);
    img.b(745 + 4, 8);
    img.i32(800 + 4, 10000);
    img.b(928 + 8, 99);
    img.f32(1012, 3.0f);
    img.f32(1016, 0.25f);
    img.f32(1020, 1.0f);
    img.i32(1024, 100);
    img.i32(1032, 1);
    img.i32(1036 + 4, 8);  // LeftDeck[1]
    img.i32(1564, 122);
    img.i32(1604, 201);
    img.i32(1644 + 4 * 4, 704);
    img.i32(1684 + 4 * 5, 591);
    folder_.write("save/data13.svd", img.bytes);

    CurrentSaveSlot = 12;
    ASSERT_TRUE(LoadGameFromSlot());
    EXPECT_EQ(lmap, 31);
    EXPECT_EQ(smap, 2);
    EXPECT_EQ(PlayerHp, 15);
    EXPECT_EQ(PlayerMaxHp, 64);
    EXPECT_EQ(PlayerExp, 4321);
    EXPECT_EQ(PlayerStr, 9);
    EXPECT_EQ(PlayerMag, 6);
    EXPECT_EQ(PlayerLevel, 5);
    EXPECT_EQ(rpg, 40);
    EXPECT_EQ(RightDeck[0], 3);
    EXPECT_EQ(RightDeck[9], 59);
    EXPECT_EQ(CardDeck[0], 50);
    EXPECT_EQ(ItemCounts[27], 7);
    EXPECT_EQ(DifficultyChangeable, 1);
    EXPECT_EQ(HardMode, 0);
    EXPECT_EQ(DeckSelector, 1);
    EXPECT_EQ(srpg[19], -3);
    EXPECT_EQ(RoomFlagCodes[0], 0x24);
    EXPECT_EQ(EnemyPunishCounts[96], 1);
    EXPECT_EQ(OwnedCardCounts[51], 3);
    EXPECT_EQ(Money, 55555);
    EXPECT_EQ(ArrivalRecord.x, -100.0f);
    EXPECT_EQ(ArrivalRecord.y, 250.0f);
    EXPECT_EQ(ArrivalRecord.z, 8000.5f);
    EXPECT_EQ(SkillPoints, 999);
    EXPECT_EQ(SkillFragments, 2);
    EXPECT_EQ(SkillLevels[4], 8);
    EXPECT_EQ(PlayCounters[1], 10000);
    EXPECT_EQ(PlayCounterBytes[8], 99);
    EXPECT_EQ(CameraYawPitch.yaw, 3.0f);
    EXPECT_EQ(CameraYawPitch.pitch, 0.25f);
    EXPECT_EQ(WeaponStyle, 1);
    EXPECT_EQ(ArousalGauge, 100);
    EXPECT_EQ(AttackAlternation, 1);
    EXPECT_EQ(LeftDeck[1], 8);
    EXPECT_EQ(EquipmentSets[0][0], 122);
    EXPECT_EQ(EquipmentSets[1][0], 201);
    EXPECT_EQ(EquipmentSets[2][4], 704);
    EXPECT_EQ(OwnedEquipment[5], 591);
}

TEST_F(SaveSlotsTest, OutOfRangeTableValuesLoadAsEmptyEntries) {
    // Bad entries are corrected one by one and do not cause the slot to be refused. Good entries
    // stand beside them (12 in the right deck, 301 in the third set, 615 among the owned
    // equipment) to show that a bad neighbour does not clear the whole table.
    Image img;
    img.b(22, 3);
    img.i32(28, 60);          // card ids past 59
    img.i32(28 + 4, -1);
    img.i32(28 + 8, 12);       // a good one stays
    img.i32(124, 1000);
    img.i32(1036, -59);
    img.i32(220, -5);          // negative counts
    img.b(612 + 1, -7);
    img.b(492 + 3, -1);
    img.i32(340, 7);           // deck set past R and L
    img.i32(1564, 12345);      // equipment ids the game does not know
    img.i32(1604, -1);
    img.i32(1644, 301);        // a good one stays
    img.i32(1684, 99);
    img.i32(1684 + 4, 615);    // inside a garment range: kept
    img.b(736, 3);             // not a facing code
    folder_.write("save/data02.svd", img.bytes);

    // Pairs of stored float and loaded style. The fraction is cut off, so 2.9 gives 2, while 3.0,
    // 7.5 and negative values fall outside the styles and give 0. NaN and infinity must be caught
    // before the conversion, because turning them into an integer is undefined in C++.
    const std::vector<std::pair<float, int>> styles = {
        {7.5f, 0}, {-1.0f, 0}, {3.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0}, {2.9f, 2}, {1.0f, 1}};
    for (const auto& [stored, expected] : styles) {
        img.f32(1020, stored);
        // The file is written anew for each style and the other fields stay the same, so the
        // checks after the loop hold for the last load as they would for any of them.
        folder_.write("save/data02.svd", img.bytes);
        CurrentSaveSlot = 1;
        WeaponStyle = 1;
        ASSERT_TRUE(LoadGameFromSlot());
        EXPECT_EQ(WeaponStyle, expected) << "stored " << stored;
    }

    EXPECT_EQ(RightDeck[0], 0);
    EXPECT_EQ(RightDeck[1], 0);
    EXPECT_EQ(RightDeck[2], 12);
    EXPECT_EQ(CardDeck[0], 0);
    EXPECT_EQ(LeftDeck[0], 0);
    EXPECT_EQ(ItemCounts[0], 0);
    EXPECT_EQ(OwnedCardCounts[1], 0);
    EXPECT_EQ(EnemyPunishCounts[3], 0);
    EXPECT_EQ(DeckSelector, 0);
    EXPECT_EQ(EquipmentSets[0][0], 0);
    EXPECT_EQ(EquipmentSets[1][0], 0);
    EXPECT_EQ(EquipmentSets[2][0], 301);
    EXPECT_EQ(OwnedEquipment[0], 0);
    EXPECT_EQ(OwnedEquipment[1], 615);
    EXPECT_EQ(SaveArrivalFacing, 0);

    // A slot number outside 0-31 is an empty slot, and nothing is written for it.
    CurrentSaveSlot = 40;
    // A marker value: the refused load must return before it touches the play state, so the 77 is
    // still there afterwards.
    Money = 77;
    EXPECT_FALSE(LoadGameFromSlot());
    EXPECT_EQ(Money, 77);
    EXPECT_EQ(SaveGameToSlot(), 0);
    CurrentSaveSlot = -1;
    EXPECT_EQ(SaveGameToSlot(), 0);
}

TEST_F(SaveSlotsTest, SummariesOfFullShortEmptyAndMissingSlots) {
    Image full;
    full.i32(0, 27);
    full.i32(4, 0);
    full.i32(12, 150);
    full.b(22, 20);
    full.i32(336, 1);
    full.b(355, 1);  // district byte 7
    folder_.write("save/data01.svd", full.bytes);
    // At 400 bytes all the summary fields are present (the furthest is the district byte at 355),
    // yet the slot must be listed as empty. The file's length decides, not whether the needed
    // fields happen to be in it.
    folder_.write("save/data02.svd", full.bytes.substr(0, 400));  // short: level is in it
    // slot 3 (data03) missing, right after a full one
    folder_.write("save/data04.svd", std::string(kRecord, '\0'));
    // A file that is too long still counts: its first 2092 bytes are the record and the 500 extra
    // bytes are ignored. Level 2 in place of 20 tells this slot from slot 0.
    Image longer = full;
    longer.b(22, 2);
    folder_.write("save/data32.svd", longer.bytes + std::string(500, '\x7f'));

    // Fills the lists with leftovers, so an empty slot passes only if the loading writes zeros for
    // it and does not merely skip it.
    SaveSlotSummaries.level.fill(9);
    SaveSlotSummaries.area.fill(9);
    LoadSaveSlotSummaries();

    EXPECT_EQ(SaveSlotSummaries.level[0], 20);
    EXPECT_EQ(SaveSlotSummaries.maxHp[0], 150);
    EXPECT_EQ(SaveSlotSummaries.area[0], 27);
    EXPECT_EQ(SaveSlotSummaries.difficulty[0], 1);
    EXPECT_EQ(SaveSlotSummaries.district7[0], 1);
    // Slot 1 is short, slot 3 is all zeros, and slots 2, 4 and 30 have no file. Slots 1 and 2 come
    // soon after the full slot 0, so a buffer not cleared between slots would show that slot's
    // values here.
    for (int slot : {1, 2, 3, 4, 30}) {
        EXPECT_EQ(SaveSlotSummaries.level[slot], 0) << slot;
        EXPECT_EQ(SaveSlotSummaries.maxHp[slot], 0) << slot;
        EXPECT_EQ(SaveSlotSummaries.area[slot], 0) << slot;
        EXPECT_EQ(SaveSlotSummaries.difficulty[slot], 0) << slot;
        EXPECT_EQ(SaveSlotSummaries.district7[slot], 0) << slot;
    }
    EXPECT_EQ(SaveSlotSummaries.level[31], 2);
    EXPECT_EQ(SaveSlotSummaries.area[31], 27);
}

TEST_F(SaveSlotsTest, MissingOrShortSlotLoadsNothingStale) {
    Image full;
    full.b(22, 20);
    full.i32(676, 5000);
    full.i32(0, 27);
    full.i32(4, 0);
    folder_.write("save/data01.svd", full.bytes);
    // One byte short of a whole record, the closest a file can come and still be refused.
    folder_.write("save/data02.svd", full.bytes.substr(0, 2091));

    for (int slot : {1, 2}) {  // short, then missing
        CurrentSaveSlot = 0;
        // Loading the good slot first fills SaveFileBuffer and the play state with a valid record.
        // If the failed read below left the image alone, continuing would quietly resume from this
        // older record.
        ASSERT_TRUE(LoadGameFromSlot());  // the image now holds slot 1's record
        Money = 123;
        lmap = 5;
        SceneRequest = 0;
        CurrentSaveSlot = static_cast<std::int8_t>(slot);
        EXPECT_FALSE(ContinueFromSlot()) << slot;
        EXPECT_EQ(Money, 123) << slot;
        EXPECT_EQ(lmap, 5) << slot;
        EXPECT_EQ(SceneRequest, 0) << slot;
        // After a refused slot the image must be all zeros as well, since other code reads fields
        // such as the costume straight from it.
        for (std::uint8_t byte : SaveFileBuffer) ASSERT_EQ(byte, 0) << slot;
    }
}

TEST_F(SaveSlotsTest, ContinueResumesAtTheSavedPlace) {
    // Pairs of saved and resumed HP. Anything below 1 comes back as 1, so a game saved at 0 or -20
    // HP does not resume with a dead player; 1 and 30 pass unchanged, being within the max HP of
    // 40 written below.
    const std::vector<std::pair<int, int>> hpCases = {{-20, 1}, {0, 1}, {1, 1}, {30, 30}};
    for (const auto& [savedHp, expectedHp] : hpCases) {
        Image img;
        img.i32(0, 4);
        img.i32(4, 3);
        img.i32(8, savedHp);
        img.i32(12, 40);
        img.b(22, 2);
        img.f32(724, 10.0f);
        img.f32(728, 20.0f);
        img.f32(732, 30.0f);
        folder_.write("save/data08.svd", img.bytes);

        // Leftovers of interrupted play, set on each round because the previous continue has
        // cleared them. Continuing must drop the status bytes, the stagger lock, the item in use
        // and the old arrival facing, but leave PlayerRecord.facing as it is.
        PlayerStatusBytes[4] = 6;
        PlayerStatusBytes[5] = 40;
        StaggerLockTimer = 12;
        ItemInUse = 3;
        ArrivalRecord.kind = 0;
        ArrivalRecord.facing = 6;
        PlayerRecord.facing = {1.0f, 0.0f, 0.0f};
        CurrentSaveSlot = 7;
        ASSERT_TRUE(ContinueFromSlot());

        EXPECT_EQ(PlayerHp, expectedHp) << savedHp;
        EXPECT_EQ(SceneRequest, 1);
        EXPECT_EQ(lmap, 4);
        EXPECT_EQ(smap, 3);
        EXPECT_EQ(TransitionType, 1);
        EXPECT_EQ(TransitionCounter, 16);
        EXPECT_EQ(ArrivalRecord.kind, 1);
        EXPECT_EQ(ArrivalRecord.facing, 0);
        EXPECT_EQ(ArrivalRecord.x, 10.0f);
        EXPECT_EQ(ArrivalRecord.y, 20.0f);
        EXPECT_EQ(ArrivalRecord.z, 30.0f);
        EXPECT_EQ(PlayerControlLock, 32);
        EXPECT_EQ(PlayerStatusBytes[4], 0);
        EXPECT_EQ(PlayerStatusBytes[5], 0);
        EXPECT_EQ(StaggerLockTimer, 0);
        EXPECT_EQ(ItemInUse, -1);
        EXPECT_EQ(PlayerRecord.facing.x, 1.0f);  // her facing is kept
    }
}

TEST_F(SaveSlotsTest, FailedSaveLeavesTheOldSlotWholeAndSaysSo) {
    FillPlayState();
    CurrentSaveSlot = 2;
    ASSERT_EQ(SaveGameToSlot(), 1);
    const std::string old = ReadBack("save/data03.svd");
    ASSERT_EQ(old.size(), kRecord);

    // Each failure says on standard error which slot file was not written, and why.
    const auto saveSays = [](const char* slotFile, const char* why) {
        // Standard error is captured around the save alone, so the text compared below belongs to
        // this one attempt.
        testing::internal::CaptureStderr();
        const bool saved = SaveGameToSlot();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(saved) << slotFile;
        // rfind with position 0 can match only at the start, so this asks for a prefix without
        // searching the whole text. What stands inside the parentheses is left open; the next
        // check picks up at the closing one and goes on to the end of the line.
        EXPECT_EQ(said.rfind(std::string("kelvane: could not write .\\save\\") + slotFile + " (", 0), 0u) << said;
        EXPECT_NE(said.find(std::string("): ") + why + "\n"), std::string::npos) << said;
    };

    // A folder of the player's at the temporary record's name does not block the save: the
    // record goes to another temporary name, and the folder stays with what it holds.
    fs::create_directories(folder_.path() / "save" / "data03.tmp" / "busy");
    // Values unlike those already in the slot, so reading 99 back proves that this save replaced
    // the file and that the old record was not simply left in place.
    Money = 1;
    PlayerLevel = 99;
    ASSERT_EQ(SaveGameToSlot(), 1);
    EXPECT_EQ(ReadBack("save/data03.svd")[22], 99);
    EXPECT_TRUE(fs::is_directory(folder_.path() / "save" / "data03.tmp" / "busy"));
    fs::remove_all(folder_.path() / "save" / "data03.tmp");
    // With the folder gone from the temporary name, saving over the existing slot must work as
    // before.
    ASSERT_EQ(SaveGameToSlot(), 1);

    // The slot itself cannot be replaced (its name is taken by a folder): the record is
    // written, but the save still fails and leaves no temporary file behind.
    fs::create_directories(folder_.path() / "save" / "data04.svd" / "busy");
    CurrentSaveSlot = 3;
    saveSays("data04.svd", "could not rename over the file (Is a directory)");
    EXPECT_EQ(LastWriteFailure(), FileFailure::RenameFailed);
    EXPECT_FALSE(fs::exists(folder_.path() / "save" / "data04.tmp"));

    // With a file where the save folder should be, the folder cannot be made: nothing is written.
    fs::remove_all(folder_.path() / "save");
    // A plain file now holds the name "save", so neither the folder nor anything inside it can be
    // created until the file is removed again below.
    std::ofstream(folder_.path() / "save") << "not a folder";
    CurrentSaveSlot = 2;
    ForgetSaidWriteFailures();  // data03.svd's failure was said above
    saveSays("data03.svd", "could not create the file (Not a directory)");
    EXPECT_FALSE(fs::is_directory(folder_.path() / "save"));

    // With the save folder gone it is made again, and the next save replaces the slot.
    fs::remove_all(folder_.path() / "save");
    ASSERT_EQ(SaveGameToSlot(), 1);
    const std::string now = ReadBack("save/data03.svd");
    ASSERT_EQ(now.size(), kRecord);
    // The writer stores the level as it stands. Limits are applied on loading, where a stored 99
    // becomes 50.
    EXPECT_EQ(now[22], 99);
    EXPECT_EQ(ReadI32(now, 676), 1);
}

}  // namespace

namespace {

// A slot of random bytes, and records whose area and room name no room the game can enter, or
// whose level or position name nothing it has, are empty slots: not loaded, and listed empty.
TEST_F(SaveSlotsTest, RecordsThatNameNoEnterableRoomOrPlaceAreEmptySlots) {
    // The seed is fixed and the standard defines the output of mt19937, so the noise is the same
    // on every run and a failure can be repeated.
    std::mt19937 random(20260419u);
    std::string noise(kRecord, '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xff);
    noise[22] = 12;  // a used slot's level
    folder_.write("save/data01.svd", noise);

    struct Case { const char* what; std::int32_t area, room; int level; float x; bool plays; };
    // The table marks where the limits lie. Area 9999 and room -9999 still play, 10000 is too far
    // for either, and a negative area is refused although a negative room is not. Rooms without a
    // definition row are accepted, so a loader that checked against those rows alone would turn
    // good saves into empty slots.
    const Case cases[] = {
        {"first room", 1, 10, 3, 0.0f, true},
        {"editor room", 200, 3, 3, 0.0f, true},
        {"area-wide rooms", 20, 33, 3, 0.0f, true},
        {"wild area", -176268162, 10, 3, 0.0f, false},
        {"wild room", 1, -1761920842, 3, 0.0f, false},
        // Rooms without a definition row that the room files lead to are rooms all the same.
        {"room without a definition row", 23, 7, 3, 0.0f, true},
        {"room the area's rows lack", 27, 5, 3, 0.0f, true},
        {"editor area without rows", 250, 0, 3, 0.0f, true},
        {"highest area and room an exit holds", 9999, -9999, 3, 0.0f, true},
        {"area past what an exit holds", 10000, 0, 3, 0.0f, false},
        {"room past what an exit holds", 1, 10000, 3, 0.0f, false},
        {"negative area: the field map, no room", -1, 0, 3, 0.0f, false},
        {"negative level", 1, 10, -3, 0.0f, false},
        {"position not a number", 1, 10, 3, std::numeric_limits<float>::quiet_NaN(), false},
        {"position past any float", 1, 10, 3, std::numeric_limits<float>::infinity(), false},
        {"position far past any room", 1, 10, 3, -1.0e30f, false},
        {"position inside a room", 1, 10, 3, -9400.0f, true},
    };
    constexpr int kCases = static_cast<int>(std::size(cases));
    for (int i = 0; i < kCases; ++i) {
        const Case& c = cases[i];
        Image img;
        img.i32(0, c.area);
        img.i32(4, c.room);
        img.b(22, c.level);
        img.i32(12, 40);
        // This value goes to offset 728, the second of the three position floats, which loads into
        // ArrivalRecord.y. The other two stay 0, so one bad coordinate is enough to refuse the
        // record.
        img.f32(728, c.x);
        char name[32];
        // Slot 0 holds the noise, so case i takes slot i + 1, whose file number is one higher
        // again: case 0 is slot 1 in data02.svd, and the last of the 17 cases is slot 17 in
        // data18.svd.
        std::snprintf(name, sizeof name, "save/data%02d.svd", i + 2);
        folder_.write(name, img.bytes);
    }

    LoadSaveSlotSummaries();
    EXPECT_EQ(SaveSlotSummaries.level[0], 0) << "random bytes";
    lmap = 5;
    CurrentSaveSlot = 0;
    EXPECT_FALSE(LoadGameFromSlot());
    EXPECT_EQ(lmap, 5);  // nothing of it was loaded
    for (int i = 0; i < kCases; ++i) {
        const Case& c = cases[i];
        // The list and the loader must agree on each record. Otherwise the page would offer a slot
        // that then refuses to load, or show a good save as empty.
        EXPECT_EQ(SaveSlotSummaries.level[i + 1] > 0, c.plays) << c.what;
        CurrentSaveSlot = static_cast<std::int8_t>(i + 1);
        EXPECT_EQ(LoadGameFromSlot(), c.plays) << c.what;
        if (c.plays) {
            EXPECT_EQ(lmap, c.area) << c.what;
        }
    }
}

// Counters and gauges of a loaded record come back within what play can reach.
TEST_F(SaveSlotsTest, LoadedCountersAndGaugesAreClampedToWhatPlayReaches) {
    // One row overwrites one field: width says whether it takes four bytes or one at offset at,
    // and read fetches the variable it loads into. The readers capture nothing, so they convert to
    // plain function pointers; that needs an exact std::int32_t return type, hence the casts on
    // the byte-sized variables.
    struct Case { const char* what; std::size_t at; std::int32_t stored; int width; std::int32_t (*read)(); std::int32_t expected; };
    auto hp = [] { return PlayerHp; };
    auto maxHp = [] { return PlayerMaxHp; };
    auto money = [] { return Money; };
    auto exp = [] { return PlayerExp; };
    auto points = [] { return SkillPoints; };
    auto fragments = [] { return static_cast<std::int32_t>(SkillFragments); };
    auto gauge = [] { return ArousalGauge; };
    auto level = [] { return static_cast<std::int32_t>(PlayerLevel); };
    auto skill = [] { return static_cast<std::int32_t>(SkillLevels[3]); };
    // HP is limited by the max HP of the same record, so 486508340 becomes 96 and not the general
    // limit of 9999. Values exactly at a limit or inside it (999999 money, gauge 57) are listed
    // too, to show that they pass unchanged. Offset 748 is 745 + 3, the fourth skill level.
    const Case cases[] = {
        {"HP past max HP", 8, 486508340, 4, hp, 96},
        {"HP below 1", 8, -5, 4, hp, 1},
        {"max HP below 1", 12, -1860727377, 4, maxHp, 1},
        {"max HP past any reach", 12, 2000000000, 4, maxHp, 9999},
        {"money below 0", 676, -1860727377, 4, money, 0},
        {"money past the cap", 676, 5000000, 4, money, 999999},
        {"money at the cap", 676, 999999, 4, money, 999999},
        {"experience below 0", 16, -1, 4, exp, 0},
        {"skill points below 0", 740, -4, 4, points, 0},
        {"skill points past the cap", 740, 5000, 4, points, 999},
        {"fragments below 0", 744, -3, 1, fragments, 0},
        {"fragments past a point", 744, 120, 1, fragments, 100},
        {"gauge past full", 1024, 2147483647, 4, gauge, 100},
        {"gauge below 0", 1024, -9, 4, gauge, 0},
        {"gauge in range", 1024, 57, 4, gauge, 57},
        {"level past the top", 22, 99, 1, level, 50},
        {"skill level below 0", 748, -5, 1, skill, 0},
    };
    for (const Case& c : cases) {
        Image img;
        // A sound base record comes first and the case is written over it, so the order matters:
        // swapped, the cases for level, HP and max HP would be overwritten by 7, 50 and 96.
        img.b(22, 7);
        img.i32(8, 50);
        img.i32(12, 96);
        if (c.width == 4) img.i32(c.at, c.stored);
        else img.b(c.at, c.stored);
        // Every case also carries a camera that is not finite. Unlike a bad position, which makes
        // the slot empty, a bad camera angle is replaced by 0 and the record still loads.
        img.f32(1012, std::numeric_limits<float>::quiet_NaN());  // camera yaw
        img.f32(1016, -std::numeric_limits<float>::infinity());  // and pitch
        folder_.write("save/data03.svd", img.bytes);
        CurrentSaveSlot = 2;
        // These records must load and be corrected, not refused. The level shows the difference:
        // 99 is brought down to 50 here, while the negative level in the test above makes the slot
        // empty.
        ASSERT_TRUE(LoadGameFromSlot()) << c.what;
        EXPECT_EQ(c.read(), c.expected) << c.what;
        EXPECT_EQ(CameraYawPitch.yaw, 0.0f) << c.what;
        EXPECT_EQ(CameraYawPitch.pitch, 0.0f) << c.what;
    }
}

}  // namespace
