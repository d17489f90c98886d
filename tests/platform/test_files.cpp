// Game paths, the text-file reader and whole-file reads and writes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/kit_files.h"
#include "support/ordinary_user.h"
#include "support/file_changed_at_open.h"
#include "support/temp_folder.h"

// What reached the disk, in order, while RecordFlushes is on: the kit's flushes and renames
// are taken here on their way to the system. While FailFileFlushes is on, a file's flush fails
// as a disk that gives an I/O error does.
namespace {
bool RecordFlushes = false;
bool FailFileFlushes = false;
std::vector<std::string> Flushes;
}  // namespace

extern "C" int fsync(int fd) {
    struct stat info{};
    fstat(fd, &info);
    if (RecordFlushes) Flushes.push_back(S_ISDIR(info.st_mode) ? "folder" : "file");
    if (FailFileFlushes && S_ISREG(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (RecordFlushes) Flushes.push_back(std::string("rename ") + from + " " + to);
    return static_cast<int>(syscall(SYS_renameat, fromFolder, from, toFolder, to));
}

namespace {

class GameFiles : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override { SetGameFolder(folder.path().c_str()); }
    void TearDown() override { SetGameFolder(nullptr); }
    std::string Under(const std::string& relative) const { return (folder.path() / relative).string(); }
};

TEST_F(GameFiles, PathRule) {
    folder.write("Menu/Card.PNG", "c");
    folder.write("save/data01.svd", "d");
    folder.write("map/Komono/a.txt", "a");
    folder.write("hit/tikei1_0.txt", "lower");
    folder.write("hit/TIKEI1_0.TXT", "upper");
    const std::pair<const char*, const char*> cases[] = {
        {".\\menu\\card.png", "Menu/Card.PNG"},            // letter case ignored per component
        {".\\MENU\\CARD.png", "Menu/Card.PNG"},
        {".\\save\\data01.svd", "save/data01.svd"},         // exact
        {"./save/data01.svd", "save/data01.svd"},           // slashes work too
        {"save\\data01.svd", "save/data01.svd"},            // no leading dot
        {".\\map\\komono\\A.TXT", "map/Komono/a.txt"},
        {".\\hit\\TIKEI1_0.TXT", "hit/TIKEI1_0.TXT"},       // an exact name wins over a near one
        {".\\hit\\tikei1_0.txt", "hit/tikei1_0.txt"},
        {".\\save\\scshot\\20170321.png", "save/scshot/20170321.png"},  // missing parts kept as given
        {".\\Nothere\\File.txt", "Nothere/File.txt"},
        {".\\\\save\\\\data01.svd", "save/data01.svd"},     // doubled separators
    };
    for (const auto& [game, real] : cases) {
        EXPECT_EQ(std::filesystem::path(ResolveGamePath(game)), folder.path() / real) << game;
    }
    EXPECT_TRUE(GameFileExists(".\\menu\\CARD.png"));
    EXPECT_FALSE(GameFileExists(".\\menu"));  // a folder is not a file
    EXPECT_FALSE(GameFileExists(".\\menu\\none.png"));

    SetGameFolder(nullptr);  // the working directory
    EXPECT_EQ(ResolveGamePath(".\\zz_no_such\\f.txt"), "zz_no_such/f.txt");
}

TEST_F(GameFiles, ReaderGivesLinesWithoutBreaksThenMinusOne) {
    std::string longLine(300, 'x');
    folder.write("event/eve0001.txt", "ind01\r\n\r\nsecond\n" + longLine + "\nlast");
    int h = OpenFileForRead(".\\event\\EVE0001.txt");
    ASSERT_GE(h, 0);
    char buf[256];
    const char* expected[] = {"ind01", "", "second"};
    for (const char* e : expected) {
        ASSERT_EQ(ReadFileLine(h, buf), 0);
        EXPECT_STREQ(buf, e);
    }
    ASSERT_EQ(ReadFileLine(h, buf), 0);
    EXPECT_EQ(std::strlen(buf), 255u);  // cut to 255 bytes, the rest of the line dropped
    ASSERT_EQ(ReadFileLine(h, buf), 0);
    EXPECT_STREQ(buf, "last");
    EXPECT_EQ(ReadFileLine(h, buf), -1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(ReadFileLine(h, buf), -1);
    EXPECT_EQ(CloseFile(h), 0);
    EXPECT_EQ(CloseFile(h), -1);
    EXPECT_EQ(ReadFileLine(h, buf), -1);
    EXPECT_EQ(ReadFileLine(-1, buf), -1);
    EXPECT_EQ(OpenFileForRead(".\\event\\eve0002.txt"), -1);
}

// A damaged text file far larger than any the game reads is refused unread, as a missing one,
// instead of being taken into memory whole; one of exactly the limit still reads.
TEST_F(GameFiles, ReaderRefusesAFileLargerThanAnyTextFile) {
    const auto real = folder.write("event/eve0003.txt", "ind01\n");
    for (const std::uintmax_t size : {std::uintmax_t{kMaxTextFileBytes}, std::uintmax_t{kMaxTextFileBytes} + 1}) {
        std::filesystem::resize_file(real, size);  // the rest reads as zero bytes
        const int h = OpenFileForRead(".\\event\\eve0003.txt");
        if (size > kMaxTextFileBytes) {
            EXPECT_EQ(h, -1) << size;
            continue;
        }
        ASSERT_GE(h, 0) << size;
        char buf[256];
        ASSERT_EQ(ReadFileLine(h, buf), 0);
        EXPECT_STREQ(buf, "ind01");
        EXPECT_EQ(CloseFile(h), 0);
    }
}

TEST_F(GameFiles, WholeFileReadAndWrite) {
    const char data[] = "0123456789";
    EXPECT_FALSE(WriteFileBytes(".\\save\\data01.svd", data, 10));  // no folder, none made
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "save"));
    EXPECT_TRUE(WriteFileBytes(".\\save\\data01.svd", data, 10, true));

    char image[6] = "-----";
    std::size_t n = 0;
    EXPECT_TRUE(ReadFileBytes(".\\SAVE\\DATA01.SVD", image, 5, &n));
    EXPECT_EQ(n, 5u);
    EXPECT_EQ(std::string(image, 5), "01234");

    EXPECT_TRUE(WriteFileBytes(".\\save\\data01.svd", data, 3));  // truncates
    char big[20];
    std::memset(big, '#', sizeof big);
    EXPECT_TRUE(ReadFileBytes(".\\save\\data01.svd", big, sizeof big, &n));
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(std::string(big, 4), "012#");  // a short file replaces only its own length

    char untouched[4] = "abc";
    EXPECT_FALSE(ReadFileBytes(".\\save\\data02.svd", untouched, 3, &n));
    EXPECT_EQ(n, 0u);
    EXPECT_STREQ(untouched, "abc");
    EXPECT_FALSE(ReadFileBytes(".\\save", untouched, 3));        // a folder
    EXPECT_FALSE(WriteFileBytes(".\\save", data, 3));            // a folder cannot be written

    std::FILE* f = OpenGameFile(".\\hit\\tikei1_0.txt", "w");
    EXPECT_EQ(f, nullptr);  // its folder is missing
    std::filesystem::create_directories(folder.path() / "Hit");
    f = OpenGameFile(".\\hit\\tikei1_0.txt", "w");
    ASSERT_NE(f, nullptr);
    std::fputc('k', f);
    std::fclose(f);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Hit" / "tikei1_0.txt"));
}

// A link planted in the game's folders never redirects a write: not one at the temporary
// file's name (it would be written through, then moved into place), not one that leads
// nowhere (it would make the file it names), and not one in the file's own place (it is
// replaced by the file, and what it led to is left alone).
TEST_F(GameFiles, AWriteNeverFollowsALink) {
    namespace fs = std::filesystem;
    const struct {
        const char* gamePath;
        const char* file;
        const char* link;     // where the link is planted
        bool leadsToAFile;    // else it leads to a name that does not exist
    } cases[] = {
        {".\\save\\data01.svd", "save/data01.svd", "save/data01.tmp", true},
        {".\\save\\systemdata.svd", "save/systemdata.svd", "save/systemdata.tmp", false},
        {".\\save\\svimg01.png", "save/svimg01.png", "save/svimg01.png", true},
        {".\\configdata.svd", "configdata.svd", "configdata.tmp", true},
        {".\\voviva\\rdata_my.svd", "voviva/rdata_my.svd", "voviva/rdata_my.svd", false},
    };
    TempFolder elsewhere;
    const std::string bytes = "the new bytes";
    for (const auto& c : cases) {
        const fs::path target = elsewhere.path() / (std::string(c.link).substr(std::string(c.link).find('/') + 1) + ".victim");
        if (c.leadsToAFile) elsewhere.write(target.filename().string(), "precious");
        fs::create_directories((folder.path() / c.link).parent_path());
        fs::create_symlink(target, folder.path() / c.link);

        EXPECT_TRUE(WriteFileBytes(c.gamePath, bytes.data(), bytes.size(), true)) << c.link;
        if (c.leadsToAFile) {
            std::string kept;
            std::ifstream(target) >> kept;
            EXPECT_EQ(kept, "precious") << c.link;
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << c.link;
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() / c.file))) << c.file;
        std::string got;
        ASSERT_TRUE(ReadWholeFileToString(c.gamePath, got)) << c.file;
        EXPECT_EQ(got, bytes) << c.file;
        const std::string temp = std::string(c.file).substr(0, std::string(c.file).rfind('.')) + ".tmp";
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / temp))) << temp;
    }
}

// A write never replaces what is not a file: a pipe, a device or a socket standing in the
// file's place stays what it is (a save folder whose slot names the system's null device
// would otherwise swap the device for a file), and the write says it could not be made.
TEST_F(GameFiles, AWriteLeavesAPipeInTheFilesPlaceAsItIs) {
    namespace fs = std::filesystem;
    fs::create_directories(folder.path() / "save");
    const fs::path pipe = folder.path() / "save" / "data01.svd";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    EXPECT_FALSE(WriteFileBytes(".\\save\\data01.svd", "new", 3));
    EXPECT_EQ(LastWriteFailure(), FileFailure::CreateFailed);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "save" / "data01.tmp")));
}

// A removal takes away a file or a link (never what the link leads to) and leaves anything
// else standing in the file's place; true once no such file is there.
// A file that turns into a pipe between the look at it and its open is not read and never
// waited on (a pipe with no writer would hold the game forever): each read runs in a child
// that must be done within five seconds.
TEST_F(GameFiles, AFileSwappedForAPipeAtItsOpenIsNotWaitedOn) {
    struct Case {
        const char* reader;
        std::function<bool()> read;
    };
    const Case cases[] = {
        {"ReadFileBytes", [] { char b[8]; return ReadFileBytes(".\\save\\data01.svd", b, sizeof b); }},
        {"ReadWholeFileToString", [] { std::string s; return ReadWholeFileToString(".\\save\\data01.svd", s); }},
        {"OpenFileForRead", [] { return OpenFileForRead(".\\save\\data01.svd") >= 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        folder.write("save/data01.svd", "a saved game");
        const ChangedFileOutcome outcome =
            LoadWithFileChangedAtItsOpen(ResolveGamePath(".\\save\\data01.svd"), AtItsOpen::SwappedForPipe, c.read);
        EXPECT_FALSE(outcome.waited) << "the read waited on the pipe";
        EXPECT_FALSE(outcome.crashed);
        EXPECT_FALSE(outcome.loaded) << "a pipe was read as the file";
        std::filesystem::remove(Under("save/data01.svd"));
    }
}

TEST_F(GameFiles, ARemovalTakesOnlyAFileOrALink) {
    namespace fs = std::filesystem;
    TempFolder elsewhere;
    const fs::path victim = elsewhere.write("victim", "precious");
    const fs::path at = folder.path() / "save" / "svimg01.png";
    const struct {
        const char* what;
        std::function<void()> plant;  // what stands at save/svimg01.png
        bool removed;
    } cases[] = {
        {"a file", [&] { folder.write("save/svimg01.png", "old"); }, true},
        {"a file made read-only", [&] {
             folder.write("save/svimg01.png", "old");
             fs::permissions(at, fs::perms::owner_read);
         }, true},
        {"a link", [&] { fs::create_symlink(victim, at); }, true},
        {"nothing", [] {}, true},
        {"a folder", [&] { fs::create_directories(at / "inside"); }, false},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(at.c_str(), 0666), 0); }, false},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder.path() / "save");
        fs::create_directories(folder.path() / "save");
        c.plant();
        EXPECT_EQ(RemoveGameFile(".\\save\\svimg01.png"), c.removed) << c.what;
        EXPECT_EQ(fs::exists(fs::symlink_status(at)), !c.removed) << c.what;
        EXPECT_TRUE(fs::is_regular_file(victim)) << c.what;
    }
    fs::remove_all(folder.path() / "save");
    EXPECT_TRUE(RemoveGameFile(".\\save\\svimg01.png")) << "no folder, so no file";
}

// A replaced file keeps the permissions it had; a new one gets the usual ones.
TEST_F(GameFiles, AReplacedFileKeepsItsPermissions) {
    namespace fs = std::filesystem;
    const auto slot = folder.write("save/data01.svd", "old");
    fs::permissions(slot, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileBytes(".\\save\\data01.svd", "new", 3));
    EXPECT_EQ(fs::status(slot).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileBytes(".\\save\\data02.svd", "new", 3));
    EXPECT_NE(fs::status(folder.path() / "save/data02.svd").permissions() & fs::perms::owner_read, fs::perms::none);
}

// A kill between a write and its rename leaves the temporary file: the next write in the same
// folder of the game's own (save\\ and below, voviva\\) removes those there, and nothing else:
// only the temporary names the game gives the files it writes there (data05.tmp, data05-3.tmp),
// never a player's or another program's file that happens to end in .tmp.
TEST_F(GameFiles, AWriteRemovesTheTemporariesKillsLeftInItsFolder) {
    namespace fs = std::filesystem;
    for (const char* stale : {"save/data05.tmp", "save/data05-3.tmp", "save/SVIMG03.tmp", "save/systemdata.tmp",
                              "save/scshot/20260102030405.tmp", "save/scshot/20260102030405_2-1.tmp",
                              "voviva/rdata_my.tmp", "notes.tmp", "map/komono1_10.tmp"}) {
        folder.write(stale, "half");
    }
    // What the player or another program keeps there.
    for (const char* theirs : {"save/notes.tmp", "save/.sync.report.pdf.tmp", "save/data05-9.tmp", "save/data5.tmp",
                               "save/scshot/2026.tmp", "voviva/devcode.tmp", "voviva/rdata_my.svd.tmp"}) {
        folder.write(theirs, "theirs");
    }
    fs::create_symlink("/nonexistent", folder.path() / "save/data07.tmp");
    fs::create_symlink(folder.path() / "notes.tmp", folder.path() / "save/link.tmp");
    fs::create_directories(folder.path() / "save/kept.tmp");
    const struct {
        const char* gamePath;
        std::vector<const char*> removed, kept;
    } writes[] = {
        {".\\save\\data01.svd",
         {"save/data05.tmp", "save/data05-3.tmp", "save/SVIMG03.tmp", "save/systemdata.tmp", "save/data07.tmp"},
         {"save/scshot/20260102030405.tmp", "voviva/rdata_my.tmp", "notes.tmp", "map/komono1_10.tmp", "save/kept.tmp",
          "save/notes.tmp", "save/.sync.report.pdf.tmp", "save/data05-9.tmp", "save/data5.tmp", "save/link.tmp"}},
        {".\\voviva\\rdata_us.svd", {"voviva/rdata_my.tmp"},
         {"save/scshot/20260102030405.tmp", "notes.tmp", "voviva/devcode.tmp", "voviva/rdata_my.svd.tmp"}},
        {".\\save\\scshot\\20270102030405.png", {"save/scshot/20260102030405.tmp", "save/scshot/20260102030405_2-1.tmp"},
         {"notes.tmp", "map/komono1_10.tmp", "save/scshot/2026.tmp"}},
        // The game folder's own files: only the file's own temporary name is taken.
        {".\\configdata.svd", {}, {"notes.tmp"}},
        {".\\map\\komono1_11.txt", {}, {"map/komono1_10.tmp"}},
    };
    for (const auto& w : writes) {
        ASSERT_TRUE(WriteFileBytes(w.gamePath, "x", 1)) << w.gamePath;
        for (const char* gone : w.removed) EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / gone))) << gone;
        for (const char* here : w.kept) EXPECT_TRUE(fs::exists(fs::symlink_status(folder.path() / here))) << here;
    }
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "notes.tmp")) << "the link's target";
}

// A save\\, save\\scshot\\ or voviva\\ the player linked to a folder of theirs (a synced folder)
// takes the game's files, and its clean-up there takes only the game's own temporary files: the
// player's files in that folder, links among them, stay as they are.
TEST_F(GameFiles, AWriteIntoALinkedFolderRemovesOnlyTheGamesOwnTemporariesThere) {
    namespace fs = std::filesystem;
    const struct {
        const char* linked;
        const char* gamePath;
        const char* ownTemporary;
    } links[] = {
        {"save", ".\\save\\data01.svd", "data02.tmp"},
        {"save/scshot", ".\\save\\scshot\\20260102030405.png", "20260102030406.tmp"},
        {"voviva", ".\\voviva\\rdata.svd", "rdata_us-2.tmp"},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.linked);
        TempFolder theirs;
        for (const char* name : {"notes.tmp", ".sync.report.pdf.tmp", "data01.tmp.part"}) theirs.write(name, "theirs");
        theirs.write(l.ownTemporary, "half");
        fs::create_symlink(theirs.path() / "notes.tmp", theirs.path() / "link.tmp");
        fs::remove_all(folder.path() / l.linked);
        fs::create_directories(folder.path() / fs::path(l.linked).parent_path());
        fs::create_symlink(theirs.path(), folder.path() / l.linked);
        ASSERT_TRUE(WriteFileBytes(l.gamePath, "x", 1));
        std::string written;
        EXPECT_TRUE(ReadWholeFileToString(l.gamePath, written));
        EXPECT_EQ(written, "x");
        EXPECT_FALSE(fs::exists(theirs.path() / l.ownTemporary));
        for (const char* name : {"notes.tmp", ".sync.report.pdf.tmp", "data01.tmp.part", "link.tmp"})
            EXPECT_TRUE(fs::exists(fs::symlink_status(theirs.path() / name))) << name;
        EXPECT_TRUE(fs::is_symlink(theirs.path() / "link.tmp"));
        fs::remove(folder.path() / l.linked);
    }
}

// A folder (or a pipe) that stands at a file's temporary name does not block its writes: the
// write takes another free name for its temporary file, and what stood there stays as it was,
// a player's folder with its contents above all. No temporary file is left beside it.
TEST_F(GameFiles, AFolderAtTheTemporaryNameDoesNotBlockTheWrite) {
    namespace fs = std::filesystem;
    const struct {
        const char* gamePath;
        const char* file;
        const char* temp;  // the file's own temporary name
        bool filled;       // the folder there holds a file of the player's
        bool pipe;         // a pipe stands there instead
    } cases[] = {
        {".\\save\\data01.svd", "save/data01.svd", "save/data01.tmp", false, false},
        {".\\save\\data12.svd", "save/data12.svd", "save/data12.tmp", true, false},
        {".\\save\\systemdata.svd", "save/systemdata.svd", "save/systemdata.tmp", true, false},
        {".\\configdata.svd", "configdata.svd", "configdata.tmp", true, false},
        {".\\voviva\\rdata.svd", "voviva/rdata.svd", "voviva/rdata.tmp", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path at = folder.path() / c.temp;
        fs::create_directories(at.parent_path());
        if (c.pipe) {
            ASSERT_EQ(mkfifo(at.c_str(), 0666), 0);
        } else {
            fs::create_directories(at);
            if (c.filled) folder.write(std::string(c.temp) + "/mine.txt", "the player's");
        }
        const auto entriesBefore = std::distance(fs::directory_iterator(at.parent_path()), fs::directory_iterator());
        for (const std::string bytes : {"first", "second"}) {
            ASSERT_TRUE(WriteFileBytes(c.gamePath, bytes.data(), bytes.size())) << bytes;
            std::string got;
            ASSERT_TRUE(ReadWholeFileToString(c.gamePath, got));
            EXPECT_EQ(got, bytes);
        }
        EXPECT_EQ(fs::is_fifo(fs::symlink_status(at)), c.pipe);
        EXPECT_EQ(fs::is_directory(fs::symlink_status(at)), !c.pipe);
        if (c.filled) {
            EXPECT_TRUE(fs::is_regular_file(at / "mine.txt"));
        }
        // The file itself is the one entry more: no other temporary stays.
        EXPECT_EQ(std::distance(fs::directory_iterator(at.parent_path()), fs::directory_iterator()), entriesBefore + 1);
    }
}

// The bytes reach the disk before the rename makes them the file, and the rename itself is
// flushed with the folder after it, so that a power loss leaves the old file or the new one.
TEST_F(GameFiles, AWriteIsFlushedBeforeItsRenameAndTheFolderAfter) {
    std::filesystem::create_directories(folder.path() / "save");
    Flushes.clear();
    RecordFlushes = true;
    const bool written = WriteFileBytes(".\\save\\data01.svd", "abc", 3);
    RecordFlushes = false;
    EXPECT_TRUE(written);
    EXPECT_EQ(Flushes, (std::vector<std::string>{"file", "rename data01.tmp data01.svd", "folder"}));
}

// Root writes whatever the write bits say; a player does not: a folder the player cannot write
// fails the write and leaves the file as it was.
TEST_F(GameFiles, AWriteIntoAFolderThePlayerCannotWriteFailsAndKeepsTheFile) {
    folder.write("save/data01.svd", "old");
    GiveToOrdinaryUser(folder.path());
    std::filesystem::permissions(folder.path() / "save", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const int result = RunAsOrdinaryUser([] {
        if (WriteFileBytes(".\\save\\data01.svd", "new", 3)) return 1;
        std::string kept;
        if (!ReadWholeFileToString(".\\save\\data01.svd", kept) || kept != "old") return 2;
        return WriteFileBytes(".\\configdata.svd", "new", 3) ? 0 : 3;  // the folder above is the player's
    });
    EXPECT_EQ(result, 0);
    std::filesystem::permissions(folder.path() / "save", std::filesystem::perms::owner_all);
}

// A slot or settings file the player made read-only is kept as it is, even in a folder they can
// write: the write fails as one into a read-only folder does, and says so.
TEST_F(GameFiles, AFileThePlayerMadeReadOnlyIsNotReplaced) {
    namespace fs = std::filesystem;
    folder.write("save/data01.svd", "kept");
    folder.write("configdata.svd", "kept");
    GiveToOrdinaryUser(folder.path());
    for (const char* file : {"save/data01.svd", "configdata.svd"})
        fs::permissions(folder.path() / file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int result = RunAsOrdinaryUser([] {
        int check = 0;
        for (const char* gamePath : {".\\save\\data01.svd", ".\\configdata.svd"}) {
            ++check;
            if (WriteFileBytes(gamePath, "new", 3)) return check;
            ++check;
            std::string kept;
            if (!ReadWholeFileToString(gamePath, kept) || kept != "kept") return check;
        }
        // A file it may write is replaced as ever, in the same folder.
        return WriteFileBytes(".\\save\\data02.svd", "new", 3) ? 0 : 99;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(fs::exists(folder.path() / "save/data01.tmp"));
}

// What fd 2 receives while body runs, through a pipe (which a file size limit does not cut,
// and which works in a forked child too).
std::string SaidOnStandardError(const std::function<void()>& body) {
    int said[2];
    if (pipe(said) != 0) return "(no pipe)";
    std::fflush(stderr);
    const int kept = dup(2);
    dup2(said[1], 2);
    body();
    std::fflush(stderr);
    dup2(kept, 2);
    close(kept);
    close(said[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t got; (got = read(said[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(got));
    close(said[0]);
    return out;
}

// A write that fails keeps the step that failed and says it in one line on standard error:
// the file as the game names it, where it is, the step, and the system's words for it.
TEST_F(GameFiles, AFailedWriteSaysTheFileAndTheStepThatFailed) {
    namespace fs = std::filesystem;
    fs::create_directories(folder.path() / "save");
    const struct {
        const char* gamePath;
        const char* file;           // below the game folder
        std::function<void()> obstacle;  // set up before the write
        std::function<void()> clear;     // taken away after it
        FileFailure reason;
        const char* said;  // the step and the system's words
    } cases[] = {
        {".\\map\\komono1_10.txt", "map/komono1_10.txt", [] {}, [] {}, FileFailure::CreateFailed,
         "could not create the file (No such file or directory)"},  // no folder, none made
        {".\\save\\data01.svd", "save/data01.svd",
         [&] {
             fs::create_directories(folder.path() / "save/data01.tmp/busy");
             for (int n = 1; n < 8; ++n) fs::create_directories(folder.path() / ("save/data01-" + std::to_string(n) + ".tmp"));
         },
         [&] {
             fs::remove_all(folder.path() / "save/data01.tmp");
             for (int n = 1; n < 8; ++n) fs::remove_all(folder.path() / ("save/data01-" + std::to_string(n) + ".tmp"));
         },
         FileFailure::CreateFailed, "could not create the file (File exists)"},  // every temporary name is taken
        {".\\save\\data02.svd", "save/data02.svd",
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit small{4, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &small);
         },
         [] {
             const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &none);
             std::signal(SIGXFSZ, SIG_DFL);
         },
         FileFailure::WriteFailed, "could not write the bytes (File too large)"},
        {".\\save\\data03.svd", "save/data03.svd", [] { FailFileFlushes = true; }, [] { FailFileFlushes = false; },
         FileFailure::FlushFailed, "could not flush to the disk (Input/output error)"},
        {".\\save\\data04.svd", "save/data04.svd", [&] { fs::create_directories(folder.path() / "save/data04.svd/busy"); },
         [&] { fs::remove_all(folder.path() / "save/data04.svd"); }, FileFailure::RenameFailed,
         "could not rename over the file (Is a directory)"},
    };
    for (const auto& c : cases) {
        bool written = true;
        const std::string said = SaidOnStandardError([&] {
            c.obstacle();
            written = WriteFileBytes(c.gamePath, "0123456789", 10);
            c.clear();
        });
        EXPECT_FALSE(written) << c.gamePath;
        EXPECT_EQ(LastWriteFailure(), c.reason) << c.gamePath;
        EXPECT_EQ(said, std::string("kelvane: could not write ") + c.gamePath + " (" + Under(c.file) + "): " + c.said + "\n");
        const std::string temp = Under(c.file).substr(0, Under(c.file).size() - 4) + ".tmp";
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << c.gamePath;  // no temporary file stays
    }
    // A file failing again is not said again, whatever failed in between, until the file was
    // written or the game's reset forgets what was said.
    const auto failAgain = [] { return SaidOnStandardError([] { WriteFileBytes(".\\map\\komono1_10.txt", "x", 1); }); };
    EXPECT_EQ(failAgain(), "");
    EXPECT_FALSE(WriteFileBytes(".\\save\\data05.svd\\x", "x", 1));  // another file, said once
    EXPECT_EQ(failAgain(), "");
    EXPECT_EQ(LastWriteFailure(), FileFailure::CreateFailed);  // kept, though not said
    ForgetSaidWriteFailures();
    EXPECT_NE(failAgain(), "");
    EXPECT_EQ(failAgain(), "");
    EXPECT_TRUE(WriteFileBytes(".\\map\\komono1_10.txt", "x", 1, true));
    EXPECT_EQ(LastWriteFailure(), FileFailure::None);
    fs::remove_all(folder.path() / "map");
    EXPECT_NE(failAgain(), "");
}

// A player's write into a folder the player cannot write fails at its first step, and says so.
TEST_F(GameFiles, AWriteIntoAFolderThePlayerCannotWriteSaysItCouldNotCreateTheFile) {
    folder.write("save/data01.svd", "old");
    GiveToOrdinaryUser(folder.path());
    std::filesystem::permissions(folder.path() / "save", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    const int result = RunAsOrdinaryUser([&] {
        dup2(said[1], 2);
        if (WriteFileBytes(".\\save\\data01.svd", "new", 3)) return 1;
        return LastWriteFailure() == FileFailure::CreateFailed ? 0 : 2;
    });
    close(said[1]);
    char buffer[1024];
    const ssize_t got = read(said[0], buffer, sizeof buffer);
    close(said[0]);
    std::filesystem::permissions(folder.path() / "save", std::filesystem::perms::owner_all);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0),
              "kelvane: could not write .\\save\\data01.svd (" + Under("save/data01.svd") +
                  "): could not create the file (Permission denied)\n");
}

}  // namespace

namespace {

class SaveFolderFiles : public ::testing::Test {
protected:
    TempFolder game, save;
    void SetUp() override {
        SetGameFolder(game.path().c_str());
        SetSaveFolder(save.path().c_str());
    }
    void TearDown() override {
        SetSaveFolder(nullptr);
        SetGameFolder(nullptr);
    }
};

TEST_F(SaveFolderFiles, ThePlayersFilesGoToTheSaveFolderAndGameDataStays) {
    const struct {
        const char* path;
        bool inSave;
    } cases[] = {
        {".\\save\\data01.svd", true},          {".\\SAVE\\systemdata.svd", true},
        {".\\save\\scshot\\20260101.png", true}, {".\\save\\svimg03.png", true},
        {"./save", true},                        {".\\configdata.svd", true},
        {".\\voviva\\rdata_us.svd", true},       {".\\voviva\\rdata_my.svd", true},
        {".\\voviva\\rdata.svd", true},          {".\\voviva\\devcode.txt", false},
        {".\\map\\komono1_10.txt", false},       {".\\hit\\tikei1_10.txt", false},
        {".\\event\\eve0001.txt", false},        {".\\menu\\save\\x.png", false},
        {".\\saves\\a.svd", false},              {".\\..\\save\\data01.svd", false},
        {".\\voviva\\configdata.svd", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSaveFolderPath(c.path), c.inSave) << c.path;
        const std::filesystem::path write(ResolveGameWritePath(c.path));
        const std::filesystem::path base = c.inSave ? save.path() : game.path();
        EXPECT_EQ(write.string().rfind(base.string(), 0), 0u) << c.path << " -> " << write;
    }
    // Without a save folder everything is the game folder's, as before.
    SetSaveFolder(nullptr);
    EXPECT_EQ(GetSaveFolder(), game.path().string());
    EXPECT_EQ(std::filesystem::path(ResolveGameWritePath(".\\save\\data01.svd")), game.path() / "save/data01.svd");
}

TEST_F(SaveFolderFiles, WritesMakeTheirFoldersAndReadsPreferTheSaveFolder) {
    // A fresh save folder is empty: the writes make save/ and voviva/ in it.
    const std::string bytes = "abc";
    ASSERT_TRUE(WriteFileBytes(".\\save\\systemdata.svd", bytes.data(), bytes.size()));
    ASSERT_TRUE(WriteFileBytes(".\\voviva\\rdata_us.svd", bytes.data(), bytes.size()));
    EXPECT_TRUE(std::filesystem::exists(save.path() / "save/systemdata.svd"));
    EXPECT_TRUE(std::filesystem::exists(save.path() / "voviva/rdata_us.svd"));
    EXPECT_FALSE(std::filesystem::exists(game.path() / "save"));
    EXPECT_FALSE(std::filesystem::exists(game.path() / "voviva"));
    // Game data is written in the game folder and its folders are not made for it.
    EXPECT_FALSE(WriteFileBytes(".\\map\\komono1_10.txt", bytes.data(), bytes.size()));
    EXPECT_FALSE(std::filesystem::exists(save.path() / "map"));

    // The game folder's copy serves only while the save folder has none.
    game.write("configdata.svd", "shipped");
    std::string text;
    ASSERT_TRUE(ReadWholeFileToString(".\\configdata.svd", text));
    EXPECT_EQ(text, "shipped");
    ASSERT_TRUE(WriteFileBytes(".\\configdata.svd", "mine", 4));
    ASSERT_TRUE(ReadWholeFileToString(".\\ConfigData.svd", text));
    EXPECT_EQ(text, "mine");
    std::FILE* f = OpenGameFile(".\\configdata.svd", "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(std::filesystem::path(ResolveGamePath(".\\configdata.svd")), save.path() / "configdata.svd");
}

// A save folder removed while the game runs is made again by the next write, private to the
// player as the user's data folder is made; folders made for the game folder's files keep the
// usual permissions.
TEST_F(SaveFolderFiles, ARemovedSaveFolderIsMadeAgainPrivate) {
    const auto mode = [](const std::filesystem::path& p) {
        struct stat info{};
        return stat(p.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
    };
    const mode_t kept = umask(022);
    std::filesystem::remove_all(save.path());
    ASSERT_TRUE(WriteFileBytes(".\\save\\scshot\\a.png", "x", 1));
    ASSERT_TRUE(WriteFileBytes(".\\voviva\\rdata_us.svd", "x", 1));
    for (const char* folder : {"", "save", "save/scshot", "voviva"})
        EXPECT_EQ(mode(save.path() / folder), 0700) << folder;
    ASSERT_TRUE(WriteFileBytes(".\\map\\a.txt", "x", 1, /*createFolders=*/true));
    EXPECT_EQ(mode(game.path() / "map"), 0755);
    umask(kept);
}

// Two games started on one save folder save at the same moments: every save of each succeeds,
// and a slot both write always holds one whole record of one of them, never a mix or a torn one.
TEST_F(SaveFolderFiles, TwoGamesSavingIntoOneFolderAtOnceNeitherFailsNorTears) {
    SetWriteFlushes(false);  // many writes in little time; the clash is in the names, not the disk
    constexpr int kWrites = 400;
    const auto record = [](char mark) { return std::string(32 * 1024, mark); };
    const auto saveMany = [&](char mark, const char* ownSlot) {
        int failed = 0;
        const std::string bytes = record(mark);
        for (int i = 0; i < kWrites; ++i) {
            if (!WriteFileBytes(ownSlot, bytes.data(), bytes.size())) ++failed;
            if (!WriteFileBytes(".\\save\\data03.svd", bytes.data(), bytes.size())) ++failed;
        }
        return failed;
    };
    std::fflush(stderr);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        freopen("/dev/null", "w", stderr);  // its own failures are counted, not said
        _exit(std::min(saveMany('b', ".\\save\\data02.svd"), 100));
    }
    testing::internal::CaptureStderr();
    const int failedHere = saveMany('a', ".\\save\\data01.svd");
    testing::internal::GetCapturedStderr();
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    SetWriteFlushes(true);
    EXPECT_EQ(failedHere, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string shared;
    ASSERT_TRUE(ReadWholeFileToString(".\\save\\data03.svd", shared));
    EXPECT_TRUE(shared == record('a') || shared == record('b')) << shared.size() << " bytes";
    for (const auto& entry : std::filesystem::directory_iterator(save.path() / "save"))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST(UserFolders, WritableFoldersAndTheConfigFolder) {
    TempFolder folder;
    const std::filesystem::path file = folder.write("file", "x");
    EXPECT_TRUE(IsFolderWritable(folder.path().c_str()));
    EXPECT_FALSE(IsFolderWritable((folder.path() / "missing").c_str()));
    EXPECT_FALSE(IsFolderWritable((file / "below").c_str()));
    EXPECT_FALSE(IsFolderWritable(nullptr));

    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string keep = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    EXPECT_EQ(UserConfigFolder(), folder.path().string() + "/kelvane");
    setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: the home's .config instead
    EXPECT_NE(UserConfigFolder(), "relative/kelvane");
    if (saved) {
        setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
