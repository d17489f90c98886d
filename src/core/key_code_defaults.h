#pragma once
// The built-in KeyCodeTable: the button codes of the six table keys when no configuration
// file gives them, matching the keys the game's hints name (Z or Enter decide, X cancel,
// C jump, Q menu, left Shift with the arrows turns the camera). A configuration file, when
// present, replaces them (LoadConfigData runs after these are set); a negative byte there is
// damage, and the input poll gives that key its code from here instead.
#include <array>
#include <cstdint>

// Bytes of KeyCodeTable that the input poll reads, by key.
inline constexpr int kKeyCodeZEnter = 8;
inline constexpr int kKeyCodeX = 9;
inline constexpr int kKeyCodeC = 10;
inline constexpr int kKeyCodeF = 11;
inline constexpr int kKeyCodeQ = 14;
inline constexpr int kKeyCodeLeftShift = 17;

extern const std::array<std::int8_t, 19> DefaultKeyCodeTable;

// KeyCodeTable = DefaultKeyCodeTable. Called at start-up before LoadConfigData.
void SetDefaultKeyCodeTable();
