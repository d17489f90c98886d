#pragma once
// Event text files (".\event\eve" + four digits + ".txt", Shift-JIS): reading a file into
// EventLines, finding an entry label, the defaults every displayed line starts from, and the
// writer the map editor stores edited lines with.
//
// Line kinds by bytes 0-1: "tt" a command line, "fn" the last page, "ind" + two digits an
// entry label, anything else a page. A page has an 8-byte header (kind, name plate, left and
// right speaker) and its text in 2-byte units from byte 8 ("rr" starts row 2, "ee" ends it).
#include <cstdint>

inline constexpr int kEventFileLines = 150;     // lines 1..150 of a file
inline constexpr int kEventLineKeep = 126;      // bytes kept of each line
inline constexpr int kEventWrittenLines = 100;  // lines 1..100 are written back
inline constexpr int kEventLastPage = 100;      // a page numbered this or more always ends the event
inline constexpr int kEventEntryLabels = 20;

// The page record of the current line beyond what LookupResult carries (value: more pages
// follow, text1..text3). It belongs with LookupResult; kept here until that record has the
// fields.
struct EventPageRecordData {
    std::int32_t portraitMode = 1;
    std::int32_t musicId = 255;         // 255: keep the music
    std::int8_t plateSide = 1;          // 1 left, 0 right
    std::int8_t textColour = 0;         // 0 white, 6 yellow, 5 cyan
    std::int32_t actionCode = 0;
    std::int32_t progressValue = 0;
    std::int8_t cameraFlags = 0;
    const char* scriptLine = "";        // the command line handed to the script runner
};
inline EventPageRecordData EventPageRecord;

// The line of page p (a slot of EventLines), or an empty line for a page outside 0..150.
const char* EventLineText(std::int32_t page);
// True when bytes 0-1 of the line are the two characters given.
bool LineKindIs(const char* line, char a, char b);

// ".\event\eve" + FormatSigned4(file, -1) + ".txt" into LookupResult.eventFilePath; returns it.
const char* BuildEventFilePath(std::int32_t fileNumber);
// Reads eventFilePath into slots 1..150 of EventLines, each cut to 126 bytes; lines past the
// end of the file, and all of them when it cannot be opened, are empty. A line that cannot be
// read as the format says (a page whose text splits a character between its units or ends
// before its "ee", an entry label whose number is not two digits, a line that is no text),
// and a file that is there but holds no text, is noted with its file and line
// (NoteBadTextLine) and said on standard error at once. Returns 0.
int LoadEventText();
// The slot of the last line "ind" + the entry's two digits, or 1 when there is none.
void FindEventEntry(std::int32_t entry, std::int32_t& line);
// The defaults of a file page into LookupResult and EventPageRecord: value 1 (0 for a line
// starting "fn" or a page of 100 or more), text1 "…", text2 and text3 "　", portrait mode 1,
// music 255, plate left, colour normal, action, progress and camera flags 0.
void PrepareFilePageRecord(std::int32_t page);
// Once per event (while EventFileLoaded is 0): reads the event's file and chooses its first
// page; then EventFileLoaded := 1.
void ChooseEventFileAndPage();
// Writes lines 1..100 of EventLines to eventFilePath, each up to and including its first "ee"
// unit and a line break (a line without "ee" as it is stored). 0, or -1 when the file cannot be
// written.
int WriteEventText();
