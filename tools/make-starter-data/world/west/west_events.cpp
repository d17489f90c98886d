// Writes the event files of the village and the back streets (event\eve0300.txt-eve0349.txt).
#include "make-starter-data/world/events.h"
#include "make-starter-data/common/room_files.h"
#include "make-starter-data/world/west/west.h"
#include "make-starter-data/world/west/west_event_table.h"

namespace {

// Joins the event lines of each west area's tables into one text per file and writes it under the
// given folder. The number must have three digits, since 312 becomes eve0312.txt. After one failed
// write the later files are skipped and the result is false.
std::string EventFilePath(std::int32_t number) { return ".\\event\\eve0" + std::to_string(number) + ".txt"; }

}  // namespace

bool WriteWestEvents(const std::string& folder) {
    bool ok = true;
    for (const auto files : {VillageEventFiles(), BackstreetEventFiles()}) {
        for (const WestEventFile& file : files) {
            std::string text;
            for (const std::string& line : EventFileLines(file.rows)) text += line + "\n";
            ok = ok && WriteWorldFile(folder, EventFilePath(file.number), text);
        }
    }
    return ok;
}
