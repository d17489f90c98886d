#include "heroine/walker_moves.h"

#include <algorithm>
#include <initializer_list>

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

namespace {

bool In(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

int State() { return PlayerRecord.pl_State; }
Vec3 Add(Vec3 a, Vec3 b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(Vec3 a, float s) { return Vec3{a.x * s, a.y * s, a.z * s}; }

bool ProbeWallAtSide(int type) {
    ScratchInt = 0;
    ProbePlayerSurroundings(type);
    return ScratchInt != 0;
}

bool KickAt(int type, int newState) {
    if (!ProbeWallAtSide(type)) return false;
    RequestSound(BaseSoundId::Hokou0);
    EnterHeroineState(newState, newState, 19, false);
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
    if (InputCodes[0] == 4 || InputCodes[10] == 4) take(left, InputCodes[0] == 4);
    if (InputCodes[0] == 6 || InputCodes[10] == 6) take(Scale(left, -1.0f), InputCodes[0] == 6);
    if (InputCodes[1] == 8 || InputCodes[11] == 8) take(forward, InputCodes[1] == 8);
    if (InputCodes[1] == 2 || InputCodes[11] == 2) take(Scale(forward, -1.0f), InputCodes[1] == 2);
}

bool WalkerCanWallKick() {
    const float vs = PlayerRecord.verticalSpeed;
    return (State() == 4 || State() == 7) && WallKickPushFrames < 21 && vs > -50.0f && vs < 60.0f;
}

void WalkerWallKick() {
    if (!KickAt(2, 22)) KickAt(1, 23);
}

void WalkerKickOff(int state) {
    const int heading = ahhb;
    EnterHeroineState(4, 4, 0, false);
    PlayerRecord.verticalSpeed = 80.0f;
    WallKickPushFrames = 40;
    RequestSound(BaseSoundId::Sya);
    WallKickHeading = state == 22 ? heading - 90 : heading + 90;
}

void WalkerLocomotion(const WalkerSpeeds& speeds, bool moved, Vec3& move) {
    const int state = State();
    if (!moved) {
        if ((state == 2 || state == 8 || state == 9) && pltime == 0) {
            const int idle = BattleStance == 0 ? 0 : 11;
            EnterHeroineState(idle, idle, 0, false);
        }
        move = Vec3{};
        return;
    }
    PlayerRecordData& p = PlayerRecord;
    if (state != 33) p.facing = NormalizeVector(move);
    float speed = BattleStance == 1 ? speeds.battle : speeds.relaxed;
    if (state == 33 && speeds.ownState33) speed = speeds.state33;
    if (state == 6) speed = speeds.knocked;
    move = Scale(p.facing, speed);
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
        if (FootSoundTable[2] > 0) RequestFootstepSound(0);
    }
}

void DrainWalkerStagger() {
    if (StaggerGauge > 0 && EventState == 0 && StaggerLockTimer == 0 && !In(State(), {10, 12, 13, 14})) {
        --StaggerGauge;
        if (StaggerGauge == 0) StaggerLatched = 0;
    }
}

void AdvanceFieldEffect() {
    if (FieldEffect > 0) {
        ++FieldEffectTimer;
        if (FieldEffectTimer > 119) {
            FieldEffect = 0;
            FieldEffectTimer = 0;
        }
    }
}
