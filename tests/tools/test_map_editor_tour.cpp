// The map editor as a person meets it, on the generated starter folder through the real frame
// loop: developer mode turned on by the game's own command, a new game, F1, every page by its
// keys and clicks, a save that says "Saved." and one the file cannot hold that says "Could not
// save.". With KELVANE_EDITOR_SHOTS set to a folder it saves a picture of each page there (the
// pictures of docs/map-editor.md; taking them changes nothing).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "core/hud_notice_ids.h"
#include "core/popups.h"
#include "core/settings_state.h"
#include "devtools/editor_state.h"
#include "game/command_line.h"
#include "platform/kit_files.h"
#include "platform/kit_input.h"
#include "platform/kit_test.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/screenshots.h"
#include "support/starter_folder.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLeft = 1, kRight = 2;

class MapEditorTour : public GameFixture {
protected:
    void SetUp() override {
        game_ = StarterFolderWithoutSaves();
        ASSERT_FALSE(game_.empty());
        shots_ = ScreenshotFolder("KELVANE_EDITOR_SHOTS");
        const std::string game = game_.string(), saves = saves_.path().string();
        const char* args[] = {"kelvane", "--data-dir", game.c_str(), "--save-dir", saves.c_str(),
                              "--developer-mode", "on"};
        CommandLineOptions options;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = PrepareFromCommandLine(7, args, options);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(status, 0);
        SetSaveFolder(saves.c_str());  // where the command wrote the record
        StartGame(game_);
        ASSERT_TRUE(IsDeveloperMode());
        NewGameThroughItsOpening();
        WaitForCooldown();
    }
    void TearDown() override {
        GameFixture::TearDown();
        SetSaveFolder(nullptr);
    }

    void Shot(const char* name) {
        if (!shots_.empty()) SaveScreenshot(shots_ / name);
    }
    // A click on the button whose top left is (x, y), once the cooldown allows it; the button
    // is let go on the next frame.
    void Click(int x, int y, int button = kLeft) {
        WaitForCooldown();
        KitScriptMouse(x + 6, y + 6, button == kLeft ? MouseButtonLeft : MouseButtonRight);
        Frame();
        KitScriptMouse(x + 6, y + 6, 0);
        Frame();
    }
    // Page 40's row, by the arrow keys and decide.
    void OpenRow(int row) {
        ASSERT_EQ(CurrentPageId, PageNumber(PageId::EditorModeSelect));
        while (PageCursor != row) Tap(KeyDown);
        Tap(KeyZ);
    }
    void Back() {
        Tap(KeyX);
        Frames(2);
        ASSERT_EQ(CurrentPageId, PageNumber(PageId::EditorModeSelect));
    }

    fs::path game_;
    TempFolder saves_;
    fs::path shots_;
};

TEST_F(MapEditorTour, EveryPageOpensByItsKeysAndTheSavesSayWhatHappened) {
    const std::int32_t area = lmap, room = smap;
    Press(KeyF1);
    ASSERT_EQ(CurrentPageId, PageNumber(PageId::EditorModeSelect));
    Frames(40);  // page 40 builds the room file's path on the frame phase 30
    Shot("map-editor-40-mode-select.png");

    // 41: the box volumes, a new box made and moved.
    OpenRow(0);
    ASSERT_EQ(CurrentPageId, PageNumber(PageId::EditorBoxes));
    const std::int32_t boxes = BoxVolumes.count;
    Click(320, 8);  // "作成"
    EXPECT_EQ(BoxVolumes.count, boxes + 1);
    const std::int32_t box = EditorSelectedPiece;
    Click(72, 160);  // "X+500"
    EXPECT_EQ(BoxVolumes.x1[box], 500);
    Click(144, 560);  // "数値": the list as lines
    Frames(2);
    Shot("map-editor-41-box-volumes.png");
    Click(400, 8);  // "消": the new box goes again
    EXPECT_EQ(BoxVolumes.kind[box], 0);
    Back();

    // 42: the tile grid.
    OpenRow(1);
    ASSERT_EQ(CurrentPageId, PageNumber(PageId::EditorGrid));
    Frames(2);
    Shot("map-editor-42-grid.png");
    Back();

    // 43: the placed pieces; a piece made, turned and saved.
    OpenRow(2);
    ASSERT_EQ(CurrentPageId, PageNumber(PageId::EditorPieces));
    Click(320, 8);  // "作成"
    const std::int32_t piece = EditorSelectedPiece;
    ASSERT_EQ(PlacedPieces.kind[piece], 1);
    Click(96, 360);  // "斜置": 8 becomes 360
    EXPECT_EQ(PlacedPieces.facing[piece], 360);
    Click(640, 560);  // "カメlojp": the view over the piece
    Click(32, 80);    // "save"
    EXPECT_EQ(SoundEffectRequest, 0) << "served at the end of the frame";
    EXPECT_EQ(HudNoticesUp(HudNoticeId::Saved), 1);
    EXPECT_EQ(HudNoticesUp(HudNoticeId::NotSaved), 0);
    Frames(10);
    Shot("map-editor-43-pieces-saved.png");

    // Ten "ALLz" put every piece 100000 away, past what the file can hold: the save refuses the
    // room and says so, and the file keeps the piece where it was saved.
    BuildAreaFilePath(0, area, room);
    const std::string roomFile = ResolveGamePath(LookupResult.areaFilePath.c_str());
    const fs::file_time_type savedAt = fs::last_write_time(roomFile);
    for (int i = 0; i < 10; ++i) Click(160, 8);  // "ALLz"
    testing::internal::CaptureStderr();
    Click(32, 80);  // "save"
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(HudNoticesUp(HudNoticeId::NotSaved), 1);
    EXPECT_EQ(HudNoticesUp(HudNoticeId::Saved), 0);
    EXPECT_NE(said.find("'s z is 10000, past the four digits the file holds"), std::string::npos) << said;
    EXPECT_EQ(fs::last_write_time(roomFile), savedAt);
    Frames(10);
    Shot("map-editor-43-pieces-refused.png");
    for (int i = 0; i < 10; ++i) Click(160, 8, kRight);  // back where they were
    Click(8, 480);  // "DEL": the new piece goes again
    Click(32, 80);  // and the room is saved as it came
    EXPECT_EQ(HudNoticesUp(HudNoticeId::Saved), 1);
    for (int i = 0; i < 200 && HudNoticesUp(HudNoticeId::Saved) > 0; ++i) Frame();
    EXPECT_EQ(HudNoticesUp(HudNoticeId::Saved), 0) << "the notice rises for two seconds and goes";
    Back();

    // 44: the area objects; the first one selected and the view put over it.
    OpenRow(4);
    ASSERT_EQ(CurrentPageId, PageNumber(PageId::EditorObjects));
    int first = 0;
    while (first < kAreaObjectRows && AreaObjects.wpp[first] <= 0) ++first;
    ASSERT_LT(first, kAreaObjectRows) << "the first room has area objects";
    Click(716, 64 + 32 * first);
    EXPECT_EQ(EditorSelectedPiece, first);
    Click(640, 560);  // "カメwpp"
    Frames(2);
    Shot("map-editor-44-objects.png");
    Back();

    // 46 and 47: an event file chosen and its lines shown.
    OpenRow(5);
    ASSERT_EQ(CurrentPageId, PageNumber(PageId::EditorEventFile));
    Frames(2);
    Shot("map-editor-46-event-files.png");
    Click(48, 80 + 40 * 1);  // "ev:1"
    Frames(20);
    ASSERT_EQ(CurrentPageId, PageNumber(PageId::EditorEventText));
    Shot("map-editor-47-event-text.png");
    Click(720, 560);  // "戻る"
    EXPECT_EQ(CurrentPageId, PageNumber(PageId::EditorEventFile));

    EXPECT_EQ(lmap, area);
    EXPECT_EQ(smap, room);
}

}  // namespace
