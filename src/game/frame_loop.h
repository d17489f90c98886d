#pragma once
// The program's start-up, its one frame loop and its shutdown.
//
// RunGame is the whole program: RunStartup, then frames paced 15 ms or more apart until the
// window closes, Esc is held or SceneRequest is Quit, then RunShutdown. The pieces are callable
// on their own so that a test can start the game, drive single frames on the kit's virtual
// clock and shut it down.

// Start-up steps 1 to 17: screen mode, settings, the kit, the resident resources, the first
// room. 0, or -1 when the kit cannot start (nothing loaded, nothing shown).
int RunStartup();

// The loop test: pumps the window messages; true when the window closed, Esc is held or
// SceneRequest is Quit.
bool FrameLoopShouldEnd();
// The pacing test: true (and LastFrameTick taken anew) once 15 ms have passed since the last
// frame started; wraps with the 32-bit tick count.
bool TryStartFrame();
// One whole frame: steps, drawing, present, and the end-of-frame requests.
void RunOneFrame();
// The wait between two pacing tests: sleeps (through the kit) until 2 ms before the next frame
// is due, and from then on only yields, so that the loop polls the last stretch.
void WaitForNextFrame();
// The loop: the loop test, then the pacing test, running a frame whenever one is due and
// waiting otherwise; the loop test (window, Esc, quit) comes after every wait.
void RunFrameLoop();

// After the loop: frees every sound, model, image and light, stops the kit; returns 0.
int RunShutdown();

// The whole program; returns 0, or -1 when the kit cannot start.
int RunGame();

// Parts of the frame, in their order, for the frame and for tests.
void RunControlHints();          // step 16: while no page, no event and no transition
void RunFrameSkipAndPresent();   // step 17
void ServeEndOfFrameRequests();  // step 18: sounds, music, capture, scene request
