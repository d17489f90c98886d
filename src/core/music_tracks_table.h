#pragma once
// The music tracks: MusicTrackId to a file under the program folder and a play mode.
#include <array>
#include <cstdint>

struct MusicTrackRow {
    std::int32_t id;
    const char* file;
    int playType;  // kPlayTypeLoop (3) or kPlayTypeBack (1, once in the background)
};

extern const std::array<MusicTrackRow, 30> MusicTrackTable;

// The row of a track id, or nullptr (id 0 and every id without a row mean silence).
const MusicTrackRow* FindMusicTrack(std::int32_t id);
