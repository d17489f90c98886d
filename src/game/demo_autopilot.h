#pragma once
// The demo autopilot: while the demo plays (DemoState.demoOn 1) it writes direction and button
// codes into InputCodes after the poll, moves the mouse cursor, and ends the demo itself.

// One frame of the autopilot; the field hot keys call it after the developer keys.
void RunDemoAutopilot();
