// The demo autopilot: the input the demo plays while it runs.
#include "game/demo_autopilot.h"

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "platform/kit_input.h"
#include "story/consumable_ids.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

constexpr float kThreeHalfPi = 4.71238898f;

// The codes the autopilot builds this frame, written back into InputCodes at the end.
struct DemoCodes {
    std::int32_t h = 0;  // InputCodes[0]
    std::int32_t v = 0;  // InputCodes[1]
    std::int32_t b = 0;  // InputCodes[2]
    std::int32_t deck = 0;  // InputCodes[3]
};

bool Between(float value, float low, float high) { return value >= low && value <= high; }
bool Between(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

// The cursor is moved through the kit; the next poll reads it back into Reticle.
void MoveCursor(std::int32_t x, std::int32_t y) { SetMousePosition(x, y); }

// 2. The cycle counter.
void CountCycle(std::int32_t& cycle) {
    cycle += 1;
    if (cycle > 499 || (cycle > 59 && EventState > 0)) cycle = 0;
}

// 3-5. The cursor drifts back from the screen edges (both coordinates start from the
// reticle's x), with a random sway and reversals at fixed times.
void DriftCursor(float phase, std::int32_t t, std::array<std::int32_t, 2>& drift) {
    if (Reticle.x < 200 && drift[0] < 8) drift[0] += 1;
    if (Reticle.x > 600 && drift[0] > -8) drift[0] -= 1;
    if (Reticle.y < 160 && drift[1] < 8) drift[1] += 1;
    if (Reticle.y > 480 && drift[1] > -8) drift[1] -= 1;
    MoveCursor(Reticle.x + drift[0], Reticle.x + drift[1]);
    RollRandomValue(-1, 3);
    if (phase >= 40.0f || phase < 20.0f) drift[0] += RandomSlots[3];
    if (t == 80 || t == 440) drift[0] = -drift[0];
    if (t == 180 || t == 600) drift[1] = -drift[1];
}

// 6. Random jumps and dodges.
void JumpAndDodgeAtRandom(float phase, DemoCodes& c) {
    RollRandomValue(32, 2);
    if (phase == 0.0f && RandomSlots[2] <= 8) c.b = kButtonJump;
    if (phase >= 45.0f && phase <= 46.0f && RandomSlots[2] < 8) c.b = kButtonCancel;
}

// 7. The line camera follows the heroine outside events.
void FollowWithTheLineCamera(const Vec3& p) {
    if (EventCamera.lineCameraFlag == 1 && EventState == 0) {
        LineCamera.eye = {p.x + 1000.0f, p.y + 2500.0f, p.z + 6000.0f};
        LineCamera.target = p;
    }
}

// 8. Close combat.
void FightUpClose(const Vec3& p, const Vec3& e, float phase, std::int32_t t, DemoCodes& c) {
    if (Between(e.x, p.x - 300.0f, p.x + 300.0f) && Between(e.z, p.z - 300.0f, p.z + 300.0f) && phase < 30.0f) {
        c.b = kButtonDecide;
        if (Between(t, 100, 110) || Between(t, 400, 410)) {
            if (e.x < p.x - 50.0f) c.h = 4;
            if (e.x > p.x + 50.0f) c.h = 6;
            if (e.z < p.z - 50.0f) c.v = 2;
            if (e.z > p.z + 50.0f) c.v = 8;
        }
        if (e.y + 300.0f < p.y) {
            MoveCursor(Reticle.x, Reticle.x + 8);
            c.b = kButtonDecide;
        }
    }
}

// 9. Approach the enemy.
void ApproachTheEnemy(const Vec3& p, const Vec3& e, DemoCodes& c) {
    const float u = static_cast<float>(LastUnitsDigit);
    if (e.x < p.x - u) c.h = 4;
    if (e.x > p.x + u) c.h = 6;
    if (e.z < p.z - u) c.v = 2;
    if (e.z > p.z + u) c.v = 8;
}

// 10-11. The cursor to the top of the screen early in each cycle; a jump while the enemy is
// higher up (outside portrait mode), and while rising early in the phase.
void AimHighAndJumpUp(const Vec3& p, const Vec3& e, float phase, std::int32_t cycle, DemoCodes& c) {
    if (cycle < 20) MoveCursor(400, 40);
    const bool rising = PlayerStateIs(PlayerStateId::Rising);
    if ((e.y > p.y && PortraitMode < 20) || (rising && phase < 30.0f)) c.b = kButtonJump;
}

// 12. Escape while hurt.
void EscapeWhileHurt(const Vec3& p, const Vec3& e, float phase, std::int32_t t, DemoCodes& c) {
    if (PlayerHp < 50) {
        const bool escape = (e.y + 1500.0f > p.y && t < 300) || (e.y - 1500.0f < p.y && t > 300) ||
                            (e.x + 1500.0f > p.x && phase < 30.0f) || (e.x - 1500.0f < p.x && phase >= 30.0f);
        if (escape) {
            c.b = kButtonJump;
            c.v = 2;
        }
    }
}

// 13-16. A cancel out of hovering; no ray cue; back toward the middle from beyond ±5000 while
// nothing is locked on; a lock-on request at timer 400-410.
void RecoverKeepInsideAndLockOn(const Vec3& p, std::int32_t t, DemoCodes& c) {
    if (PlayerStateIs(PlayerStateId::Hover) && t > 10) c.b = kButtonCancel;
    RayCueEnabled = 0;
    if (LockOnState == 0 && (t < 100 || Between(t, 300, 400))) {
        if (p.x < -5000.0f) c.h = 4;
        if (p.x > 5000.0f) c.h = 6;
        if (p.y < -5000.0f) c.v = 8;
        if (p.y > 5000.0f) c.v = 2;
    }
    if (Between(t, 400, 410)) {
        c.b = kButtonLockOnRequest;
        MoveCursor(400, 580);
    }
}

// 17. Healing.
void HealWhenLow(const Vec3& p, DemoCodes& c) {
    if (PlayerHp < 25 || (PlayerHp <= 50 && p.y <= 10.0f)) {
        ItemCounts[ConsumableNumber(ConsumableId::Omiki)] = 9;
        ItemInUse = ConsumableNumber(ConsumableId::SecretRiceBall);
        c.b = 0;
    }
}

// 18. Dialogue: only the advance, every so often.
void OnlyAdvanceDialogue(std::int32_t cycle, DemoCodes& c) {
    if (EventState >= 1) {
        c = {};
        if (cycle == 3) c.b = kButtonDecide;
    }
}

// 19-21. Rooms with a scripted walk, and the end of the demo.
void WalkTheScriptedRooms(const Vec3& p, std::int32_t& cycle, DemoCodes& c) {
    if (AreaIs(AreaId::UlvarenGoldFurnace) && smap == 0) {
        c = {0, 8, 0, 0};
        if (p.z > 9900.0f) {
            c.b = kButtonDecide;
            cycle = 0;
        }
        if (p.x < -20.0f) c.h = 6;
        if (p.x > 0.0f) c.h = 4;
        if (PlayerStateIs(PlayerStateId::RelaxedIdle)) c.b = kButtonDecide;
    }
    if (AreaIs(AreaId::Approach) && smap == 5 && rpg <= 23) {
        c = {0, 8, 0, 0};
        if (p.z > 9500.0f) {
            c.b = kButtonDecide;
            cycle = 0;
        }
    }
    if (AreaIs(AreaId::Approach) && smap == 5 && rpg >= 25 && EventState == 0 && QueuedEvent == 0) {
        DemoState.demoOn = 0;
    }
}

// 22-23. The phase timer, held in room 10 while its enemy lives.
void AdvanceThePhaseTimer(std::int32_t& t, std::int32_t& cycle) {
    t += 1;
    if (t > 695) t = 0;
    if (smap == 10 && EventState == 0 && EnemySlots.kind[0] > 0 && t > 0) {
        EventCamera.lineCameraFlag = 1;
        t -= 1;
        if (t <= 0) {
            EventCamera.lineCameraFlag = 0;
            t = -320;
            CameraYawPitch.yaw = kThreeHalfPi;
            cycle = 0;
        }
    }
}

// 24-25. No walking in room 15 once its enemy is gone; the demo ends when enemy slot 0 has
// no HP left.
void StopOrEnd(DemoCodes& c) {
    if (smap == 15 && EnemySlots.kind[0] == 0) {
        c.h = 0;
        c.v = 0;
    }
    if (EnemySlots.hp[0] == 0) DemoState.demoOn = 0;
}

// 26. A direction given once is kept until the next change or the hold is dropped.
void HoldTheDirection(float phase, DemoCodes& c) {
    std::array<std::int32_t, 2>& held = DemoHeldDirection;
    std::array<std::int32_t, 2>& last = DemoLastDirection;
    if (c.b == 0) {
        if (held[1] >= 0) c.v = held[1];
        if (held[0] >= 0) c.h = held[0];
    }
    if (phase == 15.0f || phase == 45.0f) held = {-1, -1};
    if (c.b == 0) {
        if (c.h != last[0]) held[0] = c.h;
        if (c.v != last[1]) held[1] = c.v;
    }
    last = {c.h, c.v};
}

}  // namespace

void RunDemoAutopilot() {
    const Vec3 p = PlayerFramePosition;
    const Vec3 e{EnemySlots.x[0], EnemySlots.y[0], EnemySlots.z[0]};
    const float phase = FramePhase;
    std::int32_t& t = DemoState.demotim;
    std::int32_t& cycle = DemoState.demoCycle;
    DemoCodes c;

    CountCycle(cycle);
    DriftCursor(phase, t, DemoCursorDrift);
    JumpAndDodgeAtRandom(phase, c);
    FollowWithTheLineCamera(p);
    FightUpClose(p, e, phase, t, c);
    ApproachTheEnemy(p, e, c);
    AimHighAndJumpUp(p, e, phase, cycle, c);
    EscapeWhileHurt(p, e, phase, t, c);
    RecoverKeepInsideAndLockOn(p, t, c);
    HealWhenLow(p, c);
    OnlyAdvanceDialogue(cycle, c);
    WalkTheScriptedRooms(p, cycle, c);
    AdvanceThePhaseTimer(t, cycle);
    StopOrEnd(c);
    HoldTheDirection(phase, c);

    InputCodes[0] = static_cast<std::int8_t>(c.h);
    InputCodes[1] = static_cast<std::int8_t>(c.v);
    InputCodes[2] = static_cast<std::int8_t>(c.b);
    InputCodes[3] = static_cast<std::int8_t>(c.deck);
}
