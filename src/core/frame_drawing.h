#pragma once
// The frame's drawing: the scene passes, the actors and effects, the HUD, and inside it the
// pages and the message window.

// Draws the frame; runs UpdateMenus while a page is open, else the message window while an
// event runs; advances FramePhase and AnimFrame on unpaused frames.
void DrawFrame();
