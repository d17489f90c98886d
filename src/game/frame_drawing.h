#pragma once
// The frame's drawing, in its fixed order of passes: the 3D scene (counters, ambience, clip
// range and lamps, shadows, block grid, far view, stage and pieces, zone backdrops, wall
// outlines, actors, effects, area objects and overlays), then the 2D layers bottom to top:
// floating pop-ups, HUD, pages and message window, developer pages and panel, HUD notices,
// room name, the message backlog (page 24), minimap, developer read-outs, loading curtain and
// transitions, and last the screenshot key, which captures all of them. The scene passes
// live in game/scene_passes.h.

// Draws the frame; runs UpdateMenus while a page is open, else the message window while an
// event runs; advances FramePhase and AnimFrame on unpaused frames (pages included); on
// frames the frame skip leaves unpresented the shadow pass, far view, stage and backdrops
// are left out while the bookkeeping runs as always.
void DrawFrame();
