// Writing the east event files from their tables.
#include "make-starter-data/world/east/east_events.h"

#include "make-starter-data/world/east/event_35_table.h"
#include "make-starter-data/common/room_files.h"
#include "platform/kit_text.h"

namespace {

// An unknown number gives an empty span, which is how EastEventLines comes to return no lines for
// it.
std::span<const EventLineRow> RowsOf(int number) {
    switch (number) {
        case 350: return ShrineEventRows();
        case 351: return CorruptedEventRows();
        case 352: return LastRoadEventRows();
        default: return {};
    }
}

std::string PageLine(const EventPageRow& page) {
    std::string english = page.english;
    // Pads the English to an even byte count: 5 bytes gain a trailing space, 6 stay as they are.
    if (english.size() % 2 != 0) english += ' ';
    return std::string(page.header) + Utf8ToSjis(page.japanese) + "rr" + english + "ee";
}

}  // namespace

std::vector<std::string> EastEventLines(int number) {
    std::vector<std::string> lines;
    // A row with a label is copied as it stands; a null label marks a page row.
    for (const EventLineRow& row : RowsOf(number)) lines.push_back(row.label != nullptr ? row.label : PageLine(row.page));
    return lines;
}

bool WriteEastEvents(const std::string& folder) {
    bool ok = true;
    for (int number : {350, 351, 352}) {
        std::string text;
        for (const std::string& line : EastEventLines(number)) text += line + "\n";
        // Once a write fails, ok short-circuits and the remaining event files are not written.
        ok = ok && WriteWorldFile(folder, ".\\event\\eve0" + std::to_string(number) + ".txt", text);
    }
    return ok;
}
