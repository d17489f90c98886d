#pragma once
// The shared machinery of the room definitions: finding a room's row, applying it, and
// placing the room's starting enemies. The rows themselves are in room_catalogue_table.h.
#include <array>
#include <cstdint>
#include <span>

#include "world/room_catalogue_table.h"

// The enemies the room's definition asked for at this entry, in the order asked (kind,
// point, facing), whether or not a slot took them. Emptied when a definition starts.
inline constexpr int kDefinitionSpawnSlots = 16;
struct DefinitionSpawnArrays {
    std::int32_t count = 0;
    std::array<std::int32_t, kDefinitionSpawnSlots> kind{};
    std::array<float, kDefinitionSpawnSlots> x{}, y{}, z{};
    std::array<std::int32_t, kDefinitionSpawnSlots> facing{};
};
inline DefinitionSpawnArrays DefinitionSpawns;

// The first built-in row of (area, room), nullptr when the room has no definition.
const BuiltInRoomRow* FindBuiltInRoomRow(std::int32_t area, std::int32_t room);
// Every setting, load and placement the row names; what it leaves unset keeps its value.
void ApplyBuiltInRoomRow(const BuiltInRoomRow& row);

// Spawns one enemy of the room (SpawnEnemy) and notes it in DefinitionSpawns.
void SpawnRoomEnemy(std::int32_t kind, float x, float y, float z, std::int32_t facing);
// Every row of `rows` whose area is `area` and whose range holds `room`, in table order.
void SpawnRoomEnemies(std::span<const RoomEnemyRow> rows, std::int32_t area, std::int32_t room);
// The chance rows of (area, room) that match the roll `roll`, the frame phase `phase` and
// where the heroine came from (PreviousLocation), in table order.
void SpawnChanceEnemies(std::int32_t area, std::int32_t room, std::int32_t roll, float phase);

// The heroine's position reset of the player record: always (0, 0, 1.0).
void PlaceHeroineAtOrigin();
