// The developer-mode command: scripts/developer-mode and the game's own --developer-mode on|off,
// which write the access code and the developer record where the next start reads them; the
// real game started afterwards opens the map editor on F1 only while it is on.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "core/settings_state.h"
#include "game/command_line.h"
#include "game/editor_panel.h"
#include "platform/kit_files.h"
#include "platform/kit_folders.h"
#include "platform/kit_input.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The little-endian value of a developer record's first four bytes; -1 for a record that is
// not 8 bytes long.
std::int64_t RecordValue(const fs::path& file) {
    const std::string bytes = ReadText(file);
    if (bytes.size() != 8) return -1;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(v);
}

struct Ran {
    int status = -1;
    std::string out, err;
};

// The game's own command line in this process (the folders are set, then put back).
Ran RunCommandLine(std::vector<const char*> args) {
    args.insert(args.begin(), "kelvane");
    CommandLineOptions options;
    Ran run;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run.status = PrepareFromCommandLine(static_cast<int>(args.size()), args.data(), options);
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    SetSaveFolder(nullptr);
    SetGameFolder(nullptr);
    ForgetSaidWriteFailures();
    return run;
}

class DeveloperModeCommand : public GameFixture {
protected:
    void SetUp() override {
        ResetGameState();
        // The first room of a new game: a floor around her arrival point.
        game_.write("mmap/mati/mati_10.mqo", StageText({Floor(350.0f, -1500.0f, 1500.0f, -1500.0f, 1500.0f)}));
        fs::create_directories(game_.path() / "save");
        // The files the title starts with, which make the folder one that holds the game's data.
        game_.write("bg/title.png", "picture");
        game_.write("menu/m_casol.png", "picture");
    }

    // scripts/developer-mode with the game program of this build; its standard output.
    Ran Script(const std::string& arguments) {
        const std::string program = ProgramFolder() + "kelvane";
        EXPECT_TRUE(fs::is_regular_file(program)) << program << ": the game is built with the tests";
        const std::string command = "KELVANE_PROGRAM='" + program + "' '" KELVANE_SOURCE_DIR
                                    "/scripts/developer-mode' " + arguments + " 2>/dev/null";
        Ran run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // The real game started in the folder: the title, a new game, then F1 in play.
    bool EditorOpensOnF1() {
        StartGame(game_.path());
        StartNewGameFromTitle();
        Frames(30);
        WaitForCooldown();
        Press(KeyF1);
        const bool opened = PageOpen == 1 && CurrentPageId == PageNumber(PageId::EditorModeSelect);
        TearDown();
        return opened;
    }

    TempFolder game_;
};

TEST_F(DeveloperModeCommand, TurnsTheMapEditorOnAndOffForTheRealGame) {
    const std::string game = game_.path().string();
    ASSERT_FALSE(EditorOpensOnF1()) << "no developer mode before the command";

    const Ran on = Script("'" + game + "'");
    ASSERT_EQ(on.status, 0) << on.out;
    const std::string code = ReadText(game_.path() / "voviva/devcode.txt");
    ASSERT_EQ(code.size(), 5u) << code;
    EXPECT_EQ(code.find_first_not_of("0123456789"), 4u) << code;
    EXPECT_EQ(RecordValue(game_.path() / "voviva/rdata.svd"), std::stoi(code));
    EXPECT_EQ(on.out, "kelvane: developer mode on for the game folder " + game +
                          ": F1 opens the map editor from the next start\n  wrote " + game +
                          "/voviva/rdata.svd (the developer record)\n  made " + game +
                          "/voviva/devcode.txt (this game folder's access code, new)\n");
    EXPECT_TRUE(EditorOpensOnF1());

    // Again: the code stays what it was.
    const Ran again = Script("'" + game + "'");
    ASSERT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("  kept " + game + "/voviva/devcode.txt (this game folder's access code)\n"),
              std::string::npos)
        << again.out;
    EXPECT_EQ(ReadText(game_.path() / "voviva/devcode.txt"), code);

    const Ran off = Script("--off '" + game + "'");
    ASSERT_EQ(off.status, 0) << off.out;
    EXPECT_EQ(off.out, "kelvane: developer mode off for the game folder " + game +
                           ": the next start plays without the map editor\n  wrote " + game +
                           "/voviva/rdata.svd (the developer record, in user mode)\n");
    EXPECT_EQ(RecordValue(game_.path() / "voviva/rdata.svd"), kNormalModeRecordValue);
    EXPECT_FALSE(EditorOpensOnF1());
    EXPECT_EQ(ReadText(game_.path() / "voviva/devcode.txt"), code) << "off keeps the code";

    EXPECT_EQ(Script("--on --bad '" + game + "'").status, 2);
    EXPECT_EQ(Script("'" + game + "' another").status, 2);
}

// The record goes to the save folder the game would play with, the code stays in the game
// folder, a link planted at the record is replaced and never written through, and the code is
// never said.
TEST_F(DeveloperModeCommand, WritesTheRecordIntoTheSaveFolderAndNeverThroughALink) {
    TempFolder save, elsewhere;
    game_.write("voviva/devcode.txt", "0042\n");
    const fs::path victim = elsewhere.write("victim", "kept");
    fs::create_directories(save.path() / "voviva");
    fs::create_symlink(victim, save.path() / "voviva/rdata.svd");
    const std::string game = game_.path().string(), saves = save.path().string();
    const struct {
        const char* mode;
        const char* code;  // the game folder's code file
        std::int64_t record;
    } cases[] = {
        {"on", "0042\n", 42},
        {"off", "0042\n", kNormalModeRecordValue},
        {"off", "1000\n", kNormalModeRecordValue + 1},  // never the code itself
        {"on", " 1000 \r\n", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " with the code " + c.code);
        game_.write("voviva/devcode.txt", c.code);
        const Ran run = RunCommandLine({"--data-dir", game.c_str(), "--save-dir", saves.c_str(), "--developer-mode", c.mode});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(RecordValue(save.path() / "voviva/rdata.svd"), c.record);
        EXPECT_FALSE(fs::is_symlink(save.path() / "voviva/rdata.svd"));
        EXPECT_EQ(ReadText(victim), "kept");
        EXPECT_FALSE(fs::exists(game_.path() / "voviva/rdata.svd"));
        EXPECT_EQ(ReadText(game_.path() / "voviva/devcode.txt"), c.code);
        // No number but the key's name once the folders' names are taken out: the code is never said.
        std::string said = run.out;
        for (const std::string& name : {game, saves, std::string("F1")}) {
            for (std::size_t at; (at = said.find(name)) != std::string::npos;) said.erase(at, name.size());
        }
        EXPECT_EQ(said.find_first_of("0123456789"), std::string::npos) << run.out;
        ResetGameState();
    }
}

// A game folder that holds no code and cannot be given one: nothing is written, and the
// command says why. A read-only game folder that holds a code still takes the record in the
// save folder, and says that the editor's saves will fail there. Run as an ordinary user, to
// whom the game folder is read-only.
TEST_F(DeveloperModeCommand, AGameFolderThatCannotHoldACodeIsRefused) {
    TempFolder save;
    fs::permissions(game_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    GiveToOrdinaryUser(save.path());
    const std::string game = game_.path().string(), saves = save.path().string();
    const int refused = RunAsOrdinaryUser([&] {
        const Ran run = RunCommandLine({"--data-dir", game.c_str(), "--save-dir", saves.c_str(), "--developer-mode", "on"});
        if (run.status != 1) return 1;
        if (run.err.find("kelvane: cannot turn developer mode on: the game folder has no access code and " + game +
                         "/voviva/devcode.txt cannot be written") == std::string::npos) {
            return 2;
        }
        if (!run.out.empty()) return 3;
        return fs::exists(save.path() / "voviva/rdata.svd") || fs::exists(game_.path() / "voviva") ? 4 : 0;
    });
    EXPECT_EQ(refused, 0);

    game_.write("voviva/devcode.txt", "7311\n");
    const int taken = RunAsOrdinaryUser([&] {
        const Ran run = RunCommandLine({"--data-dir", game.c_str(), "--save-dir", saves.c_str(), "--developer-mode", "on"});
        if (run.status != 0) return 1;
        if (run.out.find("the game folder cannot be written: the map editor's saves") == std::string::npos) return 2;
        return RecordValue(save.path() / "voviva/rdata.svd") == 7311 ? 0 : 3;
    });
    EXPECT_EQ(taken, 0);
}

}  // namespace
