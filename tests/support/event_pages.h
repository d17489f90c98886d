#pragma once
// Reading the marks of a stored event line, for the checks that its pages show their rows.
#include <optional>
#include <string>

// The two-byte units of a line from its 8th byte on, up to its end mark "ee".
struct EventPageMarks {
    int rowMarks = 0;       // "rr" units, each starting another row
    int endAt = -1;         // where "ee" stands, -1 when it is missing
    int firstRowUnits = 0;  // units before the first "rr"
};
EventPageMarks MarksOfEventLine(const std::string& line);

// Expects a stored event line to fit (126 bytes at the most) and, when it is a page (not an
// "ind" label or a "tt" command line), to show exactly two rows, its end mark closing the line.
// Gives the page's marks, or nothing for a label or command line.
std::optional<EventPageMarks> ExpectTwoRowPage(const std::string& line);
