// The card deck: the deck routines, the reloads, the special cards, the throws (through the
// heroine's control routine into the shot pool), the card style's wave, the passive cards and
// the pasting onto an enemy slot.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "heroine/card_deck.h"
#include "heroine/heroine_control.h"
#include "heroine/player_state.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/heroine_frames.h"
#include "world/area_state.h"

namespace {

using Deck = std::array<std::int32_t, 10>;

class CardDeckTest : public HeroineFramesTest {
protected:
    // A heroine at half health with no weapon: not the shared set-up.
    void SetUp() override {
        ResetGameState();
        SystemSettings = {};
        PlayerHp = 50;
        PlayerMaxHp = 100;
        BattleStance = 1;
        SetPlayerState(PlayerStateId::BattleIdle);
        RightDeck = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        LeftDeck = {11, 12, 13, 14, 0, 0, 0, 0, 0, 0};
    }
    static int LiveShots(int kind) {
        int n = 0;
        for (int s = 0; s < kShotSlots; ++s) n += ShotPool.kind[s] == kind ? 1 : 0;
        return n;
    }
    static int ShotCard(int kind) {
        for (int s = 0; s < kShotSlots; ++s) {
            if (ShotPool.kind[s] == kind) return ShotPool.card[s];
        }
        return -1;
    }
};

TEST_F(CardDeckTest, PullCardToFrontByClass) {
    struct Case {
        Deck deck;
        int cardClass;
        Deck expected;
    };
    const Case cases[] = {
        // The only throwable card in slot 7 swaps with slot 0.
        {{50, 51, 52, 55, 56, 59, 0, 3, 0, 0}, 9, {3, 51, 52, 55, 56, 59, 0, 50, 0, 0}},
        // Class 10 also takes the special throwables; class 0 does not.
        {{50, 0, 57, 4, 0, 0, 0, 0, 0, 0}, 10, {57, 0, 50, 4, 0, 0, 0, 0, 0, 0}},
        {{50, 0, 57, 4, 0, 0, 0, 0, 0, 0}, 0, {4, 0, 57, 50, 0, 0, 0, 0, 0, 0}},
        // Nothing usable, or already in front: unchanged.
        {{50, 51, 0, 0, 0, 0, 0, 0, 0, 0}, 9, {50, 51, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{5, 6, 0, 0, 0, 0, 0, 0, 0, 0}, 9, {5, 6, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CardDeck = c.deck;
        PullCardToFront(c.cardClass);
        EXPECT_EQ(CardDeck, c.expected);
    }
}

TEST_F(CardDeckTest, CompactionIsOnePassAndCard50GoesBack) {
    CardDeck = {0, 0, 3, 0, 5, 0, 0, 0, 0, 0};
    CompactDeckSlots();
    EXPECT_EQ(CardDeck, (Deck{0, 3, 0, 5, 0, 0, 0, 0, 0, 0}));

    CardDeck = {50, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    MoveAutoCardToBack();
    EXPECT_EQ(CardDeck, (Deck{3, 50, 0, 0, 0, 0, 0, 0, 0, 0}));

    CardDeck = {3, 50, 0, 0, 0, 0, 0, 0, 0, 0};
    MoveAutoCardToBack();  // only slot 0 is looked at
    EXPECT_EQ(CardDeck, (Deck{3, 50, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A full deck: card 50 comes back into the hole the shift left at the end.
    CardDeck = {50, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MoveAutoCardToBack();
    EXPECT_EQ(CardDeck, (Deck{1, 2, 3, 4, 5, 6, 7, 8, 9, 50}));
}

TEST_F(CardDeckTest, Card50NeverStaysCurrentAfterAControlFrame) {
    CardDeck = {50, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    Step();
    EXPECT_EQ(CardDeck[0], 3);
    EXPECT_EQ(CardDeck[1], 50);
}

TEST_F(CardDeckTest, ReloadButtonsSwitchTheSelectedSet) {
    CardDeck = {};
    Press(kActionLeftDeck);
    UpdateDeckReloadButtons();
    EXPECT_EQ(DeckSelector, 1);
    EXPECT_EQ(CardDeck, LeftDeck);
    EXPECT_EQ(DeckReloadCooldown, 30);
    EXPECT_EQ(SoundEffectRequest, 12);

    // The cooldown holds the next reload back.
    ActionState[kActionLeftDeck] = kActionUp;
    ActionState[kActionRightDeck] = kActionHeld;
    ActionHoldFrames[kActionRightDeck] = 2;
    UpdateDeckReloadButtons();
    EXPECT_EQ(DeckSelector, 1);

    DeckReloadCooldown = 0;
    BuffTimer = 100;
    CardDeck = {};
    UpdateDeckReloadButtons();
    EXPECT_EQ(DeckSelector, 0);
    EXPECT_EQ(CardDeck, RightDeck);
    EXPECT_EQ(BuffTimer, 0);  // a reload ends the strength boost

    // Down (HP 0): no reload.
    DeckReloadCooldown = 0;
    PlayerHp = 0;
    CardDeck = {};
    Press(kActionLeftDeck);
    UpdateDeckReloadButtons();
    EXPECT_EQ(CardDeck, Deck{});
}

TEST_F(CardDeckTest, GroundThrowSpendsTheFirstThrowableCardIntoAShot) {
    CardDeck = {50, 7, 8, 0, 0, 0, 0, 0, 0, 0};
    Step();  // card 50 goes to the back at the end of the frame
    ASSERT_EQ(CardDeck[0], 7);
    Press(kActionCard);
    Step();
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::CardThrow));
    // Released 17 frames later (pltime 29 -> 12).
    int frames = 0;
    while (LiveShots(201) == 0 && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(ShotCard(201), 7);
    // The shot consumed the card: the rest moved forward.
    EXPECT_EQ(CardDeck[0], 8);
}

TEST_F(CardDeckTest, ReleaseWithoutUsableCardRefillsTheDeck) {
    CardDeck = {50, 51, 0, 0, 0, 0, 0, 0, 0, 0};
    SetPlayerState(PlayerStateId::CardThrow);
    pltime = 12;
    UpdateCardThrowReleases();
    EXPECT_EQ(CardDeck, RightDeck);
    EXPECT_EQ(SoundEffectRequest, 12);
    EXPECT_EQ(LiveShots(201), 0);
}

TEST_F(CardDeckTest, SpecialCardsActAndLeaveTheDeck) {
    EnemySlots.kind[3] = 5;
    EnemySlots.x[3] = 700.0f;
    LockOnTarget = 3;

    CardDeck = {52, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    Press(kActionCard);
    UseSpecialCards();
    EXPECT_EQ(EnemySlots.pullTimer[3], 60);
    EXPECT_EQ(CardDeck[0], 4);
    EXPECT_EQ(ActionState[kActionCard], 0);  // consumed: no throw follows

    CardDeck = {51, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SetPlayerState(PlayerStateId::Running);
    Press(kActionCard);
    UseSpecialCards();
    EXPECT_EQ(PullState.counter, 60);
    EXPECT_FLOAT_EQ(PullState.PullTarget.x, 700.0f);
    EXPECT_EQ(AirCardCooldown, 20);

    // A stale lock slot out of range is ignored, the card is still spent.
    LockOnTarget = 42;
    CardDeck = {52, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Press(kActionCard);
    UseSpecialCards();
    EXPECT_EQ(CardDeck[0], 0);

    CardDeck = {56, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    FramePhase = 25.0f;
    Press(kActionCard);
    UseSpecialCards();
    EXPECT_EQ(PlayerHp, 53);  // 25 x 0.1 + 1

    PlayerHp = 10;  // at a tenth of her maximum, late in the phase: half the maximum
    FramePhase = 30.0f;
    CardDeck = {56, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Press(kActionCard);
    UseSpecialCards();
    EXPECT_EQ(PlayerHp, 60);
}

TEST_F(CardDeckTest, Card59ReturnsOnlyEarlyInThePhase) {
    struct Case {
        float phase;
        bool back;
    };
    for (const Case c : {Case{55.0f, false}, Case{20.0f, true}}) {
        SetUp();
        CardDeck = {59, 3, 0, 0, 0, 0, 0, 0, 0, 0};
        FramePhase = c.phase;
        Press(kActionCard);
        UseSpecialCards();
        EXPECT_EQ(LiveShots(44), 9);
        EXPECT_EQ(CardDeck[0], 3);
        EXPECT_EQ(CardDeck[1], c.back ? 59 : 0) << c.phase;
    }
}

TEST_F(CardDeckTest, CardWaveSpreadsTheOtherSetAndTurnsStrikeShots) {
    WeaponStyle = 2;
    SkillLevels[31] = 4;
    DeckSelector = 0;
    LeftDeck = {4, 5, 6, 7, 0, 0, 0, 0, 0, 0};
    CardDeck = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    SetPlayerState(PlayerStateId::CardStrikeFirst);
    CardStrikeWindow = 11;
    ShotPool.kind[20] = 53;
    Press(kActionDecide);
    UpdateCardStrikes();
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::CardStrikeWave));
    // Offsets i - (10 - n) / 2 = -3, -2, -1, 0; the pool turns each by 30 degrees.
    std::vector<float> angles;
    for (int s = 0; s < kShotSlots; ++s) {
        if (ShotPool.kind[s] == 194) angles.push_back(ShotPool.angle[s]);
    }
    EXPECT_EQ(angles, (std::vector<float>{225.0f, 195.0f, 165.0f, 135.0f}));
    // Each wave card carries the card at its own index in the other set.
    std::vector<std::int32_t> cards;
    for (int s = 0; s < kShotSlots; ++s) {
        if (ShotPool.kind[s] == 194) cards.push_back(ShotPool.card[s]);
    }
    EXPECT_EQ(cards, (std::vector<std::int32_t>{4, 5, 6, 7}));
    EXPECT_EQ(ShotPool.kind[20], 52);
    EXPECT_FLOAT_EQ(ShotPool.life[20], 90.0f);
    EXPECT_EQ(CardDeck[0], 1);  // the wave spends nothing
}

TEST_F(CardDeckTest, CardStrikesAlternate) {
    WeaponStyle = 2;
    CardDeck = {50, 4, 5, 0, 0, 0, 0, 0, 0, 0};
    Press(kActionDecide);
    UpdateCardStrikes();
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::CardStrikeFirst));
    EXPECT_EQ(CardStrikeWindow, 60);
    EXPECT_EQ(LiveShots(53), 1);
    EXPECT_EQ(CardDeck[0], 50);  // card 4 was pulled forward and spent by the shot
    Press(kActionDecide);
    UpdateCardStrikes();
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::CardStrikeSecond));
}

TEST_F(CardDeckTest, ACardStrikeKeepsItsOwnSoundWithCard53) {
    WeaponStyle = 2;
    CardDeck = {53, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Press(kActionDecide);
    UpdateCardStrikes();
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::CardStrikeFirst));
    EXPECT_EQ(LiveShots(43), 1);
    EXPECT_EQ(SoundIdRequest, 131);
}

TEST_F(CardDeckTest, PassiveCardsHealAndComeOff) {
    // Seek a cursor for which the first roll in mode 8 gives 1 or 2.
    int cursor = 0;
    for (; cursor < 272; ++cursor) {
        RandomCursor = {cursor % 16, cursor % 17};
        RollRandomValue(8, 0);
        if (RandomSlots[0] == 1 || RandomSlots[0] == 2) break;
    }
    ASSERT_LT(cursor, 272);
    RandomCursor = {cursor % 16, cursor % 17};
    CardDeck = {36, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    UpdatePassiveCards();
    EXPECT_EQ(PlayerHp, 51);
    EXPECT_EQ(CardDeck[0], 4);
    EXPECT_EQ(PopupPool.kind[0], 2);
}

class CardPastingTest : public CardDeckTest {
protected:
    void Open(int slot) {
        CardPasteWindow.timer = 4;
        CardPasteWindow.slot = slot;
        EnemySlots.kind[slot] = 5;
    }
    static int Queued(int slot, int entry) { return EnemySlots.cardQueue[slot][0][entry]; }
};

TEST_F(CardPastingTest, ManualPasteGradeByFrame) {
    struct Case {
        int framesWaited;
        std::uint8_t level;
        int popup;
    };
    // Card 1: excellent on the first frame after the hit (level 2), good afterwards (1).
    for (const Case c : {Case{0, 2, 31}, Case{1, 1, 30}, Case{3, 1, 30}}) {
        SetUp();
        CardDeck = {50, 1, 2, 0, 0, 0, 0, 0, 0, 0};
        Open(2);
        for (int i = 0; i < c.framesWaited; ++i) UpdateCardPasting();
        Press(kActionCard);
        UpdateCardPasting();
        EXPECT_EQ(Queued(2, 0), 1) << c.framesWaited;
        EXPECT_EQ(EnemySlots.cardLevels[2][0], c.level) << c.framesWaited;
        EXPECT_EQ(PopupPool.kind[0], c.popup);
        EXPECT_EQ(CardPasteWindow.timer, 0);
        // The pull swapped 1 to the front, the paste spent it and the rest moved forward.
        EXPECT_EQ(CardDeck, (Deck{50, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(CardPastingTest, NoThrowableCardShowsTheMissMark) {
    CardDeck = {50, 51, 0, 0, 0, 0, 0, 0, 0, 0};
    Open(0);
    Press(kActionCard);
    UpdateCardPasting();
    EXPECT_EQ(PopupPool.kind[0], 32);
    EXPECT_EQ(CardPasteWindow.timer, 0);
    EXPECT_EQ(Queued(0, 0), 0);
}

TEST_F(CardPastingTest, EleventhCardDropsTheOldest) {
    for (int i = 0; i < 10; ++i) EnemySlots.cardQueue[1][0][i] = 10 + i;
    CardDeck = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Open(1);
    Press(kActionCard);
    UpdateCardPasting();
    EXPECT_EQ(Queued(1, 0), 11);
    EXPECT_EQ(Queued(1, 8), 19);
    EXPECT_EQ(Queued(1, 9), 3);
}

TEST_F(CardPastingTest, AutomaticPastingFollowsTheRoll) {
    SystemSettings[kSettingAutoPaste] = 1;
    // Find a cursor whose next four rolls in mode 32 all stay at 7 or above, and one whose
    // first roll is below 7.
    int quiet = -1;
    int eager = -1;
    for (int c = 0; c < 272 && (quiet < 0 || eager < 0); ++c) {
        RandomCursor = {c % 16, c % 17};
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            RollRandomValue(32, 5);
            if (RandomSlots[5] < 7) {
                any = true;
                if (i == 0 && eager < 0) eager = c;
            }
        }
        if (!any && quiet < 0) quiet = c;
    }
    ASSERT_GE(quiet, 0);
    ASSERT_GE(eager, 0);

    CardDeck = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Open(4);
    RandomCursor = {quiet % 16, quiet % 17};
    for (int i = 0; i < 6; ++i) UpdateCardPasting();
    EXPECT_EQ(Queued(4, 0), 0);
    EXPECT_EQ(CardDeck[0], 3);

    Open(4);
    RandomCursor = {eager % 16, eager % 17};
    UpdateCardPasting();
    EXPECT_EQ(Queued(4, 0), 3);
    EXPECT_EQ(EnemySlots.cardLevels[4][0], 0);  // card 3 has no excellent level
}

TEST_F(CardPastingTest, BadWindowSlotNeverWritesOutsideTheSlots) {
    CardDeck = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CardPasteWindow.timer = 4;
    CardPasteWindow.slot = 10;
    Press(kActionCard);
    UpdateCardPasting();
    EXPECT_EQ(CardPasteWindow.timer, 0);
    EXPECT_EQ(CardDeck[0], 3);  // nothing spent
}

}  // namespace
