// Chains: the glowing 20-link ribbons the playable character flings at enemies and bullets.
#include "combat/chains.h"

#include <cmath>

#include "combat/chains_table.h"
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/terrain_queries.h"

namespace {

constexpr float kHalfPi = 1.57079633f;

// The point (1, 1, 1) carried through a frame of the playable character's model.
Vec3 PlayerFramePoint(std::int32_t frame) {
    return TransformPoint(Vec3{1.0f, 1.0f, 1.0f}, GetModelFrameMatrix(PlayerRecord.model, frame));
}

// Both bindings are cleared before one is set, so a slot never keeps the target of its earlier
// throw. A target outside its range leaves both at -1, and UpdateChainPhysics then never moves the
// throw on to a hooked kind.
void BindTarget(int slot, std::int32_t kind, std::int32_t target) {
    ChainPool.boundEnemy[slot] = -1;
    ChainPool.boundBullet[slot] = -1;
    if (IsChainKind(kind, ChainKind::ThrowAtEnemy) && SlotIn(target, kEnemySlotCount)) {
        ChainPool.boundEnemy[slot] = target;
    } else if (IsChainKind(kind, ChainKind::ThrowAtBullet) && SlotIn(target, kBulletSlots)) {
        ChainPool.boundBullet[slot] = target;
    }
}

// Every link but the first moves halfway toward the hand.
void Retract(int slot) {
    // The hand is link 0 as the previous step left it, since UpdateChainPhysics pins that link
    // only after the motion. Each call halves the gap: a link 80 away is 40 away after one step
    // and 20 after two.
    auto& p = ChainPool.points[slot];
    const Vec3 hand = p[0].position;
    for (int i = 1; i < kChainPoints; ++i) {
        p[i].position.x += 0.5f * (hand.x - p[i].position.x);
        p[i].position.y += 0.5f * (hand.y - p[i].position.y);
        p[i].position.z += 0.5f * (hand.z - p[i].position.z);
    }
}

// The throw: each link takes on the speed of the one before it, all fall a little.
void Fling(int slot) {
    auto& p = ChainPool.points[slot];
    // Ascending order matters: link i reads the already updated speed of link i - 1, so a throw
    // reaches the tip within one step. With link 0 at 8 and the rest at rest, link 1 gets 4.8 and
    // link 2 gets 2.88. Under a steady pull each link tends to 1.5 times the speed of the one
    // before, which stretches the chain out.
    for (int i = 1; i < kChainPoints; ++i) {
        p[i].velocity.x = 0.6f * (p[i].velocity.x + p[i - 1].velocity.x);
        p[i].velocity.y = 0.6f * (p[i].velocity.y + p[i - 1].velocity.y);
        p[i].velocity.z = 0.6f * (p[i].velocity.z + p[i - 1].velocity.z);
    }
    for (int i = 0; i < kChainPoints; ++i) {
        p[i].velocity.y -= 0.2f;
        p[i].position.x += p[i].velocity.x;
        p[i].position.y += p[i].velocity.y;
        p[i].position.z += p[i].velocity.z;
    }
}

// The tip is pulled a tenth of the way to the target; the pull fades along the links.
void PullTipToward(int slot, Vec3 target) {
    auto& p = ChainPool.points[slot];
    Vec3 d{-0.1f * (p[kChainTip].position.x - target.x), -0.1f * (p[kChainTip].position.y - target.y),
           -0.1f * (p[kChainTip].position.z - target.z)};
    p[kChainTip].position.x += d.x;
    p[kChainTip].position.y += d.y;
    p[kChainTip].position.z += d.z;
    // Runs from the link next to the tip down to link 1; link 0 is left out because it belongs to
    // the hand. With the tip 100 short of the target on one axis, the tip moves 10, link 18 moves
    // 8 and link 17 moves 6.4.
    for (int k = 1; k < kChainTip; ++k) {
        d.x *= 0.8f;
        d.y *= 0.8f;
        d.z *= 0.8f;
        p[kChainTip - k].position.x += d.x;
        p[kChainTip - k].position.y += d.y;
        p[kChainTip - k].position.z += d.z;
    }
}

// The idle chain floats above the playable character, its tip drawn toward her.
void Float(int slot) {
    auto& p = ChainPool.points[slot];
    const Vec3 target{PlayerFramePosition.x, PlayerFramePosition.y + 400.0f, PlayerFramePosition.z};
    float far = 0.0f;
    Distance3DScaled(p[kChainTip].position.x, p[kChainTip].position.y, p[kChainTip].position.z, target.x, target.y,
                     target.z, far);
    Vec3& v = p[kChainTip].velocity;
    // Far from the target the tip's speed is set afresh from the gap; near it the old speed only
    // decays by a tenth per step, so the tip drifts instead of stopping dead.
    if (far > 3.0f) {
        v = Vec3{0.8f * (target.x - p[kChainTip].position.x), 0.8f * (target.y - p[kChainTip].position.y),
                 0.8f * (target.z - p[kChainTip].position.z)};
    } else {
        v = Vec3{0.9f * v.x, 0.9f * v.y, 0.9f * v.z};
    }
    // The cap is per axis, so a gap of more than 30 on an axis (0.8 * 30 = 24) already gives full
    // speed there.
    v.x = std::fmax(-24.0f, std::fmin(24.0f, v.x));
    v.y = std::fmax(-24.0f, std::fmin(24.0f, v.y));
    v.z = std::fmax(-24.0f, std::fmin(24.0f, v.z));
    const Vec3 hand = p[0].position;
    // Walks from the tip (k = 1, link 19) down to link 1 (k = 19), so each link averages its speed
    // with its already updated outer neighbour and the tip leads the chain.
    for (int k = 1; k <= kChainTip; ++k) {
        const int i = kChainPoints - k;
        if (i < kChainTip) {
            p[i].velocity.x = 0.5f * (p[i].velocity.x + p[i + 1].velocity.x);
            p[i].velocity.y = 0.5f * (p[i].velocity.y + p[i + 1].velocity.y);
            p[i].velocity.z = 0.5f * (p[i].velocity.z + p[i + 1].velocity.z);
        }
        Vec3& q = p[i].position;
        q.x += p[i].velocity.x;
        q.y += p[i].velocity.y;
        q.z += p[i].velocity.z;
        // The pull back to the hand grows toward it: 0.5% of the gap per step at the tip, 9.5% at
        // link 1. This keeps the chain attached while its tip roams.
        const float pull = 0.005f * static_cast<float>(k);
        q.x -= pull * (q.x - hand.x);
        q.y -= pull * (q.y - hand.y);
        q.z -= pull * (q.z - hand.z);
    }
    // UpdateChains takes one off before each step, so resetting the timer here keeps an idle chain
    // from running out.
    ChainPool.timer[slot] = 65;
}

// In editor-made tile rooms the links rest on the tiles; a tip sunk deep collapses the chain.
void FloorCheck(int slot) {
    if (!WallMethodIs(WallMethodKind::EditorTileMap)) return;
    auto& p = ChainPool.points[slot];
    for (int i = 1; i < kChainPoints; ++i) {
        // The query must come before the read of TileQueryHeight, and is repeated for each link
        // because links can lie over different tiles.
        GetEditorMapTile(p[i].position.x, p[i].position.z);
        const float floor = static_cast<float>(TileQueryHeight) * 100.0f;
        const float depth = floor - p[i].position.y;
        // With a tile height of 2 the floor is at 200: a link at 170 is 30 deep and is lifted to
        // 200, while a tip at 140 is 60 deep and starts the collapse. Inner links 50 or deeper are
        // left where they are.
        if (depth > 0.0f && depth < 50.0f) {
            // The test for Collapsing makes this happen once per collapse; without it a tip still
            // below the floor would replay the sound and set the timer back to 65 on every step.
            p[i].position.y = floor;
        } else if (i == kChainTip && depth >= 50.0f && !IsChainKind(ChainPool.kind[slot], ChainKind::Collapsing)) {
            RequestSound(BaseSoundId::Thunder2);
            ChainPool.kind[slot] = ChainKindNumber(ChainKind::Collapsing);
            ChainPool.timer[slot] = 65;
            ChainPool.boundEnemy[slot] = -1;
        }
    }
}

}  // namespace

// The live count decides between two paths: below the limit a free slot is set up from scratch, at
// the limit an idle chain is redirected. Either way the timer starts at 90, which
// UpdateChainPhysics reads as the start of a throw.
void SpawnChain(std::int32_t kind, float target) {
    const std::int32_t bound = TruncToInt(target);
    int live = 0;
    for (int s = 0; s < kChainSlots; ++s) {
        if (ChainPool.kind[s] >= 1) ++live;
    }
    if (live >= kMaxLiveChains) {
        // Full: re-arm the first idle chain where it floats.
        for (int s = 0; s < kChainSlots; ++s) {
            if (!IsChainKind(ChainPool.kind[s], ChainKind::Idle)) continue;
            BindTarget(s, kind, bound);
            // Only the vertical speed of link 0 is replaced. Positions, the other speeds and
            // startFrame stay, so the new throw grows out of the floating shape.
            ChainPool.points[s][0].velocity.y = 1.0f;
            ChainPool.kind[s] = kind;
            ChainPool.timer[s] = 90;
            return;
        }
        return;
    }
    int slot = -1;
    for (int s = 0; s < kChainSlots; ++s) {
        if (IsChainKind(ChainPool.kind[s], ChainKind::Free)) {
            slot = s;
            break;
        }
    }
    if (slot < 0) return;
    // The new chain counts itself, so live is 1 to 8 here and live - 1 is a valid row. Raising
    // kMaxLiveChains needs as many rows in kChainThrowTable.
    ++live;
    BindTarget(slot, kind, bound);
    auto& p = ChainPool.points[slot];
    for (auto& point : p) {
        point.velocity = {};
        point.angles = Vec3{kHalfPi, 0.0f, 0.0f};
    }
    ChainPool.kind[slot] = kind;
    ChainPool.timer[slot] = 90;
    const ChainThrowRow& row = kChainThrowTable[live - 1];
    const float fx = PlayerRecord.facing.x;
    const float fz = PlayerRecord.facing.z;
    ChainPool.startFrame[slot] = row.startFrame;
    // Only link 0 gets a speed; Fling hands it on to the others. For the first chain (-fz, fx)
    // with facing (0, 1) this gives (-8, 1, 0), a throw to the side.
    p[0].velocity = Vec3{8.0f * (row.xFromFx * fx + row.xFromFz * fz), row.riseSpeed,
                         8.0f * (row.zFromFx * fx + row.zFromFz * fz)};
    const Vec3 start = PlayerFramePoint(row.startFrame);
    for (auto& point : p) point.position = start;
    ChainPool.anchor[slot] = start;
}

void ClearChains(std::int32_t mode) {
    if (mode == 9) {
        for (int s = 0; s < kChainSlots; ++s) {
            if (ChainPool.kind[s] <= 0) continue;
            // The timer is not touched, so a released chain lives out what it has left: from 65 it
            // is freed on the 35th pass.
            ChainPool.kind[s] = ChainKindNumber(ChainKind::Released);
            ChainPool.boundEnemy[s] = -1;
            ChainPool.boundBullet[s] = -1;
        }
    } else if (mode == 0) {
        ChainPool.kind.fill(ChainKindNumber(ChainKind::Free));
    }
}

// The timer drives the stages. A bound throw flings at 89 to 80, turns hooked, is pulled to its
// target at 79 to 60 and retracts from 59 until UpdateChains frees it at 30. An unbound throw
// flings down to 60 and then retracts. Whatever the kind, the floor check and the pinning of link
// 0 follow.
void UpdateChainPhysics(std::int32_t kind, int slot) {
    if (!SlotIn(slot, kChainSlots)) return;
    auto& p = ChainPool.points[slot];
    const std::int32_t timer = ChainPool.timer[slot];
    switch (kind) {
    case ChainKindNumber(ChainKind::ThrowAtEnemy):
    case ChainKindNumber(ChainKind::ThrowAtBullet):
        if (timer > 59) Fling(slot);
        if (timer < 60) Retract(slot);
        // The new kind is only stored here; the switch works on the parameter, so the hooked
        // motion starts with the next step.
        if (timer < 81) {
            if (IsChainKind(kind, ChainKind::ThrowAtEnemy) && ChainPool.boundEnemy[slot] >= 0) {
                ChainPool.kind[slot] = ChainKindNumber(ChainKind::HookedEnemy);
            } else if (IsChainKind(kind, ChainKind::ThrowAtBullet) && ChainPool.boundBullet[slot] >= 0) {
                ChainPool.kind[slot] = ChainKindNumber(ChainKind::HookedBullet);
            }
        }
        break;
    case ChainKindNumber(ChainKind::Collapsing):
        Retract(slot);
        break;
    case ChainKindNumber(ChainKind::HookedEnemy): {
        const std::int32_t e = ChainPool.boundEnemy[slot];
        if (timer > 59 && SlotIn(e, kEnemySlotCount)) {
            PullTipToward(slot, Vec3{EnemySlots.x[e], EnemySlots.y[e] + 200.0f, EnemySlots.z[e]});
        }
        if (timer < 60) Retract(slot);
        // The timer passes 50 once per hook, so this is a single chance, decided by FramePhase on
        // that frame. If it fails, the chain goes on retracting until it is freed.
        if (timer == 50 && FramePhase < 30.0f) {
            ChainPool.kind[slot] = ChainKindNumber(ChainKind::Idle);
            ChainPool.timer[slot] = 65;
        }
        break;
    }
    case ChainKindNumber(ChainKind::HookedBullet): {
        const std::int32_t b = ChainPool.boundBullet[slot];
        const bool valid = SlotIn(b, kBulletSlots);
        // The pool's timer is read again below instead of the local copy, so that the cut to 59
        // takes effect in this same step: no pull, but a retract.
        if (valid && BulletPool.kind[b] == 0 && ChainPool.timer[slot] > 59) {
            ChainPool.timer[slot] = 59;  // the bullet is gone: pull back early
        }
        if (ChainPool.timer[slot] > 59 && valid) {
            PullTipToward(slot, Vec3{BulletPool.x[b], BulletPool.y[b], BulletPool.z[b]});
        }
        if (ChainPool.timer[slot] < 60) Retract(slot);
        break;
    }
    case ChainKindNumber(ChainKind::Idle):
        Float(slot);
        break;
    default:  // 59 and any other kind: no motion of its own
        break;
    }
    FloorCheck(slot);
    // Link 0 is pinned after all motion, which overrides whatever Fling did to its position; its
    // speed is kept and still feeds the next Fling. After the spawn startFrame serves only as a
    // switch here, as the point comes from boneFrame[2].
    if (ChainPool.startFrame[slot] >= 0) {
        p[0].position = PlayerFramePoint(AttachmentParams.boneFrame[2]);
    }
    ChainPool.anchor[slot] = p[0].position;
}

// An event freezes the timers along with the motion, so chains resume where they stopped.
void UpdateChains() {
    if (EventState != 0) return;
    for (int s = 0; s < kChainSlots; ++s) {
        if (ChainPool.kind[s] <= 0) continue;
        ChainPool.timer[s] -= 1;
        if (ChainPool.timer[s] < 31) {
            ChainPool.kind[s] = ChainKindNumber(ChainKind::Free);
            continue;
        }
        UpdateChainPhysics(ChainPool.kind[s], s);
        auto& p = ChainPool.points[s];
        for (int i = 1; i < kChainPoints; ++i) {
            // Headings come after the physics step so that they use the final positions, link 0
            // included. The nudge keeps the second argument of atan2 from being zero: a link 10
            // further along x at equal z gets about a quarter turn, and two coinciding links get
            // 0.
            float dz = p[i - 1].position.z - p[i].position.z;
            if (dz == 0.0f) dz = 0.001f;
            p[i].angles.z = std::atan2(p[i].position.x - p[i - 1].position.x, dz);
        }
    }
}

void BuildChainRibbon(int slot) {
    if (!SlotIn(slot, kChainSlots)) return;
    for (int i = 0; i < kChainPoints; ++i) {
        ChainPoint& point = ChainPool.points[slot][i];
        // The half-width swells from 12 at the hand to 17 at link 5, then shrinks from 16 at link
        // 6 to 3 at the tip.
        const float w = i <= 5 ? 12.0f + static_cast<float>(i) : 22.0f - static_cast<float>(i);
        const Mat4 r = MultiplyMatrix(
            MultiplyMatrix(MakeRotationY(point.angles.y), MakeRotationZ(point.angles.z)),
            MakeRotationX(point.angles.x));
        const Vec3 a = TransformDirection(Vec3{w, 0.0f, 0.0f}, r);
        const Vec3 b = TransformDirection(Vec3{0.0f, 0.0f, w}, r);
        // Vertices 0 and 1 lie opposite each other, as do 2 and 3, so the way around the link is
        // 0, 2, 1, 3. DrawChainRibbon relies on this order.
        point.ribbon[0] = VectorAdd(point.position, a);
        point.ribbon[1] = VectorSub(point.position, a);
        point.ribbon[2] = VectorAdd(point.position, b);
        point.ribbon[3] = VectorSub(point.position, b);
    }
}

// Reads only the stored ribbon vertices, so BuildChainRibbon has to run after the links have moved
// or the tube shows their old places.
void DrawChainRibbon(int slot, int mode) {
    if (!SlotIn(slot, kChainSlots)) return;
    const unsigned int colour = GetColorCode(55, 0, 255);
    const int fill = mode == 1 ? 1 : 0;
    const auto& p = ChainPool.points[slot];
    // Stops one link short because each pass joins link i to link i + 1. The four sides 0-2, 2-1,
    // 1-3 and 0-3 take two triangles each, so 19 segments make 152 triangles; both ends stay open.
    for (int i = 0; i + 1 < kChainPoints; ++i) {
        // Ribbon vertices E1..E4 are stored at 0..3.
        const auto& c = p[i].ribbon;
        const auto& n = p[i + 1].ribbon;
        DrawTriangle3D(c[0], c[2], n[2], colour, fill);
        DrawTriangle3D(n[0], n[2], c[0], colour, fill);
        DrawTriangle3D(c[2], c[1], n[1], colour, fill);
        DrawTriangle3D(n[2], n[1], c[2], colour, fill);
        DrawTriangle3D(c[1], c[3], n[3], colour, fill);
        DrawTriangle3D(n[1], n[3], c[1], colour, fill);
        DrawTriangle3D(c[0], c[3], n[3], colour, fill);
        DrawTriangle3D(n[0], n[3], c[0], colour, fill);
    }
}
