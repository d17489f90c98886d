#pragma once
// Scenery models of the room, each in its slot of AreaModelHandles behind a loader keyed by
// an id (ModelCacheIds holds the id loaded, 0 none): the far view, the item box, three prop
// sets, two large objects, the box, the mob and the special model. Loading an id already
// held does nothing; any other id frees the slot's model first, and an id the loader does
// not know leaves the slot empty (-1) while its cache entry remembers the id.
//
// A prop set is one model whose frames are separate pieces; loading one parses its row
// strings into PropFrameMasks and PropRowInfo (table 0 = set A, 1 = B, 2 = C), which the
// placed pieces and the height grids read. The slot handles, ModelCacheIds, FarViewFlag,
// FarViewPresent and BoxParameter live in world/area_state.h.
#include <array>
#include <cstdint>

#include "world/prop_rows.h"  // PropRowInfoTable, PropRowInfo

inline constexpr int kPropTables = kPropSetTables;   // sets A, B, C
inline constexpr int kPropRows = kPropRowsPerTable;  // rows 0..19 filled, 20 and 21 stay zero
inline constexpr int kPropRowsParsed = 20;
inline constexpr int kPropFrameDigits = 40;   // frames 0..39 of the prop-set model
inline constexpr int kPropLabelBytes = 6;     // three full-width Shift-JIS characters

// frameMask digit n of a row: 0 frame n is not part of the piece, 1 always drawn, 2 drawn only
// near (scaled distance below 30), 3 only far.
using PropFrameMaskRow = std::array<std::uint8_t, 42>;
inline std::array<std::array<PropFrameMaskRow, kPropRows>, kPropTables> PropFrameMasks{};

// PropRowInfo (world/prop_rows.h) per row: surfaceTag 1 for 'a', 11 for 'k', else 0;
// cullSize 2000 for 'b', 2001 for 'c', else 500; rowHeight from four digits; shapeCode
// (10 spins the piece); a label of six Shift-JIS bytes, zero-filled.

// Maze block kinds 0..19: four quarter flags (above 0 = a wall on that quarter) and a height.
struct MazeBlockWallTableData {
    std::array<std::array<std::uint8_t, 6>, 20> flags{};
    std::array<std::int32_t, 20> height{};
};
inline MazeBlockWallTableData MazeBlockWallTable;

// Puts every table above back to its program-start value (the model slots are reset with
// the area state).
inline void ResetSceneryTables() {
    PropFrameMasks = {};
    PropRowInfo = {};
    MazeBlockWallTable = {};
}

// ---- the loaders (ids 1..127; 0 frees the slot) ----
// Far view (cache entry 0): FarViewFlag 1 for the far views that follow the view at half
// speed; every call sets FarViewPresent to 1.
void LoadFarViewModel(int id);
void LoadItemBoxModel(int id);         // cache entry 1
void LoadPropSetA(int id);             // cache entry 2, table 0, placed-piece kinds 1-20
void LoadPropSetB(int id);             // cache entry 3, table 1, kinds 21-40
void LoadPropSetC(int id);             // cache entry 4, table 2, kinds 41-60
void LoadLargeObjectModel(int id);     // cache entry 5
void LoadLargeObjectAltModel(int id);  // cache entry 6
void LoadBoxModel(int id);             // cache entry 7; BoxParameter 100 for boxes 4 and 9, else 8
void LoadMobModel(int id);             // cache entry 8
void LoadSpecialModel(int id);         // cache entry 9

// Fills rows 0..19 of prop table `table` (0..2) from the row strings of prop set `setId`; a
// row without its own string repeats the row before it, row 0 takes the default string.
void ParsePropSetTable(int setId, int table);

// Fills MazeBlockWallTable for block kinds 1..19 from the wall layout of large object
// `largeObjectId` (101, 105 and 109 have their own, any other id the common one); kind 0 has
// no walls and height 100.
void LoadMazeBlockWallTable(int largeObjectId);
