#pragma once
// Drawing the room's placed map pieces (PlacedPieces, world/room_data.h). Each piece names a
// row of a prop set by its kind; the prop set is one shared model that is turned, moved and
// drawn frame by frame for every piece in view. Culling measures from PieceCullCentre and the
// one-sided pieces look at PieceCullEye (world/area_state.h), both left by the previous frame.

// The prop table (0 = set A, 1 = B, 2 = C) and row of a piece kind: 1-20 set A row kind,
// 21-40 set B row kind - 20, 41-60 set C row kind - 40. False for kinds outside 1..60.
bool PropRowOfPieceKind(int kind, int& table, int& row);

// Draws the placed pieces: pass 0 in the scene, pass 1 into the shadow map (pieces within
// 16000 units of the heroine on both axes, and not marked noShadow). On the editor's
// placement pages (40..43) every piece is drawn, and in pass 0 outlined.
void DrawPlacedPieces(int pass);
