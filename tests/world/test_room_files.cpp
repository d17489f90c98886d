// The room object file and its paths: the number syntax, sections and record limits,
// the editor's writer byte for byte, and a full room written and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/frame_state.h"
#include "platform/kit_files.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/number_text.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

// Shift-JIS bytes of the labels the writer uses.
const std::string kSjisDoorClosed = "*\x83\x68\x95\xC2*";  // *ド閉*
const std::string kSjisNone = "*\x96\xB3\x82\xB5*";         // *無し*
// The second byte of a Shift-JIS pair can be an ASCII letter: 0x68 here is "h", which is also a
// field letter of object records. Between two "*" the reader must therefore look for neither
// letters nor digits.
const std::string kSjisDoor = "*\x83\x68\x83\x41*";         // *ドア*
const std::string kSjisOther = "*\x82\x64\x82\x75*";        // *ＥＶ*

// Every test starts from a cleared state and its own temporary game folder, with area 1, room 0
// entered. The object writer, which takes no arguments, then produces hit/tikei1_0.txt, the same
// file ReadObjectText writes by hand, so both sides can be checked on one path.
class RoomFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetGameFolder(folder_.path().c_str());
        // The writers do not create folders: without these two, WriteAreaObjectFile and
        // WriteAreaGrid return -1, as WritersReportAFileThatCannotBeCreated shows.
        std::filesystem::create_directories(folder_.path() / "hit");
        std::filesystem::create_directories(folder_.path() / "map");
        lmap = 1;
        smap = 0;
    }
    // gtest runs this before it destroys the fixture, so the game folder is unset while folder_
    // still exists and no later test inherits its path.
    void TearDown() override { SetGameFolder(nullptr); }

    // Writes the object file of area 1, room 0 and reads it into the file lists.
    void ReadObjectText(const std::string& text) {
        folder_.write("hit/tikei1_0.txt", text);
        // LoadAreaObjectFile takes no path. It reads the file named by the last path built, so
        // this call must come first; mode 0 selects the object file.
        BuildAreaFilePath(0, 1, 0);
        LoadAreaObjectFile();
    }
    // Returns an empty string when the file cannot be opened, so a missing file shows up as a
    // failed comparison and not as an exception.
    std::string ReadBack(const std::string& relative) const {
        // Binary mode keeps line ends and Shift-JIS bytes as they are on disk; text mode on
        // Windows would turn CR LF into LF and hide a difference.
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder_;
};

TEST(RoomPaths, BuildsBothFilesAndSharesTheFallbackFiles) {
    struct Case {
        int mode, area, room;
        const char* path;
    };
    // Mode 0 is the object file and mode 1 the grid file, and their areas differ: area 39 still
    // has its own object file, while the grid of area 30 already falls back. For grids the folder
    // also depends on the area: 4 and 9 lie directly in map, 10 and 29 two folders deeper, and 200
    // and 219 in a folder named after the area.
    const Case cases[] = {
        {0, 12, 3, ".\\hit\\tikei12_3.txt"},
        {1, 12, 3, ".\\map\\komono\\komono\\12_3.txt"},
        {1, 4, 0, ".\\map\\komono4_0.txt"},
        {1, 9, 0, ".\\map\\komono9_0.txt"},
        {1, 10, 0, ".\\map\\komono\\komono\\10_0.txt"},
        {1, 29, 42, ".\\map\\komono\\komono\\29_42.txt"},
        {1, 200, 5, ".\\map\\komono\\map200\\komono200_5.txt"},
        {1, 219, 1, ".\\map\\komono\\map219\\komono219_1.txt"},
        {0, 39, 1, ".\\hit\\tikei39_1.txt"},
        {0, 219, 7, ".\\hit\\tikei219_7.txt"},
        // Areas without files of their own share the "\komono\0" file of their room.
        {0, 40, 0, ".\\hit\\tikei\\komono\\0_0.txt"},
        {0, 0, 2, ".\\hit\\tikei\\komono\\0_2.txt"},
        {0, 199, 2, ".\\hit\\tikei\\komono\\0_2.txt"},
        {0, 220, 2, ".\\hit\\tikei\\komono\\0_2.txt"},
        {1, 30, 4, ".\\map\\komono\\komono\\0_4.txt"},
        {1, 35, 4, ".\\map\\komono\\komono\\0_4.txt"},
        {1, 0, 0, ".\\map\\komono\\komono\\0_0.txt"},
        {1, -3, 0, ".\\map\\komono\\komono\\0_0.txt"},
        // Rooms past 42 (and negative rooms) share room "_0".
        {0, 1, 43, ".\\hit\\tikei1_0.txt"},
        {1, 1, -1, ".\\map\\komono1_0.txt"},
    };
    for (const Case& c : cases) {
        // The copy into a std::string makes the comparison one of text; comparing the returned
        // pointer would test addresses. The same path must also be left in LookupResult, where the
        // loaders take it from.
        const std::string returned = BuildAreaFilePath(c.mode, c.area, c.room);
        EXPECT_EQ(returned, c.path) << c.mode << " " << c.area << " " << c.room;
        EXPECT_EQ(LookupResult.areaFilePath, c.path);
    }
    // An unknown mode must also wipe the path left by the last case, or a following load would
    // read that earlier room's file.
    EXPECT_STREQ(BuildAreaFilePath(2, 1, 0), "");
    EXPECT_EQ(LookupResult.areaFilePath, "");
}

TEST(NumberText, FormatSigned4) {
    // The second argument decides whether a positive number gets a sign: 0 gives "+0012", while -1
    // gives bare digits, as in "0007". A number of more than four digits keeps its last three
    // behind an "x", so 12345 becomes "x345".
    EXPECT_STREQ(FormatSigned4(7, -1), "0007");
    EXPECT_STREQ(FormatSigned4(-12, 0), "-0012");
    EXPECT_STREQ(FormatSigned4(12, 0), "+0012");
    EXPECT_STREQ(FormatSigned4(0, 0), "+0000");
    EXPECT_STREQ(FormatSigned4(-9999, 0), "-9999");
    EXPECT_STREQ(FormatSigned4(12345, -1), "x345");
    // INT32_MIN is -2147483648, whose negation does not fit in an int32, so the digits cannot come
    // from a plain sign flip. The last three are 648.
    EXPECT_STREQ(FormatSigned4(INT32_MIN, 0), "-x648");
}

TEST_F(RoomFilesTest, NumberSyntaxSignsDigitsAndLabels) {
    struct Case {
        std::string line;
        int x, y, o, m;
    };
    // Letters pick the field, and the fourth digit stores the number with the sign seen last. In
    // the second case the minus before 0012 is still in force at y, so 0003 becomes -3. In the
    // fourth, the two digits of x+12 never reach four, and y starts its own count and gets 34.
    const Case cases[] = {
        {"w+0001x-0012y+0003e", -12, 3, 0, 0},
        {"w+0001x-0012y0003e", -12, -3, 0, 0},   // the sign carries along the line
        {"w+0001x+12345y+0001e", 1234, 1, 0, 0},  // taken at the fourth digit
        {"w+0001x+12y+0034e", 0, 34, 0, 0},       // three digits or fewer: no value
        {"w+0001x + 0 0 1 2e", 12, 0, 0, 0},      // other bytes are skipped
        {"w+0001o+0007" + kSjisDoorClosed + "m+0005e", 0, 0, 7, 5},
        {"w+0001o+0007*x1234m5678*m+0005e", 0, 0, 7, 5},  // a label carries no value
        {"w+0001o+00*a*07e", 0, 0, 0, 0},         // "*" restarts the digit count
        {"w+0001d+0099m+0004e", 0, 0, 0, 4},      // "d" has no destination
        {"w-0001x0005m+0006e", -5, 0, 0, 6},      // the kind is negative, so is x
    };
    for (const Case& c : cases) {
        // "i" opens the object section and "f" ends the data, so each case is a file with exactly
        // one object, which is why checkman must be 1.
        ReadObjectText("i\n" + c.line + "\nf\n");
        SCOPED_TRACE(c.line);
        EXPECT_EQ(FileObjectList.x[0], c.x);
        EXPECT_EQ(FileObjectList.y[0], c.y);
        EXPECT_EQ(FileObjectList.o[0], c.o);
        EXPECT_EQ(FileObjectList.m[0], c.m);
        EXPECT_EQ(checkman, 1);
    }
    // The sign applies to the kind itself as well, so a negative kind is stored as it stands and
    // not taken for an empty record.
    ReadObjectText("i\nw-0001x0005e\n");
    EXPECT_EQ(FileObjectList.kind[0], -1);
}

TEST_F(RoomFilesTest, BoxRecordsEndAtTheirLastField) {
    // The first line lacks "c": the second line's fields fill the same record.
    ReadObjectText(
        "k\n"
        "p+0001x+0010y+0020z+0030a+0040b+0050\n"
        "p+0002x+0011c+0099p+0007\n"
        "p+0003x-0001y-0002z-0003a+0004b+0005c+0006\n"
        "f\n");
    // The second line overwrites kind and x (1 to 2, 10 to 11) and supplies c, while y, z, a and b
    // stay from the first line.
    EXPECT_EQ(FileBoxList.kind[0], 2);
    EXPECT_EQ(FileBoxList.x[0], 11);
    EXPECT_EQ(FileBoxList.y[0], 20);
    EXPECT_EQ(FileBoxList.b[0], 50);
    EXPECT_EQ(FileBoxList.c[0], 99);
    EXPECT_EQ(FileBoxList.kind[1], 3);  // the rest of the "c" line was ignored
    EXPECT_EQ(FileBoxList.z[1], -3);
    EXPECT_EQ(FileBoxList.c[1], 6);
    // Only two records reached a "c", so the third slot stays empty.
    EXPECT_EQ(FileBoxList.kind[2], 0);

    // The import turns file tenths back into room units: x -1 becomes x1 -10 and c 6 becomes z2
    // 60. So x, y, z give the first corner and a, b, c the second.
    ImportEditorPlacements();
    EXPECT_EQ(BoxVolumes.kind[1], 3);
    EXPECT_EQ(BoxVolumes.x1[1], -10);
    EXPECT_EQ(BoxVolumes.z2[1], 60);
    EXPECT_EQ(BoxVolumes.count, 0);  // the count is area entry's
}

TEST_F(RoomFilesTest, RecordLimitsKeepFiveConditionsAndSixtyObjects) {
    std::string text = "i\n";
    // Object 0 has six conditions.
    text += "w+0001";
    // Condition k gets type 10 + k, minimum k and maximum 100 + k: for k = 2 the text is
    // "r+0012>+0002<+0102". The values differ so that a mixed-up column or field shows.
    for (int k = 1; k <= 6; ++k) {
        text += "r+00" + std::to_string(10 + k) + ">+000" + std::to_string(k) + "<+010" +
                std::to_string(k);
    }
    text += "e\n";
    // With object 0 these make 61, one more than the list holds. Object i carries o = i, so each
    // kept row can be recognised by its number.
    for (int i = 1; i <= 60; ++i) text += "w+0003o+" + std::string(FormatSigned4(i, -1)) + "e\n";
    text += "f\n";
    ReadObjectText(text);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(FileObjectList.condType[0][k], 11 + k);
        EXPECT_EQ(FileObjectList.condMin[0][k], 1 + k);
        EXPECT_EQ(FileObjectList.condMax[0][k], 101 + k);
    }
    // Columns 5 and 6 lie behind the five kept conditions; the sixth one must not spill into them.
    EXPECT_EQ(FileObjectList.condType[0][5], 0);
    EXPECT_EQ(FileObjectList.condType[0][6], 0);
    EXPECT_EQ(FileObjectList.o[59], 59);  // the 61st object (o 60) is dropped
    // The count includes the dropped object, so it can be larger than the number of filled rows.
    EXPECT_EQ(checkman, 61);
}

TEST_F(RoomFilesTest, SectionsAndTheEndOfData) {
    ReadObjectText(
        "w+0007x+0001e\n"             // "w" opens the object section by itself
        "j\n"
        "a+0020b+0030m+0004\n"        // settings are not read
        "l\n"
        "p+0021x+0012y-0003z+0004h+0090c-0010e\n"
        "f\n"
        "p+0022e\n");                 // nothing after "f" is examined
    EXPECT_EQ(FileObjectList.kind[0], 7);
    EXPECT_EQ(FileObjectList.x[0], 1);
    EXPECT_EQ(FilePieceList.kind[0], 21);
    EXPECT_FLOAT_EQ(FilePieceList.x[0], 12.0f);
    EXPECT_FLOAT_EQ(FilePieceList.y[0], -3.0f);
    EXPECT_EQ(FilePieceList.h[0], 90);
    EXPECT_EQ(FilePieceList.c[0], -10);
    EXPECT_EQ(FilePieceList.kind[1], 0);
    // An empty piece slot is not all zero: its size is preset to 500.
    EXPECT_FLOAT_EQ(FilePieceList.sizeValue[1], 500.0f);
    // The "j" section held a+0020, b+0030 and m+0004, and MapSize still has its reset value.
    EXPECT_EQ(MapSize, 0);

    // Without "f" the file is read to its end.
    ReadObjectText("l\np+0021e\np+0022e");
    EXPECT_EQ(FilePieceList.kind[1], 22);
}

TEST_F(RoomFilesTest, MissingObjectFileLeavesTheListsEmpty) {
    // Fills the lists first, so the checks below prove that a failed open clears them and not
    // merely that they began empty.
    ReadObjectText("i\nw+0003e\n");
    BuildAreaFilePath(0, 2, 0);
    LoadAreaObjectFile();
    EXPECT_EQ(FileObjectList.kind[0], 0);
    EXPECT_EQ(checkman, 0);
    // The preset size must reach the last piece slot, 279, and not just the first ones.
    EXPECT_FLOAT_EQ(FilePieceList.sizeValue[279], 500.0f);
}

TEST_F(RoomFilesTest, WriterBytesOfASmallRoom) {
    // Positions go to the file in tenths and are cut, not rounded: 409 becomes 40, 125.0f becomes
    // 12 and -345.0f becomes -34, where rounding down would give -35.
    BoxVolumes.kind[0] = 1;
    BoxVolumes.x1[0] = 100;
    BoxVolumes.y1[0] = -205;  // tenths truncate toward zero
    BoxVolumes.z1[0] = 300;
    BoxVolumes.x2[0] = 409;
    BoxVolumes.y2[0] = 500;
    BoxVolumes.z2[0] = 600;
    AreaObjects.wpp[0] = 94;
    AreaObjects.wpx[0] = 125.0f;
    AreaObjects.wpz[0] = -345.0f;
    AreaObjects.wpno[0] = 2;
    AreaObjects.wjm[0] = 1;
    AreaObjects.wjs[0] = 2;
    AreaObjects.wjh[0] = 3;
    // Slot 0 stays free, so the writer has to look past a gap: the condition in slot 1 still
    // appears, as r+0060>+0010<-0001.
    AreaObjects.condType[0][1] = 60;  // only present conditions are written
    AreaObjects.condMin[0][1] = 10;
    AreaObjects.condMax[0][1] = -1;
    // Kind 92 is written as 90 with the label *ドア*, so the difference between the two does not
    // survive a save.
    AreaObjects.wpp[1] = 92;
    // Different values show which letter each setting goes to: BgmRequest 1 is written as m,
    // WallMethod 20 as b and RoomFogPreset 4 as d.
    BgmRequest = 1;
    MapSize = 0;
    WallMethod = 20;
    RoomFogPreset = 4;

    // The writer finds its own path from lmap and smap, so no BuildAreaFilePath call comes first.
    ASSERT_EQ(WriteAreaObjectFile(), 0);
    const std::string zeros6 = "a+0000b+0000c+0000";
    // The box line of zeros is slot 49 and the object line with *無し* is row 59, both free but
    // written anyway. There is no "l" line, since no piece is placed.
    const std::string expected =
        "k\n"
        "p+0001x+0010y-0020z+0030a+0040b+0050c+0060\n"
        "p+0000x+0000y+0000z+0000a+0000b+0000c+0000\n"
        "i\n"
        "w+0094x+0012y+0000z-0034o+0002" + kSjisDoorClosed + "m+0001s+0002h+0003" + zeros6 +
        "r+0060>+0010<-0001e\n"
        "w+0090x+0000y+0000z+0000o+0000" + kSjisDoor + "m+0000s+0000h+0000" + zeros6 + "e\n"
        "w+0000x+0000y+0000z+0000o+0000" + kSjisNone + "m+0000s+0000h+0000" + zeros6 + "e\n"
        "j\n"
        "a+0000b+0020m+0001\n"
        "x+0000y+0000z+0000c+0000d+0004\n"
        "f\n";
    EXPECT_EQ(ReadBack("hit/tikei1_0.txt"), expected);
}

TEST_F(RoomFilesTest, WriterRefusesNumbersWiderThanFourDigits) {
    // The old contents serve as a marker: a refusal must come before the file is opened for
    // writing, since opening would already have emptied it.
    folder_.write("hit/tikei1_0.txt", "old");
    struct Case {
        const char* what;
        void (*set)();
    };
    // Positions and corners are limited after the division by ten, so 100000 is too wide as 10000,
    // while parameters and condition bounds go out undivided. Lambdas without a capture convert to
    // the plain function pointer in Case.
    const Case cases[] = {
        {"parameter", [] { AreaObjects.wjm[3] = 12345; }},
        {"negative parameter", [] { AreaObjects.wjh[3] = -10000; }},
        {"position", [] { AreaObjects.wpx[3] = 100000.0f; }},
        {"box corner", [] { BoxVolumes.kind[2] = 1; BoxVolumes.z2[2] = 100000; }},
        {"condition", [] { AreaObjects.condType[3][0] = 60; AreaObjects.condMin[3][0] = 20000; }},
        {"piece", [] { AddPlacedPiece(3, 0.0f, -123456.0f, 0.0f, 0, 0, 0, 500.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the wide value of the previous case, which would otherwise cause the refusal by
        // itself.
        ResetRoomData();
        // Row 3 must hold an object, or its parameters would not be written and could not be
        // refused.
        AreaObjects.wpp[3] = 1;
        c.set();
        EXPECT_EQ(WriteAreaObjectFile(), -1);
        EXPECT_EQ(ReadBack("hit/tikei1_0.txt"), "old");
    }
    // The widest values that fit are written and read back.
    ResetRoomData();
    AreaObjects.wpp[0] = 1;
    AreaObjects.wjm[0] = 9999;
    AreaObjects.wjs[0] = -9999;
    // 99999.0f is cut to 9999, the largest coordinate that fits; one unit more would give 10000
    // and be refused.
    AreaObjects.wpx[0] = 99999.0f;
    ASSERT_EQ(WriteAreaObjectFile(), 0);
    // Uses the path that WriteAreaObjectFile has just left in LookupResult.
    LoadAreaObjectFile();
    EXPECT_EQ(FileObjectList.m[0], 9999);
    EXPECT_EQ(FileObjectList.s[0], -9999);
    EXPECT_EQ(FileObjectList.x[0], 9999);
}

TEST_F(RoomFilesTest, WritersReportAFileThatCannotBeCreated) {
    lmap = 5;  // no .\hit or .\map folder in the game folder
    std::filesystem::remove_all(folder_.path() / "hit");
    std::filesystem::remove_all(folder_.path() / "map");
    EXPECT_EQ(WriteAreaObjectFile(), -1);
    // WriteAreaGrid saves to the path already in LookupResult, unlike WriteAreaObjectFile, so the
    // grid path has to be built here.
    BuildAreaFilePath(1, 5, 0);
    EXPECT_EQ(WriteAreaGrid(), -1);
}

// A room with every box, object, condition and piece the writer can write.
void FillFullRoom() {
    for (int i = 0; i < kBoxVolumeFileSlots; ++i) {
        // Kinds run from 1 to 14 and never 0, since 0 marks a free slot and the writer would leave
        // it out.
        BoxVolumes.kind[i] = 1 + i % 14;
        // All corners are multiples of ten, because the file keeps only tenths and any other value
        // would come back changed: 409 would return as 400.
        BoxVolumes.x1[i] = (i * 37 - 900) * 10;
        BoxVolumes.y1[i] = -i * 10;
        // 99990 is stored as 9999 and the -99990 of z2 as -9999, the two ends of the four-digit
        // range.
        BoxVolumes.z1[i] = 99990 - i * 10;
        BoxVolumes.x2[i] = i * 100;
        BoxVolumes.y2[i] = 2000 + i * 10;
        BoxVolumes.z2[i] = -99990 + i * 10;
    }
    const int kinds[] = {1, 3, 40, 90, 92, 94, 95, 150, 151, 170, 310, 122};
    for (int i = 0; i < kAreaObjectRows; ++i) {
        // The list includes 92, the one kind here that reads back differently, as 90.
        AreaObjects.wpp[i] = kinds[i % 12];
        AreaObjects.wpx[i] = static_cast<float>(i * 130 - 4000);
        AreaObjects.wpy[i] = static_cast<float>(-i * 20);
        AreaObjects.wpz[i] = static_cast<float>(39990 - i * 10);
        AreaObjects.jx[i] = static_cast<float>(-i * 10);
        AreaObjects.jy[i] = 500.0f;
        AreaObjects.jz[i] = static_cast<float>(i * 1000);
        AreaObjects.wpno[i] = i;
        // Object numbers and parameters are not divided by ten, so they must stay below 10000
        // themselves: the last row gets 9059 in wjm.
        AreaObjects.wjm[i] = 9000 + i;
        AreaObjects.wjs[i] = -i;
        AreaObjects.wjh[i] = i % 9;
        for (int k = 0; k < kConditionsPerObject; ++k) {
            // The type must not be 0, as only present conditions are written. The last of the five
            // is 60 and the others range from 1 to 19.
            AreaObjects.condType[i][k] = k == 4 ? 60 : 1 + (i + k) % 19;
            AreaObjects.condMin[i][k] = k - 1;
            AreaObjects.condMax[i][k] = 100 * k - 1;
        }
    }
    for (int i = 0; i < kPlacedPieceSlots; ++i) {
        // The argument before the size is 0 because hidden pieces are not saved. x runs from -1400
        // to 1390 in steps of ten, so it survives the tenths.
        AddPlacedPiece(1 + i % 60, static_cast<float>(i * 10 - 1400), static_cast<float>(i * 20),
                       static_cast<float>(-i * 30), (i % 5) * 2, (i % 3) * 2 - 2, 0, 500.0f);
    }
}

TEST_F(RoomFilesTest, AFullRoomSavedByTheEditorReadsBackWhole) {
    FillFullRoom();
    // Copies by value, because the writer and the readers share these globals and ResetRoomData
    // below wipes them.
    const BoxVolumeArrays boxes = BoxVolumes;
    const AreaObjectArrays objects = AreaObjects;
    const PlacedPieceArrays pieces = PlacedPieces;
    ASSERT_EQ(WriteAreaObjectFile(), 0);

    const std::string bytes = ReadBack("hit/tikei1_0.txt");
    int lines = 0;
    for (char ch : bytes) lines += ch == '\n';
    // The terms are "k" and 50 boxes, "i" and 60 objects, "j" and its two lines, "l" and 280
    // pieces, then "f": 397 lines.
    EXPECT_EQ(lines, 1 + 50 + 1 + 60 + 1 + 2 + 1 + 280 + 1);
    // The first box line starts at offset 2, after "k" and its line end. Seven fields of six
    // characters and the line end make 43, so the line end stands at offset 44.
    EXPECT_EQ(bytes.find('\n', 2), 2u + 43 - 1);  // a box line is 43 bytes

    ResetRoomData();
    // Entering a room takes three calls: this one reads the files and brings the boxes in, and the
    // next two move the objects and the pieces from the file lists into the room.
    LoadRoomFiles(0);
    FillAreaObjectsFromFile();
    AddFilePiecesToRoom();

    for (int i = 0; i < kBoxVolumeFileSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(BoxVolumes.kind[i], boxes.kind[i]);
        EXPECT_EQ(BoxVolumes.x1[i], boxes.x1[i]);
        EXPECT_EQ(BoxVolumes.y1[i], boxes.y1[i]);
        EXPECT_EQ(BoxVolumes.z1[i], boxes.z1[i]);
        EXPECT_EQ(BoxVolumes.x2[i], boxes.x2[i]);
        EXPECT_EQ(BoxVolumes.y2[i], boxes.y2[i]);
        EXPECT_EQ(BoxVolumes.z2[i], boxes.z2[i]);
    }
    for (int i = 0; i < kAreaObjectRows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(AreaObjects.wpp[i], objects.wpp[i] == 92 ? 90 : objects.wpp[i]);
        EXPECT_EQ(AreaObjects.wpx[i], objects.wpx[i]);
        EXPECT_EQ(AreaObjects.wpy[i], objects.wpy[i]);
        EXPECT_EQ(AreaObjects.wpz[i], objects.wpz[i]);
        EXPECT_EQ(AreaObjects.jx[i], objects.jx[i]);
        EXPECT_EQ(AreaObjects.jy[i], objects.jy[i]);
        EXPECT_EQ(AreaObjects.jz[i], objects.jz[i]);
        EXPECT_EQ(AreaObjects.wpno[i], objects.wpno[i]);
        EXPECT_EQ(AreaObjects.wjm[i], objects.wjm[i]);
        EXPECT_EQ(AreaObjects.wjs[i], objects.wjs[i]);
        EXPECT_EQ(AreaObjects.wjh[i], objects.wjh[i]);
        EXPECT_EQ(AreaObjects.condType[i], objects.condType[i]);
        EXPECT_EQ(AreaObjects.condMin[i], objects.condMin[i]);
        EXPECT_EQ(AreaObjects.condMax[i], objects.condMax[i]);
    }
    // Entry fills the emptied slots in file order, so the comparison by index holds only if no
    // piece was lost.
    EXPECT_EQ(PlacedPieces.count, kPlacedPieceSlots);
    for (int i = 0; i < kPlacedPieceSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PlacedPieces.kind[i], pieces.kind[i]);
        EXPECT_EQ(PlacedPieces.x[i], pieces.x[i]);
        EXPECT_EQ(PlacedPieces.y[i], pieces.y[i]);
        EXPECT_EQ(PlacedPieces.z[i], pieces.z[i]);
        EXPECT_EQ(PlacedPieces.facing[i], pieces.facing[i]);
        EXPECT_EQ(PlacedPieces.visibilityMode[i], pieces.visibilityMode[i]);
    }
}

TEST_F(RoomFilesTest, WriterLeavesOutEmptySlotsAndHiddenPieces) {
    // Slots are not kept: used ones are packed together in the file, so box 7 comes back as record
    // 0 and object row 12 as row 0. The o value 12 still tells which number the object had.
    BoxVolumes.kind[7] = 2;
    BoxVolumes.x1[7] = 70;
    AreaObjects.wpp[12] = 3;
    AreaObjects.wpno[12] = 12;
    AddPlacedPiece(5, 10.0f, 0.0f, 0.0f, 0, 0, 1, 500.0f);  // hidden in the editor
    AddPlacedPiece(6, 20.0f, 0.0f, 0.0f, 0, 0, 0, 500.0f);
    ASSERT_EQ(WriteAreaObjectFile(), 0);
    ResetRoomData();
    BuildAreaFilePath(0, 1, 0);
    LoadAreaObjectFile();
    EXPECT_EQ(FileBoxList.kind[0], 2);
    EXPECT_EQ(FileBoxList.x[0], 7);
    EXPECT_EQ(FileBoxList.kind[1], 0);  // the always-written slot 49
    EXPECT_EQ(FileObjectList.kind[0], 3);
    EXPECT_EQ(FileObjectList.o[0], 12);
    EXPECT_EQ(checkman, 2);  // "l" restarts the count: two pieces (the last slot always)
    EXPECT_EQ(FilePieceList.kind[0], 6);
    EXPECT_EQ(FilePieceList.kind[1], 0);

    // No pieces: no piece section.
    ResetRoomData();
    // Without any piece even the record of slot 279 is left out, the one exception to the rule
    // that a list's last slot is written.
    ASSERT_EQ(WriteAreaObjectFile(), 0);
    EXPECT_EQ(ReadBack("hit/tikei1_0.txt").find("\nl\n"), std::string::npos);
}

// Each list of a saved room ends with the record of the list's last slot (box 49, object 59,
// piece 279), written even while that slot is free: the room file's format has it. The reader
// does not rely on it: a file without those records enters as the same room.
TEST_F(RoomFilesTest, EachListEndsWithItsLastSlotAndEntersTheSameWithoutIt) {
    // The record lines of each section ("k", "i", "l"), in order.
    const auto sections = [](const std::string& text) {
        std::map<char, std::vector<std::string>> lists;
        char section = 0;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            // Without a last line end find returns npos, and npos + 1 would wrap to 0 and start
            // the text over.
            at = end == std::string::npos ? text.size() : end + 1;
            // A one-character line names the section for the lines after it; a bare "f" only
            // changes the section and adds no entry.
            if (line.size() == 1) section = line[0];
            else lists[section].push_back(line);
        }
        return lists;
    };
    // Enters the room from the file on disk and returns values, not references, so the first
    // result survives the reset made by the second call.
    const auto enter = [] {
        ResetRoomData();
        LoadRoomFiles(0);
        FillAreaObjectsFromFile();
        AddFilePiecesToRoom();
        return std::tuple(BoxVolumes.kind, BoxVolumes.x2, AreaObjects.wpp, AreaObjects.wpx, AreaObjects.condType,
                          PlacedPieces.kind, PlacedPieces.z, PlacedPieces.count);
    };
    for (const bool lastSlotsUsed : {false, true}) {
        SCOPED_TRACE(lastSlotsUsed ? "the last slots used" : "the last slots free");
        ResetRoomData();
        BoxVolumes.kind[2] = 1;
        BoxVolumes.x2[2] = 1000;
        BoxVolumes.kind[7] = 9;
        AreaObjects.wpp[30] = 25;
        AreaObjects.wpx[30] = 1500.0f;
        AreaObjects.condType[30][0] = 60;
        AddPlacedPiece(5, 0.0f, 0.0f, 2500.0f, 8, 0, 0, 500.0f);
        AddPlacedPiece(6, 0.0f, 0.0f, -2500.0f, 8, 0, 0, 500.0f);
        // The last slots are set directly, as AddPlacedPiece takes the first free one and would
        // not reach slot 279 here. The piece count therefore has to be raised by hand.
        if (lastSlotsUsed) {
            BoxVolumes.kind[kBoxVolumeFileSlots - 1] = 40;
            AreaObjects.wpp[kAreaObjectRows - 1] = 3;
            PlacedPieces.kind[kPlacedPieceSlots - 1] = 7;
            ++PlacedPieces.count;
        }
        ASSERT_EQ(WriteAreaObjectFile(), 0);
        const std::string written = ReadBack("hit/tikei1_0.txt");
        auto lists = sections(written);
        // Two entries of each list, and the last slot's record, used or free.
        ASSERT_EQ(lists['k'].size(), 3u);
        ASSERT_EQ(lists['i'].size(), 2u);  // one object, and row 59
        ASSERT_EQ(lists['l'].size(), 3u);
        EXPECT_EQ(lists['k'].back().substr(0, 6), lastSlotsUsed ? "p+0040" : "p+0000");
        EXPECT_EQ(lists['i'].back().substr(0, 6), lastSlotsUsed ? "w+0003" : "w+0000");
        EXPECT_EQ(lists['l'].back().substr(0, 6), lastSlotsUsed ? "p+0007" : "p+0000");
        // Has to run before the file is replaced below, as enter() reads whatever is on disk.
        const auto withThem = enter();

        // The same file without the records of the free last slots.
        std::string without = written;
        // Used last records are real entries, so only free ones are removed; in the used case the
        // file is written back unchanged.
        if (!lastSlotsUsed) {
            for (const std::string& line : {lists['k'].back(), lists['i'].back(), lists['l'].back()}) {
                // find returns the first match, which is the right line: the other records of its
                // section have a kind above 0, and a box line differs from a piece line by its
                // fields.
                without.erase(without.find(line + "\n"), line.size() + 1);
            }
        }
        folder_.write("hit/tikei1_0.txt", without);
        EXPECT_EQ(enter(), withThem);
        // Slots 2 and 7 have moved up to 0 and 1, as the records are entered in file order without
        // gaps.
        EXPECT_EQ(BoxVolumes.kind[0], 1);
        EXPECT_EQ(BoxVolumes.kind[1], 9);
        EXPECT_EQ(AreaObjects.wpp[0], 25);
        // The count covers real pieces only: the two added above, and the one in slot 279 when it
        // is used.
        EXPECT_EQ(PlacedPieces.count, lastSlotsUsed ? 3 : 2);
    }
}

TEST_F(RoomFilesTest, AddPlacedPieceTakesTheFirstFreeSlotAndDropsWhenFull) {
    for (int i = 0; i < kPlacedPieceSlots; ++i) AddPlacedPiece(1, 0, 0, 0, 0, 0, 0, 500.0f);
    // Frees slot 4 without touching the count, which stays at 280.
    PlacedPieces.kind[4] = 0;
    AddPlacedPiece(9, 1.0f, 2.0f, 3.0f, 90, -4, 0, 250.0f);
    EXPECT_EQ(PlacedPieces.kind[4], 9);
    EXPECT_EQ(PlacedPieces.visibilityMode[4], -4);
    EXPECT_EQ(PlacedPieces.sizeValue[4], 250.0f);
    // No slot is free now, so this call must change nothing: the count stays at 281, one for each
    // successful call, and the entries behind the 280 slots stay empty.
    AddPlacedPiece(9, 1.0f, 2.0f, 3.0f, 90, 0, 0, 250.0f);
    EXPECT_EQ(PlacedPieces.count, kPlacedPieceSlots + 1);
    EXPECT_EQ(PlacedPieces.kind[280], 0);
    EXPECT_EQ(PlacedPieces.kind[281], 0);
}

// Random mutations of a written room never crash the readers.
TEST_F(RoomFilesTest, MalformedAndTruncatedFilesNeverCrash) {
    // Starts from a full room so that the damage falls on lists already at their limits, where one
    // extra record would run past the end.
    FillFullRoom();
    ASSERT_EQ(WriteAreaObjectFile(), 0);
    const std::string objectText = ReadBack("hit/tikei1_0.txt");
    // Forty tile lines, then "v" and twenty block lines of twenty kinds and twenty heights.
    // Changing the letter with the line number brings different tile groups into the text.
    std::string gridText;
    for (int L = 0; L < 40; ++L) gridText += std::string(40, "1#AJ?w-<>xs"[L % 11]) + "}\n";
    gridText += "v\n";
    for (int L = 0; L < 20; ++L) gridText += std::string(20, "axgk"[L % 4]) + "12345678901234567890}\n";

    // A fixed seed makes a failing round repeat on the next run.
    std::mt19937 random(12345);
    // Mostly bytes the readers react to, along with two Shift-JIS lead bytes, so edits often form
    // half-valid syntax and not just noise.
    const std::string alphabet = "kijlfpxyzabcwomshr<>ed*+-0123456789v\n\r \x83\x82";
    for (int round = 0; round < 300; ++round) {
        for (int fileKind = 0; fileKind < 2; ++fileKind) {
            std::string text = fileKind == 0 ? objectText : gridText;
            // Adding one to the size lets the result be anything from empty to the whole text, and
            // avoids a division by zero.
            text.resize(random() % (text.size() + 1));  // truncated
            const int edits = static_cast<int>(random() % 40);
            for (int e = 0; e < edits && !text.empty(); ++e) {
                const std::size_t at = random() % text.size();
                switch (random() % 3) {
                    case 0: text[at] = static_cast<char>(random() % 256); break;
                    case 1: text[at] = alphabet[random() % alphabet.size()]; break;
                    // Inserts up to 299 letters in one place, so lines grow far beyond their
                    // normal length.
                    default: text.insert(at, std::string(random() % 300, 'x')); break;
                }
            }
            folder_.write(fileKind == 0 ? "hit/tikei1_0.txt" : "map/komono1_0.txt", text);
        }
        // The number of grid lines depends on MapSize (20 gives 80 lines), so the limits of int8
        // try both a very large and a negative size. Round 35 fits both conditions and gets 127.
        MapSize = static_cast<std::int8_t>(round % 7 == 0 ? 127 : (round % 5 == 0 ? -128 : 0));
        LoadRoomFiles(0);
        FillAreaObjectsFromFile();
        AddFilePiecesToRoom();
        // The bound is loose: it only catches a record count that has run away.
        ASSERT_LE(checkman, 100000);
    }
}

}  // namespace
