// The event files of the starter world, from their tables (see world/events.h).
#include "make-starter-data/world/events.h"

#include "make-starter-data/common/room_files.h"
#include "platform/kit_text.h"
#include "story/event_files.h"

std::string EventPageLine(const EventPageRow& page) {
    std::string english = page.english;
    // Pads the English to an even byte count: "Hello" (5) gains a space and becomes 6, while an
    // even or empty text stays as it is.
    if (english.size() % 2 != 0) english += ' ';
    return std::string(page.header) + Utf8ToSjis(page.japanese) + "rr" + english + "ee";
}

std::vector<std::string> EventFileLines(std::span<const EventLineRow> rows) {
    std::vector<std::string> lines;
    // A label wins over the page and goes in unconverted; the row's page is read only when the
    // label is null.
    for (const EventLineRow& row : rows) lines.push_back(row.label != nullptr ? row.label : EventPageLine(row.page));
    return lines;
}

std::vector<EventFileRow> StarterEventFiles() {
    std::vector<EventFileRow> files;
    for (const auto district : {OpeningEventFiles, VillageEventFiles, BackstreetEventFiles, EastEventFiles}) {
        for (const EventFileRow& file : district()) files.push_back(file);
    }
    return files;
}

std::vector<std::string> EventFileLinesOf(std::int32_t number) {
    for (const EventFileRow& file : StarterEventFiles()) {
        // The first match in district order wins, so a number listed twice yields only the earlier
        // file's lines.
        if (file.number == number) return EventFileLines(file.rows);
    }
    return {};
}

bool WriteStarterEvents(const std::string& folder) {
    bool ok = true;
    for (const EventFileRow& file : StarterEventFiles()) {
        std::string text;
        for (const std::string& line : EventFileLines(file.rows)) text += line + "\n";
        // After one failed write the && skips every later one, so files already written stay and
        // the result is false.
        ok = ok && WriteWorldFile(folder, BuildEventFilePath(file.number), text);
    }
    return ok;
}
