// The system settings, configuration and developer record files, byte for byte.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/frame_state.h"
#include "platform/kit_files.h"
#include "story/settings_files.h"
#include "support/game_state.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

std::string Sequence(int count, int start) {
    std::string s;
    for (int i = 0; i < count; ++i) s.push_back(static_cast<char>(start + i));
    return s;
}

class SettingsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetGameFolder(folder_.path().c_str());
    }
    void TearDown() override { SetGameFolder(nullptr); }

    std::string ReadBack(const std::string& relative) const {
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder_;
};

TEST_F(SettingsFilesTest, MissingFilesKeepTheStartUpDefaults) {
    SystemSettings.fill(55);
    ApplySystemSettingsDefaults();
    ApplyPadAssignmentDefaults();
    LoadSystemData();
    LoadConfigData();
    LoadDeveloperRecord();

    for (int i = 10; i <= 14; ++i) EXPECT_EQ(SystemSettings[i], 127) << i;
    for (int i : {3, 4, 5, 6, 7, 8, 9, 21, 22, 23, 25, 26}) EXPECT_EQ(SystemSettings[i], 0) << i;
    // Bytes the defaults do not name keep what they held.
    for (int i : {0, 1, 2, 15, 20, 24, 27, 28}) EXPECT_EQ(SystemSettings[i], 55) << i;

    const int expected[30] = {0, 4, 1, 3, 2, 7, 8, 5, 6, 0, 0, 0, 0, 0, 0,
                              0, 0, 0, 0, 0, 20, 21, 22, 23, 11, 12, 0, 0, 0, 0};
    for (int f = 0; f < 30; ++f) EXPECT_EQ(PadAssignment[f], expected[f]) << "function " << f;
    EXPECT_EQ(PadOptions[29], 0);
    EXPECT_EQ(ScreenModeSetting, 0);
    EXPECT_EQ(DeveloperRecordValue, 0);
    EXPECT_FALSE(IsDeveloperMode());
}

TEST_F(SettingsFilesTest, SystemDataReadsTwentyNineBytesAndWritesThirty) {
    folder_.write("save/systemdata.svd", Sequence(30, 0x60) + "extra bytes are not read");
    LoadSystemData();
    for (int i = 0; i < 29; ++i) EXPECT_EQ(SystemSettings[i], 0x60 + i) << i;

    SystemSettings[kSettingLanguage] = 1;
    SystemSettings[kSettingSeVolume] = -3;
    ASSERT_EQ(SaveSystemData(), 1);
    std::string expected = Sequence(30, 0x60);
    expected[kSettingLanguage] = 1;
    expected[kSettingSeVolume] = static_cast<char>(-3);
    EXPECT_EQ(ReadBack("save/systemdata.svd"), expected);  // spare byte 29 as last read
}

TEST_F(SettingsFilesTest, ShortFilesFillOnlyWhatTheyHold) {
    ApplySystemSettingsDefaults();
    folder_.write("save/systemdata.svd", Bytes({9, 9, 9, 1, 0, 1}));
    LoadSystemData();
    EXPECT_EQ(SystemSettings[kSettingLanguage], 1);
    EXPECT_EQ(SystemSettings[kSettingAutoPaste], 1);
    EXPECT_EQ(SystemSettings[kSettingSeVolume], 127);
    EXPECT_EQ(SystemSettings[kSettingVoiceVolume], 127);

    ApplyPadAssignmentDefaults();
    folder_.write("configdata.svd", Sequence(23, 1));  // key codes, spare, screen mode, 2 pad bytes
    LoadConfigData();
    for (int i = 0; i < 19; ++i) EXPECT_EQ(KeyCodeTable[i], 1 + i);
    EXPECT_EQ(ScreenModeSetting, 21);
    EXPECT_EQ(PadAssignment[0], 22);
    EXPECT_EQ(PadAssignment[1], 23);
    EXPECT_EQ(PadAssignment[2], 1);  // default kept
    EXPECT_EQ(PadAssignment[20], 20);

    folder_.write("voviva/rdata.svd", "");
    DeveloperRecordValue = 1234;
    LoadDeveloperRecord();
    EXPECT_EQ(DeveloperRecordValue, 1234);
}

TEST_F(SettingsFilesTest, ConfigDataSlicesRoundTripByteForByte) {
    std::string file = Sequence(83, 0x80);
    folder_.write("configdata.svd", file);
    LoadConfigData();
    for (int i = 0; i < 19; ++i) EXPECT_EQ(KeyCodeTable[i], static_cast<std::int8_t>(0x80 + i));
    EXPECT_EQ(ScreenModeSetting, static_cast<std::int8_t>(0x80 + 20));
    for (int i = 0; i < 30; ++i) EXPECT_EQ(PadAssignment[i], static_cast<std::int8_t>(0x80 + 21 + i));
    for (int i = 0; i < 30; ++i) EXPECT_EQ(PadOptions[i], static_cast<std::int8_t>(0x80 + 52 + i));

    ScreenModeSetting = 2;
    PadAssignment[7] = 9;
    PadOptions[29] = 1;
    ASSERT_EQ(SaveConfigData(), 1);
    file[20] = 2;
    file[21 + 7] = 9;
    file[52 + 29] = 1;
    EXPECT_EQ(ReadBack("configdata.svd"), file);  // spare bytes 19, 51, 82 as last read
}

TEST_F(SettingsFilesTest, FreshConfigFileHasZeroSpares) {
    ApplyPadAssignmentDefaults();
    ASSERT_EQ(SaveConfigData(), 1);
    const std::string out = ReadBack("configdata.svd");
    ASSERT_EQ(out.size(), 83u);
    EXPECT_EQ(out[19], 0);
    EXPECT_EQ(out[51], 0);
    EXPECT_EQ(out[82], 0);
    EXPECT_EQ(out[21 + 1], 4);
    EXPECT_EQ(out[21 + 25], 12);
}

TEST_F(SettingsFilesTest, DeveloperRecordIsLittleEndianAndWrittenToTheOtherFiles) {
    folder_.write("voviva/rdata.svd", Bytes({0x39, 0x30, 0, 0, 7, 1, 2, 3}));
    LoadDeveloperRecord();
    EXPECT_EQ(DeveloperRecordValue, 12345);
    EXPECT_EQ(DeveloperRecordByte, 7);

    DeveloperRecordValue = -2;
    DeveloperRecordByte = 0;
    ASSERT_EQ(SaveDeveloperRecord(0), 1);
    EXPECT_EQ(ReadBack("voviva/rdata_us.svd"), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
    ASSERT_EQ(SaveDeveloperRecord(1), 1);
    EXPECT_EQ(ReadBack("voviva/rdata_my.svd"), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
    EXPECT_EQ(SaveDeveloperRecord(2), 0);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "voviva/rdata2.svd"));
    // The file read at start-up is never rewritten.
    EXPECT_EQ(ReadBack("voviva/rdata.svd"), Bytes({0x39, 0x30, 0, 0, 7, 1, 2, 3}));
}

TEST_F(SettingsFilesTest, DeveloperModeNeedsAConfiguredMatchingCode) {
    struct Case {
        const char* codeFile;  // nullptr: no code file
        int recordValue;
        bool developer;
    };
    const Case cases[] = {
        {nullptr, 0, false}, {"4711\n", 4711, true}, {" 4711 \r\n", 4711, true},
        {"4711", 4712, false}, {"471", 471, false}, {"47110", 47110, false},
        {"47a1", 4701, false}, {"0000", 0, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder_.path() / "voviva/devcode.txt");
        if (c.codeFile != nullptr) folder_.write("voviva/devcode.txt", c.codeFile);
        std::string record(8, '\0');
        record[0] = static_cast<char>(c.recordValue & 0xFF);
        record[1] = static_cast<char>((c.recordValue >> 8) & 0xFF);
        record[2] = static_cast<char>((c.recordValue >> 16) & 0xFF);
        folder_.write("voviva/rdata.svd", record);
        LoadDeveloperRecord();
        EXPECT_EQ(IsDeveloperMode(), c.developer) << (c.codeFile ? c.codeFile : "(none)");
    }
    // A code file larger than any text file is refused unread, even when blanks pad a good code.
    folder_.write("voviva/devcode.txt", "4711" + std::string(kMaxTextFileBytes, ' '));
    folder_.write("voviva/rdata.svd", std::string("\x67\x12\0\0\0\0\0\0", 8));
    LoadDeveloperRecord();
    EXPECT_FALSE(IsDeveloperMode());
    // With no record file at all, a code of 0000 must not switch developer mode on.
    std::filesystem::remove(folder_.path() / "voviva/rdata.svd");
    ResetSettingsFiles();
    LoadDeveloperRecord();
    EXPECT_FALSE(IsDeveloperMode());
}

TEST_F(SettingsFilesTest, WriteThatCannotCreateTheFileReportsNotWritten) {
    // A file where the "save" folder should be: the system data file cannot be created.
    std::ofstream(folder_.path() / "save") << "not a folder";
    EXPECT_EQ(SaveSystemData(), 0);
    EXPECT_FALSE(std::filesystem::is_directory(folder_.path() / "save"));
    // A folder in the file's place.
    std::filesystem::create_directories(folder_.path() / "configdata.svd");
    EXPECT_EQ(SaveConfigData(), 0);
    // A missing voviva folder is made for the developer record, as save\ is for the system data.
    EXPECT_EQ(SaveDeveloperRecord(1), 1);
    EXPECT_EQ(ReadBack("voviva/rdata_my.svd").size(), 8u);
}

TEST_F(SettingsFilesTest, ARequestedSystemDataSaveIsWrittenOnceAndNothingWithoutARequest) {
    SaveSystemDataWhenRequested();
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "save" / "systemdata.svd"));
    SystemSettings[kSettingShortEpisodeClear] = 1;
    SystemSettingsSaveRequested = true;
    SaveSystemDataWhenRequested();
    EXPECT_FALSE(SystemSettingsSaveRequested);
    EXPECT_EQ(ReadBack("save/systemdata.svd")[kSettingShortEpisodeClear], 1);
    SystemSettings[kSettingShortEpisodeClear] = 2;
    SaveSystemDataWhenRequested();
    EXPECT_EQ(ReadBack("save/systemdata.svd")[kSettingShortEpisodeClear], 1);
}

// A fresh game folder has no save folder yet: the first write makes it.
TEST_F(SettingsFilesTest, SystemDataMakesTheSaveFolderOfAFreshGameFolder) {
    ASSERT_FALSE(std::filesystem::exists(folder_.path() / "save"));
    SystemSettings[kSettingLanguage] = 1;
    EXPECT_EQ(SaveSystemData(), 1);
    const std::string s = ReadBack("save/systemdata.svd");
    ASSERT_EQ(s.size(), 30u);
    EXPECT_EQ(s[kSettingLanguage], 1);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "save" / "systemdata.tmp"));
}

// A write that cannot finish (here past the largest file the process may write) leaves the
// file it would replace byte for byte, leaves no temporary file and says which file was not
// written.
TEST_F(SettingsFilesTest, WriteThatCannotFinishLeavesTheOldFileWholeAndSaysSo) {
    namespace fs = std::filesystem;
    struct Case { const char* file; const char* temp; const char* gamePath; bool (*save)(); };
    const Case cases[] = {
        {"save/systemdata.svd", "save/systemdata.tmp", ".\\save\\systemdata.svd", [] { return SaveSystemData(); }},
        {"configdata.svd", "configdata.tmp", ".\\configdata.svd", [] { return SaveConfigData(); }},
        {"voviva/rdata_us.svd", "voviva/rdata_us.tmp", ".\\voviva\\rdata_us.svd", [] { return SaveDeveloperRecord(0); }},
    };
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    const auto keptSignal = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    for (const Case& c : cases) {
        const std::string old(40, '\x11');
        folder_.write(c.file, old);
        SystemSettings.fill(3);
        KeyCodeTable.fill(4);
        DeveloperRecordValue = 1234;

        rlimit small = kept;
        small.rlim_cur = 4;  // shorter than any of the three files
        // What is said goes through a pipe, which the file size limit does not cut.
        int saidPipe[2];
        ASSERT_EQ(pipe(saidPipe), 0);
        std::fflush(stderr);
        const int keptStderr = dup(2);
        dup2(saidPipe[1], 2);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool result = c.save();
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &kept), 0);
        std::fflush(stderr);
        dup2(keptStderr, 2);
        close(keptStderr);
        close(saidPipe[1]);
        char buffer[512];
        const ssize_t got = read(saidPipe[0], buffer, sizeof buffer);
        close(saidPipe[0]);
        const std::string said(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
        EXPECT_FALSE(result) << c.file;
        EXPECT_EQ(ReadBack(c.file), old) << c.file;
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder_.path() / c.temp))) << c.file;
        EXPECT_NE(said.find(std::string("could not write ") + c.gamePath), std::string::npos) << said;
        // With the reason: the bytes did not all go (the file is past the size limit).
        EXPECT_NE(said.find(": could not write the bytes (File too large)\n"), std::string::npos) << said;
        EXPECT_EQ(LastWriteFailure(), FileFailure::WriteFailed) << c.file;

        // Without the obstacle the same write replaces the file whole.
        EXPECT_TRUE(c.save()) << c.file;
        EXPECT_EQ(LastWriteFailure(), FileFailure::None) << c.file;
        EXPECT_NE(ReadBack(c.file), old) << c.file;
    }
    std::signal(SIGXFSZ, keptSignal);
}

// An installed game folder cannot be written by the player; with a save folder of the
// player's own every settings file is written there, folders and all, and read back at the
// next start. Played as an ordinary user: root would write the game folder regardless.
TEST_F(SettingsFilesTest, AReadOnlyGameFolderWithASaveFolderKeepsEverySettingsFileAcrossARestart) {
    namespace fs = std::filesystem;
    TempFolder save;
    GiveToOrdinaryUser(save.path());
    fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    SetSaveFolder(save.path().c_str());
    const int result = RunAsOrdinaryUser([] {
        SystemSettings[kSettingLanguage] = 1;
        KeyCodeTable.fill(9);
        ScreenModeSetting = 2;
        PadAssignment[3] = 17;
        DeveloperRecordValue = 4321;
        if (SaveSystemData() != 1) return 1;
        if (SaveConfigData() != 1) return 2;
        if (SaveDeveloperRecord(0) != 1) return 3;
        if (SaveDeveloperRecord(1) != 1) return 4;
        // The next start: every setting back from the save folder.
        ResetGameState();
        ApplySystemSettingsDefaults();
        ApplyPadAssignmentDefaults();
        LoadSystemData();
        LoadConfigData();
        if (SystemSettings[kSettingLanguage] != 1) return 5;
        if (KeyCodeTable[0] != 9 || ScreenModeSetting != 2 || PadAssignment[3] != 17) return 6;
        return 0;
    });
    SetSaveFolder(nullptr);
    EXPECT_EQ(result, 0);
    for (const char* file : {"save/systemdata.svd", "configdata.svd", "voviva/rdata_us.svd", "voviva/rdata_my.svd"}) {
        EXPECT_TRUE(fs::is_regular_file(save.path() / file)) << file;
    }
    for (const auto& entry : fs::recursive_directory_iterator(save.path())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
    EXPECT_TRUE(fs::is_empty(folder_.path()));  // nothing in the game folder
}

}  // namespace
