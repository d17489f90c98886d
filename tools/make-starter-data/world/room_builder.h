#pragma once
// The one room builder of the starter world. For every row of the room table
// (world/room_table.h) it resolves the row's plan against the room catalogue, has the row's
// look gather the stage's parts once (the solids she meets, the camera stops at or a pillar box
// keeps her out of; the pieces, lights and pools), writes the stage with every frame drawn from
// those parts, and writes the room's object file (its objects, pieces and the pillar boxes of
// its stage's solids) and grid file. A district is its rows and its looks.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "make-starter-data/world/room_rows.h"

// A row's stage as the builder resolves it: the path and scale of the room catalogue's row,
// the frame of the visible room (the file's own name), the floor inside the walls (the row's,
// or the catalogue's room limits with the row's walls outside them) and the rest of the row.
struct StagePlan {
    const RoomRow* row = nullptr;
    std::int32_t area = 0, room = 0;
    std::string path;
    float scale = 1.0f;
    std::string frameName;
    float x0 = 0.0f, x1 = 0.0f, z0 = 0.0f, z1 = 0.0f;
    float wallsOutside = 0.0f;  // how far the walls stand outside the room limits
    float wallHeight = 0.0f;
    Terrace terrace{};
    bool particles = false;
    std::int32_t look = 0;
    std::int32_t variant = 0;
};
StagePlan PlanOf(const RoomRow& row);

// What a solid is to the game, bit by bit.
enum SolidRole : std::uint8_t {
    kMeetsHer = 1,      // in the collision frame: she stands on it, bumps into it
    kStopsCamera = 2,   // in the camera frame: the follow camera's line of sight stops at it
    kKeepsHerOut = 4,   // a pillar box of the room file (box kind Pillar) keeps her out of it
};
// Something solid of the stage, gathered once: the look draws it by its fitting, the collision
// and camera frames and the room file's pillar boxes take it by its roles. A solid with a shape
// is a raised floor or a slope the look draws itself, given the material and how far it is
// grown for the camera.
inline constexpr std::int32_t kPieceFitting = -1;  // a piece's own solid, drawn with the piece
struct Solid {
    WorldPoint lo, hi;
    std::int32_t fitting = 0;  // how the look draws it (the district's own numbers; 0 a plain box)
    std::uint8_t roles = kMeetsHer | kStopsCamera;
    std::function<void(MqoWriter& m, int material, float grow)> shape;
};
// A box solid of the roles given (by default she meets it and the camera stops at it), and a
// raised floor or slope of the look's shape.
inline Solid BoxSolid(WorldPoint lo, WorldPoint hi, std::uint8_t roles = kMeetsHer | kStopsCamera) {
    return {lo, hi, 0, roles, {}};
}
inline Solid ShapeSolid(std::function<void(MqoWriter& m, int material, float grow)> shape) {
    return {{}, {}, 0, kMeetsHer | kStopsCamera, std::move(shape)};
}
// A piece of a district's kit the look draws (a lantern, a tree, a torii): its kind (the
// district's own numbers), where, how big, how tall, which way and the district's own style of
// it (a broken torii).
struct StagePiece {
    std::int32_t kind = 0;
    WorldPoint at{};
    float size = 0.0f;
    bool alongZ = false;
    float height = 0.0f;
    std::int32_t style = 0;
};
// A gate on the wall where a way out leaves: on the wall at `at`, the wall running along z (at
// x = at.x) or along x, and the side of the room (+1 or -1 along the wall's normal).
struct WallGate {
    WorldPoint at;
    bool alongZ;
    float inward;
};
// A light of the lamp frame (drawn last, without writing depth) and a pool of light on the
// ground of the grade frame (a flat panel from `corner`, dx along x and dz along z).
struct GlowBox {
    WorldPoint lo, hi;
};
struct LightPool {
    WorldPoint corner;
    float dx, dz;
};

struct StageParts {
    std::vector<Solid> solids;
    std::vector<StagePiece> pieces;
    std::vector<WallGate> gates;
    std::vector<WorldPoint> saveStones;
    std::vector<GlowBox> lights;
    std::vector<LightPool> pools;
};
// The pieces of one kind, in the order gathered.
std::vector<StagePiece> PiecesOf(const StageParts& parts, std::int32_t kind);

// How a district writes its solids into the collision and camera frames: the walls round the
// floor, how far the camera frame's solids are grown on every side and on top and how far
// below their foot they reach, and whether the boxes are closed underneath.
enum class WallStyle : std::uint8_t {
    Thick,        // the floor and walls of solid blocks 1500 thick standing outside the floor, 3000
                  // over the wall height; the camera's walls stand its margin inside
    Shell,        // the floor and walls of the room as faces; the camera's moved in by its margin
    WalledFloor,  // walls of the wall height round the floor; the camera's blocks 800 thick outside it
};
struct SolidFrames {
    WallStyle walls;
    float cameraMargin;
    float cameraBelow;
    bool closed;
};

// ---- gathering ----
// Gates on the walls nearest to the ways out of every room on this stage (a way out more than
// 2500 from every wall stands in the open and has none).
void AddWallGates(const StagePlan& plan, StageParts& parts);
// A stone under each save point of the stage's own room.
void AddSaveStones(const StagePlan& plan, StageParts& parts);
// Whether (x, z) lies on the floor inside the walls.
bool InsideFloor(const StagePlan& plan, float x, float z);

// ---- the frames every district writes from the parts ----
// "lamp": the lights (with none, a speck of `emptyMaterial` below the floor, as the frame must
// exist; -1: none).
void LampFrame(MqoWriter& m, int material, const StageParts& parts, int emptyMaterial = -1);
// "atari" and "cam": the walls of the district's style and the solids of their role.
void CollisionFrame(MqoWriter& m, const StagePlan& plan, const SolidFrames& style, int material,
                    const StageParts& parts);
void CameraFrame(MqoWriter& m, const StagePlan& plan, const SolidFrames& style, int material, const StageParts& parts);
// "grade": the pools of light.
void GradeFrame(MqoWriter& m, int material, const StageParts& parts);

// ---- the rooms ----
// The game path a stage is written at: its own, or for a path the kit cannot read (a .mv1)
// the .mqo the loader falls back to beside it.
std::string WrittenStagePath(const std::string& stagePath);
// The parts of the row's stage, gathered once (by the first row on that stage), and its text.
const StageParts& PartsOfStage(const RoomRow& row);
std::string StageTextOf(const RoomRow& row);
// Whether two rows' stages are one file.
bool SameStage(const RoomRow& a, const RoomRow& b);
// The object file of (area, room), as every row that reads it makes it (rooms above 42 read
// room 0's): the objects and pieces of those rows and the pillar boxes of their stages' solids.
RoomFileContents RoomFileOf(std::int32_t area, std::int32_t room);
// Writes every stage of the room table once (with its district's textures beside it) and every
// room's object and grid file.
bool WriteWorldRooms(const std::string& folder);
