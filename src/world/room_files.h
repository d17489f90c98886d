#pragma once
// The room's two text files (Shift-JIS, no header): the grid file (floor tiles and an
// optional coarse block grid) and the object file (box volumes, area objects with their
// story conditions, settings and placed pieces). The readers fill the live grids and
// the file lists below; the writers are the map editor's save.
//
// Object file syntax: section lines "k" boxes, "i" objects, "j" settings, "l" pieces,
// "f" end; a record is one line of field letters each followed by an optional sign and
// four digits (a sign holds until the next sign on the line; the value is taken at the
// fourth digit; "*...*" is a label). Coordinates are stored in tenths of world units.
#include <array>
#include <cstdint>

// ---------------------------------------------------------------------------
// File lists: what the last object file read held (cleared before every read).
// ---------------------------------------------------------------------------
inline constexpr int kFileBoxRecords = 50;     // every box slot the writer can write
inline constexpr int kFileObjectRecords = 60;
inline constexpr int kFilePieceRecords = 280;

struct FileBoxArrays {
    std::array<std::int32_t, kFileBoxRecords> x{}, y{}, z{};  // first corner, tenths
    std::array<std::int32_t, kFileBoxRecords> a{}, b{}, c{};  // second corner, tenths
    std::array<std::int32_t, kFileBoxRecords> kind{};
    std::array<std::int32_t, kFileBoxRecords> spare{};  // no reader fills it
};
inline FileBoxArrays FileBoxList;

struct FileObjectArrays {
    std::array<std::int32_t, kFileObjectRecords> kind{}, o{};
    std::array<std::int32_t, kFileObjectRecords> x{}, y{}, z{};
    std::array<std::int32_t, kFileObjectRecords> a{}, b{}, c{};
    std::array<std::int32_t, kFileObjectRecords> m{}, s{}, h{};
    std::array<std::array<std::int32_t, 7>, kFileObjectRecords> condType{}, condMin{}, condMax{};
};
inline FileObjectArrays FileObjectList;

inline constexpr float kFilePieceSizeValue = 500.0f;
struct FilePieceArrays {
    std::array<std::int32_t, kFilePieceRecords> kind{}, h{}, c{};
    std::array<float, kFilePieceRecords> x{}, y{}, z{};  // tenths, as read
    std::array<float, kFilePieceRecords> sizeValue{};    // 500 after a clear
};
inline FilePieceArrays FilePieceList;

// The object/piece record the reader was filling (the editor shows it).
inline std::int32_t checkman = 0;

// Clears the three file lists (piece sizes to 500) and checkman.
void ClearRoomFileLists();
// Puts the file lists back to their program-start value (tests call it in SetUp).
void ResetRoomFileState();

// ---------------------------------------------------------------------------
// Reading.
// ---------------------------------------------------------------------------
// Reads both files of (lmap, smap): the grid file into AreaGridLayers, TileKindGrid and
// TileTurnGrid (with the block edges when it has a block grid), then the object file
// into the file lists, and copies the file's boxes into BoxVolumes. Every caller passes 0.
void LoadRoomFiles(std::int32_t mode);
// Reads the grid file named by LookupResult.areaFilePath (n = 40 + 2 x MapSize lines of
// tiles, then "v" and 20 + MapSize block lines, or anything else for no block grid).
// A missing file leaves the layers and the block grid cleared. Returns 0.
std::int32_t LoadRoomGridFile();
// Reads the object file named by LookupResult.areaFilePath into the file lists; a
// missing file leaves them cleared. Returns 0.
std::int32_t LoadAreaObjectFile();
// Box records 0..49 of FileBoxList into BoxVolumes (corners x 10, editor value 0);
// the box count is not changed.
void ImportEditorPlacements();
// The first free slot of 0..279 gets the piece, and the count rises; a full table
// drops it.
void AddPlacedPiece(std::int32_t kind, float x, float y, float z, std::int32_t facing,
                    std::int32_t visibilityMode, std::int32_t editorHidden, float sizeValue);
// Every piece record of FilePieceList with a kind above 0, in file order, through
// AddPlacedPiece (coordinates x 10, not hidden). Area entry calls it after LoadRoomFiles.
void AddFilePiecesToRoom();
// Edge codes (BlockGridEdge) and kind-10 neighbour marks (BlockGridMark) of the block
// grid; cells of kind 0 get the height -99.
void DeriveBlockGridEdges(std::int32_t area, std::int32_t room);

// Grid letters: the tile of one grid-file character, and the character of a tile.
struct GridTile {
    std::uint8_t kind;
    std::uint8_t turn;
};
GridTile DecodeGridChar(char ch);
char EncodeGridChar(std::int32_t kind, std::int32_t turn);
std::int32_t DecodeBlockKindChar(char ch);
char EncodeBlockKindChar(std::int32_t kind);

// ---------------------------------------------------------------------------
// Writing (the map editor's save).
// ---------------------------------------------------------------------------
// Writes the grid file named by LookupResult.areaFilePath from AreaGridLayers and, when
// BlockGridPresent is above 0, the block grid. Returns 0, or -1 when it cannot be written.
std::int32_t WriteAreaGrid();
// Builds the object file path of (lmap, smap) and writes the box volumes, area objects
// with their conditions, the settings and the placed pieces. Every number must fit the
// four-digit format (|v| < 10000, coordinates after x 0.1): a room holding a value that
// would not read back is not written at all, and standard error says which value, once until
// a save writes or refuses another:
//   "kelvane: could not write .\hit\tikei1_0.txt (/real/hit/tikei1_0.txt): box 3's a is
//    12345, past the four digits the file holds (-9999 to 9999)"
// Every list ends with the record of its last slot, written even when that slot is free: the
// format's own (a reader takes it as an empty record, kind 0, which nothing adds to the room).
// Returns 0, or -1 when nothing was written.
std::int32_t WriteAreaObjectFile();
