// The control routine of playable character 10: a walker without combat. It walks, runs,
// jumps and kicks off walls, reading the input summary's direction and button codes.
#include "heroine/third_character.h"

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "heroine/control_basis.h"
#include "heroine/heroine_combat.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_movement.h"
#include "heroine/player_state.h"
#include "heroine/walker_moves.h"
#include "story/story_state.h"
#include "world/area_state.h"

using enum PlayerStateId;

namespace {

PlayerRecordData& P() { return PlayerRecord; }
PlayerStateId State() { return CurrentPlayerState(); }

struct WalkerFrame {
    Vec3 forward, left, move;
    bool moved = false;
};
// Scratch values shared by the helpers below during one frame. The update routine clears them
// first, so a direction or the moved flag can't carry over from the frame before.
WalkerFrame Frame;

void MoveInputAndJumps() {
    const PlayerStateId state = State();
    const int button = InputCodes[2];
    if (!StateIn(state, {RelaxedIdle, Walking, Rising, Falling, Running, BattleIdle, RisingSlash}) ||
        button == kButtonCamera || button == kButtonCancel) {
        return;
    }
    // While a wall kick is still pushing, the direction input isn't read, so moved stays false for
    // the frame.
    if (WallKickPushFrames == 0) ReadWalkerDirections(Frame.forward, Frame.left, Frame.move, Frame.moved);
    if (button != kButtonJump) return;
    // The wall kick is tried before an ordinary jump. A running jump launches at once; a standing
    // one enters Crouching with a count of 30, and the update routine launches it later.
    if (WalkerCanWallKick()) {
        WalkerWallKick();
    } else if (state == Running) {
        P().verticalSpeed = 80.0f;
        EnterHeroineState(Rising, 4, 30, false);
        RequestSound(BaseSoundId::Sya);
    } else if (state == RelaxedIdle || state == Walking || state == BattleIdle) {
        EnterHeroineState(Crouching, 3, 30, false);
    }
}

// The third character walks slowly in SideStepLeft; otherwise it moves as the second one.
constexpr WalkerSpeeds kWalkerSpeeds{.ownState33 = true, .state33 = 10.0f};

void CountdownAndExits() {
    if (pltime <= 0) return;
    --pltime;
    // Acts only in the frame where the count goes from 1 to 0. A state entered with pltime 0
    // therefore has no timed exit here.
    if (pltime != 0) return;
    const PlayerStateId state = State();
    if (state == Landing) {
        const PlayerStateId idle = BattleStance == 0 ? RelaxedIdle : BattleIdle;
        EnterHeroineState(idle, StateNumber(idle), 0, true);
    } else if (state == ThrownBack) {
        // A boss's counter knocks any character back; without this it would hold for ever.
        const PlayerStateId idle = BattleStance == 0 ? RelaxedIdle : BattleIdle;
        EnterHeroineState(idle, StateNumber(idle), 0, false);
    } else if (state == WallClingLeft || state == WallClingRight) {
        WalkerKickOff(state);
    }
}

void Gravity() {
    PlayerRecordData& p = P();
    const PlayerStateId state = State();
    if (!StateIn(state, {Rising, KnockedUp, Falling, BackStep, RisingSlash, SideStepLeft})) {
        Frame.move.y = 0.0f;
        return;
    }
    // KnockedUp falls at a quarter of the normal rate. A jump from 80 gives steps of 76, 72 and so
    // on down to 0, adding up to 760 before the speed turns negative and Falling can begin.
    p.verticalSpeed -= state == KnockedUp ? 1.0f : 4.0f;
    if (p.verticalSpeed < 0.0f && !StateIn(state, {BackStep, RisingSlash, SideStepLeft}) &&
        PlayerMotionIsOrMissing(4)) {
        EnterHeroineState(Falling, 7, pltime, false);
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
    // Tested before the countdown, so the launch comes while pltime is still 1. CountdownAndExits
    // has no exit for Crouching at 0.
    if (State() == Crouching && pltime < 2) {
        P().verticalSpeed = 80.0f;
        EnterHeroineState(Rising, 4, pltime, false);
        RequestSound(BaseSoundId::Sya);
    }
    WalkerLocomotion(kWalkerSpeeds, Frame.moved, Frame.move);
    CountdownAndExits();
    // Runs after the timed exits, so it sees the state they chose, and before the move, because it
    // writes the vertical step.
    Gravity();
    DrainWalkerStagger();
    AdvanceFieldEffect();
    const PlayerStateId state = State();
    if (!(Frame.moved && (state == KnockedUp || state == SideStepLeft))) SetPlayerFacing(PlayerFacingMode::Step);
    MovePlayerWithCollision(Frame.move.x, Frame.move.y, Frame.move.z);
    UpdatePlayerMotion();
}
