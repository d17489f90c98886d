// The room grid file: tile letters, the block grid, the writer, and the block edges.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/frame_state.h"
#include "platform/kit_files.h"
#include "story/lookup_result.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

// Uses area 3, room 1, whose grid file lies directly in the map folder as komono3_1.txt. That name
// is fixed in WriteGrid and ReadBack, so it has to change together with lmap and smap.
class RoomGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetGameFolder(folder_.path().c_str());
        std::filesystem::create_directories(folder_.path() / "hit");
        std::filesystem::create_directories(folder_.path() / "map");
        lmap = 3;
        smap = 1;
    }
    void TearDown() override { SetGameFolder(nullptr); }

    void WriteGrid(const std::string& text) { folder_.write("map/komono3_1.txt", text); }
    std::string ReadBack() const {
        std::ifstream in(folder_.path() / "map/komono3_1.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder_;
};

TEST(GridLetters, EveryLetterAndItsInverse) {
    struct Case {
        char ch;
        int kind, turn;
    };
    // The character carries kind and turn together. Kinds 1 to 8 run from "1" to "8" at turn 0,
    // from "#" and "b" to "h" at turn 2, from "A" to "H" at turn 4 and from "J" to "Q" at turn 6.
    // Kind 11 has only "j" and "s", for turns 0 and 2.
    const Case cases[] = {
        {'-', 0, 0},  {'1', 1, 0},  {'8', 8, 0},  {'?', 10, 0}, {'j', 11, 0}, {'r', 19, 0},
        {'<', 91, 0}, {'w', 111, 0}, {'#', 1, 2}, {'b', 2, 2},  {'h', 8, 2},  {'s', 11, 2},
        {'v', 14, 2}, {'*', 15, 2}, {'x', 16, 2}, {'z', 18, 2}, {'=', 19, 2}, {'>', 91, 2},
        {'A', 1, 4},  {'H', 8, 4},  {'J', 1, 6},  {'Q', 8, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        const GridTile tile = DecodeGridChar(c.ch);
        EXPECT_EQ(tile.kind, c.kind);
        EXPECT_EQ(tile.turn, c.turn);
        EXPECT_EQ(EncodeGridChar(c.kind, c.turn), c.ch);
    }
    // "I" lies between "H" and "J" and belongs to neither run, so it decodes to the empty tile.
    const GridTile unknown = DecodeGridChar('I');
    EXPECT_EQ(unknown.kind, 0);
    EXPECT_EQ(unknown.turn, 0);
    // Written whatever the turn, or not writable at all.
    EXPECT_EQ(EncodeGridChar(10, 4), '?');
    EXPECT_EQ(EncodeGridChar(111, 6), 'w');
    // Kinds 11 and 91 have characters for turns 0 and 2 only, and an odd turn has none, so such
    // tiles are lost on saving as "-".
    EXPECT_EQ(EncodeGridChar(11, 4), '-');
    EXPECT_EQ(EncodeGridChar(91, 6), '-');
    EXPECT_EQ(EncodeGridChar(3, 1), '-');
    EXPECT_EQ(EncodeGridChar(9, 0), '-');
    EXPECT_EQ(EncodeGridChar(0, 2), '-');

    EXPECT_EQ(DecodeBlockKindChar('a'), 10);
    EXPECT_EQ(DecodeBlockKindChar('f'), 25);
    EXPECT_EQ(DecodeBlockKindChar('k'), 30);
    EXPECT_EQ(DecodeBlockKindChar('t'), 39);
    EXPECT_EQ(DecodeBlockKindChar('3'), 0);
    // This pair is not symmetric: kind 3 is written as "3", but a digit reads back as 0.
    EXPECT_EQ(EncodeBlockKindChar(3), '3');
    EXPECT_EQ(EncodeBlockKindChar(37), 'r');
    EXPECT_EQ(EncodeBlockKindChar(26), '-');
}

TEST_F(RoomGridTest, ReadsTilesShortLinesAndAShortBlockGrid) {
    // The third line has 40 tiles and then an "8", which would land at index 80 if the reader went
    // past the line's width.
    std::string text = "1#AJ\n2\n" + std::string(40, '-') + "8\n";
    for (int L = 3; L < 40; ++L) text += "}\n";
    text += "v\n";
    // A block line is twenty kinds followed by twenty heights; here kinds 10 and 20 get the
    // heights 1 and 9.
    text += "ax" + std::string(18, '-') + "19" + std::string(18, '0') + "}\n";
    text += "-k" + std::string(18, '-') + "05}\n";  // then the file ends
    WriteGrid(text);
    // Leftovers of the previous room are cleared.
    AreaGridLayers.kind[100][100] = 7;
    BlockGridHeight[70][70] = 4;

    LoadRoomFiles(0);
    // A 40 by 40 room begins at index 40 of the tile grid, and its block grid at index 20. The
    // first index is the position in the line and the second the line number, so [41][40] is the
    // "#".
    EXPECT_EQ(TileKindGrid[40][40], 1);
    EXPECT_EQ(TileTurnGrid[40][40], 0);
    EXPECT_EQ(TileKindGrid[41][40], 1);
    EXPECT_EQ(TileTurnGrid[41][40], 2);
    EXPECT_EQ(TileTurnGrid[42][40], 4);
    EXPECT_EQ(TileTurnGrid[43][40], 6);
    EXPECT_EQ(TileKindGrid[40][41], 2);
    EXPECT_EQ(TileKindGrid[41][41], 0);  // the short line leaves the rest empty
    EXPECT_EQ(TileKindGrid[80][42], 0);  // characters past n are ignored
    EXPECT_EQ(TileKindGrid[100][100], 0);

    EXPECT_EQ(BlockGridPresent, 1);
    EXPECT_EQ(BlockGridKind[20][20], 10);
    EXPECT_EQ(BlockGridKind[21][20], 20);
    EXPECT_EQ(BlockGridHeight[20][20], 1);
    EXPECT_EQ(BlockGridHeight[21][20], 9);
    EXPECT_EQ(BlockGridKind[21][21], 30);
    EXPECT_EQ(BlockGridHeight[21][21], 5);
    EXPECT_EQ(BlockGridKind[20][22], 0);  // block lines missing: empty
    EXPECT_EQ(BlockGridHeight[70][70], -99);  // kind 0 after the edge pass
    // 15 means open on all four sides: the neighbour at [21][20] differs in kind and height, so
    // the two do not join.
    EXPECT_EQ(BlockGridEdge[21][21], 15);
}

TEST_F(RoomGridTest, LargeRoomsHaveEightyLinesAndNoBlockGridWithoutV) {
    MapSize = 20;
    std::string text;
    for (int L = 0; L < 80; ++L) text += std::string(L == 79 ? 79 : 0, '-') + (L == 79 ? "Q" : "") + "}\n";
    text += "n\n";
    WriteGrid(text);
    LoadRoomFiles(0);
    EXPECT_EQ(TileKindGrid[119][119], 8);
    EXPECT_EQ(TileTurnGrid[119][119], 6);
    EXPECT_EQ(BlockGridPresent, 0);
}

TEST_F(RoomGridTest, MissingFileLeavesEverythingCleared) {
    // Puts leftovers in both tile layers and the block grid, since without a file nothing would
    // overwrite them.
    AreaGridLayers.kind[50][50] = 3;
    TileKindGrid[50][50] = 3;
    BlockGridPresent = 1;
    BlockGridKind[25][25] = 10;
    LoadRoomFiles(0);
    EXPECT_EQ(AreaGridLayers.kind[50][50], 0);
    EXPECT_EQ(TileKindGrid[50][50], 0);
    EXPECT_EQ(BlockGridPresent, 0);
    EXPECT_EQ(BlockGridKind[25][25], 0);
}

TEST_F(RoomGridTest, WriterBytesAndReadBack) {
    // The writer saves AreaGridLayers, while the loaded tiles are checked in TileKindGrid and
    // TileTurnGrid.
    AreaGridLayers.kind[40][40] = 5;
    AreaGridLayers.turn[40][40] = 4;
    AreaGridLayers.kind[41][40] = 12;
    AreaGridLayers.turn[41][40] = 6;  // not writable: "-"
    AreaGridLayers.kind[79][40] = 91;
    AreaGridLayers.turn[79][40] = 2;
    AreaGridLayers.kind[40][79] = 111;
    AreaGridLayers.turn[40][79] = 2;
    BuildAreaFilePath(1, lmap, smap);
    ASSERT_EQ(WriteAreaGrid(), 0);
    std::string bytes = ReadBack();
    // Kind 5 at turn 4 is "E" and kind 91 at turn 2 is ">". With 38 dashes between them the line
    // has 40 tiles, then "}" and the line end.
    EXPECT_EQ(bytes.substr(0, 42), "E-" + std::string(37, '-') + ">}\n");
    // With no block grid the tiles are followed by "n", where "v" would announce one.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "n\n");
    EXPECT_EQ(bytes.size(), 40u * 42 + 2);

    BlockGridPresent = 1;
    BlockGridKind[20][20] = 10;
    BlockGridHeight[20][20] = 3;
    BlockGridKind[21][20] = 4;  // a digit: reads back as 0
    // 12 does not fit in one digit and is written as 0, the second character of the "30" below.
    BlockGridHeight[21][20] = 12;
    BlockGridKind[39][39] = 39;
    BlockGridHeight[39][39] = 9;
    BuildAreaFilePath(1, lmap, smap);
    ASSERT_EQ(WriteAreaGrid(), 0);
    bytes = ReadBack();
    // A "v" can also be a tile, but a tile line closes with "}", so this pair matches the marker
    // only.
    const std::size_t block = bytes.find("v\n");
    ASSERT_NE(block, std::string::npos);
    EXPECT_EQ(bytes.substr(block + 2, 42), "a4" + std::string(18, '-') + "30" + std::string(18, '0') + "}\n");

    ResetRoomData();
    LoadRoomFiles(0);
    EXPECT_EQ(TileKindGrid[40][40], 5);
    EXPECT_EQ(TileTurnGrid[40][40], 4);
    EXPECT_EQ(TileKindGrid[41][40], 0);
    EXPECT_EQ(TileKindGrid[79][40], 91);
    EXPECT_EQ(TileTurnGrid[79][40], 2);
    EXPECT_EQ(TileKindGrid[40][79], 111);
    EXPECT_EQ(TileTurnGrid[40][79], 0);
    EXPECT_EQ(BlockGridPresent, 1);
    EXPECT_EQ(BlockGridKind[20][20], 10);
    EXPECT_EQ(BlockGridHeight[20][20], 3);
    EXPECT_EQ(BlockGridKind[21][20], 0);
    EXPECT_EQ(BlockGridKind[39][39], 39);
    EXPECT_EQ(BlockGridHeight[39][39], 9);
}

TEST_F(RoomGridTest, BlockEdgesAndMarks) {
    // r grows to the right and c downwards, which gives the sides named in the cases below their
    // meaning.
    auto put = [](int r, int c, int kind, int height) {
        BlockGridKind[r][c] = kind;
        BlockGridHeight[r][c] = height;
    };
    put(5, 5, 10, 2);  // alone
    put(10, 10, 20, 3);  // a row of three along r
    put(11, 10, 20, 3);
    put(12, 10, 20, 3);
    put(20, 20, 30, 1);  // neighbours of different heights
    put(21, 20, 30, 2);
    put(0, 0, 25, 1);  // at the corner of the grid
    put(40, 40, 5, 1);  // not an edged kind
    put(30, 29, 10, 1);  // kind-10 blocks above, below and right of (30, 30)
    put(30, 31, 10, 1);
    put(31, 30, 10, 1);
    put(50, 49, 10, 1);  // above, below and left of (50, 50)
    put(50, 51, 10, 1);
    put(49, 50, 10, 1);
    // Edges and marks depend on neighbouring cells, so the whole pattern has to be in place first.
    DeriveBlockGridEdges(3, 1);

    struct Case {
        int r, c, edge, mark;
    };
    // (10,10) has an equal block on its right, so left, up and down remain open and the edge is
    // 14. Marks sit on empty cells beside kind-10 blocks: a single block below gives 2, left 4,
    // right 6 and above 8.
    const Case cases[] = {
        {5, 5, 15, 0},
        {5, 4, 0, 2},    // the kind-10 block is below it
        {5, 6, 0, 8},
        {4, 5, 0, 6},
        {6, 5, 0, 4},
        {10, 10, 14, 0},  // left, up and down open
        {11, 10, 19, 0},  // up and down open
        {12, 10, 16, 0},  // right, up and down open
        {20, 20, 15, 0},
        {21, 20, 15, 0},
        {0, 0, 15, 0},
        {40, 40, 0, 0},
        {30, 30, 0, 14},  // right, down and up: 14 in the mark layer
        {50, 50, 0, 16},
        {30, 29, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.c);
        EXPECT_EQ(BlockGridEdge[c.r][c.c], c.edge);
        EXPECT_EQ(BlockGridMark[c.r][c.c], c.mark);
    }
    // An empty cell gets height -99, while the kind-5 block keeps its height although it has no
    // edge.
    EXPECT_EQ(BlockGridHeight[6][6], -99);
    EXPECT_EQ(BlockGridHeight[40][40], 1);
}

}  // namespace
