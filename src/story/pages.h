#pragma once
// The input conventions every page shares, and the lines of a content description (the page
// driver, game/page_driver.h, runs the page named by CurrentPageId while PageOpen is 1).
//
// Pages are immediate-mode: each frame a page draws itself and reads the frame's input summary
// (InputCodes [0] horizontal 4/6, [1] vertical 8/2, [2] button 26 decide, 24 cancel, 3 jump).
// A page acts only while InputCooldown is 0; within one frame the first check that acts sets
// the cooldown, which holds off every later check of that frame.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/frame_state.h"  // PageId
#include "story/description_lines_table.h"

// Cooldowns and page sounds.
inline constexpr std::int32_t kCooldownCursor = 8;
inline constexpr std::int32_t kCooldownAction = 24;
inline constexpr std::int32_t kSoundDecide = SoundNumber(BaseSoundId::Decide1);
inline constexpr std::int32_t kSoundBack = SoundNumber(BaseSoundId::Nonocan);

// Shared input checks. Each acts only while InputCooldown is 0 and returns whether it acted.
// The decide (button code 26) and the cancel (24) checks only test; the caller sets the
// cooldown and the sound of what it does.
bool PageDecidePressed();
bool PageCancelPressed();
// Up and down move `cursor` over rows 0 to rows - 1, wrapping at both ends (a cursor found
// outside the range steps from row 0); sets the cooldown and requests sound 16.
bool StepPageCursorVertical(std::int8_t& cursor, int rows, std::int32_t cooldown = kCooldownCursor);

// The lines of LookupResult's description (text1 at the first place, text2 at the second, ...)
// in shadowed text.
void DrawDescriptionLines(const DescriptionLinePlace* places, std::size_t count);
template <std::size_t N>
void DrawDescriptionLines(const std::array<DescriptionLinePlace, N>& places) {
    DrawDescriptionLines(places.data(), N);
}
