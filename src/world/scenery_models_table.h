#pragma once
// The model files behind each scenery loader, keyed by the loader's id, and the wall strings
// of the maze block model.
#include <cstddef>
#include <cstdint>
#include <span>

struct SceneryModelEntry {
    std::int8_t id;
    const char* path;
    float scale;       // uniform scale; 0 = the file's own size (no scale call)
    std::int8_t flag;  // far views: FarViewFlag after the load; unused elsewhere
};

extern const std::span<const SceneryModelEntry> FarViewModels;
extern const std::span<const SceneryModelEntry> ItemBoxModels;
extern const std::span<const SceneryModelEntry> LargeObjectModels;
extern const std::span<const SceneryModelEntry> LargeObjectAltModels;
extern const std::span<const SceneryModelEntry> MobModels;
extern const std::span<const SceneryModelEntry> BoxModels;
extern const std::span<const SceneryModelEntry> SpecialModels;
extern const std::span<const SceneryModelEntry> PropSetAModels;
extern const std::span<const SceneryModelEntry> PropSetBModels;
extern const std::span<const SceneryModelEntry> PropSetCModels;

// Wall strings of the maze block model: quarter flags 0-1, quarter flags 2-3 and heights,
// one "/"-terminated group per block kind (group k for kind k, 1-based).
struct MazeWallStrings {
    std::int32_t largeObjectId;  // 0: the default row
    const char* flagsOne;
    const char* flagsTwo;
    const char* heights;
};
extern const std::span<const MazeWallStrings> MazeWallLayouts;
