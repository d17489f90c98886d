#pragma once
// The event files of the village and the back streets, one table per area file, one row per
// line (see world/event_table.h for the page row).
#include <cstdint>
#include <span>

#include "make-starter-data/world/event_table.h"

struct WestEventFile {
    std::int32_t number;  // event\eve<number>.txt
    std::span<const EventLineRow> rows;
};
std::span<const WestEventFile> VillageEventFiles();
std::span<const WestEventFile> BackstreetEventFiles();
