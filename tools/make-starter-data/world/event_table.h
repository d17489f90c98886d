#pragma once
// The rows of the event files, one row per line: the page row, and each district's files.
#include <cstdint>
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

// An event file: event\eve<number>.txt and its rows.
struct EventFileRow {
    std::int32_t number;
    std::span<const EventLineRow> rows;
};

// The opening of a new game (eve0001, world/event_table.cpp), the village's and the back
// streets' (eve0300-0349, world/west/event_30_table.cpp, event_31_table.cpp), the shrine's and
// the last road's (eve0350-0352, world/east/event_35_table.cpp).
std::span<const EventFileRow> OpeningEventFiles();
std::span<const EventFileRow> VillageEventFiles();
std::span<const EventFileRow> BackstreetEventFiles();
std::span<const EventFileRow> EastEventFiles();
