// The starter game played over damaged player files: slots and settings broken the ways a disk
// or a player breaks them. The game starts, shows what is there and plays on. With
// KELVANE_STARTER_SHOTS set to a folder the load page over the damaged slots is saved there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/frame_state.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/screenshots.h"
#include "support/starter_folder.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class DamagedPlayerFilesTest : public GameFixture {
protected:
    void SetUp() override {
        game_ = StarterFolderWithoutSaves();
        ASSERT_FALSE(game_.empty()) << "the starter folder was not written";
    }
    void TearDown() override {
        GameFixture::TearDown();
        // Later tests of the program start from the starter folder as it was generated.
        fs::remove(game_ / "configdata.svd");
        fs::remove_all(game_ / "voviva/rdata.svd");
        StarterFolderWithoutSaves();
    }
    fs::path game_;
};

// A slot saved in play, then the other slots of its page broken; the game started again: the
// title's load page shows the saved slot with its picture and every broken one as empty (a copy
// of the saved record as a save, but with no picture where its picture is broken), and the
// saved slot loads.
TEST_F(DamagedPlayerFilesTest, TheLoadPageShowsBrokenSlotsAsEmptyAndTheSavedOneLoads) {
    StartGame(game_);
    NewGameThroughItsOpening();
    Frames(30);
    CurrentSaveSlot = 0;
    ASSERT_TRUE(SaveGameToSlot());
    ASSERT_EQ(SaveSlotThumbnail(0), 0);  // the field as last drawn
    GameFixture::TearDown();
    const fs::path saves = game_ / "save";
    const std::string record = ReadAll(saves / "data01.svd");
    const std::string picture = ReadAll(saves / "svimg01.png");
    ASSERT_EQ(record.size(), kSaveSlotBytes);
    ASSERT_GT(picture.size(), 100u);

    const auto write = [&](const char* name, const std::string& bytes) { std::ofstream(saves / name, std::ios::binary) << bytes; };
    write("data02.svd", record.substr(0, 1000));  // cut short
    write("svimg02.png", picture.substr(0, picture.size() / 2));
    ASSERT_EQ(mkfifo((saves / "data03.svd").c_str(), 0666), 0);
    ASSERT_EQ(mkfifo((saves / "svimg03.png").c_str(), 0666), 0);
    std::string garbage(kSaveSlotBytes, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919u) >> 3);
    write("data04.svd", garbage);
    write("svimg04.png", garbage);
    fs::create_directory(saves / "data05.svd");
    fs::create_directory(saves / "svimg05.png");
    fs::create_symlink("/etc/passwd", saves / "data06.svd");
    fs::create_symlink("/etc/passwd", saves / "svimg06.png");
    write("data07.svd", record);  // another slot's record, with a picture cut short
    write("svimg07.png", picture.substr(0, 60));
    write("data08.svd", "x");
    fs::resize_file(saves / "data08.svd", std::uintmax_t{2} << 30);
    write("svimg08.png", "x");
    fs::resize_file(saves / "svimg08.png", std::uintmax_t{2} << 30);

    StartGame(game_);
    Frames(90);
    ASSERT_EQ(CurrentPageId, 60);
    Tap(KeyZ);  // the title opens on LOAD
    ASSERT_EQ(CurrentPageId, 68);
    Frames(50);  // every picture of the page has loaded
    if (!ScreenshotFolder().empty()) SaveScreenshot(ScreenshotFolder() / "load-page-damaged-slots.png");
    EXPECT_GT(SaveSlotSummaries.level[0], 0);
    EXPECT_EQ(SaveSlotSummaries.level[6], SaveSlotSummaries.level[0]);
    for (int slot : {1, 2, 3, 4, 5, 7}) EXPECT_EQ(SaveSlotSummaries.level[slot], 0) << "FILE:" << slot + 1;
    EXPECT_NE(SaveThumbnailCache[0], -1);
    EXPECT_EQ(SaveThumbnailCache[6], -1);

    Tap(KeyZ);  // FILE:1 loads
    EXPECT_EQ(PageOpen, 0);
    Frames(60);
    EXPECT_EQ(lmap, 1);
}

// Every settings file broken at once: the game starts, settles on its title, answers its keys
// and rewrites none of them.
TEST_F(DamagedPlayerFilesTest, BrokenSettingsFilesStartTheGameAndStayAsTheyWere) {
    const std::string system(kSystemFileBytes, '\xff');   // every setting out of its range
    const std::string config(40, '\x80');                 // cut short, its key codes no codes
    const std::string record("\x01\x02\x03", 3);           // cut short
    fs::create_directories(game_ / "save");
    fs::create_directories(game_ / "voviva");
    std::ofstream(game_ / "save/systemdata.svd", std::ios::binary) << system;
    std::ofstream(game_ / "configdata.svd", std::ios::binary) << config;
    std::ofstream(game_ / "voviva/rdata.svd", std::ios::binary) << record;
    StartGame(game_);
    Frames(120);
    EXPECT_EQ(CurrentPageId, 60);
    // Keys whose codes are no codes keep their own: Z still decides, X still goes back.
    Tap(KeyUp);
    Tap(KeyZ);
    EXPECT_EQ(CurrentPageId, 61) << "START decided";
    Tap(KeyX);
    EXPECT_EQ(CurrentPageId, 60);
    EXPECT_EQ(ReadAll(game_ / "save/systemdata.svd"), system);
    EXPECT_EQ(ReadAll(game_ / "configdata.svd"), config);
    EXPECT_EQ(ReadAll(game_ / "voviva/rdata.svd"), record);
}

}  // namespace
