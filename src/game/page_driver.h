#pragma once
// The page driver: runs the story pages and the map editor's pages by CurrentPageId.

// Runs the page of CurrentPageId for this frame; the frame drawing calls it while PageOpen is 1.
// The message backlog (page 24) is not among them: the frame drawing runs it later, over the
// HUD notices and the room name.
void UpdateMenus();
