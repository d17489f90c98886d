#include "make-starter-data/world_events.h"

#include "make-starter-data/world_files.h"
#include "platform/kit_text.h"

namespace {

// A page: kind (bytes 0-1: "00" a page, "fn" the last page of its entry), name plate (2-3),
// left and right speaker (4-7), then the Japanese row, "rr", the English row and "ee". The
// English row is taken two letters a unit, so it is padded to an even length.
struct EventPageRow {
    const char* header;
    const char* japanese;
    const char* english;
};

// A label line opens an entry; a page row with a null header is a label ("ind" + two digits).
struct EventLineRow {
    const char* label;
    EventPageRow page;
};

constexpr EventLineRow kOpening[] = {
    {"ind01", {}},
    {nullptr, {"00yy----", "篝古森駅、東口。夕暮れの通路。", "Station east exit. Dusk."}},
    {nullptr, {"00--ma--", "ここが、今日から私の町……。", "So this is my town now..."}},
    {nullptr, {"00--t1--", "坂を下りれば通りに出ます。", "Go down the ramp to the town."}},
    {nullptr, {"00--t1--", "東は大通り、北は商店街です。", "Main st. east, the mall north."}},
    {nullptr, {"fn--ma--", "よし、行ってみよう！", "All right, off I go!"}},
    {"ind02", {}},
    {nullptr, {"fnyy----", "掲示板：北・商店街　東・大通り", "Board: mall north, main st. east"}},
};

std::string PageLine(const EventPageRow& page) {
    std::string english = page.english;
    if (english.size() % 2 != 0) english += ' ';
    return std::string(page.header) + Utf8ToSjis(page.japanese) + "rr" + english + "ee";
}

}  // namespace

std::vector<std::string> OpeningEventLines() {
    std::vector<std::string> lines;
    for (const EventLineRow& row : kOpening) lines.push_back(row.label != nullptr ? row.label : PageLine(row.page));
    return lines;
}

bool WriteStarterEvents(const std::string& folder) {
    std::string text;
    for (const std::string& line : OpeningEventLines()) text += line + "\n";
    return WriteWorldFile(folder, ".\\event\\eve0001.txt", text);
}
