// The command line, the choice of the game and save folders, and where the player's files go
// when the game folder cannot hold them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/command_line.h"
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

struct Parsed {
    CommandLineAction action;
    CommandLineOptions options;
    std::string error;
};

Parsed Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "kelvane");
    Parsed p;
    p.action = ParseCommandLine(static_cast<int>(args.size()), args.data(), p.options, p.error);
    return p;
}

TEST(CommandLine, EachOptionUnknownOnesAndMissingValues) {
    using A = CommandLineAction;
    const struct {
        std::vector<const char*> args;
        A action;
        const char* dataDir;
        const char* saveDir;
        bool missingAssets;
        const char* error;
    } cases[] = {
        {{}, A::Run, "", "", false, ""},
        {{"--help"}, A::Help, "", "", false, ""},
        {{"--version"}, A::Version, "", "", false, ""},
        {{"--data-dir", "/games/k"}, A::Run, "/games/k", "", false, ""},
        {{"--data-dir=/games/k"}, A::Run, "/games/k", "", false, ""},
        {{"--save-dir", "saves"}, A::Run, "", "saves", false, ""},
        {{"--save-dir=saves", "--missing-assets"}, A::Run, "", "saves", true, ""},
        {{"--missing-assets", "--data-dir", "a", "--save-dir", "b"}, A::Run, "a", "b", true, ""},
        {{"--data-dir", "a", "--help"}, A::Help, "a", "", false, ""},
        {{"--bogus"}, A::Error, "", "", false, "unknown option '--bogus' (see kelvane --help)"},
        {{"-x"}, A::Error, "", "", false, "unknown option '-x' (see kelvane --help)"},
        {{"--data-directory=a"}, A::Error, "", "", false, "unknown option '--data-directory=a' (see kelvane --help)"},
        {{"game"}, A::Error, "", "", false, "unexpected argument 'game' (see kelvane --help)"},
        {{"--data-dir"}, A::Error, "", "", false, "option '--data-dir' needs a folder"},
        {{"--save-dir"}, A::Error, "", "", false, "option '--save-dir' needs a folder"},
        {{"--save-dir="}, A::Error, "", "", false, "option '--save-dir' needs a folder"},
        {{"--data-dir", ""}, A::Error, "", "", false, "option '--data-dir' needs a folder"},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(p.action, c.action) << shown;
        EXPECT_EQ(p.options.dataDir, c.dataDir) << shown;
        EXPECT_EQ(p.options.saveDir, c.saveDir) << shown;
        EXPECT_EQ(p.options.missingAssets, c.missingAssets) << shown;
        EXPECT_EQ(p.error, c.error) << shown;
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << shown;
    }
}

TEST(CommandLine, HelpVersionAndErrorsAnswerWithoutStartingTheGame) {
    const struct {
        std::vector<const char*> args;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"kelvane", "--help"}, 0, "--data-dir DIR", ""},
        {{"kelvane", "--version"}, 0, "kelvane ", ""},
        {{"kelvane", "--nope"}, 2, "", "kelvane: unknown option '--nope'"},
        {{"kelvane", "--save-dir"}, 2, "", "kelvane: option '--save-dir' needs a folder\n"},
        {{"kelvane", "--data-dir", "/nonexistent/kelvane-data"}, 1, "", "is not a folder"},
    };
    for (const auto& c : cases) {
        CommandLineOptions options;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = PrepareFromCommandLine(static_cast<int>(c.args.size()), c.args.data(), options);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.args[1];
        EXPECT_NE(out.find(c.out), std::string::npos) << out;
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
        if (c.status == 2) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
    }
}

TEST(CommandLine, FolderChoices) {
    CommandLineOptions none, data, save;
    data.dataDir = "/d";
    save.saveDir = "/s";
    EXPECT_EQ(ChooseDataFolder(none, nullptr), "");  // the working directory
    EXPECT_EQ(ChooseDataFolder(none, ""), "");
    EXPECT_EQ(ChooseDataFolder(none, "/env"), "/env");
    EXPECT_EQ(ChooseDataFolder(data, "/env"), "/d");

    EXPECT_EQ(ChooseSaveFolder(none, true, "/home/u/.local/share/kelvane/"), "");  // the game folder
    EXPECT_EQ(ChooseSaveFolder(none, false, "/home/u/.local/share/kelvane/"), "/home/u/.local/share/kelvane/");
    EXPECT_EQ(ChooseSaveFolder(none, false, ""), "");
    EXPECT_EQ(ChooseSaveFolder(save, true, "/u/"), "/s");
    EXPECT_EQ(ChooseSaveFolder(save, false, "/u/"), "/s");
}

class ReadOnlyGameFolder : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override {
        SetSaveFolder(nullptr);
        SetGameFolder(nullptr);
        std::error_code ec;
        fs::permissions(game_.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(game_.path() / "save", fs::perms::owner_all, fs::perm_options::add, ec);
    }
    std::string Read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    TempFolder game_, user_;
};

TEST_F(ReadOnlyGameFolder, SettingsAndSlotsGoToTheUsersFolderAndStartUpSaysWhere) {
    // The game folder ships its settings; the player cannot write there. (As root every folder
    // is writable, so the choice is given the answer the check would give a player.)
    game_.write("save/systemdata.svd", std::string(30, '\x05'));
    fs::permissions(game_.path() / "save", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::permissions(game_.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const fs::path userFolder = user_.path() / "share" / "kelvane";
    const std::string save = ChooseSaveFolder(CommandLineOptions{}, false, userFolder.string());
    testing::internal::CaptureStderr();
    ASSERT_TRUE(ApplyGameFolders(game_.path().string(), save));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "kelvane: game folder " + game_.path().string() + ", save folder " + userFolder.string() + "\n");

    LoadSystemData();  // the shipped file, while the user's folder has none
    EXPECT_EQ(SystemSettings[0], 5);
    SystemSettings[0] = 9;
    EXPECT_EQ(SaveSystemData(), 1);
    EXPECT_EQ(SaveConfigData(), 1);
    CurrentSaveSlot = 2;
    lmap = 1;  // a room that exists, at a level that marks a used slot
    smap = 10;
    PlayerLevel = 1;
    EXPECT_EQ(SaveGameToSlot(), 1);

    EXPECT_EQ(Read(userFolder / "save" / "systemdata.svd")[0], 9);
    EXPECT_EQ(fs::file_size(userFolder / "configdata.svd"), kConfigFileBytes);
    EXPECT_EQ(fs::file_size(userFolder / "save" / "data03.svd"), kSaveSlotBytes);
    EXPECT_EQ(Read(game_.path() / "save" / "systemdata.svd"), std::string(30, '\x05'));
    EXPECT_FALSE(fs::exists(game_.path() / "configdata.svd"));
    EXPECT_FALSE(fs::exists(game_.path() / "save" / "data03.svd"));

    // And they are read back from there.
    SystemSettings[0] = 0;
    LoadSystemData();
    EXPECT_EQ(SystemSettings[0], 9);
    lmap = 0;
    smap = 0;
    EXPECT_TRUE(LoadGameFromSlot());
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 10);
}

TEST_F(ReadOnlyGameFolder, StartUpSaysWhenNothingCanBeSaved) {
    const fs::path file = game_.write("not-a-folder", "x");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ApplyGameFolders(game_.path().string(), (file / "saves").string()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot make the save folder"), std::string::npos);
}

}  // namespace
