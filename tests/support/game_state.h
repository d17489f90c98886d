#pragma once
// Test helpers over the game's state. Tests start from ResetGameState() (game/game_reset.h).
#include <cstdint>
#include <optional>

#include "game/game_reset.h"

// Developer mode as start-up leaves it: the access code configured and a developer record
// read whose value is `record` (developer mode is on when the two match).
void SetDeveloperRecord(int accessCode, int record);

// Asks for the game's own room change into `area`, `room`, as an exit or a field-map spot makes
// it: she arrives at (x, y, z) facing `facing` (a facing code; none leaves the arrival record's
// facing as it is). The change is served at the end of the next frame.
void AskRoomChange(std::int32_t area, std::int32_t room, float x, float y, float z,
                   std::optional<int> facing = std::nullopt);
