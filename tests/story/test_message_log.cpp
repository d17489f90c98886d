// The message log ring and the backlog page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/message_log.h"
#include "story/message_window.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"

namespace {

// These tests put lines into the message log and read back the ring, the backlog page and the
// speaker decoding through shared globals. The fixture resets those globals, draws to the back
// buffer with a font of its own and opens page 24. Log appends a line, Frame runs one page update
// with a vertical code, and LitPixels measures what was drawn.
class MessageLogPage : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        SetDrawScreen(BackBufferScreen);
        GameFont = CreateFontToHandle(nullptr, 24, 8, -1, -1, -1, 0, 0);
        PageOpen = 1;
        CurrentPageId = 24;
    }
    void TearDown() override { DeleteFontHandle(GameFont); }

    void Log(const std::string& text) {
        // The buffer starts zeroed and at most size - 1 characters are copied, so the line stays
        // terminated even when the text is longer than the buffer.
        std::array<char, kEventLineBytes> line{};
        std::strncpy(line.data(), text.c_str(), line.size() - 1);
        AppendMessageLog(line.data(), 0);
    }
    // One frame of the page with a vertical code; the cooldown is spent between frames.
    void Frame(std::int8_t vertical = 0) {
        InputCodes[1] = vertical;
        DrawMessageBacklog();
        InputCodes[1] = 0;
        ActionState[kActionCancel] = 0;
        InputCooldown = 0;
    }
    // Lit pixels in a box of the screen.
    int LitPixels(int x1, int y1, int x2, int y2) {
        int lit = 0;
        for (int y = y1; y < y2; ++y) {
            // The colour is compared as one packed number, so the high byte weighs most: 0x310000
            // counts as lit, while 0x0000ff does not.
            for (int x = x1; x < x2; ++x) lit += (KitReadScreenPixel(x, y) & 0xffffff) > 0x303030;
        }
        return lit;
    }
};

TEST_F(MessageLogPage, RingKeepsTheLast50ShownLines) {
    Log("tt  mm012");
    EXPECT_EQ(MessageLog.writeIndex, 0);  // command lines never enter the log
    // The ring has 50 entries, so the 51st line (line50) overwrites entry 0, the index moves on to
    // 1 and line1 becomes the oldest.
    for (int i = 0; i < 51; ++i) Log("aa  ma  line" + std::to_string(i) + "ee");
    EXPECT_EQ(MessageLog.writeIndex, 1);
    EXPECT_STREQ(MessageLog.lines[0].data(), "aa  ma  line50ee");
    EXPECT_STREQ(MessageLog.lines[1].data(), "aa  ma  line1ee");

    std::string longLine(126, 'w');
    Log(longLine);
    EXPECT_EQ(std::string(MessageLog.lines[1].data()), std::string(125, 'w'));

    ClearMessageLog();
    EXPECT_EQ(MessageLog.writeIndex, 0);
    for (const auto& entry : MessageLog.lines) EXPECT_EQ(entry[0], '\0');
}

TEST_F(MessageLogPage, CursorStopsAtBothEnds) {
    for (int i = 0; i < 60; ++i) Log("aa  ma  xee");
    Frame(2);  // down at the newest end does nothing
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(BacklogScroll, 0);
    Frame(8);
    // Code 8 from cursor 0 steps backwards round the ring to entry 49.
    EXPECT_EQ(PageCursor, 49);
    EXPECT_EQ(BacklogScroll, -144);
    EXPECT_EQ(SoundEffectRequest, 16);
    EXPECT_EQ(InputCooldown, 0);  // spent by the test's frame
    // It takes 45 steps to get from 49 to 4, so the last 15 of these presses must be refused.
    for (int i = 0; i < 60; ++i) Frame(8);
    EXPECT_EQ(PageCursor, 4);  // the oldest entry on the top row
    Frame(2);
    EXPECT_EQ(PageCursor, 5);
    EXPECT_EQ(BacklogScroll, 144);
    // The scroll eases back to 0 in 18 frames.
    for (int i = 0; i < 17; ++i) Frame();
    // 144 over 18 frames is 8 a frame; after 17 frames 136 is gone and 8 is left.
    EXPECT_EQ(BacklogScroll, 8);
    Frame();
    EXPECT_EQ(BacklogScroll, 0);
}

TEST_F(MessageLogPage, CancelReturnsToTheEventOrThePauseMenu) {
    EventState = 1;
    PageCursor = 7;
    ActionState[kActionCancel] = kActionPressed;
    // The page is called directly because Frame would zero InputCooldown before it could be
    // checked.
    DrawMessageBacklog();
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(PageCharCounter, 1);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(InputCooldown, 24);

    EventState = 0;
    PageOpen = 1;
    CurrentPageId = 24;
    InputCooldown = 0;
    // With no event running the page goes back to the menu, and 40 is a marker that shows the
    // counter was left alone.
    PageCharCounter = 40;
    ActionState[kActionCancel] = kActionPressed;
    DrawMessageBacklog();
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(PageCharCounter, 40);
}

TEST_F(MessageLogPage, LongRowWrapsAfter24Units) {
    const int y = 300;
    // Screen and log are both cleared, so light in the band 40 to 64 pixels below y can only come
    // from this text.
    const auto rowTwoLit = [&](const std::string& text) {
        ClearDrawScreen();
        ClearMessageLog();
        Log(text);
        DrawLogEntry(0, y);
        return LitPixels(32, y + 40, 600, y + 64);
    };
    EXPECT_EQ(rowTwoLit("aa    x " + std::string(40, 'A') + "ee"), 0);  // 20 units fit on row 1
    EXPECT_GT(rowTwoLit("aa    x " + std::string(60, 'A') + "ee"), 0);  // 30 units: 6 on row 2
    // Four letters would fit on row 1, so light on row 2 shows that "rr" breaks the line.
    EXPECT_GT(rowTwoLit("aa    x AArrAAee"), 0);
}

TEST_F(MessageLogPage, SpeakerOfALoggedLine) {
    // 9 is none of the icons expected below, so a call that failed to write the argument would
    // show.
    std::int32_t icon = 9;
    DecodeSpeaker(' ', ' ', 'k', 'b', ' ', ' ', icon);
    EXPECT_STREQ(SpeakerName, "篝古森媛");
    EXPECT_EQ(icon, 3);
    DecodeSpeaker('y', 'y', 'm', 'a', ' ', ' ', icon);
    EXPECT_STREQ(SpeakerName, "vav");
    EXPECT_EQ(icon, 0);
    DecodeSpeaker('v', '3', 'm', 'a', 't', 'a', icon);
    EXPECT_STREQ(SpeakerName, "立て札");
    EXPECT_EQ(icon, -1);
    DecodeSpeaker('o', '1', ' ', ' ', 'n', '0', icon);
    EXPECT_STREQ(SpeakerName, "謎の玉");
    EXPECT_EQ(icon, 7);
    DecodeSpeaker(' ', ' ', ' ', ' ', ' ', ' ', icon);
    EXPECT_STREQ(SpeakerName, "　");
    EXPECT_EQ(icon, -1);
}

}  // namespace
