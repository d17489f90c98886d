// The movement the second and third playable characters share (the heroine has her own).
#include "heroine/walker_moves.h"

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/sound_layer.h"
#include "heroine/heroine_combat.h"
#include "heroine/player_damage.h"
#include "heroine/player_movement.h"
#include "heroine/player_state.h"
#include "platform/kit_math3d.h"
#include "story/story_state.h"
#include "world/area_state.h"

using enum PlayerStateId;

namespace {

// Turns direction codes into a frame's move, runs the wall clings and the jump off them, and
// drains the stagger and field-effect counters. ReadWalkerDirections sums a raw move, which
// WalkerLocomotion then replaces with facing times speed, so the reading comes first.
// WalkerWallKick and WalkerKickOff are linked by the cling state, and the WallKickPushFrames set
// by the jump holds back the next cling in WalkerCanWallKick.
PlayerStateId State() { return CurrentPlayerState(); }
Vec3 Add(Vec3 a, Vec3 b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(Vec3 a, float s) { return Vec3{a.x * s, a.y * s, a.z * s}; }

bool ProbeWallAtSide(int type) {
    // The probe answers through the shared ScratchInt; without this reset an older nonzero value
    // would count as a wall.
    ScratchInt = 0;
    ProbePlayerSurroundings(type);
    return ScratchInt != 0;
}

bool KickAt(int type, PlayerStateId newState) {
    if (!ProbeWallAtSide(type)) return false;
    RequestSound(BaseSoundId::Hokou0);
    EnterHeroineState(newState, StateNumber(newState), 19, false);
    PlayerRecord.verticalSpeed = 0.0f;
    return true;
}

}  // namespace

void ReadWalkerDirections(Vec3 forward, Vec3 left, Vec3& move, bool& moved) {
    const auto take = [&](Vec3 v, bool primary) {
        move = Add(move, v);
        if (primary) CameraZones.basisHold = 2;
        moved = true;
    };
    // The two sources are or-ed, so code 4 in both adds left once, not twice.
    if (InputCodes[0] == 4 || InputCodes[10] == 4) take(left, InputCodes[0] == 4);
    if (InputCodes[0] == 6 || InputCodes[10] == 6) take(Scale(left, -1.0f), InputCodes[0] == 6);
    if (InputCodes[1] == 8 || InputCodes[11] == 8) take(forward, InputCodes[1] == 8);
    if (InputCodes[1] == 2 || InputCodes[11] == 2) take(Scale(forward, -1.0f), InputCodes[1] == 2);
}

bool WalkerCanWallKick() {
    const float vs = PlayerRecord.verticalSpeed;
    // WalkerKickOff sets 40 push frames, so the next cling waits until 20 are left.
    return (State() == Rising ||
            State() == Falling) && WallKickPushFrames < 21 && vs > -50.0f && vs < 60.0f;
}

void WalkerWallKick() {
    if (!KickAt(2, WallClingLeft)) KickAt(1, WallClingRight);
}

void WalkerKickOff(PlayerStateId state) {
    const int heading = ahhb;
    EnterHeroineState(Rising, HeroineMotion::Jump, 0, false);
    PlayerRecord.verticalSpeed = 80.0f;
    WallKickPushFrames = 40;
    RequestSound(BaseSoundId::Sya);
    // A heading of 30 becomes -60 off a left cling and 120 off a right one; it is not wrapped
    // here.
    WallKickHeading = state == WallClingLeft ? heading - 90 : heading + 90;
}

void WalkerLocomotion(const WalkerSpeeds& speeds, bool moved, Vec3& move) {
    const PlayerStateId state = State();
    if (!moved) {
        StopWalkingWhenStill(state);
        move = Vec3{};
        return;
    }
    PlayerRecordData& p = PlayerRecord;
    // Normalizing drops the length of the summed input, so diagonals are no faster than straight
    // moves.
    if (state != SideStepLeft) p.facing = NormalizeVector(move);
    float speed = BattleStance == 1 ? speeds.battle : speeds.relaxed;
    if (state == SideStepLeft && speeds.ownState33) speed = speeds.state33;
    if (state == KnockedUp) speed = speeds.knocked;
    move = Scale(p.facing, speed);
    StartWalkOrRun(state);
    // The state is read again because StartWalkOrRun may just have changed it.
    if ((State() == Walking || State() == Running) && pltime < 10) {
        pltime = State() == Walking ? 40 : 20;
        SoundEffectRequest = FootSoundTable[0];
        if (FootSoundTable[2] > 0) RequestFootstepSound(0);
    }
}

void DrainWalkerStagger() {
    if (StaggerGauge > 0 && EventState == 0 && StaggerLockTimer == 0 &&
        !StateIn(State(), {Strike, ChainStrike, Hover, StanceAttack})) {
        --StaggerGauge;
        if (StaggerGauge == 0) StaggerLatched = 0;
    }
}

void AdvanceFieldEffect() {
    if (FieldEffect > 0) {
        ++FieldEffectTimer;
        // Counting from 0, the 120th call reaches 120 and ends the effect.
        if (FieldEffectTimer > 119) {
            FieldEffect = 0;
            FieldEffectTimer = 0;
        }
    }
}
