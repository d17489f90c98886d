#pragma once
// The opening event of a new game: event file 1 (".\event\eve0001.txt"), entry 1 the arrival at
// the station, entry 2 the notice board by the kiosk. Every page shows its Japanese text on the
// first row and its English text on the second.
#include <span>
#include <string>
#include <vector>

#include "make-starter-data/world/event_table.h"

// A page as the event file stores it (Shift-JIS): header, Japanese row, "rr", English, "ee".
std::string EventPageLine(const EventPageRow& page);
// The lines of an event file from its rows (labels and pages).
std::vector<std::string> EventFileLines(std::span<const EventLineRow> rows);

// The lines of event file 1 as the game reads them (Shift-JIS, without line breaks).
std::vector<std::string> OpeningEventLines();
// Writes the event files of the starter world.
bool WriteStarterEvents(const std::string& folder);
