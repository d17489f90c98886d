#pragma once
// The scene passes of the frame drawing and its bookkeeping steps: the frame counters and the
// battle timer, the clip range and the lamp grid, the shadow pass, the block grid of
// block-built rooms, the far view, the stage with the placed pieces, the fixed-camera zones
// with their backdrops, the wall outlines, the tutorial traps, the page dispatch, the
// camera-relative heading with the wire line, and the heroine's position publication.
// DrawFrame (game/frame_drawing.h) runs them in their order; each is callable on its own.
#include <cstdint>

// Skip guard (frames under a transition or on a map point are always drawn), then, while not
// paused: FramePhase +1 (0 after 59), the AnimFrame sub-counter, EntryLockTimer one step
// toward 0.
void AdvanceFrameCounters();
// While not paused and no page or event is up, in rooms with BattleTimerRun 1: counts frames
// and seconds (at most 999) while any of enemy slots 0-7 holds an enemy with HP 0 or more.
void RunBattleTimer();
// The clip range (50, 60000), the lamp grid of fog preset 4, and the 90-degree view of
// area 10 room 16.
void SetClipRangeAndLamps();
// The shadow-map pass (shadow mode not 0, frame not skipped).
void DrawShadowPass();
// The block grid of block-built rooms (BlockGridPresent 1 or more).
void DrawBlockGrid();
// The far view (loaded, present, no zone camera 1, frame not skipped).
void DrawFarView();
// The stage model and the placed pieces (no zone camera 1, frame not skipped), then always
// the culling points PieceCullEye and PieceCullCentre for the next frame.
void DrawStagePass();
// The current zone cs (and the zone forward vector) of the fixed-camera rooms with ccp 1, the
// following zone cameras of the rooms with ccp 2, and the 2D backdrop of the zone.
void UpdateCameraZones();
// Box volume outlines (developer overlay 1 in tile or grid rooms, or an editor page).
void DrawWallOutlines();
// The trap volleys of area 200 room 4 while the world runs, on frames whose FramePhase is 0.
void RunTrapVolleys();
// The page driver, the black screen, the message window and the developer pages.
void DispatchPagesAndWindows();
// CameraRelativeHeading for the next frame's input poll, and the wire line while the second
// character's wire holds a target.
void UpdateHeadingAndWireLine();
// PositionScratch and PlayerFramePosition from the player record, then the paged grids.
void PublishHeroinePosition();
