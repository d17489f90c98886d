// The heroine's control routine: the move basis, locomotion, jumps, wall kicks, dodges, the
// lock-on stance and strafing, gravity, facing, the down state and retry, item use and the
// state exits, with the fighting steps of heroine_combat and the deck's steps in between.
#include "heroine/heroine_control.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/combat_state.h"
#include "combat/enemy_data.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "core/ui_images.h"
#include "heroine/card_deck.h"
#include "heroine/control_basis.h"
#include "heroine/heroine_combat.h"
#include "heroine/player_damage.h"
#include "heroine/player_facing.h"
#include "heroine/player_model.h"
#include "heroine/player_motions.h"
#include "heroine/player_movement.h"
#include "heroine/player_state.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "story/consumable_ids.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_ids.h"
#include "world/terrain_queries.h"
#include "story/card_ids.h"


using enum PlayerStateId;

namespace {

PlayerRecordData& P() { return PlayerRecord; }
PlayerStateId State() { return CurrentPlayerState(); }

// States that take the free movement input.
constexpr std::array kFreeMoveStates{
    RelaxedIdle, Walking, Rising, Falling, Running, BattleIdle, RisingSlash, RunningStanceSwitch};
// States a ground jump starts from.
constexpr std::array kGroundJumpStates{
    RelaxedIdle, Walking, Landing, BattleIdle, CardStrikeDash, CardStrikeFirst, CardStrikeSecond};
// States a ground dodge starts from.
constexpr std::array kGroundDodgeStates{
    BattleIdle, Running, StrafeRight, StrafeLeft, StrafeForward, StrafeBack};
// The ground dodges.
constexpr std::array kGroundDodges{
    BackDodge, ArousalBackDodge, ForwardDodge, SideStepRight, SideStepLeft};
// States that end into battle idle without a cross-fade.
constexpr std::array kQuickIdleExits{
    DrawingWeapons, Strike, ChainStrike, StanceSwitch, CardThrow, HeldCharge, UpperSlash, Lunge,
    ChargedSlash, LungeStopped, ArousalBackDodge, BackDodge};
// States that end into battle idle (the down state after the retry, the item after its effect).
constexpr std::array kIdleExits{
    StanceAttack, WishPose, Downed, UsingItem, SideStepRight, SideStepLeft, BowShot, ForwardDodge,
    RepeatedThrust, ThrownBack};
// States that end into the card-style idle.
constexpr std::array kCardIdleExits{
    CardStrikeDash, CardStrikeWave, CardStrikeFirst, CardStrikeSecond};
// Air states that end rising or falling by the vertical speed.
constexpr std::array kAirExits{
    AirCardThrow, AirBowShot, AirStrikeFollowUp, AirBackDodge, MultiThrow, AirStrike, AirLunge,
    CollectingCards, ReleasingCards, ChargedSpin, AirDash};
// States that face the lock-on target while LockON is held.
constexpr std::array kLockOnFacingStates{
    Strike, BattleIdle, ChainStrike, StanceAttack, ArousalBackDodge, CardThrow, AirCardThrow,
    SideStepRight, SideStepLeft, ForwardDodge, StrafeRight, StrafeLeft, AirStrikeFollowUp,
    StrafeForward, StrafeBack, AirStrike, CollectingCards, AirDash};
bool Arousal() { return ArousalActive == 1; }
// Pressed matches only the single code of a new press, while Down accepts any positive code. Steps
// that must fire once per key press use Pressed; steps that last as long as the key is held use
// Down.
bool Pressed(int action) { return ActionState[action] == kActionPressed; }
bool Down(int action) { return ActionState[action] > 0; }
bool EventRunning() { return EventState != 0; }
int Phase() { return static_cast<int>(FramePhase); }

Vec3 Add(Vec3 a, Vec3 b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(Vec3 a, float s) { return Vec3{a.x * s, a.y * s, a.z * s}; }

void ParticleAtHeroine(ParticleKind kind) {
    SpawnParticle(kind, PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z);
}

// The side probe of the wall kicks: 1 when the stage is there.
bool ProbeWallAtSide(int type) {
    // The probe reports through ScratchInt, so it is cleared first; a nonzero value left by
    // another user would otherwise read as a wall.
    ScratchInt = 0;
    ProbePlayerSurroundings(type);
    return ScratchInt != 0;
}

// What the steps of one call hand on to the later ones.
struct ControlFrame {
    Vec3 forward, left;
    // Holds the plain sum of the directions until Locomotion turns it into a velocity;
    // GlideAndGravity then fills in y.
    Vec3 move;
    // Set once a direction key has been taken. Locomotion uses it to choose between walking and
    // standing still.
    bool moved = false;
    // While set, ComposeAndMove takes x and z from slideDir and ignores those of move.
    bool slide = false;
    Vec3 slideDir;
};
// Shared by the steps of one call and reset at the top of UpdateHeroineControl, so no direction or
// slide carries over into the next frame.
ControlFrame Frame;

// ---------------------------------------------------------------------------
void ComputeMoveBasis(float tx, float ty, float tz, float ex, float ey, float ez) {
    const PlayerStateId state = State();
    const bool strafing =
        StateIn(state, {StrafeRight, StrafeLeft, StrafeForward, StrafeBack}) ||
        P().sub == kSubLockOnStance;
    // Camera input does not count as turning while she strafes or holds the lock-on stance. The
    // stance is a sub value of BattleIdle and not a state, hence the separate test on sub.
    const bool turning = (InputCodes[kInputCameraHorizontal] != 0 || InputCodes[kInputCameraVertical] != 0) && !strafing;
    ComputeControlBasis(tx, ty, tz, ex, ey, ez, turning, Frame.forward, Frame.left);
}

// Step 4: the states that move along ActionSlideVector.
void SelectSlide() {
    const PlayerStateId state = State();
    // Only the ground part of ActionSlideVector is used; height comes from the vertical speed. The
    // side vectors are quarter turns of it: for a = (0, 0, 1), leftOfA is (-1, 0, 0) and rightOfA
    // is (1, 0, 0).
    const Vec3 a{ActionSlideVector.x, 0.0f, ActionSlideVector.z};
    const Vec3 back{-a.x, 0.0f, -a.z};
    const Vec3 leftOfA{-a.z, 0.0f, a.x};
    const Vec3 rightOfA{a.z, 0.0f, -a.x};
    Frame.slide = true;
    if (StateIn(state, {BackDodge, ArousalBackDodge, StrafeBack, AirBackDodge})) {
        Frame.slideDir = back;
    } else if (StateIn(state, {ForwardDodge, StrafeForward, AirDash}) ||
               ((state == Lunge || state == AirLunge) && pltime >= 6 && pltime <= 33)) {
        // The lunges slide only in the middle of their countdown. A Lunge entered with 39 stands
        // still while pltime is 39 to 34, slides from 33 down to 6, and stands again for the rest.
        Frame.slideDir = a;
    } else if (state == SideStepLeft || state == StrafeLeft) {
        Frame.slideDir = leftOfA;
    } else if (state == SideStepRight || state == StrafeRight) {
        Frame.slideDir = rightOfA;
    } else if (state == CardStrikeDash || (state == CollectingCards && SkillLevels[kSkillKaguraTaiyou] > 31)) {
        Vec3 d;
        // Held directions are added up, so a diagonal is the sum of two vectors and longer than
        // one alone, and opposite ones cancel out.
        if (JumpDirectionCodes[1] == 2) d = Add(d, back);
        if (JumpDirectionCodes[1] == 8) d = Add(d, a);
        if (JumpDirectionCodes[0] == 4) d = Add(d, leftOfA);
        if (JumpDirectionCodes[0] == 6) d = Add(d, rightOfA);
        const bool stick = MoveInput.x != 0.0f || MoveInput.y != 0.0f;
        // The stick alone is enough to slide in CardStrikeDash, because SlideSpeeds then replaces
        // the direction by the stick heading. CollectingCards needs a direction code before it
        // moves at all.
        Frame.slide = JumpDirectionCodes[0] != 0 || JumpDirectionCodes[1] != 0 ||
                      (state == CardStrikeDash && stick);
        Frame.slideDir = d;
    } else {
        Frame.slide = false;
    }
}

// Step 5: the direction codes become the free move M.
void FreeMovementInput() {
    const PlayerStateId state = State();
    if (!StateIn(state, kFreeMoveStates)) return;
    // With the camera or cancel button, the directions do not walk her. Cancel plus a direction
    // belongs to Dodges, which reads the same codes later in the frame.
    if (InputCodes[kInputButton] == kButtonCamera || InputCodes[kInputButton] == kButtonCancel) return;
    // In this case the directions are left to LockOnStrafing, which turns them into strafes.
    if (state == BattleIdle && Down(kActionLockOn) && WeaponStyleIs(WeaponMode::Melee)) return;
    // After a wall kick the push has to run out before the directions steer her again.
    if (WallKickPushFrames != 0) return;
    const auto take = [](Vec3 v) {
        Frame.move = Add(Frame.move, v);
        CameraZones.basisHold = 2;
        Frame.moved = true;
    };
    // Left plus up gives a vector longer than one direction alone. That does no harm, because
    // Locomotion normalizes the sum before applying the speed, so diagonals are no faster.
    if (DirectionHeldOnEither(DirectionCode::Left)) take(Frame.left);
    if (DirectionHeldOnEither(DirectionCode::Right)) take(Scale(Frame.left, -1.0f));
    if (DirectionHeldOnEither(DirectionCode::Up)) take(Frame.forward);
    if (DirectionHeldOnEither(DirectionCode::Down)) take(Scale(Frame.forward, -1.0f));
}

// Step 6.
void WallKicks() {
    const PlayerStateId state = State();
    const float vs = P().verticalSpeed;
    // A cling needs a moderate vertical speed. A jump starts at 80 and normally loses 4 per frame,
    // so the window opens after six gravity steps, at 56, and closes once the fall reaches -50. A
    // push of 21 or more frames left from the last kick also blocks it, so two clings cannot
    // follow each other at once.
    if (!(state == Rising || state == Falling) || WallKickPushFrames >= 21 ||
        !(vs > -50.0f && vs < 60.0f) ||
        !Down(kActionJump)) {
        return;
    }
    const auto kick = [](int type, PlayerStateId newState) {
        if (RoomQuietMode != 0 || !ProbeWallAtSide(type)) return;
        int box = 0;
        // A second test, 200 above her position, cancels the cling when it reports a box, even
        // though the side probe found the wall.
        HitsWallBox(P().position.x, P().position.y + 200.0f, P().position.z, 280.0f, box);
        if (box != 0) return;
        RequestSound(BaseSoundId::Hokou0);
        // The cling states use their own state number as the motion number. The 19 frames run down
        // in CountdownAndExits, which then calls WallKickOff.
        EnterHeroineState(newState, StateNumber(newState), 19, false);
        P().verticalSpeed = 0.0f;
    };
    kick(2, WallClingLeft);
    // With walls on both sides the left one wins; without this test the right cling would
    // overwrite the one just entered.
    if (State() != WallClingLeft) kick(1, WallClingRight);
}

void StartJump(bool noBlend) {
    // Read before the state change. Leaving the lock-on stance skips the cross-fade, just as the
    // strafe jump does by passing noBlend.
    const bool stance = P().sub == kSubLockOnStance;
    P().verticalSpeed = 80.0f;
    EnterHeroineState(Rising, HeroineMotion::Jump, 30, noBlend || stance);
    JumpRising = 1;
    RequestSound(BaseSoundId::Sya);
}

// Step 7.
void AirJump() {
    if (!Pressed(kActionJump) || EventRunning() ||
        !(State() == Rising || State() == Falling)) return;
    const float ceiling = RoomLimits[kLimitCeiling];
    const float y = P().position.y;
    // Under a ceiling lower than 3000 she may jump again anywhere below it; otherwise the last 500
    // units are barred. A ceiling of 2000 allows y up to just under 2000, one of 4000 only y under
    // 3500.
    if (!(ceiling < 3000.0f ? y < ceiling : y < ceiling - 500.0f)) return;
    // Spending the card is the last condition, so a jump refused for state, event or height costs
    // nothing. With no matching card found there is no jump.
    if (SpendAirMoveCard(AirJumpSpendRows.data(), kAirJumpSpendRows, 0.0f) == 0) return;
    // The count stops at 99, which keeps it within the signed byte.
    PlayerStatusBytes[kStatusExtraJumps] = static_cast<std::int8_t>(std::min(99, PlayerStatusBytes[kStatusExtraJumps] + 1));
    P().verticalSpeed = 80.0f;
    EnterHeroineState(Rising, HeroineMotion::Jump, 30, false);
    RequestSound(BaseSoundId::TamaW);
    InvulnerableTimer = 8;
    ParticleAtHeroine(ParticleKind::SmallWindHit);
}

// Steps 8, 9 and the crouch of the other characters.
void GroundJumps() {
    // Crouching has no exit in CountdownAndExits, so the jump is launched here when the crouch has
    // one frame or none left. The remaining pltime is handed on to Rising.
    if (State() == Crouching && pltime < 2) {
        P().verticalSpeed = 80.0f;
        EnterHeroineState(Rising, HeroineMotion::Jump, pltime, false);
        RequestSound(BaseSoundId::Sya);
    }
    // Running is not in kGroundJumpStates and gets its own test. Once this jump starts the state
    // is Rising, which is not in that list either, so the second test cannot start it again.
    if (State() == Running && Pressed(kActionJump) && !EventRunning()) StartJump(false);
    if (Pressed(kActionJump) && !EventRunning() &&
        StateIn(State(), kGroundJumpStates)) {
        StartJump(false);
    }
}

// Step 10.
void EventCue() {
    if (!EventRunning() || ScriptCue != 9) return;
    if (State() == BattleIdle) {
        EnterHeroineState(RelaxedIdle, HeroineMotion::RelaxedIdle, 0, false);
        BattleStance = 0;
    }
    // The cue is used up even when she was not in battle idle and nothing changed.
    ScriptCue = -1;
}

void Heal(int amount) {
    if (amount <= 0) return;
    // HP stops at the maximum, but the popup shows the amount asked for: at 90 of 100 HP, a heal
    // of 50 gives 100 HP and a popup of 50.
    PlayerHp = std::min(PlayerHp + amount, PlayerMaxHp);
    SpawnPopup(280, 240, amount, PopupKind::Gain);
}

// Action block: HP floors and the down state.
void HpFloors() {
    // The timer byte is viewed as unsigned because it starts at 240, which a signed byte cannot
    // hold.
    std::uint8_t& statusTimer = reinterpret_cast<std::uint8_t&>(PlayerStatusBytes[kStatusEffectTimer]);
    // Raising HP to 1 before the test below keeps the down state from starting while the readouts
    // are shown.
    if (DebugOverlayIs(DebugOverlay::Readouts) && PlayerHp < 1) PlayerHp = 1;
    // In the demo, low HP is lifted to 10 and the potion effect started, so Timers goes on healing
    // her from there.
    if (DemoState.demoOn != 0 && PlayerHp < 10) {
        PlayerHp = 10;
        PlayerStatusBytes[kStatusEffectItem] = ConsumableNumber(ConsumableId::HealingPotion);
        statusTimer = 240;
    }
    // Only on the ground: in the air she goes down once she has landed.
    if (PlayerHp < 1 && !IsHeroineAirborneState(State()) && State() != Downed) {
        // The 119 frames are the time until CountdownAndExits calls Retry, unless HP comes back
        // first.
        EnterHeroineState(Downed, HeroineMotion::GoingDown, 119, false);
    }
    // HP regained while she is down, by whatever means, stands her up and so prevents the retry.
    if (State() == Downed && PlayerHp > 0) EnterHeroineState(BattleIdle, HeroineMotion::BattleIdle, 0, false);
}

void BossKnock() {
    // Timers adds one to FieldEffectTimer per call, so the exact match with 25 lets the knock land
    // on a single frame of the effect. The action block is skipped during events, so a knock whose
    // frame falls in one does not happen.
    if (!IsEnemyKind(EnemySlots.kind[0], EnemyKind::Nagi) || !(FieldEffect == 30 || FieldEffect == 31) ||
        FieldEffectTimer != 25) {
        return;
    }
    const Vec3 p = P().position;
    // Falling or landing spares her the knock itself but not the 8 HP below. Effect 30 drops her
    // into a fall, effect 31 only fills the stagger gauge to 80.
    if (State() != Falling && State() != Landing && PlayerHp > 0) {
        if (FieldEffect == 30) {
            EnterHeroineState(Falling, HeroineMotion::Falling, 19, false);
            P().motionBlend = 1.0f;
            P().verticalSpeed = -2.0f;
        } else {
            StaggerGauge = 80;
        }
        SpawnParticle(ParticleKind::Burst, p.x - 50.0f, p.y + 50.0f, p.z - 50.0f);
        SpawnParticle(ParticleKind::Burst, p.x + 50.0f, p.y + 50.0f, p.z - 50.0f);
        SpawnParticle(ParticleKind::Burst, p.x, p.y + 50.0f, p.z + 50.0f);
    }
    if (PlayerHp > 0) {
        PlayBaseSound(BaseSoundId::Baga);
        LowerPlayerHp(8, HpLoss::Cost);
        SpawnPopup(320, 240, 8, PopupKind::Damage);
    }
}

void ItemUseStart() {
    // An item chosen in the relaxed idle waits here. DrawToggle sees ItemInUse and draws the
    // weapons first, and once the draw has ended in battle idle this test passes.
    if (BattleStance == 1 && State() == BattleIdle && ItemInUse >= 0) {
        EnterHeroineState(UsingItem, HeroineMotion::UseItem, 59, false);
    }
}

void ItemUseEnd() {
    if (ItemInUse >= 0 && ItemInUse <= 9) {
        RequestSound(BaseSoundId::Eat1);
        if (ItemInUse <= ConsumableNumber(ConsumableId::Omiki)) {
            constexpr int kHeals[3] = {20, 50, 100};
            // Numbers below Omiki index the fixed heals, so Omiki's number must not exceed the
            // table length of 3. Omiki itself restores what is missing; at full HP that is 0 and
            // Heal does nothing.
            Heal(ItemInUse < ConsumableNumber(ConsumableId::Omiki) ? kHeals[ItemInUse] : PlayerMaxHp - PlayerHp);
        } else {
            // The remaining items become a timed status effect that Timers counts down. It
            // replaces an effect that is already running.
            PlayerStatusBytes[kStatusEffectItem] = ItemInUse;
            reinterpret_cast<std::uint8_t&>(PlayerStatusBytes[kStatusEffectTimer]) = 240;
        }
    }
    // Freed whatever the number was; a value left at 0 or above would start the item motion again
    // from battle idle.
    ItemInUse = -1;
}

// Action block: the ground and air dodges.
void Dodges() {
    if (InputCodes[kInputButton] != kButtonCancel) return;
    const int vertical = HeroineVerticalCode();
    const int horizontal = HeroineHorizontalCode();
    // Shared start of the dodges. The facing is stored as the slide vector at this moment, so
    // without stick input the dodge goes straight even if the facing changes. Only the first 8
    // frames are invulnerable, fewer than any dodge lasts.
    const auto dodge = [](PlayerStateId state, int motion, int time) {
        EnterHeroineState(state, motion, time, true);
        InvulnerableTimer = 8;
        RequestSound(BaseSoundId::Sya);
        ActionSlideVector = Vec3{P().facing.x, 0.0f, P().facing.z};
    };
    if (vertical == DirectionNumber(DirectionCode::Down) && (State() == Rising || State() == Falling) && AirDashUsed == 0) {
        dodge(AirBackDodge, 24, 29);
        ModelFlipAngle = 0.0f;
        // This replaces the vector the lambda has just stored, so it has to come after the call.
        // GroundFacing is not updated while Rising, Falling or in this dodge, so she backs away
        // from the direction she last faced before them.
        ActionSlideVector = Vec3{GroundFacing.x, 0.0f, GroundFacing.z};
        P().verticalSpeed = 10.0f;
    }
    // Evaluated anew at each test. As soon as one dodge has started the state is no longer in
    // kGroundDodgeStates, so the later directions fail and a vertical dodge wins over a side step.
    const auto ground = [] { return DodgeCooldown == 0 && StateIn(State(), kGroundDodgeStates); };
    if (vertical == DirectionNumber(DirectionCode::Down) && ground()) {
        if (Arousal()) {
            dodge(ArousalBackDodge, 24, 19);
        } else {
            dodge(BackDodge, 48, 19);
        }
        // The flip has to start at 0, because SpinAndFlip adds 20 per frame up to 340: that takes
        // 17 of the 19 frames, and the angle then holds until the exit.
        ModelFlipAngle = 0.0f;
    }
    if (vertical == DirectionNumber(DirectionCode::Up) && ground()) {
        dodge(ForwardDodge, 35, 19);
        ModelFlipAngle = 0.0f;
    }
    if (horizontal == DirectionNumber(DirectionCode::Right) && ground()) dodge(SideStepRight, 32, 19);
    if (horizontal == DirectionNumber(DirectionCode::Left) && ground()) dodge(SideStepLeft, 33, 29);
}

// Action block: the lock-on stance, the strafes and the jump out of a strafe.
void LockOnStrafing() {
    PlayerRecordData& p = P();
    const bool lockHeld = Down(kActionLockOn);
    // The lock key must be held for more than 11 frames, so a short tap does not change the pose.
    // A sub value other than these three, such as a scripted motion, is left alone.
    if (State() == BattleIdle && WeaponStyleIs(WeaponMode::Melee) && lockHeld &&
        ActionHoldFrames[kActionLockOn] > 11 &&
        (p.sub == kSubNone || p.sub == kSubLongIdle || p.sub == kSubEventPose)) {
        SetPlayerMotion(HeroineMotion::LockOnStance);
        p.sub = kSubLockOnStance;
    }
    if (State() == BattleIdle && p.sub == kSubLockOnStance && !lockHeld) {
        SetPlayerMotion(HeroineMotion::BattleIdle);
        p.sub = kSubNone;
    }
    const int h = HeroineHorizontalCode();
    const int v = HeroineVerticalCode();
    const bool stance = State() == BattleIdle && p.sub == kSubLockOnStance;
    const auto strafe = [](PlayerStateId state, int motion) {
        EnterHeroineState(state, motion, 29, false);
    };
    if (h == DirectionNumber(DirectionCode::Left) && (State() == StrafeRight || stance) && State() != StrafeLeft) strafe(StrafeLeft, 39);
    // The state is read again and the stance flag above is not reused, because an earlier line may
    // already have started a strafe. A sideways strafe begun in this frame thus blocks the
    // vertical ones.
    if (h == DirectionNumber(DirectionCode::Right) && (State() == StrafeLeft || (State() == BattleIdle && p.sub == kSubLockOnStance)) &&
        State() != StrafeRight) strafe(StrafeRight, 38);
    if (v == DirectionNumber(DirectionCode::Up) && (State() == StrafeBack || (State() == BattleIdle && p.sub == kSubLockOnStance)) &&
        State() != StrafeForward) strafe(StrafeForward, 49);
    // Unlike the other three, StrafeBack starts only from the stance and does not take over from
    // its opposite, StrafeForward.
    if (v == DirectionNumber(DirectionCode::Down) && State() == BattleIdle && p.sub == kSubLockOnStance) strafe(StrafeBack, 49);
    if (StateIn(State(), {StrafeRight, StrafeLeft, StrafeForward, StrafeBack})) {
        if (!lockHeld) {
            EnterHeroineState(BattleIdle, HeroineMotion::BattleIdle, 0, false);
        } else if (h == 0 && v == 0) {
            // With the lock held but no direction, she returns to the stance, from which a new
            // strafe can start in the next frame.
            EnterHeroineState(BattleIdle, HeroineMotion::LockOnStance, 0, false);
            p.sub = kSubLockOnStance;
        }
    }
    if (Pressed(kActionJump) &&
        StateIn(State(), {StrafeRight, StrafeLeft, StrafeForward, StrafeBack})) {
        StartJump(true);
        // A sub value still at the stance would make ComputeMoveBasis treat the jump as strafing
        // and ignore camera turning.
        p.sub = kSubNone;
    }
}

// Last step of the action block.
void DrawToggle() {
    if (State() != RelaxedIdle) return;
    // A chosen item draws the weapons even while PlayerControlLock is running; the attack key has
    // to wait for it to reach 0.
    if (!((HeroineAttackPressed() && PlayerControlLock == 0) || ItemInUse >= 0)) return;
    BattleStance = static_cast<std::uint8_t>(BattleStance + 1);
    if (BattleStance > 1) BattleStance = 0;
    // Keeps the attack key from toggling the stance again for 32 frames. UpdateHeroineControl
    // counts it down, also during events.
    PlayerControlLock = 32;
    RequestSound(BaseSoundId::Thunder2);
    if (BattleStance == 1) {
        EnterHeroineState(DrawingWeapons, HeroineMotion::DrawWeapons, 9, false);
    } else {
        EnterHeroineState(RelaxedIdle, HeroineMotion::RelaxedIdle, 29, false);
    }
}

void ActionBlock() {
    // Runs first so that the later steps already see Downed when HP is gone. The steps share the
    // state and change it as they go, so moving one changes which move wins when several inputs
    // are valid.
    HpFloors();
    BossKnock();
    ItemUseStart();
    UpdateDeckReloadButtons();
    UseSpecialCards();
    UpdateHeroineWish();
    // This and AirCardCooldown count down inside the block, so both stand still while an event
    // runs.
    if (DeckReloadCooldown > 0) --DeckReloadCooldown;
    UpdateHeroineThrustClamps();
    UpdateHeroineBowRelease();
    if (AirCardCooldown > 0) --AirCardCooldown;
    UpdateCardThrowReleases();
    UpdateCardStrikes();
    UpdateCardThrows();
    UpdateHeroineAirDash();
    Dodges();
    LockOnStrafing();
    UpdateHeroineArousalStart();
    UpdateHeroineWeapon113();
    UpdateHeroineStanceSwitch();
    UpdateHeroineWeaponStyleChange();
    UpdateHeroineStanceAttack();
    UpdateHeroineBowCharge();
    UpdateCardCollect();
    UpdateHeroineAirBow();
    UpdateHeroineMeleeMoves();
    // Comes after the attack steps, so the key press that draws the weapons is not seen by them in
    // the new stance within the same frame.
    DrawToggle();
}

// Step 15.
void Locomotion() {
    PlayerRecordData& p = P();
    const PlayerStateId state = State();
    if (!Frame.moved) {
        StopWalkingWhenStill(state);
        Frame.move = Vec3{};
        return;
    }
    // The directions were read before the action block, so a side step to the left can begin in a
    // frame that already has a move. She then keeps her facing, and the move below follows it.
    if (state != SideStepLeft) p.facing = NormalizeVector(Frame.move);
    const float speed = Arousal() ? 120.0f : (BattleStance == 1 ? 60.0f : 5.0f);
    Frame.move = Scale(p.facing, speed);
    StartWalkOrRun(state);
    // For Walking and Running pltime serves as the footstep timer. Reloading it below 10 gives a
    // step about every 31 frames walking and 11 running, and keeps the countdown from reaching 0
    // while she moves.
    if ((State() == Walking || State() == Running) && pltime < 10) {
        pltime = State() == Walking ? 40 : 20;
        SoundEffectRequest = FootSoundTable[kFootFirst];
        if (WeaponStyleIs(WeaponMode::CardStyle) && SoundEffectRequest == SoundNumber(BaseSoundId::Hokou0)) {
            RequestSound(BaseSoundId::HokouMuk);
            if (SoundIdRequest == 0) RequestSound(SoundId::Suzu2);
        }
        if (FootSoundTable[kFootOtherFirst] > 0 || RoomLimits[kLimitWater] > -9000.0f) RequestFootstepSound(0);
    }
}

// Step 16: the slide speeds and the dodge cooldown.
void SlideSpeeds() {
    const PlayerStateId state = State();
    if (StateIn(state, kGroundDodges)) {
        const int agi = SkillLevels[kSkillAgility];
        // Written again in every frame of a ground dodge, so the wait effectively begins when the
        // dodge ends. A level outside the table gives no cooldown.
        DodgeCooldown = (agi >= 0 && agi < kDodgeCooldownLevels) ? DodgeCooldownByAgi[agi] : 0;
    }
    if (!Frame.slide) return;
    const bool stick = MoveInput.x != 0.0f || MoveInput.y != 0.0f;
    const float h = MoveInput.heading * kDegToRad;
    // Heading 0 points along +z and 90 along -x. The vector has length 1, so the factors below are
    // the speeds themselves when the stick steers.
    const Vec3 steer{-std::sin(h), 0.0f, std::cos(h)};
    const float t = static_cast<float>(pltime);
    Vec3& d = Frame.slideDir;
    if (state == AirBackDodge) {
        d = Scale(d, 100.0f);
    } else if (state == CardStrikeDash) {
        d = Scale(stick ? steer : d, 48.0f);
    } else if (StateIn(state, kGroundDodges)) {
        // The speed falls with the countdown. A back dodge of 19 is entered after SelectSlide has
        // run, so its first sliding frame has pltime 18 and speed 180, the last 1 and 10: 1710
        // units in all if nothing blocks her.
        d = Scale(stick ? steer : d, t * 10.0f);
    } else if (state == CollectingCards) {
        d = Scale(stick ? steer : d, t * 4.0f);
    } else if (state == AirDash) {
        d = Scale(stick ? steer : d, t * 8.0f);
    } else if (StateIn(state, {StrafeRight, StrafeLeft, StrafeForward, StrafeBack})) {
        d = Scale(d, 10.0f);
    } else if (state == Lunge || state == AirLunge) {
        // Within the sliding window of SelectSlide this runs from 297 at pltime 33 down to 54 at
        // 6.
        d = Scale(d, t * 9.0f);
    }
}

// Step 17.
void SpinAndFlip() {
    const PlayerStateId state = State();
    if (state == ArousalBackDodge) {
        if (ModelFlipAngle < 340.0f) ModelFlipAngle += 20.0f;
    } else if (state == AirBackDodge) {
        ModelFlipAngle += 30.0f;
        // The exact comparisons work because Dodges sets the angle to 0 and it grows in steps of
        // 30, reaching 180 after 6 frames and 360 after 12. A different step must still hit both
        // values, or the sound is lost.
        if (ModelFlipAngle == 180.0f || ModelFlipAngle == 360.0f) RequestSound(BaseSoundId::Sword3);
        if (ModelFlipAngle >= 360.0f) ModelFlipAngle = 0.0f;
    } else if (state == Lunge) {
        // Holding cancel tilts the lunge by 8 per frame, reaching the limit of -40 after five
        // frames. Letting go keeps the tilt.
        if (Down(kActionCancel) && ModelFlipAngle > -40.0f) ModelFlipAngle -= 8.0f;
    } else if (state == AirLunge) {
        ModelFlipAngle = 340.0f;
    } else {
        ModelFlipAngle = 0.0f;
    }
    if (state == LandingSpin) {
        ModelSpinAngle += Arousal() ? 45.0f : 30.0f;
        if (Phase() % 8 == 0) RequestSound(BaseSoundId::Sword3);
    } else if (state == ChargedSlash) {
        ModelSpinAngle = std::min(360.0f, ModelSpinAngle + std::trunc(static_cast<float>(pltime) * 1.5f));
    } else if (state == ChargedSpin) {
        // Two full turns in 24 frames, after which the angle holds. AirDash does the same in the
        // other direction.
        ModelSpinAngle = std::min(720.0f, ModelSpinAngle + 30.0f);
    } else if (state == AirDash) {
        // CardStrikeSecond is left out of the reset below, so its spin angle stays untouched by
        // this step.
        ModelSpinAngle = std::max(-720.0f, ModelSpinAngle - 30.0f);
    } else if (state != CardStrikeSecond) {
        ModelSpinAngle = 0.0f;
    }
}

// Step 19.
void ScriptedMotionsAndIdles() {
    PlayerRecordData& p = P();
    // Once the event is over, a scripted motion is replaced by the motion whose number equals the
    // current state. kSubScriptedKept is the exception and survives. The scripted flag below is
    // read after this reset, so an idle pose can follow in the same frame.
    if (!EventRunning() && p.sub >= kSubScriptedMotion && p.sub != kSubScriptedKept) {
        SetPlayerMotion(p.pl_State);
        FinishAnimBlend(-1);
        p.sub = kSubNone;
    }
    if (State() != BattleIdle) return;
    const bool scripted = p.sub >= kSubScriptedMotion;
    if (WeaponStyleIs(WeaponMode::CardStyle) && !EventRunning() && p.sub != kSubCardIdle && p.sub != kSubEventPose &&
        !scripted) {
        SetPlayerMotion(HeroineMotion::CardStyleIdle);
        p.sub = kSubCardIdle;
        RequestSound(SoundId::Suzu1);
    }
    // The motion must have reached time 58 before the pose changes. An enemy in slot 0 with a kind
    // below the story characters keeps her in the battle idle.
    if (EventRunning() && p.motionTime >= 58.0f && p.sub != kSubEventPose && !scripted &&
        !(EnemySlots.kind[0] >= 1 && EnemySlots.kind[0] < kFirstStoryCharacterKind)) {
        SetPlayerMotion(HeroineMotion::RelaxedIdle);
        p.sub = kSubEventPose;
    }
    if (WeaponStyleIs(WeaponMode::Melee) && !EventRunning() && p.sub != kSubLongIdle && p.sub != kSubEventPose &&
        !scripted && p.motionTime >= 58.0f) {
        SetPlayerMotion(HeroineMotion::LongIdle);
        FinishAnimBlend(-1);
        p.sub = kSubLongIdle;
    }
}

// Chosen: fewer values than the continue page (no item counts); adding them shifts the stored counts.
void Retry() {
    // The values saved on entering the area come back, followed by place, arrival side and the
    // random cursor, so what happened since then does not count and the random draws resume from
    // the same position.
    rpg = AreaEntrySnapshot.rpg;
    srpg = AreaEntrySnapshot.srpg;
    EndFightBoosts();
    DodgeCooldown = 0;
    StartTransition(TransitionKind::Curtain);
    TransitionCounter = 16;
    PageOpen = 0;
    ShowPage(PageId::PauseMenu);
    PageStep = 0;
    PageCursor = 0;
    RequestSound(BaseSoundId::Nonocan);
    InputCooldown = 24;
    // Full HP is needed before the next frame, or HpFloors would put her down again at once.
    PlayerHp = PlayerMaxHp;
    RequestScene(SceneRequestKind::ChangeRoom);
    lmap = AreaEntryRecord.lmap;
    smap = AreaEntryRecord.smap;
    SetArrival(ArrivalKind::AtPoint);
    ArrivalRecord.x = AreaEntryRecord.x;
    ArrivalRecord.y = AreaEntryRecord.y;
    ArrivalRecord.z = AreaEntryRecord.z;
    ArrivalRecord.facing = AreaEntryRecord.arrivalSide;
    RandomCursor = RandomCursorAtEntry;
}

void WallKickOff(bool left) {
    const int heading = ahhb;
    EnterHeroineState(Rising, HeroineMotion::Jump, 0, false);
    P().verticalSpeed = 80.0f;
    // FreeMovementInput ignores the directions for as long as this is above 0, and WallKicks
    // refuses a new cling until it is 20 or less.
    WallKickPushFrames = 40;
    RequestSound(BaseSoundId::Sya);
    // A heading of 30 becomes -60 from the left wall and 120 from the right one; the result is not
    // wrapped here.
    WallKickHeading = left ? heading - 90 : heading + 90;
}

// Step 20: the countdown and the state exits.
void CountdownAndExits() {
    // A state that the motion's holds would have kept timed (a bow draw held past its
    // length leaves the release with no time left) ends at once when the motion is missing.
    if (pltime > 0) {
        // The exits run only in the frame where the count goes from 1 to 0. A state entered with
        // time 0, such as the idles, is untimed and stays until something else changes it.
        --pltime;
        if (pltime != 0) return;
    } else if (!PlayerMotionMissing()) {
        return;
    }
    PlayerRecordData& p = P();
    const PlayerStateId state = State();
    if (state == Landing) {
        if (BattleStance == 0) {
            EnterHeroineState(RelaxedIdle, HeroineMotion::RelaxedIdle, 0, true);
        } else {
            EnterHeroineState(BattleIdle, HeroineMotion::BattleIdle, 0, true);
        }
    } else if (StateIn(state, kQuickIdleExits)) {
        EnterHeroineState(BattleIdle, HeroineMotion::BattleIdle, 0, true);
    } else if (StateIn(state, kIdleExits)) {
        // ThrownBack, by a boss's counter, has no exit of its own in the design and would
        // hold her for ever; it ends into idle like the other hit-like states.
        if (state == Downed) Retry();
        // The item works only now, at the end of its motion. If she is knocked out of UsingItem
        // earlier, this step does not run and ItemInUse keeps its value for ItemUseStart.
        if (state == UsingItem) ItemUseEnd();
        EnterHeroineState(BattleIdle, HeroineMotion::BattleIdle, 0, false);
    } else if (state == WallClingLeft || state == WallClingRight) {
        // Tested on the state read before the change, since WallKickOff itself enters Rising.
        WallKickOff(state == WallClingLeft);
    } else if (state == RisingSlash) {
        EnterHeroineState(Landing, HeroineMotion::Landing, 19, false);
    } else if (state == LandingSpin) {
        EnterHeroineState(Landing, HeroineMotion::Landing, 19, true);
        ModelSpinAngle = 0.0f;
    } else if (state == RunningStanceSwitch) {
        EnterHeroineState(Running, HeroineMotion::Run, 0, true);
    } else if (StateIn(state, {StrafeRight, StrafeLeft, StrafeForward, StrafeBack})) {
        EnterHeroineState(BattleIdle, HeroineMotion::LockOnStance, 0, false);
        p.sub = kSubLockOnStance;
    } else if (StateIn(state, kCardIdleExits)) {
        EnterHeroineState(BattleIdle, HeroineMotion::CardStyleIdle, 0, false);
        p.sub = kSubCardIdle;
    } else if (state == LungeWindUp) {
        EnterHeroineState(Lunge, HeroineMotion::LungeThrust, 39, true);
        RequestSound(BaseSoundId::TamaW);
        ParticleAtHeroine(ParticleKind::LungeSlash);
    } else if (StateIn(state, kAirExits)) {
        // The vertical speed is left as it is, so the jump or fall goes on from where the move
        // ended.
        if (p.verticalSpeed >= 0.0f) {
            EnterHeroineState(Rising, HeroineMotion::Jump, 0, true);
        } else {
            EnterHeroineState(Falling, HeroineMotion::Falling, 0, true);
        }
    }
}

// Step 21.
void PullEnd() {
    // The lock starts to count only after the pull's own counter has reached 0. She is then
    // released upward at a speed of 10, keeping the remaining pltime.
    if (PullState.lock <= 0 || PullState.counter != 0) return;
    --PullState.lock;
    if (PullState.lock != 0) return;
    EnterHeroineState(Rising, HeroineMotion::Jump, pltime, false);
    PullState.lock = 0;
    PullState.heightFlag = 0;
    P().verticalSpeed = 10.0f;
}

// Step 22.
void DownPrompt() {
    const bool battleRoom =
        BattleTimerRun == 1 || (AreaIs(AreaId::Dojo) && smap == 0) || (AreaIs(AreaId::Ulvaren) && smap == kUlvarenQueensTowerMiddle);
    // The page opens in the last frames of the down state, before the countdown reaches 0 and
    // Retry takes over. In other rooms no page opens here and the retry follows directly.
    if (State() == Downed && pltime < 5 && PlayerHp < 1 && QueuedEvent == 0 && battleRoom) {
        PageOpen = 1;
        ShowPage(PageId::Continue);
        PageStep = 0;
        PageCursor = 1;
        InputCooldown = 32;
    }
}

// Steps 23 and 24.
void GlideAndGravity() {
    PlayerRecordData& p = P();
    if (State() == Falling && Down(kActionJump) && WeaponStyleIs(WeaponMode::CardStyle) && SkillLevels[kSkillUkisode] >= 1 &&
        p.sub != kSubCardGlide) {
        p.sub = kSubCardGlide;
    }
    // Releasing jump or leaving the card style ends the glide, and the normal pull of 4 per frame
    // applies again below.
    if (p.sub == kSubCardGlide && (!Down(kActionJump) || !WeaponStyleIs(WeaponMode::CardStyle))) p.sub = kSubNone;
    if ((p.sub == kSubLongIdle || p.sub == kSubEventPose) && State() != BattleIdle) p.sub = kSubNone;

    const PlayerStateId state = State();
    if (!IsHeroineAirborneState(state)) {
        Frame.move.y = 0.0f;
        return;
    }
    float& vs = p.verticalSpeed;
    if (TownRoom != 1) {
        if (state == CollectingCards || state == ReleasingCards) {
            vs = -0.5f;
        } else if ((state == AirStrike || state == AirStrikeFollowUp) && Arousal() && vs < 0.0f) {
            // Applies only once she is already sinking. While the speed is 0 or more, the later
            // branches still slow her, normally by 4.
            vs -= 0.1f;
        } else if (state == KnockedUp ||
                   (state == AirDash && WeaponParams[kWeaponEnhancedElement] != 0 && HeroineEnhanced())) {
            vs -= 1.0f;
        } else if (p.sub == kSubCardGlide) {
            // The fall is limited to -4 at once: a speed of -30 gives max(-4, -30.2), which is -4.
            // From a slower fall she gains 0.2 per frame up to that limit.
            vs = std::max(-4.0f, vs - 0.2f);
        } else {
            // A jump of 80 reaches 0 after 20 such steps, and the next one turns Rising into
            // Falling below.
            vs -= 4.0f;
        }
    }
    // Overrides the gravity just applied. The value is slightly positive, so a pulled heroine in
    // Rising does not switch to Falling.
    if (PullState.counter > 0 && PullState.heightFlag == 1) vs = 0.1f;
    if (State() == Rising && vs < 0.0f) {
        SetPlayerMotion(HeroineMotion::Falling);
        SetPlayerState(Falling);
    }
    Frame.move.y = vs;
}

// Step 25.
void Timers() {
    if (StaggerGauge > 0 && !EventRunning() && StaggerLockTimer == 0) {
        --StaggerGauge;
        if (StaggerGauge == 0) StaggerLatched = 0;
    }
    std::uint8_t& statusTimer = reinterpret_cast<std::uint8_t&>(PlayerStatusBytes[kStatusEffectTimer]);
    // One count is lost at each phase divisible by 5, so the 240 counts last much longer than 240
    // frames. Events stop the effect.
    if (PlayerStatusBytes[kStatusEffectItem] > 0 && !EventRunning() && Phase() % 5 == 0) {
        if (statusTimer > 0) --statusTimer;
        // Checked after the decrement, so a full run from 240 heals at 230, 220 and so on down to
        // 0: 24 heals of an eighth of the maximum HP each.
        if (IsConsumable(PlayerStatusBytes[kStatusEffectItem], ConsumableId::HealingPotion) && statusTimer % 10 == 0)
            Heal(PlayerMaxHp / 8);
        if (statusTimer == 0) PlayerStatusBytes[kStatusEffectItem] = 0;
    }
    if (FieldEffect > 0) {
        ++FieldEffectTimer;
        if (FieldEffectTimer > 119) {
            FieldEffect = 0;
            FieldEffectTimer = 0;
        }
    }
}

bool LiveSlot(int slot) {
    // The range is tested first, so a target of -1 does not index the enemy arrays.
    return SlotIn(slot, kEnemySlotCount) && EnemySlots.kind[slot] > 0;
}

// Step 27.
void LockOnAndFacing() {
    PlayerRecordData& p = P();
    const PlayerStateId state = State();
    const bool lockHeld = Down(kActionLockOn);
    const bool air = state == Rising || state == Landing || state == Falling;
    const bool target =
        (state == BowDraw && pltime > 53 && LiveSlot(LockOnTarget)) ||
        (lockHeld &&
         StateIn(state, kLockOnFacingStates)) ||
        state == RepeatedThrust;
    const bool sweep = !target && ((state == AirLunge && SkillLevels[kSkillAirRushLunge] >= 6) ||
                                   state == CardStrikeSecond ||
                                   state == ChargedSpin || state == AirDash);
    // A target is searched only when there is none, so holding the key does not jump to another
    // enemy that comes closer.
    if (LockOnTarget == -1 && lockHeld) FindNearestEnemy(RandomSlots[0]);
    if (air) {
        // The facing stays.
    } else if (state == AirBackDodge) {
        SetPlayerFacing(PlayerFacingMode::SavedGroundFacing);
    } else if (target) {
        SetPlayerFacing(PlayerFacingMode::TowardTarget);
    } else if (sweep) {
        SetPlayerFacing(PlayerFacingMode::Step);
        // The slide direction is taken between the two calls: after the step facing is set and
        // before SweepTarget is applied. Swapping them would let the sweep change the path of the
        // lunge.
        if (state == AirLunge) ActionSlideVector = p.facing;
        SetPlayerFacing(PlayerFacingMode::SweepTarget);
    } else {
        SetPlayerFacing(PlayerFacingMode::Step);
    }
    // The last facing before the jump is kept while Rising, Falling or dodging back in the air,
    // because the air back dodge needs it for both its direction and its facing.
    if (state != Rising && state != Falling && state != AirBackDodge) {
        PlayerHeadingLatched = ahhb;
        GroundFacing = Vec3{p.facing.x, 0.0f, p.facing.z};
    }
}

// Step 28.
void ComposeAndMove() {
    Vec3 move = Frame.move;
    if (Frame.slide) {
        const PlayerStateId state = State();
        // Only these three slides keep their vertical speed. The others stay at their height,
        // which also holds CollectingCards level while it slides.
        const float y = (state == AirBackDodge || state == AirLunge ||
                         state == AirDash) ? move.y : 0.0f;
        move = Vec3{Frame.slideDir.x, y, Frame.slideDir.z};
    }
    // An event stops her sideways movement, but y is kept so that she still falls to the ground.
    if (EventRunning()) {
        move.x = 0.0f;
        move.z = 0.0f;
    }
    MovePlayerWithCollision(move.x, move.y, move.z);
    UpdatePlayerMotion();
}

}  // namespace

// The steps run in a fixed order because each reads what earlier ones left in Frame, the state and
// pltime: directions first, then state changes, speeds, exits and gravity, and the single move
// near the end. A state entered by the action block therefore starts sliding in the next frame.
void UpdateHeroineControl(float targetX, float targetY, float targetZ, float eyeX, float eyeY,
                          float eyeZ) {
    PlayerRecordData& p = P();
    Frame = {};
    // An open page or the pause stops the timers guarded by this flag.
    const bool running = PageOpen == 0 && PauseFlag == 0;
    if (InvulnerableTimer > 0 && running) --InvulnerableTimer;
    HoldRootMotionInPlace(P().model);
    ComputeMoveBasis(targetX, targetY, targetZ, eyeX, eyeY, eyeZ);
    SelectSlide();
    FreeMovementInput();
    // Runs before AirJump: a cling leaves Rising or Falling, so the same key press cannot also
    // spend an air jump card. AirJump in turn runs before GroundJumps, so a jump from the ground
    // does not count as an air jump in its first frame.
    WallKicks();
    AirJump();
    GroundJumps();
    EventCue();
    if (!EventRunning()) ActionBlock();
    // Step 12.
    if (PlayerControlLock > 0) --PlayerControlLock;
    if (AttackSuppressFrames > 0) --AttackSuppressFrames;
    if (State() == Running || State() == LandingSpin) {
        RunStepFrames = static_cast<std::int8_t>(std::min(35, RunStepFrames + 1));
    } else {
        RunStepFrames = 0;
    }
    // A landed heroine may dash in the air again.
    if (!IsHeroineAirborneState(State()) && State() != WallClingLeft &&
        State() != WallClingRight) AirDashUsed = 0;
    // Step 13.
    if (DebugOverlayIs(DebugOverlay::Readouts) && (JumpDirectionCodes[1] == 8 || MoveDirV == 8)) {
        SpawnParticle(ParticleKind::Burst, p.position.x, p.position.y, p.position.z);
    }
    UpdateHeroineLungeHits();
    Locomotion();
    SlideSpeeds();
    SpinAndFlip();
    UpdateHeroineLungeReactions();
    ScriptedMotionsAndIdles();
    CountdownAndExits();
    PullEnd();
    DownPrompt();
    GlideAndGravity();
    Timers();
    // The exact match on the phase keeps this from running in every frame.
    if (FramePhase == 12.0f && !EventRunning() && PageOpen == 0) UpdatePassiveCards();
    LockOnAndFacing();
    ComposeAndMove();
    UpdateCardPasting();
    UpdateHeroineComboAndArousal();
    if (running && !EventRunning()) {
        if (BuffTimer > 0) --BuffTimer;
        if (DodgeCooldown > 0) --DodgeCooldown;
    }
    if (IsCard(CardDeck[0], CardId::WindStep)) MoveAutoCardToBack();
    UpdateHeroineSwingTrail();
    if (GuardBreakFrames > 0) {
        // The guard is forced off again in each frame of the countdown, so it cannot be held until
        // the count has run out.
        --GuardBreakFrames;
        SetGuardMode(GuardMode::None);
    }
    // Keeps the highest combo reached.
    if (ComboCount > PlayCounters[0]) PlayCounters[0] = ComboCount;
    if (DeckEditWait > 0 && running) --DeckEditWait;
}

void FindNearestEnemy(int& out) {
    int best = -1;
    float bestDistance = 99999.0f;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        // Empty slots and enemies without HP are not candidates.
        if (EnemySlots.kind[slot] <= 0 || EnemySlots.hp[slot] <= 0) continue;
        float distance = 0.0f;
        Distance3DScaled(EnemySlots.x[slot], EnemySlots.y[slot], EnemySlots.z[slot],
                         PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z,
                         distance);
        // The strict comparison lets the lower slot win when two enemies are equally far away.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = slot;
        }
    }
    // Both the shared target and the caller's variable are written, with -1 when no enemy was
    // found. The target names then keep their old values.
    LockOnTarget = best;
    out = best;
    if (best < 0) return;
    FillEnemyData(EnemySlots.kind[best], false);
    // Both calls answer through LookupResult, so the first name has to be copied before the second
    // call replaces it.
    TargetNameJp = LookupResult.text1;
    FillEnemyData(EnemySlots.kind[best], true);
    TargetNameEn = LookupResult.text1;
}

void EndFightBoosts() {
    ArousalActive = 0;
    ArousalTimer = 0;
    ComboCount = 0;
    ComboIdleFrames = 0;
    PlayerStatusBytes[kStatusEffectItem] = 0;
    PlayerStatusBytes[kStatusEffectTimer] = 0;
    BuffTimer = 0;
}

void OpenTitlePage(std::int8_t cursor) {
    LoadBackgroundImage(BackgroundImageId::Title);
    PageOpen = 1;
    ShowPage(PageId::Title);
    InputCooldown = 24;
    RequestMusic(MusicTrackId::Seiten);
    PageStep = 0;
    PageCursor = cursor;
}

void ReturnToTitle(std::int8_t cursor) {
    // HP is restored before the state is set, so that HpFloors does not send her back to Downed.
    PlayerHp = PlayerMaxHp;
    OpenTitlePage(cursor);
    SetPlayerMotion(HeroineMotion::BattleIdle);
    SetPlayerState(PlayerStateId::BattleIdle);
}
