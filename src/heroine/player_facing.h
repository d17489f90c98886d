#pragma once
// The playable character's facing, headings and ahhb.

// Updates the facing vector and the headings by the caller's mode (80 on arrival).
void SetPlayerFacing(int mode);
