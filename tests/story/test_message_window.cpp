// The message window: sliding in and out, page turns on decide and cancel, command lines, the
// log of every page, the backlog key, the speakers and pictures of a header, the end of an
// event and what it grants.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/ui_images.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/event_files.h"
#include "story/lookup_result.h"
#include "story/message_window.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/kit_suite.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// These tests play events through the message window one frame at a time and check the globals it
// shares with the rest of the game. WriteEvent stores the script in a temporary game folder,
// StartEvent puts the event into its starting state, and Frame or Frames then run the update that
// loads, shows, turns and closes pages. Page numbers count from 1, so the first string given to
// WriteEvent is page 1. Some tests fill EventLines directly instead and skip the file and the
// slide.
class MessageWindow : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        SetGameFolder(folder.path().c_str());
        SetDrawScreen(BackBufferScreen);
        lmap = 1;
        EventFileNumber = 1;
    }
    void TearDown() override { SetGameFolder(nullptr); }

    void WriteEvent(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";
        folder.write("event/eve0001.txt", bytes);
    }
    // What the input step does when a queued event starts.
    void StartEvent() {
        // Clearing EventFileLoaded makes the next update read the file again, which lets one test
        // run several events in a row.
        EventState = 1;
        EventPage = 1;
        EventWindowY = 480;
        ScriptCue = 0;
        EventFileLoaded = 0;
    }
    void Frame(std::int8_t button = 0) {
        // The button lasts for a single update. The cooldown drops by 1 after that update, so a
        // check after Frame sees one less than the window set.
        InputCodes[2] = button;
        UpdateMessageWindow();
        InputCodes[2] = 0;
        if (InputCooldown > 0) InputCooldown -= 1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    std::string Logged(int entry) const { return MessageLog.lines[entry].data(); }
    // An event-camera marker (area-object kind 170) numbered `marker`, away from the camera.
    static void PutCameraMarker(int marker) {
        AreaObjects.wpp[0] = 170;
        AreaObjects.wjm[0] = marker;
        AreaObjects.wpz[0] = 1000.0f;
    }

    TempFolder folder;
};

TEST_F(MessageWindow, SlidesInLogsAndTurnsOnDecideOrCancel) {
    WriteEvent({"aa  ma  oneee", "aa  ma  twoee", "aa  ma  threeee"});
    StartEvent();
    Frame();
    EXPECT_EQ(EventWindowY, 460);
    EXPECT_EQ(MessageLog.writeIndex, 1);
    EXPECT_EQ(Logged(0), "aa  ma  oneee");
    Frames(7);
    // The window rises 20 a frame, so 8 frames take it from 480 to 320.
    EXPECT_EQ(EventWindowY, 320);

    // Too early: both counters must be above 24.
    Frame(kButtonDecide);
    EXPECT_EQ(EventPage, 1);
    Frames(30);
    Frame(kButtonDecide);
    EXPECT_EQ(EventPage, 2);
    // A turn only moves the page number and sets the counter back to -8; the new line reaches the
    // log on the following frame.
    EXPECT_EQ(PageCharCounter, -8);
    EXPECT_EQ(ScriptCue, 0);
    Frame();
    EXPECT_EQ(Logged(1), "aa  ma  twoee");

    // Holding decide keeps the page: the input counter does not rise on decide frames.
    for (int i = 0; i < 40; ++i) Frame(kButtonDecide);
    EXPECT_EQ(EventPage, 2);
    Frames(20);
    Frame(kButtonCancel);
    EXPECT_EQ(EventPage, 3);
    EXPECT_EQ(EventState, 1);
}

TEST_F(MessageWindow, LastPageClosesTheWindow) {
    // Bytes 0-1 "fn" mark the last page, which is why PageContinues is 0 below and decide closes
    // the window instead of turning the page.
    WriteEvent({"aa  ma  oneee", "fnggggg last ee"});
    StartEvent();
    // Flag and camera mode get values that differ from those expected after the event, so the
    // checks below prove they were reset.
    EventCharacterFlag = 0;
    CameraMode = 8;
    Frames(40);
    Frame(kButtonDecide);
    Frames(40);
    EXPECT_EQ(PageContinues, 0);
    Frame(kButtonDecide);
    EXPECT_EQ(EventState, 3);
    EXPECT_EQ(SoundEffectRequest, 14);
    EXPECT_EQ(InputCooldown, 15);
    EXPECT_EQ(CameraMode, 0);
    // The frame that takes the decide already slides the window down by 20. Six more frames bring
    // it to 460 with the event still in state 3, and the seventh reaches 480 and ends it.
    EXPECT_EQ(EventWindowY, 340);
    EXPECT_EQ(AfterEventAction, 0);  // bytes 4-7 are "ggg ", not "gggg"
    Frames(6);
    EXPECT_EQ(EventState, 3);
    EXPECT_EQ(TriggerCooldown, 0);
    Frame();
    EXPECT_EQ(EventState, 0);
    EXPECT_EQ(EventWindowY, 480);
    EXPECT_EQ(TriggerCooldown, 10);
    EXPECT_EQ(PlayerControlLock, 16);
    EXPECT_EQ(EventCharacterFlag, -1);
    // Nothing runs once the event is over.
    Frame(kButtonDecide);
    EXPECT_EQ(EventWindowY, 480);
}

TEST_F(MessageWindow, BlackScreenPageHoldsTheScreenAfterTheEvent) {
    // Here bytes 4-7 are exactly "gggg", which sets AfterEventAction to 7 when the page is closed.
    WriteEvent({"fn  ggggend ee"});
    StartEvent();
    Frames(40);
    Frame(kButtonDecide);
    EXPECT_EQ(AfterEventAction, 7);
    EXPECT_EQ(EventState, 3);
}

TEST_F(MessageWindow, CommandLinesRunOnceAndAreNotShown) {
    // A command line uses up one frame and turns its own page. The second one carries two
    // commands, music 3 and the shake, and both take effect in the same frame.
    WriteEvent({"ttmm012", "ttmm003 sha", "aa  ma  talkee"});
    StartEvent();
    Frame();
    EXPECT_EQ(BgmRequest, 12);
    EXPECT_EQ(EventPage, 2);
    Frame();
    EXPECT_EQ(BgmRequest, 3);
    EXPECT_EQ(CameraShakeTimer, 32);
    EXPECT_EQ(EventPage, 3);
    Frame();
    // Had the two command lines been logged, the index would be 3 here.
    EXPECT_EQ(MessageLog.writeIndex, 1);
    EXPECT_EQ(Logged(0), "aa  ma  talkee");
}

TEST_F(MessageWindow, EntryStartsAfterItsLabel) {
    WriteEvent({"aa  ma  zeroee", "ind02", "aa  ma  twoee"});
    EventEntryNumber = 2;
    StartEvent();
    Frame();
    // Label "ind02" is on page 2, so the event opens on page 3 and the line on page 1 never
    // reaches the log.
    EXPECT_EQ(EventPage, 3);
    EXPECT_EQ(Logged(0), "aa  ma  twoee");
}

TEST_F(MessageWindow, LabelOnTheLastLineEndsOnAnEmptyPage) {
    std::vector<std::string> lines(150, "aa  ma  xee");
    // The label sits on page 150, the last line of the file, so the entry lands on page 151, which
    // has no text and no page after it.
    lines[149] = "ind04";
    WriteEvent(lines);
    EventEntryNumber = 4;
    StartEvent();
    Frames(40);
    EXPECT_EQ(EventPage, 151);
    EXPECT_EQ(PageContinues, 0);
    Frame(kButtonDecide);
    EXPECT_EQ(EventState, 3);
}

TEST_F(MessageWindow, MissingFileRunsEmptyPagesUntilPage100) {
    StartEvent();  // there is no event file
    int frames = 0;
    // The frame limit makes an event that never ends fail the test instead of hanging it.
    while (EventState != 0 && frames < 5000) {
        // Decide is pressed on every other frame because the input counter needs frames without
        // decide to rise.
        Frame(frames % 2 == 0 ? kButtonDecide : 0);
        ++frames;
    }
    EXPECT_EQ(EventState, 0);
    EXPECT_EQ(EventPage, 100);
    EXPECT_EQ(TriggerCooldown, 10);
}

TEST_F(MessageWindow, KeyHintAfter180Frames) {
    WriteEvent({"aa  ma  oneee", "aa  ma  twoee"});
    StartEvent();
    // The first 8 frames are the slide; the hint counter reaches 180 only by the waiting frames
    // after it.
    Frames(8 + 180);
    EXPECT_EQ(KeyHintFrames, 180);
    Frame(kButtonDecide);
    Frame();
    // The page turn starts the count over, so one frame into the new page it stands at 1.
    EXPECT_EQ(KeyHintFrames, 1);
}

TEST_F(MessageWindow, BacklogKeyOpensPage24) {
    WriteEvent({"aa  ma  oneee"});
    StartEvent();
    // After 4 frames the window is at 400, still on its way up.
    Frames(4);
    ActionState[kActionJump] = kActionPressed;
    Frame();
    EXPECT_EQ(PageOpen, 0);  // the text has not started
    // Frame leaves ActionState alone, so the key stays held through these frames. They give the
    // text time to start and show that only a fresh press opens the backlog.
    ActionState[kActionJump] = kActionHeld;
    Frames(10);
    EXPECT_EQ(PageOpen, 0);
    ActionState[kActionJump] = kActionPressed;
    Frame();
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 24);
    // The window sets 24 and Frame takes off 1.
    EXPECT_EQ(InputCooldown, 23);
    EXPECT_EQ(SoundEffectRequest, 16);
}

TEST_F(MessageWindow, HeaderSpeakersAndPictures) {
    struct Case {
        const char* line;
        const char* name;
        int side;
        int portrait;
        int figure;
        int figureX;
    };
    // The header is read by position: in these lines a speaker code can stand in bytes 2-3, 4-5 or
    // 6-7. For example "aa  k4  x" has "k4" in bytes 4-5 and gives figure 3 at x 32 with plate
    // side 0, while "k0" in bytes 6-7 gives figure 1 at x 400 with side 1.
    const Case cases[] = {
        {"aa  ma  xee", "vav", 1, 0, 0, 0},
        {"aa    m1xee", "vav", 1, 2, 0, 0},
        {"aa    mbxee", "vav", 1, 21, 0, 0},
        {"aa  matax", "タマ", 0, 0, 0, 0},
        {"aa  k4  x", "篝古森媛", 0, 0, 3, 32},
        {"aa    k0x", "篝古森媛", 1, 0, 1, 400},
        {"aa  kb  x", "篝古森媛の声", 1, 0, 0, 0},
        {"aa  n0  x", "ナギ", 1, 0, 1, 0},
        {"aa  y1  x", "ヨヤ", 1, 0, 1, 0},
        {"aav7ma  x", "右のドリアード", 0, 0, 0, 0},
        {"aaw3ma  x", "Ulvaren", 1, 0, 0, 0},
        {"aayy    x", "　", 1, 0, 0, 0},
        {"ta  ma  x", "vav", 1, 0, 0, 0},  // byte 0 "t": no decoding beyond the name
        {"at    m1x", "vav", 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Without this reset a portrait or figure from one case could still be set in the next.
        ResetMessageWindowState();
        std::strcpy(EventLines[1].data(), c.line);
        // Marking the file as loaded keeps the update from reading a file over the line just
        // written.
        EventFileLoaded = 1;
        EventState = 1;
        EventPage = 1;
        EventWindowY = 320;
        PageCharCounter = -8;
        UpdateMessageWindow();
        EXPECT_STREQ(SpeakerName, c.name) << c.line;
        EXPECT_EQ(NamePlateSide, c.side) << c.line;
        EXPECT_EQ(HeroinePortraitPose, c.portrait) << c.line;
        EXPECT_EQ(EventFigure.kind, c.figure) << c.line;
        // The x position means something only when a figure is shown, so the table's 0 is not
        // compared for the other cases.
        if (c.figure != 0) {
            EXPECT_EQ(EventFigure.x, c.figureX) << c.line;
        }
    }
}

TEST_F(MessageWindow, OrbAndNarrationColours) {
    std::strcpy(EventLines[1].data(), "aayyt2  textee");
    EventFileLoaded = 1;
    EventState = 1;
    EventPage = 1;
    EventWindowY = 320;
    TextPointer = 1;
    PageCharCounter = 5;
    UpdateMessageWindow();
    EXPECT_EQ(OrbShown, 1);
    EXPECT_EQ(OrbExpression, 2);
    EXPECT_EQ(OrbExpressionApplied, 2);
    EXPECT_EQ(EventTextColour, 6);
    EXPECT_EQ(PortraitMode, 1);
    // The line is swapped in place with no page turn and no reset, so the header must be decoded
    // again on this update, and the orb shown before must be put away.
    std::strcpy(EventLines[1].data(), "aabb    textee");
    UpdateMessageWindow();
    EXPECT_EQ(OrbShown, 0);
    EXPECT_EQ(EventTextColour, 5);
}

TEST_F(MessageWindow, PanWaitHidesTheWindowAndTurnsWhenDone) {
    WriteEvent({"tt      camwa 01 20", "aa  ma  waitee", "aa  ma  nextee"});
    // The pan waits only if marker 01 exists; the next test covers a number that is not there.
    PutCameraMarker(1);
    StartEvent();
    Frame();
    EXPECT_EQ(EventCamera.panWait, 1);
    EXPECT_EQ(EventPage, 2);
    // 60 frames are well past the limit of 24, so the decide below can only be refused because of
    // the pan.
    Frames(60);
    Frame(kButtonDecide);
    EXPECT_EQ(EventPage, 2);  // decide is ignored while the pan runs
    ActionState[kActionJump] = kActionPressed;
    Frame();
    EXPECT_EQ(PageOpen, 0);  // no backlog either
    ActionState[kActionJump] = 0;
    // The test plays the camera's part here. The next update sees 2, turns the page without a key
    // and sets the wait back to 0.
    EventCamera.panWait = 2;  // the camera reached its goal
    Frame();
    EXPECT_EQ(EventPage, 3);
    EXPECT_EQ(EventCamera.panWait, 0);
}

TEST_F(MessageWindow, APanToAMissingMarkerTurnsThePageWithoutWaiting) {
    // The script asks for marker 09 but only marker 1 is placed, so page 2 must turn by itself.
    WriteEvent({"tt      camwa 09 20", "aa  ma  waitee", "aa  ma  nextee"});
    PutCameraMarker(1);
    StartEvent();
    Frames(60);  // no key pressed
    EXPECT_EQ(EventPage, 3);
    EXPECT_EQ(EventCamera.panWait, 0);
    EXPECT_EQ(EventState, 1);
}

TEST_F(MessageWindow, EndOfEventGrantsTheCardStyleItemOnce) {
    WriteEvent({"fn  ma  byeee"});
    srpg[10] = 46;
    lmap = 5;
    // The first slot is taken, so the two granted items must go to slots 1 and 2.
    OwnedEquipment[0] = 101;
    // The second round ends the same event again under the same conditions; slot 3 staying 0 shows
    // that nothing is granted twice.
    for (int round = 0; round < 2; ++round) {
        StartEvent();
        Frames(40);
        Frame(kButtonDecide);
        // Closing needs 7 frames after the decide, so 10 are enough to reach state 0.
        Frames(10);
        ASSERT_EQ(EventState, 0);
    }
    EXPECT_EQ(EquipmentSets[1][0], 200);
    EXPECT_EQ(EquipmentSets[2][0], 300);
    EXPECT_EQ(OwnedEquipment[1], 200);
    EXPECT_EQ(OwnedEquipment[2], 300);
    EXPECT_EQ(OwnedEquipment[3], 0);
    EXPECT_EQ(SkillPoints, 3);
    EXPECT_EQ(HudNotices.id[0], 300);
    EXPECT_EQ(HudNotices.id[1], 433);
}

}  // namespace
