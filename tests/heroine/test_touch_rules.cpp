// The area-object rules: exits and warps with the decide requirement, chests and the chest
// prompt, shops, talk objects, conversations behind the trigger cooldown, one-shot triggers,
// spawners, the save point and the room-clear unlocks.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "heroine/player_state.h"
#include "heroine/touch_rules.h"
#include "platform/kit_files.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// Places objects by hand in rows of the AreaObjects table, puts the player's position in
// PositionScratch and runs ApplyAreaObjectTouchRules once for each simulated frame. The results
// are read from globals: scene and sound requests, the queued event, counters, and the row's own
// kind, which changes or becomes 0 when an object is used up. She starts at the origin in area 3,
// room 4, so an object at 0, 0 is touched, while those placed thousands of units away show rules
// that need no touch. Nothing is reset between calls within a test, so later calls see what
// earlier ones left.
class TouchRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        PendingEntry.entryIndex = -1;
        SetGameFolder(folder_.path().c_str());
        lmap = 3;
        smap = 4;
        PositionScratch = Vec3{0.0f, 0.0f, 0.0f};
    }
    // The folder setting is global; clearing it here, while folder_ still exists, keeps later
    // tests from pointing at this test's folder.
    void TearDown() override { SetGameFolder(nullptr); }

    // What wjm, wjs and wjh mean depends on the kind: area, room and facing for an exit, box
    // number and contents for a chest, file and entry for an event. Fields not listed here, such
    // as floorX or the conditions, keep their value and are set by the test that needs them.
    void Put(int row, int kind, float x, float z, int wjm = 0, int wjs = 0, int wjh = 0) {
        AreaObjects.wpp[row] = kind;
        AreaObjects.wpx[row] = x;
        AreaObjects.wpy[row] = 0.0f;
        AreaObjects.wpz[row] = z;
        AreaObjects.wjm[row] = wjm;
        AreaObjects.wjs[row] = wjs;
        AreaObjects.wjh[row] = wjh;
    }

    TempFolder folder_;
};

// ---------------------------------------------------------------------------
// Exits and warps.
// ---------------------------------------------------------------------------
TEST_F(TouchRulesTest, AWalkInExitChangesTheRoomAndStartsTheCurtain) {
    Put(7, 5, 100.0f, -50.0f, 12, 3, 8);
    AreaObjects.jx[7] = 500.0f;
    AreaObjects.jy[7] = 60.0f;
    AreaObjects.jz[7] = -700.0f;
    // She stands about 21 units off in x and 29 in z, so being near is enough. The fractions are
    // there for the rounding checked below.
    PositionScratch = Vec3{120.7f, 10.2f, -20.9f};
    PlayerDirectionCode = 6;
    FootSoundTable[4] = 22;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(lmap, 12);
    EXPECT_EQ(smap, 3);
    EXPECT_EQ(ArrivalRecord.kind, 1);
    EXPECT_FLOAT_EQ(ArrivalRecord.x, 500.0f);
    EXPECT_FLOAT_EQ(ArrivalRecord.y, 60.0f);
    EXPECT_FLOAT_EQ(ArrivalRecord.z, -700.0f);
    EXPECT_EQ(ArrivalRecord.facing, 8);
    EXPECT_EQ(TransitionType, 1);
    EXPECT_EQ(TransitionCounter, 16);
    EXPECT_EQ(SoundEffectRequest, 22);
    EXPECT_EQ(PlayerControlLock, 32);
    // Holds the row of the exit that was taken, not its kind or target.
    EXPECT_EQ(MapPointFlags[2], 7);
    // The old area and room must be saved before lmap and smap take the new ones, or the way back
    // would lead to the new room.
    EXPECT_EQ(PreviousLocation.area, 3);
    EXPECT_EQ(PreviousLocation.room, 4);
    // Positions are cut toward zero: 120.7 becomes 120 and -20.9 becomes -20, where rounding down
    // would give -21.
    EXPECT_EQ(PreviousLocation.x, 120);
    EXPECT_EQ(PreviousLocation.z, -20);
    EXPECT_EQ(PreviousLocation.directionCode, 6);
}

TEST_F(TouchRulesTest, AnExitToANegativeAreaOpensTheFieldMap) {
    Put(2, 5, 0.0f, 0.0f, -1, 14, 0);
    // An attack still running must not outlast the room; the check at the end expects it cleared
    // to 0.
    MeleeHitMode = 5;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SceneRequest, 5);
    EXPECT_EQ(ArrivalRecord.kind, 0);
    EXPECT_EQ(MapPointFlags[2], 2);  // the frame loop reads the spot from this row
    // -1 is not a real area, so it must not be written to lmap.
    EXPECT_EQ(lmap, 3);
    EXPECT_EQ(MeleeHitMode, 0);
}

TEST_F(TouchRulesTest, AWarpOfKind1NeedsDecideThisFrame) {
    Put(0, 1, 0.0f, 0.0f, 9, 1, 2);
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(MapPointFlags[2], -1);
    // Standing on the warp holds back attacks even without a press, since decide is also an attack
    // button.
    EXPECT_EQ(AttackSuppressFrames, 16);
    // Held is not enough: only the frame of the press counts, so a button kept down does not set
    // off a warp.
    ActionState[kActionDecide] = kActionHeld;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SceneRequest, 0);
    ActionState[kActionDecide] = kActionPressed;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(lmap, 9);
}

// Rows are handled in ascending order. Row 1 asks for area 10, the talk object in row 2 is then
// skipped, and row 4 overwrites the target with 20.
TEST_F(TouchRulesTest, TheLaterWarpRowWinsAndTalkObjectsAreIgnoredAfterIt) {
    Put(1, 5, 0.0f, 0.0f, 10, 0, 0);
    Put(2, 7, 0.0f, 0.0f);
    Put(4, 5, 0.0f, 0.0f, 20, 0, 0);
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(lmap, 20);
    EXPECT_EQ(TouchedObjectCode, -1);
}

TEST_F(TouchRulesTest, NoWarpWhileAPageIsOpenOrTheControlIsLocked) {
    Put(0, 5, 0.0f, 0.0f, 10, 0, 0);
    PageOpen = 1;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SceneRequest, 0);
    // The page is closed before the lock is set, so each of the two is shown to block the warp
    // alone.
    PageOpen = 0;
    PlayerControlLock = 3;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SceneRequest, 0);
}

TEST_F(TouchRulesTest, ARoomClearExitGoesBackToThePreviousLocation) {
    // Far out of reach on purpose: this exit acts on the empty room and not on a touch.
    Put(5, 31, 9000.0f, 9000.0f);
    PreviousLocation = PreviousLocationData{7, 2, 100, 50, -300, 4, 1.0f, 0.25f};
    // One slot with a kind other than 0 is enough for the room not to be clear.
    EnemySlots.kind[3] = 1;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SceneRequest, 0);
    EnemySlots.kind[3] = 0;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(lmap, 7);
    EXPECT_EQ(smap, 2);
    EXPECT_EQ(ArrivalRecord.kind, 1);
    EXPECT_FLOAT_EQ(ArrivalRecord.z, -300.0f);
    EXPECT_EQ(ArrivalRecord.facing, 4);
    EXPECT_FLOAT_EQ(PlayerRecord.facing.x, -1.0f);
    EXPECT_FLOAT_EQ(CameraYawPitch.pitch, 0.25f);
}

// ---------------------------------------------------------------------------
// Objects the field keys act on.
// ---------------------------------------------------------------------------
TEST_F(TouchRulesTest, TouchCodesAreSetAnewEveryFrame) {
    struct Case {
        int kind;
        float floorX;
        std::int32_t code;
        std::int32_t row;
    };
    // The last two are chest kinds with a floorX other than 0: they ask for a key press with code
    // -8 and give their row, instead of opening at once as chests do in the tests below.
    const Case cases[] = {{9, 0.0f, -5, -1}, {7, 0.0f, 6, -1}, {8, 0.0f, 6, -1},
                          {40, 30.0f, -8, 6}, {45, 30.0f, -8, 6}};
    for (const Case& c : cases) {
        ResetRoomData();
        // Cleared by hand, so that a row left by one case cannot pass for the result of the next.
        TouchedObjectRow = -1;
        // 300 on both axes is about 424 away in a straight line and still touched, while 401 on
        // one axis at the end is not: each axis is compared by itself.
        Put(6, c.kind, 300.0f, -300.0f);
        AreaObjects.floorX[6] = c.floorX;
        ApplyAreaObjectTouchRules();
        EXPECT_EQ(TouchedObjectCode, c.code) << c.kind;
        EXPECT_EQ(TouchedObjectRow, c.row) << c.kind;
        EXPECT_EQ(AreaObjects.wpp[6], c.kind) << "stays for the next frame";
        // Out of the touch box (or thrown, state 6) the code goes back to -1.
        SetPlayerState(PlayerStateId::KnockedUp);
        ApplyAreaObjectTouchRules();
        EXPECT_EQ(TouchedObjectCode, -1) << c.kind;
        // The state was changed only for the second check; left as it was, it would block the next
        // case.
        SetPlayerState(PlayerStateId::RelaxedIdle);
    }
    Put(6, 9, 401.0f, 0.0f);
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(TouchedObjectCode, -1);
}

TEST_F(TouchRulesTest, AChestOpensOnceAndRemembersItInTheRoomFlags) {
    Put(3, 41, 0.0f, 0.0f, 13, 0, 22);  // box 13, card 22
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(OwnedCardCounts[22], 1);
    EXPECT_EQ(AreaObjects.wpp[3], 0);
    EXPECT_EQ(HudNotices.id[0], 400);
    // The next visit: the chest is there again but its flag is set.
    Put(3, 41, 0.0f, 0.0f, 13, 0, 22);
    // The room flags were not reset, so box 13 counts as opened: the chest disappears and the card
    // count stays at 1.
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(OwnedCardCounts[22], 1);
    EXPECT_EQ(AreaObjects.wpp[3], 0);
}

// Five chests on one spot are all handled in a single call, each with its own limit or bad number.
TEST_F(TouchRulesTest, ChestContentsAreCappedAndBadIdsGiveNothing) {
    ItemCounts[4] = 10;
    // 999990 + 500 would be 1000490, so the sum is cut to 999999.
    Money = 999990;
    Put(0, 40, 0.0f, 0.0f, 1, 0, 4);
    Put(1, 42, 0.0f, 0.0f, 2, 0, 500);
    Put(2, 41, 0.0f, 0.0f, 3, 0, 900);     // no such card
    Put(3, 40, 0.0f, 0.0f, 4000, 0, 1);    // no flag for this box number
    Put(4, 43, 0.0f, 0.0f, 5, 0, 60);
    // 90 + 60 = 150: every 100 fragments turn into one skill point, and 50 remain.
    SkillFragments = 90;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(ItemCounts[4], 10);
    EXPECT_EQ(Money, 999999);
    EXPECT_EQ(ItemCounts[1], 0);
    EXPECT_EQ(SkillFragments, 50);
    EXPECT_EQ(SkillPoints, 1);
    // A chest that gave nothing is removed as well, so it is not tried again in each frame.
    for (int row = 0; row < 5; ++row) EXPECT_EQ(AreaObjects.wpp[row], 0) << row;
}

TEST_F(TouchRulesTest, TheLockedBoxThrowsHerBack) {
    LockedBoxId = 4;
    Put(0, 40, 200.0f, 0.0f, 1, 0, 1);
    // The lock compares LockedBoxId with wpno, not with the box number in wjm, which is 1 here.
    AreaObjects.wpno[0] = 4;
    ApplyAreaObjectTouchRules();
    EXPECT_FLOAT_EQ(KnockbackSpeed, 60.0f);
    EXPECT_NEAR(KnockbackAngle, 270.0f, 0.5f);  // away from the box, toward -x
    // The box keeps its kind and its contents, so it can still be opened later.
    EXPECT_EQ(AreaObjects.wpp[0], 40);
    EXPECT_EQ(ItemCounts[1], 0);
}

// ---------------------------------------------------------------------------
// Events.
// ---------------------------------------------------------------------------
TEST_F(TouchRulesTest, AConversationWaitsForTheCooldownAndDecide) {
    Put(8, 25, 0.0f, 0.0f, 41, 2, 0);
    // While the cooldown runs, even a press of decide starts nothing.
    TriggerCooldown = 3;
    InputCodes[2] = kButtonDecide;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(QueuedEvent, 0);
    TriggerCooldown = 0;
    InputCodes[2] = 0;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(QueuedEvent, 0);
    // Without a press the conversation only holds back attacks, as the kind 1 warp does.
    EXPECT_EQ(AttackSuppressFrames, 16);
    InputCodes[2] = kButtonDecide;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(QueuedEvent, 1);
    EXPECT_EQ(EventFileNumber, 41);
    EXPECT_EQ(EventEntryNumber, 2);
    EXPECT_EQ(AreaObjects.wpp[8], 25);  // can be started again later
}

TEST_F(TouchRulesTest, AnEventTriggerFiresOnceAndRaisesTheStory) {
    // z is 8000 units away and the trigger still fires, so what decides here is the story
    // condition.
    Put(0, 21, 100.0f, 8000.0f, 12, 1, 30);
    AreaObjects.condType[0][0] = 60;
    AreaObjects.condMin[0][0] = 5;  // rpg 5 or more
    // -1 as the upper end means no limit, which is why rpg 10 passes as well as 5 would.
    AreaObjects.condMax[0][0] = -1;
    rpg = 4;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(QueuedEvent, 0);
    rpg = 10;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(QueuedEvent, 1);
    EXPECT_EQ(EventFileNumber, 12);
    // The trigger writes its wjh, 30, to rpg when it fires.
    EXPECT_EQ(rpg, 30);
    EXPECT_EQ(AreaObjects.wpp[0], 0);
    // Once it is gone nothing fires again, however the story stands.
    QueuedEvent = 0;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(QueuedEvent, 0);
}

TEST_F(TouchRulesTest, AProximitySpawnerFiresOncePerFrameWhileSheStaysNear) {
    Put(0, 122, 3000.0f, 0.0f, 7, 0, 90);
    // floorState is the number of firings left. It goes 3, 2, 1, 0 in the first three frames, and
    // the other two must not take it below 0.
    AreaObjects.floorState[0] = 3;
    for (int frame = 0; frame < 5; ++frame) ApplyAreaObjectTouchRules();
    EXPECT_EQ(AreaObjects.floorState[0], 0);
    EXPECT_EQ(SoundEffectRequest, 38);
    EXPECT_EQ(CameraShakeTimer, 12);
}

// ---------------------------------------------------------------------------
// Save point and unlocks.
// ---------------------------------------------------------------------------
TEST_F(TouchRulesTest, TheSavePointHealsInNormalModeAndSoundsOnLeaving) {
    Put(0, 3, 0.0f, 0.0f);
    PlayerMaxHp = 200;
    PlayerHp = 50;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SoundEffectRequest, 15);
    EXPECT_EQ(PlayerHp, 200);
    EXPECT_EQ(MapPointFlags[1], 1);
    // The request is cleared by hand, so that the next call would show a repeated sound.
    // MapPointFlags[1] remembers that she is already on the point.
    SoundEffectRequest = 0;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SoundEffectRequest, 0);
    PositionScratch = Vec3{2000.0f, 0.0f, 0.0f};
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SoundEffectRequest, 16);
    EXPECT_EQ(MapPointFlags[1], 0);
    // Hard mode: the sound, no heal.
    HardMode = 1;
    PlayerHp = 50;
    PositionScratch = Vec3{};
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(SoundEffectRequest, 15);
    EXPECT_EQ(PlayerHp, 50);
}

TEST_F(TouchRulesTest, LockedObjectsOpenWhenTheRoomIsClear) {
    Put(0, 13, 9000.0f, 0.0f);
    Put(1, 95, 9000.0f, 0.0f);
    // Any slot counts, and both objects wait for it although she touches neither. Kind 13 then
    // becomes the save point 3, and 95 the closed door 90.
    EnemySlots.kind[9] = 4;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(AreaObjects.wpp[0], 13);
    EnemySlots.kind[9] = 0;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(AreaObjects.wpp[0], 3);
    EXPECT_EQ(AreaObjects.wpp[1], 90);
}

TEST_F(TouchRulesTest, AClosedDoorOpensOnDecideAndIsWalkedThroughWhenOpen) {
    Put(0, 90, 0.0f, 0.0f, 15, 2, 4);
    InputCodes[2] = kButtonDecide;
    ApplyAreaObjectTouchRules();
    // The kind carries the door's progress: 90 closed, 91 opening, 92 open.
    EXPECT_EQ(AreaObjects.wpp[0], 91);
    EXPECT_EQ(ArrivalRecord.doorCounter, 1);
    EXPECT_EQ(SoundIdRequest, 401);
    // Jumps to the end of the opening. The next call makes the door 92 and, as she stands in it,
    // takes her through in that same call without another press.
    ArrivalRecord.doorCounter = 58;
    InputCodes[2] = 0;
    ApplyAreaObjectTouchRules();
    EXPECT_EQ(AreaObjects.wpp[0], 92);
    EXPECT_EQ(SceneRequest, 1);
    EXPECT_EQ(lmap, 15);
}

// ---------------------------------------------------------------------------
// The episode clear.
// ---------------------------------------------------------------------------
TEST_F(TouchRulesTest, TheEpisodeClearObjectMarksTheStarAsksForTheSettingsSaveAndOpensTheTitle) {
    Put(2, ObjectKindNumber(AreaObjectKind::EpisodeClear), 5000.0f, 5000.0f);  // untouched
    MapPointFlags[2] = -1;
    PlayerHp = 4;
    PlayerMaxHp = 30;
    ApplyAreaObjectTouchRules();
    // Only the setting in memory changes here, together with a request to save; the touch rules
    // themselves write no file.
    EXPECT_EQ(SystemSettings[kSettingShortEpisodeClear], 1);
    EXPECT_TRUE(SystemSettingsSaveRequested);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "save" / "systemdata.svd"));  // the play step writes it
    // The episode clear fills her health, from 4 to the maximum of 30, before the title page is
    // used.
    EXPECT_EQ(PlayerHp, 30);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::Title));
    EXPECT_EQ(PageCursor, 1);
    EXPECT_EQ(InputCooldown, 24);
}

}  // namespace
