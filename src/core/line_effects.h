#pragma once
// 3D line effects drawn in the current camera's world space: one coloured line in a fixed
// palette, and three figures built from it. They draw at once and keep no state; the jagged
// line and the bolt take their jitter from RollRandomValue (mode -16), so every figure drawn
// moves the random sequence on.

// One line from point 1 to point 2 in the colour of `colourKind` (1 red, 2 blue-violet,
// 3 near-white, 4 yellow, 5 pink, 6 gold, 7 cyan, 10 purple; other kinds draw nothing).
void DrawColoredLine3D(int colourKind, float x1, float y1, float z1, float x2, float y2, float z2);

// Two gold (kind 6) lines from each end to the midpoint moved by 8 x a roll of slot 6 on each
// axis (three rolls).
void DrawJaggedLine3D(float x1, float y1, float z1, float x2, float y2, float z2);

// A closed eight-sided ring of `radius` around (x, z), 15 below y.
void DrawOctagonRing3D(int colourKind, float x, float y, float z, float radius);

// An open zigzag of eight segments: nine random steps of (slot 0, slot 1, slot 2) x `step` from
// (x, y, z), a line drawn for every step after the first (27 rolls).
void DrawZigzagBolt3D(int colourKind, float x, float y, float z, float step);
