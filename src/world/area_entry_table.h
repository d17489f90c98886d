#pragma once
// Fixed data of area entry: the fog presets and the story-driven parts of the shared stage
// model of area 5.
#include <cstdint>
#include <span>

// One fog preset: linear fog of colour (r, g, b) from start to end distance.
struct FogPresetRow {
    std::int32_t preset;
    std::int32_t r, g, b;
    float start, end;
};
// Every preset but 0 (fog off); ApplyAreaFog leaves the fog alone for any other number.
std::span<const FogPresetRow> FogPresetRows();

// A part of the area-5 stage shown (and made the grade frame) in room 20 while srpg[kDistrictCave]
// holds one of its values; -1 ends a list.
struct StagePartRow {
    const char* frame;
    std::int32_t shownAt[4];
};
std::span<const StagePartRow> StagePartRows();
