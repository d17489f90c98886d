#pragma once
// The scrolling special surfaces: triangles copied from the stage model's "uga" and "ugb"
// frames and drawn with moving texture coordinates.

// The surface frame indexes of RoomModelFrames := -1, their triangle counts := 0.
void ResetSpecialSurfaces();
// Fills the shared quad the surfaces are drawn with (every caller passes 0).
void InitSurfaceQuad(int which);
// Copies the triangles of surface kind 0 ("uga") or 1 ("ugb") out of the stage model.
void CopySurfaceTriangles(int kind);
