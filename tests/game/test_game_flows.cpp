// Whole frames through the real frame loop with scripted keys: the title and the new game,
// quitting, the pause menu and the pause key, walking on a stage, leaving through an exit,
// the episode-clear object, a card thrown at an enemy of the room file down to its coins, saving
// at a save point and loading the save back, also in a room that only the room files know.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/sound_layer.h"
#include "core/ui_images.h"
#include "devtools/editor_state.h"
#include "game/frame_loop.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/save_load_pages.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/fixtures.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

using GameFlowTest = GameFlowFixture;

TEST_F(GameFlowTest, TitleStartAndTheNewGameChoicesStartPlayInTheFirstRoom) {
    WriteFirstRoom(false);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(PageCursor, 1);
    Tap(KeyUp);
    EXPECT_EQ(PageCursor, 0);
    Tap(KeyZ);
    ASSERT_EQ(CurrentPageId, 61);
    EXPECT_EQ(PageStep, -2);

    Choose(1);  // English
    EXPECT_EQ(PageStep, -1);
    EXPECT_EQ(SystemSettings[kSettingLanguage], 1);
    Choose(0);  // the main episode
    Choose(1);  // hard
    EXPECT_EQ(HardMode, 1);
    Choose(1);  // automatic pasting
    EXPECT_EQ(PageStep, 2);
    EXPECT_EQ(PageOpen, 1);
    Choose(0);  // go

    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 10);
    EXPECT_EQ(HardMode, 1);
    EXPECT_EQ(SystemSettings[kSettingAutoPaste], 1);
    EXPECT_EQ(SystemSettings[kSettingLanguage], 1);
    EXPECT_GT(PlayerHp, 0);
    EXPECT_EQ(PlayerHp, PlayerMaxHp);
    EXPECT_EQ(Money, 2000);
    EXPECT_EQ(PlayerRecord.position.x, kArrivalX);
    EXPECT_EQ(PlayerRecord.position.y, kArrivalY);
    EXPECT_EQ(PlayerRecord.position.z, kArrivalZ);
    EXPECT_GE(AreaModelHandles.stage, 0);
    // The settings file carries the pasting choice.
    ASSERT_TRUE(FileExists(folder_, "save/systemdata.svd"));
    std::FILE* f = std::fopen((folder_.path() / "save/systemdata.svd").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, kSettingAutoPaste, SEEK_SET);
    EXPECT_EQ(std::fgetc(f), 1);
    std::fclose(f);

    // Play runs: the curtain lifts and she stands on the floor.
    Frames(30);
    EXPECT_EQ(TransitionType, 0);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_NEAR(PlayerRecord.position.y, kArrivalY, 1.0f);
}

TEST_F(GameFlowTest, QuitOnTheTitleEndsTheLoop) {
    for (int i = 0; i < 3; ++i) Tap(KeyDown);
    ASSERT_EQ(PageCursor, 4);
    EXPECT_FALSE(FrameLoopShouldEnd());
    Tap(KeyZ);
    EXPECT_EQ(SceneRequest, 21);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_TRUE(FrameLoopShouldEnd());
    const int flips = KitFlipCount();
    KitAdvanceTicks(100);
    RunFrameLoop();  // returns at its first test
    EXPECT_EQ(KitFlipCount(), flips);
}

TEST_F(GameFlowTest, MenuKeyOpensThePauseMenuOverAStillWorldAndCancelClosesIt) {
    WriteFirstRoom(false);
    StartNewGameFromTitle();
    Frames(12);  // the entry lock runs out
    ASSERT_GT(EnemySlots.kind[0], 0);  // the room's own enemies

    Tap(KeyQ);
    ASSERT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 0);
    const Vec3 at = PlayerRecord.position;
    const std::int32_t enemyFrames = EnemySlots.frameCounter[0];
    const float enemyX = EnemySlots.x[0];
    WaitForCooldown();
    HoldKeyFor(KeyDown, 5);  // moves the menu cursor, not the heroine
    EXPECT_EQ(PageCursor, 1);
    EXPECT_EQ(PlayerRecord.position.x, at.x);
    EXPECT_EQ(PlayerRecord.position.z, at.z);
    EXPECT_EQ(EnemySlots.frameCounter[0], enemyFrames);
    EXPECT_EQ(EnemySlots.x[0], enemyX);

    Tap(KeyX);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(CurrentPageId, 0);
    WaitForCooldown();
    HoldKeyFor(KeyUp, 10);
    EXPECT_GT(PlayerRecord.position.x, at.x + 100.0f);
    EXPECT_NE(EnemySlots.frameCounter[0], enemyFrames);
}

TEST_F(GameFlowTest, F2PausesTheHeroineAndTheCountersUntilPressedAgain) {
    WriteFirstRoom(false);
    StartNewGameFromTitle();
    Tap(KeyF2);
    ASSERT_EQ(PauseFlag, 1);
    EXPECT_EQ(PageOpen, 0);
    const Vec3 at = PlayerRecord.position;
    const float phase = FramePhase;
    const std::int32_t enemyFrames = EnemySlots.frameCounter[0];
    const std::int32_t stateTime = pltime;
    HoldKeyFor(KeyUp, 30);
    EXPECT_EQ(PlayerRecord.position.x, at.x);
    EXPECT_EQ(PlayerRecord.position.z, at.z);
    EXPECT_EQ(FramePhase, phase);
    EXPECT_EQ(EnemySlots.frameCounter[0], enemyFrames);
    EXPECT_EQ(pltime, stateTime);

    Tap(KeyF2);
    ASSERT_EQ(PauseFlag, 0);
    WaitForCooldown();
    HoldKeyFor(KeyUp, 10);
    EXPECT_GT(PlayerRecord.position.x, at.x + 100.0f);
    EXPECT_NE(FramePhase, phase);
}

TEST_F(GameFlowTest, ArrowKeysWalkHerOnTheFloorAndTheWallStopsHer) {
    WriteFirstRoom(true);
    StartNewGameFromTitle();
    // Up walks away from the camera, which looks along her arrival facing (+x).
    HoldKeyFor(KeyUp, 10);
    EXPECT_GT(PlayerRecord.position.x, kArrivalX + 300.0f);
    EXPECT_NEAR(PlayerRecord.position.z, kArrivalZ, 1.0f);
    EXPECT_NEAR(PlayerRecord.position.y, kArrivalY, 1.0f);
    HoldKeyFor(KeyUp, 40);
    // The body never enters the wall at x -7000.
    EXPECT_LE(PlayerRecord.position.x, -7190.0f);
    EXPECT_GE(PlayerRecord.position.x, -7400.0f);
    const float stopped = PlayerRecord.position.x;
    // Right slides along the wall.
    HoldKeyFor(KeyRight, 10);
    EXPECT_LT(PlayerRecord.position.z, kArrivalZ - 300.0f);
    EXPECT_NEAR(PlayerRecord.position.x, stopped, 1.0f);
    EXPECT_NEAR(PlayerRecord.position.y, kArrivalY, 1.0f);
}

TEST_F(GameFlowTest, AnExitObjectEntersTheNextRoomAtTheEndOfTheFrame) {
    // An exit 1000 ahead of her to area 6, room 0, arriving at (1000, 0, 2000) facing +z.
    WriteFirstRoom(false, "w+0005x-0800y+0350z-0950o+0000m+0006s+0000h+0008a+0100b+0000c+0200e\n");
    StartNewGameFromTitle();
    ASSERT_EQ(AreaObjects.wpp[0], 5);
    KitScriptKey(KeyUp, true);
    for (int i = 0; i < 60 && lmap == 1; ++i) Frame();
    KitScriptKey(KeyUp, false);

    EXPECT_EQ(lmap, 6);
    EXPECT_EQ(smap, 0);
    EXPECT_EQ(SceneRequest, 0);
    EXPECT_EQ(AreaEntryRecord.lmap, 6);
    EXPECT_EQ(AreaEntryRecord.smap, 0);
    EXPECT_EQ(PlayerRecord.position.x, 1000.0f);
    EXPECT_EQ(PlayerRecord.position.y, 0.0f);
    EXPECT_EQ(PlayerRecord.position.z, 2000.0f);
    EXPECT_EQ(PlayerRecord.facing.z, 1.0f);
    EXPECT_EQ(ArrivalRecord.kind, 0);  // taken
    EXPECT_EQ(PreviousLocation.area, 1);
    EXPECT_EQ(PreviousLocation.room, 10);
    EXPECT_GE(PreviousLocation.x, -8400);  // where she touched it
    EXPECT_LE(PreviousLocation.x, -7600);
    EXPECT_EQ(TransitionType, 1);  // the curtain
    EXPECT_EQ(AreaObjects.wpp[0], 0);  // the new room has no objects
    EXPECT_EQ(AreaModelHandles.stage, -1);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(EnemySlots.kind[s], 0);
}

TEST_F(GameFlowTest, TheEpisodeClearObjectWritesTheShortEpisodeStarInTheFrameItReturnsToTheTitle) {
    // An episode-clear object that waits for the story progress to reach 5.
    WriteFirstRoom(false, "w+0329x-0900y+0350z-0950o+0000m+0000s+0000h+0000r+0060>+0005<-0001e\n");
    StartNewGameFromTitle();
    const auto starByte = [this] {
        std::FILE* f = std::fopen((folder_.path() / "save/systemdata.svd").c_str(), "rb");
        if (f == nullptr) return -1;
        std::fseek(f, kSettingShortEpisodeClear, SEEK_SET);
        const int byte = std::fgetc(f);
        std::fclose(f);
        return byte;
    };
    Frames(30);
    ASSERT_EQ(PageOpen, 0);
    ASSERT_EQ(starByte(), 0);
    PlayerHp = 3;
    rpg = 5;
    Frame();

    ASSERT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(SystemSettings[kSettingShortEpisodeClear], 1);
    EXPECT_EQ(starByte(), 1);
    EXPECT_EQ(PlayerHp, PlayerMaxHp);
}

TEST_F(GameFlowTest, ACardShotHurtsASpawnedEnemyWhoseCoinsAddToMoney) {
    // An enemy of kind 1 stands 1000 ahead of her from the start, facing her.
    WriteFirstRoom(false, "w+0120x-0800y+0350z-0950o+0000m+0001s+0000h+0270e\n");
    StartNewGameFromTitle();
    int slot = -1;
    for (int s = 0; s < 10; ++s) {
        if (EnemySlots.kind[s] == 1 && EnemySlots.x[s] == -8000.0f) slot = s;
    }
    ASSERT_GE(slot, 0);
    const std::int32_t hp = EnemySlots.hp[slot];
    ASSERT_EQ(hp, 12);
    const std::int32_t firstCard = CardDeck[0];
    ASSERT_GE(firstCard, 1);
    ASSERT_LE(firstCard, 49);

    // S throws the first card; the shot flies and hits.
    Tap(KeyS);
    bool shotSeen = false;
    for (int i = 0; i < 40 && EnemySlots.hp[slot] == hp; ++i) {
        Frame();
        for (int q = 0; q < kShotSlots; ++q) shotSeen = shotSeen || ShotPool.kind[q] != 0;
    }
    EXPECT_TRUE(shotSeen);
    EXPECT_LT(EnemySlots.hp[slot], hp);
    EXPECT_EQ(LockOnTarget, slot);

    // Back in her stance, the next card finishes it.
    for (int i = 0; i < 40 && PlayerRecord.pl_State != 11; ++i) Frame();
    ASSERT_EQ(PlayerRecord.pl_State, 11);
    EnemySlots.hp[slot] = 1;
    Tap(KeyS);
    for (int i = 0; i < 40 && EnemySlots.hp[slot] > 0; ++i) Frame();
    ASSERT_LE(EnemySlots.hp[slot], 0);
    // The death plays out on later frames; then the slot is free and the coins are out.
    for (int i = 0; i < 200 && EnemySlots.kind[slot] != 0; ++i) Frame();
    ASSERT_EQ(EnemySlots.kind[slot], 0);
    std::array<std::int32_t, kDropSlots> coins{};
    int coinCount = 0;
    for (int d = 0; d < kDropSlots; ++d) {
        if (DropPool.kind[d] == 1 || DropPool.kind[d] == 2) {
            coins[d] = DropPool.item[d];
            ++coinCount;
            EXPECT_GT(coins[d], 0);
        }
    }
    ASSERT_GT(coinCount, 0);

    // The coins fall around her; each one she comes near is taken into Money with a notice.
    std::int32_t taken = 0;
    int takenCount = 0;
    for (int i = 0; i < 300 && takenCount < coinCount; ++i) {
        HudNotices = {};
        Frame();
        bool takenNow = false;
        for (int d = 0; d < kDropSlots; ++d) {
            if (coins[d] == 0 || DropPool.kind[d] != 0) continue;
            taken += coins[d];
            coins[d] = 0;
            ++takenCount;
            takenNow = true;
        }
        ASSERT_EQ(Money, 2000 + taken);
        if (!takenNow) continue;
        bool noticed = false;
        for (int id : HudNotices.id) noticed = noticed || (id >= 200 && id < 210);
        EXPECT_TRUE(noticed);
    }
    EXPECT_GT(takenCount, 0);
}

TEST_F(GameFlowTest, SavingAtASavePointAndLoadingItBackRestoresThePlay) {
    // A save point where she arrives.
    WriteFirstRoom(false, "w+0003x-0900y+0350z-0950o+0000m+0000s+0000h+0000e\n");
    StartNewGameFromTitle();
    Frame();
    ASSERT_EQ(MapPointFlags[1], 1);

    Tap(KeyQ);
    ASSERT_EQ(CurrentPageId, 0);
    Tap(KeyDown);
    Tap(KeyDown);  // the save cell, column 0 row 2
    Tap(KeyZ);
    ASSERT_EQ(CurrentPageId, 7);
    EXPECT_EQ(SlotUnderCursor(), 0);
    Tap(KeyZ);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(SaveFailedNotice, 0);
    EXPECT_TRUE(FileExists(folder_, "save/data01.svd"));
    EXPECT_EQ(std::filesystem::file_size(folder_.path() / "save/data01.svd"), kSaveSlotBytes);
    EXPECT_TRUE(FileExists(folder_, "save/svimg01.png"));
    Tap(KeyX);
    ASSERT_EQ(PageOpen, 0);

    const std::int32_t savedHp = PlayerHp;
    // Play goes on: she walks off and her money changes.
    WaitForCooldown();
    HoldKeyFor(KeyUp, 15);
    ASSERT_GT(PlayerRecord.position.x, kArrivalX + 500.0f);
    Money = 77;
    PlayerHp = 5;

    OpenLoadPage();
    ASSERT_EQ(CurrentPageId, 8);
    Tap(KeyZ);  // slot 1, as the cursor stands on the last slot used
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(SceneRequest, 0);  // served at the end of that frame
    EXPECT_EQ(Money, 2000);
    EXPECT_EQ(PlayerHp, savedHp);
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 10);
    EXPECT_NEAR(PlayerRecord.position.x, kArrivalX, 1.0f);
    EXPECT_NEAR(PlayerRecord.position.y, kArrivalY, 1.0f);
    EXPECT_NEAR(PlayerRecord.position.z, kArrivalZ, 1.0f);
    EXPECT_EQ(AreaObjects.wpp[0], 3);
}
// Area 23 has no definition row; its room 7 is only a room file that an exit leads to. A save
// made there is a saved game like any other: the slot is listed as used and loads back into it.
TEST_F(GameFlowTest, ASaveInARoomOnlyTheRoomFilesKnowLoadsBackIntoThatRoom) {
    // An exit 1000 ahead of her to area 23, room 7, arriving at (1000, 0, 2000).
    WriteFirstRoom(false, "w+0005x-0800y+0350z-0950o+0000m+0023s+0007h+0008a+0100b+0000c+0200e\n");
    // Room 7 of area 23: a save point where she arrives and a chest beside it.
    folder_.write(RelativeGamePath(BuildAreaFilePath(0, 23, 7)),
                  "i\nw+0003x+0100y+0000z+0200o+0000m+0000s+0000h+0000e\n"
                  "w+0040x+0300y+0000z+0200o+0000m+0002s+0000h+0000e\nf\n");
    StartNewGameFromTitle();
    KitScriptKey(KeyUp, true);
    for (int i = 0; i < 60 && lmap == 1; ++i) Frame();
    KitScriptKey(KeyUp, false);
    ASSERT_EQ(lmap, 23);
    ASSERT_EQ(smap, 7);
    while (EntryLockTimer != 0 && framesRun_ < 2000) Frame();
    ASSERT_EQ(MapPointFlags[1], 1);
    const Vec3 saved = PlayerRecord.position;

    WaitForCooldown();
    Tap(KeyQ);
    ASSERT_EQ(PageOpen, 1);
    Tap(KeyDown);
    Tap(KeyDown);  // the save cell
    Tap(KeyZ);
    ASSERT_EQ(CurrentPageId, 7);
    Tap(KeyZ);
    ASSERT_EQ(SaveFailedNotice, 0);
    Tap(KeyX);
    ASSERT_EQ(PageOpen, 0);
    LoadSaveSlotSummaries();
    EXPECT_GT(SaveSlotSummaries.level[0], 0) << "the slot is listed as a saved game";

    // She walks off and goes back to the first room; the load brings her back to room 7.
    WaitForCooldown();
    HoldKeyFor(KeyUp, 10);
    lmap = 1;
    smap = 10;
    RequestScene(SceneRequestKind::ChangeRoom);
    Frame();
    ASSERT_EQ(lmap, 1);
    while (EntryLockTimer != 0 && framesRun_ < 4000) Frame();
    Money = 77;

    OpenLoadPage();
    ASSERT_EQ(CurrentPageId, 8);
    Tap(KeyZ);
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(Money, 2000);
    EXPECT_EQ(lmap, 23);
    EXPECT_EQ(smap, 7);
    // The entry is the one an exit makes: the room file's objects stand, she is where she saved.
    EXPECT_EQ(AreaEntryRecord.lmap, 23);
    EXPECT_EQ(AreaEntryRecord.smap, 7);
    EXPECT_EQ(AreaObjects.wpp[0], 3);
    EXPECT_EQ(AreaObjects.wpp[1], 40);
    EXPECT_NEAR(PlayerRecord.position.x, saved.x, 1.0f);
    EXPECT_NEAR(PlayerRecord.position.z, saved.z, 1.0f);
}
}  // namespace
