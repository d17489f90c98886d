// Fixed data of area entry.
#include "world/area_entry_table.h"

namespace {

// Rows carry their own preset numbers, which match FogPresetId, so the gaps between them mean
// nothing; Off has no row.
constexpr FogPresetRow kFogPresets[] = {
    {1, 125, 125, 255, 0.0f, 35000.0f},
    {2, 255, 255, 255, 0.0f, 35000.0f},
    {3, 75, 75, 150, 0.0f, 35000.0f},
    {4, 255, 150, 75, 0.0f, 60000.0f},
    {5, 75, 150, 255, 0.0f, 60000.0f},
    {10, 0, 0, 0, 7500.0f, 10000.0f},
    {12, 210, 145, 115, 5000.0f, 7500.0f},
    {13, 110, 0, 110, 0.0f, 20000.0f},
    {16, 125, 125, 125, 5000.0f, 7500.0f},
    {22, 150, 50, 50, 0.0f, 60000.0f},
    {32, 0, 0, 125, 0.0f, 35000.0f},
    {33, 90, 40, 155, 0.0f, 35000.0f},
    {35, 255, 255, 255, 0.0f, 35000.0f},
};

// Values step by five per frame, such as 21, 26 and 31 for a21. The a20 list fills all four slots
// and has no -1, so a reader must also stop after the fourth.
constexpr StagePartRow kStageParts[] = {
    {"a20", {19, 20, 25, 30}},
    {"a21", {21, 26, 31, -1}},
    {"a22", {22, 27, 32, -1}},
    {"a23", {23, 28, 33, -1}},
    {"a24", {24, 29, 34, -1}},
};

}  // namespace

std::span<const FogPresetRow> FogPresetRows() { return kFogPresets; }
std::span<const StagePartRow> StagePartRows() { return kStageParts; }
