#include "make-starter-data/starter_data.h"

#include "make-starter-data/world/east/east_rooms.h"
#include "make-starter-data/world/events.h"
#include "make-starter-data/world/models.h"
#include "make-starter-data/world/town/town_rooms.h"
#include "make-starter-data/world/west/west.h"

bool WriteStarterWorld(const std::string& folder) {
    if (folder.empty()) return false;
    bool ok = WriteStarterRooms(folder);
    ok = WriteStarterModels(folder) && ok;
    ok = WriteStarterEvents(folder) && ok;
    ok = WriteWestWorld(folder) && ok;
    ok = WriteEastWorld(folder) && ok;
    return ok;
}
