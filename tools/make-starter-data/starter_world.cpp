/*
 * Runs four world writers in turn; each call stands left of && ok, so one failure is remembered
 * without skipping the rest.
 */
#include "starter_data.h"

#include "make-starter-data/world_events.h"
#include "make-starter-data/world_models.h"
#include "make-starter-data/world_rooms.h"
#include "make-starter-data/world_west.h"

bool WriteStarterWorld(const std::string& folder) {
    if (folder.empty()) return false;
    bool ok = WriteStarterRooms(folder);
    ok = WriteStarterModels(folder) && ok;
    ok = WriteStarterEvents(folder) && ok;
    ok = WriteWestWorld(folder) && ok;
    return ok;
}
