// Entering a room: the resets, the room files, the arrival, the pending carry-overs, the
// closing steps and bad room files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "devtools/editor_state.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/lookup_result.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_entry.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/room_files.h"

namespace {

constexpr float kPi = 3.14159265f;

// Clears the settings along with the game state. Tests that loop over cases call this at the top
// of a pass, so nothing set by one case reaches the next; whatever a case needs must be set after
// the call.
void ResetEverything() {
    ResetGameState();
    SystemSettings = {};
}

// Gives a test a clean game whose folder is a temporary one, standing in area 1, room 0. A test
// writes room files, sets the globals that describe the moment before entry, calls EnterArea() and
// reads the globals it leaves. Room files are found by number: area 6, room 0 reads
// hit/tikei6_0.txt, so a test that changes lmap must write to the matching name.
class AreaEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first so that the room numbers set at the end of this function hold.
        ResetEverything();
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
        std::filesystem::create_directories(folder_.path() / "hit");
        std::filesystem::create_directories(folder_.path() / "map");
        lmap = 1;
        smap = 0;
    }
    // Runs while folder_ still exists, since members are destroyed only after TearDown(). The game
    // folder is therefore let go before the directory it names goes away.
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    // The object file of area 1, room 0.
    void WriteObjectFile(const std::string& text, const char* path = "hit/tikei1_0.txt") {
        // Writing the same path again replaces the text, which lets a loop feed one room a series
        // of files.
        folder_.write(path, text);
    }
    void WriteGridFile(const std::string& text) { folder_.write("map/komono1_0.txt", text); }

    TempFolder folder_;
};

// A room as the editor writes it: two boxes, three objects (one hidden by its condition on
// rpg at entry) and two pieces.
const char* const kSmallRoom =
    "k\n"
    "p+0001x-0100y+0000z-0100a+0100b+0050c+0100\n"
    "p+0020x+0200y+0000z+0200a+0300b+0050c+0300\n"
    "i\n"
    "w+0003x+0010y+0000z+0020o+0000m+0000s+0000h+0000e\n"
    "w+0040x+0030y+0000z+0040o+0007m+0000s+0000h+0000e\n"
    "w+0031x+0050y+0000z+0060o+0000m+0000s+0000h+0000r+0060>+0005<+0009e\n"
    "j\n"
    "l\n"
    "p+0021x+0100y+0000z+0200h+0002c+0000e\n"
    "p+0003x-0100y+0010z+0000h+0004c+0001e\n"
    "f\n";

// Plants a leftover in many of the room's tables, mostly in a high slot, so that a clearing loop
// that stops short is caught. Then it enters a room with a small file and checks three things: the
// leftovers are gone, the file's contents are in, and the story values were copied for a retry.
TEST_F(AreaEntryTest, ResetsTheRoomAndTakesItsContentsFromTheFiles) {
    // Area 6 room 0 has no definition of its own, so every room default shows.
    lmap = 6;
    smap = 0;
    // What the room being left still holds.
    EnemySlots.kind[3] = 12;
    ShotPool.kind[5] = 2;
    BulletPool.kind[100] = 4;
    DropPool.kind[49] = 1;
    ParticlePool.kind[0] = 100;
    ChainPool.kind[15] = 1;
    MarkerPool.kind[2] = 1;
    AreaObjects.wpp[59] = 77;
    PlacedPieces.kind[279] = 5;
    // Goes with the piece in slot 279: a full table of 280, which the file's two pieces must
    // replace rather than add to.
    PlacedPieces.count = 280;
    BoxVolumes.kind[49] = 3;
    TileKindGrid[159][159] = 7;
    // From here on the planted values differ from the defaults checked below, so a setting that
    // entry forgets to write shows up.
    WallMethod = 30;
    RoomFogPreset = 10;
    RoomLimits = {1, 2, 3, 4, 5, 6, 7};
    CameraDistance = 1200.0f;
    BgmRequest = 23;
    LockOnTarget = 4;
    KnockbackSpeed = 30.0f;
    ItemInUse = 3;
    SwingTrail.timer[4] = 9;
    ArrivalRecord.doorCounter = 99;
    AfterEventAction = 7;
    // The story at the moment of entry, kept for a retry.
    rpg = 41;
    // These counts and the story value above come back in AreaEntrySnapshot. The 41 also lies
    // outside the third object's range of 5 to 9, which is what hides that object.
    srpg[19] = 3;
    ItemCounts[9] = 6;
    ItemCounts[10] = 8;
    // The cursor is copied after this roll, so cursorBefore is what entry starts from.
    // RandomCursorAtEntry must equal it, which means entry may not draw a random number before it
    // has stored the cursor.
    RollRandomValue(16, 0);
    const auto cursorBefore = RandomCursor;

    WriteObjectFile(kSmallRoom, "hit/tikei6_0.txt");
    EnterArea();

    for (int i = 0; i < kEnemySlotCount; ++i) EXPECT_EQ(EnemySlots.kind[i], 0);
    EXPECT_EQ(ShotPool.kind[5], 0);
    EXPECT_EQ(BulletPool.kind[100], 0);
    EXPECT_EQ(DropPool.kind[49], 0);
    EXPECT_EQ(ParticlePool.kind[0], 0);
    EXPECT_EQ(ChainPool.kind[15], 0);
    EXPECT_EQ(MarkerPool.kind[2], 0);
    EXPECT_EQ(TileKindGrid[159][159], 0);

    // Objects, pieces and boxes are exactly the file's.
    EXPECT_EQ(AreaObjects.wpp[0], 3);
    EXPECT_EQ(AreaObjects.wpp[1], 40);
    // Positions in the file are in tens of units: x+0030 becomes 300 here, a piece's x+0100
    // becomes 1000 and a box's far edge a+0300 becomes 3000. Kinds and facings are taken as
    // written.
    EXPECT_EQ(AreaObjects.wpx[1], 300.0f);
    EXPECT_EQ(AreaObjects.wpp[2], 0);  // rpg 41 is outside 5..9
    // The hidden object's kind is still kept here, though wpp holds 0 for it.
    EXPECT_EQ(AreaObjects.loadedKind[2], 31);
    EXPECT_EQ(AreaObjects.wpp[59], 0);
    EXPECT_EQ(PlacedPieces.count, 2);
    EXPECT_EQ(PlacedPieces.kind[0], 21);
    EXPECT_EQ(PlacedPieces.x[0], 1000.0f);
    EXPECT_EQ(PlacedPieces.facing[1], 4);
    EXPECT_EQ(PlacedPieces.kind[279], 0);
    EXPECT_EQ(BoxVolumes.count, 2);
    EXPECT_EQ(BoxVolumes.x2[1], 3000);
    EXPECT_EQ(BoxVolumes.kind[49], 0);
    // Flags tell which special box kinds the room has. The file's kind 20 box raises flag 1; flag
    // 0 belongs to kind 10, which is absent here and present in the 48-box test.
    EXPECT_EQ(BoxKindFlags[0], 0);
    EXPECT_EQ(BoxKindFlags[1], 1);

    // Room defaults: a room without a definition keeps them.
    EXPECT_EQ(WallMethod, 0);
    EXPECT_EQ(RoomFogPreset, 1);
    EXPECT_EQ(FogPreset, 1);
    const std::array<float, 7> limits{0.0f, 9000.0f, -9900.0f, 99000.0f, 99000.0f, 99000.0f, 99000.0f};
    EXPECT_EQ(RoomLimits, limits);
    // The distance, its base and its target must agree after entry; the 1200 left by the old room
    // may not survive in the current distance.
    EXPECT_EQ(CameraDistance, 800.0f);
    EXPECT_EQ(CameraDistanceBase, 800.0f);
    EXPECT_EQ(CameraDistanceTarget, 800.0f);
    EXPECT_EQ(BgmRequest, 1);
    EXPECT_EQ(LockOnTarget, -1);
    EXPECT_EQ(KnockbackSpeed, 0.0f);
    EXPECT_EQ(ItemInUse, -1);
    EXPECT_EQ(SwingTrail.timer[4], 0);
    EXPECT_EQ(ArrivalRecord.doorCounter, 0);
    EXPECT_EQ(EntryLockTimer, -10);
    EXPECT_STREQ(RoomNameJp, "？？？？？？？？");
    EXPECT_STREQ(RoomNameEn, "????????");
    EXPECT_EQ(TransitionType, 1);
    EXPECT_EQ(TransitionCounter, 16);
    EXPECT_EQ(AfterEventAction, 0);
    EXPECT_EQ(PlayerRecord.pl_State, 0);  // relaxed stance
    EXPECT_EQ(PlayerRecord.motionBlend, 1.0f);

    EXPECT_EQ(AreaEntrySnapshot.rpg, 41);
    EXPECT_EQ(AreaEntrySnapshot.srpg[19], 3);
    EXPECT_EQ(AreaEntrySnapshot.itemCounts[9], 6);
    EXPECT_EQ(RandomCursorAtEntry, cursorBefore);
    EXPECT_EQ(AreaEntryRecord.lmap, 6);
    EXPECT_EQ(AreaEntryRecord.smap, 0);
}

// No file is written, so entry finds neither room files nor a stage model. Old contents must still
// be cleared, and the role frames must go to -1, because an index kept from the previous model
// would point into a model that is no longer there.
TEST_F(AreaEntryTest, MissingFilesLeaveAnEmptyRoomWithNoRoleFrames) {
    AreaObjects.wpp[0] = 3;
    BoxVolumes.kind[0] = 1;
    // Frame numbers count from 0, so these leftovers look like valid frames until entry overwrites
    // them.
    RoomModelFrames.collisionFrame = 4;
    RoomModelFrames.camm_d = 5;
    RoomModelFrames.ugaFrame = 2;
    EnterArea();
    for (int i = 0; i < kAreaObjectRows; ++i) EXPECT_EQ(AreaObjects.wpp[i], 0);
    EXPECT_EQ(BoxVolumes.count, 0);
    EXPECT_EQ(PlacedPieces.count, 0);
    EXPECT_EQ(AreaModelHandles.stage, -1);
    const RoomModelFramesData& f = RoomModelFrames;
    for (int frame : {f.collisionFrame, f.mainFrame, f.camm_d, f.gradeFrame, f.lampFrame,
                      f.ugaFrame, f.ugbFrame}) {
        EXPECT_EQ(frame, -1);
    }
}

// A room whose files are not installed says so: one line naming what it did not find.
TEST_F(AreaEntryTest, EntrySaysWhichAssetFilesItDidNotFind) {
    // Starts from an empty list, so the first pass reports only what this entry failed to find.
    ResetMissingAssets();
    for (int entry = 0; entry < 2; ++entry) {  // every entry says it again
        // The capture is opened and closed within one pass: Google Test allows one stderr capture
        // at a time, and the text of the two entries must not run together.
        testing::internal::CaptureStderr();
        EnterArea();
        const std::string said = testing::internal::GetCapturedStderr();
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(said.rfind("area 1, room 0: ", 0), 0u) << said;
        EXPECT_NE(said.find(" not found: "), std::string::npos) << said;
        EXPECT_NE(said.find("mati_01.mqo"), std::string::npos) << said;  // the room's stage model
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // The list is empty again once entry has reported it. That is why the second pass gets the
        // full line again instead of silence.
        EXPECT_EQ(MissingAssetCount(), 0);
    }
}

TEST_F(AreaEntryTest, EveryBoxTheEditorCanWriteIsCounted) {
    // 48 boxes; kind 10 only in slot 45, so the flag shows that slot was examined.
    std::string text = "k\n";
    for (int i = 0; i < 48; ++i) {
        text += i == 45 ? "p+0010" : "p+0001";
        text += "x+0000y+0000z+0000a+0010b+0010c+0010\n";
    }
    text += "f\n";
    WriteObjectFile(text);
    EnterArea();
    // Slots 46 and 47 hold plain boxes after the special one, so the count also shows that reading
    // went on to the last line.
    EXPECT_EQ(BoxVolumes.count, 48);
    EXPECT_EQ(BoxVolumes.kind[45], 10);
    EXPECT_EQ(BoxKindFlags[0], 1);
    EXPECT_EQ(BoxKindFlags[1], 0);
}

// The grid must be built from the box count of the file just read. The marking box sits in slot 2,
// so a scan that used an old count of 0 or 1 would stop before reaching it.
TEST_F(AreaEntryTest, TheAreaTypeGridCountsThisRoomsBoxes) {
    // Two plain boxes, then a kind-8 box in slot 2 over the heroine's surroundings.
    WriteObjectFile(
        "k\n"
        "p+0001x-0100y+0000z-0100a+0100b+0050c+0100\n"
        "p+0001x+0200y+0000z+0200a+0300b+0050c+0300\n"
        "p+0008x-0300y+0000z-0300a+0300b+0050c+0300\n"
        "f\n");
    // Counts the marked cells over the whole grid, so cells marked outside the box would also
    // raise the number.
    const auto marked = [] {
        int n = 0;
        for (const auto& row : AreaTypeGrid) {
            for (const std::int8_t v : row) n += v != 0 ? 1 : 0;
        }
        return n;
    };
    struct Case {
        std::int32_t countLeft;  // the box count of the room before
    };
    for (const Case c : {Case{0}, Case{1}, Case{40}}) {
        SCOPED_TRACE(c.countLeft);
        // Set just before entry to stand for the room being left: two counts too small for slot 2
        // and one larger than this room's three boxes.
        BoxVolumes.count = c.countLeft;
        EnterArea();
        EXPECT_EQ(BoxVolumes.count, 3);
        // The box runs from -300 to 300 in the file, so from -3000 to 3000 in the world. That is
        // 6000 units a side, or 24 cells of 250, giving 576 cells.
        EXPECT_EQ(marked(), 24 * 24);  // cells whose centre lies inside -3000..3000
    }
}

// An arrival has two independent parts. The kind decides whether she is moved to the stored
// position (1 does, 95 leaves her where she is, 0 means no arrival), and the facing decides
// whether she and the camera are turned.
TEST_F(AreaEntryTest, ArrivalPlacesAndTurnsTheHeroine) {
    struct Case {
        std::int8_t kind, facing;
        Vec3 position, facingVector;
        float yaw, pitch;
    };
    const Vec3 before{5.0f, 6.0f, 7.0f};
    const Vec3 stored{100.0f, 200.0f, 300.0f};
    const Vec3 oldFacing{0.0f, 0.0f, -1.0f};
    const float oldYaw = 1.0f;
    // Facings 6, 8, 4 and 2 mean +x, +z, -x and -z, with yaw growing by a quarter turn in that
    // order from 0. A turn also drops the old pitch: with facing 0 the pitch is 0.25 - 0.15, with
    // the others it is just -0.15.
    const Case cases[] = {
        {1, 0, stored, oldFacing, oldYaw, 0.25f - 0.15f},  // moved, facing and yaw kept
        {95, 6, before, {1, 0, 0}, 0.0f, -0.15f},          // kept, faces +x, yaw 0
        {1, 8, stored, {0, 0, 1}, kPi * 0.5f, -0.15f},
        {1, 4, stored, {-1, 0, 0}, kPi, -0.15f},
        {95, 2, before, {0, 0, -1}, kPi * 1.5f, -0.15f},
        {0, 6, before, oldFacing, oldYaw, 0.25f},  // no arrival: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " facing " << int(c.facing));
        ResetEverything();
        // Her pose is set after the reset and before entry, so the cases that keep position,
        // facing or yaw have known values to keep.
        PlayerRecord.position = before;
        PlayerRecord.facing = oldFacing;
        CameraYawPitch.yaw = oldYaw;
        CameraYawPitch.pitch = 0.25f;
        ArrivalRecord = {c.kind, c.facing, stored.x, stored.y, stored.z, 0};
        EnterArea();
        EXPECT_EQ(PlayerRecord.position.x, c.position.x);
        EXPECT_EQ(PlayerRecord.position.y, c.position.y);
        EXPECT_EQ(PlayerRecord.position.z, c.position.z);
        EXPECT_EQ(PlayerRecord.facing.x, c.facingVector.x);
        EXPECT_EQ(PlayerRecord.facing.z, c.facingVector.z);
        EXPECT_FLOAT_EQ(CameraYawPitch.yaw, c.yaw);
        EXPECT_FLOAT_EQ(CameraYawPitch.pitch, c.pitch);
        // The kind is cleared on entry, so an arrival is used once and does not move her again at
        // the next door.
        EXPECT_EQ(ArrivalRecord.kind, 0);
        // The side is recorded even without an arrival: the last case has kind 0 and still leaves
        // 6 here.
        EXPECT_EQ(AreaEntryRecord.arrivalSide, c.facing);
        // The frame position and the entry record are taken after the arrival has moved her, so
        // they hold the new place, not the old one.
        EXPECT_EQ(PlayerFramePosition.x, c.position.x);
        EXPECT_EQ(AreaEntryRecord.x, c.position.x);
        EXPECT_EQ(AreaEntryRecord.z, c.position.z);
    }
}

// A step left pending before a room change is settled at entry: it raises a story counter by one,
// is dropped, or stays for later.
TEST_F(AreaEntryTest, PendingProgressStepsApplyOnceOrWait) {
    struct Case {
        std::int32_t step;
        std::int32_t rpgAfter, srpg5After, pendingAfter;
    };
    // From rpg 10 and srpg[5] 2: step 60 raises rpg to 11, and step 5 raises srpg[5] to 3. Steps
    // 61 and -4 change nothing and stay pending, while 30 is thrown away.
    const Case cases[] = {
        {60, 11, 2, 0},  {5, 10, 3, 0},   {61, 10, 2, 61},
        {0, 10, 2, 0},   {-4, 10, 2, -4}, {30, 10, 2, 0},  // 20..59 name no flag: dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ResetEverything();
        rpg = 10;
        srpg[5] = 2;
        PendingProgressStep = c.step;
        EnterArea();
        EXPECT_EQ(rpg, c.rpgAfter);
        EXPECT_EQ(srpg[5], c.srpg5After);
        EXPECT_EQ(PendingProgressStep, c.pendingAfter);
        EXPECT_EQ(AreaEntrySnapshot.rpg, 10);  // taken before the step
    }
}

// The code counts down by 500 at an entry. 1200 becomes 700 and waits; the next entry brings it to
// 200, which is handed over as the entry index while the pending code goes to -1; the third entry
// finds nothing left.
TEST_F(AreaEntryTest, PendingEntryWaitsOneEntryPer500) {
    PendingEntry.pendingCode = 1200;
    // In battle stance an ordinary entry puts her in state 11, where the relaxed stance gives 0.
    // That makes it easy to see when the pending entry takes over with state 4.
    BattleStance = 1;
    EnterArea();
    EXPECT_EQ(PendingEntry.pendingCode, 700);
    EXPECT_EQ(PendingEntry.entryIndex, -1);
    EXPECT_EQ(PlayerRecord.pl_State, 11);

    // A falling speed carried in from the last room must be replaced by the upward 10 that the
    // pending entry sets.
    PlayerRecord.verticalSpeed = -3.0f;
    EnterArea();
    EXPECT_EQ(PendingEntry.pendingCode, -1);
    EXPECT_EQ(PendingEntry.entryIndex, 200);
    EXPECT_EQ(PlayerRecord.pl_State, 4);
    EXPECT_EQ(pltime, 30);
    EXPECT_EQ(PlayerRecord.verticalSpeed, 10.0f);

    // The index lasts for one entry only: with no code pending it returns to -1 and she is back in
    // her normal stance.
    EnterArea();
    EXPECT_EQ(PendingEntry.entryIndex, -1);
    EXPECT_EQ(PlayerRecord.pl_State, 11);
}

TEST_F(AreaEntryTest, RoomsWithEntryRulesOfTheirOwn) {
    // Area 30, room 39 becomes room 0; the episode byte is read before it changes.
    lmap = 30;
    smap = 39;
    EnterArea();
    // The room number is changed early enough that room 0's own definition runs and the entry
    // record names room 0, not 39.
    EXPECT_EQ(smap, 0);
    // Entry sets the episode byte to 70; room 0's own definition then restarts the episode.
    EXPECT_EQ(srpg[7], 0);
    EXPECT_EQ(srpg[8], 1);
    EXPECT_EQ(EpisodeChoice, 0);
    EXPECT_EQ(AreaEntryRecord.smap, 0);
    EXPECT_EQ(AreaEntrySnapshot.srpg[7], 0);

    // A resting room heals and shows the new HP.
    ResetEverything();
    lmap = 13;
    PlayerHp = 10;
    EnterArea();  // the stats are recomputed at entry, then the room heals to the maximum
    // Guards the next check: if the maximum were 10 as well, a room that did not heal would pass.
    EXPECT_GT(PlayerMaxHp, 10);
    EXPECT_EQ(PlayerHp, PlayerMaxHp);
    // The popup carries the HP after healing, so it must be filled after the stats are recomputed
    // and the heal is done.
    EXPECT_EQ(PopupPool.value[0], PlayerMaxHp);
    EXPECT_EQ(PopupPool.kind[0], 2);

    // Editor-made areas switch the playable character.
    for (const auto& [area, kind] : {std::pair{200, 5}, std::pair{209, 10}, std::pair{215, 10}}) {
        ResetEverything();
        lmap = area;
        EnterArea();
        EXPECT_EQ(PlayableCharacter, kind) << area;
    }

    // Area 8: pieces 12 and 15 cast no shadow.
    ResetEverything();
    lmap = 8;
    // Piece 13 between the other two is the control: its 0 shows that the rule goes by kind and
    // does not cover the whole area.
    folder_.write("hit/tikei8_0.txt",
                  "l\np+0012x+0000y+0000z+0000h+0000c+0000e\n"
                  "p+0013x+0000y+0000z+0000h+0000c+0000e\n"
                  "p+0015x+0000y+0000z+0000h+0000c+0000e\nf\n");
    EnterArea();
    EXPECT_EQ(PlacedPieces.noShadow[0], -1);
    EXPECT_EQ(PlacedPieces.noShadow[1], 0);
    EXPECT_EQ(PlacedPieces.noShadow[2], -1);
}

// Two unrelated conversions at entry share one table. Shadow settings 0, 1 and 2 become modes 1,
// -1 and 0. A captured transition of 27 gives type 7 with counter 3, 9 gives type 8 with counter
// 16, and 0 gives 0 for both.
TEST_F(AreaEntryTest, ShadowTypeAndCapturedTransitions) {
    struct Case {
        std::int8_t shadowType, captured;
        std::int32_t mode;
        std::int8_t transition, counter;
    };
    const Case cases[] = {
        {0, 27, 1, 7, 3},
        {1, 9, -1, 8, 16},
        {2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shadowType));
        ResetEverything();
        SystemSettings[kSettingShadowType] = c.shadowType;
        CapturedTransitionType = c.captured;
        // No case expects 2, so a mode that entry did not write would fail in all three.
        ShadowMap.mode = 2;
        EnterArea();
        EXPECT_EQ(ShadowMap.mode, c.mode);
        EXPECT_EQ(TransitionType, c.transition);
        EXPECT_EQ(TransitionCounter, c.counter);
        // Cleared once used, so that the captured transition is not played again in the following
        // room.
        EXPECT_EQ(CapturedTransitionType, 0);
    }
}

// The reader must come through any text with its counts inside the tables, since other code loops
// up to those counts. The same text goes into the object file and the grid file, so both readers
// meet it.
TEST_F(AreaEntryTest, BadRoomFilesNeverBreakTheEntry) {
    // The last entry gives its length of 8 explicitly because it starts with a zero byte, which
    // would otherwise end the string at once.
    const std::string cases[] = {
        "",
        "k",
        "k\np+0001x+00",                                  // cut inside a box
        "i\nw+0003x+0010y",                               // cut inside an object
        "i\nw+0003r+0060>+0005<",                         // cut inside a condition
        "l\np+0021x+9999y-9999z+9999h+9999c+9999e\n",     // extreme values
        "k\np-9999x-9999y-9999z-9999a-9999b-9999c-9999\n",  // negative box kind
        std::string(5000, 'w') + "\n" + std::string(300, '9'),
        std::string("\0\xff\x80k\xfe\ni\x01", 8),
    };
    for (const std::string& text : cases) {
        ResetEverything();
        WriteObjectFile(text);
        WriteGridFile(text);
        EnterArea();
        EXPECT_GE(BoxVolumes.count, 0);
        EXPECT_LE(BoxVolumes.count, kBoxVolumeFileSlots);
        EXPECT_LE(PlacedPieces.count, kPlacedPieceSlots);
    }

    // Random bytes built from the format's own characters.
    std::mt19937 rng(8);
    // The generator has a fixed seed and is used without a distribution, so the 200 texts are the
    // same in every run and a failing round can be repeated. Letters of the format make it
    // likelier to get past the first character than plain noise would.
    const std::string alphabet = "kijlfwpxyzabcomshr<>e*+-0123456789\n\r v?#}";
    for (int round = 0; round < 200; ++round) {
        std::string text;
        const int length = static_cast<int>(rng() % 3000);
        for (int i = 0; i < length; ++i) text += alphabet[rng() % alphabet.size()];
        ResetEverything();
        WriteObjectFile(text);
        WriteGridFile(text);
        EnterArea();
        // Stops at the first overrun, because later rounds would run on memory that may already be
        // damaged.
        ASSERT_LE(BoxVolumes.count, kBoxVolumeFileSlots);
        ASSERT_LE(PlacedPieces.count, kPlacedPieceSlots);
    }
}

// ---------------------------------------------------------------------------
// Role frames of a stage model written by the test.
// ---------------------------------------------------------------------------
std::string MqoWithObjects(std::initializer_list<const char*> names) {
    // Builds a minimal Metasequoia text with one material and one triangle per name. Objects are
    // written in the order given, and the tests rely on that order for the frame numbers 0 and 1
    // they expect.
    std::string text =
        "Metasequoia Document\nFormat Text Ver 1.0\n\n"
        "Material 1 {\n\t\"m\" col(1.000 1.000 1.000 1.000)\n}\n";
    // Lifts each object 10 units above the one before, so no two triangles coincide.
    float offset = 0.0f;
    for (const char* name : names) {
        const std::string y = std::to_string(offset);
        text += std::string("Object \"") + name + "\" {\n\tdepth 0\n\tvisible 15\n\tvertex 3 {\n";
        text += "\t\t0.0 " + y + " 0.0\n\t\t100.0 " + y + " 0.0\n\t\t0.0 " + y + " 100.0\n\t}\n";
        text += "\tface 1 {\n\t\t3 V(0 1 2) M(0)\n\t}\n}\n";
        offset += 10.0f;
    }
    return text + "Eof\n";
}

// Skips EnterArea(): it loads a small stage made from a list of names and calls
// FindRoomModelFrames() directly, so only the choice and visibility of frames is tested.
class RoomModelFramesTest : public AreaEntryTest {
protected:
    // Reuses one file name and stores the new handle where FindRoomModelFrames() looks for it.
    // Callers delete the old models first when they load a second stage.
    int LoadStage(std::initializer_list<const char*> names) {
        folder_.write("map/stage.mqo", MqoWithObjects(names));
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        return AreaModelHandles.stage;
    }
    bool Visible(const char* name) {
        return GetModelFrameVisible(AreaModelHandles.stage,
                                    FindModelFrame(AreaModelHandles.stage, name)) == 1;
    }
};

// Collision takes "main" before "atari"; the camera takes "cam" first and falls back to the
// collision frame. Four stages go through the order, from all names present to none.
TEST_F(RoomModelFramesTest, CollisionAndCameraFramesFallBackInOrder) {
    const int stage = LoadStage({"floor", "atari", "main", "cam", "lamp", "grade", "uga", "ugb",
                                 "toumei"});
    ASSERT_GE(stage, 0);
    FindRoomModelFrames();
    const RoomModelFramesData& f = RoomModelFrames;
    EXPECT_EQ(f.collisionFrame, FindModelFrame(stage, "main"));
    EXPECT_EQ(f.mainFrame, FindModelFrame(stage, "main"));
    EXPECT_EQ(f.camm_d, FindModelFrame(stage, "cam"));
    EXPECT_EQ(f.lampFrame, FindModelFrame(stage, "lamp"));
    EXPECT_EQ(f.gradeFrame, FindModelFrame(stage, "grade"));
    EXPECT_EQ(f.ugaFrame, FindModelFrame(stage, "uga"));
    EXPECT_EQ(f.ugbFrame, FindModelFrame(stage, "ugb"));
    EXPECT_TRUE(Visible("main"));
    EXPECT_TRUE(Visible("floor"));
    EXPECT_TRUE(Visible("grade"));
    // Helper shapes such as collision and camera frames are hidden after being found, but "main"
    // and "grade" stay in view because they are part of the picture.
    for (const char* hidden : {"atari", "cam", "lamp", "uga", "ugb", "toumei"}) {
        EXPECT_FALSE(Visible(hidden)) << hidden;
    }

    // Without "main" and "cam", "atari" serves both.
    DeleteAllModels();
    LoadStage({"floor", "atari"});
    FindRoomModelFrames();
    EXPECT_EQ(RoomModelFrames.collisionFrame, 1);
    EXPECT_EQ(RoomModelFrames.camm_d, 1);
    // The fallback fills only the collision and camera roles; the main frame stays -1 when no
    // object has that name.
    EXPECT_EQ(RoomModelFrames.mainFrame, -1);

    // "main" alone is also the camera frame.
    DeleteAllModels();
    LoadStage({"main", "floor"});
    FindRoomModelFrames();
    EXPECT_EQ(RoomModelFrames.collisionFrame, 0);
    EXPECT_EQ(RoomModelFrames.camm_d, 0);

    // No role frames: the whole model, shown as it is.
    DeleteAllModels();
    LoadStage({"floor", "wall"});
    FindRoomModelFrames();
    EXPECT_EQ(RoomModelFrames.collisionFrame, -1);
    EXPECT_EQ(RoomModelFrames.camm_d, -1);
    EXPECT_TRUE(Visible("floor"));
    EXPECT_TRUE(Visible("wall"));
}

// One model serves several rooms here, so the room number and srpg[10] select the collision wall
// and the parts to show. In room 20, progress 26 picks w21 with a21, while 19 picks w11 with a20.
TEST_F(RoomModelFramesTest, SharedStageOfArea5PicksPartsByRoomAndStory) {
    struct Case {
        std::int32_t room, progress;
        const char* collision;
        const char* shownPart;  // the grade frame too; nullptr: the "grade" frame
        bool m40Shown;
    };
    const Case cases[] = {
        {10, 0, "w10", nullptr, false},
        {11, 0, "w11", nullptr, false},
        {20, 26, "w21", "a21", false},
        {20, 19, "w11", "a20", false},
        {40, 10, "w40", nullptr, true},
        {40, 50, "w40", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " progress " << c.progress);
        DeleteAllModels();
        // The reset comes before loading, so it cannot wipe the stage handle that LoadStage()
        // stores or the room numbers set after it.
        ResetEverything();
        const int stage =
            LoadStage({"grade", "m11", "m40", "w10", "w11", "w20", "w21", "w22", "w23", "w24",
                       "w40", "a20", "a21", "a22", "a23", "a24", "base"});
        ASSERT_GE(stage, 0);
        lmap = 5;
        smap = c.room;
        srpg[10] = static_cast<std::int8_t>(c.progress);
        FindRoomModelFrames();
        EXPECT_EQ(RoomModelFrames.collisionFrame, FindModelFrame(stage, c.collision));
        EXPECT_EQ(RoomModelFrames.camm_d, RoomModelFrames.collisionFrame);
        EXPECT_EQ(RoomModelFrames.gradeFrame,
                  FindModelFrame(stage, c.shownPart != nullptr ? c.shownPart : "grade"));
        EXPECT_EQ(Visible("m40"), c.m40Shown);
        // Among these cases m11 is hidden in room 10 alone, while m40 depends on progress too: in
        // room 40 it is shown at 10 and gone at 50.
        EXPECT_EQ(Visible("m11"), c.room != 10);
        for (const char* part : {"a20", "a21", "a22", "a23", "a24"}) {
            const bool shown = c.shownPart != nullptr && std::string(part) == c.shownPart;
            EXPECT_EQ(Visible(part), shown) << part;
        }
        // The walls stay hidden even when one of them is the collision frame: they are there to be
        // hit, not seen.
        for (const char* wall : {"w10", "w11", "w20", "w21", "w40"}) EXPECT_FALSE(Visible(wall));
        EXPECT_TRUE(Visible("base"));
        EXPECT_EQ(GetModelMeshBackfaceCulling(stage, 0), 0);
        EXPECT_EQ(CameraZones.ccp, c.room == 20 ? 2 : 0);
        // Finding the frames also asks for this room's music: 16 in room 20 at progress 26. At 19
        // the request keeps the 0 left by the reset.
        EXPECT_EQ(BgmRequest, c.room == 20 && c.progress >= 24 ? 16 : 0);
    }
}

}  // namespace
