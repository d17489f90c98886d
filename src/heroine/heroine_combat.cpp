// The heroine's fighting: weapon styles, melee stances and strikes, charges and skill moves,
// the dangerous frames of each strike, the bow, Arousal and Wish.
#include "heroine/heroine_combat.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "combat/combat_state.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/popups.h"
#include "core/sound_layer.h"
#include "core/ui_images.h"
#include "heroine/card_deck.h"
#include "heroine/control_basis.h"
#include "heroine/player_facing.h"
#include "heroine/player_model.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"
#include "story/consumable_ids.h"
#include "story/equipment_ids.h"
#include "story/story_state.h"
#include "story/card_ids.h"

using enum PlayerStateId;

namespace {

// Runs the heroine's melee, bow, Wish and Arousal moves as a row of Update steps that share the
// player globals. A move begins in EnterHeroineState, which sets its motion, state and length in
// pltime; other steps then compare pltime, read as the frames left, with fixed values to open
// input windows, fire shots or make a hit live. WeaponStyle and AttackAlternation decide which
// moves answer the Attack key. Steps re-read the state after each possible change, so their order
// decides which move wins a press.
bool In(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

bool Arousal() { return ArousalActive == 1; }
bool Pressed(int action) { return ActionState[action] == kActionPressed; }
bool Down(int action) { return ActionState[action] > 0; }
PlayerStateId State() { return CurrentPlayerState(); }

// The airborne states of the gravity step.
constexpr std::array kAirborneStates{
    Rising, Falling, KnockedUp, RisingSlash, AirCardThrow, AirBowShot, AirStrikeFollowUp,
    AirBackDodge, MultiThrow, AirStrike, AirLunge, CollectingCards, ReleasingCards, ChargedSpin,
    AirDash};
// Airborne states in which a change of style takes card style (not the air strikes).
constexpr std::array kCardStyleInAir{
    Rising, KnockedUp, Falling, RisingSlash, AirCardThrow, AirBowShot, AirBackDodge, MultiThrow,
    AirLunge, CollectingCards, ReleasingCards, ChargedSpin, AirDash};
// Melee moves that end when the style leaves melee.
constexpr std::array kMeleeStyleMoves{
    LandingSpin, HeldCharge, StrafeRight, StrafeLeft, StrafeForward, StrafeBack, RepeatedThrust,
    LungeWindUp};
// States strike 10 starts from.
constexpr std::array kStrikeStartStates{
    Landing, Running, BattleIdle, ForwardDodge, StrafeRight, StrafeLeft, StrafeForward, StrafeBack};
// States the lunge starts from.
constexpr std::array kLungeStartStates{
    Landing, Running, BattleIdle, CardThrow, StrafeRight, StrafeLeft, StrafeForward, StrafeBack};
int Skill(int id) { return SkillLevels[id]; }
int MeleeWeapon() { return EquipmentSets[0][0]; }
int BowId() { return EquipmentSets[1][0]; }
int Phase() { return static_cast<int>(FramePhase); }
bool Throwable(int card) { return card >= 1 && card <= 49; }
bool JumpCard(int card) { return IsCardIn(card, {CardId::WindHeart, CardId::AmuletOfAllAround, CardId::WindStep}); }

// position + facing x d, y + h.
Vec3 Ahead(float d, float h) {
    const PlayerRecordData& p = PlayerRecord;
    return Vec3{p.position.x + p.facing.x * d, p.position.y + p.facing.y * d + h,
                p.position.z + p.facing.z * d};
}

Vec3 AtHeroine(float h) {
    return Vec3{PlayerFramePosition.x, PlayerFramePosition.y + h, PlayerFramePosition.z};
}

Vec3 Hand(int slot) {
    Vec3 v;
    GetPlayerFramePosition(PlayerRecord.model, slot, v.x, v.y, v.z);
    return v;
}

void Particle(ParticleKind kind, Vec3 at) { SpawnParticle(kind, at.x, at.y, at.z); }
void ParticleAtHeroine(ParticleKind kind) { Particle(kind, PlayerFramePosition); }

// The vector is not rescaled after its height is dropped, so a tilted facing gives a shorter
// slide.
Vec3 FlatFacing() {
    Vec3 f = PlayerRecord.facing;
    f.y = 0.0f;
    return f;
}

// A strike becomes dangerous (melee style only).
void SetMeleeHit(Vec3 point, GuardMode mode, int frames) {
    // In another style nothing is touched, so callers such as MeleeHitFrames need no style check
    // of their own, and a hit already live keeps its point, code and timer.
    if (!WeaponStyleIs(WeaponMode::Melee)) return;
    PlayerAttackPoint = point;
    SetGuardMode(mode);
    MeleeHitTimer = frames;
}

// The air states' common ending: rising or falling by the vertical speed.
void AirExit() {
    // A speed of exactly 0 counts as rising.
    if (PlayerRecord.verticalSpeed >= 0.0f) {
        EnterHeroineState(Rising, HeroineMotion::Jump, 0, true);
    } else {
        EnterHeroineState(Falling, HeroineMotion::Falling, 0, true);
    }
}

void BackToBattleIdle() { EnterHeroineState(BattleIdle, HeroineMotion::BattleIdle, 0, true); }

// A card without a row gives 0, which the bow release takes as no sound to request.
int BowSoundOf(int card) {
    for (const BowSoundRow& row : BowSoundRows) {
        if (row.card == card) return row.sound;
    }
    return 0;
}

// The arrow kind of a release; the first arrow of the catalpa bow in the air may be the light one.
ShotKind ArrowKind(bool allowLight) {
    const bool full = BowCharge >= 120;
    const bool catalpa = IsEquipment(BowId(), EquipmentId::CatalpaBow);
    if (allowLight && catalpa && State() == AirBowShot && !Arousal() && !full) return ShotKind::ArcBowCardRequest;
    // Arousal moves the arrow up one kind: HomingBowCard needs a charge of 120 outside it but
    // comes from any lower charge inside it, where 120 gives FastBowCard.
    if (!Arousal()) return full ? ShotKind::HomingBowCard : ShotKind::BowCard;
    return full ? ShotKind::FastBowCard : ShotKind::HomingBowCard;
}

void SpawnShotAt(ShotKind kind, Vec3 at, int power, int param, int extra) {
    SpawnShot(kind, at.x, at.y, at.z, power, param, extra);
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared helpers.
// ---------------------------------------------------------------------------
void EnterHeroineState(PlayerStateId state, int motion, int time, bool noBlend) {
    SetPlayerMotion(motion);
    if (noBlend) FinishAnimBlend(-1);
    SetPlayerState(state);
    // Written last, so the length passed in stands whatever the calls above did to the timer.
    pltime = time;
}

// The idle waits until pltime is 0, so a walk entered with 40 or a run entered with 20 is not cut
// off at once when the input stops.
void StopWalkingWhenStill(PlayerStateId state) {
    if (!StateIn(state, {Walking, Running, DrawingWeapons}) || pltime != 0) return;
    const PlayerStateId idle = BattleStance == 0 ? RelaxedIdle : BattleIdle;
    // The state number also serves as the motion number, so this relies on the two idle states and
    // their motions sharing numbers.
    EnterHeroineState(idle, StateNumber(idle), 0, false);
}

// States outside the list are left alone, so move input does not break a strike or a throw. There
// is no pltime test here: moving cuts DrawingWeapons short, while StopWalkingWhenStill lets it run
// out.
void StartWalkOrRun(PlayerStateId state) {
    if (!StateIn(state, {RelaxedIdle, DrawingWeapons, BattleIdle})) return;
    if (BattleStance == 1) {
        EnterHeroineState(Running, HeroineMotion::Run, 20, false);
    } else {
        EnterHeroineState(Walking, HeroineMotion::Walk, 40, false);
    }
}

// The combo has to reach the weapon's threshold, not pass it: with WeaponParams[4] at 5, a combo
// of 5 is enough. A threshold of 0 is met without any combo.
bool HeroineEnhanced() { return Arousal() || ComboCount >= WeaponParams[4]; }

// Both attack tests read as no input while AttackSuppressFrames is above 0. The held charge and
// the bow draw watch for the release through Down instead, so suppression alone does not let go of
// them.
bool HeroineAttackPressed() { return AttackSuppressFrames <= 0 && Pressed(kActionDecide); }
bool HeroineAttackDown() { return AttackSuppressFrames <= 0 && Down(kActionDecide); }

// A code stored in JumpDirectionCodes wins over the current move direction, and 0 means no
// direction. The melee steps compare the result with 8 for forward.
int HeroineVerticalCode() { return JumpDirectionCodes[1] != 0 ? JumpDirectionCodes[1] : MoveDirV; }
int HeroineHorizontalCode() {
    return JumpDirectionCodes[0] != 0 ? JumpDirectionCodes[0] : MoveDirH;
}

bool HeroinePulled() { return PullState.counter > 0; }

bool IsHeroineAirborneState(PlayerStateId state) {
    return StateIn(state, kAirborneStates);
}

// Slots are searched from 0 up and each is tried against all rows, so the foremost fitting card is
// spent whatever the order of the rows. Returns that card's number, or 0 with the deck untouched.
int SpendAirMoveCard(const CardSpendRow* rows, int count, float height) {
    for (int slot = 0; slot < static_cast<int>(CardDeck.size()); ++slot) {
        const int card = CardDeck[slot];
        for (int r = 0; r < count; ++r) {
            if (card < rows[r].first || card > rows[r].last) continue;
            // The slot is recorded and still holds its card while the shot is spawned; it is
            // emptied just after.
            ActiveDeckSlot = slot;
            SpawnShotAt(rows[r].shot, AtHeroine(height), 0, 0, 0);
            CardDeck[slot] = 0;
            // A single pass closes the new gap: 5, 0, 7, 9 becomes 5, 7, 9, 0. Two gaps in a row
            // are not fully closed, since 0, 0, 7 becomes 0, 7, 0.
            for (int i = 1; i < static_cast<int>(CardDeck.size()); ++i) {
                if (CardDeck[i - 1] == 0) {
                    CardDeck[i - 1] = CardDeck[i];
                    CardDeck[i] = 0;
                }
            }
            return card;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Action block, first part.
// ---------------------------------------------------------------------------
void UpdateHeroineWish() {
    // StartWishRing sets the step to 1, so further presses do nothing until the step is back at 0.
    if (!Pressed(kActionWish) || PlayerControlLock != 0 || WishRing.step != 0 ||
        State() == RelaxedIdle) {
        return;
    }
    // Battle idle alone takes the pose; in other states, such as a jump, the ring starts while the
    // current move goes on.
    if (BattleStance == 1 && State() == BattleIdle) EnterHeroineState(WishPose, HeroineMotion::Wish, 44, false);
    StartWishRing();
}


// A repeated thrust is entered at 49, and presses down to 31 lengthen it while the budget lasts.
// With skill 16 at level 3 the budget is 6, so the count can grow from 1 to 7, or in Arousal from
// 3 to 15.
void UpdateHeroineThrustClamps() {
    if (State() == RepeatedThrust && pltime > 30 && HeroineAttackPressed() && Skill(16) >= 1 &&
        ThrustBudget > 0) {
        // Capped at 127, the largest value the 8-bit count holds; one more would wrap to a
        // negative number.
        ThrustCount = static_cast<std::int8_t>(std::min(127, ThrustCount + (Arousal() ? 2 : 1)));
        ThrustBudget = static_cast<std::int8_t>(ThrustBudget - 1);
    }
    // ChargedSlash and ChargedSpin must keep the charge, because MeleeHitFrames reads it after the
    // release to choose the full version of the hit. States outside this list lose it, so an
    // interrupted charge does not carry into the next move.
    if (!StateIn(State(), {HeldCharge, ChargedSlash, ChargedSpin, AirDash})) MeleeCharge = 0;
}

void UpdateHeroineBowRelease() {
    const PlayerStateId state = State();
    if (state != BowShot && state != AirBowShot) return;
    const Vec3 at = PlayerRecord.position;
    if (pltime == 25) {
        SetPlayerFacing(PlayerFacingMode::Snap);
        // Done before the deck is checked, so an air shot lifts her even when it turns into a
        // reload.
        if (state == AirBowShot)
            PlayerRecord.verticalSpeed = IsEquipment(BowId(), EquipmentId::CatalpaBow) ? 80.0f : 40.0f;
        PullCardToFront(9);
        // If no card 1 to 49 could be brought to slot 0, the release reloads the deck and no arrow
        // flies.
        if (!Throwable(CardDeck[0])) {
            RefillCardDeck();
        } else {
            const int sound = BowSoundOf(CardDeck[0]);
            if (sound > 0) SoundEffectRequest = sound;
            const Vec3 first{at.x, at.y + 220.0f, at.z};
            SpawnShotAt(ArrowKind(true), first, 0, 0, 0);
            if (Arousal() && BowCharge >= 120) {
                PlayBaseSound(BaseSoundId::Beemmiu);
                CameraShakeTimer = 32;
                Particle(ParticleKind::Whirl, first);
            } else {
                PlayBaseSound(BaseSoundId::Arrow01M);
            }
            if (IsEquipment(BowId(), EquipmentId::SoulBowOfDoubleTusks)) {
                // The second arrow needs a throwable card of its own in slot 0, so the deck is
                // searched again. With none, the first arrow flies alone and no reload follows
                // here.
                PullCardToFront(9);
                if (Throwable(CardDeck[0])) {
                    SpawnShotAt(ArrowKind(false), Vec3{at.x, at.y + 250.0f, at.z}, 0, 0, 0);
                }
            }
        }
    }
    // A fully charged release in Arousal adds up to four more shots after the arrow at 25. Drawing
    // again, which Arousal allows below 20, leaves BowShot and cuts off those still to come.
    if (Arousal() && BowCharge >= 120 && In(pltime, {20, 15, 10, 5})) {
        SpawnShotAt(ShotKind::RepeatBowCardRequest, Vec3{at.x, at.y + 220.0f, at.z}, 0, 0, 0);
    }
}

void UpdateHeroineAirDash() {
    const PlayerStateId state = State();
    // Battle idle counts as being in the air just while she is pulled.
    const bool place = state == Rising || state == Falling || (state == BattleIdle &&
                                                               HeroinePulled());
    const bool direction = HeroineVerticalCode() != 0 || HeroineHorizontalCode() != 0;
    // Skill 15 must be at level 8 or more. These tests come before SpendAirMoveCard, so a refused
    // dash costs no card.
    if (!Pressed(kActionCancel) || Skill(15) <= 7 || !WeaponStyleIs(WeaponMode::Melee) || AttackAlternation != 0 ||
        !place || !direction) {
        return;
    }
    const int card = SpendAirMoveCard(AirDashSpendRows.data(), kAirDashSpendRows, 0.0f);
    if (card == 0) return;
    const bool enhanced = HeroineEnhanced();
    // A nonzero WeaponParams[2] makes the enhanced dash flatter, 24 instead of 80; without the
    // enhancement it has no effect on the lift.
    PlayerRecord.verticalSpeed = (enhanced && WeaponParams[2] != 0) ? 24.0f : 80.0f;
    if (JumpCard(card)) {
        ParticleAtHeroine(ParticleKind::SmallWindHit);
        RequestSound(BaseSoundId::TamaW);
    } else {
        RequestSound(BaseSoundId::Gou);
    }
    ParticleAtHeroine(enhanced ? ParticleKind::LargeHeroineSwirl : ParticleKind::HeroineSwirl);
    EnterHeroineState(AirDash, HeroineMotion::AirStrikes, 39, true);
    ModelSpinAngle = 0.0f;
    ActionSlideVector = FlatFacing();
    InvulnerableTimer = 8;
    AirDashUsed = 1;
    // Cancel pressed in a fall also arms the landing spin, so an arming left from an earlier press
    // is dropped when the dash begins.
    LandingSpinArmed = 0;
}

// ---------------------------------------------------------------------------
// Action block, second part.
// ---------------------------------------------------------------------------
void UpdateHeroineArousalStart() {
    // A full gauge means 100 or more, and a press during Arousal neither restarts nor extends it.
    if (!Pressed(kActionArousal) || ArousalActive != 0 || ArousalGauge <= 99) return;
    // Set before the colors are applied, so that call runs with the new flag.
    // UpdateHeroineComboAndArousal keeps the same order when Arousal ends.
    ArousalActive = 1;
    // Level 3 of skill 5 gives 3 x 60 + 300 = 480 counts, taken off one at a time in
    // UpdateHeroineComboAndArousal.
    ArousalTimer = Skill(5) * 60 + 300;
    ApplyPlayerMaterialColors();
    PlayBaseSound(BaseSoundId::Eco00R);
    ParticleAtHeroine(ParticleKind::ArousalRing);
    ArousalGauge = 0;
    PlayCounters[1] = std::min(PlayCounters[1] + 1, 10000);
    SetHeroinePortraitSet(WeaponStyle + 1);
    SpawnHudNotice(HudNoticeId::Arousal, 320.0f, 440.0f, 0);
    if (IsEquipment(MeleeWeapon(), EquipmentId::KagariTokiyomiHimeBlade)) BuffTimer = 120;
}

void UpdateHeroineWeapon113() {
    if (!WeaponStyleIs(WeaponMode::Melee) || !IsEquipment(MeleeWeapon(), EquipmentId::TirNaNog)) return;
    const PlayerStateId state = State();
    // Both windows are seven frames near the start of the strike. A normal strike opens at 29 and
    // the window at 26; in Arousal they are 14 and 13.
    const bool window = Arousal() ? (pltime >= 7 && pltime <= 13) : (pltime >= 20 && pltime <= 26);
    if ((state == Strike || state == ChainStrike) && window && Pressed(kActionArousal)) {
        PlayBaseSound(BaseSoundId::TamaW);
        SpawnShotAt(ShotKind::SmallCard, Hand(5), 0, 1, 3);
    }
    // With stance 0 and no hit live, the key is wiped together with its hold time, so a step that
    // reads it later in the frame sees no press. This must stay below the shot test, which needs
    // the press.
    if (AttackAlternation == 0 && CurrentGuardMode() == GuardMode::None) {
        ActionState[kActionArousal] = 0;
        ActionHoldFrames[kActionArousal] = 0;
    }
}

void UpdateHeroineStanceSwitch() {
    if (WeaponStyleIs(WeaponMode::Melee)) {
        const bool arousalKey = Pressed(kActionArousal);
        // The Arousal key doubles as a stance key when it cannot start Arousal: below a gauge of
        // 100 it switches either way, and during Arousal it switches from stance 1 back to 0.
        const bool trigger = Pressed(kActionReverse) ||
                             (arousalKey && ArousalGauge < 100 && !Arousal()) ||
                             (arousalKey && Arousal() && AttackAlternation == 1);
        if (trigger && State() == BattleIdle) {
            EnterHeroineState(StanceSwitch, HeroineMotion::StanceSwitch, 24, false);
            RequestSound(BaseSoundId::Sword3);
        } else if (trigger && State() == Running) {
            EnterHeroineState(RunningStanceSwitch, HeroineMotion::RunningStanceSwitch, 19, true);
            RequestSound(BaseSoundId::Sword3);
        }
    }
    // The stance flips late in the motion, at 9 of 24 standing and at 5 of 19 running. A switch
    // broken off before that frame leaves the old stance in place.
    if ((State() == StanceSwitch && pltime == 9) ||
        (State() == RunningStanceSwitch && pltime == 5)) {
        AttackAlternation = AttackAlternation == 0 ? 1 : 0;
    }
}

// Without the bell, Change goes between melee and bow. With it, a press in one of the
// kCardStyleInAir states leads to card style, and the next press goes back to the style held
// before. No bow or no HP refuses the change.
void UpdateHeroineWeaponStyleChange() {
    if (!Pressed(kActionChange) || PlayerHp <= 0 || BowId() <= 0) return;
    PlayBaseSound(BaseSoundId::Pyoro17);
    const int old = WeaponStyle;
    const PlayerStateId state = State();
    if (!IsEquipment(EquipmentSets[2][0], EquipmentId::KaguraBellInTheAir)) {
        // A style of 1 or more goes to melee, so card style also has a way out when the bell is
        // not worn.
        WeaponStyle = WeaponModeNumber(WeaponStyle >= 1 ? WeaponMode::Melee : WeaponMode::Bow);
    } else if (WeaponStyleIs(WeaponMode::CardStyle)) {
        WeaponStyle = PreviousWeaponStyle;
    } else {
        PreviousWeaponStyle = WeaponStyle;
        WeaponStyle = WeaponModeNumber(WeaponStyleIs(WeaponMode::Melee) ? WeaponMode::Bow : WeaponMode::Melee);
        // Overrides the melee or bow choice just made; PreviousWeaponStyle already holds the old
        // style for the way back.
        if (StateIn(state, kCardStyleInAir)) WeaponStyle = WeaponModeNumber(WeaponMode::CardStyle);
    }
    // These updates follow the final choice of style, so they run once with the new value even
    // when card style replaced the first choice.
    UpdatePlayerPropVisibility(StateNumber(state), pltime);
    ApplyPlayerMaterialColors();
    SetPlayerFaceTexture(WeaponStyleIs(WeaponMode::Melee) ? PlayerFace::Melee : PlayerFace::Ranged);
    RecomputePlayerStats();
    if (!WeaponStyleIs(WeaponMode::CardStyle)) ChainPool.kind.fill(ChainKindNumber(ChainKind::Free));
    ParticleAtHeroine(ParticleKind::StyleChange);

    if (old == WeaponStyle) return;
    // A move that belongs to the old style cannot go on in the new one: ground moves return to
    // battle idle and airborne ones to rising or falling. States not named here last through the
    // change.
    if (IsWeaponMode(old, WeaponMode::Bow)) {
        if (state == BowDraw || state == BowShot) BackToBattleIdle();
        if (state == AirBowShot) AirExit();
    } else if (IsWeaponMode(old, WeaponMode::CardStyle)) {
        if (state == CardStrikeDash) BackToBattleIdle();
        if (state == CollectingCards) AirExit();
    } else if (IsWeaponMode(old, WeaponMode::Melee)) {
        if (StateIn(state, kMeleeStyleMoves)) {
            BackToBattleIdle();
            MeleeCharge = 0;
            if (state == RepeatedThrust || state == LungeWindUp) ThrustCount = 0;
        }
    }
}

void UpdateHeroineStanceAttack() {
    if (!WeaponStyleIs(WeaponMode::Melee) || AttackAlternation != 1) return;
    // Forward with Attack is refused, since in stance 1 that input belongs to the rising slash
    // that UpdateHeroineLungeHits starts from a run.
    if (PlayerControlLock == 0 && HeroineAttackPressed() && BattleStance == 1 &&
        HeroineVerticalCode() != 8 && State() == BattleIdle) {
        EnterHeroineState(StanceAttack, HeroineMotion::StanceAttack, 19, true);
        RequestSound(BaseSoundId::Sword3);
        SetMeleeHit(Ahead(300.0f, 200.0f), GuardMode::StanceAttack, 20);
    }
}

void UpdateHeroineBowCharge() {
    const PlayerStateId state = State();
    if (WeaponStyleIs(WeaponMode::Bow) && PlayerControlLock == 0 && HeroineAttackPressed() && BattleStance == 1 &&
        ((state == BattleIdle && !HeroinePulled()) || state == Running || state == Landing ||
         (Arousal() && state == BowShot && pltime < 20))) {
        // The draw needs a card 1 to 49 in slot 0. With none in the deck the press is used up by a
        // reload and she stays in her state.
        PullCardToFront(9);
        if (!Throwable(CardDeck[0])) {
            RefillCardDeck();
        } else {
            EnterHeroineState(BowDraw, HeroineMotion::BowDraw, 59, true);
            RequestSound(BaseSoundId::Sya);
            BowCharge = 0;
        }
    }
    if (State() != BowDraw) return;
    ++BowCharge;
    // The cap comes before the tests below: under level 4 of skill 26 the step to 61 is taken back
    // to 60 first, so neither the glow nor the repeating sound is reached.
    if (Skill(26) < 4 && BowCharge > 60) BowCharge = 60;
    if (BowCharge == 61) ParticleAtHeroine(ParticleKind::BowChargeGlow);
    if (BowCharge > 60 && Phase() % 15 == 0) RequestSound(BaseSoundId::TamaW);
    if (BowCharge == 120) {
        PlayBaseSound(BaseSoundId::Magic1);
        if (Arousal()) {
            ParticleAtHeroine(ParticleKind::SmallWhirl);
            PlayBaseSound(BaseSoundId::Hama);
            CameraShakeTimer = 8;
        }
        Particle(ParticleKind::Clash, Hand(4));
    }
    // A full charge is read as 120 or more, so stopping at 121 keeps it full however long the draw
    // is held.
    if (BowCharge > 121) BowCharge = 121;
    // Letting go just changes the state; the arrow is fired by UpdateHeroineBowRelease when pltime
    // is 25.
    if (!Down(kActionDecide)) SetPlayerState(BowShot);
}

void UpdateHeroineAirBow() {
    const PlayerStateId state = State();
    if (!WeaponStyleIs(WeaponMode::Bow) || Skill(22) < 1 || !HeroineAttackPressed()) return;
    if (!(state == Rising || state == Falling ||
          (Arousal() && state == AirBowShot && pltime < 20) ||
          (state == BattleIdle && HeroinePulled()))) {
        return;
    }
    // Just an empty slot 0 reloads here. A front card that cannot be thrown is dealt with at the
    // release, where PullCardToFront looks for another.
    if (CardDeck[0] == 0) {
        RefillCardDeck();
        return;
    }
    // Drops the charge of an earlier ground draw; left at 120 or more, it would make ArrowKind
    // treat this shot as fully charged.
    BowCharge = 0;
    EnterHeroineState(AirBowShot, HeroineMotion::RaisedBowDraw, 59, false);
    // With this bow a fast fall is slowed to 2, while a rise or a slower fall keeps its speed.
    if (IsEquipment(BowId(), EquipmentId::CatalpaBow) && PlayerRecord.verticalSpeed < -2.0f)
        PlayerRecord.verticalSpeed = -2.0f;
}

namespace {

// Shared start of the wind-up, the lunge and the air lunge. The slide direction is not set here,
// so the caller has to set it.
void EnterLunge(PlayerStateId state, int motion) {
    EnterHeroineState(state, motion, 39, true);
    InvulnerableTimer = 8;
    ModelFlipAngle = 0.0f;
}

// The strike chain 10, 12, 10. Returns the press, spent once a strike took it: a strike entered
// in this call does not take the same press again as its chain input (in Arousal strike 10
// opens already inside its chain window).
bool StrikeChain(bool attack, bool arousal, int vertical) {
    // Forward is left out so that the press stays unspent and SkillMoves can turn it into a lunge.
    if (attack && PlayerControlLock == 0 && BattleStance == 1 && vertical != 8 &&
        StateIn(State(), kStrikeStartStates)) {
        EnterHeroineState(Strike, HeroineMotion::FirstStrike, arousal ? 14 : 29, true);
        RequestSound(BaseSoundId::Sword3);
        attack = false;
    }
    // A normal strike opens at 29 and takes the chain press from 15 down. In Arousal it opens at
    // 14, so the next press chains at once.
    if (attack && State() == Strike && pltime < 16) {
        EnterHeroineState(ChainStrike, HeroineMotion::SecondStrike, arousal ? 14 : 29, true);
        RequestSound(BaseSoundId::Sword3);
        attack = false;
    }
    // Leads back to the first strike, so well-timed presses keep the two alternating. The window
    // starts at 10 with or without Arousal.
    if (attack && State() == ChainStrike && pltime < 11) {
        EnterHeroineState(Strike, HeroineMotion::FirstStrike, arousal ? 14 : 29, false);
        RequestSound(BaseSoundId::Sword3);
        attack = false;
    }
    return attack;
}

// Out of the chain: the upper slash and the repeated thrust; and the lunge.
void SkillMoves(bool attack, bool arousal, int vertical) {
    // Held keys are enough here, no fresh press is needed. A normal strike opens at 29, so its
    // first frames refuse the slash until 25; in Arousal it is open from the start.
    if ((State() == Strike || State() == ChainStrike) && pltime < 26 && Skill(12) >= 1 &&
        ((HeroineAttackDown() && vertical == 2) || Down(kActionJump))) {
        EnterHeroineState(UpperSlash, HeroineMotion::UpperSlash, 44, false);
        RequestSound(BaseSoundId::Sword3);
    }
    // StrikeChain has first claim on a press inside its windows, forward or not. What reaches this
    // is a press at 16 or more in Strike or at 11 or more in ChainStrike; in Arousal, where
    // strikes open at 14, that leaves ChainStrike from 14 to 11.
    if ((State() == Strike || State() == ChainStrike) && Skill(16) >= 1 && attack &&
        vertical == 8) {
        EnterHeroineState(RepeatedThrust, HeroineMotion::RepeatedThrust, 49, false);
        RequestSound(BaseSoundId::Sya);
        ThrustCount = static_cast<std::int8_t>(arousal ? 3 : 1);
        ThrustBudget = static_cast<std::int8_t>(std::min(127, Skill(16) * 2));
    }
    if (StateIn(State(), kLungeStartStates) && Skill(11) >= 1 && attack && vertical == 8) {
        // Level 6 or more in Arousal skips the wind-up and goes straight into the lunge, whose hit
        // UpdateHeroineLungeHits then keeps live.
        if (Skill(11) < 6 || !arousal) {
            EnterLunge(LungeWindUp, 18);
        } else {
            EnterLunge(Lunge, 13);
            RequestSound(BaseSoundId::TamaW);
            ParticleAtHeroine(ParticleKind::LungeSlash);
        }
        RequestSound(BaseSoundId::Sya);
        ActionSlideVector = FlatFacing();
    }
}

// The air lunge, tested before the air strikes: both start on Attack in the air, and the
// lunge alone asks for the forward code and a card.
void StartAirLunge(bool attack, bool arousal, int vertical) {
    if (!((StateIn(State(), {Rising, Falling, AirCardThrow, MultiThrow}) ||
           (State() == AirBackDodge && arousal)) &&
          Skill(13) >= 2 && attack && vertical == 8)) {
        return;
    }
    const int card = SpendAirMoveCard(AirLungeSpendRows.data(), kAirDashSpendRows, 160.0f);
    // Nothing but the deck search has happened yet, so from a rise or fall the same press can
    // still become an air strike in AirStrikes.
    if (card == 0) return;
    if (JumpCard(card)) {
        ParticleAtHeroine(ParticleKind::SmallWindHit);
        RequestSound(BaseSoundId::TamaW);
    } else {
        RequestSound(BaseSoundId::Gou);
    }
    EnterLunge(AirLunge, 13);
    ActionSlideVector = Vec3{GroundFacing.x, 0.0f, GroundFacing.z};
    PlayerRecord.verticalSpeed = 40.0f;
}

void AirStrikes(bool airAttack, bool arousal) {
    // The first air strike and its follow-up feed each other. The first opens at 59 and takes the
    // next press from 19 down, in Arousal 29 and 9; the follow-up opens at 29 and takes it from 10
    // down, in Arousal 15 and 5. As each opens above its own window, one press cannot start both
    // in the same call.
    if (airAttack && PlayerControlLock == 0 && BattleStance == 1 &&
        (State() == Rising || State() == Falling ||
         (State() == AirStrikeFollowUp && pltime < (arousal ? 6 : 11)) ||
         (State() == BattleIdle && HeroinePulled()))) {
        PullState.lock = 0;
        EnterHeroineState(AirStrike, HeroineMotion::AirStrikes, arousal ? 29 : 59, false);
        RequestSound(BaseSoundId::Sya);
    }
    if (airAttack && PlayerControlLock == 0 && BattleStance == 1 && State() == AirStrike &&
        pltime < (arousal ? 10 : 20)) {
        PullState.lock = 0;
        EnterHeroineState(AirStrikeFollowUp, HeroineMotion::AirStrikeDown, arousal ? 15 : 29, false);
        RequestSound(BaseSoundId::Sya);
    }
}

// Avoid pressed while falling arms the spin; still held on landing it starts.
void LandingSpinMove() {
    if ((State() == Landing || State() == Running) && Skill(17) >= 1 && Down(kActionCancel) &&
        LandingSpinArmed == 2) {
        EnterHeroineState(LandingSpin, HeroineMotion::LandingSpin, 29, false);
        RequestSound(BaseSoundId::Sword3);
        InvulnerableTimer = 8;
    }
    if (Pressed(kActionCancel) && State() == Falling && Skill(17) >= 1) LandingSpinArmed = 1;
}

void StartHeldCharge(bool arousal) {
    const bool holding = AttackSuppressFrames <= 0 && ActionState[kActionDecide] == kActionHeld &&
                         ActionHoldFrames[kActionDecide] > 15;
    // Outside Arousal the charge grows out of a strike whose button was kept down: from 29 to 5 is
    // 24 frames, past the 15 that the hold must exceed. In Arousal it starts from battle idle
    // instead.
    if (holding &&
        ((State() == BattleIdle && arousal) || (State() == Strike && pltime < 6 && !arousal))) {
        EnterHeroineState(HeldCharge, HeroineMotion::Charge, 39, true);
        RequestSound(BaseSoundId::Sya);
        ModelSpinAngle = 0.0f;
        if (Skill(14) >= 4) ParticleAtHeroine(ParticleKind::BowChargeGlow);
        MeleeCharge = 0;
    }
}

void ReleaseChargedSlash() {
    SetPlayerState(ChargedSlash);
    if (MeleeCharge < 60) {
        RequestSound(BaseSoundId::Sword3);
    } else {
        RequestSound(BaseSoundId::Daisword);
        ParticleAtHeroine(ParticleKind::LargeHeroineSwirl);
    }
}

// The charge turns into the spin; a card spent lifts it higher.
void StartChargedSpin() {
    PlayerRecord.verticalSpeed = 64.0f;
    const int card = SpendAirMoveCard(ChargedSpinSpendRows.data(), kChargedSpinSpendRows, 0.0f);
    // Unlike the air dash and the air lunge, the spin goes ahead without a card; a card raises the
    // lift from 64 to 100.
    if (card != 0) {
        ParticleAtHeroine(JumpCard(card) ? ParticleKind::SmallWindHit
                                          : (IsCard(card, CardId::MudWall) ? ParticleKind::MudWall : ParticleKind::IceWall));
        // A camera move already running is left to finish, so its target and time are not set
        // again.
        if (CameraDistanceTimer == 0) {
            CameraDistanceTarget = CameraDistanceBase + 300.0f;
            CameraDistanceTimer = 90;
        }
        PlayerRecord.verticalSpeed = 100.0f;
    }
    SetPlayerState(ChargedSpin);
    if (MeleeCharge < 60) {
        RequestSound(BaseSoundId::TamaW);
        ParticleAtHeroine(ParticleKind::HeroineSwirl);
    } else {
        RequestSound(BaseSoundId::Daisword);
        ParticleAtHeroine(ParticleKind::LargeHeroineSwirl);
    }
    ActionSlideVector = Vec3{GroundFacing.x, 0.0f, GroundFacing.z};
    InvulnerableTimer = 8;
}

// While the charge is held: the shots of weapon 123, the charge and its cap; in the last 40
// frames a release slashes, and a forward or jump press spins.
void UpdateHeldCharge(bool arousal, int vertical) {
    if (State() != HeldCharge) return;
    if (IsEquipment(MeleeWeapon(), EquipmentId::CaneOfAFlame) && Phase() % 6 == 0) {
        const Vec3 hand = Hand(5);
        Particle(ParticleKind::SmallFireHit, hand);
        SpawnShotAt(ShotKind::ChargeCardRequest, hand, 0, 5, 1);
        RequestSound(BaseSoundId::Gou);
    }
    // In Arousal the charge climbs by 2 up to 58, then 60, 61 and on by 1. It therefore lands
    // exactly on 60 and 120, which the equality test below needs.
    MeleeCharge += (arousal && MeleeCharge < 59) ? 2 : 1;
    if (MeleeCharge == 60 || MeleeCharge == 120) {
        PlayBaseSound(BaseSoundId::Magic1);
        Particle(ParticleKind::Clash, Hand(5));
    }
    // Below level 4 the charge stops at 30 and cannot reach the 60 of a full release. Levels 4 to
    // 7 stop at 90, full but short of the second signal at 120, and level 8 or more goes on to
    // 127.
    const int cap = Skill(14) < 4 ? 30 : (Skill(14) <= 7 ? 90 : 127);
    MeleeCharge = std::min(MeleeCharge, cap);
    if (pltime >= 41) return;
    // Release is tested first, so letting go while pressing forward gives the slash, not the spin.
    if (!Down(kActionDecide)) {
        ReleaseChargedSlash();
    } else if (Skill(15) >= 4 && (vertical == 8 || Pressed(kActionJump))) {
        StartChargedSpin();
    }
}

// Stance 0 of the melee style: the strike chain, the skill moves and the held charge.
void StanceZeroMoves() {
    const bool arousal = Arousal();
    const int vertical = HeroineVerticalCode();
    const bool pressed = HeroineAttackPressed();
    // In Arousal a held button keeps the air strikes coming; the ground moves and the air lunge
    // still need a fresh press.
    const bool airAttack = arousal ? HeroineAttackDown() : pressed;
    // The returned press is false once a strike has used it, so the skill moves and the air lunge
    // below cannot take it a second time.
    const bool attack = StrikeChain(pressed, arousal, vertical);
    SkillMoves(attack, arousal, vertical);
    StartAirLunge(attack, arousal, vertical);
    AirStrikes(airAttack, arousal);
    LandingSpinMove();
    // Runs before UpdateHeldCharge, so a charge begun in this call gets its first count at once.
    StartHeldCharge(arousal);
    UpdateHeldCharge(arousal, vertical);
}

// The frames on which the strikes of the current state are dangerous.
void MeleeHitFrames() {
    const PlayerStateId state = State();
    const bool arousal = Arousal();
    for (const MeleeHitRow& row : MeleeHitRows) {
        // The exact match opens the hit on a single frame, and the rest of its life runs on
        // MeleeHitTimer. Rows carry a second time for Arousal because strikes are shorter there.
        if (row.state == state && pltime == (arousal ? row.arousalTime : row.time)) {
            SetMeleeHit(Ahead(row.ahead, row.height), row.mode, row.frames);
        }
    }
    // The spin is entered at 29, so its first hit opens in the same call. Each hit is set for 29
    // frames and renewed every 8, so they overlap, and the 8 invulnerable frames are renewed in
    // step.
    if (state == LandingSpin && In(pltime, {29, 21, 13, 5})) {
        SetMeleeHit(AtHeroine(200.0f), GuardMode::LandingSpin, 29);
        InvulnerableTimer = 8;
    }
    if (state == ChargedSlash && pltime == 26) {
        // A charge of 60 or more gives the full slash, the same line ReleaseChargedSlash uses for
        // its sound and swirl.
        SetMeleeHit(AtHeroine(200.0f), MeleeCharge > 59 ? GuardMode::FullChargedSlash : GuardMode::ChargedSlash, 10);
    }
    if (state == ChargedSpin || state == AirDash) {
        // Four hits six frames apart; Arousal puts one more after each, making eight that are
        // three frames apart.
        const bool plain = In(pltime, {26, 20, 14, 8});
        const bool extra = arousal && In(pltime, {23, 17, 11, 5});
        if (plain || extra) {
            RequestSound(plain ? BaseSoundId::Sword3 : BaseSoundId::TamaW);
            // The spin's strength comes from the stored charge, while the dash, which has none, is
            // strong when HeroineEnhanced holds.
            const bool strong =
                (state == ChargedSpin && MeleeCharge > 59) || (state == AirDash &&
                                                               HeroineEnhanced());
            SetMeleeHit(AtHeroine(200.0f), strong ? GuardMode::FullChargedSpin : GuardMode::ChargedSpin, 10);
        }
    }
}

}  // namespace

void UpdateHeroineMeleeMoves() {
    if (WeaponStyleIs(WeaponMode::Melee) && AttackAlternation == 0) StanceZeroMoves();
    // Cleared after the moves have run, so an arming still set on the landing frame gets one look
    // from LandingSpinMove before it is gone.
    if (State() != Falling) LandingSpinArmed = 0;
    // Last, so that a hit due on a move's entry frame is not missed, and outside the stance test,
    // so strikes already under way keep their hits after a stance change.
    MeleeHitFrames();
}

// ---------------------------------------------------------------------------
// Steps after the action block.
// ---------------------------------------------------------------------------
void UpdateHeroineLungeHits() {
    const PlayerStateId state = State();
    if (WeaponStyleIs(WeaponMode::Melee) && (state == Lunge || state == AirLunge)) {
        // Set again on each call, so the hit travels with her and runs out within 4 frames once
        // the lunge ends.
        SetMeleeHit(Ahead(800.0f, 150.0f), GuardMode::Lunge, 4);
        InvulnerableTimer = 8;
    }
    // In stance 1, Attack with forward while running starts the slash, but not before the fifth
    // step frame. The state was read at the top, so a lunge handled above cannot also pass this
    // test.
    if (EventState == 0 && WeaponStyleIs(WeaponMode::Melee) && AttackAlternation == 1 && HeroineAttackPressed() &&
        state == Running && RunStepFrames > 4 && HeroineVerticalCode() == 8) {
        InvulnerableTimer = 8;
        EnterHeroineState(RisingSlash, HeroineMotion::RisingSlash, 29, false);
        RequestSound(BaseSoundId::Sword3);
        SetMeleeHit(Ahead(500.0f, 50.0f), GuardMode::RisingSlash, 30);
        PlayerRecord.verticalSpeed = 48.0f;
    }
    // Read after the rising slash may have begun, so its attack point is already followed in that
    // same call.
    const GuardMode mode = CurrentGuardMode();
    if (mode == GuardMode::SideStepStrike || mode == GuardMode::RisingSlash) {
        PlayerAttackPoint = Ahead(500.0f, 50.0f);
        const bool left = (mode == GuardMode::RisingSlash && State() != RisingSlash) ||
                          (mode == GuardMode::SideStepStrike && State() != SideStepLeft);
        // Once the move itself is over, its hit is cut to 10 frames at most: 18 left becomes 10,
        // while 6 stays 6.
        if (left && MeleeHitTimer > 10) MeleeHitTimer = 10;
    }
    // Without this the charged hits would stay at the spot where they opened while she moves on.
    if (IsChargedMove(MeleeHitMode)) PlayerAttackPoint = AtHeroine(200.0f);
}

void UpdateHeroineLungeReactions() {
    // 18 is also the number of GuardMode::Lunge, the code both lunges set for their hit. The
    // ground lunge stops dead, while the air lunge bounces into a back dodge, from which
    // StartAirLunge allows another lunge in Arousal.
    if (PlayerHitReactionKind == 18) {
        if (State() == Lunge) {
            EnterHeroineState(LungeStopped, HeroineMotion::LungeThrust, 19, true);
        } else if (State() == AirLunge) {
            EnterHeroineState(AirBackDodge, HeroineMotion::BackDodge, 29, true);
            RequestSound(BaseSoundId::Sya);
            ModelFlipAngle = 0.0f;
            ActionSlideVector = FlatFacing();
            InvulnerableTimer = 8;
            PlayerRecord.verticalSpeed = 10.0f;
        }
    }
    // Cleared on each call whatever it held, so one reaction is answered once and does not reach a
    // later lunge.
    PlayerHitReactionKind = 0;
}

void UpdateHeroineComboAndArousal() {
    const PlayerStateId state = State();
    // The idle count stands still during a held charge and a bow draw, so a long charge does not
    // cost the combo. At 180 the combo is lost.
    if (ComboCount > 0 && state != HeldCharge && state != BowDraw) {
        ++ComboIdleFrames;
        if (ComboIdleFrames >= 180) {
            ComboCount = 0;
            ComboIdleFrames = 0;
        }
    }
    if (ArousalActive != 1) return;
    if (EventState == 0 && PageOpen == 0 && PauseFlag == 0 && state != UsingItem &&
        state != BowDraw) {
        bool drop = true;
        const bool cane = IsEquipment(MeleeWeapon(), EquipmentId::CaneOfAFlame);
        // Holding a charge stops the Arousal timer, except with the cane in melee style, which
        // fires shots during its charge.
        if (state == HeldCharge && !(cane && WeaponStyleIs(WeaponMode::Melee))) drop = false;
        // While she glides or collects, just the frames whose phase divides by 3 count, so Arousal
        // drains at about a third of its usual rate.
        if (drop && (PlayerRecord.sub == kSubCardGlide || state == CollectingCards) &&
            Phase() % 3 != 0) drop = false;
        if (drop) --ArousalTimer;
    }
    if (ArousalTimer <= 0) {
        ArousalActive = 0;
        ApplyPlayerMaterialColors();
    }
}

void UpdateHeroineSwingTrail() {
    if (!IsEquipment(MeleeWeapon(), EquipmentId::GoldBlade) || !WeaponStyleIs(WeaponMode::Melee) ||
        AttackAlternation != 0 || !IsLiveMove(MeleeHitMode) || !HeroineEnhanced()) {
        return;
    }
    // Points are added at three phases, 20 apart. As each lives for 40, neighboring points overlap
    // in time.
    if (FramePhase != 2.0f && FramePhase != 22.0f && FramePhase != 42.0f) return;
    // An inactive trail starts over at 0, an active one goes on after its last point. Once the
    // array is full, no point is added until the trail becomes inactive.
    const int index = SwingTrail.active == 0 ? 0 : SwingTrail.lastIndex + 1;
    if (index < 0 || index >= static_cast<int>(SwingTrail.point.size())) return;
    SwingTrail.active = 1;
    SwingTrail.lastIndex = index;
    SwingTrail.point[index] = Hand(5);
    SwingTrail.timer[index] = 40;
}
