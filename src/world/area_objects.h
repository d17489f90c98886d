#pragma once
// The room's 60 area objects (AreaObjects, world/room_data.h): filling them from the
// room object file at area entry, the entry filter and per-kind preparation, and the
// story conditions that show and hide them during play.
//
// A condition is (type, min, max): type 60 tests rpg, 1..19 test srpg[type], 0 or below
// is absent; a bound below 0 is open.
#include <array>
#include <cstdint>

// Opened chests: chest number n owns flag n mod 6 of RoomFlagCodes[n / 6].
inline std::array<std::int8_t, 6> OpenedBoxFlags{};
inline std::int32_t OpenedBoxGroup = 0;

// Puts OpenedBoxFlags and OpenedBoxGroup back to their program-start value.
void ResetAreaObjectState();

// The RoomFlagCodes byte and the flag of a chest number; false (and nothing set) when
// the number names no flag of the table (below 0, or 720 and up).
bool ChestFlagIndex(std::int32_t chestNumber, std::int32_t& group, std::int32_t& flag);

// Six opened flags in one signed byte: two decimal digits of three-bit numbers.
void PackFlagTriples(const std::array<std::int8_t, 6>& flags, std::int8_t& out);
void UnpackFlagTriples(std::int8_t code, std::array<std::int8_t, 6>& flags);

// Area entry, in this order:
// Empties the table (kind, loadedKind and the five condition types of every row).
void ClearAreaObjects();
// Rows 0..59 from FileObjectList: kind, position and second point x 10, number,
// parameters and the five conditions.
void FillAreaObjectsFromFile();
// loadedKind := kind; the state floats of moving floors (their position), of kind 77
// (0, state 0) and of kinds 6 and 72 (0).
void InitAreaObjectStates();
// Deletes the objects of kinds 1-19, 31-125 and 310 whose conditions fail now.
void FilterAreaObjectsAtEntry();
// Chests already opened are removed; spawners spawn or arm; kind 310 starts the curtain.
void PrepareAreaObjectKinds();
// All of the above after ClearAreaObjects, then RefreshAreaObjectVisibility.
void PrepareAreaObjectsAtEntry();

// out := 1 when every condition of the row holds (or it has none), else 0.
void CheckTriggerConditions(std::int32_t row, std::int32_t& out);
// conditionFailed of every row with a kind above 0, from its conditions now.
void RefreshAreaObjectVisibility();

// The six-byte label (UTF-8; Shift-JIS in the file) the object file writer puts into
// the line of an object of that kind.
const char* AreaObjectFileLabel(std::int32_t kind);
