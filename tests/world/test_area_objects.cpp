// Area objects: the story conditions at entry and during play, opened chests and the
// per-kind preparation.
#include <gtest/gtest.h>

#include <string>

#include "core/frame_state.h"
#include "core/maths.h"
#include "platform/kit_files.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

class AreaObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
    }

    // Row 0 of the given kind with one condition.
    static void OneCondition(int kind, int type, int min, int max) {
        AreaObjects.wpp[0] = kind;
        AreaObjects.condType[0][0] = type;
        AreaObjects.condMin[0][0] = min;
        AreaObjects.condMax[0][0] = max;
    }
};

TEST(FlagTriples, PackAndUnpack) {
    std::int8_t code = 0;
    PackFlagTriples({1, 1, 1, 0, 0, 1}, code);
    EXPECT_EQ(code, 17);
    PackFlagTriples({0, 1, 0, 2, 1, 1}, code);  // a triple holding 2 counts as 0
    EXPECT_EQ(code, 2);

    struct Case {
        std::int8_t code;
        std::array<std::int8_t, 6> flags;
    };
    const Case cases[] = {
        {17, {1, 1, 1, 0, 0, 1}},
        {2, {0, 1, 0, 0, 0, 0}},
        {20, {0, 0, 0, 0, 1, 0}},
        {77, {1, 1, 1, 1, 1, 1}},
        {0, {0, 0, 0, 0, 0, 0}},
        {8, {0, 0, 0, 0, 0, 0}},    // a digit above 7 gives zeros
        {-17, {0, 0, 0, 0, 0, 0}},  // negative digits too
        {127, {1, 1, 1, 0, 0, 0}},  // tens digit 12 gives zeros
    };
    for (const Case& c : cases) {
        std::array<std::int8_t, 6> flags{9, 9, 9, 9, 9, 9};
        UnpackFlagTriples(c.code, flags);
        EXPECT_EQ(flags, c.flags) << int(c.code);
    }
}

TEST_F(AreaObjectsTest, EntryFilterAtSeveralStoryValues) {
    struct Case {
        int kind, type, min, max, rpgValue, srpg3;
        bool kept;
    };
    const Case cases[] = {
        {1, 60, 10, -1, 9, 0, false},   // a warp that needs rpg >= 10
        {1, 60, 10, -1, 10, 0, true},
        {1, 60, 10, -1, 500, 0, true},
        {1, 60, -1, 20, 21, 0, false},
        {1, 60, -1, 20, 20, 0, true},
        {1, 60, 5, 8, 4, 0, false},
        {1, 60, 5, 8, 8, 0, true},
        {1, 60, 5, 8, 9, 0, false},
        {1, 60, -1, -1, 999, 0, true},  // both bounds open: no effect at entry
        {3, 3, 2, 2, 0, 1, false},       // a save point tests srpg[3]
        {3, 3, 2, 2, 0, 2, true},
        {3, 3, 0, 0, 0, -5, false},      // district bytes are signed
        {170, 60, 10, -1, 0, 0, true},   // event cameras are never deleted here
        {20, 60, 10, -1, 0, 0, true},
        {310, 60, 10, -1, 0, 0, false},
        {125, 60, 10, -1, 0, 0, false},
        {126, 60, 10, -1, 0, 0, true},
        {1, 25, 10, -1, 0, 0, true},     // a type naming no flag is not tested here
        {1, 0, 10, -1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " type " << c.type << " rpg "
                                        << c.rpgValue << " srpg3 " << c.srpg3);
        ResetRoomData();
        OneCondition(c.kind, c.type, c.min, c.max);
        rpg = c.rpgValue;
        srpg[3] = static_cast<std::int8_t>(c.srpg3);
        FilterAreaObjectsAtEntry();
        EXPECT_EQ(AreaObjects.wpp[0], c.kept ? c.kind : 0);
    }
}

TEST_F(AreaObjectsTest, EveryConditionMustHoldAndAFailingOneStopsTheRest) {
    AreaObjects.wpp[0] = 5;
    AreaObjects.condType[0] = {60, 2, 0, 4, 0, 0, 0};
    AreaObjects.condMin[0] = {1, 3, 0, -1, 0, 0, 0};
    AreaObjects.condMax[0] = {-1, 3, 0, 6, 0, 0, 0};
    rpg = 1;
    srpg[2] = 3;
    srpg[4] = 6;
    FilterAreaObjectsAtEntry();
    EXPECT_EQ(AreaObjects.wpp[0], 5);
    std::int32_t holds = -1;
    CheckTriggerConditions(0, holds);
    EXPECT_EQ(holds, 1);

    srpg[4] = 7;
    CheckTriggerConditions(0, holds);
    EXPECT_EQ(holds, 0);
    FilterAreaObjectsAtEntry();
    EXPECT_EQ(AreaObjects.wpp[0], 0);
}

TEST_F(AreaObjectsTest, VisibilityFollowsTheStory) {
    // Row 0: warp kept at entry (both bounds -1) but hidden in play.
    OneCondition(1, 60, -1, -1);
    // Row 1: event camera rpg 10..20: hidden, never deleted.
    AreaObjects.wpp[1] = 170;
    AreaObjects.condType[1][0] = 60;
    AreaObjects.condMin[1][0] = 10;
    AreaObjects.condMax[1][0] = 20;
    // Row 2: a type that names no flag: always hidden.
    AreaObjects.wpp[2] = 25;
    AreaObjects.condType[2][2] = 40;
    AreaObjects.condMin[2][2] = 0;
    // Row 3: no conditions: always shown.
    AreaObjects.wpp[3] = 9;
    // Row 4: empty row keeps its previous flag.
    AreaObjects.conditionFailed[4] = 1;

    struct Step {
        int rpgValue;
        std::uint8_t failed1;
    };
    FilterAreaObjectsAtEntry();
    EXPECT_EQ(AreaObjects.wpp[0], 1);
    EXPECT_EQ(AreaObjects.wpp[1], 170);
    for (const Step s : {Step{0, 1}, Step{10, 0}, Step{20, 0}, Step{21, 1}}) {
        rpg = s.rpgValue;
        RefreshAreaObjectVisibility();
        SCOPED_TRACE(s.rpgValue);
        EXPECT_EQ(AreaObjects.conditionFailed[0], 1);
        EXPECT_EQ(AreaObjects.conditionFailed[1], s.failed1);
        EXPECT_EQ(AreaObjects.conditionFailed[2], 1);
        EXPECT_EQ(AreaObjects.conditionFailed[3], 0);
        EXPECT_EQ(AreaObjects.conditionFailed[4], 1);
    }
    std::int32_t holds = -1;
    CheckTriggerConditions(60, holds);  // no such row
    EXPECT_EQ(holds, 0);
    CheckTriggerConditions(-1, holds);
    EXPECT_EQ(holds, 0);
}

TEST_F(AreaObjectsTest, OpenedChestsAreRemovedAndBadChestNumbersIgnored) {
    struct Case {
        int chest;
        int groupByte;
        std::int8_t code;
        bool removed;
    };
    const Case cases[] = {
        {13, 2, 2, true},     // flag 1 of byte 2: the middle bit of the low digit
        {13, 2, 20, false},   // (0, 0, 0, 0, 1, 0)
        {0, 0, 40, false},
        {0, 0, 4, true},
        {719, 119, 10, true},  // the last flag of the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chest);
        ResetRoomData();
        RoomFlagCodes = {};
        AreaObjects.wpp[0] = 40;
        AreaObjects.wjm[0] = c.chest;
        RoomFlagCodes[c.groupByte] = c.code;
        PrepareAreaObjectKinds();
        EXPECT_EQ(AreaObjects.wpp[0], c.removed ? 0 : 40);
        EXPECT_EQ(OpenedBoxGroup, c.groupByte);
    }
    // Chest numbers outside the flag table are left alone and nothing is read past it.
    for (int chest : {-1, -6, 720, 100000}) {
        SCOPED_TRACE(chest);
        ResetRoomData();
        RoomFlagCodes.fill(77);
        OpenedBoxGroup = 5;
        AreaObjects.wpp[0] = 44;
        AreaObjects.wjm[0] = chest;
        AreaObjects.wpno[0] = 30;
        PrepareAreaObjectKinds();
        EXPECT_EQ(AreaObjects.wpp[0], 44);
        EXPECT_EQ(OpenedBoxGroup, 5);
        EXPECT_EQ(AreaObjects.floorX[0], 30.0f);
    }
    std::int32_t group = -1, flag = -1;
    EXPECT_TRUE(ChestFlagIndex(13, group, flag));
    EXPECT_EQ(group, 2);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(ChestFlagIndex(720, group, flag));
}

TEST_F(AreaObjectsTest, PerKindPreparation) {
    AreaObjects.wpp[0] = 122;
    AreaObjects.wjs[0] = 259;  // low byte 3
    AreaObjects.wpp[1] = 127;
    AreaObjects.floorY[1] = 1.0f;
    AreaObjects.wpp[2] = 42;
    AreaObjects.wpno[2] = 29;
    AreaObjects.floorX[2] = 5.0f;
    AreaObjects.wpp[3] = 310;
    AreaObjects.wpp[4] = 121;
    PrepareAreaObjectKinds();
    EXPECT_EQ(AreaObjects.floorState[0], 3);
    EXPECT_EQ(AreaObjects.floorY[1], 0.0f);
    EXPECT_EQ(AreaObjects.floorX[2], 0.0f);
    EXPECT_EQ(TransitionType, 20);
    EXPECT_EQ(TransitionCounter, 16);
    EXPECT_NE(RandomCursor, (std::array<std::int32_t, 2>{}));  // kind 121 rolled once
}

TEST_F(AreaObjectsTest, RoomFileFillsTheTableAtEntry) {
    TempFolder folder;
    SetGameFolder(folder.path().c_str());
    folder.write("hit/tikei2_4.txt",
                 "i\n"
                 "w+0150x+0010y+0020z-0030o+0001m+0000s+0000h+0000a+0040b+0000c+0000e\n"
                 "w+0001x+0005o+0002m+0007s+0003h+0008r+0060>+0010<-0001e\n"
                 "w+0077e\n"
                 "w+0003r+0060>+0000<+0000e\n"
                 "f\n");
    lmap = 2;
    smap = 4;
    AreaObjects.progressParam[1] = 24;  // set by room definitions, never by the file
    AreaObjects.floorX[2] = 9.0f;
    AreaObjects.wpp[10] = 1;  // the definition's objects are replaced
    LoadRoomFiles(0);
    ClearAreaObjects();
    rpg = 3;
    PrepareAreaObjectsAtEntry();
    SetGameFolder(nullptr);

    EXPECT_EQ(AreaObjects.wpp[0], 150);
    EXPECT_EQ(AreaObjects.wpx[0], 100.0f);
    EXPECT_EQ(AreaObjects.wpz[0], -300.0f);
    EXPECT_EQ(AreaObjects.jx[0], 400.0f);
    EXPECT_EQ(AreaObjects.floorX[0], 100.0f);  // a moving floor starts at its position
    EXPECT_EQ(AreaObjects.floorY[0], 200.0f);
    EXPECT_EQ(AreaObjects.wpp[1], 0);  // needs rpg >= 10
    EXPECT_EQ(AreaObjects.loadedKind[1], 1);
    EXPECT_EQ(AreaObjects.wjm[1], 7);
    EXPECT_EQ(AreaObjects.progressParam[1], 24);
    EXPECT_EQ(AreaObjects.wpp[2], 77);
    EXPECT_EQ(AreaObjects.floorX[2], 0.0f);
    EXPECT_EQ(AreaObjects.wpp[3], 0);  // rpg 0..0 fails
    EXPECT_EQ(AreaObjects.wpp[10], 0);
    EXPECT_EQ(AreaObjects.conditionFailed[0], 0);
}

TEST(AreaObjectLabels, FileLabelsByKind) {
    EXPECT_STREQ(AreaObjectFileLabel(90), "*ドア*");
    EXPECT_STREQ(AreaObjectFileLabel(92), "*ドア*");
    EXPECT_STREQ(AreaObjectFileLabel(94), "*ド閉*");
    EXPECT_STREQ(AreaObjectFileLabel(95), "*ド敵*");
    EXPECT_STREQ(AreaObjectFileLabel(40), "*宝ア*");
    EXPECT_STREQ(AreaObjectFileLabel(41), "*ＥＶ*");
    EXPECT_STREQ(AreaObjectFileLabel(45), "*メダ*");
    EXPECT_STREQ(AreaObjectFileLabel(0), "*無し*");
    EXPECT_STREQ(AreaObjectFileLabel(3), "*セブ*");
    EXPECT_STREQ(AreaObjectFileLabel(151), "*動床*");
    EXPECT_STREQ(AreaObjectFileLabel(-4), "*ＥＶ*");
}

}  // namespace
