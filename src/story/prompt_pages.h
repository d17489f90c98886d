#pragma once
// The three one-question pages of play: the mission chest (29), the continue page after a
// defeat (35) and the pond choice (36). PageCursor is the chosen row.
#include <cstdint>

// Page 29, once a frame.
void UpdateMissionChestPrompt();
// Page 35, once a frame.
void UpdateContinuePage();
// Page 36, once a frame.
void UpdatePondChoice();
// Whether the mission of that number is done (a chest of it may open).
bool MissionConditionMet(std::int32_t mission);
