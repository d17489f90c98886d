// Angle and distance helpers of the game logic, and the table-driven random roll.
#include "core/maths.h"

#include <cmath>
#include <numbers>

#include "core/random_tables.h"

// Turns coordinate differences into angles and distances, and produces the random values from two
// fixed tables. A roll reads one entry from each table through this bounds-checked lookup, moves
// the two shared cursors on, and shapes the sum by mode into a shared result slot. Since the
// cursors are global, an added or dropped roll anywhere changes the results of the rolls after it.
// The angle helpers replace an exact zero before calling atan2, and the scaled distance builds on
// the plain one.
void RandomTableValue(int index, int table, std::int32_t& out) {
    if (table == 0) {
        out = (index >= 0 && index < static_cast<int>(RandomTableA.size())) ? RandomTableA[index] : 0;
    } else if (table == 1) {
        out = (index >= 0 && index < static_cast<int>(RandomTableB.size())) ? RandomTableB[index] : 0;
    } else {
        out = 0;
    }
}

// The cursors wrap after 16 and 17 steps, lengths with no common factor, so the same pair of
// positions comes back only after 272 rolls.
void RollRandomValue(int mode, int slot) {
    std::int32_t a = 0;
    RandomTableValue(RandomCursor[0], 0, a);
    RandomCursor[0] += 1;
    if (RandomCursor[0] > 15) RandomCursor[0] = 0;

    std::int32_t b = 0;
    RandomTableValue(RandomCursor[1], 1, b);
    RandomCursor[1] += 1;
    if (RandomCursor[1] > 16) RandomCursor[1] = 0;

    const std::int32_t sum = a + b;
    std::int32_t value = 0;
    switch (mode) {
        case 0:
        case 32: value = sum; break;
        case -16: value = sum - 16; break;
        case 3: value = sum < 10 ? 0 : (sum <= 20 ? 1 : 2); break;
        // The cast drops the fraction: a sum of 31 gives 3.875 and is stored as 3, so this mode
        // yields 0 to 3.
        case 4: value = static_cast<std::int32_t>(static_cast<float>(sum) * 0.125f); break;
        case 8: value = static_cast<std::int32_t>(static_cast<float>(sum) * 0.25f); break;
        case 16: value = static_cast<std::int32_t>(static_cast<float>(sum) * 0.5f); break;
        case 24: value = static_cast<std::int32_t>(static_cast<float>(sum) * 0.75f); break;
        case -1: value = sum >= 16 ? 1 : -1; break;
        case 1: value = sum >= 16 ? 1 : 0; break;
        default: return;  // the cursors have moved; the slot keeps its value
    }
    // A slot outside 0..9 has nowhere to go: the roll still counts, nothing is stored.
    if (slot < 0 || slot >= static_cast<int>(RandomSlots.size())) return;
    RandomSlots[slot] = value;
}

namespace {
constexpr double kPi = std::numbers::pi;
}

void DirectionToAngle(float dx, float dz, float& out) {
    out = 0.0f;
    if (dz == 0.0f) dz = 0.002f;
    if (dx == 0.0f) dx = 0.002f;
    // The quarter turn shifts the range to -π/2..3π/2, so negative results need a full turn added.
    // For dx = -1 and dz = -1, atan2 gives -3π/4, the shift makes it -π/4, and the wrap gives
    // 7π/4.
    double angle = std::atan2(static_cast<double>(dx), static_cast<double>(dz)) + kPi / 2.0;
    if (angle < 0.0) angle += 2.0 * kPi;
    if (angle > 2.0 * kPi) angle -= 2.0 * kPi;
    out = static_cast<float>(angle);
}

void RawDirectionAngle(float dx, float dz, float& out) {
    out = 0.0f;
    // With both components zero the replacements are equal, so the result is π/4.
    if (dz == 0.0f) dz = 0.002f;
    if (dx == 0.0f) dx = 0.002f;
    out = static_cast<float>(std::atan2(static_cast<double>(dx), static_cast<double>(dz)));
}

void DirectionToDegrees(float a, float b, float& out) {
    // Only b is replaced: a = 1 with b = 0 gives about 89.4 degrees instead of 90, and two zeros
    // give 0.
    if (b == 0.0f) b = 0.01f;
    out = static_cast<float>(std::atan2(static_cast<double>(a), static_cast<double>(b)) * 180.0 / kPi);
}

int Distance3D(float x1, float y1, float z1, float x2, float y2, float z2, float& out) {
    // Widening before the subtraction keeps the differences and squares in double; only the final
    // root is rounded to float.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double dz = static_cast<double>(z2) - z1;
    out = static_cast<float>(std::sqrt(dx * dx + dz * dz + dy * dy));
    return 0;
}

int Distance3DScaled(float x1, float y1, float z1, float x2, float y2, float z2, float& out) {
    float distance = 0.0f;
    Distance3D(x1, y1, z1, x2, y2, z2, distance);
    out = distance * 0.004f;
    return 0;
}

void Noop(std::int8_t) {}
