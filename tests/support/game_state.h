#pragma once
// Test helpers over the game's state. Tests start from ResetGameState() (game/game_reset.h).
#include "game/game_reset.h"

// Developer mode as start-up leaves it: the access code configured and a developer record
// read whose value is `record` (developer mode is on when the two match).
void SetDeveloperRecord(int accessCode, int record);
