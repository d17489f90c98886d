#pragma once
// Small helpers the game logic shares: the degree and radian factors, and the range checks
// of values and of the slot indices of the fixed-size pools.
#include <cstdint>
#include <numbers>

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;  // degrees × kDegToRad = radians
inline constexpr float kRadToDeg = 180.0f / kPi;  // radians × kRadToDeg = degrees
inline constexpr double kPiDouble = std::numbers::pi;

// lo <= v <= hi.
constexpr bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// 0 <= slot < count: a slot of a pool with `count` entries (kEnemySlotCount, kChainSlots …).
constexpr bool SlotIn(int slot, int count) { return slot >= 0 && slot < count; }
