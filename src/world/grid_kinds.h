#pragma once
// The kinds the room grid file gives its two grids: the tile kinds of TileKindGrid (and layer A
// of AreaGridLayers), one per 500-unit tile, and the block kinds of BlockGridKind, one per
// 1000-unit block of an editor-made room. The letter each is written as in the grid file is in
// the comment.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

// The tile kinds that mean the same in every room; the kinds not named here (1 to 8, 11 to 19,
// 91) are wall shapes whose walls the room's large object decides.
enum class TileKind : std::int32_t {
    None = 0,          // "-"
    SolidWall = 10,    // "?": all four quarter cells walled off
    SolidWallW = 111,  // "w": walled off as SolidWall
};
inline constexpr std::int32_t TileKindNumber(TileKind kind) { return static_cast<std::int32_t>(kind); }
// Whether a tile kind is the given kind, or one of the given kinds.
inline constexpr bool IsTileKind(std::int32_t kind, TileKind is) { return kind == TileKindNumber(is); }
inline constexpr bool IsTileKindIn(std::int32_t kind, std::initializer_list<TileKind> kinds) {
    return IsValueIn(kind, kinds);
}

// The block kinds (0 no block). Kinds 1 to 8 are written as their digit but read back as 0.
enum class BlockKind : std::int32_t {
    None = 0,
    Wall = 10,                // "a": a block of the box model's wall height
    Floor = 20,               // "x": box mesh 0
    SecondFloor = 21,         // "g": box mesh 11, stepped on with the room's second footstep sounds
    DecoratedFloor = 22,      // "b", "c", "d", "f" for 22 to 25: the floor with box mesh 16 to 19 on it
    LastDecoratedFloor = 25,
    PropBlock = 30,           // "k" to "t" for 30 to 39: row kind - 30 of prop set A
    LastPropBlock = 39,
};
inline constexpr std::int32_t BlockKindNumber(BlockKind kind) { return static_cast<std::int32_t>(kind); }
// Whether a block kind is the given kind, or one of the given kinds.
inline constexpr bool IsBlockKind(std::int32_t kind, BlockKind is) { return kind == BlockKindNumber(is); }
inline constexpr bool IsBlockKindIn(std::int32_t kind, std::initializer_list<BlockKind> kinds) {
    return IsValueIn(kind, kinds);
}
// The floors that carry a decoration mesh (22 to 25).
inline constexpr bool IsDecoratedFloorBlock(std::int32_t kind) {
    return kind >= BlockKindNumber(BlockKind::DecoratedFloor) && kind <= BlockKindNumber(BlockKind::LastDecoratedFloor);
}
// The blocks that show a row of prop set A (30 to 39).
inline constexpr bool IsPropBlock(std::int32_t kind) {
    return kind >= BlockKindNumber(BlockKind::PropBlock) && kind <= BlockKindNumber(BlockKind::LastPropBlock);
}
