// The paths of a room's two files (mode 0 the object file, 1 the grid file).
#include "world/room_paths.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/frame_state.h"
#include "story/lookup_result.h"
#include "world/room_paths_table.h"

namespace {

// Joins a room file's path from a prefix per mode, the first table row covering the area and the
// room number, then publishes it in two fixed buffers and LookupResult. The buffers hold at most
// 255 characters and a terminator, so a longer path is cut there, while LookupResult keeps the
// full string. Later calls overwrite all three.
void CopyToBuffer(std::array<char, 256>& buffer, const std::string& text) {
    const std::size_t n = std::min(text.size(), buffer.size() - 1);
    std::memcpy(buffer.data(), text.data(), n);
    buffer[n] = '\0';
}

}  // namespace

const char* BuildAreaFilePath(std::int32_t mode, std::int32_t area, std::int32_t room) {
    std::string path;
    if (mode == 0 || mode == 1) {
        path = kRoomFilePrefix[mode];
        const AreaPathRow* row = nullptr;
        for (int i = 0; i < AreaPathTableSize; ++i) {
            const AreaPathRow& r = AreaPathTable[i];
            if (r.mode == mode && area >= r.firstArea && area <= r.lastArea) {
                row = &r;
                break;
            }
        }
        if (row != nullptr) {
            // Mode 1, area 205, room 3 gives .\map\komono\map205\komono205_3.txt, with the area
            // number written twice; mode 0, area 5 gives .\hit\tikei5_3.txt.
            const std::string number = std::to_string(area);
            path += row->areaText;
            path += number;
            if (row->secondText != nullptr) {
                path += row->secondText;
                path += number;
            }
        } else {
            path += kSharedAreaPart;
        }
        path += '_';
        // Negative rooms share room 0's file too.
        path += (room >= 0 && room <= kLastNumberedRoom) ? std::to_string(room) : "0";
        path += ".txt";
    }
    CopyToBuffer(FormatWorkBuffer, path);
    CopyToBuffer(FormatResultBuffer, path);
    LookupResult.areaFilePath = path;
    return FormatResultBuffer.data();
}
