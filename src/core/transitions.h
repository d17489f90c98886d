#pragma once
// Screen transitions (TransitionType / TransitionCounter in core/frame_state.h), the loading
// curtain with its loading line, the captured-screen still and swirl, and F4 screenshots.
// The kinds are TransitionKind (core/transition_kind.h).
#include <array>
#include <cstdint>

// Phase 20 is the capture of CaptureForSwirl and CaptureForStill (WorkScreenA, copied to
// WorkScreenB); a phase below 20 draws CapturedStill or Swirl. Other combinations do nothing.
void RunScreenTransition(int transitionType, int phase);

// The end of the frame drawing: the black screen kept after an event, then the running
// transition: counts it down, draws the still, swirl or stripe curtain and the loading line.
void DrawScreenTransitions();
// The loading line of the curtain.
inline constexpr const char* kLoadingTextJp = " ロード中";
inline constexpr const char* kLoadingTextEn = "NOW LOADING";

// ---------------------------------------------------------------------------
// Screenshots: ".\save\scshot\" + YYYY + MMDD + hhmm + ss + ".png", 800 x 600; a name already
// taken gets a suffix "_n" before ".png".
// ---------------------------------------------------------------------------
inline constexpr const char* kScreenshotFolder = ".\\save\\scshot\\";
inline std::array<char, 64> ScreenshotPathBuffer{};

// |value| capped at 9999 as four digits with leading zeros (FormatTwoDigits: capped at 99,
// two digits). The text is in FormatWorkBuffer until its next use.
const char* FormatFourDigits(std::int32_t value);
const char* FormatTwoDigits(std::int32_t value);
// Builds the path in ScreenshotPathBuffer and points LookupResult.text1 at it. Returns 0.
std::int32_t BuildScreenshotPath(std::int32_t year, std::int32_t monthDay, std::int32_t hourMinute,
                                 std::int32_t second);
// The path for the local date and time now; `show` is unused (its callers pass 0). When a
// file of that name is there already (a second shot in the same second), "_2" to "_99" goes
// before ".png", the first of them that is free (the last one when none is).
void MakeScreenshotName(std::int32_t show);
// Captures the drawn frame and writes it to the path in LookupResult.text1 (the folder is made
// when missing). 0 when the file was written, -1 otherwise.
std::int32_t SaveScreenshot();
// F4 held, InputCooldown 0 and no frame skip: sound 15, cooldown 60, one screenshot.
void HandleScreenshotKey();
