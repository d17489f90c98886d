// The command line, the choice of the game and save folders, and where the player's files go
// when the game folder cannot hold them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/command_line.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_message_box.h"
#include "platform/kit_model.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/environment.h"
#include "support/game_state.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace fs = std::filesystem;

namespace {

// Keeps everything one parse produces together, so a case can also check what was filled in before
// an error or a help request ended it.
struct Parsed {
    CommandLineAction action;
    CommandLineOptions options;
    std::string error;
};

Parsed Parse(std::vector<const char*> args) {
    // Real arguments start with the program name, so it is put in front here and the cases list
    // only what a player would type. The vector is taken by value, which leaves the case's own
    // list unchanged.
    args.insert(args.begin(), "kelvane");
    Parsed p;
    p.action = ParseCommandLine(static_cast<int>(args.size()), args.data(), p.options, p.error);
    return p;
}

TEST(CommandLine, EachOptionUnknownOnesAndMissingValues) {
    using A = CommandLineAction;
    // A folder option takes its value as the next argument or after an equals sign, and an empty
    // value counts as a missing one in both forms. Names must match in full, so --data-directory=a
    // is unknown, and a plain switch such as --asset-failures refuses a value. Options read before
    // --help keep their values, as the "a" in that row shows.
    const struct {
        std::vector<const char*> args;
        A action;
        const char* dataDir;
        const char* saveDir;
        bool nameAllAssetFailures;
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
        {{"--asset-failures"}, A::Run, "", "", true, ""},
        {{"--asset-failures=all"}, A::Error, "", "", false, "unknown option '--asset-failures=all' (see kelvane --help)"},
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
        // Only the first argument names a failing case; an empty list has none, so it gets a label
        // of its own.
        const std::string shown = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(p.action, c.action) << shown;
        EXPECT_EQ(p.options.dataDir, c.dataDir) << shown;
        EXPECT_EQ(p.options.saveDir, c.saveDir) << shown;
        EXPECT_EQ(p.options.nameAllAssetFailures, c.nameAllAssetFailures) << shown;
        EXPECT_EQ(p.error, c.error) << shown;
        // The error text carries no line break of its own. Whoever prints it adds the one at the
        // end, which the next test counts.
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << shown;
    }
}

// PrepareFromCommandLine returns the exit status when the program should end: 0 after help or
// version, 2 for a wrong command line and 1 for a folder that cannot be used. The tests further
// down expect -1 when the game should go on and start.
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
        // An empty expected text is found at position 0 of any output, so a row with "" leaves
        // that stream unchecked.
        EXPECT_NE(out.find(c.out), std::string::npos) << out;
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
        // A wrong command line is answered in exactly one line. The folder message with status 1
        // is not held to that.
        if (c.status == 2) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
    }
}

// A folder of game data: the files the title page starts with (the rest may well be missing).
void MakeGameData(const fs::path& folder) {
    // These two files are enough for HoldsGameData to accept a folder. Their content is plain
    // text, because the search does not need real pictures.
    for (const char* file : {"bg/title.png", "menu/m_casol.png"}) {
        // An output stream does not create folders, so bg and menu have to exist before the files
        // are opened.
        fs::create_directories((folder / file).parent_path());
        std::ofstream(folder / file) << "picture";
    }
}

// Runs the search from inside a working directory of the test's choosing.
class InWorkingDirectory {
public:
    // The old directory is stored by the initialiser, before the body changes it. Swapping the two
    // would store the new folder and the destructor would restore nothing.
    explicit InWorkingDirectory(const fs::path& folder) : kept_(fs::current_path()) { fs::current_path(folder); }
    // Going back in the destructor also covers a test that leaves early through a failed ASSERT.
    ~InWorkingDirectory() { fs::current_path(kept_); }

private:
    fs::path kept_;
};

TEST(CommandLine, TheGameFolderIsTheFirstPlaceInTheOrderThatHoldsTheData) {
    using S = DataFolderSource;
    TempFolder root;
    const fs::path work = root.path() / "work", installed = root.path() / "usr/share/games/kelvane",
                   user = root.path() / "home/.local/share/kelvane", sysA = root.path() / "opt/kelvane",
                   sysB = root.path() / "usr/share/kelvane";
    // All five places exist in every case, so what decides between them is the data inside and not
    // whether the folder is there.
    for (const fs::path& p : {work, installed, user, sysA, sysB}) fs::create_directories(p);
    // Which places hold data in each case, and what wins.
    const struct {
        // Each row takes away the winner of the row before, so together the rows walk down the
        // whole order. Nothing creates /given or /variable: a folder named by the player is chosen
        // without a look at what it holds. The working directory is reported as an empty folder
        // name.
        const char* name;
        bool dataDirOption, gameDirVariable, workData, installedData, userData, sysAData, sysBData;
        S source;
        fs::path folder;
    } cases[] = {
        {"everything", true, true, true, true, true, true, true, S::DataDirOption, "/given"},
        {"the variable", false, true, true, true, true, true, true, S::GameDirVariable, "/variable"},
        {"the working directory", false, false, true, true, true, true, true, S::WorkingDirectory, ""},
        {"the installed data", false, false, false, true, true, true, true, S::Installed, installed},
        {"the user's data", false, false, false, false, true, true, true, S::UserData, user},
        {"the first system folder", false, false, false, false, false, true, true, S::SystemData, sysA},
        {"the second system folder", false, false, false, false, false, false, true, S::SystemData, sysB},
        {"nothing", false, false, false, false, false, false, false, S::NotFound, ""},
    };
    // Declared after root, so it is destroyed first and the process has left the temporary folder
    // by the time that goes.
    const InWorkingDirectory inWork(work);
    for (const auto& c : cases) {
        // The places are shared by all rows, so the data made for an earlier row has to be removed
        // or it would win again.
        for (const fs::path& p : {work, installed, user, sysA, sysB}) {
            fs::remove_all(p / "bg");
            fs::remove_all(p / "menu");
        }
        const std::pair<bool, fs::path> holders[] = {
            {c.workData, work}, {c.installedData, installed}, {c.userData, user}, {c.sysAData, sysA}, {c.sysBData, sysB}};
        for (const auto& [holds, p] : holders) {
            if (holds) MakeGameData(p);
        }
        CommandLineOptions options;
        if (c.dataDirOption) options.dataDir = "/given";
        // An empty first entry means that the variable is not set. The last entry lists the system
        // folders in the order they are tried, sysA before sysB.
        DataFolderPlaces places{c.gameDirVariable ? "/variable" : "", installed.string(), user.string(),
                                {sysA.string(), sysB.string()}};
        const DataFolderChoice choice = FindDataFolder(options, places);
        EXPECT_EQ(choice.source, c.source) << c.name;
        // Compared as paths, so a difference such as a doubled separator does not matter.
        EXPECT_EQ(fs::path(choice.folder), c.folder) << c.name;
    }
}

// The game's data is what its title page starts with: the title picture and the cursor sheet,
// named in any letter case as an original game folder may name them. Folders of the asset
// folders' names (planted, or a home's Music and map) are no game data.
TEST(CommandLine, OnlyTheFilesTheTitleStartsWithMakeAFolderHoldTheData) {
    // A folder passes only when both files are there as regular files, in any letter case. Either
    // file alone fails, and so does a folder named bg/title.png beside a proper cursor sheet.
    const struct {
        const char* name;
        std::vector<const char*> folders;
        std::vector<const char*> files;
        std::vector<const char*> linksToRoot;
        bool holds;
    } cases[] = {
        {"nothing", {}, {}, {}, false},
        {"a home folder", {"Music", "music", "map", "menu", "bg", "save", "Documents"}, {}, {}, false},
        {"an empty efect/", {"efect"}, {}, {}, false},
        {"an empty VOVIVA/", {"VOVIVA"}, {}, {}, false},
        {"a link mmap to /", {}, {}, {"mmap"}, false},
        {"every asset folder, empty", {"efect", "voviva", "ikenie", "menemy", "mmap", "mmusic", "bg", "menu"}, {}, {}, false},
        {"files named as asset folders", {}, {"efect", "voviva"}, {}, false},
        {"the title picture alone", {}, {"bg/title.png"}, {}, false},
        {"the cursor sheet alone", {}, {"menu/m_casol.png"}, {}, false},
        {"a folder in the title picture's place", {"bg/title.png"}, {"menu/m_casol.png"}, {}, false},
        {"the title's files", {}, {"bg/title.png", "menu/m_casol.png"}, {}, true},
        {"the title's files in other letter cases", {}, {"BG/Title.PNG", "Menu/M_CASOL.png"}, {}, true},
    };
    for (const auto& c : cases) {
        // Every row gets a fresh folder, so nothing from the row before can help it pass.
        TempFolder folder;
        for (const char* f : c.folders) fs::create_directories(folder.path() / f);
        for (const char* f : c.files) folder.write(f, "x");
        for (const char* f : c.linksToRoot) fs::create_directory_symlink("/", folder.path() / f);
        EXPECT_EQ(HoldsGameData(folder.path().string()), c.holds) << c.name;
    }
}

// A folder planted in the working directory (an empty efect/ or VOVIVA/, a link mmap to /) does
// not take over the installed game: the start-up line names the installed data.
TEST(CommandLine, AFolderPlantedInTheWorkingDirectoryDoesNotTakeOverTheInstalledGame) {
    TempFolder root;
    const fs::path installed = root.path() / "usr/share/games/kelvane";
    MakeGameData(installed);
    // No variable and no system folders are given, and the user's folder is never made. That
    // leaves the working directory and the installed data as the only candidates.
    const DataFolderPlaces places{"", installed.string(), (root.path() / "home").string(), {}};
    for (const char* planted : {"efect", "VOVIVA", "mmap"}) {
        SCOPED_TRACE(planted);
        // Each planted name gets a working directory of its own, so the three are tried one at a
        // time and not together.
        const fs::path work = root.path() / "work" / planted;
        fs::create_directories(work);
        if (std::string(planted) == "mmap") {
            fs::create_directory_symlink("/", work / planted);
        } else {
            fs::create_directories(work / planted);
        }
        // Made anew in each round, so the process is back in its old directory before the next one
        // is set up.
        const InWorkingDirectory inWork(work);
        const DataFolderChoice data = FindDataFolder(CommandLineOptions{}, places);
        EXPECT_EQ(data.source, DataFolderSource::Installed);
        EXPECT_EQ(fs::path(data.folder), installed);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(ApplyGameFolders(data, {(root.path() / "saves").string(), SaveFolderSource::UserData}));
        // Finding the text at position 0 with rfind(text, 0) means that the output starts with it.
        // The comparison stops before the save folder's name.
        EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("kelvane: game folder " + installed.string() +
                                                                    " (installed with the program), save folder ",
                                                                0),
                  0u);
        // ApplyGameFolders sets folders for the whole process; left in place they would point
        // later tests into a folder that is gone.
        SetGameFolder(nullptr);
        SetSaveFolder(nullptr);
    }
}

TEST(CommandLine, AFoundFolderIsNeverWrittenIntoAGivenWritableOneKeepsThePlayersFiles) {
    using S = DataFolderSource;
    using V = SaveFolderSource;
    CommandLineOptions none, save;
    save.saveDir = "/s";
    // The rows below hold pointers into this string, so it has to stay alive and unchanged while
    // they are used.
    const std::string user = "/home/u/.local/share/kelvane/";
    // ChooseSaveFolder is told whether the game folder is writable, so none of these paths need to
    // exist. A folder given by option or variable keeps the saves when it is writable, shown by an
    // empty folder name. A folder that was merely found sends them to the user's folder even when
    // it is writable, and --save-dir wins in both of its rows.
    const struct {
        const CommandLineOptions* options;
        S source;
        bool writable;
        const char* folder;
        V saveSource;
    } cases[] = {
        {&none, S::DataDirOption, true, "", V::GameFolder},
        {&none, S::GameDirVariable, true, "", V::GameFolder},
        {&none, S::DataDirOption, false, user.c_str(), V::UserData},
        {&none, S::GameDirVariable, false, user.c_str(), V::UserData},
        {&none, S::WorkingDirectory, true, user.c_str(), V::UserData},
        {&none, S::Installed, true, user.c_str(), V::UserData},
        {&none, S::UserData, true, user.c_str(), V::UserData},
        {&none, S::SystemData, true, user.c_str(), V::UserData},
        {&save, S::DataDirOption, true, "/s", V::SaveDirOption},
        {&save, S::Installed, false, "/s", V::SaveDirOption},
    };
    for (const auto& c : cases) {
        const SaveFolderChoice choice = ChooseSaveFolder(*c.options, c.source, c.writable, user);
        // The reason text and the writable flag together tell which row failed.
        EXPECT_EQ(choice.folder, c.folder) << DataFolderReason(c.source) << " " << c.writable;
        EXPECT_EQ(choice.source, c.saveSource) << DataFolderReason(c.source) << " " << c.writable;
    }
}

TEST(CommandLine, WithoutDataItSaysWhereItLookedAndHowToMakeTheStarterDataAndEndsWithOne) {
    TempFolder root;
    const fs::path work = root.path() / "work", home = root.path() / "home", sys = root.path() / "sys";
    for (const fs::path& p : {work, home, sys}) fs::create_directories(p);
    fs::create_directories(work / "Music");  // not the game's
    // The search depends on all four variables, so the values of the machine running the test are
    // put aside and cleared. Otherwise a game installed there could be found.
    const char* names[] = {"KELVANE_GAME_DIR", "XDG_DATA_HOME", "XDG_DATA_DIRS", "HOME"};
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* n : names) {
        // The value is copied into a string before unsetenv, since the pointer from getenv may not
        // be used after the variable is removed.
        if (const char* v = std::getenv(n)) kept.emplace_back(n, v);
        unsetenv(n);
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_DIRS", sys.c_str(), 1);
    std::string err;
    int status = 0;
    {
        // This block limits the stay in the work folder to the call itself, so the process is back
        // before the checks run.
        const InWorkingDirectory inWork(work);
        const char* args[] = {"kelvane"};
        CommandLineOptions options;
        testing::internal::CaptureStderr();
        status = PrepareFromCommandLine(1, args, options);
        err = testing::internal::GetCapturedStderr();
    }
    // All four are cleared first and only those that had a value are set again, so a variable that
    // was unset before the test is unset after it.
    for (const char* n : names) unsetenv(n);
    for (const auto& [n, v] : kept) setenv(n.c_str(), v.c_str(), 1);

    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.rfind("kelvane: no game data found. Looked in:\n", 0), 0u) << err;
    // With XDG_DATA_HOME unset the user's place is worked out from HOME as .local/share/kelvane,
    // yet it is still listed under the variable's name. The same folder must be the one suggested
    // to make-starter-data.
    for (const std::string& place : {work.string() + " (the working directory",
                                     (home / ".local/share/kelvane").string() + " ($XDG_DATA_HOME/kelvane)",
                                     (sys / "kelvane").string() + " ($XDG_DATA_DIRS)",
                                     std::string("make-starter-data ") + (home / ".local/share/kelvane").string() + "\n",
                                     std::string("--data-dir DIR or KELVANE_GAME_DIR")}) {
        EXPECT_NE(err.find(place), std::string::npos) << place << "\n" << err;
    }
    EXPECT_EQ(err.find("kelvane: game folder"), std::string::npos) << "it went on to start: " << err;
    EXPECT_FALSE(fs::exists(home / ".local/share/kelvane")) << "nothing is made when the game does not start";
}

// A game folder given with --data-dir or KELVANE_GAME_DIR that holds no game data, or that
// cannot be read (as the player: root reads every folder), ends the start with what is wrong
// there, on standard error and in the box, and status 1; it never starts on an empty title nor
// calls an unreadable folder empty.
TEST(CommandLine, AGivenGameFolderWithoutDataOrThatCannotBeReadEndsTheStartSayingWhatIsWrong) {
    TempFolder root;
    // Others may pass through the root without listing it. Without this the ordinary user could
    // not reach any of the folders below, and every row would fail with a permission error.
    fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path saves = root.path() / "saves";
    fs::create_directories(saves);
    enum class Given { Option, Variable };
    const struct {
        const char* name;
        const char* folder;   // below the root
        bool data;            // the title's files in it
        fs::perms mode;       // of the folder's parent when parentMode, else of the folder
        bool parentMode;
        bool players;         // the player's own, else another user's
        Given given;
        int status;
        const char* said;     // after "kelvane: ", with FOLDER for the folder
    } cases[] = {
        {"an empty folder", "empty", false, fs::perms::owner_all, false, true, Given::Option, 1,
         "no game data in the game folder FOLDER (given with --data-dir): it has no bg/title.png, which the title "
         "needs.\n"},
        {"asset folders only", "folders", false, fs::perms::owner_all, false, true, Given::Variable, 1,
         "no game data in the game folder FOLDER (from KELVANE_GAME_DIR): it has no bg/title.png"},
        {"mode 000", "locked", true, fs::perms::none, false, true, Given::Option, 1,
         "the game folder FOLDER (given with --data-dir) cannot be read: Permission denied\n"},
        {"another user's, mode 0744: listed but not searched", "unsearchable", true,
         fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read, false, false, Given::Variable, 1,
         "the game folder FOLDER (from KELVANE_GAME_DIR) cannot be read: Permission denied\n"},
        {"inside a folder that cannot be searched", "closed/game", true, fs::perms::owner_read, true, true,
         Given::Option, 1, "the game folder FOLDER (given with --data-dir) cannot be read: Permission denied\n"},
        {"the game's data", "game", true, fs::perms::owner_all, false, true, Given::Option, -1,
         "game folder FOLDER (given with --data-dir), save folder "},
    };
    // All folders are built before any check runs. Within a row the mode is set last, because a
    // folder with mode 000 could no longer be filled by a test that does not run as root.
    for (const auto& c : cases) {
        const fs::path folder = root.path() / c.folder;
        fs::create_directories(folder);
        if (c.data) MakeGameData(folder);
        if (std::string(c.name) == "asset folders only") {
            for (const char* f : {"efect", "voviva", "mmap"}) fs::create_directories(folder / f);
        }
        // The topmost folder of the row is handed over, so for closed/game it is closed that
        // changes hands.
        if (c.players) GiveToOrdinaryUser(root.path() / fs::path(c.folder).begin()->string());
        // For closed/game the mode goes on closed: it can be read but not searched, so the game
        // folder inside is out of reach although its own mode is fine.
        fs::permissions(c.parentMode ? folder.parent_path() : folder, c.mode);
    }
    // The save folder belongs to the player in every row, so only the game folder can make the
    // start fail.
    GiveToOrdinaryUser(saves);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.players && geteuid() != 0) continue;  // only root makes a folder another user's
        const std::string folder = (root.path() / c.folder).string();
        std::string said = c.said;
        // Every expected text contains FOLDER exactly once, and replace would throw if a new row
        // left it out.
        said.replace(said.find("FOLDER"), 6, folder);
        // The outcome comes back as a number that names the check that failed, with 0 when all of
        // them held; the comparison is made outside the call.
        const int failed = RunAsOrdinaryUser([&] {
            ChangedEnvironment env;
            // When the folder is given by option the variable is removed, so a value from outside
            // cannot take part.
            env.Set("KELVANE_GAME_DIR", c.given == Given::Variable ? folder.c_str() : nullptr);
            std::vector<const char*> args = {"kelvane", "--save-dir", saves.c_str()};
            if (c.given == Given::Option) args.insert(args.end(), {"--data-dir", folder.c_str()});
            CommandLineOptions options;
            testing::internal::CaptureStderr();
            const int status = PrepareFromCommandLine(static_cast<int>(args.size()), args.data(), options);
            const std::string err = testing::internal::GetCapturedStderr();
            const std::string box = LastErrorBoxText();
            // The checks run in order and the first failure decides the number: 1 for the status,
            // 2 for how the message starts, 3 for a box text that differs from standard error
            // without its "kelvane: " prefix, 4 and 5 for wording that belongs to a missing file
            // or to the search. The box is compared only when the start was refused.
            const int check = status != c.status                                                    ? 1
                              : err.rfind("kelvane: " + said, 0) != 0                               ? 2
                              : c.status == 1 && box != err.substr(std::strlen("kelvane: "))        ? 3
                              : err.find("not found") != std::string::npos                          ? 4
                              : err.find("no game data found") != std::string::npos                 ? 5
                                                                                                    : 0;
            // The number alone says little, so a failure also prints both texts.
            if (check != 0) std::fprintf(stderr, "status %d, said:\n%s\nbox:\n%s\n", status, err.c_str(), box.c_str());
            return check;
        });
        EXPECT_EQ(failed, 0);
    }
    // The outer folders are opened first, because closed/game cannot be reached until closed can
    // be searched again. With the modes restored the temporary folder can be cleaned up.
    for (const auto& c : cases) fs::permissions(root.path() / fs::path(c.folder).begin()->string(), fs::perms::owner_all);
    fs::permissions(root.path() / "closed/game", fs::perms::owner_all);
}

// A place of the search that is there but cannot be read is said so in the no-data message,
// instead of only being told to make the starter data there.
TEST(CommandLine, WithoutDataAPlaceThatCannotBeReadIsSaidSo) {
    TempFolder root;
    fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path user = root.path() / "kelvane";
    // The folder does hold data and is locked only afterwards, so lack of permission is the one
    // reason it is passed over.
    MakeGameData(user);
    GiveToOrdinaryUser(user);
    fs::permissions(user, fs::perms::none);
    // The user's folder is the only place filled in, so the message has nothing else to blame.
    const DataFolderPlaces places{"", "", user.string(), {}};
    const int failed = RunAsOrdinaryUser([&] {
        const std::string message = NoGameDataMessage(places, "/opt/make-starter-data");
        // The two leading spaces and the line break are part of the search text, so the place must
        // have a line to itself with the reason inside the brackets.
        const bool said = message.find("  " + user.string() + " ($XDG_DATA_HOME/kelvane: cannot be read: Permission "
                                       "denied)\n") != std::string::npos;
        if (!said) std::fprintf(stderr, "%s", message.c_str());
        return said ? 0 : 1;
    });
    EXPECT_EQ(failed, 0);
    // Opened again so that the temporary folder can be removed.
    fs::permissions(user, fs::perms::owner_all);
}

TEST(CommandLine, HelpGivesTheSearchOrder) {
    const std::string help = CommandLineHelp();
    std::size_t at = 0;
    for (const char* step : {"1. --data-dir DIR", "2. KELVANE_GAME_DIR", "3. the working directory",
                             "4. the data installed with the program", "5. $XDG_DATA_HOME/kelvane",
                             "6. kelvane in each folder of $XDG_DATA_DIRS", "make-starter-data"}) {
        // Each search begins where the last step was found, so the steps must appear in this order
        // and not merely somewhere in the text.
        const std::size_t found = help.find(step, at);
        EXPECT_NE(found, std::string::npos) << step;
        // A missing step leaves the position alone. Storing npos would make all later steps fail
        // too and hide which one is absent.
        if (found != std::string::npos) at = found;
    }
}

// Provides a folder with game data and a second one for the player's files. SetUp leaves the game
// folder writable; a test that needs it closed takes the permissions away itself, and TearDown
// gives them back.
class ReadOnlyGameFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        MakeGameData(game_.path());
    }
    void TearDown() override {
        SetSaveFolder(nullptr);
        SetGameFolder(nullptr);
        // The error code keeps these calls from throwing, since save exists only in tests that
        // made it. The game folder comes first so that save can be reached.
        std::error_code ec;
        fs::permissions(game_.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(game_.path() / "save", fs::perms::owner_all, fs::perm_options::add, ec);
    }
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // failed comparison.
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
    // Both levels are closed because the game writes to both: configdata.svd directly in the
    // folder, the other files in save.
    fs::permissions(game_.path() / "save", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::permissions(game_.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const fs::path userFolder = user_.path() / "share" / "kelvane";
    const DataFolderChoice data{game_.path().string(), DataFolderSource::DataDirOption};
    // The false stands for the answer of the write check. The user's folder does not exist yet, so
    // the saves below also depend on it being made.
    const SaveFolderChoice save = ChooseSaveFolder(CommandLineOptions{}, data.source, false, userFolder.string());
    testing::internal::CaptureStderr();
    ASSERT_TRUE(ApplyGameFolders(data, save));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "kelvane: game folder " + game_.path().string() + " (given with --data-dir), save folder " +
                        userFolder.string() + " (the user's data folder)\n");

    LoadSystemData();  // the shipped file, while the user's folder has none
    // The shipped file is 30 bytes of value 5, so a 5 here shows that it was the file read.
    EXPECT_EQ(SystemSettings[0], 5);
    SystemSettings[0] = 9;
    EXPECT_EQ(SaveSystemData(), 1);
    EXPECT_EQ(SaveConfigData(), 1);
    // Slots count from 0 while the file names count from 1, so slot 2 is written to data03.svd.
    CurrentSaveSlot = 2;
    lmap = 1;  // a room that exists, at a level that marks a used slot
    smap = 10;
    PlayerLevel = 1;
    EXPECT_EQ(SaveGameToSlot(), 1);

    EXPECT_EQ(Read(userFolder / "save" / "systemdata.svd")[0], 9);
    EXPECT_EQ(fs::file_size(userFolder / "configdata.svd"), kConfigFileBytes);
    EXPECT_EQ(fs::file_size(userFolder / "save" / "data03.svd"), kSaveSlotBytes);
    // When the test runs as root the closed folder would not stop a write, so these checks show
    // that the files really went elsewhere and the shipped settings kept their bytes.
    EXPECT_EQ(Read(game_.path() / "save" / "systemdata.svd"), std::string(30, '\x05'));
    EXPECT_FALSE(fs::exists(game_.path() / "configdata.svd"));
    EXPECT_FALSE(fs::exists(game_.path() / "save" / "data03.svd"));

    // And they are read back from there.
    SystemSettings[0] = 0;
    // The setting was zeroed just before, so the 9 can only come from the player's file, which now
    // comes before the shipped one that still holds 5.
    LoadSystemData();
    EXPECT_EQ(SystemSettings[0], 9);
    lmap = 0;
    smap = 0;
    EXPECT_TRUE(LoadGameFromSlot());
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 10);
}

// With --asset-failures (or its older name) the asset reports name every file that could not
// be loaded, each with why; without it, the first few.
TEST_F(ReadOnlyGameFolder, AssetFailuresNamesEveryFileThatCouldNotBeLoadedWithWhy) {
    // These seven files exist but are no models, while none.mqo below is never made. That gives
    // the report both of its kinds, files not found and files that could not be loaded.
    for (int i = 1; i <= 7; ++i) game_.write("map/note" + std::to_string(i) + ".mqo", "a note, not a model\n");
    const std::string dataDir = game_.path().string(), saveDir = user_.path().string();
    // Runs a start with the given options, then the same eight failing loads, and returns what the
    // report says. The folder names live in strings outside, so the pointers put into the list
    // stay valid during the call.
    const auto reportAfterLoads = [&](std::vector<const char*> args) {
        args.insert(args.begin(), {"kelvane", "--data-dir", dataDir.c_str(), "--save-dir", saveDir.c_str()});
        CommandLineOptions options;
        testing::internal::CaptureStderr();
        const int status = PrepareFromCommandLine(static_cast<int>(args.size()), args.data(), options);
        // gtest allows only one capture of standard error at a time, so this one has to end before
        // the next begins.
        testing::internal::GetCapturedStderr();  // the folders line
        EXPECT_EQ(status, -1);
        // The lambda runs three times. The failures of the run before are cleared, so each report
        // counts 1 and 7 from the start.
        ResetMissingAssets();
        LoadModelFile(".\\map\\none.mqo");
        for (int i = 1; i <= 7; ++i) LoadModelFile((".\\map\\note" + std::to_string(i) + ".mqo").c_str());
        testing::internal::CaptureStderr();
        ReportAssetFailures("start-up");
        return testing::internal::GetCapturedStderr();
    };
    for (const char* option : {"--asset-failures", "--missing-assets"}) {
        const std::string all = reportAfterLoads({option});
        // The report must start with the file that was not found, followed by the refused ones
        // with the first name and its reason. The check after it makes sure that the seventh name
        // ends the list.
        EXPECT_EQ(all.rfind("start-up: 1 asset file not found: .\\map\\none.mqo\nstart-up: 7 asset files could not be "
                            "loaded: .\\map\\note1.mqo (refused by its header check), ",
                            0),
                  0u)
            << option << ": " << all;
        EXPECT_NE(all.find(".\\map\\note7.mqo (refused by its header check)\n"), std::string::npos) << all;
        EXPECT_EQ(all.find("more"), std::string::npos) << all;
    }
    // Without the option five of the seven refused files are named and the rest becomes "and 2
    // more". As this run follows two with the option, it also shows that the setting does not stay
    // on.
    const std::string some = reportAfterLoads({});
    EXPECT_NE(some.find(".\\map\\note5.mqo (refused by its header check) (and 2 more)\n"), std::string::npos) << some;
    EXPECT_EQ(some.find("note6"), std::string::npos) << some;
    const std::string help = CommandLineHelp();
    EXPECT_NE(help.find("--asset-failures"), std::string::npos) << help;
}

TEST_F(ReadOnlyGameFolder, StartUpSaysWhenNothingCanBeSaved) {
    // No folder can be made below a regular file, not even by root, so this fails for whoever runs
    // the test. The folder was asked for with --save-dir, and then a failure makes
    // ApplyGameFolders return false.
    const fs::path file = game_.write("not-a-folder", "x");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ApplyGameFolders({game_.path().string(), DataFolderSource::DataDirOption},
                                  {(file / "saves").string(), SaveFolderSource::SaveDirOption}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot make the save folder"), std::string::npos);
}

// The user's data folder cannot be made (its base is a file, or a home the player cannot
// write): the game starts all the same and says once, naming the folder, that nothing will be
// saved; its saves fail and write nothing. A home whose name has spaces and Japanese letters
// is an ordinary home. Run as an ordinary user, to whom the game folder is read-only.
TEST_F(ReadOnlyGameFolder, AUsersDataFolderThatCannotBeMadeStillStartsAndSaysNothingWillBeSaved) {
    // Others may read and enter both folders but not write to them, so the ordinary user can load
    // the game and reach the homes below.
    fs::permissions(game_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(user_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    const fs::path aFile = user_.write("a-file", "x");
    // The locked home stays with the user running the test, while the named one is handed to the
    // ordinary user. That is what makes saving fail in one and work in the other.
    fs::create_directories(user_.path() / "locked");
    const fs::path named = user_.path() / "ホーム with spaces";
    fs::create_directories(named);
    GiveToOrdinaryUser(named);
    const struct {
        const char* dataHome;  // XDG_DATA_HOME, or nullptr for none
        fs::path home;
        fs::path saveFolder;
        bool saves;
    } cases[] = {
        {aFile.c_str(), user_.path() / "locked", aFile / "kelvane", false},
        {nullptr, user_.path() / "locked", user_.path() / "locked/.local/share/kelvane", false},
        {nullptr, named, named / ".local/share/kelvane", true},
    };
    const std::string dataDir = game_.path().string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveFolder);
        const int failed = RunAsOrdinaryUser([&] {
            setenv("HOME", c.home.c_str(), 1);
            if (c.dataHome) setenv("XDG_DATA_HOME", c.dataHome, 1);
            else unsetenv("XDG_DATA_HOME");
            // No --save-dir is given. The game folder cannot be written by this user, so the
            // choice falls to the user's data folder, which is the case being tested.
            const char* args[] = {"kelvane", "--data-dir", dataDir.c_str()};
            CommandLineOptions options;
            testing::internal::CaptureStderr();
            const int status = PrepareFromCommandLine(3, args, options);
            const std::string said = testing::internal::GetCapturedStderr();
            // The start must go on, status -1, even where no save folder can be made. Each later
            // return has its own number, so the result tells which check failed.
            if (status != -1) return 1;
            const std::string cannot = "kelvane: cannot make the save folder " + c.saveFolder.string();
            const std::size_t at = said.find(cannot);
            // The complaint must be there exactly when saving is impossible: a complaint about the
            // good home fails just as silence about a bad one does.
            if (c.saves != (at == std::string::npos)) return 2;
            if (!c.saves && said.find(cannot, at + 1) != std::string::npos) return 3;  // said once
            if (!c.saves && said.find("nothing will be saved") == std::string::npos) return 4;
            // The write has to report failure as well as fail, and the line after looks on disk so
            // that the answer is not simply believed.
            if (WriteFileBytes(".\\save\\data01.svd", "x", 1) != c.saves) return 5;
            return fs::exists(c.saveFolder / "save/data01.svd") == c.saves ? 0 : 6;
        });
        EXPECT_EQ(failed, 0);
    }
    // The failed attempts must leave no trace: no half-made .local in the locked home, and the
    // file that stood in the way is still a file.
    EXPECT_TRUE(fs::is_empty(user_.path() / "locked"));
    EXPECT_TRUE(fs::is_regular_file(aFile));
}

}  // namespace
