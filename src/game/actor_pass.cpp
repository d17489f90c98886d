// The actor pass of the frame drawing: the playable character, the chains and the enemies.
#include "game/actor_pass.h"

#include <algorithm>
#include <array>

#include "combat/chains.h"
#include "combat/combat_state.h"
#include "core/colours.h"
#include "core/frame_state.h"
#include "core/line_effects.h"
#include "core/maths.h"
#include "heroine/player_model.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "world/area_state.h"
#include "world/room_ids.h"

namespace {

// Turns the player, chain and enemy tables into draw calls for one frame. DrawActorPass picks
// between the character and her bolt, then runs the mesh reveal, whose countdown must go on even
// when the frame is skipped, and only then tests the skip flag for the rest. The mirror draw and
// the reveal both borrow the player's own model handle, so what they change on it is set again
// before the next draw uses it.
constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
constexpr std::array<int, 4> kRevealMeshes{17, 18, 19, 20};

bool Skipped() { return FrameSkip.skipFlag != 0; }

void DrawPlayableCharacter() {
    const int model = PlayerRecord.model;
    // Prop visibility is refreshed here only while the reveal timer is nonzero, and before the
    // model is drawn.
    if (PlayerMeshShowTimer != 0) UpdatePlayerPropVisibility(PlayerRecord.pl_State, 0);
    // The developer mirror of area 20, room 23.
    if (AreaIs(AreaId::Ulvaren) && smap == kUlvarenQueensTowerEntrance && DebugOverlayOn()) {
        const Vec3 p = PlayerRecord.position;
        SetBackfaceCulling(1);
        // The reflection is the same model at negated height with a negative y scale. That scale
        // reverses the triangles' winding, hence the culling change around this one draw.
        SetModelPosition(model, Vec3{p.x, -p.y, p.z});
        SetModelScale(model, Vec3{40.0f, -40.0f, 40.0f});
        DrawModel(model);
        SetBackfaceCulling(0);
        SetModelPosition(model, p);
        SetModelScale(model, Vec3{40.0f, 40.0f, 40.0f});
    }
    DrawPlayerModel(model);
}

// Meshes 17-20 of the playable model fade in while the model shrinks back to its size.
void RunMeshReveal() {
    if (PlayerMeshShowTimer <= 0) return;
    const int model = PlayerRecord.model;
    // The countdown stops during a pause or an open page, but the meshes are still drawn at the
    // held value.
    if (PauseFlag == 0 && PageOpen == 0) PlayerMeshShowTimer -= 1;
    const std::int32_t v = PlayerMeshShowTimer;
    for (int mesh : kRevealMeshes) SetModelMeshVisible(model, mesh, 1);
    // The scale falls by 0.01 a step: 0.36 at 32, 0.26 at 22 and 0.2 at 16, where it stays.
    if (v >= 16) {
        const float s = static_cast<float>(v - 16) * 0.01f + 0.2f;
        SetModelScale(model, Vec3{s, s, s});
    }
    // Opacity rises as the timer falls: 0.1 at 32, 0.48 at 16 and 0.96 at 0.
    const float opacity = std::clamp(static_cast<float>(32 - v) * 0.03f, 0.1f, 1.0f);
    for (int mesh : kRevealMeshes) SetModelMeshOpacity(model, mesh, opacity);
    for (int mesh : kRevealMeshes) DrawModelMesh(model, mesh);
    for (int mesh : kRevealMeshes) SetModelMeshOpacity(model, mesh, 1.0f);
    if (v >= 16) SetModelScale(model, Vec3{0.2f, 0.2f, 0.2f});
    // The four meshes are hidden again between frames until the timer reaches 0. On that last
    // frame they are left visible, which ends the reveal.
    if (v > 0) {
        for (int mesh : kRevealMeshes) SetModelMeshVisible(model, mesh, 0);
    }
}

void DrawChains() {
    const std::uint32_t yellow = ColourCode(kYellow);
    for (int slot = 0; slot < kChainSlots; ++slot) {
        const std::size_t s = static_cast<std::size_t>(slot);
        if (ChainPool.kind[s] <= 0) continue;
        // The ribbon is rebuilt before the debug spheres and the ribbon drawing, so both show this
        // frame's shape.
        BuildChainRibbon(slot);
        if (DebugOverlayIs(DebugOverlay::Readouts)) {
            const ChainPoint& first = ChainPool.points[s][0];
            constexpr std::array<float, 4> radii{10.0f, 3.0f, 7.0f, 3.0f};
            for (std::size_t v = 0; v < radii.size(); ++v) {
                DrawSphere3D(first.ribbon[v], radii[v], 8, yellow, yellow, 0);
            }
            DrawSphere3D(first.position, 20.0f, 8, yellow, yellow, 0);
        }
        DrawChainRibbon(slot, 1);
    }
}

void DrawEnemyModels() {
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        const std::size_t s = static_cast<std::size_t>(slot);
        if (EnemySlots.kind[s] <= 0 || EnemySlots.hidden[s] != 0) continue;
        const float x = EnemySlots.x[s], y = EnemySlots.y[s], z = EnemySlots.z[s];
        // The test point lies 200 above the enemy's position. A screen depth outside 0 to 1 means
        // it is behind the camera or past the far plane.
        const Vec3 screen = WorldToScreen(Vec3{x, y + 200.0f, z});
        if (!(screen.z > 0.0f && screen.z < 1.0f)) continue;
        float distance = 0.0f;
        Distance3DScaled(CameraPosition.x, CameraPosition.y, CameraPosition.z, x, y + 200.0f, z, distance);
        // Written as a negated test so that a distance that is not a number is rejected too.
        if (!(distance <= 160.0f)) continue;
        DrawModel(CharacterSlots.model[s]);
        if (EnemySlots.sealTimer[s] > 0) DrawZigzagBolt3D(6, x, y + 150.0f, z, 8.0f);
    }
}

void DrawSkillEffect() {
    // The effect starts at pltime 7 of the state.
    if (!PlayerStateIs(PlayerStateId::LungeStopped) || pltime <= 6) return;
    const int model = PlayerRecord.wazaModel;
    const Vec3 p = PlayerRecord.position;
    SetModelScale(model, Vec3{1.5f, 1.5f, 1.5f});
    SetModelRotation(model, Vec3{0.0f, -static_cast<float>(ahhb) * kRadiansPerDegree, 0.0f});
    SetModelPosition(model, Vec3{p.x, p.y + 100.0f, p.z});
    DrawModelMesh(model, 11);
    DrawModelMesh(model, 12);
}

}  // namespace

void DrawActorPass() {
    const PlayerStateId state = CurrentPlayerState();
    const bool spinning = state == PlayerStateId::SpinningForm;
    if (!spinning && !Skipped() && (TownRoom == 0 || DebugOverlayIs(DebugOverlay::Readouts))) {
        DrawPlayableCharacter();
    }
    if (spinning) {
        const Vec3 p = PlayerFramePosition;
        DrawZigzagBolt3D(5, p.x, p.y + 150.0f, p.z, 8.0f);
    }
    RunMeshReveal();
    if (Skipped()) return;
    DrawChains();
    DrawEnemyModels();
    DrawSkillEffect();
}
