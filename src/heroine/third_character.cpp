// The control routine of playable character 10: a walker without combat. It walks, runs,
// jumps and kicks off walls, reading the input summary's direction and button codes.
#include "heroine/third_character.h"

#include <algorithm>
#include <initializer_list>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "heroine/control_basis.h"
#include "heroine/player_damage.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_movement.h"
#include "heroine/player_state.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

bool In(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

PlayerRecordData& P() { return PlayerRecord; }
int State() { return PlayerRecord.pl_State; }
Vec3 Add(Vec3 a, Vec3 b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(Vec3 a, float s) { return Vec3{a.x * s, a.y * s, a.z * s}; }

void Enter(int state, int motion, int time, bool noBlend) {
    SetPlayerMotion(motion);
    if (noBlend) FinishAnimBlend(-1);
    PlayerRecord.pl_State = state;
    pltime = time;
}

struct WalkerFrame {
    Vec3 forward, left, move;
    bool moved = false;
};
WalkerFrame Frame;

bool ProbeWallAtSide(int type) {
    ScratchInt = 0;
    ProbePlayerSurroundings(type);
    return ScratchInt != 0;
}

void MoveInputAndJumps() {
    const int state = State();
    const int button = InputCodes[2];
    if (!In(state, {0, 2, 4, 7, 8, 11, 25}) || button == kButtonCamera || button == kButtonCancel) {
        return;
    }
    if (WallKickPushFrames == 0) {
        const auto take = [](Vec3 v, bool primary) {
            Frame.move = Add(Frame.move, v);
            if (primary) CameraZones.basisHold = 2;
            Frame.moved = true;
        };
        if (InputCodes[0] == 4 || InputCodes[10] == 4) take(Frame.left, InputCodes[0] == 4);
        if (InputCodes[0] == 6 || InputCodes[10] == 6) take(Scale(Frame.left, -1.0f), InputCodes[0] == 6);
        if (InputCodes[1] == 8 || InputCodes[11] == 8) take(Frame.forward, InputCodes[1] == 8);
        if (InputCodes[1] == 2 || InputCodes[11] == 2) take(Scale(Frame.forward, -1.0f), InputCodes[1] == 2);
    }
    if (button != kButtonJump) return;
    const float vs = P().verticalSpeed;
    if ((state == 4 || state == 7) && WallKickPushFrames < 21 && vs > -50.0f && vs < 60.0f) {
        const auto kick = [](int type, int newState) {
            if (!ProbeWallAtSide(type)) return false;
            SoundEffectRequest = 30;
            Enter(newState, newState, 19, false);
            P().verticalSpeed = 0.0f;
            return true;
        };
        if (!kick(2, 22)) kick(1, 23);
    } else if (state == 8) {
        P().verticalSpeed = 80.0f;
        Enter(4, 4, 30, false);
        SoundEffectRequest = 1;
    } else if (state == 0 || state == 2 || state == 11) {
        Enter(3, 3, 30, false);
    }
}

void Locomotion() {
    const int state = State();
    if (!Frame.moved) {
        if ((state == 2 || state == 8 || state == 9) && pltime == 0) {
            Enter(BattleStance == 0 ? 0 : 11, BattleStance == 0 ? 0 : 11, 0, false);
        }
        Frame.move = Vec3{};
        return;
    }
    PlayerRecordData& p = P();
    if (state != 33) p.facing = NormalizeVector(Frame.move);
    const float speed = state == 6 ? 0.05f : state == 33 ? 10.0f : BattleStance == 1 ? 25.0f : 5.0f;
    Frame.move = Scale(p.facing, speed);
    if (state == 0 || state == 9 || state == 11) {
        if (BattleStance == 1) {
            Enter(8, 8, 20, false);
        } else {
            Enter(2, 2, 40, false);
        }
    }
    if ((State() == 2 || State() == 8) && pltime < 10) {
        pltime = State() == 2 ? 40 : 20;
        SoundEffectRequest = FootSoundTable[0];
        if (FootSoundTable[2] > 0) RequestFootstepSound(0);
    }
}

void CountdownAndExits() {
    if (pltime <= 0) return;
    --pltime;
    if (pltime != 0) return;
    const int state = State();
    if (state == 5) {
        const int idle = BattleStance == 0 ? 0 : 11;
        Enter(idle, idle, 0, true);
    } else if (state == 45) {
        // A boss's counter knocks any character back; without this it would hold for ever.
        const int idle = BattleStance == 0 ? 0 : 11;
        Enter(idle, idle, 0, false);
    } else if (state == 22 || state == 23) {
        const int heading = ahhb;
        Enter(4, 4, 0, false);
        P().verticalSpeed = 80.0f;
        WallKickPushFrames = 40;
        SoundEffectRequest = 1;
        WallKickHeading = state == 22 ? heading - 90 : heading + 90;
    }
}

void Gravity() {
    PlayerRecordData& p = P();
    const int state = State();
    if (!In(state, {4, 6, 7, 24, 25, 33})) {
        Frame.move.y = 0.0f;
        return;
    }
    p.verticalSpeed -= state == 6 ? 1.0f : 4.0f;
    if (p.verticalSpeed < 0.0f && !In(state, {24, 25, 33}) && PlayerMotionIsOrMissing(4)) {
        Enter(7, 7, pltime, false);
    }
    Frame.move.y = p.verticalSpeed;
}

void Timers() {
    if (StaggerGauge > 0 && EventState == 0 && StaggerLockTimer == 0 &&
        !In(State(), {10, 12, 13, 14})) {
        --StaggerGauge;
        if (StaggerGauge == 0) StaggerLatched = 0;
    }
    if (FieldEffect > 0) {
        ++FieldEffectTimer;
        if (FieldEffectTimer > 119) {
            FieldEffect = 0;
            FieldEffectTimer = 0;
        }
    }
}

}  // namespace

void UpdateCharacterType10Control(float targetX, float targetY, float targetZ, float eyeX,
                                  float eyeY, float eyeZ) {
    Frame = {};
    HoldRootMotionInPlace(P().model);
    ComputeControlBasis(targetX, targetY, targetZ, eyeX, eyeY, eyeZ, false, Frame.forward,
                        Frame.left);
    MoveInputAndJumps();
    if (PlayerControlLock > 0) --PlayerControlLock;
    if (State() == 3 && pltime < 2) {
        P().verticalSpeed = 80.0f;
        Enter(4, 4, pltime, false);
        SoundEffectRequest = 1;
    }
    Locomotion();
    CountdownAndExits();
    Gravity();
    Timers();
    const int state = State();
    if (!(Frame.moved && (state == 6 || state == 33))) SetPlayerFacing(5);
    MovePlayerWithCollision(Frame.move.x, Frame.move.y, Frame.move.z);
    UpdatePlayerMotion();
}
