// The soak player's arrow keys toward a point, by the ground axes the game moves her along.
#include "steering.h"

#include <cmath>

#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit_input.h"
#include "world/area_state.h"

std::array<float, 2> SteeringForward() {
    if (CameraZones.basisHold > 0) return {keyx, keyz};
    if (CameraZones.ccp != 0) return {MoveBasis.zoneEye.x, MoveBasis.zoneEye.z};
    return {CameraTarget.x - CameraPosition.x, CameraTarget.z - CameraPosition.z};
}

std::array<int, 2> ArrowKeysToward(std::array<float, 2> forward, float dx, float dz) {
    const float f = std::hypot(forward[0], forward[1]), d = std::hypot(dx, dz);
    if (f < 1e-3f || d < 1.0f) return {0, 0};
    const float fx = forward[0] / f, fz = forward[1] / f;
    // Along the forward axis and along its left, as the game adds the held arrows up.
    const float ahead = (dx * fx + dz * fz) / d, left = (dx * -fz + dz * fx) / d;
    // The eight headings of the arrows, 45 degrees apart: the nearest one.
    const float angle = std::atan2(left, ahead);  // 0 ahead, positive to the left
    const int octant = static_cast<int>(std::lround(angle / (3.14159265f / 4.0f)) + 8) % 8;
    static constexpr std::array<std::array<int, 2>, 8> kKeys{{{KeyUp, 0},
                                                              {KeyUp, KeyLeft},
                                                              {KeyLeft, 0},
                                                              {KeyDown, KeyLeft},
                                                              {KeyDown, 0},
                                                              {KeyDown, KeyRight},
                                                              {KeyRight, 0},
                                                              {KeyUp, KeyRight}}};
    return kKeys[static_cast<std::size_t>(octant)];
}
