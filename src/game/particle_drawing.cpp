// Effect particle drawing.
#include "game/particle_drawing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "combat/combat_state.h"
#include "combat/particle_kinds.h"
#include "core/frame_state.h"
#include "core/ui_images.h"
#include "game/particle_drawing_table.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "world/area_state.h"

namespace {

// Draws one effect particle from its pool slot. DrawEffectParticle reads the slot's kind, age and
// position and offers them to separate routes: the sprite table, the spark image, the mote image
// and the effect models. Sprites and single images end in Billboard, which sets and clears the
// blending; model kinds are placed first and then drawn by mesh or frame number. Several kinds
// share one model handle, so each sets its own scale, rotation and position before drawing. The
// pool is only read here, and the growth, fading and staging of an effect are worked out afresh
// from its age.
constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;

// The image handle of a sheet cell, or -1 for a cell outside the sheet.
template <std::size_t N>
int CellOf(const std::array<int, N>& cells, int cell) {
    // Cells are computed from table rows, kinds and ages, so a wrong row can point past its sheet.
    // The -1 makes Billboard draw nothing instead of the array being read out of bounds.
    if (cell < 0 || cell >= static_cast<int>(N)) return -1;
    return cells[static_cast<std::size_t>(cell)];
}

// Sousai and Sword05 are single pictures, so their cell is ignored; the other sheets go through
// the range check of CellOf.
int SheetImage(EffectSheet sheet, int cell) {
    switch (sheet) {
        case EffectSheet::Kihon01: return CellOf(EffectCells.kihon01, cell);
        case EffectSheet::Hit02l: return CellOf(EffectCells.hit02l, cell);
        case EffectSheet::Hit03: return CellOf(EffectCells.hit03, cell);
        case EffectSheet::Hit04: return CellOf(EffectCells.hit04, cell);
        case EffectSheet::Yuge: return CellOf(EffectCells.yuge, cell);
        case EffectSheet::Hibana1: return CellOf(EffectCells.hibana1, cell);
        case EffectSheet::Koudan: return CellOf(EffectCells.koudan, cell);
        case EffectSheet::Anchor: return CellOf(AnchorImages, cell);
        case EffectSheet::Sousai: return UiSheets.cancel;
        case EffectSheet::Sword05: return UiSheets.swordTrail;
    }
    return -1;
}

// The alpha value that means "no blending" (any other value blends, clamped to 0..255).
constexpr int kNoBlend = INT32_MIN;

// A centred, transparent, unflipped billboard.
void Billboard(int image, float x, float y, float z, float size, float angle, int alpha) {
    // Catches the -1 of SheetImage and CellOf before the blend mode is touched.
    if (image < 0) return;
    const bool blended = alpha != kNoBlend;
    // Clamping here lets the alpha rules run past their range: 255 - 6 * frame is -3 at frame 43
    // and is drawn as 0.
    if (blended) SetBlendMode(BlendAlpha, std::clamp(alpha, 0, 255));
    DrawBillboard(Vec3{x, y, z}, 0.5f, 0.5f, size, angle, image, 1);
    // The blend mode stays in force for later draws, so without this reset whatever is drawn next
    // would inherit the particle's alpha.
    if (blended) SetBlendMode(BlendNone, 0);
}

// The alpha of a row at this frame; kNoBlend for no blending.
int RowAlpha(const EffectSpriteRow& row, int frame) {
    switch (row.alphaRule) {
        case EffectAlphaRule::None: return kNoBlend;
        case EffectAlphaRule::Linear: return row.alphaBase + row.alphaPerFrame * frame;
        case EffectAlphaRule::FadeInOut:
            // Climbs from 15 at frame 0 to 251 at frame 59; from frame 60 the sprite is drawn
            // unblended, so the step is hardly visible.
            if (frame < 60) return 4 * frame + 15;
            // Mirrors the fade-in: 251 at frame 301, 3 at frame 363, and -1 at frame 364, which
            // Billboard clamps to 0.
            if (frame > 300) return 255 - (4 * frame - 1200);
            return kNoBlend;
    }
    return kNoBlend;
}

// Turns one table row into a billboard: the row's rule gives the cell, then size and alpha follow
// from the kind's offset within the row and from the frame.
void DrawSpriteRow(const EffectSpriteRow& row, std::int32_t kind, float x, float y, float z,
                   std::int32_t frame) {
    int cell = 0;
    if (row.cellRule == EffectCellRule::FrameWindow) {
        // Returns instead of clamping, so the sprite disappears after its last frame. Kind 50 has
        // frameMax 3 and shows on frames 0 to 3.
        if (frame < 0 || frame > row.frameMax) return;
        cell = frame;
    } else {
        int g = 0;
        // The test keeps a divisor of 0 from dividing, and the clamp holds the last picture: with
        // divisor 3 and frameMax 3, frame 12 gives 4 and is held at 3.
        if (row.frameDivisor > 0) g = std::clamp(frame / row.frameDivisor, 0, static_cast<int>(row.frameMax));
        // For kind 12 in the row of kinds 10 to 16 at frame 7, g is 7 / 3 = 2 and the cell is 0 +
        // 2 * 4 + 2 = 10.
        cell = row.cell + (kind - row.kindLo) * row.perKind + g;
    }
    // Kind 71 in the row of 70 and 71 gets 240 + 240 * 1 = 480, while kind 135 loses 25 a frame
    // from 400.
    const float size = row.size + row.sizePerKind * static_cast<float>(kind - row.kindLo) +
                       row.sizePerFrame * static_cast<float>(frame);
    Billboard(SheetImage(row.sheet, cell), x, y + row.yOffset, z, size, row.angle, RowAlpha(row, frame));
}

// --- the model-drawn kinds ----------------------------------------------------------------

Vec3 Heading(float degrees) { return Vec3{0.0f, -degrees * kRadiansPerDegree, 0.0f}; }
// FramePhase runs from 0 to 59 and wraps. A perPhase of 6 makes one whole turn in those 60 steps
// and 60 makes ten, so neither jumps at the wrap.
Vec3 Spin(float perPhase) { return Vec3{0.0f, FramePhase * perPhase * kRadiansPerDegree, 0.0f}; }

// These settings stay on the model until the next call, so a kind that drew without placing would
// appear where the previous particle left the shared model.
void Place(int model, Vec3 scale, Vec3 rotation, Vec3 position) {
    SetModelScale(model, scale);
    SetModelRotation(model, rotation);
    SetModelPosition(model, position);
}
void Place(int model, float scale, Vec3 rotation, Vec3 position) {
    Place(model, Vec3{scale, scale, scale}, rotation, position);
}
void Meshes(int model, std::initializer_list<int> meshes) {
    for (int m : meshes) DrawModelMesh(model, m);
}
void Frames(int model, std::initializer_list<int> frames) {
    for (int f : frames) DrawModelFrame(model, f);
}

// The kinds drawn as meshes or frames of the effect models; any other kind draws nothing.
void DrawModelParticle(std::int32_t kind, std::int32_t age, Vec3 at, float vx) {
    const int skill = PlayerRecord.wazaModel;
    const int setA = PlayerRecord.buki3Model;
    const int setB = PlayerRecord.buki4Model;
    const int special = AreaModelHandles.special;
    const float a = static_cast<float>(age);
    const Vec3 up2{at.x, at.y + 2.0f, at.z};
    using enum ParticleKind;
    switch (static_cast<ParticleKind>(kind)) {
        case LungeSlash:
            Place(skill, 1.0f, Heading(vx), at);
            // The slash is staged by age: mesh 1 for ages 0 to 2, mesh 3 for 3 to 5, then meshes 4
            // and 5, the same pair LungeSlashEnd draws from its start.
            if (age <= 2) Meshes(skill, {1});
            else if (age <= 5) Meshes(skill, {3});
            else Meshes(skill, {4, 5});
            return;
        case LungeSlashEnd: Place(skill, 1.0f, Heading(vx), at); Meshes(skill, {4, 5}); return;
        case HeroineSwirl: Place(skill, 2.0f, Spin(60.0f), at); Meshes(skill, {26}); return;
        case LargeHeroineSwirl: Place(skill, 4.0f, Spin(60.0f), at); Meshes(skill, {6}); return;
        // The added 2 keeps the ring from having scale 0 at age 0: it starts at 0.2, reaches 1.0
        // at age 8 and goes on growing with no upper bound.
        case SpinningRing: Place(skill, (a + 2.0f) * 0.1f, Spin(15.0f), at); Meshes(skill, {21, 22}); return;
        case ArousalRing: Place(skill, (a + 2.0f) * 0.1f, Spin(15.0f), at); Meshes(skill, {23, 24}); return;
        case BowChargeGlow:
            Place(skill, 1.0f, Vec3{0.0f, -FramePhase * kRadiansPerDegree, 0.0f}, up2);
            Meshes(skill, {25});
            return;
        case Freezing: Place(skill, std::min(a * 0.1f, 1.0f), Heading(vx), at); Meshes(skill, {16}); return;
        case MudWall:
        case IceWall: {
            // The first placement draws a fixed mesh at half scale; the same model is then placed
            // again for the wall that grows out of the ground.
            Place(setA, 0.5f, Heading(vx), at);
            Meshes(setA, {IsParticleKind(kind, MudWall) ? 6 : 5});
            const float s = std::min(a * 0.05f, 0.5f);
            // The wall starts 200 below its place and climbs 10 a frame, arriving at age 20. Its
            // scale is already full at age 10, so it finishes growing while still rising.
            const float h = std::min(at.y - 200.0f + 10.0f * a, at.y);
            Place(setA, s, Heading(vx), Vec3{at.x, h, at.z});
            Meshes(setA, {IsParticleKind(kind, MudWall) ? 1 : 4});
            return;
        }
        case Hama:
        case SinHama: {
            // Shrinks from 0.5 to 0.05 at age 18. SinHama's 0.25 is added after the lower bound,
            // so it runs from 0.75 to 0.3.
            const float s = std::max(0.5f - a * 0.025f, 0.05f) + (IsParticleKind(kind, SinHama) ? 0.25f : 0.0f);
            Place(setA, s, Heading(vx), up2);
            Meshes(setA, {9, 10});
            return;
        }
        // Turns by plus vx, the opposite sign to Heading, so the two are not interchangeable here.
        case WindSquare: Place(setA, 1.0f, Vec3{0.0f, vx * kRadiansPerDegree, 0.0f}, up2); Meshes(setA, {22, 23}); return;
        case EarthSquare:
            Place(setA, std::max(3.0f - a * 0.2f, 1.5f), Heading(vx), Vec3{at.x, at.y + 202.0f, at.z});
            Meshes(setA, {24});
            return;
        case SummonSigil:
        case WarpSigil: Place(setB, 3.0f, Heading(vx), up2); Meshes(setB, {IsParticleKind(kind, SummonSigil) ? 4 : 5}); return;
        case WarningSigil: Place(setB, 2.0f, Heading(vx), up2); Meshes(setB, {8}); return;
        // Set B placed as for the warning sigil, then its own mesh 11.
        case Unnamed231: Place(setB, 2.0f, Heading(vx), up2); Meshes(setB, {11}); return;
        case StyleChange: {
            // The width holds at 0.5 through age 10 and narrows to 0.1 by age 18, while the height
            // scale stays 0.5. The effect follows the heroine's current position and ignores the
            // particle's own.
            const float c = std::clamp(1.0f - a * 0.05f, 0.1f, 0.5f);
            const Vec3 p = PlayerFramePosition;
            Place(setA, Vec3{c, 0.5f, c}, Heading(vx), Vec3{p.x, p.y + 200.0f, p.z});
            Meshes(setA, {15});
            // Only the position changes for the second copy, 80 lower; scale and rotation remain
            // from the placement above.
            SetModelPosition(setA, Vec3{p.x, p.y + 120.0f, p.z});
            Meshes(setA, {15});
            return;
        }
        // Grows by 0.5 a frame without a limit, whereas the small gust, small whirl and flare stop
        // at 2.0 from age 10.
        case Gust: Place(setB, a * 0.5f, Spin(6.0f), at); Meshes(setB, {9, 10}); return;
        case Whirl: Place(setB, a * 0.5f, Spin(6.0f), at); Meshes(setB, {11, 12}); return;
        case SmallGust: Place(setB, std::min(a * 0.2f, 2.0f), Spin(6.0f), at); Meshes(setB, {9, 10}); return;
        case SmallWhirl: Place(setB, std::min(a * 0.2f, 2.0f), Spin(6.0f), at); Meshes(setB, {11, 12}); return;
        case Flare: Place(setB, std::min(a * 0.2f, 2.0f), Spin(6.0f), at); Meshes(setB, {0}); return;
        case RisingPiece0:
        case RisingPiece1:
        case RisingPiece2:
        case RisingPiece3: {
            // The piece starts 480 below, rises 80 a frame and is level at age 6. The std::min in
            // the placement holds it there until age 24, and from age 25 it sinks 80 a frame.
            const float h = age <= 23 ? at.y - 480.0f + 80.0f * a : at.y - (80.0f * a - 1920.0f);
            const int stage2 = AreaModelHandles.secondStage;
            Place(stage2, 4.0f, Heading(vx), Vec3{at.x, std::min(h, at.y), at.z});
            // Needs the four kinds numbered in a row, so that their offsets are meshes 0 to 3.
            Meshes(stage2, {kind - ParticleKindNumber(RisingPiece0)});
            return;
        }
        case EnemyTrail: Place(special, 1.0f, Heading(vx), at); Frames(special, {age < 20 ? 9 : 10}); return;
        case EnemyBurst: Place(special, std::min(a * 0.5f, 2.0f), Spin(6.0f), at); Frames(special, {11, 12}); return;
        case EnemyHalo:
            // Shrinks from scale 24 at age 0 to 0.4 from age 99, because the lower bound of 0.1 is
            // applied before the factor 4.
            Place(special, std::max(6.0f - a * 0.06f, 0.1f) * 4.0f, Spin(6.0f), at);
            Frames(special, {4, 5});
            return;
        case Unnamed375: Place(special, std::min(a * 0.5f, 2.0f), Spin(6.0f), at); Frames(special, {7, 8}); return;
        case EnemyAura:
        case ChargingAura:
            Place(special, 2.0f, Heading(vx), Vec3{at.x, at.y + 150.0f, at.z});
            if (IsParticleKind(kind, EnemyAura)) Frames(special, {9, 10});
            else Frames(special, {11, 12});
            return;
        case Blast: Place(setA, std::max(4.0f - a * 0.1f, 0.1f), Vec3{}, at); Frames(setA, {20}); return;
        default: return;
    }
}

}  // namespace

// Serves callers outside the pool as well: DrawWallOutlines marks points with it and passes a
// constant frame 0.
void DrawEffectBillboard(std::int32_t kind, float x, float y, float z, std::int32_t frame) {
    for (const EffectSpriteRow& row : EffectSpriteTable) {
        if (kind < row.kindLo || kind > row.kindHi) continue;
        DrawSpriteRow(row, kind, x, y, z, frame);
    }
}

void DrawEffectParticle(int slot) {
    // The slot is checked before it is used as an index into the pool's arrays.
    if (slot < 0 || slot >= kParticleSlots) return;
    const std::size_t i = static_cast<std::size_t>(slot);
    const std::int32_t kind = ParticlePool.kind[i];
    if (IsParticleKind(kind, ParticleKind::Free)) return;
    const std::int32_t age = ParticlePool.age[i];
    const float x = ParticlePool.x[i], y = ParticlePool.y[i], z = ParticlePool.z[i];

    if (IsSpriteParticle(kind)) DrawEffectBillboard(kind, x, y, z, age);
    if (IsParticleKind(kind, ParticleKind::FallingSpark)) Billboard(SparkImage, x, y, z, 20.0f, 0.0f, kNoBlend);
    if (IsAmbientMote(kind)) {
        int alpha = kNoBlend;
        // Below lmap 21 a Mote is drawn unblended and the other ambient kinds use their age as
        // alpha. From 21 on each takes a quarter of its age, so age 400 gives 100.
        if (lmap < 21) {
            if (!IsParticleKind(kind, ParticleKind::Mote)) alpha = age;
        } else {
            alpha = static_cast<int>(static_cast<float>(age) * 0.25f);
        }
        Billboard(FireflyImage, x, y, z, 240.0f, 0.0f, alpha);
    }
    // Called for each live kind, since its default case draws nothing. Most model kinds read vx as
    // a heading in degrees, so for them the field must hold an angle and not a speed.
    DrawModelParticle(kind, age, Vec3{x, y, z}, ParticlePool.vx[i]);
}
