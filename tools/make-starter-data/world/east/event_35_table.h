#pragma once
// The rows of the east event files, one row per line.
#include <span>

#include "make-starter-data/world/event_table.h"

std::span<const EventLineRow> ShrineEventRows();     // eve0350
std::span<const EventLineRow> CorruptedEventRows();  // eve0351
std::span<const EventLineRow> LastRoadEventRows();   // eve0352
