// Settings, configuration and developer record files cut short at every byte and with every
// byte changed: the game starts with what they hold, draws its settings pages and leaves the
// files as the player left them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/key_code_defaults.h"
#include "game/page_driver.h"
#include "platform/kit.h"
#include "story/pages.h"
#include "story/settings_files.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A file and where each of its bytes goes: out(i) gives the state byte that file byte i sets,
// or nullptr for a spare byte.
struct DamagedFile {
    const char* relative;
    std::size_t size;
    std::int8_t* (*out)(std::size_t byte);
};

std::int8_t* SystemByte(std::size_t i) { return i < SystemSettings.size() ? &SystemSettings[i] : nullptr; }

std::int8_t* ConfigByte(std::size_t i) {
    if (i < 19) return &KeyCodeTable[i];
    if (i == 20) return &ScreenModeSetting;
    if (i >= 21 && i < 51) return &PadAssignment[i - 21];
    if (i >= 52 && i < 82) return &PadOptions[i - 52];
    return nullptr;
}

std::int8_t* DeveloperByte(std::size_t i) {
    static std::int8_t value[5];
    for (std::size_t k = 0; k < 4; ++k) value[k] = static_cast<std::int8_t>(DeveloperRecordValue >> (8 * k));
    value[4] = DeveloperRecordByte;
    return i < 5 ? &value[i] : nullptr;
}

const DamagedFile kFiles[] = {
    {"save/systemdata.svd", kSystemFileBytes, SystemByte},
    {"configdata.svd", kConfigFileBytes, ConfigByte},
    {"voviva/rdata.svd", kDeveloperRecordBytes, DeveloperByte},
};

class SettingsDamagedTest : public KitSuiteTest {
protected:
    void SetUp() override { SetGameFolder(folder_.path().c_str()); }
    void TearDown() override { SetGameFolder(nullptr); }

    // The start-up's reads of the three files, over their defaults.
    static void StartUp() {
        ResetGameState();
        ApplySystemSettingsDefaults();
        LoadSystemData();
        ApplyPadAssignmentDefaults();
        SetDefaultKeyCodeTable();
        LoadConfigData();
        LoadDeveloperRecord();
    }
    // The title, the settings pages and the input poll, drawn without a key pressed.
    static void ShowTheSettings() {
        SetDrawScreen(BackBufferScreen);
        for (const PageId page : {PageId::Title, PageId::Configuration, PageId::ScreenMode, PageId::PadAssignment}) {
            PageOpen = 1;
            ShowPage(page);
            for (int frame = 0; frame < 2; ++frame) {
                PollInput();
                InputCodes = {};
                ClearDrawScreen();
                UpdateMenus();
            }
        }
    }
    std::string Read(const char* relative) const {
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder folder_;
};

// Each file cut short at every length and with each byte changed three ways: every byte it
// still holds is taken as it stands, every byte it lost keeps its default, and showing the
// settings writes nothing, so the damaged file stays as it was until the player changes a
// setting.
TEST_F(SettingsDamagedTest, EveryCutAndEveryChangedByteStartsWithWhatIsThereAndWritesNothing) {
    for (const DamagedFile& file : kFiles) {
        SCOPED_TRACE(file.relative);
        StartUp();  // no files: the defaults
        std::vector<int> defaults(file.size, -1000);
        for (std::size_t i = 0; i < file.size; ++i)
            if (const std::int8_t* at = file.out(i)) defaults[i] = *at;
        std::string whole(file.size, '\0');
        for (std::size_t i = 0; i < file.size; ++i) whole[i] = static_cast<char>(37 * i + 11);

        std::vector<std::string> damaged;
        for (std::size_t cut = 0; cut < file.size; ++cut) damaged.push_back(whole.substr(0, cut));
        for (std::size_t i = 0; i < file.size; ++i) {
            for (const int value : {static_cast<unsigned char>(whole[i]) ^ 0xff, 0x80, 0x7f}) {
                std::string changed = whole;
                changed[i] = static_cast<char>(value);
                damaged.push_back(changed);
            }
        }
        for (const std::string& bytes : damaged) {
            fs::remove_all(folder_.path());
            folder_.write(file.relative, bytes);
            StartUp();
            ShowTheSettings();
            int wrong = 0;
            for (std::size_t i = 0; i < file.size; ++i) {
                const std::int8_t* at = file.out(i);
                if (!at) continue;
                const int expected = i < bytes.size() ? static_cast<std::int8_t>(bytes[i]) : defaults[i];
                wrong += *at != expected;
            }
            EXPECT_EQ(wrong, 0) << bytes.size() << " bytes";
            EXPECT_EQ(Read(file.relative), bytes) << "the damaged file was rewritten";
            int files = 0;
            for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) files += entry.is_regular_file();
            EXPECT_EQ(files, 1) << "a file was written";
        }
    }
}

}  // namespace
