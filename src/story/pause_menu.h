#pragma once
// The pause menu: the top page (0), a 3 x 3 grid of icons with the status panel beside it,
// and the step that runs every page of the range 0-39 (configuration, pad manual, the item and
// shop strips, the equipment and skill pages and the three prompts).
//
// Grid cursor: PageStep the column (0-2), PageCursor the row (0-2).
#include <array>
#include <cstdint>

// Page 0: the windows, the grid, the status panel, the nearby enemies and the two extra keys
// (jump opens the message backlog, wish the pad manual).
void DrawPauseMenuTop();
// Pages 0-39, once a frame after DrawPauseMenuTop; pages without code of their own do nothing.
void UpdatePauseMenu();

// The heroine stands on a save point (the second map-point byte is 1).
bool AtSavePoint();
// At a save point in a room that lets the area be left (its escape lock is not 2).
bool CanLeaveAreaHere();
// The seconds the deck wait text shows for a wait of `frames` (above 0).
int DeckWaitSeconds(std::int32_t frames);
// The experience the status panel shows as NEXT for a level.
std::int32_t NextLevelExperience(std::int32_t level);
// The enemy slots the library cell lists, in slot order without gaps; returns their count.
int CollectNearbyEnemySlots(std::array<int, 10>& slots);
