#pragma once
// The lines of the opening event file, one row per line.
#include <span>

// A page: kind (bytes 0-1: "00" a page, "fn" the last page of its entry), name plate (2-3),
// left and right speaker (4-7), then the Japanese row, "rr", the English row and "ee". The
// English row is taken two letters a unit, so it is padded to an even length.
struct EventPageRow {
    const char* header;
    const char* japanese;
    const char* english;
};

// A row with a label is an entry label ("ind" + two digits); any other row is a page.
struct EventLineRow {
    const char* label;
    EventPageRow page;
};

std::span<const EventLineRow> OpeningEventRows();
