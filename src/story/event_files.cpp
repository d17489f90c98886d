// Event text files (".\event\eve" + four digits + ".txt", Shift-JIS).
#include "story/event_files.h"

#include <array>
#include <cstring>
#include <string>

#include "platform/kit_files.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/number_text.h"

namespace {

constexpr char kEmptyLine[kEventLineBytes] = {};
constexpr int kLineBufferBytes = 256;
constexpr int kWrittenUnits = 60;  // 2-byte units 0..59 of a line are looked at for "ee"

}  // namespace

const char* EventLineText(std::int32_t page) {
    if (page < 0 || page >= kEventLineSlots) return kEmptyLine;
    return EventLines[page].data();
}

bool LineKindIs(const char* line, char a, char b) { return line[0] == a && line[1] == b; }

const char* BuildEventFilePath(std::int32_t fileNumber) {
    LookupResult.eventFilePath = ".\\event\\eve";
    LookupResult.eventFilePath += FormatSigned4(fileNumber, -1);
    LookupResult.eventFilePath += ".txt";
    return LookupResult.eventFilePath.c_str();
}

int LoadEventText() {
    const int handle = OpenFileForRead(LookupResult.eventFilePath.c_str());
    std::array<char, kLineBufferBytes> buffer{};
    for (int slot = 1; slot <= kEventFileLines; ++slot) {
        auto& line = EventLines[slot];
        line.fill('\0');
        if (handle >= 0 && ReadFileLine(handle, buffer.data()) == 0) {
            std::memcpy(line.data(), buffer.data(), strnlen(buffer.data(), kEventLineKeep));
        }
        buffer.fill('\0');
    }
    if (handle >= 0) CloseFile(handle);
    return 0;
}

void FindEventEntry(std::int32_t entry, std::int32_t& line) {
    line = 1;
    if (entry < 0 || entry > 99) return;  // only two digits name an entry
    const char tens = static_cast<char>('0' + entry / 10);
    const char units = static_cast<char>('0' + entry % 10);
    for (int slot = 1; slot <= kEventFileLines; ++slot) {
        const char* text = EventLines[slot].data();
        if (std::strncmp(text, "ind", 3) == 0 && text[3] == tens && text[4] == units) line = slot;
    }
}

void PrepareFilePageRecord(std::int32_t page) {
    const char* line = EventLineText(page);
    LookupResult.value = (LineKindIs(line, 'f', 'n') || page >= kEventLastPage) ? 0 : 1;
    LookupResult.text1 = "…";
    LookupResult.text2 = "　";
    LookupResult.text3 = "　";
    EventPageRecord.portraitMode = 1;
    EventPageRecord.musicId = 255;
    EventPageRecord.plateSide = 1;
    EventPageRecord.textColour = 0;
    EventPageRecord.actionCode = 0;
    EventPageRecord.progressValue = 0;
    EventPageRecord.cameraFlags = 0;
}

void ChooseEventFileAndPage() {
    if (EventFileLoaded != 0) return;
    if (InEditorMadeArea()) {
        BuildEventFilePath(1);
        LoadEventText();
    } else {
        BuildEventFilePath(EventFileNumber);
        LoadEventText();
        if (EventEntryNumber >= 1) {
            std::int32_t label = 1;
            FindEventEntry(EventEntryNumber, label);
            EventPage = label + 1;
        } else {
            EventPage = 1;
        }
    }
    EventFileLoaded = 1;
}

int WriteEventText() {
    std::string out;
    for (int slot = 1; slot <= kEventWrittenLines; ++slot) {
        const char* line = EventLines[slot].data();
        const std::size_t length = strnlen(line, kEventLineKeep);
        std::size_t keep = length;  // a line without an end marker is kept whole
        for (int unit = 0; unit < kWrittenUnits; ++unit) {
            const std::size_t at = static_cast<std::size_t>(unit) * 2;
            if (at >= length) break;  // the text ended before this unit
            if (line[at] == 'e' && line[at + 1] == 'e') {
                keep = at + 2;
                break;
            }
        }
        out.append(line, keep);
        out.append("\r\n");  // the line break of the game's text files
    }
    return WriteFileBytes(LookupResult.eventFilePath.c_str(), out.data(), out.size()) ? 0 : -1;
}
