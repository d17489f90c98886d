// The heroine's control routine: the move basis, locomotion, jumps, wall kicks, dodges, the
// lock-on stance and strafing, gravity, facing, the down state and retry, item use and the
// state exits, with the fighting steps of heroine_combat and the deck's steps in between.
#include "heroine/heroine_control.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "combat/combat_state.h"
#include "combat/enemy_data.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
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
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/terrain_queries.h"
#include "story/card_ids.h"


namespace {

bool In(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

PlayerRecordData& P() { return PlayerRecord; }
int State() { return PlayerRecord.pl_State; }
bool Arousal() { return ArousalActive == 1; }
bool Pressed(int action) { return ActionState[action] == kActionPressed; }
bool Down(int action) { return ActionState[action] > 0; }
bool EventRunning() { return EventState != 0; }
int Phase() { return static_cast<int>(FramePhase); }

Vec3 Add(Vec3 a, Vec3 b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(Vec3 a, float s) { return Vec3{a.x * s, a.y * s, a.z * s}; }

void ParticleAtHeroine(int kind) {
    SpawnParticle(kind, PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z);
}

// The side probe of the wall kicks: 1 when the stage is there.
bool ProbeWallAtSide(int type) {
    ScratchInt = 0;
    ProbePlayerSurroundings(type);
    return ScratchInt != 0;
}

// What the steps of one call hand on to the later ones.
struct ControlFrame {
    Vec3 forward, left;
    Vec3 move;
    bool moved = false;
    bool slide = false;
    Vec3 slideDir;
};
ControlFrame Frame;

// ---------------------------------------------------------------------------
void ComputeMoveBasis(float tx, float ty, float tz, float ex, float ey, float ez) {
    const int state = State();
    const bool strafing = state == 38 || state == 39 || P().sub == 37 || state == 49 || state == 50;
    const bool turning = (InputCodes[12] != 0 || InputCodes[13] != 0) && !strafing;
    ComputeControlBasis(tx, ty, tz, ex, ey, ez, turning, Frame.forward, Frame.left);
}

// Step 4: the states that move along ActionSlideVector.
void SelectSlide() {
    const int state = State();
    const Vec3 a{ActionSlideVector.x, 0.0f, ActionSlideVector.z};
    const Vec3 back{-a.x, 0.0f, -a.z};
    const Vec3 leftOfA{-a.z, 0.0f, a.x};
    const Vec3 rightOfA{a.z, 0.0f, -a.x};
    Frame.slide = true;
    if (In(state, {524, 24, 50, 124})) {
        Frame.slideDir = back;
    } else if (In(state, {35, 49, 631}) || ((state == 113 || state == 213) && pltime >= 6 && pltime <= 33)) {
        Frame.slideDir = a;
    } else if (state == 33 || state == 39) {
        Frame.slideDir = leftOfA;
    } else if (state == 32 || state == 38) {
        Frame.slideDir = rightOfA;
    } else if (state == 42 || (state == 336 && SkillLevels[32] > 31)) {
        Vec3 d;
        if (JumpDirectionCodes[1] == 2) d = Add(d, back);
        if (JumpDirectionCodes[1] == 8) d = Add(d, a);
        if (JumpDirectionCodes[0] == 4) d = Add(d, leftOfA);
        if (JumpDirectionCodes[0] == 6) d = Add(d, rightOfA);
        const bool stick = MoveInput.x != 0.0f || MoveInput.y != 0.0f;
        Frame.slide = JumpDirectionCodes[0] != 0 || JumpDirectionCodes[1] != 0 || (state == 42 && stick);
        Frame.slideDir = d;
    } else {
        Frame.slide = false;
    }
}

// Step 5: the direction codes become the free move M.
void FreeMovementInput() {
    const int state = State();
    if (!In(state, {0, 2, 4, 7, 8, 11, 25, 29})) return;
    if (InputCodes[2] == kButtonCamera || InputCodes[2] == kButtonCancel) return;
    if (state == 11 && Down(kActionLockOn) && WeaponStyle == 0) return;
    if (WallKickPushFrames != 0) return;
    const auto take = [](Vec3 v) {
        Frame.move = Add(Frame.move, v);
        CameraZones.basisHold = 2;
        Frame.moved = true;
    };
    if (InputCodes[0] == 4 || InputCodes[10] == 4) take(Frame.left);
    if (InputCodes[0] == 6 || InputCodes[10] == 6) take(Scale(Frame.left, -1.0f));
    if (InputCodes[1] == 8 || InputCodes[11] == 8) take(Frame.forward);
    if (InputCodes[1] == 2 || InputCodes[11] == 2) take(Scale(Frame.forward, -1.0f));
}

// Step 6.
void WallKicks() {
    const int state = State();
    const float vs = P().verticalSpeed;
    if (!(state == 4 || state == 7) || WallKickPushFrames >= 21 || !(vs > -50.0f && vs < 60.0f) ||
        !Down(kActionJump)) {
        return;
    }
    const auto kick = [](int type, int newState) {
        if (RoomQuietMode != 0 || !ProbeWallAtSide(type)) return;
        int box = 0;
        HitsWallBox(P().position.x, P().position.y + 200.0f, P().position.z, 280.0f, box);
        if (box != 0) return;
        RequestSound(BaseSoundId::Hokou0);
        EnterHeroineState(newState, newState, 19, false);
        P().verticalSpeed = 0.0f;
    };
    kick(2, 22);
    if (State() != 22) kick(1, 23);
}

void StartJump(bool noBlend) {
    const bool stance = P().sub == 37;
    P().verticalSpeed = 80.0f;
    EnterHeroineState(4, 4, 30, noBlend || stance);
    JumpRising = 1;
    RequestSound(BaseSoundId::Sya);
}

// Step 7.
void AirJump() {
    if (!Pressed(kActionJump) || EventRunning() || !(State() == 4 || State() == 7)) return;
    const float ceiling = RoomLimits[1];
    const float y = P().position.y;
    if (!(ceiling < 3000.0f ? y < ceiling : y < ceiling - 500.0f)) return;
    if (SpendAirMoveCard(AirJumpSpendRows.data(), kAirJumpSpendRows, 0.0f) == 0) return;
    PlayerStatusBytes[2] = static_cast<std::int8_t>(std::min(99, PlayerStatusBytes[2] + 1));
    P().verticalSpeed = 80.0f;
    EnterHeroineState(4, 4, 30, false);
    RequestSound(BaseSoundId::TamaW);
    InvulnerableTimer = 8;
    ParticleAtHeroine(15);
}

// Steps 8, 9 and the crouch of the other characters.
void GroundJumps() {
    if (State() == 3 && pltime < 2) {
        P().verticalSpeed = 80.0f;
        EnterHeroineState(4, 4, pltime, false);
        RequestSound(BaseSoundId::Sya);
    }
    if (State() == 8 && Pressed(kActionJump) && !EventRunning()) StartJump(false);
    if (Pressed(kActionJump) && !EventRunning() && In(State(), {0, 2, 5, 11, 42, 141, 241})) {
        StartJump(false);
    }
}

// Step 10.
void EventCue() {
    if (!EventRunning() || ScriptCue != 9) return;
    if (State() == 11) {
        EnterHeroineState(0, 0, 0, false);
        BattleStance = 0;
    }
    ScriptCue = -1;
}

void Heal(int amount) {
    if (amount <= 0) return;
    PlayerHp = std::min(PlayerHp + amount, PlayerMaxHp);
    SpawnPopup(280, 240, amount, 2);
}

// Action block: HP floors and the down state.
void HpFloors() {
    std::uint8_t& statusTimer = reinterpret_cast<std::uint8_t&>(PlayerStatusBytes[5]);
    if (DebugOverlayMode == 1 && PlayerHp < 1) PlayerHp = 1;
    if (DemoState.demoOn != 0 && PlayerHp < 10) {
        PlayerHp = 10;
        PlayerStatusBytes[4] = 4;
        statusTimer = 240;
    }
    if (PlayerHp < 1 &&
        !In(State(), {4, 6, 7, 16, 25, 27, 36, 47, 124, 127, 146, 213, 336, 436, 531, 631})) {
        EnterHeroineState(16, 16, 119, false);
    }
    if (State() == 16 && PlayerHp > 0) EnterHeroineState(11, 11, 0, false);
}

void BossKnock() {
    if (!IsEnemyKind(EnemySlots.kind[0], EnemyKind::Nagi) || !(FieldEffect == 30 || FieldEffect == 31) ||
        FieldEffectTimer != 25) {
        return;
    }
    const Vec3 p = P().position;
    if (State() != 7 && State() != 5 && PlayerHp > 0) {
        if (FieldEffect == 30) {
            EnterHeroineState(7, 7, 19, false);
            P().motionBlend = 1.0f;
            P().verticalSpeed = -2.0f;
        } else {
            StaggerGauge = 80;
        }
        SpawnParticle(1, p.x - 50.0f, p.y + 50.0f, p.z - 50.0f);
        SpawnParticle(1, p.x + 50.0f, p.y + 50.0f, p.z - 50.0f);
        SpawnParticle(1, p.x, p.y + 50.0f, p.z + 50.0f);
    }
    if (PlayerHp > 0) {
        PlayBaseSound(BaseSoundId::Baga);
        PlayerHp = std::max(1, PlayerHp - 8);
        SpawnPopup(320, 240, 8, 1);
    }
}

void ItemUseStart() {
    if (BattleStance == 1 && State() == 11 && ItemInUse >= 0) EnterHeroineState(17, 17, 59, false);
}

void ItemUseEnd() {
    if (ItemInUse >= 0 && ItemInUse <= 9) {
        RequestSound(BaseSoundId::Eat1);
        if (ItemInUse <= 3) {
            constexpr int kHeals[3] = {20, 50, 100};
            Heal(ItemInUse < 3 ? kHeals[ItemInUse] : PlayerMaxHp - PlayerHp);
        } else {
            PlayerStatusBytes[4] = ItemInUse;
            reinterpret_cast<std::uint8_t&>(PlayerStatusBytes[5]) = 240;
        }
    }
    ItemInUse = -1;
}

// Action block: the ground and air dodges.
void Dodges() {
    if (InputCodes[2] != kButtonCancel) return;
    const int vertical = HeroineVerticalCode();
    const int horizontal = HeroineHorizontalCode();
    const auto dodge = [](int state, int motion, int time) {
        EnterHeroineState(state, motion, time, true);
        InvulnerableTimer = 8;
        RequestSound(BaseSoundId::Sya);
        ActionSlideVector = Vec3{P().facing.x, 0.0f, P().facing.z};
    };
    if (vertical == 2 && (State() == 4 || State() == 7) && AirDashUsed == 0) {
        dodge(124, 24, 29);
        ModelFlipAngle = 0.0f;
        ActionSlideVector = Vec3{GroundFacing.x, 0.0f, GroundFacing.z};
        P().verticalSpeed = 10.0f;
    }
    const auto ground = [] { return DodgeCooldown == 0 && In(State(), {11, 8, 38, 39, 49, 50}); };
    if (vertical == 2 && ground()) {
        if (Arousal()) {
            dodge(24, 24, 19);
        } else {
            dodge(524, 48, 19);
        }
        ModelFlipAngle = 0.0f;
    }
    if (vertical == 8 && ground()) {
        dodge(35, 35, 19);
        ModelFlipAngle = 0.0f;
    }
    if (horizontal == 6 && ground()) dodge(32, 32, 19);
    if (horizontal == 4 && ground()) dodge(33, 33, 29);
}

// Action block: the lock-on stance, the strafes and the jump out of a strafe.
void LockOnStrafing() {
    PlayerRecordData& p = P();
    const bool lockHeld = Down(kActionLockOn);
    if (State() == 11 && WeaponStyle == 0 && lockHeld && ActionHoldFrames[kActionLockOn] > 11 &&
        (p.sub == 0 || p.sub == 51 || p.sub == 100)) {
        SetPlayerMotion(37);
        p.sub = 37;
    }
    if (State() == 11 && p.sub == 37 && !lockHeld) {
        SetPlayerMotion(11);
        p.sub = 0;
    }
    const int h = HeroineHorizontalCode();
    const int v = HeroineVerticalCode();
    const bool stance = State() == 11 && p.sub == 37;
    const auto strafe = [](int state, int motion) {
        EnterHeroineState(state, motion, 29, false);
    };
    if (h == 4 && (State() == 38 || stance) && State() != 39) strafe(39, 39);
    if (h == 6 && (State() == 39 || (State() == 11 && p.sub == 37)) && State() != 38) strafe(38, 38);
    if (v == 8 && (State() == 50 || (State() == 11 && p.sub == 37)) && State() != 49) strafe(49, 49);
    if (v == 2 && State() == 11 && p.sub == 37) strafe(50, 49);
    if (In(State(), {38, 39, 49, 50})) {
        if (!lockHeld) {
            EnterHeroineState(11, 11, 0, false);
        } else if (h == 0 && v == 0) {
            EnterHeroineState(11, 37, 0, false);
            p.sub = 37;
        }
    }
    if (Pressed(kActionJump) && In(State(), {38, 39, 49, 50})) {
        StartJump(true);
        p.sub = 0;
    }
}

// Last step of the action block.
void DrawToggle() {
    if (State() != 0) return;
    if (!((HeroineAttackPressed() && PlayerControlLock == 0) || ItemInUse >= 0)) return;
    BattleStance = static_cast<std::uint8_t>(BattleStance + 1);
    if (BattleStance > 1) BattleStance = 0;
    PlayerControlLock = 32;
    RequestSound(BaseSoundId::Thunder2);
    if (BattleStance == 1) {
        EnterHeroineState(9, 9, 9, false);
    } else {
        EnterHeroineState(0, 0, 29, false);
    }
}

void ActionBlock() {
    HpFloors();
    BossKnock();
    ItemUseStart();
    UpdateDeckReloadButtons();
    UseSpecialCards();
    UpdateHeroineWish();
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
    DrawToggle();
}

// Step 15.
void Locomotion() {
    PlayerRecordData& p = P();
    const int state = State();
    if (!Frame.moved) {
        if ((state == 2 || state == 8 || state == 9) && pltime == 0) {
            if (BattleStance == 0) {
                EnterHeroineState(0, 0, 0, false);
            } else {
                EnterHeroineState(11, 11, 0, false);
            }
        }
        Frame.move = Vec3{};
        return;
    }
    if (state != 33) p.facing = NormalizeVector(Frame.move);
    const float speed = Arousal() ? 120.0f : (BattleStance == 1 ? 60.0f : 5.0f);
    Frame.move = Scale(p.facing, speed);
    if (state == 0 || state == 9 || state == 11) {
        if (BattleStance == 1) {
            EnterHeroineState(8, 8, 20, false);
        } else {
            EnterHeroineState(2, 2, 40, false);
        }
    }
    if ((State() == 2 || State() == 8) && pltime < 10) {
        pltime = State() == 2 ? 40 : 20;
        SoundEffectRequest = FootSoundTable[0];
        if (WeaponStyle == 2 && SoundEffectRequest == SoundNumber(BaseSoundId::Hokou0)) {
            RequestSound(BaseSoundId::HokouMuk);
            if (SoundIdRequest == 0) RequestSound(SoundId::Suzu2);
        }
        if (FootSoundTable[2] > 0 || RoomLimits[2] > -9000.0f) RequestFootstepSound(0);
    }
}

// Step 16: the slide speeds and the dodge cooldown.
void SlideSpeeds() {
    const int state = State();
    if (In(state, {524, 24, 35, 32, 33})) {
        const int agi = SkillLevels[4];
        DodgeCooldown = (agi >= 0 && agi < kDodgeCooldownLevels) ? DodgeCooldownByAgi[agi] : 0;
    }
    if (!Frame.slide) return;
    const bool stick = MoveInput.x != 0.0f || MoveInput.y != 0.0f;
    const float h = MoveInput.heading * kDegToRad;
    const Vec3 steer{-std::sin(h), 0.0f, std::cos(h)};
    const float t = static_cast<float>(pltime);
    Vec3& d = Frame.slideDir;
    if (state == 124) {
        d = Scale(d, 100.0f);
    } else if (state == 42) {
        d = Scale(stick ? steer : d, 48.0f);
    } else if (In(state, {524, 24, 35, 32, 33})) {
        d = Scale(stick ? steer : d, t * 10.0f);
    } else if (state == 336) {
        d = Scale(stick ? steer : d, t * 4.0f);
    } else if (state == 631) {
        d = Scale(stick ? steer : d, t * 8.0f);
    } else if (In(state, {38, 39, 49, 50})) {
        d = Scale(d, 10.0f);
    } else if (state == 113 || state == 213) {
        d = Scale(d, t * 9.0f);
    }
}

// Step 17.
void SpinAndFlip() {
    const int state = State();
    if (state == 24) {
        if (ModelFlipAngle < 340.0f) ModelFlipAngle += 20.0f;
    } else if (state == 124) {
        ModelFlipAngle += 30.0f;
        if (ModelFlipAngle == 180.0f || ModelFlipAngle == 360.0f) RequestSound(BaseSoundId::Sword3);
        if (ModelFlipAngle >= 360.0f) ModelFlipAngle = 0.0f;
    } else if (state == 113) {
        if (Down(kActionCancel) && ModelFlipAngle > -40.0f) ModelFlipAngle -= 8.0f;
    } else if (state == 213) {
        ModelFlipAngle = 340.0f;
    } else {
        ModelFlipAngle = 0.0f;
    }
    if (state == 28) {
        ModelSpinAngle += Arousal() ? 45.0f : 30.0f;
        if (Phase() % 8 == 0) RequestSound(BaseSoundId::Sword3);
    } else if (state == 131) {
        ModelSpinAngle = std::min(360.0f, ModelSpinAngle + std::trunc(static_cast<float>(pltime) * 1.5f));
    } else if (state == 531) {
        ModelSpinAngle = std::min(720.0f, ModelSpinAngle + 30.0f);
    } else if (state == 631) {
        ModelSpinAngle = std::max(-720.0f, ModelSpinAngle - 30.0f);
    } else if (state != 241) {
        ModelSpinAngle = 0.0f;
    }
}

// Step 19.
void ScriptedMotionsAndIdles() {
    PlayerRecordData& p = P();
    if (!EventRunning() && p.sub >= 2000 && p.sub != 2016) {
        SetPlayerMotion(State());
        FinishAnimBlend(-1);
        p.sub = 0;
    }
    if (State() != 11) return;
    if (WeaponStyle == 2 && !EventRunning() && p.sub != 40 && p.sub != 100 && p.sub < 2000) {
        SetPlayerMotion(40);
        p.sub = 40;
        RequestSound(SoundId::Suzu1);
    }
    if (EventRunning() && p.motionTime >= 58.0f && p.sub != 100 && p.sub < 2000 &&
        !(EnemySlots.kind[0] >= 1 && EnemySlots.kind[0] < kFirstStoryCharacterKind)) {
        SetPlayerMotion(0);
        p.sub = 100;
    }
    if (WeaponStyle == 0 && !EventRunning() && p.sub != 51 && p.sub != 100 && p.sub < 2000 &&
        p.motionTime >= 58.0f) {
        SetPlayerMotion(51);
        FinishAnimBlend(-1);
        p.sub = 51;
    }
}

// Chosen: fewer values than the continue page (no item counts); adding them shifts the stored counts.
void Retry() {
    rpg = AreaEntrySnapshot.rpg;
    srpg = AreaEntrySnapshot.srpg;
    ArousalActive = 0;
    ArousalTimer = 0;
    ComboCount = 0;
    ComboIdleFrames = 0;
    PlayerStatusBytes[4] = 0;
    PlayerStatusBytes[5] = 0;
    BuffTimer = 0;
    DodgeCooldown = 0;
    StartTransition(TransitionKind::Curtain);
    TransitionCounter = 16;
    PageOpen = 0;
    ShowPage(PageId::PauseMenu);
    PageStep = 0;
    PageCursor = 0;
    RequestSound(BaseSoundId::Nonocan);
    InputCooldown = 24;
    PlayerHp = PlayerMaxHp;
    RequestScene(SceneRequestKind::ChangeRoom);
    lmap = AreaEntryRecord.lmap;
    smap = AreaEntryRecord.smap;
    ArrivalRecord.kind = 1;
    ArrivalRecord.x = AreaEntryRecord.x;
    ArrivalRecord.y = AreaEntryRecord.y;
    ArrivalRecord.z = AreaEntryRecord.z;
    ArrivalRecord.facing = AreaEntryRecord.arrivalSide;
    RandomCursor = RandomCursorAtEntry;
}

void WallKickOff(bool left) {
    const int heading = ahhb;
    EnterHeroineState(4, 4, 0, false);
    P().verticalSpeed = 80.0f;
    WallKickPushFrames = 40;
    RequestSound(BaseSoundId::Sya);
    WallKickHeading = left ? heading - 90 : heading + 90;
}

// Step 20: the countdown and the state exits.
void CountdownAndExits() {
    // A state that the motion's holds would have kept timed (a bow draw held past its
    // length leaves the release with no time left) ends at once when the motion is missing.
    if (pltime > 0) {
        --pltime;
        if (pltime != 0) return;
    } else if (!PlayerMotionMissing()) {
        return;
    }
    PlayerRecordData& p = P();
    const int state = State();
    if (state == 5) {
        if (BattleStance == 0) {
            EnterHeroineState(0, 0, 0, true);
        } else {
            EnterHeroineState(11, 11, 0, true);
        }
    } else if (In(state, {9, 10, 12, 21, 26, 31, 112, 113, 131, 313, 24, 524})) {
        EnterHeroineState(11, 11, 0, true);
    } else if (In(state, {14, 15, 16, 17, 32, 33, 34, 35, 44, 45})) {
        // 45, the knock-back of a boss's counter, has no exit of its own in the design and
        // would hold her for ever; it ends into idle like the other hit-like states.
        if (state == 16) Retry();
        if (state == 17) ItemUseEnd();
        EnterHeroineState(11, 11, 0, false);
    } else if (state == 22 || state == 23) {
        WallKickOff(state == 22);
    } else if (state == 25) {
        EnterHeroineState(5, 5, 19, false);
    } else if (state == 28) {
        EnterHeroineState(5, 5, 19, true);
        ModelSpinAngle = 0.0f;
    } else if (state == 29) {
        EnterHeroineState(8, 8, 0, true);
    } else if (In(state, {38, 39, 49, 50})) {
        EnterHeroineState(11, 37, 0, false);
        p.sub = 37;
    } else if (In(state, {42, 43, 141, 241})) {
        EnterHeroineState(11, 40, 0, false);
        p.sub = 40;
    } else if (state == 118) {
        EnterHeroineState(113, 13, 39, true);
        RequestSound(BaseSoundId::TamaW);
        ParticleAtHeroine(182);
    } else if (In(state, {27, 36, 47, 124, 127, 146, 213, 336, 436, 531, 631})) {
        if (p.verticalSpeed >= 0.0f) {
            EnterHeroineState(4, 4, 0, true);
        } else {
            EnterHeroineState(7, 7, 0, true);
        }
    }
}

// Step 21.
void PullEnd() {
    if (PullState.lock <= 0 || PullState.counter != 0) return;
    --PullState.lock;
    if (PullState.lock != 0) return;
    EnterHeroineState(4, 4, pltime, false);
    PullState.lock = 0;
    PullState.heightFlag = 0;
    P().verticalSpeed = 10.0f;
}

// Step 22.
void DownPrompt() {
    const bool battleRoom = BattleTimerRun == 1 || (lmap == 3 && smap == 0) || (lmap == 20 && smap == 27);
    if (State() == 16 && pltime < 5 && PlayerHp < 1 && QueuedEvent == 0 && battleRoom) {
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
    if (State() == 7 && Down(kActionJump) && WeaponStyle == 2 && SkillLevels[33] >= 1 && p.sub != 207) {
        p.sub = 207;
    }
    if (p.sub == 207 && (!Down(kActionJump) || WeaponStyle != 2)) p.sub = 0;
    if ((p.sub == 51 || p.sub == 100) && State() != 11) p.sub = 0;

    const int state = State();
    if (!IsHeroineAirborneState(state)) {
        Frame.move.y = 0.0f;
        return;
    }
    float& vs = p.verticalSpeed;
    if (TownRoom != 1) {
        if (state == 336 || state == 436) {
            vs = -0.5f;
        } else if ((state == 146 || state == 47) && Arousal() && vs < 0.0f) {
            vs -= 0.1f;
        } else if (state == 6 || (state == 631 && WeaponParams[2] != 0 && HeroineEnhanced())) {
            vs -= 1.0f;
        } else if (p.sub == 207) {
            vs = std::max(-4.0f, vs - 0.2f);
        } else {
            vs -= 4.0f;
        }
    }
    if (PullState.counter > 0 && PullState.heightFlag == 1) vs = 0.1f;
    if (State() == 4 && vs < 0.0f) {
        SetPlayerMotion(7);
        p.pl_State = 7;
    }
    Frame.move.y = vs;
}

// Step 25.
void Timers() {
    if (StaggerGauge > 0 && !EventRunning() && StaggerLockTimer == 0) {
        --StaggerGauge;
        if (StaggerGauge == 0) StaggerLatched = 0;
    }
    std::uint8_t& statusTimer = reinterpret_cast<std::uint8_t&>(PlayerStatusBytes[5]);
    if (PlayerStatusBytes[4] > 0 && !EventRunning() && Phase() % 5 == 0) {
        if (statusTimer > 0) --statusTimer;
        if (PlayerStatusBytes[4] == 4 && statusTimer % 10 == 0) Heal(PlayerMaxHp / 8);
        if (statusTimer == 0) PlayerStatusBytes[4] = 0;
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
    return SlotIn(slot, kEnemySlotCount) && EnemySlots.kind[slot] > 0;
}

// Step 27.
void LockOnAndFacing() {
    PlayerRecordData& p = P();
    const int state = State();
    const bool lockHeld = Down(kActionLockOn);
    const bool air = state == 4 || state == 5 || state == 7;
    const bool target =
        (state == 134 && pltime > 53 && LiveSlot(LockOnTarget)) ||
        (lockHeld && In(state, {10, 11, 12, 14, 24, 26, 27, 32, 33, 35, 38, 39, 47, 49, 50, 146,
                                336, 631})) ||
        state == 44;
    const bool sweep = !target && ((state == 213 && SkillLevels[13] >= 6) || state == 241 ||
                                   state == 531 || state == 631);
    if (LockOnTarget == -1 && lockHeld) FindNearestEnemy(RandomSlots[0]);
    if (air) {
        // The facing stays.
    } else if (state == 124) {
        SetPlayerFacing(31);
    } else if (target) {
        SetPlayerFacing(51);
    } else if (sweep) {
        SetPlayerFacing(5);
        if (state == 213) ActionSlideVector = p.facing;
        SetPlayerFacing(59);
    } else {
        SetPlayerFacing(5);
    }
    if (state != 4 && state != 7 && state != 124) {
        PlayerHeadingLatched = ahhb;
        GroundFacing = Vec3{p.facing.x, 0.0f, p.facing.z};
    }
}

// Step 28.
void ComposeAndMove() {
    Vec3 move = Frame.move;
    if (Frame.slide) {
        const int state = State();
        const float y = (state == 124 || state == 213 || state == 631) ? move.y : 0.0f;
        move = Vec3{Frame.slideDir.x, y, Frame.slideDir.z};
    }
    if (EventRunning()) {
        move.x = 0.0f;
        move.z = 0.0f;
    }
    MovePlayerWithCollision(move.x, move.y, move.z);
    UpdatePlayerMotion();
}

}  // namespace

void UpdateHeroineControl(float targetX, float targetY, float targetZ, float eyeX, float eyeY,
                          float eyeZ) {
    PlayerRecordData& p = P();
    Frame = {};
    const bool running = PageOpen == 0 && PauseFlag == 0;
    if (InvulnerableTimer > 0 && running) --InvulnerableTimer;
    HoldRootMotionInPlace(P().model);
    ComputeMoveBasis(targetX, targetY, targetZ, eyeX, eyeY, eyeZ);
    SelectSlide();
    FreeMovementInput();
    WallKicks();
    AirJump();
    GroundJumps();
    EventCue();
    if (!EventRunning()) ActionBlock();
    // Step 12.
    if (PlayerControlLock > 0) --PlayerControlLock;
    if (AttackSuppressFrames > 0) --AttackSuppressFrames;
    if (State() == 8 || State() == 28) {
        RunStepFrames = static_cast<std::int8_t>(std::min(35, RunStepFrames + 1));
    } else {
        RunStepFrames = 0;
    }
    // A landed heroine may dash in the air again.
    if (!IsHeroineAirborneState(State()) && State() != 22 && State() != 23) AirDashUsed = 0;
    // Step 13.
    if (DebugOverlayMode == 1 && (JumpDirectionCodes[1] == 8 || MoveDirV == 8)) {
        SpawnParticle(1, p.position.x, p.position.y, p.position.z);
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
        --GuardBreakFrames;
        MeleeHitMode = 0;
    }
    if (ComboCount > PlayCounters[0]) PlayCounters[0] = ComboCount;
    if (DeckEditWait > 0 && running) --DeckEditWait;
}

void FindNearestEnemy(int& out) {
    int best = -1;
    float bestDistance = 99999.0f;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (EnemySlots.kind[slot] <= 0 || EnemySlots.hp[slot] <= 0) continue;
        float distance = 0.0f;
        Distance3DScaled(EnemySlots.x[slot], EnemySlots.y[slot], EnemySlots.z[slot],
                         PlayerFramePosition.x, PlayerFramePosition.y, PlayerFramePosition.z,
                         distance);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = slot;
        }
    }
    LockOnTarget = best;
    out = best;
    if (best < 0) return;
    FillEnemyData(EnemySlots.kind[best], false);
    TargetNameJp = LookupResult.text1;
    FillEnemyData(EnemySlots.kind[best], true);
    TargetNameEn = LookupResult.text1;
}
