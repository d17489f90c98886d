#pragma once
// A check any room can be put through: with the room entered by the game (its stage loaded,
// its room file read), the heroine is stood on every place of the room that a walk from where
// she stands can take her to, and at each the follow camera is turned all round at the level,
// the highest and the lowest pitch and run as play runs it. A view is a fault when the line
// from her head to the eye crosses a face the stage draws (the eye is inside or behind a wall
// or an object) or when a corner of the near plane lies behind one (the near plane cuts into
// it): the player would see the inside of a wall or an object, or a wall vanish. Include it
// from a test in tests/tools and give it a grid wider than the room:
//
//     const CameraWalk walk = WalkFollowCamera({-12000, -12000}, {12000, 12000});
//     EXPECT_EQ(walk.faults.size(), 0u) << DescribeFaults(walk);
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cameras.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "heroine/player_state.h"
#include "platform/kit_collision.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "world/area_state.h"
#include "world/room_data.h"

struct GroundPoint {
    float x = 0.0f, z = 0.0f;
};

struct CameraFault {
    Vec3 feet;           // where she stood
    float yaw = 0.0f, pitch = 0.0f;
    Vec3 eye;
    std::string what;    // "eye behind <frame>" or "near plane behind <frame>"
};

struct CameraWalk {
    std::vector<Vec3> standing;  // every place she was stood on
    int views = 0;
    std::vector<CameraFault> faults;
};

namespace camera_walk {

// Her body, as the movement step keeps it off walls and out of pillar boxes.
inline constexpr float kBodyRadius = 200.0f;
inline constexpr float kPillarReach = 100.0f;
// The highest rise between two neighbouring places a walk climbs: a 45-degree stair over the
// grid step of 500 (ramps and stairs do).
inline constexpr float kWalkRise = 550.0f;
// The near plane: 50 ahead of the eye, a 60-degree view of a 4:3 screen.
inline constexpr float kNear = 50.0f;
inline constexpr float kNearHalfHeight = 28.9f;
inline constexpr float kNearHalfWidth = 38.5f;
inline constexpr float kHighestPitch = 0.77079636f;
inline constexpr float kLowestPitch = -0.97079635f;
inline constexpr float kProbeTop = 20000.0f;

inline bool InsidePillarBox(float x, float z) {
    for (int b = 0; b < kBoxVolumeSlots; ++b) {
        if (!IsBoxVolumeKind(BoxVolumes.kind[b], BoxVolumeKind::Pillar)) continue;
        if (x > BoxVolumes.x1[b] - kPillarReach && x < BoxVolumes.x2[b] + kPillarReach &&
            z > BoxVolumes.z1[b] - kPillarReach && z < BoxVolumes.z2[b] + kPillarReach) {
            return true;
        }
    }
    return false;
}

// The floors at (x, z) from the top down: the upward faces of the collision frame with room
// for her body above them.
inline std::vector<Vec3> FloorsAt(float x, float z) {
    std::vector<Vec3> floors;
    const int stage = AreaModelHandles.stage;
    const int frame = RoomModelFrames.collisionFrame;
    float top = kProbeTop;
    for (int k = 0; k < 16; ++k) {
        const CollisionLineResult down = CollideModelWithLine(stage, frame, Vec3{x, top, z}, Vec3{x, -kProbeTop, z});
        if (down.hit == 0) break;
        top = down.position.y - 1.0f;
        if (down.normal.y < 0.7f) continue;  // a ceiling or a wall's edge
        const Vec3 feet{x, down.position.y, z};
        CollisionResultList body = CollideModelWithCapsule(
            stage, frame, Vec3{x, feet.y + kBodyRadius + 100.0f, z}, Vec3{x, feet.y + 600.0f, z}, kBodyRadius);
        const bool blocked = body.count > 0;
        FreeCollisionResultList(&body);
        if (!blocked && !InsidePillarBox(x, z)) floors.push_back(feet);
    }
    return floors;
}

inline std::vector<int> DrawnFrames(std::initializer_list<const char*> undrawn) {
    std::vector<int> frames;
    const int stage = AreaModelHandles.stage;
    for (int f = 0; f < GetModelFrameCount(stage); ++f) {
        if (GetModelFrameMeshCount(stage, f) == 0) continue;
        const std::string name = GetModelFrameName(stage, f);
        bool skip = false;
        for (const char* u : undrawn) skip = skip || name == u;
        if (!skip) frames.push_back(f);
    }
    return frames;
}

// The follow camera run for her standing at `feet` until its wall clearance settles.
inline void RunFollowCamera(Vec3 feet, float yaw, float pitch) {
    PlayerRecord.position = feet;
    PlayerFramePosition = feet;
    CameraYawPitch.yaw = yaw;
    CameraYawPitch.pitch = pitch;
    CameraDistance = CameraDistanceBase;
    CameraDistanceTarget = CameraDistanceBase;
    CameraDistanceTimer = 0;
    CameraWallClearance = 115;
    for (int i = 0; i < 30; ++i) {
        const std::int32_t before = CameraWallClearance;
        UpdateFollowCamera();
        if (CameraWallClearance == before) break;
    }
}

// The four corners of the near plane of the camera looking from `eye` at `target`.
inline std::vector<Vec3> NearPlaneCorners(Vec3 eye, Vec3 target) {
    const Vec3 f = NormalizeVector(VectorSub(target, eye));
    Vec3 r = VectorCross(Vec3{0.0f, 1.0f, 0.0f}, f);
    if (std::fabs(r.x) + std::fabs(r.z) < 1e-4f) r = Vec3{1.0f, 0.0f, 0.0f};
    r = NormalizeVector(r);
    const Vec3 u = VectorCross(f, r);
    std::vector<Vec3> corners;
    for (float sr : {-1.0f, 1.0f}) {
        for (float su : {-1.0f, 1.0f}) {
            corners.push_back(VectorAdd(VectorAdd(eye, VectorScale(f, kNear)),
                                        VectorAdd(VectorScale(r, sr * kNearHalfWidth), VectorScale(u, su * kNearHalfHeight))));
        }
    }
    return corners;
}

// What of the stage the view from `eye` toward `target` starts inside or behind, "" for nothing.
inline std::string BlockedView(const std::vector<int>& drawn, Vec3 eye, Vec3 target) {
    const int stage = AreaModelHandles.stage;
    for (int f : drawn) {
        if (CollideModelWithLine(stage, f, target, eye).hit != 0) return std::string("eye behind ") + GetModelFrameName(stage, f);
        for (const Vec3& corner : NearPlaneCorners(eye, target)) {
            if (CollideModelWithLine(stage, f, eye, corner).hit != 0) {
                return std::string("near plane behind ") + GetModelFrameName(stage, f);
            }
        }
    }
    return "";
}

}  // namespace camera_walk

// Every place a walk from where she stands now can take her, on the grid of `step` units from
// `lo` to `hi` (x, z) of the room the game is in: from a floor she walks on to the neighbouring
// grid points' highest floor that rises by at most a stair's step, or drops off an edge onto it.
inline std::vector<Vec3> StandingPlaces(GroundPoint lo, GroundPoint hi, float step = 500.0f) {
    using namespace camera_walk;
    std::vector<Vec3> places;
    if (AreaModelHandles.stage < 0) return places;
    const int nx = static_cast<int>((hi.x - lo.x) / step) + 1;
    const int nz = static_cast<int>((hi.z - lo.z) / step) + 1;
    std::map<std::pair<int, int>, std::vector<Vec3>> floors;
    auto floorsAt = [&](int ix, int iz) -> const std::vector<Vec3>& {
        auto it = floors.find({ix, iz});
        if (it == floors.end()) {
            it = floors.emplace(std::make_pair(ix, iz), FloorsAt(lo.x + step * static_cast<float>(ix),
                                                                lo.z + step * static_cast<float>(iz))).first;
        }
        return it->second;
    };
    // Start from the nearest grid point's floor nearest her feet.
    const Vec3 start = PlayerRecord.position;
    const int sx = static_cast<int>(std::lround((start.x - lo.x) / step));
    const int sz = static_cast<int>(std::lround((start.z - lo.z) / step));
    struct Node { int ix, iz; float y; };
    std::vector<Node> open;
    std::map<std::pair<int, int>, std::vector<float>> seen;
    for (const Vec3& f : floorsAt(sx, sz)) {
        if (std::fabs(f.y - start.y) <= kWalkRise) {
            open.push_back({sx, sz, f.y});
            seen[{sx, sz}].push_back(f.y);
            places.push_back(f);
            break;
        }
    }
    while (!open.empty()) {
        const Node n = open.back();
        open.pop_back();
        const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : dirs) {
            const int ix = n.ix + d[0], iz = n.iz + d[1];
            if (ix < 0 || iz < 0 || ix >= nx || iz >= nz) continue;
            // A step goes up to the highest floor within a stair's rise, or down off an edge
            // onto it; never through a floor above to one below it.
            const Vec3* next = nullptr;
            for (const Vec3& f : floorsAt(ix, iz)) {
                if (f.y <= n.y + kWalkRise && (next == nullptr || f.y > next->y)) next = &f;
            }
            if (next == nullptr) continue;
            std::vector<float>& ys = seen[{ix, iz}];
            bool known = false;
            for (float y : ys) known = known || std::fabs(y - next->y) < 1.0f;
            if (known) continue;
            ys.push_back(next->y);
            open.push_back({ix, iz, next->y});
            places.push_back(*next);
        }
    }
    return places;
}

// Walks the follow camera over the room the game is in, from every place StandingPlaces finds.
// `undrawn`: the stage's frames the game never draws, or draws without depth.
inline CameraWalk WalkFollowCamera(GroundPoint lo, GroundPoint hi, float step = 500.0f,
                                   std::initializer_list<const char*> undrawn = {"atari", "cam", "lamp"}) {
    using namespace camera_walk;
    CameraWalk walk;
    const int stage = AreaModelHandles.stage;
    if (stage < 0) return walk;
    walk.standing = StandingPlaces(lo, hi, step);
    const std::vector<int> drawn = DrawnFrames(undrawn);
    for (int f : drawn) SetupModelCollision(stage, f);
    // Nothing turns or shakes the camera but the walk itself.
    const Vec3 stood = PlayerRecord.position;
    const std::int8_t lockOn = LockOnState;
    LockOnState = 0;
    CameraShakeTimer = 0;
    CameraBlendStart.count = 0;
    CameraRecentre = {};
    ActionState[kActionCamera] = 0;
    ActionState[kActionLockOn] = 0;
    InputCodes = {};
    const float pitches[] = {0.0f, kHighestPitch, kLowestPitch};
    for (const Vec3& feet : walk.standing) {
        for (int turn = 0; turn < 8; ++turn) {
            const float yaw = static_cast<float>(turn) * 3.14159265f / 4.0f;
            for (float pitch : pitches) {
                RunFollowCamera(feet, yaw, pitch);
                ++walk.views;
                const std::string what = BlockedView(drawn, CameraPosition, CameraTarget);
                if (!what.empty()) walk.faults.push_back({feet, yaw, pitch, CameraPosition, what});
            }
        }
    }
    for (int f : drawn) TerminateModelCollision(stage, f);
    LockOnState = lockOn;
    PlayerRecord.position = stood;
    PlayerFramePosition = stood;
    return walk;
}

// The first `count` faults, one a line, for a failure message.
inline std::string DescribeFaults(const CameraWalk& walk, std::size_t count = 12) {
    std::string s = std::to_string(walk.faults.size()) + " of " + std::to_string(walk.views) + " views:\n";
    for (std::size_t i = 0; i < walk.faults.size() && i < count; ++i) {
        const CameraFault& f = walk.faults[i];
        char line[200];
        std::snprintf(line, sizeof line, "  at (%.0f, %.0f, %.0f) yaw %.2f pitch %.2f eye (%.0f, %.0f, %.0f): %s\n",
                      f.feet.x, f.feet.y, f.feet.z, f.yaw, f.pitch, f.eye.x, f.eye.y, f.eye.z, f.what.c_str());
        s += line;
    }
    return s;
}
