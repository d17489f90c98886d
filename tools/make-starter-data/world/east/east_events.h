#pragma once
// The event files of the shrine and the last road: event\eve0350.txt (the shrine, area 32),
// eve0351.txt (its corrupted twin, area 33) and eve0352.txt (the stage and the last road,
// areas 35 and 34). Every page shows its Japanese on the first row and its English on the second.
#include <string>
#include <vector>

// The lines of event file `number` (350 to 352) as the game reads them (Shift-JIS, no line
// breaks); empty for any other number.
std::vector<std::string> EastEventLines(int number);
bool WriteEastEvents(const std::string& folder);
