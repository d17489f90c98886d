#pragma once
// The east half of the short episode: the shrine (area 32), its corrupted twin (33), the last
// road (34) and its stage (35). Its rooms are rows of world/east/east_room_table.cpp built by the
// one room builder with the looks below; its scenery and event files are written beside them.
#include <cstdint>
#include <string>

#include "make-starter-data/world/room_builder.h"

// The east's stages; every walk runs north (+z) along x = 0.
enum class EastLook : std::int8_t {
    GreatTorii,     // 32/0: the paved path under the great torii (the room's camera is fixed)
    Approach,       // 32/1-3, 33/0: a path between stone fences under four torii, lanterns, cedars
    Compound,       // 32/9002, 32/9003: a walled court with small halls and a water basin
    StoneStage,     // 32/4, 33/4: an open arena of granite slabs, the main hall beyond it
    CorruptedPath,  // 33/1, 33/3: violet stone, broken torii, magenta lanterns, dead cedars
    CorruptedPond,  // 33/2: a causeway over dark water, ruined halls on both banks
    LastRoad,       // 34/0, 34/1: an earth road at dusk between fences and paddies, a crag at its verge
    FinalStage,     // 35/0: the stone stage risen over dark water
};

// The look functions of the east (world/east/shrine_stages.cpp) and its textures (east_kit.cpp).
StageParts EastStageParts(const StagePlan& plan);
std::string EastStageText(const StagePlan& plan, const StageParts& parts);
bool WriteEastTextures(const std::string& folder, const std::string& modelFolder);

constexpr StageLook EastLookOf(EastLook look) {
    return {EastStageParts, EastStageText, WriteEastTextures, static_cast<std::int32_t>(look)};
}
inline constexpr StageLook kGreatToriiLook = EastLookOf(EastLook::GreatTorii);
inline constexpr StageLook kApproachLook = EastLookOf(EastLook::Approach);
inline constexpr StageLook kCompoundLook = EastLookOf(EastLook::Compound);
inline constexpr StageLook kStoneStageLook = EastLookOf(EastLook::StoneStage);
inline constexpr StageLook kCorruptedPathLook = EastLookOf(EastLook::CorruptedPath);
inline constexpr StageLook kCorruptedPondLook = EastLookOf(EastLook::CorruptedPond);
inline constexpr StageLook kLastRoadLook = EastLookOf(EastLook::LastRoad);
inline constexpr StageLook kFinalStageLook = EastLookOf(EastLook::FinalStage);

// Chest numbers of the east rooms lie in 390..419 (RoomFlagCodes groups 65-69).
inline constexpr std::int32_t kEastFirstChest = 390, kEastLastChest = 419;
// Its scenery: world/east/east_scenery.h; its event files: world/east/event_35_table.cpp.
