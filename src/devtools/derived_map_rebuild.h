#pragma once
// Rebuilding the grids that play derives from a room's layout (the wall and floor heights of
// ObjectHeightGrid, the tile floors of TileFloorHeightGrid and the minimap's TerrainHeightMap)
// after the map editor changed the tiles, the blocks or the box volumes, so that the edits
// take effect without entering the room again.
#include <array>
#include <cstdint>

// Per tile kind 0..39: 5 means tiles of that kind get no floor height (kinds of 40 and more
// always get one). Written by every rebuild.
inline std::array<std::uint8_t, 40> FloorSkipKinds{};
inline constexpr std::uint8_t kFloorSkipMark = 5;

inline void ResetDerivedMapState() { FloorSkipKinds = {}; }

// The four steps in one pass: maze block walls (large objects 101 and up), the fixed walls
// by tile kind, the tile floor heights, then the terrain-height map. ObjectHeightGrid is first
// rebuilt from the placed pieces (as area entry builds it); then wall cells are set and floor
// heights are added to the floor tiles' cells. So rebuilding again gives the same maps.
void RebuildDerivedMaps();

// The room's tile range on both axes, 40 to 79 + 2 x MapSize, held to the tiles whose quarter
// cells lie inside the 160 x 160 height grids (at most 119). first > last for an empty room.
void RoomTileRange(std::int32_t& first, std::int32_t& last);
