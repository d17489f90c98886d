// Steering her with the arrow keys toward a point, turned by the view.
#include "support/arrow_steering.h"

#include <cmath>
#include <numbers>

#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit_input.h"
#include "platform/kit_test.h"

bool SteerToward(float x, float z, float near) {
    // Arrow keys by the heading they give before the view's turn, in steps of 45 degrees.
    static constexpr int kKeys[8][2] = {{KeyDown, 0}, {KeyDown, KeyRight}, {KeyRight, 0}, {KeyUp, KeyRight},
                                        {KeyUp, 0},   {KeyUp, KeyLeft},    {KeyLeft, 0},  {KeyDown, KeyLeft}};
    ReleaseArrows();
    const float dx = x - PlayerRecord.position.x, dz = z - PlayerRecord.position.z;
    if (std::hypot(dx, dz) < near) return true;
    // She moves along (-sin h, cos h) for a heading h of the keys' heading plus ViewHeading.
    const double wanted = std::atan2(-static_cast<double>(dx), static_cast<double>(dz)) * 180.0 / std::numbers::pi;
    const double keys = std::fmod(wanted - ViewHeading + 720.0, 360.0);
    const auto& row = kKeys[static_cast<int>(std::lround(keys / 45.0)) % 8];
    for (int key : row) {
        if (key != 0) KitScriptKey(key, true);
    }
    return false;
}

void ReleaseArrows() {
    for (int key : {KeyUp, KeyDown, KeyLeft, KeyRight}) KitScriptKey(key, false);
}
