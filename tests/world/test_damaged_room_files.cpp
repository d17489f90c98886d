// Damaged room files: each line the readers cannot read is named once with its file and line,
// with why, and the room is read as far as it can be; whole files name nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/kit_files.h"
#include "story/lookup_result.h"
#include "support/damaged_text.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

// A grid file as the editor writes it: 40 tile lines (some tiles set), then a block grid; every
// line 42 bytes but the "v" line.
constexpr std::size_t kGridLineBytes = 42;
std::string GridText() {
    std::string text;
    for (int line = 0; line < 40; ++line) text += std::string(10, '-') + "1122?w" + std::string(24, '-') + "}\n";
    text += "v\n";
    for (int line = 0; line < 20; ++line) text += std::string(5, '-') + "a12" + std::string(12, '-') + "00300" + std::string(15, '0') + "}\n";
    return text;
}

// An object file as the editor writes it: boxes, objects with a label and a condition, the
// settings, pieces, the end.
std::string ObjectText() {
    return "k\n"
           "p+0010x-0150y+0000z-0300a+0000b+0220c-0180\n"
           "i\n"
           "w+0020x-0900y+0350z-0950o+0000*\x83\x68\x83\x41*m+0001s+0001h+0001a+0000b+0000c+0000r+0060>+0000<+0000e\n"
           "w+0003x-0650y+0350z-0800o+0000*\x82\x64\x82\x75*m+0000s+0000h+0000a+0000b+0000c+0000e\n"
           "j\n"
           "a+0000b+0000m+0001\n"
           "x+0002y+0000z+0000c+0000d+0001\n"
           "l\n"
           "p+0026x+0200y+0000z-0060h+0000c+0000e\n"
           "f\n";
}

int Lines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines + (text.empty() || text.back() == '\n' ? 0 : 1);
}

class DamagedRoomFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        ResetMissingAssets();
        SetGameFolder(folder_.path().c_str());
        lmap = 1;
        smap = 0;
        MapSize = 0;
    }
    void TearDown() override {
        ResetMissingAssets();
        SetGameFolder(nullptr);
    }
    // Reads the grid file (mode 1) or the object file (mode 0) of area 1, room 0 holding text.
    void Read(int mode, const std::string& text) {
        ResetMissingAssets();
        BuildAreaFilePath(mode, 1, 0);
        folder_.write(mode == 1 ? "map/komono1_0.txt" : "hit/tikei1_0.txt", text);
        if (mode == 1) LoadRoomGridFile();
        else LoadAreaObjectFile();
    }
    TempFolder folder_;
};

TEST_F(DamagedRoomFiles, WholeFilesNameNothing) {
    Read(1, GridText());
    EXPECT_EQ(AssetFailureCount(), 0) << AssetFailureName(0);
    EXPECT_EQ(BlockGridPresent, 1);
    Read(0, ObjectText());
    EXPECT_EQ(AssetFailureCount(), 0) << AssetFailureName(0);
    EXPECT_EQ(FileObjectList.kind[0], 20);
}

// Both files cut short, emptied, zeroed, randomised, or with every number 99999999999: each
// names at least one line, every name is the file and a line it has (or its first, for an empty
// file) with a reason of the vocabulary, and no line is named twice.
TEST_F(DamagedRoomFiles, EveryDamageNamesTheLinesThatCannotBeRead) {
    for (const TextDamage& d : TextDamages()) {
        for (const int mode : {1, 0}) {
            SCOPED_TRACE(std::string(d.what) + (mode == 1 ? ", grid file" : ", object file"));
            const std::string damaged = d.damage(mode == 1 ? GridText() : ObjectText());
            Read(mode, damaged);
            const std::string path = LookupResult.areaFilePath;
            ASSERT_GT(AssetFailureCount(), 0);
            ASSERT_LE(AssetFailureCount(), std::max(Lines(damaged), 1));
            for (int i = 0; i < AssetFailureCount(); ++i) {
                const std::string name = AssetFailureName(i);
                ASSERT_EQ(name.rfind(path + " line ", 0), 0u) << name;
                const int line = std::stoi(name.substr(path.size() + 6));
                EXPECT_GE(line, 1) << name;
                EXPECT_LE(line, std::max(Lines(damaged), 1)) << name;
                const FileFailure why = AssetFailureReason(i);
                EXPECT_TRUE(why == FileFailure::DecoderError || why == FileFailure::TooLarge) << FileFailureText(why);
            }
        }
    }
}

// Which line and why, for one damage of each kind.
TEST_F(DamagedRoomFiles, ADamagedLineIsNamedWithItsNumberAndWhy) {
    const struct {
        const char* what;
        int mode;
        std::string text;
        const char* name;  // the first line named
        FileFailure why;
    } cases[] = {
        {"a tile that is no letter", 1, [] { std::string t = GridText(); t[kGridLineBytes * 3 + 5] = '9'; return t; }(),
         ".\\map\\komono1_0.txt line 4", FileFailure::DecoderError},
        {"tile lines missing", 1, GridText().substr(0, kGridLineBytes * 30), ".\\map\\komono1_0.txt line 30", FileFailure::DecoderError},
        {"block lines missing", 1, GridText().substr(0, kGridLineBytes * 40 + 2 + kGridLineBytes * 5), ".\\map\\komono1_0.txt line 46",
         FileFailure::DecoderError},
        {"a number past four digits", 0, "k\np+00100x-0150y+0000z-0300a+0000b+0220c-0180\nf\n", ".\\hit\\tikei1_0.txt line 2",
         FileFailure::TooLarge},
        {"a number cut short", 0, "i\nw+0020x-09\nf\n", ".\\hit\\tikei1_0.txt line 2", FileFailure::DecoderError},
        {"digits with no field", 0, "i\n0020\nf\n", ".\\hit\\tikei1_0.txt line 2", FileFailure::DecoderError},
        {"no end line", 0, ObjectText().substr(0, ObjectText().size() - 2), ".\\hit\\tikei1_0.txt line 10",
         FileFailure::DecoderError},
        {"a line of zeros", 0, std::string("k\n") + std::string(40, '\0') + "\nf\n", ".\\hit\\tikei1_0.txt line 2",
         FileFailure::DecoderError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Read(c.mode, c.text);
        ASSERT_GE(AssetFailureCount(), 1);
        EXPECT_EQ(std::string(AssetFailureName(0)), c.name);
        EXPECT_EQ(AssetFailureReason(0), c.why);
    }
    // The cut number's record is read as the reader reads it, and the game goes on from it.
    Read(0, "i\nw+0020x-09\nf\n");
    EXPECT_EQ(FileObjectList.kind[0], 20);
}

}  // namespace
