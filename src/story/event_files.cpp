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
constexpr int kPageTextAt = 8;     // a page's text starts after its 8-byte header

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Why a page line cannot be read: its text, read in two-byte units from byte 8 (a full-width
// character or two single-byte ones each), splits a character between two units, or the line
// ends before the unit "ee" that ends its text (a line cut short: the editor writes every line
// up to its "ee").
FileFailure PageLineFault(const char* line, std::size_t length) {
    std::size_t at = 0;  // where the next character starts
    while (at < kPageTextAt && at < length) at += IsLeadByte(static_cast<unsigned char>(line[at])) ? 2 : 1;
    if (at != kPageTextAt) return FileFailure::DecoderError;  // the header ends inside a character
    for (; at + 1 < length; at += 2) {
        if (line[at] == 'e' && line[at + 1] == 'e') return FileFailure::None;
        const bool wide = IsLeadByte(static_cast<unsigned char>(line[at]));
        if (!wide && IsLeadByte(static_cast<unsigned char>(line[at + 1]))) return FileFailure::DecoderError;
    }
    return FileFailure::DecoderError;
}

// Why an event file line cannot be read as the format says: a page (PageLineFault), or an
// entry label whose number is not its two digits (TooLarge for more). Command lines ("tt") are
// read at fixed places, whatever stands between them, and empty lines hold nothing to read.
FileFailure EventLineFault(const char* line) {
    const std::size_t length = std::strlen(line);
    const auto digit = [&](std::size_t at) { return at < length && line[at] >= '0' && line[at] <= '9'; };
    if (length == 0 || LineKindIs(line, 't', 't')) return FileFailure::None;
    if (std::strncmp(line, "ind", 3) == 0) {
        if (!digit(3) || !digit(4)) return FileFailure::DecoderError;
        return digit(5) ? FileFailure::TooLarge : FileFailure::None;
    }
    return PageLineFault(line, length);
}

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
    const char* path = LookupResult.eventFilePath.c_str();
    const int failuresBefore = AssetFailureCount();
    const int handle = OpenFileForRead(path);
    std::array<char, kLineBufferBytes> buffer{};
    bool anyText = false;
    for (int slot = 1; slot <= kEventFileLines; ++slot) {
        auto& line = EventLines[slot];
        line.fill('\0');
        if (handle >= 0 && ReadFileLine(handle, buffer.data()) == 0) {
            std::memcpy(line.data(), buffer.data(), strnlen(buffer.data(), kEventLineKeep));
            NoteBadTextLine(path, slot, EventLineFault(buffer.data()));
            anyText = anyText || buffer[0] != '\0';
        }
        buffer.fill('\0');
    }
    if (handle >= 0) {
        CloseFile(handle);
        if (!anyText) NoteBadTextLine(path, 1, FileFailure::DecoderError);  // a file emptied
    }
    // Events are read in the middle of play: their damaged lines are said at once, not at the
    // next area entry.
    if (AssetFailureCount() > failuresBefore) ReportAssetFailures("event");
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
