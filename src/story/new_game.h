#pragma once
// The new-game reset, and the start-up load that runs it before the heroine is loaded.

// Resets the play state to a new game and opens the title page over area 1, room 10.
void InitNewGame();
// Start-up step 13: the dialogue models, the new-game reset, then the heroine's assets, which
// show the props of the new game's weapon style.
void LoadPlayerAssetsAndNewGame();
