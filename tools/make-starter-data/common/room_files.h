#pragma once
// Writing the starter world's files: game paths (".\dir\file") under the output folder, the
// room object and grid files in the syntax the room-file reader takes, and generated textures.
#include <cstdint>
#include <string>
#include <vector>

#include "make-starter-data/common/model_writer.h"

// Writes `bytes` to the game path under `folder` through the kit's WriteFileBytes (folders
// created; the file replaced whole). False on a failed write, which the kit says on standard
// error with the file's game and real paths and the reason.
bool WriteWorldFile(const std::string& folder, const std::string& gamePath, const std::string& bytes);

// A texture of w x h pixels made by `pixel(x, y)` (0xRRGGBB), saved as PNG at the game path
// under `folder` (its failure said as WriteWorldFile's).
using TexturePixel = std::uint32_t (*)(int x, int y);
bool WriteWorldTexture(const std::string& folder, const std::string& gamePath, int w, int h, TexturePixel pixel);

// ---- room object files ----
// An area object: kind, point (world units), number, the three parameters m, s, h, the second
// point (world units) and up to five story conditions (type, min, max; -1 an open bound).
struct RoomCondition {
    std::int32_t type, min, max;
};
struct RoomObject {
    std::int32_t kind;
    WorldPoint at;
    std::int32_t number;
    std::int32_t m, s, h;
    WorldPoint second;
    std::vector<RoomCondition> conditions;
};
// A box volume (kind, corners in world units) and a placed piece (kind, point, facing in
// degrees, visibility mode).
struct RoomBox {
    std::int32_t kind;
    WorldPoint lo, hi;
};
struct RoomPiece {
    std::int32_t kind;
    WorldPoint at;
    std::int32_t facing;
    std::int32_t visibility;
};
// The settings line values of a room (the reader skips them; the map editor writes them).
struct RoomSettings {
    std::int32_t mapSize = 0, wallMethod = 0, music = 1, escapeLock = 0, particles = 0, overlay = 0, fog = 1;
};
struct RoomFileContents {
    std::vector<RoomBox> boxes;
    std::vector<RoomObject> objects;
    RoomSettings settings;
    std::vector<RoomPiece> pieces;
};

// The object file text (Shift-JIS): "k" boxes, "i" objects, "j" settings, "l" pieces, "f".
std::string RoomObjectFileText(const RoomFileContents& room);
// A grid file of a built-in room (MapSize 0): 40 lines of 40 empty tiles and no block grid.
std::string EmptyRoomGridFileText();
// The game paths of (area, room): the object file and the grid file, as the game builds them.
std::string RoomObjectFilePath(std::int32_t area, std::int32_t room);
std::string RoomGridFilePath(std::int32_t area, std::int32_t room);
