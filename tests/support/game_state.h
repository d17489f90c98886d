#pragma once
// Puts every global the game keeps back to its start-of-run value, so that each test starts
// from a known state.
void ResetGameState();

// Developer mode as start-up leaves it: the access code configured and a developer record
// read whose value is `record` (developer mode is on when the two match).
void SetDeveloperRecord(int accessCode, int record);
