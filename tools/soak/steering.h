#pragma once
// The arrow keys that walk the heroine toward a point, judged against the ground axes the game
// reads her move along this frame. While an arrow stays held the game keeps the axes of the
// frame the hold began (into a new room, through a turn of the camera), so the player steers by
// those, as a person steers by where she actually runs rather than by where the camera looks.
#include <array>

// The forward axis on the ground (x, z), not normalized: the held axes while the hold runs,
// else the fixed camera zone's eye direction, else the camera's target minus its eye.
std::array<float, 2> SteeringForward();

// Up to two arrow keys (0: none) whose move along `forward` (x, z) and its left (-z, x) comes
// nearest to the heading (dx, dz); none when (dx, dz) or `forward` is too short to judge.
std::array<int, 2> ArrowKeysToward(std::array<float, 2> forward, float dx, float dz);
