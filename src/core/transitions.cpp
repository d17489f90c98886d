// Screen transitions, the loading curtain and screenshots.
#include "core/transitions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/frame_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "story/lookup_result.h"
#include "story/story_state.h"

namespace {

constexpr int kOpaque = 0;
constexpr int kTransparent = 1;
constexpr std::uint32_t kBlack = 0x000000;

// Twenty stripes start 40 px apart and are 3 px wide per count left, so a falling counter narrows
// them and opens the curtain. At counter 10 a stripe covers 30 px and leaves a 10 px gap; at 14 it
// is 42 px wide and the gaps are already closed.
void DrawStripeCurtain(int counter) {
    if (counter >= 15) {
        DrawRectangle(0, 0, kScreenWidth, kScreenHeight, kBlack, 1);
        return;
    }
    for (int i = 0; i < 20; ++i) DrawRectangle(40 * i, 0, 40 * i + 3 * counter, kScreenHeight, kBlack, 1);
}

const char* FormatDigits(std::int32_t value, std::int32_t cap, int width) {
    // Widened before the sign is dropped, because negating the lowest 32-bit value would overflow.
    // With cap 99 and width 2, -7 gives "07" and 250 gives "99".
    std::int64_t v = value;
    if (v < 0) v = -v;
    if (v > cap) v = cap;
    std::snprintf(FormatWorkBuffer.data(), FormatWorkBuffer.size(), "%0*d", width, static_cast<int>(v));
    return FormatWorkBuffer.data();
}

constexpr int kLastScreenshotSuffix = 99;

// Keeps an earlier shot of the same second: a taken name gets "_2", "_3" ... before ".png".
void TakeFreeScreenshotName() {
    std::array<char, 64>& path = ScreenshotPathBuffer;
    if (!GameFileExists(path.data())) return;
    // A copy, because the loop prints into the same buffer the name came from. The path must
    // already end in ".png", as BuildScreenshotPath leaves it. LookupResult.text1 points at this
    // buffer, so SaveScreenshot sees the new name without being told.
    const std::string base(path.data(), std::strlen(path.data()) - std::strlen(".png"));
    for (int n = 2; n <= kLastScreenshotSuffix; ++n) {
        std::snprintf(path.data(), path.size(), "%s_%d.png", base.c_str(), n);
        if (!GameFileExists(path.data())) return;
    }
}

}  // namespace

void RunScreenTransition(int transitionType, int phase) {
    const auto kind = static_cast<TransitionKind>(transitionType);
    if (phase == 20) {
        if (kind != TransitionKind::CaptureForSwirl && kind != TransitionKind::CaptureForStill) return;
        if (WorkScreenA == -1 || WorkScreenB == -1) return;
        CopyScreenToImage(0, 0, kScreenWidth, kScreenHeight, WorkScreenA);
        // Drawing goes to WorkScreenB only for this copy; without the switch back to
        // BackBufferScreen the rest of the frame would land there.
        SetDrawScreen(WorkScreenB);
        DrawImage(0, 0, WorkScreenA, kOpaque);
        SetDrawScreen(BackBufferScreen);
        return;
    }
    if (phase > 20) return;
    if (kind == TransitionKind::CapturedStill) {
        DrawImage(0, 0, WorkScreenB, kOpaque);
    } else if (kind == TransitionKind::Swirl) {
        if (WorkScreenA == -1 || WorkScreenB == -1) return;
        SetDrawScreen(WorkScreenB);
        // WorkScreenB is not cleared first, so the half-strength picture blends over what the
        // earlier frames left and the turning image trails. The first frame blends over the still
        // that phase 20 put there.
        SetBlendMode(BlendAlpha, 128);
        // The angle is in radians, about 9 degrees per count: counter 20 is half a turn, and the
        // picture comes upright as the counter nears 0.
        DrawImageRotated(400, 320, 1.0, TransitionCounter * 0.15707964, WorkScreenA, kTransparent);
        SetBlendMode(BlendNone, 0);
        SetDrawScreen(BackBufferScreen);
        DrawImage(0, 0, WorkScreenB, kOpaque);
    }
}

void DrawScreenTransitions() {
    // Stands before the early return so that the screen stays black even with no transition
    // running.
    if (AfterEventAction == 7) DrawRectangle(0, 0, kScreenWidth, kScreenHeight, kBlack, 1);
    if (TransitionType <= 0) return;
    // EventCurtain holds its counter until the event window has reached y 320 with an event
    // running; the other kinds lose one count per call. The count drops before drawing, so a
    // curtain started at 16 first draws with 15, fully black.
    if (!TransitionIs(TransitionKind::EventCurtain) || (EventWindowY == 320 && EventState > 0)) TransitionCounter -= 1;
    if (TransitionCounter <= 0) {
        // The kind is kept for the rest of this frame's drawing: the loading line shows once more.
        const auto kind = static_cast<TransitionKind>(TransitionType);
        TransitionType = 0;
        TransitionCounter = 0;
        BlackScreenFlag = 0;
        if (kind != TransitionKind::CountingOnly) DrawShadowTextLocalized(692, 580, kLoadingTextJp, kLoadingTextEn);
        return;
    }
    const auto kind = static_cast<TransitionKind>(TransitionType);
    if (kind == TransitionKind::CapturedStill || kind == TransitionKind::Swirl) RunScreenTransition(TransitionType, 0);
    if (kind == TransitionKind::Curtain || kind == TransitionKind::EventCurtain) DrawStripeCurtain(TransitionCounter);
    if (kind != TransitionKind::CountingOnly) DrawShadowTextLocalized(692, 580, kLoadingTextJp, kLoadingTextEn);
}

// ---------------------------------------------------------------------------
// Screenshots.
// ---------------------------------------------------------------------------
const char* FormatFourDigits(std::int32_t value) { return FormatDigits(value, 9999, 4); }

const char* FormatTwoDigits(std::int32_t value) { return FormatDigits(value, 99, 2); }

std::int32_t BuildScreenshotPath(std::int32_t year, std::int32_t monthDay, std::int32_t hourMinute,
                                 std::int32_t second) {
    std::array<char, 64>& path = ScreenshotPathBuffer;
    int n = std::snprintf(path.data(), path.size(), "%s", kScreenshotFolder);
    // The digit formatters share one work buffer, so a piece is appended before the next one is
    // formatted. The finished path is 32 characters, which leaves room in the 64 for a "_99"
    // suffix.
    n += std::snprintf(path.data() + n, path.size() - n, "%s", FormatFourDigits(year));
    n += std::snprintf(path.data() + n, path.size() - n, "%s", FormatFourDigits(monthDay));
    n += std::snprintf(path.data() + n, path.size() - n, "%s", FormatFourDigits(hourMinute));
    n += std::snprintf(path.data() + n, path.size() - n, "%s", FormatTwoDigits(second));
    std::snprintf(path.data() + n, path.size() - n, ".png");
    LookupResult.text1 = path.data();
    return 0;
}

void MakeScreenshotName(std::int32_t) {
    const LocalDateTime now = GetLocalDateTime();
    // Packs two fields into four digits: 7 March becomes 307 and prints as "0307", 9:05 becomes
    // 905 and prints as "0905".
    BuildScreenshotPath(now.year, now.month * 100 + now.day, now.hour * 100 + now.minute, now.second);
    TakeFreeScreenshotName();
}

std::int32_t SaveScreenshot() {
    const char* path = LookupResult.text1;
    if (path == nullptr || path[0] == '\0') return -1;
    CopyScreenToImage(0, 0, kScreenWidth, kScreenHeight, WorkScreenA);
    SetDrawScreen(WorkScreenA);
    CaptureScreenToSoftImage(0, 0, kScreenWidth, kScreenHeight, UiSheets.screenshotSoft);
    SetDrawScreen(BackBufferScreen);
    std::error_code error;
    // The error_code overload reports a failure without throwing; the save is tried either way and
    // its result is what the caller gets.
    std::filesystem::create_directories(ResolveGameWritePath(kScreenshotFolder), error);
    return SaveSoftImagePng(path, UiSheets.screenshotSoft, 0);
}

void HandleScreenshotKey() {
    if (!IsKeyDown(KeyF4) || InputCooldown != 0 || FrameSkip.skipFlag != 0) return;
    RequestSound(BaseSoundId::Decide1);
    // The key test is true for as long as F4 is held, so the cooldown is what stops a shot on
    // every frame.
    InputCooldown = 60;
    // Must run before SaveScreenshot, which takes its path from LookupResult.text1.
    MakeScreenshotName(0);
    SaveScreenshot();
}
