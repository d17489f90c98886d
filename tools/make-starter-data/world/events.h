#pragma once
// The event files of the starter world (event\eve<NNNN>.txt): the opening of a new game, the
// village's and the back streets', the shrine's and the last road's, from their tables
// (world/event_table.h). Every page shows its Japanese text on the first row and its English
// on the second.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "make-starter-data/world/event_table.h"

// A page as the event file stores it (Shift-JIS): header, Japanese row, "rr", English, "ee".
std::string EventPageLine(const EventPageRow& page);
// The lines of an event file from its rows (labels and pages).
std::vector<std::string> EventFileLines(std::span<const EventLineRow> rows);

// Every event file the starter world writes.
std::vector<EventFileRow> StarterEventFiles();
// The lines of event file `number` as the game reads them (Shift-JIS, without line breaks);
// empty for a file the starter world does not write.
std::vector<std::string> EventFileLinesOf(std::int32_t number);
// Writes every one at the path the game reads it from.
bool WriteStarterEvents(const std::string& folder);
