// Game paths, the text-file reader and whole-file reads and writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/kit_files.h"
#include "support/temp_folder.h"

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
