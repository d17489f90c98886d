// The control routine of playable character 10: a walker without combat. It walks, runs,
// jumps and kicks off walls, reading the input summary's direction and button codes.
#include "heroine/third_character.h"

#include <algorithm>
#include <initializer_list>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "heroine/control_basis.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_movement.h"
#include "heroine/player_state.h"
#include "heroine/walker_moves.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

bool In(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

PlayerRecordData& P() { return PlayerRecord; }
int State() { return PlayerRecord.pl_State; }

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

void MoveInputAndJumps() {
    const int state = State();
    const int button = InputCodes[2];
    if (!In(state, {0, 2, 4, 7, 8, 11, 25}) || button == kButtonCamera || button == kButtonCancel) {
        return;
    }
    if (WallKickPushFrames == 0) ReadWalkerDirections(Frame.forward, Frame.left, Frame.move, Frame.moved);
    if (button != kButtonJump) return;
    if (WalkerCanWallKick()) {
        WalkerWallKick();
    } else if (state == 8) {
        P().verticalSpeed = 80.0f;
        Enter(4, 4, 30, false);
        RequestSound(BaseSoundId::Sya);
    } else if (state == 0 || state == 2 || state == 11) {
        Enter(3, 3, 30, false);
    }
}

// The third character walks slowly in state 33; otherwise it moves as the second one.
constexpr WalkerSpeeds kWalkerSpeeds{.ownState33 = true, .state33 = 10.0f};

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
        WalkerKickOff(state);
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
        RequestSound(BaseSoundId::Sya);
    }
    WalkerLocomotion(kWalkerSpeeds, Frame.moved, Frame.move);
    CountdownAndExits();
    Gravity();
    DrainWalkerStagger();
    AdvanceFieldEffect();
    const int state = State();
    if (!(Frame.moved && (state == 6 || state == 33))) SetPlayerFacing(5);
    MovePlayerWithCollision(Frame.move.x, Frame.move.y, Frame.move.z);
    UpdatePlayerMotion();
}
