#include "make-starter-data/world/events.h"

#include "make-starter-data/world/event_table.h"
#include "make-starter-data/common/room_files.h"
#include "platform/kit_text.h"

std::string EventPageLine(const EventPageRow& page) {
    std::string english = page.english;
    if (english.size() % 2 != 0) english += ' ';
    return std::string(page.header) + Utf8ToSjis(page.japanese) + "rr" + english + "ee";
}

std::vector<std::string> EventFileLines(std::span<const EventLineRow> rows) {
    std::vector<std::string> lines;
    for (const EventLineRow& row : rows) lines.push_back(row.label != nullptr ? row.label : EventPageLine(row.page));
    return lines;
}

std::vector<std::string> OpeningEventLines() { return EventFileLines(OpeningEventRows()); }

bool WriteStarterEvents(const std::string& folder) {
    std::string text;
    for (const std::string& line : OpeningEventLines()) text += line + "\n";
    return WriteWorldFile(folder, ".\\event\\eve0001.txt", text);
}
