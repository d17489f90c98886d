// Reading the row and end marks of a stored event line.
#include "support/event_pages.h"

EventPageMarks MarksOfEventLine(const std::string& line) {
    EventPageMarks marks;
    for (std::size_t at = 8; at + 1 < line.size(); at += 2) {
        const std::string unit = line.substr(at, 2);
        if (unit == "rr") ++marks.rowMarks;
        if (marks.rowMarks == 0) ++marks.firstRowUnits;
        if (unit == "ee") {
            marks.endAt = static_cast<int>(at);
            break;
        }
    }
    return marks;
}
