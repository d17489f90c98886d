// Reading the row and end marks of a stored event line.
#include "support/event_pages.h"

#include <gtest/gtest.h>

EventPageMarks MarksOfEventLine(const std::string& line) {
    EventPageMarks marks;
    // Units are read at even offsets only, so an "rr" straddling two units is not a mark. In
    // "xxxxxxxxaabbrrccee" the units start at 8: "rr" at 12 leaves firstRowUnits at 2, and "ee" at
    // 16 becomes endAt.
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

std::optional<EventPageMarks> ExpectTwoRowPage(const std::string& line) {
    EXPECT_LE(line.size(), 126u);
    if (line.rfind("ind", 0) == 0 || line.rfind("tt", 0) == 0) return std::nullopt;  // labels and command lines
    const EventPageMarks marks = MarksOfEventLine(line);
    EXPECT_EQ(marks.rowMarks, 1);
    // MarksOfEventLine stops at the first "ee", so an earlier one fails here as well as a missing
    // one.
    EXPECT_EQ(marks.endAt, static_cast<int>(line.size()) - 2);
    return marks;
}
