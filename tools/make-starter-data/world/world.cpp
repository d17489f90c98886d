// Writes the starter world: the rooms of the room table, the models, the scenery and the event files.
#include "make-starter-data/starter_data.h"

#include "make-starter-data/world/east/east_scenery.h"
#include "make-starter-data/world/events.h"
#include "make-starter-data/world/models.h"
#include "make-starter-data/world/room_builder.h"
#include "make-starter-data/world/west/west.h"

bool WriteStarterWorld(const std::string& folder) {
    if (folder.empty()) return false;
    bool ok = WriteStarterModels(folder);
    ok = ok && WriteStarterEvents(folder);
    ok = ok && WriteWorldRooms(folder);
    ok = ok && WriteWestScenery(folder);
    ok = ok && WriteEastScenery(folder);
    return ok;
}
