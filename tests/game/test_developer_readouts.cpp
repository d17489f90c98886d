// Developer read-outs and the developer panel: shown only in developer mode and their overlay
// mode; panel buttons act once per cooldown; the record buttons write their own files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/frame_state.h"
#include "core/hud_notice_ids.h"
#include "core/popups.h"
#include "core/ui_images.h"
#include "game/developer_readouts.h"
#include "game/editor_panel.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "platform/test_model_fixtures.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/drawing_fixture.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

constexpr std::int32_t kAccessCode = 4321;

class DeveloperReadouts : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        SetGameFolder(folder.path().c_str());
        std::filesystem::create_directories(folder.path() / "voviva");
        // Developer mode: the record read at start-up matches the access code.
        SetDeveloperRecord(kAccessCode, kAccessCode);
        Clear();
    }
    void TearDown() override {
        KitScriptInput(false);
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    // The mouse held over (x, y) with a button (1 left, 2 right).
    static void HoldMouse(int x, int y, int button) {
        MouseState.x = x;
        MouseState.y = y;
        MouseState.buttons = button;
    }

    // One frame of the panel; the cooldown runs down at the frame's end as the hot keys do it.
    static void PanelFrame() {
        DrawDeveloperPanel();
        if (InputCooldown > 0) --InputCooldown;
    }

    std::string FileText(const char* name) {
        std::ifstream in(folder.path() / "voviva" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder;
};

TEST_F(DeveloperReadouts, ShownOnlyInDeveloperModeAndTheirOverlayMode) {
    struct Row {
        const char* name;
        bool developer;
        int mode, page, event;
        bool readouts, panel;
    };
    const Row rows[] = {
        {"mode 1", true, 1, 0, 0, true, false},
        {"mode 2", true, 2, 0, 0, false, true},
        {"mode 0", true, 0, 0, 0, false, false},
        {"mode 3", true, 3, 0, 0, false, false},
        {"not developer", false, 1, 0, 0, false, false},
        {"not developer, panel", false, 2, 0, 0, false, false},
        {"page open", true, 1, 1, 0, false, false},
        {"page open, panel", true, 2, 1, 0, false, false},
        {"event", true, 1, 0, 1, false, false},
        {"event, panel", true, 2, 0, 1, false, true},
    };
    for (const Row& r : rows) {
        Clear();
        DeveloperRecordValue = r.developer ? kAccessCode : 0;
        DebugOverlayMode = static_cast<std::uint8_t>(r.mode);
        PageOpen = static_cast<std::int8_t>(r.page);
        EventState = r.event;
        DrawDeveloperReadouts();
        DrawDeveloperPanel();
        // "状態:..." at (0, 400); the pad read-out's "Button" at (0, 64).
        EXPECT_EQ(AnythingIn(0, 400, 100, 416), r.readouts) << r.name;
        EXPECT_EQ(AnythingIn(0, 64, 50, 80), r.readouts) << r.name;
        // "hardmode:%d " at (340, 8) and the "hard" button at (300, 8).
        EXPECT_EQ(AnythingIn(300, 8, 420, 40), r.panel) << r.name;
    }
}

TEST_F(DeveloperReadouts, GridReadoutResetsTheWheelAndSurvivesCellsOffTheGrid) {
    KitScriptInput(true);
    KitScriptWheel(3, -2);
    ProcessWindowMessages();
    WallMethod = 30;
    DebugOverlayMode = 1;
    DrawDeveloperGridReadout();
    EXPECT_TRUE(AnythingIn(320, 500, 500, 516));
    EXPECT_TRUE(AnythingIn(320, 560, 500, 576));
    EXPECT_EQ(GetMouseWheelDelta(0), 0);
    EXPECT_EQ(GetMouseHWheelDelta(0), 0);

    // Far outside the block grid: the edge code reads 0 and nothing is read out of bounds.
    for (float x : {-1.0e9f, 1.0e9f, 200000.0f}) {
        Clear();
        PlayerRecord.position.x = x;
        PlayerRecord.position.z = -x;
        GridQueryCell = {100000, -100000};
        DrawDeveloperGridReadout();
        EXPECT_TRUE(AnythingIn(320, 560, 500, 576)) << x;
    }

    // Other rooms and overlay modes have no grid read-out.
    Clear();
    WallMethod = 20;
    DrawDeveloperGridReadout();
    EXPECT_FALSE(AnythingIn(0, 0, 800, 600));
}

TEST_F(DeveloperReadouts, HeldPanelButtonsActOncePerCooldown) {
    DebugOverlayMode = 2;
    struct Row {
        const char* name;
        int x, y, button;
        std::int32_t* value;  // rpg or HardMode
        std::int32_t start;
        std::int32_t after12;  // after 12 held frames
    };
    const Row rows[] = {
        {"rpg +", 610, 26, 1, &rpg, 5, 8},
        {"rpg -", 610, 26, 2, &rpg, 5, 2},
        {"rpg reset", 770, 26, 1, &rpg, 5, 0},
        {"rpg reset, right does nothing", 770, 26, 2, &rpg, 5, 5},
        {"hard on", 310, 18, 1, &HardMode, 0, 1},
        {"hard off", 310, 18, 2, &HardMode, 1, 0},
    };
    for (const Row& r : rows) {
        InputCooldown = 0;
        *r.value = r.start;
        HoldMouse(r.x, r.y, r.button);
        for (int frame = 0; frame < 12; ++frame) PanelFrame();
        EXPECT_EQ(*r.value, r.after12) << r.name;
    }

    // A step repeats every 4 frames, a reset every 8: count the frames that set the sound.
    for (const auto& [x, step] : {std::pair{610, 4}, std::pair{770, 8}}) {
        InputCooldown = 0;
        rpg = 1;
        HoldMouse(x, 26, 1);
        int acted = 0;
        for (int frame = 0; frame < 16; ++frame) {
            SoundEffectRequest = 0;
            PanelFrame();
            if (SoundEffectRequest == 16) ++acted;
        }
        EXPECT_EQ(acted, 16 / step) << x;
    }
}

TEST_F(DeveloperReadouts, DistrictBytesAndChestFlags) {
    DebugOverlayMode = 2;
    srpg[3] = 127;
    HoldMouse(610, 80 + 24 * 3 + 10, 1);
    PanelFrame();
    EXPECT_EQ(srpg[3], -128);  // a byte wraps
    EXPECT_EQ(InputCooldown, 3);

    InputCooldown = 0;
    srpg[19] = 9;
    HoldMouse(610, 80 + 24 * 19 + 10, 2);
    PanelFrame();
    EXPECT_EQ(srpg[19], 8);

    InputCooldown = 0;
    HoldMouse(770, 80 + 24 * 19 + 10, 1);
    PanelFrame();
    EXPECT_EQ(srpg[19], 0);
    EXPECT_EQ(InputCooldown, 7);

    InputCooldown = 0;
    RoomFlagCodes.fill(5);
    HoldMouse(410, 40, 2);
    PanelFrame();
    EXPECT_EQ(RoomFlagCodes[0], 5);
    HoldMouse(410, 40, 1);
    PanelFrame();
    EXPECT_EQ(RoomFlagCodes, (std::array<std::int8_t, 120>{}));
}

TEST_F(DeveloperReadouts, RecordButtonsWriteTheirOwnFilesNeverTheStartupOne) {
    DebugOverlayMode = 2;
    PageAuxB = 3;
    DeveloperRecordByte = 7;
    HoldMouse(40, 190, 1);  // "普通"
    PanelFrame();
    EXPECT_EQ(SoundEffectRequest, 15);
    EXPECT_EQ(InputCooldown, 23);
    EXPECT_EQ(PageAuxB, 0);
    EXPECT_EQ(DeveloperRecordByte, 0);
    EXPECT_EQ(DeveloperRecordValue, kNormalModeRecordValue);
    EXPECT_NE(DeveloperRecordValue, kAccessCode);
    const std::string user = FileText("rdata_us.svd");
    ASSERT_EQ(user.size(), kDeveloperRecordBytes);
    EXPECT_EQ(static_cast<unsigned char>(user[0]) | (static_cast<unsigned char>(user[1]) << 8), kNormalModeRecordValue);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "voviva" / "rdata.svd"));
    // Developer mode is now off: the panel is gone and its buttons do nothing.
    EXPECT_FALSE(IsDeveloperMode());
    InputCooldown = 0;
    HoldMouse(50, 250, 1);  // "管理"
    PanelFrame();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "voviva" / "rdata_my.svd"));

    // From developer mode, "管理" writes the access code into the other file.
    DeveloperRecordValue = kAccessCode;
    InputCooldown = 0;
    PanelFrame();
    const std::string dev = FileText("rdata_my.svd");
    ASSERT_EQ(dev.size(), kDeveloperRecordBytes);
    EXPECT_EQ(static_cast<unsigned char>(dev[0]) | (static_cast<unsigned char>(dev[1]) << 8), kAccessCode);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "voviva" / "rdata.svd"));

    // The normal-mode value never equals the access code.
    DeveloperAccessCode = kNormalModeRecordValue;
    EXPECT_NE(NormalModeRecordValue(), DeveloperAccessCode);
}

// A record that cannot be written (its folder is a file here, which no user can write into)
// says so on the HUD, once; one that is written says nothing.
TEST_F(DeveloperReadouts, ARecordButtonWhoseFileCannotBeWrittenSaysSo) {
    const auto notSaved = [] { return HudNoticesUp(HudNoticeId::NotSaved); };
    DebugOverlayMode = 2;
    HoldMouse(50, 250, 1);  // "管理"
    PanelFrame();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "voviva" / "rdata_my.svd"));
    EXPECT_EQ(notSaved(), 0);

    std::filesystem::remove_all(folder.path() / "voviva");
    std::ofstream(folder.path() / "voviva") << "not a folder";
    for (int press = 0; press < 2; ++press) {
        InputCooldown = 0;
        PanelFrame();
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "voviva"));
    EXPECT_EQ(notSaved(), 1);
}

TEST_F(DeveloperReadouts, FrameInspectorWrapsToTheCountAndToZero) {
    std::filesystem::create_directories(folder.path() / "model");
    std::ofstream(folder.path() / "model" / "a.x") << XModelText;
    PlayerRecord.model = LoadModelFile(".\\model\\a.x");
    ASSERT_NE(PlayerRecord.model, -1);
    const int count = GetModelFrameCount(PlayerRecord.model);
    ASSERT_GT(count, 1);
    DebugOverlayMode = 2;
    struct Step { int code; int expected; };
    const Step steps[] = {
        {54, count},      // below 0: the count itself, one past the last frame
        {56, 0},          // past the count: 0
        {56, 1},
        {66, 0},          // +10 past the count
        {64, count},      // -10 below 0
        {54, count - 1},
    };
    for (const Step& s : steps) {
        InputCooldown = 0;
        InputCodes[0] = static_cast<std::int8_t>(s.code);
        DrawDeveloperPanel();
        EXPECT_EQ(InspectedFrameIndex, s.expected) << s.code;
        EXPECT_EQ(InspectedFrameCount, count);
        EXPECT_EQ(InputCooldown, 4);
    }
    // While the cooldown runs nothing moves.
    InputCodes[0] = 56;
    DrawDeveloperPanel();
    EXPECT_EQ(InspectedFrameIndex, count - 1);

    // The index survives mode changes and the model's absence.
    DebugOverlayMode = 1;
    DrawDeveloperPanel();
    EXPECT_EQ(InspectedFrameIndex, count - 1);
}

}  // namespace
