#pragma once
// Puts every global the game keeps back to its start-of-run value, so that each test starts
// from a known state.
void ResetGameState();
