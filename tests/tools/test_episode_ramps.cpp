// Every stair and ramp of the short episode walked on keys, up and down: the rooms of its areas
// (30 to 35) as the room catalogue names them (episode_rooms.h), each entered through the game's own room change;
// the slopes she can walk are found in the collision frame the room uses (a flight of steps is
// drawn over a slope there), and she is steered by the arrow keys up each one onto what it
// leads to and back down again, along three lanes across it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/frame_state.h"
#include "episode_rooms.h"
#include "heroine/player_state.h"
#include "keyed_run.h"
#include "platform/kit.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// The rooms whose slope she cannot yet walk up for a fault in the starter data, with the
// fault: their ramps are walked and reported, and the test is skipped while they still fail
// (and fails once they pass, so that the list is emptied with the fix).
struct AwaitedRoom {
    std::int32_t area, room;
};
constexpr std::array<AwaitedRoom, 2> kAwaitingTheirData{{{31, 5}, {31, 9}}};
constexpr const char* kAwaitedFault =
    "the terrace of taiken_05b's collision frame is a closed box: its face toward the ramp stands under the ramp's top "
    "edge, and from 60 below the top (StepHeight) it is a wall that stops her 200 short of the terrace";

bool Awaited(std::int32_t area, std::int32_t room) {
    return std::any_of(kAwaitingTheirData.begin(), kAwaitingTheirData.end(),
                       [&](const AwaitedRoom& r) { return r.area == area && r.room == room; });
}

// A slope of the collision frame: the rise of its faces toward `up` (a unit vector on x and
// z), its extent along `up` (from `low` to `high`) and across it (`side` from `left` to
// `right`), and the heights of its foot and top.
struct Ramp {
    float upX, upZ;
    float low, high, left, right;
    float footY, topY;
};
float Along(const Ramp& r, float x, float z) { return x * r.upX + z * r.upZ; }
float Across(const Ramp& r, float x, float z) { return x * r.upZ - z * r.upX; }

// The walkable slopes of the model's frame in world space: faces rising between about 6 and 60
// degrees, gathered by the way they face into pieces that touch.
std::vector<Ramp> RampsOf(int model, int frame) {
    std::vector<Ramp> ramps;
    if (SetupModelReferenceMesh(model, frame, 1) != 0) return ramps;
    const ReferenceMesh mesh = GetModelReferenceMesh(model, frame, 1);
    for (int p = 0; p < mesh.polygonCount; ++p) {
        const ReferencePolygon& poly = mesh.polygons[p];
        const Vec3 a = mesh.vertices[poly.vertex[0]].position, b = mesh.vertices[poly.vertex[1]].position,
                   c = mesh.vertices[poly.vertex[2]].position;
        const Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
        Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length <= 0.0f) continue;
        n = {n.x / length, n.y / length, n.z / length};
        if (n.y < 0.0f) n = {-n.x, -n.y, -n.z};
        if (n.y < 0.5f || n.y > 0.995f) continue;
        const float flat = std::hypot(n.x, n.z);
        Ramp r{-n.x / flat, -n.z / flat, 1e30f, -1e30f, 1e30f, -1e30f, 1e30f, -1e30f};
        for (const Vec3& q : {a, b, c}) {
            r.low = std::min(r.low, Along(r, q.x, q.z));
            r.high = std::max(r.high, Along(r, q.x, q.z));
            r.left = std::min(r.left, Across(r, q.x, q.z));
            r.right = std::max(r.right, Across(r, q.x, q.z));
            r.footY = std::min(r.footY, q.y);
            r.topY = std::max(r.topY, q.y);
        }
        // Into the piece it touches that faces the same way, if any.
        bool merged = false;
        for (Ramp& m : ramps) {
            const bool sameWay = std::fabs(m.upX - r.upX) < 0.01f && std::fabs(m.upZ - r.upZ) < 0.01f;
            const bool touches = r.low <= m.high + 1.0f && m.low <= r.high + 1.0f && r.left <= m.right + 1.0f && m.left <= r.right + 1.0f;
            if (!sameWay || !touches) continue;
            m.low = std::min(m.low, r.low);
            m.high = std::max(m.high, r.high);
            m.left = std::min(m.left, r.left);
            m.right = std::max(m.right, r.right);
            m.footY = std::min(m.footY, r.footY);
            m.topY = std::max(m.topY, r.topY);
            merged = true;
            break;
        }
        if (!merged) ramps.push_back(r);
    }
    FreeModelReferenceMesh(model, frame, 1);
    return ramps;
}

// The facing code nearest the heading (x, z): 8 is +z, 2 -z, 6 +x, 4 -x.
std::int32_t FacingToward(float x, float z) {
    if (std::fabs(z) >= std::fabs(x)) return z >= 0.0f ? 8 : 2;
    return x >= 0.0f ? 6 : 4;
}

class EpisodeRampsTest : public KeyedRunTest {
protected:
    // Into (area, room) at (x, y, z) through the game's room change, the story held at a value
    // before the back streets' fights; any event the arrival starts is read through.
    void EnterAt(std::int32_t area, std::int32_t room, float x, float y, float z, std::int32_t facing) {
        WaitUntilFree();
        srpg[kDistrictShortEpisode] = 21;
        AskRoomChange(area, room, x, y, z, facing);
        Frames(3);
        WaitUntilFree();
        ReadAnyEvent();
        WaitUntilFree();
    }
    // The point `along` up the ramp and `across` it.
    static std::pair<float, float> PointOn(const Ramp& r, float along, float across) {
        return {along * r.upX + across * r.upZ, along * r.upZ - across * r.upX};
    }
    static std::string Where() {
        const Vec3& p = PlayerRecord.position;
        return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ", " + std::to_string(std::lround(p.z)) + ")";
    }
    // One lane of the ramp `across` it: from 700 short of its foot up onto what lies 500 past
    // its top, then back; what went wrong, or an empty text.
    std::string WalkLane(const EpisodeRoom& er, const Ramp& ramp, float across) {
        const auto [footX, footZ] = PointOn(ramp, ramp.low - 700.0f, across);
        const auto [topX, topZ] = PointOn(ramp, ramp.high + 500.0f, across);
        EnterAt(er.area, er.room, footX, ramp.footY, footZ, FacingToward(ramp.upX, ramp.upZ));
        if (!WalkTo(topX, topZ, 150.0f, 600) || std::fabs(PlayerRecord.position.y - ramp.topY) > 2.0f) return "stopped on the way up at " + Where();
        if (!WalkTo(footX, footZ, 150.0f, 600) || std::fabs(PlayerRecord.position.y - ramp.footY) > 2.0f) return "stopped on the way down at " + Where();
        return {};
    }
};

TEST_F(EpisodeRampsTest, SheWalksUpAndDownEveryStairAndRampOfTheEpisodeOnKeys) {
    StartShortEpisodeFromTitle();
    ReadAnyEvent();
    DrawOnlyNowAndThen();
    int ramps = 0;
    std::string awaitedFailures;
    std::set<std::pair<std::int32_t, std::int32_t>> awaitedSeen;
    for (const EpisodeRoom& er : EpisodeRooms()) {
        const std::string room = std::to_string(er.area) + "/" + std::to_string(er.room);
        SCOPED_TRACE("room " + room);
        EnterAt(er.area, er.room, 0.0f, 0.0f, 0.0f, 8);
        ASSERT_EQ(lmap, er.area);
        ASSERT_EQ(smap, er.room);
        for (const Ramp& ramp : RampsOf(AreaModelHandles.stage, RoomModelFrames.collisionFrame)) {
            ++ramps;
            for (const float share : {0.2f, 0.5f, 0.8f}) {
                const float across = ramp.left + share * (ramp.right - ramp.left);
                const std::string lane = "the slope from " + std::to_string(std::lround(ramp.footY)) + " up to " +
                                         std::to_string(std::lround(ramp.topY)) + ", lane " + std::to_string(std::lround(across));
                SCOPED_TRACE(lane);
                const std::string fault = WalkLane(er, ramp, across);
                if (Awaited(er.area, er.room)) {
                    awaitedSeen.insert({er.area, er.room});
                    if (!fault.empty()) awaitedFailures += "\n" + room + ", " + lane + ": " + fault;
                } else {
                    EXPECT_EQ(fault, "");
                }
            }
        }
    }
    // The stairways of the first and second blocks and the fourth block's steps at least.
    EXPECT_GE(ramps, 3);
    for (const AwaitedRoom& r : kAwaitingTheirData) EXPECT_TRUE(awaitedSeen.contains({r.area, r.room})) << r.area << "/" << r.room;
    if (HasFailure()) return;
    if (!awaitedFailures.empty()) GTEST_SKIP() << "waiting for the starter data: " << kAwaitedFault << awaitedFailures;
    EXPECT_TRUE(kAwaitingTheirData.empty()) << "every awaited room now walks: empty kAwaitingTheirData";
}

}  // namespace
