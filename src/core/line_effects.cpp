// 3D line effects drawn in the current camera's world space.
#include "core/line_effects.h"

#include <cmath>

#include "core/line_effects_table.h"
#include "core/maths.h"
#include "platform/kit.h"

namespace {

// The colour code of a kind; false for a kind without a colour.
bool LineColour(int colourKind, std::uint32_t& colour) {
    // The rows are searched by kind instead of indexed, because the kinds skip 8 and 9: kind 10
    // sits in the eighth row. When no row matches, `colour` is left as it was, so the caller must
    // test the result first.
    for (const LineColourRow& row : LineColourTable) {
        if (row.kind == colourKind) {
            colour = GetColorCode(row.r, row.g, row.b);
            return true;
        }
    }
    return false;
}

// Rolls and reads the slot at once, since the next roll into the same slot overwrites it. With a
// table sum of 0 to 31 the result lies between -16 and 15.
float RollJitter(int slot) {
    RollRandomValue(-16, slot);
    return static_cast<float>(RandomSlots[slot]);
}

}  // namespace

void DrawColoredLine3D(int colourKind, float x1, float y1, float z1, float x2, float y2, float z2) {
    std::uint32_t colour = 0;
    if (!LineColour(colourKind, colour)) return;
    DrawLine3D(Vec3{x1, y1, z1}, Vec3{x2, y2, z2}, colour);
}

void DrawJaggedLine3D(float x1, float y1, float z1, float x2, float y2, float z2) {
    // Each axis takes its own roll, in the order x, y, z, so the midpoint moves by -128 to 120
    // units per axis.
    const float mx = (x1 + x2) / 2.0f + 8.0f * RollJitter(6);
    const float my = (y1 + y2) / 2.0f + 8.0f * RollJitter(6);
    const float mz = (z1 + z2) / 2.0f + 8.0f * RollJitter(6);
    DrawColoredLine3D(6, x1, y1, z1, mx, my, mz);
    DrawColoredLine3D(6, x2, y2, z2, mx, my, mz);
}

void DrawOctagonRing3D(int colourKind, float x, float y, float z, float radius) {
    constexpr float kStep = 45.0f * 3.14159265f / 180.0f;
    // The walk starts at the corner at -45 degrees, which is also corner 7 at 315 degrees, so the
    // first line drawn already closes the ring.
    float px = x + radius * std::cos(-kStep);
    float pz = z + radius * std::sin(-kStep);
    for (int k = 0; k <= 7; ++k) {
        const float a = kStep * static_cast<float>(k);
        const float cx = x + radius * std::cos(a);
        const float cz = z + radius * std::sin(a);
        DrawColoredLine3D(colourKind, px, y - 15.0f, pz, cx, y - 15.0f, cz);
        px = cx;
        pz = cz;
    }
}

void DrawZigzagBolt3D(int colourKind, float x, float y, float z, float step) {
    float px = x, py = y, pz = z;
    for (int i = 0; i < 9; ++i) {
        // Three separate statements fix the order of the rolls, which function arguments would
        // leave open.
        const float dx = RollJitter(0);
        const float dy = RollJitter(1);
        const float dz = RollJitter(2);
        const float nx = px + dx * step, ny = py + dy * step, nz = pz + dz * step;
        if (i > 0) DrawColoredLine3D(colourKind, px, py, pz, nx, ny, nz);
        px = nx;
        py = ny;
        pz = nz;
    }
}
