// The message log of the last 50 dialogue lines, and its page.
#include "story/message_log.h"

#include <cstring>
#include <string>

#include "core/colours.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/shadow_colours_table.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "story/message_window.h"
#include "story/story_state.h"

namespace {

// Counting from unit 4, this would reach unit 64, but the test against kLoggedBytes ends the text
// earlier, after unit 62.
constexpr int kUnitsShown = 61;
constexpr int kRowOneLastUnit = 27;  // units 4..27 fit on row 1
constexpr int kRowStep = 144;
constexpr int kScrollStep = 8;

// The remainder of a negative number is negative in C++, so the entry count is added and the
// remainder taken again: -1 becomes 49 and 50 becomes 0.
int WrapEntry(int index) { return ((index % kMessageLogEntries) + kMessageLogEntries) % kMessageLogEntries; }

// The entry the backlog row shows (row 0 at the bottom).
int RowEntry(int row) { return WrapEntry(MessageLog.writeIndex - 1 - row + PageCursor); }

// Joins the two bytes of one Shift-JIS unit into a terminated string, since the drawing calls take
// UTF-8.
void DrawLogUnit(int x, int y, char first, char second, int colour) {
    const char bytes[3] = {first, second, '\0'};
    const std::string text = SjisToUtf8(bytes);
    if (colour == 0) {
        DrawShadowTextFont(x, y, text.c_str());
    } else {
        DrawShadowTextFontColored(x, y, text.c_str(), colour);
    }
}

}  // namespace

// The flags are left as they are; AppendMessageLog writes the flag again before an entry is used.
void ClearMessageLog() {
    for (auto& line : MessageLog.lines) std::memset(line.data(), 0, kLoggedBytes);
    MessageLog.writeIndex = 0;
}

void AppendMessageLog(const char* line, std::int32_t flag) {
    const int at = WrapEntry(MessageLog.writeIndex);
    MessageLog.flags[at] = static_cast<std::int8_t>(flag);
    // The index does not move here, so the next append overwrites the flag just stored and command
    // lines take no room in the log.
    if (flag == 0 && line[0] == 't' && line[1] == 't') return;
    auto& entry = MessageLog.lines[at];
    entry.fill('\0');
    // A line of 125 bytes or more leaves no zero within those bytes, which is why DrawLogEntry
    // bounds its reading by kLoggedBytes instead of relying on a terminator.
    std::strncpy(entry.data(), line, kLoggedBytes);
    MessageLog.writeIndex = at + 1 > kMessageLogEntries - 1 ? 0 : at + 1;
}

// The first eight bytes are the header, so the text starts at unit 4. The call also replaces
// SpeakerName, a value shared with the message window.
void DrawLogEntry(std::int32_t entry, std::int32_t y) {
    const char* line = MessageLog.lines[WrapEntry(entry)].data();
    std::int32_t icon = -1;
    DecodeSpeakerOfLine(line, icon);
    DrawWindowFrame(16, y - 28, 23, 3);
    if (icon >= 0) DrawUiSprite(UiSpriteKind::MouseCursor, 8, y - 28, icon);
    DrawShadowTextCyanLocalized(48, y - 20, SpeakerName, SpeakerName);
    const char kind = line[kHeaderPlateLetter], kindB = line[kHeaderPlateDigit];
    const int colour = (kind == 'y' && kindB == 'y') ? kTextColourYellow : (kind == 'b' && kindB == 'b') ? kTextColourCyan : 0;
    int row2Units = -1;  // -1 while on row 1
    for (int taken = 0; taken < kUnitsShown; ++taken) {
        const int unit = 4 + taken;
        const int at = unit * 2;
        // Only the 125 logged bytes are text.
        if (at >= kLoggedBytes || line[at] == '\0') break;
        // Unit 62 starts at byte 124, the last one kept, so its second byte is taken as zero
        // instead of being read past the logged text.
        const char second = at + 1 < kLoggedBytes ? line[at + 1] : '\0';
        if (line[at] == 'e' && second == 'e') break;
        if (line[at] == 'r' && second == 'r') {
            // A second "rr" does not restart row 2; drawing goes on where it was.
            if (row2Units < 0) row2Units = 0;
            continue;
        }
        // Wraps a line that has no "rr" in time: unit 27 is drawn at x 607 on row 1, and unit 28
        // starts row 2 at x 32.
        if (row2Units < 0 && unit > kRowOneLastUnit) row2Units = 0;
        if (row2Units < 0) {
            DrawLogUnit(25 * unit - 68, y, line[at], second, colour);
        } else {
            DrawLogUnit(32 + 25 * row2Units, y + 40, line[at], second, colour);
            ++row2Units;
        }
    }
}

void DrawMessageBacklog() {
    SetBlendMode(BlendAlpha, 175);
    DrawRectangle(0, 0, 1024, 600, GetColorCode(0, 0, 0), 1);
    SetBlendMode(BlendNone, 0);
    DrawShadowTextYellowLocalized(80, 4, "【↑↓】見る  【Ｘ】戻る", "【↑↓】page  【Ｘ】back");

    // While the list slides, one more row is drawn at each end to fill the gap that the offset
    // opens. Row 0 rests at y 488 and row 3 at 56.
    const int firstRow = BacklogScroll != 0 ? -1 : 0;
    const int lastRow = BacklogScroll != 0 ? 4 : 3;
    for (int row = firstRow; row <= lastRow; ++row) DrawLogEntry(RowEntry(row), BacklogScroll + 488 - kRowStep * row);
    if (DebugOverlayIs(DebugOverlay::Readouts)) {
        DrawFormattedText(16, 80, GetColorCode(255, 0, 255), "mny:%d", static_cast<int>(PageCursor));
        for (int row = firstRow; row <= lastRow; ++row) {
            DrawFormattedText(64, BacklogScroll + 488 - kRowStep * row, ColourCode(kWhite), "no:%d",
                              RowEntry(row));
        }
    }

    // The offset starts at 144 or -144, both multiples of 8, so it reaches exactly 0 after 18
    // frames.
    if (BacklogScroll > 7) {
        BacklogScroll -= kScrollStep;
    } else if (BacklogScroll < -7) {
        BacklogScroll += kScrollStep;
    }

    const int newest = WrapEntry(MessageLog.writeIndex - 1);
    // This is the entry in row 0 when row 3 shows the oldest one. With writeIndex 10 in a full
    // log, entry 10 is the oldest, and it is in row 3 when row 0 shows 13.
    const int oldestAtTop = WrapEntry(MessageLog.writeIndex + 3);
    const bool atNewest = RowEntry(0) == newest;
    const bool atOldest = RowEntry(0) == oldestAtTop;
    const int frame = static_cast<int>(FramePhase * 0.1f);
    if (!atOldest) DrawUiSprite(UiSpriteKind::ScrollUp, 396, 12, frame);
    if (!atNewest) DrawUiSprite(UiSpriteKind::ScrollDown, 396, 572, frame);

    int cursor = PageCursor;
    if (DirectionHeld(DirectionCode::Up) && InputCooldown == 0 && !atOldest) {
        InputCooldown = 8;
        cursor = cursor - 1 < 0 ? kMessageLogEntries - 1 : cursor - 1;
        RequestSound(BaseSoundId::Nonocan);
        // After the cursor steps back, each row holds what the row above it held. Starting at -144
        // draws the entries where they just were, and the offset then brings them down smoothly.
        BacklogScroll = -kRowStep;
    } else if (DirectionHeld(DirectionCode::Down) && InputCooldown == 0 && !atNewest) {
        InputCooldown = 8;
        cursor = cursor + 1 > kMessageLogEntries - 1 ? 0 : cursor + 1;
        RequestSound(BaseSoundId::Nonocan);
        BacklogScroll = kRowStep;
    }
    PageCursor = static_cast<std::int8_t>(cursor);

    if (ActionState[kActionCancel] == kActionPressed && InputCooldown == 0) {
        InputCooldown = 24;
        PageStep = 0;
        PageCursor = 0;
        BacklogScroll = 0;
        RequestSound(BaseSoundId::Nonocan);
        ShowPage(PageId::PauseMenu);
        // Returning to a running event types the page again from its start. The value is 1 and not
        // the window's start counter, which would log the same line a second time.
        if (EventState != 0) {
            PageOpen = 0;
            PageCharCounter = 1;
        }
    }
}
