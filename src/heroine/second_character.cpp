// The control routine of playable character 5: the heroine's record, states, move basis,
// wall kicks, locomotion and gravity, but its own fighter. It reads the button code of the
// input summary and the mouse: swipes attack and dash, the aim ray lends a wire target, it
// stomps, hovers and takes a spinning form that refills its points.
#include "heroine/second_character.h"

#include <algorithm>
#include <array>

#include "combat/chains.h"
#include "combat/combat_state.h"
#include "combat/effect_model_spawn.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/sound_layer.h"
#include "core/ui_images.h"
#include "heroine/control_basis.h"
#include "heroine/heroine_combat.h"
#include "heroine/heroine_control.h"
#include "heroine/player_damage.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_movement.h"
#include "heroine/player_state.h"
#include "heroine/walker_moves.h"
#include "story/consumable_ids.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "story/card_ids.h"

using enum PlayerStateId;

namespace {

// The state tells the two uses apart: Falling turns the code into a stomp in JumpsAndAirMoves,
// BattleIdle or Running into a thrown object in MouseMoves.
constexpr int kButtonShotKey = 56;  // the stomp / shot key of the second character

PlayerRecordData& P() { return PlayerRecord; }
PlayerStateId State() { return CurrentPlayerState(); }

// States that take the move input.
constexpr std::array kFreeMoveStates{
    RelaxedIdle, Walking, Rising, Falling, Running, BattleIdle, RisingSlash};
// States that end into battle idle without a cross-fade.
constexpr std::array kIdleExits{
    DrawingWeapons, Strike, ChainStrike, WishPose, SideDashLeft, SideDashRight, StandingItemUse,
    AimRayReaction, ReverseChainStrike, ThrownBack, MouseShot};
// States with gravity.
constexpr std::array kGravityStates{
    Rising, KnockedUp, Falling, BackStep, RisingSlash, SideStepLeft};
int Button() { return InputCodes[kInputButton]; }
bool NoStagger() { return StaggerLatched == 0; }
bool EventRunning() { return EventState != 0; }
Vec3 Add(Vec3 a, Vec3 b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(Vec3 a, float s) { return Vec3{a.x * s, a.y * s, a.z * s}; }
Vec3 Flat(Vec3 a) { return Vec3{a.x, 0.0f, a.z}; }
// Both counters are references into PlayerStatusBytes, so a write here outlives the frame, unlike
// anything kept in Frame.
std::int8_t& ExtraJumpByte() { return PlayerStatusBytes[kStatusExtraJumps]; }
std::int8_t& HoverByte() { return PlayerStatusBytes[kStatusHoversUsed]; }
int MouseDx() { return Reticle.x - Reticle.prevX; }
int MouseDy() { return Reticle.y - Reticle.prevY; }

Vec3 At(float h) {
    const Vec3 p = PlayerRecord.position;
    return Vec3{p.x, p.y + h, p.z};
}
void Particle(ParticleKind kind, Vec3 at) { SpawnParticle(kind, at.x, at.y, at.z); }
void EffectModel(EffectModelKind kind, int facing) {
    const Vec3 at = At(5.0f);
    SpawnEffectModel(kind, 0, at.x, at.y, at.z, facing);
}

// The popup shows the amount asked for, not the points gained: at 95 of 100, Heal(20) leaves 100
// and still shows 20. The early return lets callers pass a count of zero without raising a popup.
void Heal(int amount) {
    if (amount <= 0) return;
    PlayerHp = std::min(PlayerHp + amount, PlayerMaxHp);
    SpawnPopup(280, 240, amount, PopupKind::Gain);
}

// A strike becomes dangerous: the point ahead along the facing at a height.
void StrikeAhead(float distance, float height, GuardMode mode) {
    const PlayerRecordData& p = PlayerRecord;
    // Only the x and z of the facing are used, so a tilted facing can't shift the height of the
    // attack point.
    PlayerAttackPoint = Vec3{p.position.x + p.facing.x * distance, p.position.y + height,
                             p.position.z + p.facing.z * distance};
    SetGuardMode(mode);
    MeleeHitTimer = 30;
}

// Scratch data for one frame, cleared at the start of UpdateCharacterType5Control. The steps pass
// `move` along and overwrite it in call order, and what is left at the end goes to
// MovePlayerWithCollision.
struct Type5Frame {
    Vec3 forward, left, move;
    Vec3 wireAssist;  // the camera forward added while travelling along the wire
    bool moved = false;
    PlayerStateId startState = RelaxedIdle;
};
Type5Frame Frame;

void ReadMoveInput() {
    const PlayerStateId state = State();
    if (state == KnockedUp) {
        // A knocked-up character drifts along the camera forward without any input. The moved flag
        // also stops the facing step at the end of the frame for as long as the state is still
        // KnockedUp.
        Frame.move = Frame.forward;
        Frame.moved = true;
        return;
    }
    // OnWire isn't a free-move state, so the function returns just below and only this assist
    // carries the camera direction on to Wire().
    if (state == OnWire && WireTargetState == 1) Frame.wireAssist = Frame.forward;
    if (!StateIn(state, kFreeMoveStates) ||
        Button() == kButtonCamera || Button() == kButtonCancel ||
        WallKickPushFrames != 0) {
        return;
    }
    ReadWalkerDirections(Frame.forward, Frame.left, Frame.move, Frame.moved);
}

void WallKicks() {
    if (WalkerCanWallKick() && Button() == kButtonJump) WalkerWallKick();
}

bool BackCode() { return DirectionHeldOnEither(DirectionCode::Down); }
// A jump starts at 80 and Gravity takes 4 a frame, so air moves open after 16 steps, when the
// speed is 16. Hover qualifies at any speed.
bool AirborneForAirMoves() {
    const PlayerStateId state = State();
    return ((state == Rising || state == Falling) && P().verticalSpeed < 20.0f) || state == Hover;
}

// The blocks run in order and each reads State() again, so a state entered by one block decides
// what the later ones may do in the same frame.
void JumpsAndAirMoves() {
    PlayerRecordData& p = P();
    const int button = Button();
    if (button == kButtonJump && StateIn(State(), {RelaxedIdle, Walking, BattleIdle})) {
        // The jump itself comes later: UpdateCharacterType5Control launches it once the crouch
        // countdown is below 2. Exits has no case for Crouching.
        EnterHeroineState(Crouching, 3, 30, false);
    } else if (button == kButtonJump && State() == Running) {
        // A running jump skips the crouch. The speed must be set here, before the double-jump
        // test: at 80 Rising doesn't count as airborne yet, so the same button code can't spend
        // the extra jump at once.
        p.verticalSpeed = 80.0f;
        EnterHeroineState(Rising, HeroineMotion::Jump, 30, false);
        RequestSound(BaseSoundId::Sya);
    }
    // Double jump.
    if (button == kButtonJump && AirborneForAirMoves() && ExtraJumpByte() == 0 && NoStagger()) {
        EnterHeroineState(Rising, HeroineMotion::Jump, 0, false);
        RequestSound(BaseSoundId::Sya);
        Particle(ParticleKind::Burst, At(50.0f));
        ExtraJumpByte() = 1;
        p.verticalSpeed = 80.0f;
    }
    // Fall rescue.
    if (p.position.y < -4000.0f && NoStagger() && HoverByte() < 2 && AirborneForAirMoves()) {
        EnterHeroineState(Rising, HeroineMotion::Jump, 0, false);
        RequestSound(BaseSoundId::TamaW);
        Particle(ParticleKind::Burst, p.position);
        ExtraJumpByte() = 0;
        // Rescues and hovers share this count, with two in all. After two hovers no rescue is
        // left, while each rescue gives the extra jump back.
        ++HoverByte();
        // At 4 less each frame the upward moves add up to 196 + 192 + ... + 4 = 4900 before
        // collision, against 760 for a jump at 80. That is enough to climb from just under -4000
        // to above zero.
        p.verticalSpeed = 200.0f;
    }
    // Hover.
    if (button == kButtonCancel && NoStagger() && HoverByte() < 2 && Reticle.y < Reticle.prevY + 4 &&
        StateIn(State(), {Rising, KnockedUp, Falling, RisingSlash})) {
        // Hover counts as airborne at any speed, so if a back direction is held too, the back step
        // below replaces it in the same frame and the hover count stays raised.
        EnterHeroineState(Hover, HeroineMotion::LungeThrust, 29, true);
        RequestSound(BaseSoundId::TamaW);
        p.verticalSpeed = 0.0f;
        ++HoverByte();
        EffectModel(EffectModelKind::DashEffect, 0);
    }
    // Back steps.
    const auto backStep = [&p] {
        RequestSound(BaseSoundId::Sya);
        EnterHeroineState(BackStep, HeroineMotion::BackDodge, 24, false);
        // PerStateMoves overwrites the facing during the back step, so the old one is parked here
        // and Exits restores it when the countdown ends.
        p.controlFloats = {p.facing.x, p.facing.y, p.facing.z};
    };
    if (State() == BattleIdle && button == kButtonCancel && BackCode() && ExtraJumpByte() == 0) {
        const Vec3 f = p.facing;
        backStep();
        ExtraJumpByte() = 1;
        // On the ground the basis is the reversed facing, so positive speeds in PerStateMoves
        // carry the character backwards. In the air the basis is the facing itself and the
        // negative speed there does it.
        MoveBasis.forward = Vec3{-f.x, -f.y, -f.z};
    } else if ((AirborneForAirMoves() && button == kButtonCancel && BackCode()) ||
               (State() == StompBounce && BackCode())) {
        const bool fromBounce = State() == StompBounce;
        const Vec3 f = p.facing;
        backStep();
        MoveBasis.forward = f;
        Particle(ParticleKind::Burst, At(50.0f));
        p.verticalSpeed = 80.0f;
        SetGuardMode(GuardMode::None);
        // Out of a stomp bounce the extra jump is handed back, but the hover count is filled,
        // which rules out both hovering and the fall rescue until it is lowered.
        ExtraJumpByte() = fromBounce ? 0 : 1;
        if (fromBounce) HoverByte() = 2;
    }
    // Stomp.
    if (State() == Falling &&
        ((button == kButtonDecide && MouseDy() >= 4) || button == kButtonShotKey)) {
        // Exits has no case for Stomp, so the end of this countdown changes nothing. The state
        // goes on until a contact turns it into a bounce or other code replaces it.
        EnterHeroineState(Stomp, HeroineMotion::Falling, 19, false);
        RequestSound(BaseSoundId::TamaW);
        p.verticalSpeed = -50.0f;
    }
}

void EventCue() {
    if (!EventRunning() || ScriptCue != 9) return;
    if (State() == BattleIdle) {
        EnterHeroineState(RelaxedIdle, HeroineMotion::RelaxedIdle, 0, false);
        BattleStance = 0;
    }
    // The cue is used up whatever the state was. A character outside BattleIdle keeps its stance
    // and the cue isn't tried again.
    ScriptCue = -1;
}

void ActionBlock() {
    PlayerRecordData& p = P();
    const int button = Button();
    if (DemoState.demoOn != 0 && PlayerHp < 10) {
        // This runs before the downed test below, so in the demo the hit points are back at 10
        // before that test can see them under 1.
        PlayerHp = 10;
        PlayerStatusBytes[kStatusEffectItem] = ConsumableNumber(ConsumableId::HealingPotion);
        // The status bytes are signed and 240 is above 127, so the timer is written and read as
        // unsigned throughout.
        reinterpret_cast<std::uint8_t&>(PlayerStatusBytes[kStatusEffectTimer]) = 240;
    }
    // Only the two idle states lead to Downed, so a character at zero finishes its current move
    // first. Exits then returns to the title after the 119-frame countdown.
    if (PlayerHp < 1 && (State() == RelaxedIdle || State() == BattleIdle)) EnterHeroineState(Downed, HeroineMotion::GoingDown, 119,
                                                                                 false);
    // The field effect 30 knocks the character down at its 25th frame.
    if (FieldEffect == 30 && FieldEffectTimer == 25 &&
        !StateIn(State(), {Rising, Landing, KnockedUp, Falling, SideStepLeft})) {
        EnterHeroineState(Landing, HeroineMotion::Landing, 19, false);
        p.motionBlend = 1.0f;
        StaggerGauge = 75;
        // The latch makes NoStagger() false, which bars strikes, dashes, hovers and the double
        // jump until it is cleared.
        StaggerLatched = 1;
        RequestSound(BaseSoundId::Baga);
        if (PlayerHp > 0) {
            LowerPlayerHp(8, HpLoss::Cost);
            SpawnPopup(320, 240, 8, PopupKind::Damage);
        }
        const Vec3 q = p.position;
        SpawnParticle(ParticleKind::Burst, q.x - 50.0f, q.y + 50.0f, q.z - 50.0f);
        SpawnParticle(ParticleKind::Burst, q.x + 50.0f, q.y + 50.0f, q.z - 50.0f);
        SpawnParticle(ParticleKind::Burst, q.x, q.y + 50.0f, q.z + 50.0f);
    }
    // The pose only starts here; the item acts in UseItem when 30 of the 59 frames are left.
    if (BattleStance == 1 && State() == BattleIdle && ItemInUse >= 0) EnterHeroineState(StandingItemUse, HeroineMotion::AirCardThrow,
                                                                            59, false);
    // Strike and its follow-ups.
    if (button == kButtonDecide && PlayerControlLock == 0 && BattleStance == 1 && !DirectionHeld(DirectionCode::Up) &&
        State() == BattleIdle && NoStagger()) {
        EnterHeroineState(Strike, HeroineMotion::FirstStrike, 29, true);
        RequestSound(BaseSoundId::Sword3);
        StrikeAhead(100.0f, 200.0f, GuardMode::Strike);
    }
    // The strike starts at 29, so a follow-up can't come in the frame of the strike itself, only
    // while 20 to 4 frames are left. Either follow-up leaves Strike, which allows one for each
    // strike.
    if (State() == Strike && pltime >= 4 && pltime <= 20 && AttackAlternation == 0 && NoStagger()) {
        // A mouse step of -1 to 1 counts as no swipe. Pad left pairs with a positive mouse step
        // and pad right with a negative one.
        if (MouseDx() >= 2 || InputCodeIs(kInputPadHorizontal, DirectionCode::Left)) {
            EnterHeroineState(ChainStrike, HeroineMotion::UpperSlash, 49, false);
            RequestSound(BaseSoundId::Sword3);
            StrikeAhead(100.0f, 200.0f, GuardMode::ChainStrike);
        } else if (MouseDx() <= -2 || InputCodeIs(kInputPadHorizontal, DirectionCode::Right)) {
            EnterHeroineState(ReverseChainStrike, HeroineMotion::Charge, 49, false);
            RequestSound(BaseSoundId::Sword3);
            StrikeAhead(100.0f, 200.0f, GuardMode::ChainStrike);
        }
    }
    // Wish: the pose lasts 119 frames.
    if (button == kButtonWish && PlayerControlLock == 0 && WishRing.step == 0 &&
        State() != RelaxedIdle) {
        // The pose needs BattleIdle, but the ring starts from any state other than RelaxedIdle, so
        // a wish made while running or in the air doesn't interrupt the move.
        if (BattleStance == 1 && State() == BattleIdle) EnterHeroineState(WishPose, HeroineMotion::Wish, 119, false);
        StartWishRing();
    }
    // Lock toggle.
    if (button == kButtonLockOnRequest && PlayerControlLock == 0 && LockOnState == 0) {
        int found = -1;
        FindNearestEnemy(found);
        if (found >= 0) {
            RequestSound(BaseSoundId::Reonn2);
            const Vec3 q = p.position;
            const Vec3 f = Frame.forward;
            // The look-at point is placed 1500 units along the camera forward, not on the enemy
            // found. Wire() later uses the same point as its destination.
            LockOnLookAt = Vec3{q.x + f.x * 1500.0f, q.y + 200.0f, q.z + f.z * 1500.0f};
            LockOnCameraPos = Vec3{q.x - f.x * 500.0f, q.y + 500.0f, q.z - f.z * 500.0f};
            LockOnState = static_cast<std::int8_t>(LockOnState + 1);
            if (LockOnState > 1) LockOnState = 0;
        }
    }
    // The aim ray passed near the character.
    if (RayCuePlayed == 1 && WireTargetState == 0 && State() != WishPose && PlayerHp > 0) {
        EnterHeroineState(AimRayReaction, HeroineMotion::RunningStanceSwitch, 59, false);
        RollRandomValue(4, 0);
        SpawnMarker(RandomSlots[0] + 1, p.position.x, p.position.y, p.position.z);
        Particle(ParticleKind::Steam1, At(150.0f));
    }
}

void RisingAttack() {
    // UpdateCharacterType5Control updates the run counter just before this call, so the attack
    // needs at least 31 running frames in a row, along with some direction input.
    if (Button() != kButtonDecide || State() != Running || RunStepFrames <= 30 ||
        !NoStagger()) return;
    if (InputCodes[kInputHorizontal] == 0 && InputCodes[kInputVertical] == 0 && InputCodes[kInputPadHorizontal] == 0 && InputCodes[kInputPadVertical] == 0) return;
    RequestSound(BaseSoundId::Sword3);
    StrikeAhead(100.0f, 50.0f, GuardMode::RisingSlash);
    EnterHeroineState(RisingSlash, HeroineMotion::RisingSlash, 29, false);
    P().verticalSpeed = 48.0f;
}

void MouseMoves() {
    const int button = Button();
    // A shot leaves BattleIdle or Running, and the dash tests below read the state again, so one
    // frame can't both throw and dash.
    const bool ready = (State() == BattleIdle || State() == Running) && NoStagger();
    if (ready && ((InputCodes[kInputMouseButton] == kMouseButtonLeft && Reticle.y > Reticle.prevY) || button == kButtonShotKey)) {
        EnterHeroineState(MouseShot, HeroineMotion::CardThrow, 29, false);
        RequestSound(BaseSoundId::Sya);
        const Vec3 at = At(200.0f);
        SpawnShot(ShotKind::ThrownObject, at.x, at.y, at.z, 0, 0, 0);
    }
    const bool rightHeld = InputCodes[kInputRightRamp] > 3;
    const bool avoid = button == kButtonCancel;
    const auto sideDash = [](PlayerStateId state, int facing) {
        // The state's own number is passed as the motion, so these two states rely on motions
        // numbered like them.
        EnterHeroineState(state, StateNumber(state), 29, false);
        RequestSound(BaseSoundId::TamaW);
        SetPlayerFacing(PlayerFacingMode::CameraLook);
        EffectModel(EffectModelKind::DashEffect, facing);
    };
    if ((State() == BattleIdle || State() == Running) && NoStagger()) {
        if ((rightHeld && DirectionHeld(DirectionCode::Left) && MouseDx() < -4) || (InputCodeIs(kInputPadHorizontal, DirectionCode::Left) && avoid)) {
            sideDash(SideDashLeft, 6);
        } else if ((rightHeld && DirectionHeld(DirectionCode::Right) && MouseDx() > 4) || (InputCodeIs(kInputPadHorizontal, DirectionCode::Right) && avoid)) {
            sideDash(SideDashRight, 4);
        }
    }
    if ((State() == BattleIdle || State() == Running) && NoStagger() &&
        ((rightHeld && DirectionHeld(DirectionCode::Up) && MouseDy() > 4) || (InputCodeIs(kInputPadVertical, DirectionCode::Up) && avoid))) {
        EnterHeroineState(SpinningForm, HeroineMotion::Run, 59, false);
        RequestSound(BaseSoundId::TamaW);
        SetPlayerFacing(PlayerFacingMode::CameraLook);
        // The points are emptied for the length of the spinning form; Exits fills them to the
        // maximum when it ends normally.
        PlayerPoints = 0;
        ClearChains(9);
    }
}

// Item use at the 30th frame left of its pose: the item acts and one of it is spent.
void UseItem() {
    const int item = ItemInUse;
    if (item >= 0 && item < static_cast<int>(ItemCounts.size())) {
        RequestSound(BaseSoundId::Eat1);
        if (IsConsumable(item, ConsumableId::UmaEBoy)) Heal(20);
        if (IsConsumable(item, ConsumableId::MikoMikoTan)) Heal(50);
        if (item >= 3 && item <= 5) {
            // The effect is stored one higher, so items 3 to 5 become 4 to 6, and 0 is left to
            // mean no effect in Timers.
            PlayerStatusBytes[kStatusEffectItem] = static_cast<std::int8_t>(item + 1);
            reinterpret_cast<std::uint8_t&>(PlayerStatusBytes[kStatusEffectTimer]) = 240;
        }
        if (ItemCounts[item] > 0) --ItemCounts[item];
    }
    // Cleared even for an item out of range; otherwise ActionBlock would start the pose again on
    // the next BattleIdle frame.
    ItemInUse = -1;
}

// Runs after WalkerLocomotion, so a move set here replaces the one from walking. Its height part
// is provisional, as Gravity sets y afterwards.
void PerStateMoves() {
    PlayerRecordData& p = P();
    const PlayerStateId state = State();
    const Vec3 facing = Flat(p.facing);
    switch (state) {
        case Hover:
            if (pltime == 29 || pltime == 25) Particle(ParticleKind::Puff, p.position);
            // Without the button the hover loses 6 here and 1 in Exits, 7 a frame instead of 1.
            // Exits has no Hover case, so the end is decided here.
            if (Button() != kButtonCancel) pltime = std::max(0, pltime - 6);
            if (pltime <= 0) {
                if (Button() == kButtonDecide) {
                    pltime = 19;
                    RequestSound(BaseSoundId::TamaW);
                } else {
                    EnterHeroineState(Falling, HeroineMotion::Falling, 0, false);
                    break;
                }
            }
            Frame.move = Scale(facing, 90.0f);
            break;
        case SideDashLeft:
            Frame.move = Scale(Frame.left, 45.0f);
            break;
        case SideDashRight:
            Frame.move = Scale(Frame.left, -45.0f);
            break;
        case BackStep: {
            const Vec3 v = MoveBasis.forward;
            if (pltime > 10) {
                p.facing = v;
                Frame.move = Scale(Flat(v), 25.0f);
            }
            // For 14 to 11 frames left both tests hold and this move wins. An air step begins at
            // 80 with 24 frames: at 14 the speed is 40, giving -90, and it stays so down to 5
            // frames left. At 4 the speed is 0 and the move turns to 60.
            if (pltime < 15) Frame.move = Scale(Flat(v), p.verticalSpeed >= 1.0f ? -90.0f : 60.0f);
            break;
        }
        case RisingSlash: {
            Frame.move = Scale(facing, 50.0f);
            const int t = LockOnTarget;
            if (t >= 1 && t < kEnemySlotCount && EnemySlots.kind[t] > 0 && EnemySlots.hp[t] > 0) {
                const float ty = EnemySlots.y[t];
                // Steers towards 100 to 150 units above a living target. With the 4 that Gravity
                // takes later, the speed changes by -9 a frame above the band, +1 below it and -4
                // inside.
                if (p.position.y > ty + 150.0f && p.verticalSpeed > -80.0f) p.verticalSpeed -= 5.0f;
                if (p.position.y < ty + 100.0f && p.verticalSpeed < 80.0f) p.verticalSpeed += 5.0f;
            }
            break;
        }
        case StandingItemUse:
            if (pltime == 30) UseItem();
            break;
        case Stomp:
            // The stomp gains its own speed because Gravity takes nothing from it: -50 becomes -70
            // in the first frame and reaches the limit of -240 in the tenth.
            p.verticalSpeed = std::max(-240.0f, p.verticalSpeed - 20.0f);
            if (CurrentGuardMode() == GuardMode::StompContact) {
                EnterHeroineState(StompBounce, HeroineMotion::UseItem, 119, false);
                RequestSound(BaseSoundId::TamaW);
                SetGuardMode(GuardMode::None);
            }
            break;
        case StompBounce:
            // The limit brakes the fall: a stomp at -240 goes to -40 on the first full bounce
            // frame and stays there.
            p.verticalSpeed = std::max(-40.0f, p.verticalSpeed - 20.0f);
            break;
        case SpinningForm: {
            Vec3 d = Frame.forward;
            // Later tests win, so Down beats Right, Right beats Left, and with none held the form
            // runs along the camera forward.
            if (DirectionHeld(DirectionCode::Left)) d = Frame.left;
            if (DirectionHeld(DirectionCode::Right)) d = Scale(Frame.left, -1.0f);
            if (DirectionHeld(DirectionCode::Down)) d = Scale(Frame.forward, -1.0f);
            Frame.move = Scale(d, 45.0f);
            PlayerAttackPoint = At(50.0f);
            SetGuardMode(GuardMode::LandingSpin);
            // Renewed only after falling under 23, so the timer is at least 23 after each frame's
            // step and the spin stays dangerous throughout.
            if (MeleeHitTimer < 23) MeleeHitTimer = 26;
            if (static_cast<int>(FramePhase) % 3 == 0) {
                RollRandomValue(-16, 0);
                const int r1 = RandomSlots[0];
                RollRandomValue(-16, 1);
                const int r2 = RandomSlots[1];
                SpawnParticle(ParticleKind::Clash, p.position.x + 15.0f * r1, p.position.y + 150.0f,
                              p.position.z + 15.0f * r2);
            }
            break;
        }
        default:
            break;
    }
}

void RefillFromRightSet() {
    CardDeck = RightDeck;
    RequestSound(BaseSoundId::Paper00M);
    DeckReloadCooldown = 30;
}

// WireTargetState runs -1 (requested), -2 (wind-up of 20 frames), 1 (travelling), then 0. The
// phases are exclusive branches, so each takes effect one frame after the last has set it.
void Wire() {
    PlayerRecordData& p = P();
    if (WireTargetState == -1) {
        WireTargetState = -2;
        WireTimer = 0;
        RequestSound(BaseSoundId::Eco00R);
        EnterHeroineState(OnWire, HeroineMotion::CardThrow, 119, false);
        ClearChains(9);
    } else if (WireTargetState == -2 && State() == OnWire) {
        ++WireTimer;
        if (WireTimer > 19) {
            WireTargetState = 1;
            WireTimer = 0;
            RequestSound(BaseSoundId::Pyoro17);
            // Entering the state again restarts the countdown at 119, more than the 80 frames
            // travel can last, so it can't run out on the way.
            EnterHeroineState(OnWire, HeroineMotion::CardThrow, 119, false);
        }
    } else if (WireTargetState == 1 && State() == OnWire) {
        Frame.move = Add(Scale(Flat(p.facing), 120.0f), Frame.wireAssist);
        ++WireTimer;
        if (WireTimer == 15) RequestSound(BaseSoundId::TamaW);
        const float wy = LockOnLookAt.y;
        const float y = p.position.y;
        float my = 0.0f;
        // Later tests override earlier ones. The character aims to be 200 above the look-at
        // height, with no climb within 10 of that; a point 600 below first gives -10, then -90.
        if (wy < y - 210.0f) my = -10.0f;
        if (wy > y - 190.0f) my = 10.0f;
        if (wy < y - 500.0f) my = -90.0f;
        if (wy > y + 100.0f) my = 90.0f;
        Frame.move.y = my;
        float distance = 0.0f;
        Distance3DScaled(p.position.x, 0.0f, p.position.z, LockOnLookAt.x, 0.0f, LockOnLookAt.z, distance);
        // The heights were passed as zero, so only the ground distance counts. The 80-frame limit
        // ends a flight that never gets close.
        if (WireTimer >= 80 || distance < 3.0f) {
            WireTargetState = 0;
            RequestSound(BaseSoundId::Way);
            LockOnState = 0;
            EnterHeroineState(Rising, HeroineMotion::Jump, 0, true);
            p.verticalSpeed = 5.0f;
            const Vec3 at = At(150.0f);
            SpawnEffectModel(EffectModelKind::TentacleAnim2, -1, at.x, at.y, at.z, 0);
        }
    }
    // If something else has taken the character out of OnWire, such as a knock-back, the wire and
    // the lock are dropped here.
    if (WireTargetState != 0 && State() != OnWire) {
        WireTargetState = 0;
        LockOnState = 0;
    }
    if (State() == OnWire && pltime == 12) {
        SetPlayerFacing(PlayerFacingMode::Snap);
        if (CardDeck[0] != 0) {
            const Vec3 at = At(200.0f);
            SpawnShot(ShotKind::ThrownCard, at.x, at.y, at.z, 0, 0, 0);
        } else {
            RefillFromRightSet();
        }
    }
}

// Acts only in the frame the countdown reaches zero. A state without a case stays as it is with
// pltime at 0, and a countdown already at 0 does nothing.
void Exits() {
    if (pltime <= 0) return;
    --pltime;
    if (pltime != 0) return;
    PlayerRecordData& p = P();
    const PlayerStateId state = State();
    if (state == Landing) {
        const PlayerStateId idle = BattleStance == 0 ? RelaxedIdle : BattleIdle;
        EnterHeroineState(idle, StateNumber(idle), 0, true);
    } else if (StateIn(state, kIdleExits)) {
        // 45: a boss's counter knocks any character back; it has no exit of its own.
        if (state == StandingItemUse || state == AimRayReaction) ItemInUse = -1;
        EnterHeroineState(BattleIdle, HeroineMotion::BattleIdle, 0, true);
    } else if (state == RisingSlash) {
        EnterHeroineState(Landing, HeroineMotion::Landing, 19, false);
    } else if (state == WallClingLeft || state == WallClingRight) {
        WalkerKickOff(state);
    } else if (state == Downed) {
        ReturnToTitle(0);
        pltime = 0;  // this character's countdown starts afresh on the title
    } else if (state == SpinningForm) {
        Particle(ParticleKind::Puff, At(40.0f));
        EnterHeroineState(Landing, HeroineMotion::Landing, 28, true);
        PlayerMeshShowTimer = 32;
        PlayerPoints = PlayerPointsMax;
    } else if (state == BackStep) {
        p.facing = Vec3{p.controlFloats[0], p.controlFloats[1], p.controlFloats[2]};
        EnterHeroineState(Falling, HeroineMotion::Falling, 0, false);
    } else if (state == StompBounce) {
        EnterHeroineState(Rising, HeroineMotion::Jump, 0, true);
        p.verticalSpeed = 80.0f;
    }
}

// Has the last word on the vertical move: y comes from the vertical speed or is set to zero,
// except in wire travel, where the climb chosen by Wire() is kept.
void Gravity() {
    PlayerRecordData& p = P();
    const PlayerStateId state = State();
    if (StateIn(state, kGravityStates)) {
        p.verticalSpeed -= state == KnockedUp ? 1.0f : 4.0f;
        // BackStep and RisingSlash are left out so that they end through their own countdowns in
        // Exits. The motion test keeps Falling from being entered again every frame.
        if (p.verticalSpeed < 0.0f && state != BackStep && state != RisingSlash &&
            PlayerMotionIsOrMissing(HeroineMotion::Jump)) {
            EnterHeroineState(Falling, HeroineMotion::Falling, pltime, false);
        }
        Frame.move.y = p.verticalSpeed;
    } else if (state == Stomp || state == StompBounce) {
        Frame.move.y = p.verticalSpeed;
    } else if (!(state == OnWire && WireTargetState == 1)) {
        Frame.move.y = 0.0f;
    }
}

void Timers() {
    DrainWalkerStagger();
    std::uint8_t& statusTimer = reinterpret_cast<std::uint8_t&>(PlayerStatusBytes[kStatusEffectTimer]);
    if (PlayerStatusBytes[kStatusEffectItem] > 0 && !EventRunning() && static_cast<int>(FramePhase) % 5 == 0) {
        if (statusTimer > 0) --statusTimer;
        // The timer is tested after its decrement, so a full 240 heals at 230, 220 and so on down
        // to 0: 24 times an eighth of the maximum.
        if (IsConsumable(PlayerStatusBytes[kStatusEffectItem], ConsumableId::HealingPotion) && statusTimer % 10 == 0)
            Heal(PlayerMaxHp / 8);
        if (statusTimer == 0) PlayerStatusBytes[kStatusEffectItem] = 0;
    }
    AdvanceFieldEffect();
}

void PassiveCards() {
    // The exact comparison gives one heal each time the phase is 12, one point for each matching
    // card in the deck.
    if (FramePhase != 12.0f || EventRunning() || PageOpen != 0) return;
    int heal = 0;
    for (int card : CardDeck) heal += IsCardIn(card, {CardId::AmuletOfCure, CardId::AmuletOfCureUpgrade}) ? 1 : 0;
    Heal(heal);
}

}  // namespace

// Input and jumps come first, then the actions, locomotion and state moves, and last the countdown
// and gravity, before a single collision move. Locomotion must precede PerStateMoves and Wire,
// which overwrite its move, and Gravity must follow both.
void UpdateCharacterType5Control(float targetX, float targetY, float targetZ, float eyeX,
                                 float eyeY, float eyeZ) {
    PlayerRecordData& p = P();
    Frame = {};
    Frame.startState = State();
    HoldRootMotionInPlace(P().model);
    ComputeControlBasis(targetX, targetY, targetZ, eyeX, eyeY, eyeZ, false, Frame.forward,
                        Frame.left);
    ReadMoveInput();
    WallKicks();
    JumpsAndAirMoves();
    EventCue();
    if (!EventRunning()) ActionBlock();
    // Cleared even when an event skipped ActionBlock, so an old cue can't set off the reaction
    // once the event is over.
    RayCuePlayed = 0;
    if (PlayerControlLock > 0) --PlayerControlLock;
    if (State() == Running) {
        // The cap of 35 keeps the count within its signed byte and still above the 30 that
        // RisingAttack asks for.
        RunStepFrames = static_cast<std::int8_t>(std::min(35, RunStepFrames + 1));
    } else {
        RunStepFrames = 0;
    }
    if (State() == Crouching && pltime < 2) {
        p.verticalSpeed = 80.0f;
        EnterHeroineState(Rising, HeroineMotion::Jump, pltime, false);
        RequestSound(BaseSoundId::Sya);
    }
    RisingAttack();
    MouseMoves();
    WalkerLocomotion(WalkerSpeeds{}, Frame.moved, Frame.move);
    PerStateMoves();
    Wire();
    Exits();
    Gravity();
    Timers();
    PassiveCards();
    if ((State() == Running || State() == BattleIdle) &&
        PlayerPoints < PlayerPointsMax) ++PlayerPoints;
    // The state at the start of the frame is tested too, so the props are also updated in the
    // frame a strike ends.
    if (StateIn(State(), {Strike, ChainStrike, WishPose, StanceSwitch}) ||
        StateIn(Frame.startState, {Strike, ChainStrike, ReverseChainStrike})) {
        UpdatePlayerPropVisibility(p.pl_State, pltime);
    }
    if (State() != BackStep && !(State() == KnockedUp && Frame.moved)) SetPlayerFacing(PlayerFacingMode::Step);
    MovePlayerWithCollision(Frame.move.x, Frame.move.y, Frame.move.z);
    UpdatePlayerMotion();
}
