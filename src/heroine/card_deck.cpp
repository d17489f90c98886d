// The card deck: the deck model and its routines, the reloads, the special cards used from
// slot 0, the thrown cards, the card style's strikes, dash, wave and collect, the passive
// cards and the pasting of cards onto an enemy after a melee hit.
#include "heroine/card_deck.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "combat/combat_state.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/settings_state.h"
#include "core/sound_layer.h"
#include "heroine/card_deck_table.h"
#include "heroine/heroine_combat.h"
#include "heroine/player_facing.h"
#include "heroine/player_model.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "story/card_ids.h"

using enum PlayerStateId;

namespace {

// Works on CardDeck, a ten-slot working copy of LeftDeck or RightDeck in which 0 marks an empty
// slot. Slot 0 is the card in use: most moves pull a suitable card there, test it again because
// the pull may find none, and then act on it. The per-frame steps read buttons, player state and
// timers, and start states, shots or heals. A throw spans two steps, one entering the state and a
// later one firing the shot, while strikes, wave and dash share CardStrikeWindow and the strike
// states.
constexpr int kDeckSlots = 10;
constexpr int kPasteEntries = 10;

PlayerStateId State() { return CurrentPlayerState(); }
bool Pressed(int action) { return ActionState[action] == kActionPressed; }
bool Down(int action) { return ActionState[action] > 0; }
bool Throwable(int card) { return card >= 1 && card <= kLastThrowableCard; }
// Class 10 also admits four cards outside the throwable range. Other values, such as the 0 and 9
// passed here, mean throwable cards only. An empty slot is in no class.
bool InClass(int card, int cardClass) {
    if (Throwable(card)) return true;
    return cardClass == 10 &&
           IsCardIn(card, {CardId::FoldedPaperCrane, CardId::PageOfTathlum, CardId::FireBall, CardId::SilentCanon});
}
bool Glide() { return PlayerRecord.sub == kSubCardGlide; }

Vec3 AtHeroine(float h) {
    const Vec3 p = PlayerRecord.position;
    return Vec3{p.x, p.y + h, p.z};
}

Vec3 Hand(int slot) {
    Vec3 v;
    GetPlayerFramePosition(PlayerRecord.model, slot, v.x, v.y, v.z);
    return v;
}

void Shot(ShotKind kind, Vec3 at, int power, int param, int extra) {
    SpawnShot(kind, at.x, at.y, at.z, power, param, extra);
}

void Particle(ParticleKind kind, Vec3 at) { SpawnParticle(kind, at.x, at.y, at.z); }

// The popup shows the amount asked for, not the amount gained: healing 10 at 95 of 100 HP stops at
// 100 but shows 10. Zero or less shows nothing.
void Heal(int amount) {
    if (amount <= 0) return;
    PlayerHp = std::min(PlayerHp + amount, PlayerMaxHp);
    SpawnPopup(280, 240, amount, PopupKind::Gain);
}

// Returns null for a card without a row, and callers then fire nothing.
const CardReleaseRow* ReleaseRowOf(int card) {
    for (const CardReleaseRow& row : CardReleaseRows) {
        if (row.card == card) return &row;
    }
    return nullptr;
}

int ElementOf(int card) {
    for (const CardElementRow& row : CardElementRows) {
        if (row.card == card) return row.element;
    }
    return 0;
}

std::uint8_t PasteLevelOf(int card, bool excellent) {
    for (const CardPasteLevelRow& row : CardPasteLevelRows) {
        if (row.card == card) return excellent ? row.excellent : row.good;
    }
    return 0;
}

// A special throwable fires its shot at `at`, with its sound. The card strike keeps its own
// sound id (131), so it passes `withSoundId` false.
void FireSpecial(const CardReleaseRow& row, Vec3 at, bool withSoundId = true) {
    // Zero in the row leaves a sound requested earlier in the frame in place.
    if (row.sound > 0) SoundEffectRequest = row.sound;
    if (withSoundId && row.soundId > 0) SoundIdRequest = row.soundId;
    Shot(row.shot, at, row.power, row.param, row.extra);
}

// ---- the card style's moves ----
void CardWave() {
    // A strike sets the window to 60 and it drops by one per frame, so values 21 to 1 fall on the
    // 39th to 59th frame after the strike.
    if (!HeroineAttackPressed() || CardStrikeWindow < 1 || CardStrikeWindow > 21 ||
        SkillLevels[31] < 1 || !(State() == CardStrikeFirst || State() == CardStrikeSecond)) {
        return;
    }
    EnterHeroineState(CardStrikeWave, HeroineMotion::CardWave, 59, false);
    RequestSound(SoundId::Suzu1);
    Particle(ParticleKind::Sparkle, PlayerRecord.position);
    if (SkillLevels[31] >= 4) {
        // Takes the deck that is not selected, the reverse of the choice in RefillCardDeck, so
        // CardDeck loses nothing to the wave.
        const auto& other = DeckSelector == 1 ? RightDeck : LeftDeck;
        int n = 0;
        for (int card : other) n += Throwable(card) ? 1 : 0;
        for (int i = 0; i < kDeckSlots; ++i) {
            // The slot number is shifted by half the missing cards, rounded down: with 7 cards in
            // slots 0-6, the parameter runs from -1 to 5.
            if (Throwable(other[i])) Shot(ShotKind::WaveBowCardRequest, AtHeroine(160.0f), 0, i - (10 - n) / 2, i);
        }
    }
    // Bouncing cards already in flight become aimed ones with a fresh life of 90, so earlier
    // strikes feed the wave.
    for (int s = 0; s < kShotSlots; ++s) {
        if (ShotKindIs(s, ShotKind::BouncingCard)) {
            SetShotKind(s, ShotKind::AimedCard);
            ShotPool.life[s] = 90.0f;
        }
    }
}

void CardStrike() {
    if (!HeroineAttackPressed() ||
        !StateIn(State(), {BattleIdle, Running, CardStrikeFirst, CardStrikeSecond})) return;
    PullCardToFront(10);
    const int card = CardDeck[0];
    // The pull has searched all ten slots, so failing here means no usable card is left. The press
    // is spent on the reload, and no strike starts until the next one.
    if (!InClass(card, 10)) {
        RefillCardDeck();
        return;
    }
    // Repeated presses alternate between the two strike states.
    const PlayerStateId next = State() == CardStrikeFirst ? CardStrikeSecond : CardStrikeFirst;
    EnterHeroineState(next, HeroineMotion::CardStrike, 59, false);
    RequestSound(SoundId::Suzu1);
    PlayerRecord.sub = kSubNone;
    CardStrikeWindow = 60;
    const float a = static_cast<float>(ahhb) * kPi / 180.0f;
    const Vec3 p = PlayerRecord.position;
    // A point 64 units out along ahhb: 0 degrees gives z - 64, and 90 degrees gives x + 64.
    const Vec3 offset{p.x + 64.0f * std::sin(a), p.y + 200.0f, p.z - 64.0f * std::cos(a)};
    // Tested before the general throwable branch, which would otherwise take this card and fire a
    // bouncing card.
    if (IsCard(card, CardId::YoyasHitogata)) {
        const Vec3 hand = Hand(4);
        Shot(ShotKind::CardSparkRequest, hand, 0, ahhb, 0);
        Shot(ShotKind::SparkRequest, hand, 0, ahhb, 0);
        Shot(ShotKind::SparkRequest, hand, 0, ahhb, 0);
    } else if (Throwable(card)) {
        Shot(ShotKind::BouncingCard, offset, 0, 0, ElementOf(card));
    } else if (const CardReleaseRow* row = ReleaseRowOf(card)) {
        FireSpecial(*row, IsCard(card, CardId::FireBall) ? offset : AtHeroine(200.0f), false);
    }
}

void CardDash() {
    // Runs after CardStrike, so a strike begun in the same frame with a direction held can turn
    // into a dash at once, with its card already fired.
    if (!(State() == CardStrikeFirst || State() == CardStrikeSecond)) return;
    if (HeroineVerticalCode() == 0 && HeroineHorizontalCode() == 0) return;
    EnterHeroineState(CardStrikeDash, HeroineMotion::CardDash, 59, true);
    ModelSpinAngle = 0.0f;
    ActionSlideVector = PlayerRecord.facing;
    InvulnerableTimer = 8;
}

}  // namespace

// ---------------------------------------------------------------------------
// Deck routines.
// ---------------------------------------------------------------------------
void PullCardToFront(int cardClass) {
    // Swaps instead of shifting, so the displaced card takes the found card's slot: 51, 0, 7
    // becomes 7, 0, 51 for class 9. Without a match the deck stays as it was, so callers must test
    // slot 0 again.
    for (int i = 0; i < kDeckSlots; ++i) {
        if (!InClass(CardDeck[i], cardClass)) continue;
        if (i != 0) std::swap(CardDeck[0], CardDeck[i]);
        return;
    }
}

// One pass carries a gap to the end: 5, 0, 7, 8 becomes 5, 7, 8, 0. Of two neighbouring gaps only
// one is closed: 0, 0, 7, 8 becomes 0, 7, 8, 0.
void CompactDeckSlots() {
    for (int i = 0; i + 1 < kDeckSlots; ++i) {
        if (CardDeck[i] == 0) {
            CardDeck[i] = CardDeck[i + 1];
            CardDeck[i + 1] = 0;
        }
    }
}

// Clearing slot 0 first guarantees a free slot for the card even in a full deck. It lands in the
// first empty slot: 50, 3, 4, 0 becomes 3, 4, 50, 0.
void MoveAutoCardToBack() {
    if (!IsCard(CardDeck[0], CardId::WindStep)) return;
    CardDeck[0] = 0;
    CompactDeckSlots();
    for (auto& card : CardDeck) {
        if (card == 0) {
            card = 50;
            return;
        }
    }
}

// Overwrites the whole working deck, unused cards included, and ends the buff started by card 55.
// The cooldown of 30 holds back only the reload buttons, as the reloads from an empty strike or
// throw don't test it.
void RefillCardDeck() {
    CardDeck = DeckSelector == 1 ? LeftDeck : RightDeck;
    BuffTimer = 0;
    RequestSound(BaseSoundId::Paper00M);
    DeckReloadCooldown = 30;
}

void ShiftCardDeck() {
    for (int i = 0; i + 1 < kDeckSlots; ++i) CardDeck[i] = CardDeck[i + 1];
    CardDeck[kDeckSlots - 1] = 0;
}

// ---------------------------------------------------------------------------
// Per-frame steps.
// ---------------------------------------------------------------------------
void UpdateDeckReloadButtons() {
    if (DeckReloadCooldown != 0 || PlayerHp <= 0) return;
    // R-Deck acts on its first held frame (the press frame after the hold count starts).
    const bool right = ActionState[kActionRightDeck] == kActionHeld &&
                       ActionHoldFrames[kActionRightDeck] == 2;
    const bool left = Pressed(kActionLeftDeck);
    if (!right && !left) return;
    if (right) DeckSelector = 0;
    // Set last, so the left deck wins when both buttons act in one frame.
    if (left) DeckSelector = 1;
    RefillCardDeck();
}

void UseSpecialCards() {
    // Only slot 0 is looked at and nothing is pulled forward, so a special card works once the
    // cards before it are gone.
    const int card = CardDeck[0];
    if (!Pressed(kActionCard) || PlayerHp <= 0 ||
        !IsCardIn(card, {CardId::ShukuTiUpgrade, CardId::InviteShukuTiUpgrade, CardId::Power, CardId::Heal,
                         CardId::CenturiaImpact}))
        return;
    SetPlayerFacing(PlayerFacingMode::Snap);
    const int phase = static_cast<int>(FramePhase);
    switch (card) {
        case 51:
            PlayBaseSound(BaseSoundId::Daisword);
            // The enemy's position is copied once, so PullTarget doesn't follow later movement.
            // Without a valid target the card is still spent.
            if (SlotIn(LockOnTarget, kEnemySlotCount)) {
                PullState.counter = 60;
                PullState.PullTarget = Vec3{EnemySlots.x[LockOnTarget], EnemySlots.y[LockOnTarget],
                                            EnemySlots.z[LockOnTarget]};
            }
            break;
        case 52:
            PlayBaseSound(BaseSoundId::Daisword);
            if (SlotIn(LockOnTarget, kEnemySlotCount)) EnemySlots.pullTimer[LockOnTarget] = 60;
            break;
        case 55:
            BuffTimer = 120;
            RequestSound(BaseSoundId::Magic1);
            break;
        case 56: {
            // FramePhase runs from 0 to 59 and serves as the dice: 37 heals 4, and the range is 1
            // to 6. At a tenth of maximum HP or less, a phase of 30 or more heals half the maximum
            // instead.
            int heal = static_cast<int>(FramePhase * 0.1f) + 1;
            if (static_cast<float>(PlayerHp) <= 0.1f * static_cast<float>(PlayerMaxHp) && phase >= 30) {
                heal = static_cast<int>(0.5f * static_cast<float>(PlayerMaxHp));
            }
            Heal(heal);
            RequestSound(BaseSoundId::Hama);
            break;
        }
        case 59: {
            RequestSound(SoundId::Mgunmiu);
            for (int i = 0; i < 9; ++i) Shot(ShotKind::CirclingCard, AtHeroine(180.0f), 1, 60 * i, 0);
            ShiftCardDeck();
            // In 50 of the 60 phases the card returns to the first empty slot. The shift just
            // before has emptied the last slot, so there is room for it.
            if (FramePhase < 50.0f) {
                for (auto& entry : CardDeck) {
                    if (entry == 0) {
                        entry = 59;
                        break;
                    }
                }
            }
            break;
        }
    }
    // CenturiaImpact has shifted the deck in its own case, and a second shift would throw away the
    // next card.
    if (!IsCard(card, CardId::CenturiaImpact)) {
        ShiftCardDeck();
        if (State() == Running) AirCardCooldown = 20;
    }
    // Consumes the press, so UpdateCardThrows, if it runs later in the frame, doesn't also throw
    // the new front card.
    ActionState[kActionCard] = 0;
}

void UpdateCardThrowReleases() {
    // Testing for the single value 12 fires one shot per throw instead of one on each frame of the
    // state.
    if (!(State() == CardThrow || State() == AirCardThrow) || pltime != 12) return;
    SetPlayerFacing(PlayerFacingMode::Snap);
    PullCardToFront(10);
    const int card = CardDeck[0];
    if (!InClass(card, 10)) {
        RefillCardDeck();
        return;
    }
    if (Throwable(card)) {
        Shot(ShotKind::ThrownCard, AtHeroine(200.0f), 0, 0, 0);
    } else if (const CardReleaseRow* row = ReleaseRowOf(card)) {
        FireSpecial(*row, AtHeroine(200.0f));
    }
}

void UpdateCardStrikes() {
    // Counts down before the style test, so the window also runs out after a change of weapon
    // style.
    if (CardStrikeWindow > 0) --CardStrikeWindow;
    if (!WeaponStyleIs(WeaponMode::CardStyle)) return;
    // A cue at the hand, nine frames before the wave can be started at 21.
    if (CardStrikeWindow == 30 && SkillLevels[31] >= 1 &&
        (State() == CardStrikeFirst || State() == CardStrikeSecond)) {
        Particle(ParticleKind::ShotBurstUnnamed9, Hand(2));
    }
    // The wave is tested first: a strike would restart the window it needs.
    CardWave();
    CardStrike();
    CardDash();
}

void UpdateCardThrows() {
    if (!Down(kActionCard)) return;
    const bool pressed = Pressed(kActionCard);
    const PlayerStateId state = State();
    // Starts only the state and motion; UpdateCardThrowReleases picks the card and fires it when
    // pltime is 12.
    if (pressed &&
        ((state == BattleIdle && !HeroinePulled()) ||
         StateIn(state, {StrafeRight, StrafeLeft, StrafeForward, StrafeBack}))) {
        EnterHeroineState(CardThrow, HeroineMotion::CardThrow, 29, false);
        if (Throwable(CardDeck[0])) RequestSound(BaseSoundId::Sya);
        return;
    }
    if (pressed &&
        (state == Rising || (state == Falling && !Glide()) ||
         (state == BattleIdle && HeroinePulled()))) {
        EnterHeroineState(AirCardThrow, HeroineMotion::AirCardThrow, 34, false);
        if (Throwable(CardDeck[0])) RequestSound(BaseSoundId::Sya);
        PlayerRecord.verticalSpeed = 40.0f;
        const int multi = SkillLevels[24];
        // Skill level 2 needs the bow, while level 3 and up works with any style. MultiThrow
        // replaces AirCardThrow, so the release step doesn't fire a further card.
        if ((multi > 1 && WeaponStyleIs(WeaponMode::Bow)) || multi > 2) {
            SetPlayerState(MultiThrow);
            const Vec3 hand = Hand(1);
            for (int i = 0; i < kDeckSlots; ++i) {
                PullCardToFront(9);
                if (!Throwable(CardDeck[0])) break;
                Shot(ShotKind::SpreadDropRequest, hand, 0, i, 0);
            }
        }
        return;
    }
    // A fresh press drops a card at once, while a held button waits for AirCardCooldown to reach
    // 0.
    if ((state == Running || state == CardStrikeDash || (state == Falling && Glide())) &&
        (pressed || AirCardCooldown == 0)) {
        PullCardToFront(9);
        if (!Throwable(CardDeck[0])) return;
        RequestSound(BaseSoundId::Sya);
        AirCardCooldown = 20;
        Shot(ShotKind::DroppedCard, Hand(1), 0, 0, 0);
    }
}

void UpdateCardCollect() {
    PlayerRecordData& p = PlayerRecord;
    if (WeaponStyleIs(WeaponMode::CardStyle) && HeroineAttackDown() && ActionHoldFrames[kActionDecide] > 9 &&
        BattleStance == 1 && SkillLevels[32] > 7 && (State() == Rising || State() == Falling)) {
        PullCardToFront(9);
        // From skill level 32 collecting can start without a throwable card in the deck.
        if (Throwable(CardDeck[0]) || SkillLevels[32] > 31) {
            EnterHeroineState(CollectingCards, HeroineMotion::RaisedBowDraw, 59, false);
            CardCollect.stepTimer = 0;
            CardCollect.count = 0;
            CardCollect.collected = {};
        }
    }
    if (State() != CollectingCards) return;
    ++CardCollect.stepTimer;
    // One card per 30 frames, or per 10 while ArousalActive is 1, so a full ten takes 300 or 100
    // frames of holding.
    if (CardCollect.stepTimer > (ArousalActive == 1 ? 9 : 29)) {
        CardCollect.stepTimer = 0;
        if (CardCollect.count >= 0 && CardCollect.count < kDeckSlots) {
            PullCardToFront(9);
            if (Throwable(CardDeck[0])) {
                CardCollect.collected[CardCollect.count] = CardDeck[0];
                ++CardCollect.count;
                RequestSound(SoundId::Suzu2);
                CardDeck[0] = 0;
                ShiftCardDeck();
                Particle(ParticleKind::Clash, Hand(4));
            }
        }
    }
    // Letting go of the attack button ends the collecting: with nothing gathered she falls again,
    // otherwise the cards are released.
    if (HeroineAttackDown()) return;
    if (CardCollect.count == 0) {
        EnterHeroineState(Falling, HeroineMotion::Falling, pltime, true);
        p.verticalSpeed = -1.0f;
        return;
    }
    SetPlayerState(ReleasingCards);
    PlayBaseSound(BaseSoundId::Hama);
    Particle(ParticleKind::Whirl, p.position);
    CameraShakeTimer = 32;
    // The release works on its own copy, because the next collection clears count and collected.
    CardCollect.carried = CardCollect.count;
    CardCollect.released = CardCollect.collected;
    // Frees older sweepers first, so that a single one stands for the released set.
    for (int s = 0; s < kShotSlots; ++s) {
        if (ShotKindIs(s, ShotKind::FastSweeper)) SetShotKind(s, ShotKind::Free);
    }
    Shot(ShotKind::FastSweeper, AtHeroine(200.0f), 0, 0, 0);
    RequestSound(BaseSoundId::Bajyogon2);
}

void UpdatePassiveCards() {
    int heal = 0;
    const int mode = PlayerHp < 1 ? 16 : 8;
    const auto takeOff = [](int slot) {
        CardDeck[slot] = 0;
        CompactDeckSlots();
    };
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        const int card = CardDeck[slot];
        if (IsCard(card, CardId::SuperHighDefence)) {
            RollRandomValue(24, 0);
            if (RandomSlots[0] < 2) {
                takeOff(slot);
            }
        } else if (IsCardIn(card, {CardId::AmuletOfCure, CardId::AmuletOfAllAround})) {
            RollRandomValue(mode, 0);
            if (RandomSlots[0] == 1 || RandomSlots[0] == 2) {
                // Heals are summed over the deck and applied once at the end, giving a single
                // popup.
                ++heal;
                takeOff(slot);
            }
        }
        // The card in the slot now (the one moved in after a removal) is tested as a 37 only.
        if (IsCard(CardDeck[slot], CardId::AmuletOfCureUpgrade)) {
            RollRandomValue(mode, 0);
            const int r = RandomSlots[0];
            // Rolls 1 to 3 heal but only 1 uses up the card, so on average it outlasts several
            // heals.
            if (r >= 1 && r <= 3) ++heal;
            if (r == 1) takeOff(slot);
        }
    }
    Heal(heal);
}

void UpdateCardPasting() {
    if (CardPasteWindow.timer < 1) return;
    --CardPasteWindow.timer;
    // Uses random slot 5, leaving slot 0 to the passive cards. With auto paste on, a roll below 7
    // stands in for the button press.
    RollRandomValue(32, 5);
    const bool autoPaste = SystemSettings[kSettingAutoPaste] == 1;
    const bool paste = autoPaste ? RandomSlots[5] < 7 : Pressed(kActionCard);
    if (!paste) return;
    PullCardToFront(0);
    const int card = CardDeck[0];
    const int slot = CardPasteWindow.slot;
    // Either failure closes the window, but only the lack of a throwable card is reported to the
    // player.
    if (!Throwable(card) || slot < 0 || slot >= kEnemySlotCount) {
        if (!Throwable(card)) SpawnPopup(280, 240, 0, PopupKind::CardNotPasted);
        CardPasteWindow.timer = 0;
        return;
    }
    // The timer has already dropped this frame: a window of 5 answered on its first frame leaves
    // 4, which is excellent, while 2 left is an ordinary paste.
    const int left = CardPasteWindow.timer;
    const bool excellent = left >= 3;
    SpawnPopup(280, 240, 0, excellent ? PopupKind::CardPastedExcellent : PopupKind::CardPasted);
    RequestSound(excellent ? BaseSoundId::HariO : BaseSoundId::HariR);
    auto& queue = EnemySlots.cardQueue[slot][0];
    auto& levels = EnemySlots.cardLevels[slot];
    int entry = 0;
    while (entry < kPasteEntries && queue[entry] != 0) ++entry;
    // A full queue drops its oldest card and frees entry 9. Queue and levels are parallel, so both
    // must move together or cards would get the wrong level.
    if (entry == kPasteEntries) {
        for (int i = 0; i + 1 < kPasteEntries; ++i) {
            queue[i] = queue[i + 1];
            levels[i] = levels[i + 1];
        }
        entry = kPasteEntries - 1;
    }
    queue[entry] = card;
    levels[entry] = PasteLevelOf(card, excellent);
    // Adds back this frame's decrement, so a quicker paste heals more and one on the last frame
    // still heals 1.
    if (IsCardIn(card, {CardId::FightSpiritOfCure, CardId::AmuletOfAllAround})) Heal(left + 1);
    ShiftCardDeck();
    // Closes the window, limiting it to one paste.
    CardPasteWindow.timer = 0;
}
