// The pickups and the depth-sorted effect pass of the frame drawing.
#include "game/effect_pass.h"

#include <algorithm>
#include <cmath>

#include "combat/bullet_kinds.h"
#include "combat/combat_state.h"
#include "combat/drop_kinds.h"
#include "combat/effect_models.h"
#include "combat/particle_kinds.h"
#include "core/frame_state.h"
#include "core/line_effects.h"
#include "core/maths.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "game/effect_pass_table.h"
#include "game/particle_drawing.h"
#include "heroine/player_model.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/equipment_ids.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/surface_scroll.h"

namespace {

// Draws the pickups and markers first, then the bullets, particles and shots from far to near.
// BuildDepthKeys gives each live slot a distance bucket and clears its drawn flag; DrawSorted then
// walks the buckets downward and sends each match to its drawing routine, so the keys must be
// built after the last movement of the frame. Sprites get their image and size from tables, while
// the rest are shared models that are placed again for each object. Depth writing is off during
// the sorted part and is restored at the end.
constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
// Buckets drawn by the sorted draw, farthest first: 50 down to 2 (250 units each).
constexpr std::int32_t kFarthestBucket = 50;
// Buckets 0 and 1, closer than 500 units to the eye, are never visited, nor is anything from 12750
// units on.
constexpr std::int32_t kNearestBucket = 2;
// Bucket given to a slot whose distance is not a finite number below this (never drawn).
constexpr float kBucketLimit = 1.0e9f;
// Lies outside the range of the bucket loop, so it can never match.
constexpr std::int32_t kUndrawnBucket = 0x7FFFFFFF;

bool Skipped() { return FrameSkip.skipFlag != 0; }

// The turn follows FramePhase: at 6 degrees per phase step, phase 15 gives 90 degrees and 60 steps
// make a full turn.
Vec3 Spin(float perPhase) { return Vec3{0.0f, FramePhase * perPhase * kRadiansPerDegree, 0.0f}; }
// The sign is flipped because the models turn the opposite way to the game's angles.
Vec3 Heading(float degrees) { return Vec3{0.0f, -degrees * kRadiansPerDegree, 0.0f}; }

// The settings stay on the model handle, and one model serves many objects, so each user must
// place it again before drawing.
void Place(int model, float scale, Vec3 rotation, Vec3 position) {
    SetModelScale(model, Vec3{scale, scale, scale});
    SetModelRotation(model, rotation);
    SetModelPosition(model, position);
}

template <std::size_t N>
int CellOf(const std::array<int, N>& cells, int cell) {
    // Out-of-range cells become -1, which Billboard ignores, so a bad table row or sub-kind draws
    // nothing instead of reading outside the array.
    if (cell < 0 || cell >= static_cast<int>(N)) return -1;
    return cells[static_cast<std::size_t>(cell)];
}

// Each cell lasts 12 phase steps: phase 30 shows cell 2.
int PhaseCell() { return static_cast<int>(FramePhase / 12.0f); }

int SpriteImage(EffectSpriteImage image, int cell, int subKind, int index) {
    switch (image) {
        case EffectSpriteImage::Tama01: return CellOf(EffectCells.tama01, cell);
        // Sub-kinds start three cells in: sub-kind 0 uses cell 3, and -3 would use cell 0.
        case EffectSpriteImage::Tama01SubKind: return CellOf(EffectCells.tama01, subKind + 3);
        case EffectSpriteImage::Tama02Phase: return CellOf(EffectCells.tama02, PhaseCell());
        case EffectSpriteImage::Tama03Phase: return CellOf(EffectCells.tama03, PhaseCell());
        case EffectSpriteImage::Koudan: return CellOf(EffectCells.koudan, cell);
        case EffectSpriteImage::KoudanIndex: return CellOf(EffectCells.koudan, index);
    }
    return -1;
}

void Billboard(int image, Vec3 at, float size, int alpha) {
    if (image < 0) return;
    // With alpha 0 the current blend mode is used untouched; otherwise the mode is put back after
    // the draw so that it does not leak into later ones.
    if (alpha > 0) SetBlendMode(BlendAlpha, alpha);
    DrawBillboard(at, 0.5f, 0.5f, size, 0.0f, image, 1);
    if (alpha > 0) SetBlendMode(BlendNone, 0);
}

// The bucket of a point: its distance from the camera eye in 250-unit steps.
std::int32_t DepthBucketOf(float x, float y, float z) {
    float d = 0.0f;
    Distance3DScaled(CameraPosition.x, CameraPosition.y, CameraPosition.z, x, y, z, d);
    // Written as a negated comparison so that NaN, which compares false, is caught too. It also
    // keeps huge values away from the integer cast, where they would be undefined.
    if (!(d < kBucketLimit)) return kUndrawnBucket;
    // The fraction is dropped: a point 1300 units away has d 5.2 and goes into bucket 5.
    return static_cast<std::int32_t>(d);
}

void DrawDrops() {
    for (int i = 0; i < kDropSlots; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        const std::int32_t kind = DropPool.kind[s];
        const Vec3 at{DropPool.x[s], DropPool.y[s], DropPool.z[s]};
        if (IsCoinDrop(kind)) {
            const int coin = AreaModelHandles.coin;
            const bool falling = IsDropKind(kind, DropKind::CoinFalling);
            // A falling coin turns 45 degrees per frame, so frame 3 is at 135. A resting coin sets
            // 0 explicitly, or it would keep the turn of the last falling coin drawn with this
            // model.
            const float spin = falling ? static_cast<float>(DropPool.frame[s]) * 45.0f * kRadiansPerDegree : 0.0f;
            SetModelRotation(coin, Vec3{0.0f, spin, 0.0f});
            SetModelPosition(coin, at);
            DrawModelMesh(coin, falling ? 0 : 1);
        } else if (IsFragmentDrop(kind)) {
            // Fragments have no model; they borrow the shot sprite table under kind 900, raised 64
            // units.
            DrawShotBillboard(900, at.x, at.y + 64.0f, at.z, 0, 0);
        } else if (IsItemBoxDrop(kind)) {
            const int box = AreaModelHandles.itemBox;
            const std::int32_t item = DropPool.item[s];
            // The item number picks the box's look. Numbers in the gaps (60 to 99, 120 to 999 and
            // negatives) keep -1, and nothing is drawn for them.
            int frame = -1;
            if (item >= 100 && item <= 119) frame = 0;
            else if (item >= 0 && item <= 59) frame = 3;
            else if (item >= 1000) frame = 1;
            if (frame < 0) continue;
            SetModelPosition(box, at);
            DrawModelFrame(box, frame);
        }
    }
}

void DrawMarkers() {
    for (int i = 0; i < kMarkerSlots; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        if (MarkerPool.kind[s] <= 0) continue;
        SetModelPosition(MarkerModel, Vec3{MarkerPool.x[s], MarkerPool.y[s], MarkerPool.z[s]});
        // Kinds start at 1 and meshes at 0, so kind 1 draws mesh 0; 0 or less marks an empty slot.
        DrawModelMesh(MarkerModel, MarkerPool.kind[s] - 1);
    }
}

void BuildDepthKeys() {
    for (int i = 0; i < kBulletSlots; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        const bool live = BulletPool.kind[s] != 0;
        // Free slots are marked as already drawn, which lets the sorted draw skip them with one
        // test. Their bucket keeps an old value that is never looked at.
        BulletPool.drawnThisFrame[s] = live ? 0 : 1;
        if (live) BulletPool.depthBucket[s] = DepthBucketOf(BulletPool.x[s], BulletPool.y[s], BulletPool.z[s]);
    }
    for (int i = 0; i < kShotSlots; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        const bool live = !ShotKindIs(i, ShotKind::Free);
        ShotPool.drawnThisFrame[s] = live ? 0 : 1;
        if (live) ShotPool.depthBucket[s] = DepthBucketOf(ShotPool.x[s], ShotPool.y[s], ShotPool.z[s]);
    }
    for (int i = 0; i < kParticleSlots; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        const bool live = !IsParticleKind(ParticlePool.kind[s], ParticleKind::Free);
        ParticlePool.drawnThisFrame[s] = live ? 0 : 1;
        if (live) {
            ParticlePool.depthBucket[s] = DepthBucketOf(ParticlePool.x[s], ParticlePool.y[s], ParticlePool.z[s]);
        }
    }
}

void DrawBossFloorMark() {
    const std::int32_t kind = EnemySlots.kind[0];
    // Only enemy slot 0 is considered, and the treant's mark also needs SkillUseCounters[0] to be
    // 0.
    if (!(IsEnemyKind(kind, EnemyKind::BiggestMonsterBird) ||
          (IsEnemyKind(kind, EnemyKind::MasterTreant) && SkillUseCounters[0] == 0)))
        return;
    const int setA = PlayerRecord.buki3Model;
    // Depth writing is off so the flat mark does not hide what is drawn after it, and it must go
    // back on because shots use the same model.
    SetModelZBufferWrite(setA, 0);
    Place(setA, 3.0f, Vec3{0.0f, -FramePhase * 3.0f * kRadiansPerDegree, 0.0f},
          Vec3{EnemySlots.x[0], IsEnemyKind(kind, EnemyKind::MasterTreant) ? 8.0f : 2008.0f, EnemySlots.z[0]});
    DrawModelFrame(setA, 11);
    SetModelZBufferWrite(setA, 1);
}

void DrawEarlyGradeFrame() {
    const int stage = AreaModelHandles.stage;
    const int grade = RoomModelFrames.gradeFrame;
    // All conditions must hold: the room has a grade frame, is not an editor tile map, ccp is not
    // 1 and the particle mode is 1.
    if (!(grade > 0 && !EditorTileMapRoom() && CameraZones.ccp != 1 && RoomParticleMode == 1)) return;
    const bool shadowed = ShadowMap.mode != 0;
    // The shadow map is bound only around this draw; the handle -1 releases slot 0 so that later
    // draws are not shadowed.
    if (shadowed) SetUseShadowMap(0, ShadowMap.handle);
    SetModelFrameVisible(stage, grade, 1);
    DrawModelFrame(stage, grade);
    if (shadowed) SetUseShadowMap(0, -1);
}

bool DamageReadoutWorn() {
    // Every equipment set is searched, so the spectacles count even in a set other than the first.
    for (const auto& set : EquipmentSets) {
        if (IsEquipment(set[kEquipHead], EquipmentId::Spectacles)) return true;
    }
    return false;
}

void DrawBullet(std::size_t s) {
    const std::int32_t kind = BulletPool.kind[s];
    const std::int32_t subKind = BulletPool.subKind[s];
    const float x = BulletPool.x[s], y = BulletPool.y[s], z = BulletPool.z[s];
    if (IsSpriteBulletKind(kind)) DrawBulletBillboard(kind, x, y, z, 0, subKind);
    if (subKind >= 0 && DamageReadoutWorn()) {
        const Vec3 screen = WorldToScreen(Vec3{x, y, z});
        // Screen depth lies between 0 and 1 only for points between the near and far clip planes;
        // without this test a bullet behind the camera could show its number.
        if (screen.z > 0.0f && screen.z < 1.0f) {
            DrawNumberSmall(static_cast<std::int32_t>(screen.x) - 64, static_cast<std::int32_t>(screen.y) - 32,
                            BulletPool.damage[s], 0);
        }
    }
    const int special = AreaModelHandles.special;
    // The special model slot holds different models at different times. The id is checked before
    // each use because a frame number such as 4 or 6 belongs to one particular model.
    const std::int8_t specialId = CachedModelId(ModelCacheEntry::Special);
    if (IsBulletKind(kind, BulletKind::FollowingMarker) && specialId == 30) {
        Place(special, 2.0f, Spin(6.0f), Vec3{x, y, z});
        DrawModelFrame(special, 4);
    }
    if (IsBulletKind(kind, BulletKind::SlowSpiral) && AreaIs(AreaId::TokiyomiShrine) && specialId == 30 && subKind == 1) {
        Place(special, 2.0f, Spin(6.0f), Vec3{x, y, z});
        DrawModelFrame(special, 5);
        DrawModelFrame(special, 6);
    }
    if (IsBulletKind(kind, BulletKind::Bouncing) && specialId == 24) {
        Place(special, 2.0f, Spin(6.0f), Vec3{x, y + 50.0f, z});
        // The bullet's timer selects the frame: timer 0 draws frame 6 and timer 2 draws frame 8.
        DrawModelFrame(special, BulletPool.timer[s] + 6);
    }
    if (IsBulletKind(kind, BulletKind::LowWave)) {
        const int skill = PlayerRecord.wazaModel;
        Place(skill, 2.0f, Spin(6.0f), Vec3{x, y + 500.0f, z});
        DrawModelMesh(skill, AnimFrame + 17);
    }
}

// The card model turned by the shot's pitch and heading, at the shot.
void PlaceCard(int card, std::size_t s) {
    // Scale is not set here, so the card model is drawn at whatever scale it already has.
    SetModelRotation(card, Vec3{ShotPool.pitch[s] * kRadiansPerDegree, -ShotPool.angle[s] * kRadiansPerDegree, 0.0f});
    SetModelPosition(card, Vec3{ShotPool.x[s], ShotPool.y[s], ShotPool.z[s]});
}

int CardMesh(std::int32_t card) {
    switch (card) {
        // Codes ten apart share a mesh. Codes without a case, including 9 and 19, fall to mesh 6;
        // DrawShot adds the extra meshes for those two.
        case 4: case 14: return 7;
        case 5: case 15: return 8;
        case 6: case 16: return 9;
        case 7: case 17: return 10;
        case 8: case 18: return 13;
        case 44: case 29: return 14;
        default: return 6;
    }
}

void DrawShot(std::size_t s) {
    using enum ShotKind;
    const std::int32_t number = ShotPool.kind[s];
    // Both forms are kept: kind for exact tests, number for the range tests further down, which
    // rely on the numeric order of ShotKind.
    const ShotKind kind = static_cast<ShotKind>(number);
    const float x = ShotPool.x[s], y = ShotPool.y[s], z = ShotPool.z[s];
    const float angle = ShotPool.angle[s];
    const float life = ShotPool.life[s];
    const int setA = PlayerRecord.buki3Model;
    const int card = AreaModelHandles.card;
    if (IsBillboardShotKind(number)) DrawShotBillboard(number, x, y, z, 0, ShotPool.extra[s]);
    if (kind == LandedObject) DrawZigzagBolt3D(5, x, y + 25.0f, z, 4.0f);
    if (kind == SlowSweeper || kind == FastSweeper) {
        float scale = 0.0f;
        if (kind == SlowSweeper) {
            // The shot grows as life falls: 0.1 at life 180, 1.1 at 170, and the limit of 2 from
            // life 161 down.
            scale = std::min((180.0f - life) * 0.1f + 0.1f, 2.0f);
        } else {
            const float c = static_cast<float>(CardCollect.carried);
            // The size limit rises with the cards carried: 10 cards allow 1.5, or 4.5 while
            // ArousalActive is not 0.
            const float cap = ArousalActive == 0 ? c * 0.1f + 0.5f : c * 0.3f + 1.5f;
            scale = std::min((600.0f - life) * 0.05f + 0.1f, cap);
        }
        Place(setA, scale, Heading(angle), Vec3{x, y, z});
        DrawModelFrame(setA, kind == SlowSweeper ? 20 : 21);
    }
    if (kind == ReturningCard || kind == StraightCard) {
        Place(setA, 0.5f, Heading(angle), Vec3{x, y - 16.0f, z});
        DrawModelFrame(setA, 18);
    }
    if (kind == SpiralSpark) {
        // Heading negates its argument, so the model's yaw comes out as angle - 90 degrees.
        Place(setA, 2.0f, Heading(90.0f - angle), Vec3{x, y - 16.0f, z});
        DrawModelFrame(setA, 14);
        DrawModelFrame(setA, 19);
    }
    if (kind == ShardRing) {
        // Grows from 0.1 at life 90 to its limit of 2 at life 71.
        const float scale = std::min((90.0f - life) * 0.1f + 0.1f, 2.0f);
        Place(setA, scale, Vec3{0.0f, life * 4.0f * kRadiansPerDegree - angle, 0.0f}, Vec3{x, y - 1000.0f, z});
        DrawModelFrame(setA, 12);
        DrawModelFrame(setA, 13);
    }
    if (kind == FastBowCard) {
        PlaceCard(card, s);
        DrawModelMesh(card, 11);
        DrawModelMesh(card, 12);
    }
    // FastBowCard has been drawn just above with its own two meshes and is left out here so it is
    // not drawn twice.
    if (IsBowCardKind(number) && kind != FastBowCard) {
        const std::int32_t code = ShotPool.card[s];
        const bool thunder = code == 9 || code == 19;
        PlaceCard(card, s);
        DrawModelMesh(card, CardMesh(code));
        // Codes 9 and 19 add two meshes around the others while the card flies: 15 before meshes
        // 11 and 12, and 16 last.
        if (IsFlyingBowCardKind(number) && thunder) DrawModelMesh(card, 15);
        if (number <= ShotKindNumber(HomingBowCard)) {
            DrawModelMesh(card, 11);
            DrawModelMesh(card, 12);
        }
        if (IsFlyingBowCardKind(number) && thunder) DrawModelMesh(card, 16);
    }
    if (number >= ShotKindNumber(LyingCard) && number < ShotKindNumber(CardBlast)) {
        PlaceCard(card, s);
        // The mesh is the distance from LyingCard: LyingCard itself is mesh 0 and the next kind is
        // mesh 1. Inserting a kind in this range shifts the meshes of those after it.
        DrawModelMesh(card, kind == KnockedUpCard ? 2 : number - ShotKindNumber(LyingCard));
    }
    const int burst = AreaModelHandles.cardBurst;
    if (number >= ShotKindNumber(CardBlast) && number <= ShotKindNumber(WindBlast)) {
        SetModelRotation(burst, Vec3{0.0f, -angle * kRadiansPerDegree, 0.0f});
        SetModelPosition(burst, Vec3{x, y, z});
        // Each blast kind owns four meshes in a row and life, cut to a whole number, picks one:
        // two kinds after CardBlast with life 3 gives 3 + 8 = 11. A life of 4 or more would reach
        // into the next kind's meshes.
        DrawModelMesh(burst, static_cast<int>(life) + 4 * (number - ShotKindNumber(CardBlast)));
    }
    if (number >= ShotKindNumber(WallCardBlast) && number <= ShotKindNumber(WallWindBlast)) {
        // The same meshes and numbering as the blasts above, tipped by 90 degrees to stand against
        // a wall.
        SetModelRotation(burst, Vec3{1.5707964f, -angle * kRadiansPerDegree, 0.0f});
        SetModelPosition(burst, Vec3{x, y, z});
        DrawModelMesh(burst, static_cast<int>(life) + 4 * (number - ShotKindNumber(WallCardBlast)));
    }
}

void DrawSorted() {
    // Within one bucket the order is by slot, not distance, with bullets ahead of particles and
    // shots.
    for (std::int32_t b = kFarthestBucket; b >= kNearestBucket; --b) {
        for (int i = 0; i < kBulletSlots; ++i) {
            const std::size_t s = static_cast<std::size_t>(i);
            if (BulletPool.drawnThisFrame[s] != 0 || BulletPool.depthBucket[s] != b) continue;
            BulletPool.drawnThisFrame[s] = 1;
            DrawBullet(s);
        }
        for (int i = 0; i < kParticleSlots; ++i) {
            const std::size_t s = static_cast<std::size_t>(i);
            if (ParticlePool.drawnThisFrame[s] == 0 && ParticlePool.depthBucket[s] == b) {
                ParticlePool.drawnThisFrame[s] = 1;
                DrawEffectParticle(i);
            }
            // Shots share the particle loop, so this reaches every shot only while kShotSlots is
            // no larger than kParticleSlots.
            if (i < kShotSlots && ShotPool.drawnThisFrame[s] == 0 && ShotPool.depthBucket[s] == b) {
                ShotPool.drawnThisFrame[s] = 1;
                DrawShot(s);
            }
        }
    }
}

}  // namespace

void DrawBulletBillboard(std::int32_t kind, float x, float y, float z, std::int32_t ignored,
                         std::int32_t subKind) {
    (void)ignored;
    const BulletKindGroup group = IsBulletKindIn(kind, {BulletKind::Plunging, BulletKind::Sparking})
                                      ? BulletKindGroup::Large
                                      : BulletKindGroup::Other;
    bool groupDrawn = false;
    for (const BulletSpriteRow& row : BulletSpriteTable) {
        if (subKind < row.subKindLo || subKind > row.subKindHi) continue;
        // Only the first row of the bullet's own group that fits the sub-kind counts, so row order
        // in the table matters. The extra low-wave rows are not limited this way.
        const bool own = row.group == group && !groupDrawn;
        const bool extra = row.group == BulletKindGroup::LowWaveExtra && IsBulletKind(kind, BulletKind::LowWave);
        if (!own && !extra) continue;
        // Set before the developer test: a hidden developer-only row still uses up the group's
        // match, and no later row replaces it.
        if (own) groupDrawn = true;
        if (row.developerOnly != 0 && !DebugOverlayOn()) continue;
        Billboard(SpriteImage(row.image, row.cell, subKind, 0), Vec3{x, y + row.yOffset, z}, row.size, 0);
    }
}

void DrawShotBillboard(std::int32_t kind, float x, float y, float z, std::int32_t ignored,
                       std::int32_t cell) {
    (void)ignored;
    // Unlike the bullet table, each matching row is drawn, so one shot can be built from several
    // layered sprites.
    for (const ShotSpriteRow& row : ShotSpriteTable) {
        if (kind < row.kindLo || kind > row.kindHi) continue;
        // A negative cellLo means the row fits whatever cell is given.
        if (row.cellLo >= 0 && (cell < row.cellLo || cell > row.cellHi)) continue;
        Billboard(SpriteImage(row.image, row.cell, 0, cell), Vec3{x, y, z}, row.size, row.alpha);
    }
}

void DrawEffectPass() {
    SetZBufferUse3D(1);
    SetZBufferWrite3D(1);
    // Fog is not switched on again in this pass, so it stays off for what follows.
    if (FogPreset > 0) SetFogEnabled(0);
    DrawDrops();
    DrawMarkers();
    // The loop stops before the door slot, so the door model is not drawn by this pass.
    for (int slot = 0; slot < kEffectModelDoorSlot; ++slot) DrawEffectModel(slot);
    if (WishRing.step >= 1) {
        const Vec3 p = PlayerFramePosition;
        DrawOctagonRing3D(7, p.x, p.y + 25.0f, p.z, WishRing.radius);
    }
    BuildDepthKeys();
    // A skipped frame still draws the pickups, markers, effect models and wish ring above; only
    // the parts from here on are left out.
    if (!Skipped()) {
        DrawBossFloorMark();
        DrawEarlyGradeFrame();
        // A frame index below 0 means the room has no such surface.
        if (RoomModelFrames.ugaFrame >= 0) DrawSurfaceTriangles(SurfaceKind::Uga, 0.0f, 0.0f, 0.0f);
        if (RoomModelFrames.ugbFrame >= 0) DrawSurfaceTriangles(SurfaceKind::Ugb, 0.0f, 0.0f, 0.0f);
    }
    // Sprites are still tested against the solid scene but no longer write depth, so the
    // transparent edges of one cannot cut holes in another. That is why they need the far-to-near
    // order.
    SetZBufferWrite3D(0);
    if (!Skipped()) DrawSorted();
    // Restored on skipped frames as well, since later solid drawing depends on it.
    SetZBufferWrite3D(1);
}
