/*
 * Turns each row of the opening event table into one script line, either its label as it stands or
 * a page built from header, Japanese and English text, and writes them all to a single event file.
 */
#include "make-starter-data/world_events.h"

#include "make-starter-data/world_event_table.h"
#include "make-starter-data/world_files.h"
#include "platform/kit_text.h"

namespace {

std::string PageLine(const EventPageRow& page) {
    std::string english = page.english;
    // An odd length gains one space: 5 bytes become 6, 6 stay 6.
    if (english.size() % 2 != 0) english += ' ';
    return std::string(page.header) + Utf8ToSjis(page.japanese) + "rr" + english + "ee";
}

}  // namespace

std::vector<std::string> OpeningEventLines() {
    std::vector<std::string> lines;
    for (const EventLineRow& row : OpeningEventRows()) lines.push_back(row.label != nullptr ? row.label : PageLine(row.page));
    return lines;
}

bool WriteStarterEvents(const std::string& folder) {
    std::string text;
    for (const std::string& line : OpeningEventLines()) text += line + "\n";
    return WriteWorldFile(folder, ".\\event\\eve0001.txt", text);
}
