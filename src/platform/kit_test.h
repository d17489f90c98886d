#pragma once
// Hooks that let tests and tools drive the kit deterministically.
#include <cstdint>
#include "platform/kit_system.h"

// Virtual clock: while on, GetTickCountMs returns the value set here.
void KitUseVirtualClock(bool on);
void KitSetTicks(std::uint32_t ms);
void KitAdvanceTicks(std::uint32_t ms);
// Fixed local date and time for GetLocalDateTime (cleared with KitClearDateTime).
void KitSetDateTime(const LocalDateTime& when);
void KitClearDateTime();

// Reads back the back buffer (what was drawn so far this frame), origin at the top left.
// Returns 0xAARRGGBB.
std::uint32_t KitReadScreenPixel(int x, int y);
// Whole back buffer, row-major from the top, 0xAARRGGBB per pixel.
void KitReadScreen(std::uint32_t* out /* ScreenWidth()*ScreenHeight() */);
// Number of FlipScreen calls since InitializeLibrary.
int KitFlipCount();
