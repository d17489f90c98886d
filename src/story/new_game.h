#pragma once
// The new-game reset.

// Resets the play state to a new game and opens the title page over area 1, room 10.
void InitNewGame();
