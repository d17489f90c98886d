// The enemy frame: timers and the walking step, special movement, pushes and pulls,
// separation and the heroine's body, gravity, collision with the stage, boxes and grids,
// the room limits, death with its payout, motion expiry and the write-back.
#include "combat/enemy_frame.h"

#include <array>
#include <cmath>

#include "combat/combat_state.h"
#include "combat/effect_model_spawn.h"
#include "combat/enemy_attacks.h"
#include "combat/enemy_data.h"
#include "combat/enemy_hits.h"
#include "combat/enemy_motion.h"
#include "combat/enemy_skill_ids.h"
#include "combat/enemy_slots.h"
#include "combat/enemy_spawning.h"
#include "combat/pool_spawns.h"
#include "core/text_drawing.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/terrain_queries.h"

namespace {

using M = EnemyMotionState;

constexpr int kMaxWalls = 2048;
constexpr int kMaxFloors = 2048;
constexpr float kBodyHeight = 400.0f;
constexpr float kBodyRadius = 200.0f;
constexpr float kWallCornerLift = 60.0f;
constexpr int kPushOutPasses = 16;
constexpr float kBoxReach = 150.0f;
constexpr float kBoxEdge = 50.0f;
constexpr float kGridProbe = 75.0f;
constexpr float kEditorProbe = 150.0f;
constexpr std::int32_t kMoneyCharm = 890;  // doubles money, no experience
constexpr std::int32_t kWaitingObjectKind = 39;
constexpr std::int32_t kWholeScreenTalkKind = 20;
constexpr const char* kMikomatagiBanner = "　　眼福じゃった…　　";

float Deg(float degrees) { return degrees * kPi / 180.0f; }

float AngleToHeroineDegrees(const Vec3& from) {
    float radians = 0.0f;
    DirectionToAngle(PlayerFramePosition.x - from.x, PlayerFramePosition.z - from.z, radians);
    return radians * 180.0f / kPi;
}

float DistanceBetween(const Vec3& a, const Vec3& b) {
    float d = 0.0f;
    Distance3D(a.x, a.y, a.z, b.x, b.y, b.z, d);
    return d;
}

float PlanarDistance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool NullifiesPhysical(int slot) { return EnemySlots.affinity[slot][0] == 100; }

bool WearsMoneyCharm() {
    for (const auto& set : EquipmentSets)
        if (set[5] == kMoneyCharm) return true;
    return false;
}

// The slot's attack-table entry at its attack index; an index past the table holds no entry.
std::int32_t CurrentAttackEntry(int slot) {
    const std::uint8_t index = EnemySlots.attackIndex[slot];
    return index < EnemySlots.attackTable[slot].size() ? EnemySlots.attackTable[slot][index] : -1;
}

// The bounds of the room on x and z (an upper bound of -1 stands for the lower one's size).
float UpperX() { return RoomLimits[kLimitUpperX] == -1.0f ? RoomLimits[kLimitX] : RoomLimits[kLimitUpperX]; }
float UpperZ() { return RoomLimits[kLimitUpperZ] == -1.0f ? RoomLimits[kLimitZ] : RoomLimits[kLimitUpperZ]; }
void ClampToRoom(Vec3& p, std::int32_t kind) {
    if (p.x < -RoomLimits[kLimitX]) p.x = -RoomLimits[kLimitX];
    if (p.x > UpperX()) p.x = UpperX();
    if (p.z < -RoomLimits[kLimitZ]) p.z = -RoomLimits[kLimitZ];
    if (!IsEnemyKind(kind, EnemyKind::Gomory) && p.z > UpperZ()) p.z = UpperZ();
}

void SlamIntoWall(int slot) {
    if (NullifiesPhysical(slot) || IsEnemyRace(EnemySlots.race[slot], EnemyRaceId::Slime)) return;
    PlayBaseSound(BaseSoundId::Hit10Mt);
    EnemySlots.pendingDamage[slot] = 2;
}

// A drop of a death, tossed up from EnemyTargetPoint + (0, 200, 0).
void DropAt(DropKind kind, std::int32_t item) {
    SpawnDrop(kind, EnemyTargetPoint.x, EnemyTargetPoint.y + 200.0f, EnemyTargetPoint.z, item);
}

void StartMotion(int slot, EnemyFrameLocals& f, EnemyMotionState motion) {
    SetEnemyMotion(motion, slot);
    f.motionState = EnemyMotionNumber(motion);
    FinishAnimBlend(slot);
}

// ---- step 3b -------------------------------------------------------------------------------
void RunFrameTimers(int slot, EnemyFrameLocals& f, float dx, float dy, float dz) {
    EnemySlotArrays& e = EnemySlots;
    if (e.targetedTimer[slot] > 0) --e.targetedTimer[slot];
    if (e.frameCounter[slot] > kAttackCycleFrames) e.frameCounter[slot] = kAttackCycleFrames;
    if (e.holdTimer[slot] == 0)
        f.position = Vec3{f.oldPosition.x + dx, f.oldPosition.y + dy, f.oldPosition.z + dz};
    if (e.flinchTimer[slot] > 0) --e.flinchTimer[slot];
    if (e.sealTimer[slot] > 0 && e.holdTimer[slot] == 0) {
        --e.sealTimer[slot];
        if (e.sealTimer[slot] <= 0) {
            e.sealTimer[slot] = 0;
            e.motionTimer[slot] = 59;
            StartMotion(slot, f, M::Move);
        }
    }
}

// ---- step 4 --------------------------------------------------------------------------------
// Kind 95 standing on entry 0 dives for the first 40 frames of the cycle: 80 a frame along
// (sin, cos) of the angle to the heroine, rising at 64 while below 3000, with an approach of 1;
// after them it approaches at 30.
void DiveAtTheHeroine(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    Vec3& p = f.position;
    if (e.frameCounter[slot] >= 40) {
        e.approachSpeed[slot] = 30.0f;
        return;
    }
    if (e.frameCounter[slot] == 10) RequestSound(BaseSoundId::TamaW);
    if (p.y < 3000.0f) {
        f.verticalSpeed = 64.0f;
        e.airborne[slot] = 1;
    }
    const float a = Deg(AngleToHeroineDegrees(p));
    p.x += 80.0f * std::sin(a);
    p.z += 80.0f * std::cos(a);
    e.approachSpeed[slot] = 1.0f;
}

// Kind 95 hurt by more than 100 in area 8 room 41, and kind 94 by more than 20 in area 5
// room 41, move the story on.
void MoveTheStoryOnWhenAGuardianIsHurt(int slot, std::int32_t kind) {
    const EnemySlotArrays& e = EnemySlots;
    if (IsEnemyKind(kind, EnemyKind::BiggestMonsterBird) && e.hp[slot] < e.maxHp[slot] - 100 && rpg < 24 &&
        AreaIs(AreaId::Approach) && smap == 41)
        rpg = 24;
    if (IsEnemyKind(kind, EnemyKind::StoneOgreOfIzuArea) && e.hp[slot] < e.maxHp[slot] - 20 && srpg[kDistrictCave] < 45 &&
        AreaIs(AreaId::Cave) && smap == 41)
        srpg[kDistrictCave] = 45;
}

// The approach speed carries the slot toward the heroine; an event or a flinch stops it.
void ApproachTheHeroine(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    if (EventState > 0 || e.flinchTimer[slot] > 0) e.approachSpeed[slot] = 0.0f;
    const float k = e.approachSpeed[slot];
    if (k <= 0.0f) return;
    const float a = Deg(AngleToHeroineDegrees(f.position));
    f.position.x -= k * std::cos(a);
    f.position.z += k * std::sin(a);
}

// The push speed carries the slot along its push angle (0 toward -z, 90 toward +x).
void ApplyThePush(int slot, EnemyFrameLocals& f) {
    const float s = EnemySlots.pushSpeed[slot];
    if (s <= 0.0f) return;
    f.position.x += s * std::sin(Deg(EnemySlots.pushAngle[slot]));
    f.position.z -= s * std::cos(Deg(EnemySlots.pushAngle[slot]));
}

// A pulled slot follows the heroine's height: 10 a frame when she is more than 100 above or
// below where it stood, 50 when more than 500, and 1 toward her within 100 while she jumps.
void FollowTheHeroinesHeight(int slot, EnemyFrameLocals& f) {
    const Vec3 hero = PlayerFramePosition;
    const float y = EnemySlots.y[slot];
    auto follow = [&](float vy) {
        f.verticalSpeed = vy;
        EnemySlots.airborne[slot] = 1;
    };
    if (hero.y + 100.0f < y) follow(-10.0f);
    if (hero.y - 100.0f > y) follow(10.0f);
    if (hero.y + 500.0f < y) follow(-50.0f);
    if (hero.y - 500.0f > y) follow(50.0f);
    if (PlayerRecord.verticalSpeed != 0.0f) {
        if (hero.y <= y && y <= hero.y + 100.0f) follow(-1.0f);
        if (hero.y - 100.0f <= y && y <= hero.y) follow(1.0f);
    }
}

// The pull: a fifth of the way to the heroine a frame and 3 frames off the timer, ended by a
// stage line between them at 25 or 300 above the feet, or once within twice the radius of her.
void PullTowardTheHeroine(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    Vec3& p = f.position;
    const Vec3 hero = PlayerFramePosition;
    int low = 0;
    int high = 0;
    HitsStageLine(hero.x, hero.y + 25.0f, hero.z, e.x[slot], e.y[slot] + 25.0f, e.z[slot], low);
    HitsStageLine(hero.x, hero.y + 300.0f, hero.z, e.x[slot], e.y[slot] + 300.0f, e.z[slot], high);
    if (low != 0 || high != 0) {
        e.pullTimer[slot] = 0;
    } else {
        e.pullTimer[slot] = e.pullTimer[slot] > 3 ? static_cast<std::uint8_t>(e.pullTimer[slot] - 3) : 0;
        p.x += (hero.x - p.x) * 0.2f;
        p.z += (hero.z - p.z) * 0.2f;
    }
    FollowTheHeroinesHeight(slot, f);
    if (DistanceBetween(p, hero) < 2.0f * e.radius[slot]) e.pullTimer[slot] = 0;
}

void RunSpecialMovement(int slot, EnemyFrameLocals& f) {
    const EnemySlotArrays& e = EnemySlots;
    const std::int32_t kind = e.kind[slot];
    if (IsEnemyKind(kind, EnemyKind::BiggestMonsterBird)) {
        if (IsEnemyAction(CurrentAttackEntry(slot), EnemyActionCode::None) && IsEnemyMotion(f.motionState, M::Move) && e.sealTimer[slot] == 0)
            DiveAtTheHeroine(slot, f);
        if (f.position.y < 2000.0f) f.position.y = 2000.0f;  // it never stands lower
    }
    MoveTheStoryOnWhenAGuardianIsHurt(slot, kind);
    ApproachTheHeroine(slot, f);
    ApplyThePush(slot, f);
    if (e.pullTimer[slot] > 0 && EventState == 0 && QueuedEvent == 0) PullTowardTheHeroine(slot, f);
}

// ---- step 5 --------------------------------------------------------------------------------
// Two overlapping enemies step 15 apart on x and z. One pushed hard into a grounded one
// passes its push on: the two knock together (5 damage each) unless either is a slime or
// shrugs off physical hits; a slime passes it on and stops, unless the other is a slime too;
// a push into a slime turns back.
void SeparateFromOtherEnemies(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    Vec3& p = f.position;
    for (int j = 0; j < kEnemySlotCount; ++j) {
        if (j == slot || e.kind[j] <= 0) continue;
        const Vec3 other{e.x[j], e.y[j], e.z[j]};
        if (!(DistanceBetween(p, other) < e.radius[slot] + e.radius[j])) continue;
        p.x += e.x[slot] < e.x[j] ? -15.0f : 15.0f;
        p.z += e.z[slot] < e.z[j] ? -15.0f : 15.0f;
        if (e.pushSpeed[slot] > 5.0f && e.airborne[j] == 0) {
            if (!NullifiesPhysical(slot) && !NullifiesPhysical(j) && !IsEnemyRace(e.race[slot], EnemyRaceId::Slime) &&
                !IsEnemyRace(e.race[j], EnemyRaceId::Slime)) {
                e.pushSpeed[j] = 80.0f;
                e.pushAngle[j] = e.pushAngle[slot];
                f.verticalSpeed = 60.0f;
                e.airborne[slot] = 1;
                PlayBaseSound(BaseSoundId::Hit10Mt);
                e.pendingDamage[slot] = 5;
                e.pendingDamage[j] = 5;
            }
            if (IsEnemyRace(e.race[slot], EnemyRaceId::Slime)) {
                e.pushSpeed[j] = 80.0f;
                e.pushAngle[j] = e.pushAngle[slot];
                RequestSound(SoundId::Puu76M);
                if (!IsEnemyRace(e.race[j], EnemyRaceId::Slime)) e.pushSpeed[slot] = 0.0f;
            }
            if (IsEnemyRace(e.race[j], EnemyRaceId::Slime)) {
                e.pushAngle[slot] += 180.0f;
                RequestSound(SoundId::Puu76M);
            }
        }
    }
}

// An enemy may not walk into the heroine's body: a step that brings it closer is taken back.
void KeepOutOfTheHeroine(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    Vec3& p = f.position;
    const Vec3 hero = PlayerFramePosition;
    if (DistanceBetween(p, hero) < 120.0f + e.radius[slot] && p.y + e.height[slot] > hero.y &&
        hero.y + 600.0f > p.y) {
        if (PlanarDistance(p, hero) < PlanarDistance(f.oldPosition, hero)) {
            p.x = f.oldPosition.x;
            p.z = f.oldPosition.z;
            f.blockedByHeroine = true;
        }
    }
}

// The push slows by 2 a frame (under card 48 by 1 on odd frame phases). In the air the
// vertical speed moves the enemy and then drops by 2 a frame (1 under card 48), never
// resting at 0 and never below -50.
void SlowThePushAndFall(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    const bool slowCard = f.cards.card48 >= 0;
    if (e.pushSpeed[slot] > 0.0f) {
        e.pushSpeed[slot] -= 1.0f;
        if (!slowCard || static_cast<std::int32_t>(FramePhase) % 2 == 0) e.pushSpeed[slot] -= 1.0f;
    }
    if (e.airborne[slot] == 1) {
        f.position.y += f.verticalSpeed;
        f.verticalSpeed -= slowCard ? 1.0f : 2.0f;
        if (f.verticalSpeed == 0.0f) f.verticalSpeed = -1.0f;
        if (f.verticalSpeed < -50.0f) f.verticalSpeed = -50.0f;
    }
}

void RunSeparationAndGravity(int slot, EnemyFrameLocals& f, float dx, float dz) {
    EnemySlotArrays& e = EnemySlots;
    SeparateFromOtherEnemies(slot, f);
    KeepOutOfTheHeroine(slot, f);
    if (std::fabs(dx) > 0.01f || std::fabs(dz) > 0.01f || e.approachSpeed[slot] > 0.0f ||
        e.pushSpeed[slot] > 0.0f)
        f.moving = true;
    SlowThePushAndFall(slot, f);
    if (f.blockedByHeroine) f.moving = true;
}

// ---- step 6 --------------------------------------------------------------------------------
struct StagePolygons {
    CollisionResultList list;
    std::array<int, kMaxWalls> walls{};
    int wallCount = 0;
    std::array<int, kMaxFloors> floors{};
    int floorCount = 0;
};

bool BodyTouchesWall(const StagePolygons& s, int wall, const Vec3& p) {
    const CollisionPolygon& poly = s.list.polygons[s.walls[wall]];
    return HitCapsuleTriangle(p, Vec3{p.x, p.y + kBodyHeight, p.z}, kBodyRadius, poly.position[0],
                              poly.position[1], poly.position[2]) != 0;
}

bool BodyTouchesAnyWall(const StagePolygons& s, const Vec3& p) {
    for (int w = 0; w < s.wallCount; ++w)
        if (BodyTouchesWall(s, w, p)) return true;
    return false;
}

// The stage polygons near the body: upright ones with a corner more than 60 above its feet are
// walls, the rest floors and ceilings.
void GatherStagePolygons(const EnemyFrameLocals& f, const Vec3& move, StagePolygons& s) {
    const Vec3& p = f.position;
    s.list = CollideModelWithSphere(AreaModelHandles.stage, RoomModelFrames.collisionFrame, p,
                                    VectorLength(move) * 2.0f + 500.0f);
    for (int i = 0; i < s.list.count; ++i) {
        const CollisionPolygon& poly = s.list.polygons[i];
        if (std::fabs(poly.normal.y) < 0.000001f) {
            const bool above = poly.position[0].y > p.y + kWallCornerLift ||
                               poly.position[1].y > p.y + kWallCornerLift ||
                               poly.position[2].y > p.y + kWallCornerLift;
            if (above && s.wallCount < kMaxWalls) s.walls[s.wallCount++] = i;
        } else if (s.floorCount < kMaxFloors) {
            s.floors[s.floorCount++] = i;
        }
    }
}

// A moving body slides along the first wall it touches; true when it still touches one.
bool SlideAlongWalls(EnemyFrameLocals& f, const StagePolygons& s, const Vec3& move) {
    Vec3& p = f.position;
    if (!f.moving) return BodyTouchesAnyWall(s, p);
    bool hit = false;
    for (int w = 0; w < s.wallCount; ++w) {
        if (!BodyTouchesWall(s, w, p)) continue;
        hit = true;
        const Vec3 n = s.list.polygons[s.walls[w]].normal;
        const Vec3 slide = VectorCross(n, VectorCross(move, n));
        p = VectorAdd(f.oldPosition, slide);
        if (!BodyTouchesAnyWall(s, p)) return false;
    }
    return hit;
}

// Pushes the body out along the normals of the walls it touches, a few units a pass.
void PushOutOfWalls(EnemyFrameLocals& f, const StagePolygons& s) {
    Vec3& p = f.position;
    const float push = ArousalActive > 0 ? 15.0f : 5.0f;
    for (int pass = 0; pass < kPushOutPasses; ++pass) {
        for (int w = 0; w < s.wallCount; ++w) {
            if (!BodyTouchesWall(s, w, p)) continue;
            p = VectorAdd(p, VectorScale(s.list.polygons[s.walls[w]].normal, push));
            if (!BodyTouchesAnyWall(s, p)) return;
        }
    }
}

void CollideWithWalls(int slot, EnemyFrameLocals& f, const StagePolygons& s, const Vec3& move) {
    EnemySlotArrays& e = EnemySlots;
    if (!SlideAlongWalls(f, s, move)) return;
    PushOutOfWalls(f, s);
    // A pushed body stays where it was; a hard push slams it into the wall.
    if (e.pushSpeed[slot] > 0.0f) {
        f.position.x = f.oldPosition.x;
        f.position.z = f.oldPosition.z;
    }
    if (e.pushSpeed[slot] > 5.0f) {
        e.pushSpeed[slot] = 0.0f;
        SlamIntoWall(slot);
    }
}

// The y of the lowest (or the highest) floor polygon the line from `from` to `to` crosses.
bool FloorHitAlong(const StagePolygons& s, const Vec3& from, const Vec3& to, bool lowest, float& y) {
    bool found = false;
    for (int i = 0; i < s.floorCount; ++i) {
        const CollisionPolygon& poly = s.list.polygons[s.floors[i]];
        const HitResult h = HitLineTriangle(from, to, poly.position[0], poly.position[1], poly.position[2]);
        if (h.hit != 0 && (!found || (lowest ? h.position.y < y : h.position.y > y))) {
            found = true;
            y = h.position.y;
        }
    }
    return found;
}

// Lands the body at y; a grounded one with nothing under it starts falling.
void LandOrStartFalling(int slot, EnemyFrameLocals& f, bool landed, float y) {
    if (landed) {
        f.position.y = y;
        f.verticalSpeed = 0.0f;
        EnemySlots.airborne[slot] = 0;
    } else if (EnemySlots.airborne[slot] == 0) {
        f.verticalSpeed = 20.0f;
        EnemySlots.airborne[slot] = 1;
    }
}

// Rising: the lowest polygon across the body is a ceiling that turns the rise into a fall.
void CollideWithCeiling(EnemyFrameLocals& f, const StagePolygons& s) {
    Vec3& p = f.position;
    float ceiling = 0.0f;
    if (!FloorHitAlong(s, p, Vec3{p.x, p.y + kBodyHeight, p.z}, true, ceiling)) return;
    p.y = ceiling - kBodyHeight;
    f.verticalSpeed = -f.verticalSpeed;
}

// Falling or standing: the highest floor from the body's top down to a little below its feet
// (further when grounded) lands it; a grounded body with none starts falling.
void CollideWithFloor(int slot, EnemyFrameLocals& f, const StagePolygons& s) {
    EnemySlotArrays& e = EnemySlots;
    Vec3& p = f.position;
    const float reach = e.airborne[slot] != 0 ? -1.0f : -40.0f;
    float floor = 0.0f;
    const bool found =
        FloorHitAlong(s, Vec3{p.x, p.y + kBodyHeight, p.z}, Vec3{p.x, p.y + reach, p.z}, false, floor);
    LandOrStartFalling(slot, f, found, floor);
}

void CollideWithStage(int slot, EnemyFrameLocals& f, StagePolygons& s) {
    const Vec3 move = VectorSub(f.position, f.oldPosition);
    GatherStagePolygons(f, move, s);
    if (s.wallCount > 0 && !WallMethodFrom(WallMethodKind::AreaGrids)) CollideWithWalls(slot, f, s, move);
    if (s.floorCount == 0) return;
    if (f.verticalSpeed > 0.0f) CollideWithCeiling(f, s);
    else CollideWithFloor(slot, f, s);
}

void CollideWithEditorFloor(int slot, EnemyFrameLocals& f) {
    if (!(f.verticalSpeed <= 0.0f)) return;
    Vec3& p = f.position;
    GetEditorMapTile(p.x, p.z);
    const float h = static_cast<float>(TileQueryHeight) * 100.0f;
    LandOrStartFalling(slot, f, ScratchInt > 0 && p.y <= h && f.oldPosition.y >= h, h);
}

// One ground axis of the box push: the two faces of a box on it and the coordinate along it.
struct BoxAxis {
    std::array<std::int32_t, kBoxVolumeSlots> BoxVolumeArrays::*low;
    std::array<std::int32_t, kBoxVolumeSlots> BoxVolumeArrays::*high;
    float Vec3::*at;
};
constexpr BoxAxis kBoxAxisX{&BoxVolumeArrays::x1, &BoxVolumeArrays::x2, &Vec3::x};
constexpr BoxAxis kBoxAxisZ{&BoxVolumeArrays::z1, &BoxVolumeArrays::z2, &Vec3::z};

bool BoxInReach(int b, float y) {
    return BoxVolumes.kind[b] >= 1 && static_cast<float>(BoxVolumes.y1[b]) <= y + kBoxReach &&
           static_cast<float>(BoxVolumes.y2[b]) > y;
}

// Moving along `along` into the near face of a box that overlaps `acrossAt` on the other axis,
// the enemy steps up onto it when its top is within an edge of the feet, or stops at the face.
void PushOutOfBoxesAlong(const BoxAxis& along, const BoxAxis& across, float acrossAt, const Vec3& p,
                         const Vec3& o, Vec3& q) {
    const std::int32_t last = BoxVolumes.count < kBoxVolumeSlots ? BoxVolumes.count : kBoxVolumeSlots - 1;
    const float now = p.*along.at, before = o.*along.at;
    for (int b = 0; b <= last; ++b) {
        if (!BoxInReach(b, p.y)) continue;
        const float low = static_cast<float>((BoxVolumes.*along.low)[b]);
        const float high = static_cast<float>((BoxVolumes.*along.high)[b]);
        const float acrossLow = static_cast<float>((BoxVolumes.*across.low)[b]);
        const float acrossHigh = static_cast<float>((BoxVolumes.*across.high)[b]);
        const float y2 = static_cast<float>(BoxVolumes.y2[b]);
        const bool overlap = acrossLow < acrossAt + kBoxReach && acrossHigh > acrossAt - kBoxReach;
        if (now > before && low < now + kBoxReach && low + kBoxEdge > now && overlap) {
            if (y2 - kBoxEdge <= p.y) q.y = y2; else q.*along.at = low - kBoxReach;
        } else if (now < before && high > now - kBoxReach && high - kBoxEdge < now && overlap) {
            if (y2 - kBoxEdge <= p.y) q.y = y2; else q.*along.at = high + kBoxReach;
        }
    }
}

// Along x against the boxes beside the old position, then along z beside where x left it.
void CollideWithBoxVolumes(EnemyFrameLocals& f) {
    const Vec3& p = f.position;
    const Vec3& o = f.oldPosition;
    Vec3 q = p;
    PushOutOfBoxesAlong(kBoxAxisX, kBoxAxisZ, o.z, p, o, q);
    PushOutOfBoxesAlong(kBoxAxisZ, kBoxAxisX, q.x, p, o, q);
    if (MapSize == 20) {
        q.x = std::fmin(std::fmax(q.x, -14900.0f), 14900.0f);
        q.z = std::fmin(std::fmax(q.z, -14900.0f), 14900.0f);
    }
    if (q.y > 9900.0f) q.y = 9900.0f;
    f.position = q;
}

void CollideWithEditorWalls(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    Vec3& p = f.position;
    const Vec3& o = f.oldPosition;
    auto blocked = [&](float x, float z) {
        GetEditorMapTile(x, z);
        return static_cast<float>(TileQueryHeight) * 100.0f > p.y;
    };
    auto knock = [&]() {
        if (e.pushSpeed[slot] > 5.0f) {
            f.verticalSpeed = 60.0f;
            e.airborne[slot] = 1;
            e.pushSpeed[slot] = 0.0f;
            PlayBaseSound(BaseSoundId::Hit10Mt);
            e.pendingDamage[slot] = 2;
        }
    };
    if (p.x < o.x ? blocked(p.x - kEditorProbe, p.z) : (p.x > o.x && blocked(p.x + kEditorProbe, p.z))) {
        p.x = o.x;
        knock();
    }
    if (p.z < o.z ? blocked(p.x, p.z - kEditorProbe) : (p.z > o.z && blocked(p.x, p.z + kEditorProbe))) {
        p.z = o.z;
        knock();
    }
}

void CollideWithGridWalls(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    Vec3& p = f.position;
    const Vec3& o = f.oldPosition;
    const float m = static_cast<float>(MapOriginOffset);
    auto probe = [](float x, float z) {
        GetAreaGridHeight(x, z);
        return ScratchInt > 0;
    };
    auto knock = [&]() {
        if (!(e.pushSpeed[slot] > 5.0f)) return;
        e.pushSpeed[slot] = 0.0f;
        if (NullifiesPhysical(slot) || IsEnemyRace(e.race[slot], EnemyRaceId::Slime)) return;
        f.verticalSpeed = 60.0f;
        e.airborne[slot] = 1;
        PlayBaseSound(BaseSoundId::Hit10Mt);
        e.pendingDamage[slot] = 2;
    };
    if (p.x < o.x && probe(p.x - kGridProbe, p.z)) {
        p.x = 250.0f * static_cast<float>(GridQueryCell.x - GridCellOffset.x) + 325.0f - m - 10000.0f + GridPageOrigin.x;
        knock();
    } else if (p.x > o.x && probe(p.x + kGridProbe, p.z)) {
        p.x = 250.0f * static_cast<float>(GridQueryCell.x - GridCellOffset.x) - 75.0f - m - 10000.0f + GridPageOrigin.x;
        knock();
    }
    if (p.z < o.z && probe(p.x, p.z - kGridProbe)) {
        p.z = 10075.0f + m - 250.0f * static_cast<float>(GridQueryCell.z - GridCellOffset.z) + GridPageOrigin.z;
        knock();
    } else if (p.z > o.z && probe(p.x, p.z + kGridProbe)) {
        p.z = 9675.0f + m - 250.0f * static_cast<float>(GridQueryCell.z - GridCellOffset.z) + GridPageOrigin.z;
        knock();
    }
}

void RunCollision(int slot, EnemyFrameLocals& f, StagePolygons& stage) {
    EnemySlotArrays& e = EnemySlots;
    const std::int32_t kind = e.kind[slot];
    if (BlockGridPresent == 0) CollideWithStage(slot, f, stage);
    if (WallMethodIs(WallMethodKind::EditorTileMap)) CollideWithEditorFloor(slot, f);
    EnemyTargetPoint = f.position;
    if (WallMethodFrom(WallMethodKind::AreaGrids)) CollideWithBoxVolumes(f);
    if (WallMethodIs(WallMethodKind::StageModel)) ClampToRoom(f.position, kind);
    if (WallMethodIs(WallMethodKind::EditorTileMap)) CollideWithEditorWalls(slot, f);
    CollideWithGridWalls(slot, f);
    if (kind >= 51 && kind <= 59) f.position = f.oldPosition;
    if (kind < kFirstStoryCharacterKind) ClampToRoom(f.position, kind);
    if (f.position.y < RoomLimits[kLimitEnemyFloor] && kind >= 80) {
        f.position.y = RoomLimits[kLimitEnemyFloor];
        f.verticalSpeed = 0.0f;
        e.airborne[slot] = 0;
    }
    if (f.position.y > RoomLimits[kLimitCeiling] && RoomLimits[kLimitCeiling] > 2000.0f) f.position.y = RoomLimits[kLimitCeiling];
    e.x[slot] = f.position.x;
    e.y[slot] = f.position.y;
    e.z[slot] = f.position.z;
    EnemyTargetPoint = f.position;
}

// ---- step 7 --------------------------------------------------------------------------------
void ShowDeathMeshes(int slot) {
    if (!IsEnemyKind(EnemySlots.kind[slot], EnemyKind::LittleDryad)) return;
    SetEnemyMeshVisible(slot, 0, 2);
    SetEnemyMeshVisible(slot, 1, 1);
}

void StartDeath(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    e.holdTimer[slot] = MotionLength(slot, M::Death);
    e.sealTimer[slot] = 0;
    e.hidden[slot] = 0;
    StartMotion(slot, f, M::Death);
    ShowDeathMeshes(slot);
    PlayBaseSound(BaseSoundId::Gekiha1);

    RollRandomValue(32, 7);
    const std::int32_t r = RandomSlots[7];
    if (r == 12 || DebugOverlayMode == 1) {
        GetEnemyData(e.kind[slot]);
        if (LookupEnemyExtra >= 1) DropAt(DropKind::ItemBoxFalling, LookupEnemyExtra);
    }
    if (r <= 10) DropAt(DropKind::FragmentFalling, 0);
    if (r <= 5) DropAt(DropKind::FragmentFalling, 0);
    if (WearsMoneyCharm()) e.money[slot] *= 2;
    PayOutCoinBurst(e.money[slot]);
}

void FinishDeath(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    const std::int32_t kind = e.kind[slot];
    const std::int32_t race = e.race[slot];
    const Vec3 at = EnemyTargetPoint;
    if (WearsMoneyCharm()) e.exp[slot] = 0;
    PlayerExp += e.exp[slot];
    if (kind >= 1 && kind < kFirstStoryCharacterKind && EnemyPunishCounts[kind] < 100) ++EnemyPunishCounts[kind];
    if (PlayerHp >= 1 && PlayerHp <= 5 && PlayCounterBytes[7] < 99) ++PlayCounterBytes[7];
    if (WeaponStyleIs(WeaponMode::Bow) && PlayCounterBytes[8] < 99) ++PlayCounterBytes[8];
    if (PlayCounters[5] < 10000) ++PlayCounters[5];
    if (kind < kFirstBossKind) {
        if (IsEnemyRaceIn(race, {EnemyRaceId::Mugen, EnemyRaceId::GenYoku, EnemyRaceId::LanternOfIllusion})) {
            PlayBaseSound(BaseSoundId::Gekiha2);
            SpawnEffectModel(EffectModelKind::Burst, 0, at.x, at.y + 5.0f, at.z, 0);
        } else {
            SpawnParticle(ParticleKind::Flash, at.x, at.y + 150.0f, at.z);
        }
    }
    if (IsEnemyKind(kind, EnemyKind::GlasyaLabolas)) {
        f.leftBehindKind = EnemyKindNumber(EnemyKind::GlasyaLabolasHead);
        f.leftBehindAt = at;
        f.leftBehindFacing = static_cast<std::int32_t>(e.angle[slot]);
    }
    if (IsEnemyKind(kind, EnemyKind::MikoMatagi)) {
        LockedBoxId = -1;
        ShowCentreBanner(kMikomatagiBanner);
    }
    if (kind >= kFirstBossKind) {
        if (IsEnemyRaceIn(race, {EnemyRaceId::Mugen, EnemyRaceId::GenYoku})) {
            PlayBaseSound(BaseSoundId::Gekiha2);
            SpawnEffectModel(EffectModelKind::ShakingBurst, 0, at.x, at.y + 5.0f, at.z, 0);
        } else {
            PlayBaseSound(BaseSoundId::Bajyogon2);
            SpawnEffectModel(EffectModelKind::GrowingBurst, 0, at.x, at.y + 5.0f, at.z, 0);
        }
    }
    if (AreaIs(AreaId::KomoriStreet) && smap == 1 && SkillUseCounters[0] > 0) {
        --SkillUseCounters[0];
        SkillUseCounters[2] = 1;
    }
    e.kind[slot] = 0;
    for (int row = 0; row < kAreaObjectRows; ++row)
        if (AreaObjects.wpp[row] == kWaitingObjectKind) AreaObjects.wpp[row] = kWholeScreenTalkKind;
    StartMotion(slot, f, M::Idle);
}

// Field effect 3 sacrifices the green gels and little dryads that are not dying yet.
void SacrificeToTheField(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    e.hp[slot] = 0;
    e.holdTimer[slot] = MotionLength(slot, M::Death);
    PlayBaseSound(BaseSoundId::Gekiha1);
    StartMotion(slot, f, M::Death);
    ShowDeathMeshes(slot);
}

// A hold (the reel of a hit) runs down, twice as fast under a seal; at its end an unsealed
// slot stands.
void RunDownTheHold(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    e.holdTimer[slot] -= e.sealTimer[slot] > 0 ? 2 : 1;
    if (e.holdTimer[slot] <= 1) {
        if (e.sealTimer[slot] == 0) StartMotion(slot, f, M::Move);
        e.holdTimer[slot] = 0;
    }
}

// Each pasted card 44 costs a living slot 1 HP on phase 57 while nothing holds the game,
// except the races from 12 up and the elementals and souls.
void TakePoison(int slot, const EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    const std::int32_t race = e.race[slot];
    if (f.cards.poisonCount >= 1 && e.hp[slot] > 0 && static_cast<std::int32_t>(FramePhase) == 57 &&
        EventState == 0 && PageOpen == 0 && PauseFlag == 0 && race < EnemyRaceNumber(EnemyRaceId::GenYoku) &&
        !IsEnemyRaceIn(race, {EnemyRaceId::Elemental, EnemyRaceId::Soul}))
        e.hp[slot] -= f.cards.poisonCount;
}

// A dying slot of race 12 or 13 sparks every sixteenth phase: a glow (large on animation
// frame 0) near its middle, placed by three rolls.
void SparkWhileDying(int slot) {
    const std::int32_t phase = static_cast<std::int32_t>(FramePhase);
    if (!((phase == 0 || phase == 16 || phase == 32 || phase == 48) &&
          IsEnemyRaceIn(EnemySlots.race[slot], {EnemyRaceId::GenYoku, EnemyRaceId::GenOu})))
        return;
    PlayBaseSound(BaseSoundId::Thunder2);
    RollRandomValue(-16, 4);
    RollRandomValue(-16, 5);
    RollRandomValue(-16, 6);
    const Vec3 at = EnemyTargetPoint;
    SpawnParticle(AnimFrame == 0 ? ParticleKind::LargeGlow : ParticleKind::Glow,
                  at.x + 25.0f * static_cast<float>(RandomSlots[4]),
                  at.y + 160.0f + 5.0f * static_cast<float>(RandomSlots[5]),
                  at.z + 25.0f * static_cast<float>(RandomSlots[6]));
}

// One frame of the death motion: its sparks, the cry of kinds 41 to 49 at 15 frames left,
// and the end of the death at the last.
void RunTheDying(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    const std::int32_t kind = e.kind[slot];
    --e.holdTimer[slot];
    SparkWhileDying(slot);
    if (kind >= 41 && kind <= 49 && e.holdTimer[slot] == 15) PlaySoundById(SoundId::Uwaaa);
    if (e.holdTimer[slot] <= 1) FinishDeath(slot, f);
}

// A timed motion that has run out: a move goes on for its own length while its skill runs;
// a finished move, walking and the states 6, 7, 9 and 10 go back to standing for 59 frames;
// state 8 goes on into 9 when the kind has one, else stands.
void EndTheTimedMotion(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    const std::int32_t s = f.motionState;
    if (IsEnemyMotion(s, M::Attack) && e.skillTimer[slot] > 0) {
        e.motionTimer[slot] = MotionLength(slot, M::Attack);
    } else if (IsEnemyMotionIn(s, {M::Attack, M::Notice, M::Grab, M::Lunge, M::Landing, M::Counter})) {
        e.motionTimer[slot] = 59;
        StartMotion(slot, f, M::Move);
    } else if (IsEnemyMotion(s, M::Leap)) {
        if (MotionLength(slot, M::Landing) > 0) {
            SetEnemyMotion(M::Landing, slot);
            f.motionState = EnemyMotionNumber(M::Landing);
            e.motionTimer[slot] = MotionLength(slot, M::Landing);
        } else {
            StartMotion(slot, f, M::Move);
            e.motionTimer[slot] = 0;
        }
    }
}

void RunDeathAndTimers(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    const bool sacrificed = IsEnemyKindIn(e.kind[slot], {EnemyKind::GreenGel, EnemyKind::LittleDryad});
    if (IsEnemySkill(FieldEffect, EnemySkillId::SummonUndine) && !IsEnemyMotion(f.motionState, M::Death) && sacrificed) SacrificeToTheField(slot, f);
    if (e.holdTimer[slot] > 0 && !IsEnemyMotion(f.motionState, M::Death)) RunDownTheHold(slot, f);
    if (e.hidden[slot] > 0) --e.hidden[slot];
    TakePoison(slot, f);
    if (e.hp[slot] <= 0 && !IsEnemyMotion(f.motionState, M::HitReaction) && !IsEnemyMotion(f.motionState, M::Death) && EventState == 0 && PageOpen == 0)
        StartDeath(slot, f);
    if (IsEnemyMotion(f.motionState, M::Death)) RunTheDying(slot, f);
    if (e.motionTimer[slot] > 0 && e.sealTimer[slot] == 0) {
        --e.motionTimer[slot];
        if (e.motionTimer[slot] <= 1) EndTheTimedMotion(slot, f);
    }
}

// ---- step 8b and 10 ------------------------------------------------------------------------
void GateBeforeAttacks(int slot, EnemyFrameLocals& f) {
    EnemyTargetPoint = f.position;
    const std::int32_t s = f.motionState;
    if ((TransitionType > 0 && s != 0) || (EventState > 0 && !IsEnemyMotionIn(s, {M::Idle, M::Notice, M::Move}))) {
        SetEnemyMotion(M::Idle, slot);
        f.motionState = EnemyMotionNumber(M::Idle);
    }
}

void WriteBack(int slot, EnemyFrameLocals& f) {
    EnemySlotArrays& e = EnemySlots;
    if (ScriptCue == 50 && IsEnemyKind(e.kind[slot], EnemyKind::Unnamed128)) {
        SetEnemyMotion(M::Notice, slot);
        f.motionState = EnemyMotionNumber(M::Notice);
        e.motionTimer[slot] = MotionLength(slot, M::Notice);
        ScriptCue = static_cast<std::int8_t>(255);  // the cue is used up
    }
    if (e.turnHold[slot] > 0) --e.turnHold[slot];
    CharacterTransforms.position[slot] = f.position;
    CharacterSlots.motionState[slot] = f.motionState;
    CharacterSlots.verticalSpeed[slot] = f.verticalSpeed;
    SetModelPosition(CharacterSlots.model[slot], f.position);
    e.x[slot] = f.position.x;
    e.y[slot] = f.position.y;
    e.z[slot] = f.position.z;
}

}  // namespace

void PayOutCoinBurst(std::int32_t amount) {
    struct Step {
        std::int32_t value;
        int count;
    };
    constexpr Step kSteps[] = {{500, 4}, {100, 4}, {50, 1}, {10, 4}, {5, 1}};
    std::int32_t left = amount;
    for (const Step& step : kSteps) {
        for (int i = 0; i < step.count; ++i) {
            if (left > step.value) {
                left -= step.value;
                DropAt(DropKind::CoinFalling, step.value);
            }
        }
    }
    for (int i = 0; i < 4; ++i)
        if (left > 1) DropAt(DropKind::CoinFalling, 1);
}

void UpdateEnemy(float dx, float dy, float dz, int slot) {
    if (slot < 0 || slot >= kEnemySlotCount) return;
    EnemyFrameLocals f;
    ScanEnemyCardQueue(slot, f);

    f.position = CharacterTransforms.position[slot];
    f.oldPosition = f.position;
    f.motionState = CharacterSlots.motionState[slot];
    f.verticalSpeed = CharacterSlots.verticalSpeed[slot];

    RunEnemyAttackCycle(slot, f);
    RunFrameTimers(slot, f, dx, dy, dz);
    {
        std::int32_t state = f.motionState;
        float vy = f.verticalSpeed;
        Vec3 p = f.position;
        RunEnemyAttackPattern(slot, EnemySlots.attackIndex[slot], f.position.x, f.position.y,
                              f.position.z, f.motionState, f.verticalSpeed, &state, &vy, &p.x,
                              &p.y, &p.z);
        f.motionState = state;
        f.verticalSpeed = vy;
        f.position = p;
    }
    RunSpecialMovement(slot, f);
    RunSeparationAndGravity(slot, f, dx, dz);

    StagePolygons stage;
    RunCollision(slot, f, stage);

    RunDeathAndTimers(slot, f);
    ApplyEnemyHitsTaken(slot, f);
    GateBeforeAttacks(slot, f);
    if (EventState == 0 && TransitionType == 0) RunEnemyNamedAttacks(slot, f);

    WriteBack(slot, f);
    FreeCollisionResultList(&stage.list);
    // After the write-back, so the freed slot can take the second form even when every
    // other slot is busy, and this frame's values do not overwrite it.
    if (f.leftBehindKind > 0) {
        const Vec3 at = f.leftBehindAt;
        SpawnEnemy(f.leftBehindKind, at.x, at.y, at.z, f.leftBehindFacing);
    }
}
