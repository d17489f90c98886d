#pragma once
// Steering her with the arrow keys alone (scripted through platform/kit_test.h), the way a
// player walks her toward a point: the keys whose heading, turned by the view, comes nearest.

// Holds the arrow keys whose heading, turned by the view, comes nearest to (x, z) from where
// she stands; releases them and gives true when she is within `near` of it.
bool SteerToward(float x, float z, float near);
// Lets go of all four arrow keys.
void ReleaseArrows();
