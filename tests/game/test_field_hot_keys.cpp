// The field hot keys: developer keys, the dialogue rewrite, the menu key, the skill-page
// countdown, the trigger cooldown, decide on the touched object, shops, the queued event and
// the demo autopilot, frame by frame with scripted keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/key_code_defaults.h"
#include "core/maths.h"
#include "game/demo_autopilot.h"
#include "game/field_hot_keys.h"
#include "heroine/player_state.h"
#include "platform/kit_input.h"
#include "platform/kit_test.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// Puts the game into a known state with scripted keys. A test writes the globals it needs and sets
// the keys, then calls Frame and reads the globals back, so anything left from an earlier frame or
// table row still counts.
class FieldHotKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        KitScriptInput(true);
        PadDirectRecord = {};
        PadXRecord = {};
        SetDefaultKeyCodeTable();
        ApplyPadAssignmentDefaults();
        // With -1 no object is touched, so a decide press in a test that sets no code of its own
        // opens nothing.
        TouchedObjectCode = -1;
    }
    void TearDown() override { KitScriptInput(false); }

    static void DeveloperMode(bool on) {
        // The mode hangs on two numbers agreeing: 4711 with 4711 turns it on, while 4712 leaves a
        // record that is there but does not match.
        SetDeveloperRecord(4711, on ? 4711 : 4712);
    }
    // One frame of the field step as the frame loop runs it.
    static void Frame() {
        // The codes are emptied before the step, so what a test reads afterwards was written in
        // this very frame.
        for (int i = 0; i < 4; ++i) InputCodes[i] = 0;
        RunFieldHotKeys();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static void Hold(std::initializer_list<int> keys) {
        // Clearing first makes the list the whole set of held keys: a second Hold replaces the
        // first and does not add to it.
        KitScriptClearKeys();
        for (int key : keys) KitScriptKey(key, true);
    }
    static void ReleaseAll() { KitScriptClearKeys(); }
};

// ---- developer keys ----

TEST_F(FieldHotKeys, DeveloperKeysDoNothingOutsideDeveloperMode) {
    // The first pass has no record at all after the reset, the second has one that does not match;
    // both must leave the keys dead.
    for (bool recordMatches : {false, true}) {
        ResetSettingsFiles();
        if (recordMatches) DeveloperMode(false);  // a record that does not match the code
        DebugOverlayMode = 1;
        Hold({KeyF7, KeyF5, KeyF1});
        // Thirty frames outlast the 24-frame repeat of a held developer key, so a late reaction
        // would be caught as well as an immediate one.
        Frames(30);
        EXPECT_EQ(DebugOverlayMode, 1);
        EXPECT_EQ(PlayerMeshIndex, 0);
        EXPECT_EQ(PageOpen, 0);
        EXPECT_EQ(SoundEffectRequest, 0);
        EXPECT_EQ(InputCooldown, 0);
    }
}

TEST_F(FieldHotKeys, HeldF5StepsTheOverlayEveryTwentyFourFrames) {
    DeveloperMode(true);
    Hold({KeyF5});
    std::vector<int> modes;
    // That is 145 frames, 0 to 144, so the samples at 0, 24 and so on up to 144 give seven modes:
    // five steps up, the wrap from 5 to 0, and 1 again.
    for (int frame = 0; frame < 6 * 24 + 1; ++frame) {
        Frame();
        if (frame % 24 == 0) modes.push_back(DebugOverlayMode);
        // One frame after a step the key is still down, and the mode must stand because the
        // cooldown blocks a second step.
        if (frame % 24 == 1) {
            ASSERT_EQ(DebugOverlayMode, modes.back()) << "frame " << frame;
        }
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    EXPECT_EQ(SoundEffectRequest, 6);
}

TEST_F(FieldHotKeys, F7CyclesTheMeshIndexOnlyInOverlayOneAndWinsOverF5) {
    DeveloperMode(true);
    struct Case {
        std::uint8_t overlay;
        std::int8_t meshIndex;
        std::vector<int> keys;
        int expectedIndex, expectedOverlay;
        bool acts;
    };
    // The mesh index wraps from 19 to 0. The last row shows that F7 outside overlay mode 1 does
    // not use up the frame: F5 still takes the overlay from 0 to 1.
    const Case cases[] = {
        {1, 4, {KeyF7}, 5, 1, true},
        {1, 19, {KeyF7}, 0, 1, true},
        {1, 4, {KeyF7, KeyF5}, 5, 1, true},  // F7 sets the cooldown first
        {2, 4, {KeyF7}, 4, 2, false},        // only in overlay mode 1
        {0, 4, {KeyF7, KeyF5}, 4, 1, true},  // F5 alone acts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedIndex * 10 + c.overlay);
        // A row that acts leaves the cooldown at 23, which would block the keys of the next row.
        InputCooldown = 0;
        SoundEffectRequest = 0;
        DebugOverlayMode = c.overlay;
        PlayerMeshIndex = c.meshIndex;
        EnemySlots.kind[0] = 3;  // an enemy in slot 0 (its model handle is -1: nothing to hide)
        KitScriptClearKeys();
        for (int key : c.keys) KitScriptKey(key, true);
        Frame();
        EXPECT_EQ(PlayerMeshIndex, c.expectedIndex);
        EXPECT_EQ(DebugOverlayMode, c.expectedOverlay);
        // Read after the frame, the cooldown of an acting key stands at 23. It reaches 0 another
        // 23 frames later, which gives the repeat every 24 frames.
        EXPECT_EQ(InputCooldown, c.acts ? 23 : 0);
        EXPECT_EQ(SoundEffectRequest, c.acts ? 6 : 0);
    }
}

TEST_F(FieldHotKeys, F1OpensTheMapEditorUnlessPaused) {
    DeveloperMode(true);
    PauseFlag = 1;
    Hold({KeyF1});
    Frame();
    EXPECT_EQ(PageOpen, 0);
    EXPECT_EQ(DebugOverlayMode, 0);

    PauseFlag = 0;
    // Values other than 0 are planted here so that the clearing on opening can be seen.
    PageAuxA = 3;
    PageCursor = 2;
    // F1 has been down since the paused frame and is not pressed anew; being held is enough once
    // the pause is lifted.
    Frame();
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 40);
    EXPECT_EQ(PageAuxA, 0);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(DebugOverlayMode, 1);
    EXPECT_EQ(SoundEffectRequest, 15);
    EXPECT_EQ(InputCooldown, 23);
}

// ---- dialogue, menu, skill page ----

TEST_F(FieldHotKeys, DuringADialogueLeftAndRightBecomeTheLogKeysAndJumpIsDropped) {
    EventState = 1;
    struct Case {
        std::vector<int> keys;
        int code;
    };
    // The last row holds a direction together with decide: the direction is dropped and decide
    // still comes through.
    const Case cases[] = {
        {{KeyLeft}, kButtonLogBack}, {{KeyRight}, kButtonLogForward}, {{KeyC}, 0}, {{KeyUp, KeyZ}, kButtonDecide},
    };
    for (const Case& c : cases) {
        KitScriptClearKeys();
        for (int key : c.keys) KitScriptKey(key, true);
        Frame();
        EXPECT_EQ(InputCodes[0], 0);
        EXPECT_EQ(InputCodes[1], 0);
        // The log codes arrive in the button place, index 2, while both direction places stay 0,
        // so left and right cannot also act as movement.
        EXPECT_EQ(InputCodes[2], c.code);
        EXPECT_EQ(InputCodes[3], 0);
    }
}

TEST_F(FieldHotKeys, MenuKeyOpensThePauseMenu) {
    struct Case {
        std::int32_t entryLock;
        std::uint8_t overlay;
        std::int32_t cooldown;
        std::int8_t paused;
        std::int32_t event;
        bool opens;
    };
    // The first row is the free case. An entry lock of 5 blocks the key, but not with overlay mode
    // 1; a cooldown, a pause or a running event each block it on their own.
    const Case cases[] = {
        {0, 0, 0, 0, 0, true},  {5, 0, 0, 0, 0, false}, {5, 1, 0, 0, 0, true},
        {0, 0, 3, 0, 0, false}, {0, 0, 0, 1, 0, false}, {0, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entryLock * 1000 + c.overlay * 100 + c.cooldown * 10 + c.paused);
        PageOpen = 0;
        // A stale page number, so that the 0 expected after opening must have been written by the
        // key.
        CurrentPageId = 9;
        EntryLockTimer = c.entryLock;
        DebugOverlayMode = c.overlay;
        InputCooldown = c.cooldown;
        PauseFlag = c.paused;
        EventState = c.event;
        // A transition is set up in each row: opening the menu has to end it, and a refused key
        // has to leave it alone.
        TransitionType = 20;
        TransitionCounter = 12;
        SoundEffectRequest = 0;
        Hold({KeyQ});
        Frame();
        EXPECT_EQ(PageOpen, c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(CurrentPageId, 0);
            EXPECT_EQ(SoundEffectRequest, 7);
            EXPECT_EQ(InputCooldown, 15);
            EXPECT_EQ(TransitionType, 0);  // the held event curtain is cut off
            EXPECT_EQ(TransitionCounter, 0);
        } else {
            EXPECT_EQ(TransitionType, 20);
        }
    }
}

TEST_F(FieldHotKeys, SkillPageOpensOnTheNineteenthCountingFrame) {
    SkillLevels[7] = 3;
    SkillPageCountdown = 20;
    // Eighteen frames take the countdown from 20 to 2. The next counting frame would reach 1, and
    // that is where the page opens.
    Frames(18);
    EXPECT_EQ(SkillPageCountdown, 2);
    EXPECT_EQ(PageOpen, 0);
    // A queued event or an open page holds the countdown.
    PageOpen = 1;
    Frames(5);
    EXPECT_EQ(SkillPageCountdown, 2);
    PageOpen = 0;
    // Changed just before the opening frame: a backup taken when the countdown began would not
    // hold this 4.
    SkillLevels[8] = 4;
    Frame();
    // The countdown is left far below 0 after the page opens, not at 0.
    EXPECT_EQ(SkillPageCountdown, -90);
    EXPECT_EQ(PageOpen, 1);
    EXPECT_EQ(CurrentPageId, 5);
    EXPECT_EQ(SoundEffectRequest, 7);
    EXPECT_EQ(SkillLevelsBackup[7], 3);
    EXPECT_EQ(SkillLevelsBackup[8], 4);  // taken in the frame the page opens
}

// ---- decide on the touched object ----

TEST_F(FieldHotKeys, DecideStartsTheTouchedEventOnlyWithTheTriggerCooldownRunOut) {
    // The touch code 3 picks row 3, and the 57 stored there is the page the event must start with.
    AreaObjects.wjh[3] = 57;
    TouchedObjectCode = 3;
    TriggerCooldown = 4;
    Hold({KeyZ});
    Frame();
    EXPECT_EQ(EventState, 0);
    EXPECT_EQ(TriggerCooldown, 10);  // the press renews it
    // Held: the cooldown keeps being renewed.
    Frames(15);
    // Fifteen frames are more than the cooldown's 10, so without the renewal it would have run out
    // while the key was down.
    EXPECT_EQ(TriggerCooldown, 10);
    // Ten idle frames bring it to 0.
    ReleaseAll();
    Frames(9);
    EXPECT_EQ(TriggerCooldown, 1);
    Frame();
    EXPECT_EQ(TriggerCooldown, 0);
    // The key was released in between, so this counts as a new press, and now the cooldown is 0 as
    // well.
    Hold({KeyZ});
    Frame();
    EXPECT_EQ(EventState, 1);
    EXPECT_EQ(EventPage, 57);
    EXPECT_EQ(EventWindowY, 480);
    EXPECT_EQ(ScriptCue, 0);
    EXPECT_EQ(SoundEffectRequest, 14);
    EXPECT_EQ(InputCooldown, 15);
}

TEST_F(FieldHotKeys, DecideActsOnEachTouchCode) {
    struct Case {
        std::int32_t code;
        std::int32_t event;
        int page;  // -1: nothing opens
        int cursor;
        bool eventStarts;
    };
    // Negative codes pick pages: -8 opens page 29 with the cursor on 1, -14 page 36, and -5 the
    // shop, which a running event keeps shut. Of the two positive codes 9 starts an event and 12
    // does not.
    const Case cases[] = {
        {-8, 0, 29, 1, false}, {-14, 0, 36, 0, false}, {-5, 0, 25, 0, false}, {-5, 1, -1, 0, false},
        {-1, 0, -1, 0, false}, {12, 0, -1, 0, false},  {9, 0, -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ResetFrameState();
        SetDefaultKeyCodeTable();
        // The keys stay down from row to row. Without clearing the hold counts, the decide of the
        // second row would be a held key and not a press.
        ActionHoldFrames = {};
        EventState = c.event;
        TouchedObjectCode = c.code;
        // The cursor starts at 7 so that both expected values, 1 and 0, have to be written by the
        // opening.
        PageCursor = 7;
        lmap = 7;
        Hold({KeyEnter, KeyZ});
        Frame();
        if (c.page >= 0) {
            EXPECT_EQ(PageOpen, 1);
            EXPECT_EQ(CurrentPageId, c.page);
            EXPECT_EQ(PageCursor, c.cursor);
            EXPECT_EQ(SoundEffectRequest, 7);
            EXPECT_EQ(InputCooldown, 23);
        } else {
            EXPECT_EQ(PageOpen, 0);
        }
        EXPECT_EQ(EventState, c.eventStarts ? 1 : c.event);
        // The shop opens with the stock of area 7.
        if (c.code == -5 && c.page >= 0) {
            EXPECT_EQ(ShopStock[0][0], 10);
        }
    }
}

TEST_F(FieldHotKeys, AHeldDecideDoesNotTriggerAgain) {
    TouchedObjectCode = -8;
    Hold({KeyZ});
    Frame();
    EXPECT_EQ(PageOpen, 1);
    // With the page shut and the cooldown at 0, the hold itself is the one thing left that can
    // stop the object from opening again.
    PageOpen = 0;
    InputCooldown = 0;
    Frame();  // still held: state 2, not a new press
    EXPECT_EQ(PageOpen, 0);
}

// ---- queued event and cooldown ----

TEST_F(FieldHotKeys, QueuedEventStartsDespitePauseAndCooldownButNotOverAPage) {
    struct Case {
        std::int8_t paused, page, town;
        std::int32_t cooldown;
        bool starts;
        int sound;
    };
    // The first row starts through a pause and a cooldown of 9, the second starts without a sound
    // because it is a town room, and the third finds a page open and must wait.
    const Case cases[] = {
        {1, 0, 0, 9, true, 14}, {0, 0, 1, 0, true, 0}, {0, 1, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        // The row before may have started an event. The third row expects EventState 0, so the
        // story state has to be put back first.
        ResetStoryState();
        SoundEffectRequest = 0;
        PauseFlag = c.paused;
        PageOpen = c.page;
        TownRoom = c.town;
        InputCooldown = c.cooldown;
        QueuedEvent = 33;
        EventFileLoaded = 1;
        Frame();
        EXPECT_EQ(EventState, c.starts ? 1 : 0);
        // Starting empties the queue, so the event runs once; a blocked event keeps its number and
        // can start later.
        EXPECT_EQ(QueuedEvent, c.starts ? 0 : 33);
        EXPECT_EQ(SoundEffectRequest, c.sound);
        if (c.starts) {
            EXPECT_EQ(EventPage, 33);
            // The flag was set to 1 beforehand; the start drops it, so that the file of the former
            // event does not pass for the new one.
            EXPECT_EQ(EventFileLoaded, 0);
            EXPECT_EQ(InputCooldown, 15);
        }
    }
}

TEST_F(FieldHotKeys, InputCooldownFallsEveryFrameEvenWhilePausedAndTriggerCooldownDoesNot) {
    PauseFlag = 1;
    InputCooldown = 5;
    TriggerCooldown = 5;
    Frames(5);
    EXPECT_EQ(InputCooldown, 0);
    EXPECT_EQ(TriggerCooldown, 5);
    // One frame more than the cooldown lasts: it has to stop at 0 and not go negative.
    Frame();
    EXPECT_EQ(InputCooldown, 0);
}

// ---- shop stock ----

TEST_F(FieldHotKeys, ShopStockFollowsAreaAndStoryProgress) {
    // The lists mark an empty place differently. In list 1 the number 0 is a real item and -1
    // means empty, while in lists 0 and 2 a 0 means empty.
    const auto count = [](int list) {
        const auto& l = ShopStock[list];
        return static_cast<int>(std::count_if(l.begin(), l.end(), [list](std::int32_t v) {
            return list == 1 ? v >= 0 : v > 0;
        }));
    };
    struct Case {
        std::int32_t area, progress;
        int cards, consumables, equipment;
    };
    // Neighbouring rows sit on both sides of a threshold. In area 13 progress 69 gives 12 cards
    // and 70 gives 20; in area 2 progress 72 gives 8 and 73 gives 19. Area 1 has no stock at all.
    const Case cases[] = {
        {13, 69, 12, 8, 17}, {13, 70, 20, 9, 17}, {13, 80, 20, 10, 17}, {2, 72, 8, 2, 9},
        {2, 73, 19, 3, 11},  {2, 78, 19, 3, 12},  {31, 0, 16, 8, 15},    {7, 0, 11, 9, 7},
        {20, 0, 20, 10, 3},  {12, 0, 8, 6, 2},    {1, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area * 1000 + c.progress);
        // A fill that only wrote its own entries would leave the 77s behind, and they would be
        // counted as cards, most visibly in area 1, where 0 are expected.
        ShopStock[0].fill(77);  // stale stock from an earlier visit
        lmap = c.area;
        rpg = c.progress;
        FillShopStock();
        EXPECT_EQ(count(0), c.cards);
        EXPECT_EQ(count(1), c.consumables);
        EXPECT_EQ(count(2), c.equipment);
    }
    // Area 13: the gaps of list 2 stay where they are; consumable 9 only from 80.
    lmap = 13;
    rpg = 79;
    FillShopStock();
    EXPECT_EQ(ShopStock[1][8], 3);
    EXPECT_EQ(ShopStock[1][9], -1);
    EXPECT_EQ(ShopStock[2][6], 0);
    EXPECT_EQ(ShopStock[2][7], 700);
    EXPECT_EQ(ShopStock[2][16], 501);
    EXPECT_EQ(ShopStock[0][19], 18);
}

TEST_F(FieldHotKeys, OwnedEquipmentLeavesAGapInItsPlace) {
    // The item is owned through entry 40, well inside the table, so the search has to go beyond
    // the first entries.
    OwnedEquipment[40] = 600;
    struct Case {
        std::int32_t area;
        int gap;
        int next, nextValue;
    };
    // The areas list 600 at different places: first in 31 and 13, fourth in 2. The item after it
    // must keep its index and not move up into the gap.
    for (const Case& c : {Case{31, 0, 1, 601}, Case{13, 0, 1, 601}, Case{2, 3, 4, 704}}) {
        lmap = c.area;
        FillShopStock();
        EXPECT_EQ(ShopStock[2][c.gap], 0);
        EXPECT_EQ(ShopStock[2][c.next], c.nextValue);
        EXPECT_EQ(std::count(ShopStock[2].begin(), ShopStock[2].end(), 600), 0);
    }
}

// ---- demo autopilot ----

class DemoAutopilot : public FieldHotKeys {
protected:
    // Sets up a demo that keeps running: slot 0 needs HP because 0 ends the demo, and 100 HP for
    // the player keeps the healing out. Area 1, room 1 stays clear of the rooms tested separately
    // below.
    void SetUp() override {
        FieldHotKeys::SetUp();
        DemoState.demoOn = 1;
        EnemySlots.hp[0] = 100;
        PlayerHp = 100;
        lmap = 1;
        smap = 1;
    }
};

TEST_F(DemoAutopilot, CountersWrapAndTheDemoRunsOnlyBelowPageSixty) {
    DemoState.demoCycle = 499;
    DemoState.demotim = 695;
    Frame();
    EXPECT_EQ(DemoState.demoCycle, 0);
    EXPECT_EQ(DemoState.demotim, 0);
    // While an event runs the cycle is shorter: 59 is already followed by 0, where the free demo
    // counts up to 499.
    DemoState.demoCycle = 59;
    EventState = 1;
    Frame();
    EXPECT_EQ(DemoState.demoCycle, 0);
    // The title page stops it.
    EventState = 0;
    // Page 60 leaves the cycle at 0, and page 59, just under the border, lets it count to 1.
    PageOpen = 1;
    CurrentPageId = 60;
    Frame();
    EXPECT_EQ(DemoState.demoCycle, 0);
    CurrentPageId = 59;
    Frame();
    EXPECT_EQ(DemoState.demoCycle, 1);
}

TEST_F(DemoAutopilot, LowHpUsesTheHealingItemEveryFrame) {
    PlayerHp = 20;
    for (int frame = 0; frame < 3; ++frame) {
        // Count and item are put back before each frame, so the 9 and the 2 show a fresh use every
        // time, with no wait between uses and no need for stock.
        ItemCounts[3] = 0;
        ItemInUse = -1;
        Frame();
        EXPECT_EQ(ItemCounts[3], 9);
        EXPECT_EQ(ItemInUse, 2);
    }
}

TEST_F(DemoAutopilot, EndsOnTheFirstFrameSlotZeroHoldsExactlyZeroHp) {
    EnemySlots.hp[0] = 1;
    Frame();
    EXPECT_EQ(DemoState.demoOn, 1);
    EnemySlots.hp[0] = 0;  // a free slot counts too
    Frame();
    EXPECT_EQ(DemoState.demoOn, 0);
    // The counter is remembered because it moves on every driven frame; standing still shows that
    // the autopilot no longer runs.
    const std::int32_t cycle = DemoState.demoCycle;
    Frame();
    EXPECT_EQ(DemoState.demoCycle, cycle);  // no longer driven
}

TEST_F(DemoAutopilot, WalksForwardInTheOpeningRoomAndReplacesThePlayersInput) {
    lmap = 22;
    smap = 0;
    PlayerFramePosition = {-50.0f, 0.0f, 100.0f};
    PlayerRecord.pl_State = 2;
    FramePhase = 31.0f;
    DemoHeldDirection = {-1, -1};  // no direction kept from before
    // The player holds left and jump. Neither may show in the codes: the direction read below is
    // the demo's, and the button place is 0.
    Hold({KeyLeft, KeyC});
    Frame();
    EXPECT_EQ(InputCodes[0], 6);  // steered back toward x 0
    EXPECT_EQ(InputCodes[1], 8);
    EXPECT_EQ(InputCodes[2], 0);
    // The player's action states stay what the poll made of the keys.
    EXPECT_EQ(ActionState[kActionJump], 1);
    // Near the far end of the room the demo presses decide, and its cycle starts over at 0.
    PlayerFramePosition = {-10.0f, 0.0f, 9950.0f};
    Frame();
    EXPECT_EQ(InputCodes[2], kButtonDecide);
    EXPECT_EQ(DemoState.demoCycle, 0);
}

TEST_F(DemoAutopilot, EndsInAreaEightRoomFiveOnceTheStoryHasMovedOn) {
    lmap = 8;
    smap = 5;
    rpg = 24;
    Frame();
    EXPECT_EQ(DemoState.demoOn, 1);
    rpg = 25;
    // Nothing may be waiting in the queue when the second frame runs, so that the end of the demo
    // comes from the progress of 25 alone.
    QueuedEvent = 0;
    Frame();
    EXPECT_EQ(DemoState.demoOn, 0);
}

}  // namespace
