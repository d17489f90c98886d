// Writing the starter world's files through the kit: game paths under the output folder, the room
// object and grid files in the syntax the room-file reader takes, and generated textures.
#include "make-starter-data/common/room_files.h"

#include <filesystem>
#include <system_error>

#include "platform/kit_files.h"
#include "platform/kit_softimage.h"
#include "platform/kit_text.h"
#include "world/area_objects.h"
#include "world/number_text.h"
#include "world/room_paths.h"

namespace {

// The game folder set to the output folder while one of its files is written, so that the
// kit's writer resolves the game path under it (the folder before is put back after).
class GameFolderScope {
public:
    explicit GameFolderScope(const std::string& folder) : previous_(GetGameFolder()) { SetGameFolder(folder.c_str()); }
    ~GameFolderScope() { SetGameFolder(previous_.c_str()); }
    GameFolderScope(const GameFolderScope&) = delete;
    GameFolderScope& operator=(const GameFolderScope&) = delete;

private:
    std::string previous_;
};

// A field: its letter, a sign and four digits.
void Field(std::string& out, char letter, std::int32_t value) {
    out += letter;
    out += FormatSigned4(value, 0);
}

// A point in world units as three fields in tenths.
void Tenths(std::string& out, char a, char b, char c, WorldPoint p) {
    Field(out, a, static_cast<std::int32_t>(p.x * 0.1f));
    Field(out, b, static_cast<std::int32_t>(p.y * 0.1f));
    Field(out, c, static_cast<std::int32_t>(p.z * 0.1f));
}

}  // namespace

bool WriteWorldFile(const std::string& folder, const std::string& gamePath, const std::string& bytes) {
    const GameFolderScope scope(folder);
    return WriteFileBytes(gamePath.c_str(), bytes.data(), bytes.size(), true);
}

bool WriteWorldTexture(const std::string& folder, const std::string& gamePath, int w, int h, TexturePixel pixel) {
    const GameFolderScope scope(folder);
    // The PNG writer replaces the file as WriteFileBytes does, in a folder that is there; one
    // that cannot be made leaves the write to say why it failed.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(ResolveGameWritePath(gamePath.c_str())).parent_path(), ec);
    const int soft = CreateSoftImage(w, h);
    if (soft == -1) return false;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = pixel(x, y);
            SetSoftImagePixel(soft, x, y, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
        }
    }
    const bool ok = SaveSoftImagePng(gamePath.c_str(), soft, 9) == 0;
    DeleteSoftImage(soft);
    return ok;
}

std::string RoomObjectFileText(const RoomFileContents& room) {
    std::string out = "k\n";
    for (const RoomBox& b : room.boxes) {
        Field(out, 'p', b.kind);
        Tenths(out, 'x', 'y', 'z', b.lo);
        Tenths(out, 'a', 'b', 'c', b.hi);
        out += '\n';
    }
    out += "i\n";
    for (const RoomObject& o : room.objects) {
        Field(out, 'w', o.kind);
        Tenths(out, 'x', 'y', 'z', o.at);
        Field(out, 'o', o.number);
        out += Utf8ToSjis(AreaObjectFileLabel(o.kind));
        Field(out, 'm', o.m);
        Field(out, 's', o.s);
        Field(out, 'h', o.h);
        Tenths(out, 'a', 'b', 'c', o.second);
        for (const RoomCondition& c : o.conditions) {
            Field(out, 'r', c.type);
            Field(out, '>', c.min);
            Field(out, '<', c.max);
        }
        out += "e\n";
    }
    const RoomSettings& s = room.settings;
    out += "j\n";
    Field(out, 'a', s.mapSize);
    Field(out, 'b', s.wallMethod);
    Field(out, 'm', s.music);
    out += '\n';
    Field(out, 'x', s.escapeLock);
    Field(out, 'y', s.particles);
    Field(out, 'z', s.overlay);
    Field(out, 'c', 0);
    Field(out, 'd', s.fog);
    out += '\n';
    if (!room.pieces.empty()) {
        out += "l\n";
        for (const RoomPiece& p : room.pieces) {
            Field(out, 'p', p.kind);
            Tenths(out, 'x', 'y', 'z', p.at);
            Field(out, 'h', p.facing);
            Field(out, 'c', p.visibility);
            out += "e\n";
        }
    }
    out += "f\n";
    return out;
}

std::string EmptyRoomGridFileText() {
    std::string out;
    for (int line = 0; line < 40; ++line) out += std::string(40, '-') + "}\n";
    out += "n\n";
    return out;
}

std::string RoomObjectFilePath(std::int32_t area, std::int32_t room) { return BuildAreaFilePath(0, area, room); }
std::string RoomGridFilePath(std::int32_t area, std::int32_t room) { return BuildAreaFilePath(1, area, room); }
