#pragma once
// 3D line effects drawn in the current camera's world space.

// One line from point 1 to point 2 in the colour of `colourKind` (1 red, 2 blue-violet,
// 3 near-white, 4 yellow, 5 pink, 6 gold, 7 cyan, 10 purple; other kinds draw nothing).
void DrawColoredLine3D(int colourKind, float x1, float y1, float z1, float x2, float y2, float z2);
