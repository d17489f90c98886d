#pragma once
// Angle and distance helpers of the game logic, and the table-driven random roll.
// The roll is the game's only source of chance: a fixed sequence that depends only on how
// many rolls were taken since start-up (or since the cursors were last restored).
#include <array>
#include <cstdint>

// [0] cursor into RandomTableA (0..15), [1] cursor into RandomTableB (0..16).
inline std::array<std::int32_t, 2> RandomCursor{};
// Result slots of the roll; the caller reads its slot right after the call.
inline std::array<std::int32_t, 10> RandomSlots{};

inline void ResetRandomRoll() {
    RandomCursor = {};
    RandomSlots = {};
}

// Advances both cursors and stores into RandomSlots[slot] a value derived from the sum s
// (0..31) of the two table entries read:
//   0, 32 -> s;  -16 -> s - 16;  3 -> 0 / 1 / 2 for s < 10 / 10..20 / > 20;
//   4, 8, 16, 24 -> s * 0.125, 0.25, 0.5, 0.75 truncated;  -1 -> -1 or 1 (s >= 16);
//   1 -> 0 or 1 (s >= 16).  Any other mode only advances the cursors.
void RollRandomValue(int mode, int slot);

// out = RandomTableA[index] (table 0) or RandomTableB[index] (table 1); 0 outside the table.
void RandomTableValue(int index, int table, std::int32_t& out);

// out = atan2(dx, dz) + π/2 in 0..2π; an exact zero component is taken as 0.002.
void DirectionToAngle(float dx, float dz, float& out);
// out = atan2(dx, dz) in -π..π, with the same zero replacement and no offset.
void RawDirectionAngle(float dx, float dz, float& out);
// out = atan2(a, b) in degrees, -180..180; b is taken as 0.01 when exactly 0.
void DirectionToDegrees(float a, float b, float& out);
// out = the straight-line distance (squares added x, z, y); returns 0.
int Distance3D(float x1, float y1, float z1, float x2, float y2, float z2, float& out);
// out = the distance × 0.004 (one unit per 250 world units); returns 0.
int Distance3DScaled(float x1, float y1, float z1, float x2, float y2, float z2, float& out);
// Does nothing.
void Noop(std::int8_t value);
