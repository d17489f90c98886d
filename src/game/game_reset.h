#pragma once
// Puts every global the game keeps back to its start-of-run value: the state of every part
// (frame loop, area, heroine, combat, story, editor, rooms, grids, scenery, saves, pages,
// message window, editor panel and pages, special surfaces, derived maps, random roll, UI
// images, sounds). Kit resources (models, images, sounds) are not released; handles that name
// them go back to -1. A new part reset is added here.
void ResetGameState();
