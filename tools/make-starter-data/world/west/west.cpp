// Writes the west half of the short episode: every stage once (rooms that share a stage path
// share the file), its textures, each room's object and grid files, the scenery and the
// event files.
#include "make-starter-data/world/west/west.h"

#include <set>

#include "make-starter-data/world/west/west_kit.h"

namespace {

std::string FolderOf(const std::string& gamePath) { return gamePath.substr(0, gamePath.rfind('\\')); }

}  // namespace

bool WriteWestWorld(const std::string& folder) {
    bool ok = true;
    std::set<std::string> stages, textureFolders;
    for (const WestRoomPlan& plan : WestRoomPlans()) {
        if (stages.insert(plan.stagePath).second) ok = WriteWorldFile(folder, plan.stagePath, WestStageText(plan)) && ok;
        if (textureFolders.insert(FolderOf(plan.stagePath)).second) {
            ok = WriteWestTextures(folder, FolderOf(plan.stagePath)) && ok;
        }
        const RoomFileContents file = WestRoomFile(plan.area, plan.room);
        ok = WriteWorldFile(folder, RoomObjectFilePath(plan.area, plan.room), RoomObjectFileText(file)) && ok;
        ok = WriteWorldFile(folder, RoomGridFilePath(plan.area, plan.room), EmptyRoomGridFileText()) && ok;
    }
    ok = WriteWestScenery(folder) && ok;
    ok = WriteWestEvents(folder) && ok;
    return ok;
}
