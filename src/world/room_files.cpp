// The room's two text files (Shift-JIS, no header).
#include "world/room_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "core/frame_state.h"
#include "platform/kit_files.h"
#include "platform/kit_text.h"
#include "story/lookup_result.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/grid_kinds.h"
#include "world/number_text.h"
#include "world/room_data.h"
#include "world/room_files_table.h"
#include "world/room_paths.h"

namespace {

// The first 40 cells on both axes are margin the file does not describe. Character k of tile line
// L belongs to cell [40 + k][40 + L], so reader and writer must both add this offset.
constexpr int kGridFirstCell = 40;
constexpr int kGridMaxLines = kGridRowsUsed - kGridFirstCell;  // 120: cells 40..159
constexpr int kBlockFirstCell = 20;
constexpr int kBlockMaxLines = kBlockGridUsed - kBlockFirstCell;  // 60: cells 20..79
// The longest grid line is 120 letters and a closing brace, for tiles (120 cells) and blocks (60
// kinds and 60 heights) alike, so 256 leaves room to spare.
constexpr int kLineBufferSize = 256;
// ObjectLineFault and ReadObjectFileLine both stop at this many characters, so they judge and read
// the same stretch of a line.
constexpr int kObjectLineExamined = 201;

// Tile lines of the grid file: 40 + 2 x MapSize, kept inside the grids.
int GridLineCount() { return std::clamp(40 + 2 * static_cast<int>(MapSize), 0, kGridMaxLines); }
// Block lines: 20 + MapSize, kept inside the block grid.
int BlockLineCount() { return std::clamp(20 + static_cast<int>(MapSize), 0, kBlockMaxLines); }

// Reads one line into buffer (cleared first); false at the end of the file.
bool NextLine(int handle, char (&buffer)[kLineBufferSize]) {
    std::memset(buffer, 0, sizeof buffer);
    const bool ok = ReadFileLine(handle, buffer) != -1;
    // Both grid readers call strlen on the buffer, so the last byte is forced to zero whatever the
    // line held.
    buffer[kLineBufferSize - 1] = '\0';
    return ok;
}

// ---------------------------------------------------------------------------
// Damaged lines. A line the readers cannot take as the format says (a character or a number
// the format has no place for, a file that ends before its end) is noted once with its file and
// line (NoteBadTextLine), and read as the format reads it all the same; the kit's reader notes
// the lines that are no text at all.
// ---------------------------------------------------------------------------
void NoteBadRoomLine(int line, FileFailure why) {
    NoteBadTextLine(LookupResult.areaFilePath.c_str(), line < 1 ? 1 : line, why);
}

// DecodeGridChar gives {0, 0} for an unknown character and so cannot tell damage from an empty
// tile. This separate search can.
bool IsGridLetter(char ch) {
    for (const GridLetterRow& row : GridLetters()) {
        if (row.ch == ch) return true;
    }
    return false;
}

// A block line's kind letters (those of the table, and "-" and the digits the writer writes
// for kinds it has no letter for) and its height digits.
bool IsBlockKindLetter(char ch) {
    if (ch == '-' || (ch >= '1' && ch <= '8')) return true;
    for (const BlockLetterRow& row : BlockLetters()) {
        if (row.ch == ch) return true;
    }
    return false;
}

// Whether the first `count` characters of a tile line (fewer where the line is shorter, which
// leaves the rest empty) are tile letters, and the first m and the next m of a block line kind
// letters and height digits.
bool TileLineReads(const char* line, int count) {
    // The cap at count keeps the closing brace out of the test. With 60 tiles, characters 0 to 59
    // are checked and the brace at 60 is not looked at.
    const int length = static_cast<int>(strnlen(line, static_cast<std::size_t>(count)));
    for (int k = 0; k < length; ++k) {
        if (!IsGridLetter(line[k])) return false;
    }
    return true;
}

// With m = 30, characters 0 to 29 must be kind letters and 30 to 59 digits; what follows is not
// examined. A short line passes when the part it has is right.
bool BlockLineReads(const char* line, int m) {
    const int length = static_cast<int>(std::strlen(line));
    for (int k = 0; k < std::min(length, 2 * m); ++k) {
        const char ch = line[k];
        if (k < m ? !IsBlockKindLetter(ch) : !(ch >= '0' && ch <= '9')) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Object file reader.
// ---------------------------------------------------------------------------
enum class Section { None, Boxes, Objects, Settings, Pieces };

// The reader's place in the file, kept from one line to the next because a section letter stands
// on a line of its own and governs the records below it. LoadAreaObjectFile starts a fresh one per
// file.
struct ObjectFileCursor {
    Section section = Section::None;
    int box = 0;        // box record being filled
    int record = 0;     // object or piece record being filled
    int condition = 0;  // condition of the object record being filled
    bool finished = false;
};

// Shared by the fault check and the reader, so both agree on what begins a field. The section
// letters k, i, j, l and f are absent because both handle them before asking here.
bool IsFieldLetter(char ch) {
    switch (ch) {
        case 'p': case 'x': case 'y': case 'z': case 'a': case 'b': case 'c':
        case 'w': case 'o': case 'm': case 's': case 'h': case 'r': case '>':
        case '<': case 'e': case 'd':
            return true;
        default:
            return false;
    }
}

// Why an object file line cannot be read as its records are written: a number of fewer digits
// than four (a line cut short) or a digit with no field letter before it (DecoderError), a
// number of more than four digits (TooLarge, its value is not what the file says); None for a
// line that reads (a section line, an empty one, a record).
FileFailure ObjectLineFault(const char* line) {
    // Walks the line as ReadObjectFileLine does, but stores nothing. In "x+0123y+012e", x has its
    // four digits when y arrives, while y has three when e arrives, so the result is DecoderError.
    const int length = static_cast<int>(strnlen(line, kObjectLineExamined));
    char field = 0;  // the field letter whose number is being read
    int digits = 0;
    bool inLabel = false;
    const auto numberCut = [&] { return field != 0 && field != 'e' && digits < 4; };
    for (int i = 0; i < length; ++i) {
        const char ch = line[i];
        // Label text is Shift-JIS, whose second bytes can equal letters such as k or f, so it must
        // be skipped whole. They cannot equal an asterisk, which makes the next one a reliable end
        // of the label.
        if (inLabel) {
            inLabel = ch != '*';
            continue;
        }
        if (ch == '*' || ch == '+' || ch == '-') {
            // A sign straight after the field letter opens the number and is fine; a sign after
            // one to three digits cuts it. A label may not start until the number is complete.
            if (numberCut() && (ch == '*' || digits > 0)) return FileFailure::DecoderError;
            inLabel = ch == '*';
            continue;
        }
        if (ch == 'k' || ch == 'i' || ch == 'j' || ch == 'l' || ch == 'f') {  // a section: the rest is not read
            return numberCut() ? FileFailure::DecoderError : FileFailure::None;
        }
        if (ch >= '0' && ch <= '9') {
            if (field == 0 || field == 'e') return FileFailure::DecoderError;
            // The fifth digit is the first that proves the number too long, since the reader
            // stores the value at the fourth.
            if (++digits > 4) return FileFailure::TooLarge;
            continue;
        }
        if (!IsFieldLetter(ch)) continue;  // not read
        if (numberCut()) return FileFailure::DecoderError;
        if (ch == 'e') return FileFailure::None;  // the record ends: the rest is not read
        field = ch;
        digits = 0;
    }
    // The line may also stop inside its last number, as "x+012" does, with no later character to
    // show it.
    return numberCut() ? FileFailure::DecoderError : FileFailure::None;
}

// Stores the value of a field; true when the value ends the record (and the line).
bool StoreField(ObjectFileCursor& cur, char field, std::int32_t v) {
    // The same letter means different things by section: c closes a box, but is an ordinary value
    // of an object or a piece.
    switch (cur.section) {
        case Section::Boxes: {
            // Records past the end of the list are dropped, yet cur.box still advances on c, so
            // the surplus does not overwrite the last record.
            const bool inRange = cur.box >= 0 && cur.box < kFileBoxRecords;
            const int i = cur.box;
            switch (field) {
                case 'p': if (inRange) FileBoxList.kind[i] = v; break;
                case 'x': if (inRange) FileBoxList.x[i] = v; break;
                case 'y': if (inRange) FileBoxList.y[i] = v; break;
                case 'z': if (inRange) FileBoxList.z[i] = v; break;
                case 'a': if (inRange) FileBoxList.a[i] = v; break;
                case 'b': if (inRange) FileBoxList.b[i] = v; break;
                case 'c':
                    if (inRange) FileBoxList.c[i] = v;
                    // A box has no closing e. Its c value is the last field, so storing it moves
                    // to the next box and makes the reader leave the line.
                    ++cur.box;
                    return true;
                default: break;
            }
            return false;
        }
        case Section::Objects: {
            if (cur.record < 0 || cur.record >= kFileObjectRecords) {
                // The condition count goes on for an object that has no record to go to, in step
                // with the stored ones; nothing is written.
                if (field == '<') ++cur.condition;
                return false;
            }
            const int i = cur.record;
            const int k = cur.condition;
            const bool conditionInRange = k >= 0 && k < kConditionsPerObject;
            switch (field) {
                case 'w': case 'p': FileObjectList.kind[i] = v; break;
                case 'x': FileObjectList.x[i] = v; break;
                case 'y': FileObjectList.y[i] = v; break;
                case 'z': FileObjectList.z[i] = v; break;
                case 'o': FileObjectList.o[i] = v; break;
                case 'm': FileObjectList.m[i] = v; break;
                case 's': FileObjectList.s[i] = v; break;
                case 'h': FileObjectList.h[i] = v; break;
                case 'a': FileObjectList.a[i] = v; break;
                case 'b': FileObjectList.b[i] = v; break;
                case 'c': FileObjectList.c[i] = v; break;
                case 'r': if (conditionInRange) FileObjectList.condType[i][k] = v; break;
                case '>': if (conditionInRange) FileObjectList.condMin[i][k] = v; break;
                case '<':
                    if (conditionInRange) FileObjectList.condMax[i][k] = v;
                    // A condition is the run r, >, <, and its upper bound closes it. The next r
                    // then fills the following condition of the same object; surplus ones are
                    // counted but not stored.
                    ++cur.condition;
                    break;
                default: break;
            }
            return false;
        }
        case Section::Pieces: {
            if (cur.record < 0 || cur.record >= kFilePieceRecords) return false;
            const int i = cur.record;
            switch (field) {
                case 'p': FilePieceList.kind[i] = v; break;
                // Positions stay in tenths here, held as floats; AddFilePiecesToRoom turns them
                // into world units.
                case 'x': FilePieceList.x[i] = static_cast<float>(v); break;
                case 'y': FilePieceList.y[i] = static_cast<float>(v); break;
                case 'z': FilePieceList.z[i] = static_cast<float>(v); break;
                case 'h': FilePieceList.h[i] = v; break;
                case 'c': FilePieceList.c[i] = v; break;
                default: break;
            }
            return false;
        }
        case Section::Settings:
        case Section::None:
            return false;
    }
    return false;
}

// A field letter, an optional sign and four digits make one value, stored as the fourth digit
// arrives. "x-0125" in the box section puts -125 in the current box, which ImportEditorPlacements
// makes -1250 world units.
void ReadObjectFileLine(ObjectFileCursor& cur, const char* line) {
    const int length = static_cast<int>(strnlen(line, kObjectLineExamined));
    std::int32_t sign = 1;
    char field = 0;
    int digits = 0;
    std::int32_t value = 0;
    bool inLabel = false;
    for (int i = 0; i < length; ++i) {
        const char ch = line[i];
        if (inLabel) {
            if (ch == '*') {
                inLabel = false;
                digits = 0;
                value = 0;
            }
            continue;
        }
        switch (ch) {
            case '*':
                inLabel = true;
                digits = 0;
                value = 0;
                continue;
            case '+':
            case '-':
                // The sign lasts until the next sign; a field letter does not reset it.
                // "x-0125y0030" stores -125 and -30, so a positive number after a negative one
                // needs its own plus.
                sign = ch == '-' ? -1 : 1;
                digits = 0;
                value = 0;
                continue;
            // Section lines: the rest of the line is ignored.
            case 'k':
                cur.section = Section::Boxes;
                // The count starts again at the section letter, so a second k section would
                // overwrite the boxes of the first.
                cur.box = 0;
                return;
            case 'i':
                cur.section = Section::Objects;
                cur.record = 0;
                cur.condition = 0;
                return;
            case 'j':
                cur.section = Section::Settings;
                return;
            case 'l':
                cur.section = Section::Pieces;
                cur.box = 0;
                cur.record = 0;
                return;
            case 'f':
                // Ends the loop in LoadAreaObjectFile; lines after the f are not read.
                cur.finished = true;
                return;
            default:
                break;
        }
        if (ch >= '0' && ch <= '9') {
            // Digits before a field letter have nowhere to go, and those after the fourth are
            // ignored: "x+01234" stores 123, and ObjectLineFault reports the line as TooLarge.
            if (field == 0 || digits >= 4) continue;
            value = value * 10 + (ch - '0');
            // A number cut short never reaches this point, so its field keeps what the record had,
            // zero after ClearRoomFileLists.
            if (++digits == 4 && StoreField(cur, field, sign * value)) return;
            continue;
        }
        if (!IsFieldLetter(ch)) continue;
        digits = 0;
        value = 0;
        field = ch;
        // w opens the object section by itself, even without an i line. It leaves cur.record
        // alone, so such an object goes to the record the cursor already stands at.
        if (ch == 'w') cur.section = Section::Objects;
        // Conditions are numbered within one object, so the count must restart where an object
        // begins or ends.
        if (ch == 'w' || ch == 'p' || ch == 'e') cur.condition = 0;
        // The record number moves here and not at the line's end. An object or piece line without
        // its e would have its fields overwritten by the next line.
        if (ch == 'e') {
            switch (cur.section) {
                case Section::Boxes:
                case Section::Settings:
                    ++cur.box;
                    return;
                case Section::Objects:
                case Section::Pieces:
                    ++cur.record;
                    return;
                case Section::None:
                    // Outside a section e closes nothing. Clearing the field makes the digits that
                    // follow it count for nothing, and the line is read on.
                    field = 0;
                    break;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Object file writer.
// ---------------------------------------------------------------------------
constexpr std::int32_t kFieldLimit = 10000;  // four digits

// The text of the object file, built before the file is opened; `fits` turns false when
// a value does not fit four digits (and so would not read back), and `misfit` names the first
// such value for the line that says why the room was not written.
struct ObjectFileText {
    std::string bytes;
    // Goes from true to false and not back, so one misfit anywhere condemns the whole text.
    bool fits = true;
    std::string record;  // the record being written ("box 3"), for misfit
    std::string misfit;

    void Line(const char* text) {
        bytes += text;
        bytes += '\n';
    }
    // A value that does not fit is refused but still appended, so the section writers need no
    // error path; WriteAreaObjectFile tests fits once at the end.
    void Field(char letter, std::int32_t v) {
        if (v <= -kFieldLimit || v >= kFieldLimit) Refuse(letter, std::to_string(v));
        bytes += letter;
        bytes += FormatSigned4(v, 0);
    }
    // A coordinate in world units, written in tenths truncated toward zero.
    void Tenths(char letter, double worldUnits) {
        // 1255 world units become 125.5 and are written as 125, which reads back as 1250; -37
        // becomes -3.
        const double tenths = worldUnits * 0.1;
        // Written as a negation so that NaN, for which comparisons are false, is refused too. It
        // must come before the cast, because converting NaN or a value out of range to an integer
        // is undefined.
        if (!(std::fabs(tenths) < kFieldLimit)) {
            char shown[64];
            std::snprintf(shown, sizeof shown, "%.0f", std::trunc(tenths));
            Refuse(letter, std::isfinite(tenths) ? shown : "not a number");
            Field(letter, 0);
            return;
        }
        Field(letter, static_cast<std::int32_t>(tenths));
    }
    void End() { bytes += '\n'; }

private:
    void Refuse(char letter, const std::string& value) {
        // Keeps the first misfit, which is the one the message names.
        if (!fits) return;
        fits = false;
        misfit = record + "'s " + letter + " is " + value;
    }
};

// The last refusal said on standard error, so that a save button held down says it once.
std::string SaidRefusal;

// The comparison covers the whole message, so a different room, record or value is reported at
// once, while the same refusal repeated stays quiet.
void SayRefusedRoom(const std::string& path, const std::string& misfit) {
    const std::string line = "kelvane: could not write " + path + " (" + ResolveGameWritePath(path.c_str()) +
                             "): " + misfit + ", past the four digits the file holds (-9999 to 9999)";
    if (line == SaidRefusal) return;
    SaidRefusal = line;
    std::fprintf(stderr, "%s\n", line.c_str());
}

void WriteBoxSection(ObjectFileText& out) {
    out.Line("k");
    for (int i = 0; i < kBoxVolumeFileSlots; ++i) {
        // Empty slots are skipped except the last, which is written even when empty. The reader
        // numbers boxes as they come, so boxes in slots 0 and 3 read back as 0 and 1; code must
        // not rely on a slot number surviving a save.
        if (BoxVolumes.kind[i] <= 0 && i != kBoxVolumeFileSlots - 1) continue;
        out.record = "box " + std::to_string(i);
        out.Field('p', BoxVolumes.kind[i]);
        // The file holds tenths of the world unit, so the last digit is lost: 1255 is written as
        // 125 and loads as 1250.
        out.Field('x', BoxVolumes.x1[i] / 10);
        out.Field('y', BoxVolumes.y1[i] / 10);
        out.Field('z', BoxVolumes.z1[i] / 10);
        out.Field('a', BoxVolumes.x2[i] / 10);
        out.Field('b', BoxVolumes.y2[i] / 10);
        out.Field('c', BoxVolumes.z2[i] / 10);
        out.End();
    }
}

// The order within a record matters to the reader: w comes first, because it selects the section
// and resets the conditions, and e last, because it moves on to the next record.
void WriteObjectSection(ObjectFileText& out) {
    out.Line("i");
    for (int i = 0; i < kAreaObjectRows; ++i) {
        const std::int32_t kind = AreaObjects.wpp[i];
        if (kind <= 0 && i != kAreaObjectRows - 1) continue;
        out.record = "area object " + std::to_string(i);
        // A door opening or open is written closed.
        const bool opened = ObjectKindIn(kind, AreaObjectKind::OpeningDoor, AreaObjectKind::OpenDoor);
        out.Field('w', opened ? ObjectKindNumber(AreaObjectKind::Door) : kind);
        out.Tenths('x', AreaObjects.wpx[i]);
        out.Tenths('y', AreaObjects.wpy[i]);
        out.Tenths('z', AreaObjects.wpz[i]);
        out.Field('o', AreaObjects.wpno[i]);
        // The label sits between two complete fields. The reader skips only what stands between
        // asterisks, so label text outside them would be taken for field or section letters.
        out.bytes += Utf8ToSjis(AreaObjectFileLabel(kind));
        out.Field('m', AreaObjects.wjm[i]);
        out.Field('s', AreaObjects.wjs[i]);
        out.Field('h', AreaObjects.wjh[i]);
        out.Tenths('a', AreaObjects.jx[i]);
        out.Tenths('b', AreaObjects.jy[i]);
        out.Tenths('c', AreaObjects.jz[i]);
        for (int k = 0; k < kConditionsPerObject; ++k) {
            // Unused conditions are left out and the reader counts those it meets, so a condition
            // after an unused one moves down a slot when the room is loaded again.
            if (AreaObjects.condType[i][k] < 1) continue;
            out.Field('r', AreaObjects.condType[i][k]);
            out.Field('>', AreaObjects.condMin[i][k]);
            out.Field('<', AreaObjects.condMax[i][k]);
        }
        out.bytes += 'e';
        out.End();
    }
}

// Two lines under one j, with letters that mean something else in the other sections. Neither line
// ends in e, and a c does not end a line here as it does for a box.
void WriteSettingsSection(ObjectFileText& out) {
    out.Line("j");
    out.record = "the settings line";
    out.Field('a', MapSize);
    out.Field('b', WallMethod);
    out.Field('m', BgmRequest);
    out.End();
    out.Field('x', EscapeLock);
    out.Field('y', RoomParticleMode);
    out.Field('z', RoomScreenOverlay);
    out.Field('c', 0);  // the spare settings byte: area entry clears it and nothing sets it
    out.Field('d', RoomFogPreset);
    out.End();
}

void WritePieceSection(ObjectFileText& out) {
    // Without pieces there is no l section at all, and the cleared piece list stands for none on
    // loading.
    if (PlacedPieces.count <= 0) return;
    out.Line("l");
    for (int i = 0; i < kPlacedPieceSlots; ++i) {
        const bool last = i == kPlacedPieceSlots - 1;
        // Empty and editor-hidden pieces stay out of the file, apart from the last slot, which is
        // written whatever it holds.
        if (!last && (PlacedPieces.kind[i] <= 0 || PlacedPieces.editorHidden[i] != 0)) continue;
        out.record = "placed piece " + std::to_string(i);
        out.Field('p', PlacedPieces.kind[i]);
        out.Tenths('x', PlacedPieces.x[i]);
        out.Tenths('y', PlacedPieces.y[i]);
        out.Tenths('z', PlacedPieces.z[i]);
        out.Field('h', PlacedPieces.facing[i]);
        out.Field('c', PlacedPieces.visibilityMode[i]);
        out.bytes += 'e';
        out.End();
    }
}

bool WriteGameText(const std::string& path, const std::string& bytes) {
    // An empty path counts as a failed write; both callers turn false into -1.
    if (path.empty()) return false;
    return WriteFileBytes(path.c_str(), bytes.data(), bytes.size());
}

// Edge-code rules of the block grid, applied in order, later matches overriding.
struct SideRule {
    // True means the side must be set, false that it does not matter. The rule for up alone
    // therefore also matches up with left.
    bool up, down, left, right;
    std::int32_t code;
};
// The order carries the meaning: one side first, then two, three and four, so the most specific
// match comes last. Up and left match 8, then 4, then 7, and 7 stays.
constexpr SideRule kEdgeRules[] = {
    {true, false, false, false, 8},
    {false, true, false, false, 2},
    {false, false, true, false, 4},
    {false, false, false, true, 6},
    {false, true, true, false, 1},
    {false, true, false, true, 3},
    {true, false, true, false, 7},
    {true, false, false, true, 9},
    {false, false, true, true, 11},
    {true, true, false, false, 19},
    {true, true, true, false, 14},
    {true, true, false, true, 16},
    {true, false, true, true, 18},
    {false, true, true, true, 12},
    {true, true, true, true, 15},
};
// The mark layer reads the same rules with the codes of the two three-sided rules with up and
// down swapped: up, down and left give 16 there, up, down and right 14.
constexpr auto kMarkRules = [] {
    std::array<SideRule, std::size(kEdgeRules)> rules{};
    for (std::size_t i = 0; i < rules.size(); ++i) {
        rules[i] = kEdgeRules[i];
        // The second test must be an else, or a 14 just turned into 16 would be turned straight
        // back.
        if (rules[i].code == 14) rules[i].code = 16;
        else if (rules[i].code == 16) rules[i].code = 14;
    }
    return rules;
}();

// The loop does not stop at a match, because the last one decides. Up, down and left pass through
// 8, 2, 4, 1, 7 and 19 to end at 14 with the edge rules, or 16 with the mark rules. With no side
// set the code is 0.
template <typename Rules>
std::int32_t SideCode(const Rules& rules, bool up, bool down, bool left, bool right) {
    std::int32_t code = 0;
    for (const SideRule& r : rules) {
        if ((!r.up || up) && (!r.down || down) && (!r.left || left) && (!r.right || right)) {
            code = r.code;
        }
    }
    return code;
}

bool IsEdgedBlockKind(std::int32_t kind) {
    return IsBlockKindIn(kind, {BlockKind::Wall, BlockKind::Floor, BlockKind::SecondFloor}) ||
           IsDecoratedFloorBlock(kind) || IsPropBlock(kind);
}

}  // namespace

// ---------------------------------------------------------------------------
// Letters.
// ---------------------------------------------------------------------------
GridTile DecodeGridChar(char ch) {
    for (const GridLetterRow& row : GridLetters()) {
        if (row.ch == ch) return {row.kind, row.turn};
    }
    return {0, 0};
}

char EncodeGridChar(std::int32_t kind, std::int32_t turn) {
    // The two solid walls have a fixed letter whatever their turn. They go before the table, where
    // a row must match both kind and turn.
    if (IsTileKind(kind, TileKind::SolidWall)) return '?';
    if (IsTileKind(kind, TileKind::SolidWallW)) return 'w';
    for (const GridLetterRow& row : GridLetters()) {
        // Rows of kind 0 are passed over, so an empty tile is written as "-", as is a kind and
        // turn the table does not hold.
        if (row.kind == kind && row.turn == turn && row.kind != 0) return row.ch;
    }
    return '-';
}

std::int32_t DecodeBlockKindChar(char ch) {
    for (const BlockLetterRow& row : BlockLetters()) {
        if (row.ch == ch) return row.kind;
    }
    // Unknown letters read as an empty cell, and so does the zero character that LoadRoomGridFile
    // passes for a line too short, unless the table lists it.
    return 0;
}

char EncodeBlockKindChar(std::int32_t kind) {
    // Kinds 1 to 8 go out as their own digit before the table is asked, so a table row for one of
    // them has no effect on writing.
    if (kind >= 1 && kind <= 8) return static_cast<char>('0' + kind);
    for (const BlockLetterRow& row : BlockLetters()) {
        if (row.kind == kind) return row.ch;
    }
    return '-';
}

// ---------------------------------------------------------------------------
// File lists.
// ---------------------------------------------------------------------------
void ClearRoomFileLists() {
    FileBoxList = {};
    FileObjectList = {};
    FilePieceList = {};
    // The object file carries no size for a piece, so the records get this default. It must follow
    // the clearing above, which would wipe it.
    FilePieceList.sizeValue.fill(kFilePieceSizeValue);
    checkman = 0;
}

void ResetRoomFileState() {
    // Forgetting the last refusal lets the same message be said again after the reset. Unlike
    // ClearRoomFileLists, this leaves the pieces' size values at zero.
    SaidRefusal.clear();
    FileBoxList = {};
    FileObjectList = {};
    FilePieceList = {};
    checkman = 0;
}

// ---------------------------------------------------------------------------
// Reading.
// ---------------------------------------------------------------------------
std::int32_t LoadRoomGridFile() {
    // Both grids are emptied over their full used size before the file is opened, so a room
    // without a file, or with a smaller map, keeps nothing of the room before. The result is 0 in
    // either case.
    for (int r = 0; r < kGridRowsUsed; ++r) {
        for (int c = 0; c < kGridRowsUsed; ++c) {
            AreaGridLayers.kind[r][c] = 0;
            AreaGridLayers.turn[r][c] = 0;
        }
    }
    BlockGridPresent = 0;
    for (int r = 0; r < kBlockGridUsed; ++r) {
        for (int c = 0; c < kBlockGridUsed; ++c) {
            BlockGridKind[r][c] = 0;
            BlockGridHeight[r][c] = 0;
        }
    }

    const int handle = OpenFileForRead(LookupResult.areaFilePath.c_str());
    if (handle == -1) return 0;
    char line[kLineBufferSize];
    // MapSize must already be that of this room, since it decides how many lines count as tiles. A
    // size of 10 gives 60 tile lines and, further down, 30 block lines.
    const int n = GridLineCount();
    int lineNumber = 0;
    bool more = true;
    for (int L = 0; L < n && more; ++L) {
        more = NextLine(handle, line);
        if (!more) break;
        ++lineNumber;
        if (!TileLineReads(line, n)) NoteBadRoomLine(lineNumber, FileFailure::DecoderError);
        const int length = std::min(static_cast<int>(std::strlen(line)), n);
        for (int k = 0; k < length; ++k) {
            const GridTile tile = DecodeGridChar(line[k]);
            // The place in the line is the first index and the line number the second.
            // WriteAreaGrid and DeriveBlockGridEdges depend on the same arrangement.
            AreaGridLayers.kind[kGridFirstCell + k][kGridFirstCell + L] = tile.kind;
            AreaGridLayers.turn[kGridFirstCell + k][kGridFirstCell + L] = tile.turn;
        }
    }
    // A file that ends before its tile lines are all there has lost its end.
    if (!more) NoteBadRoomLine(lineNumber, FileFailure::DecoderError);
    const bool decided = more && NextLine(handle, line);  // the line after the tiles
    if (decided) ++lineNumber;
    // A v announces the block grid; another letter, such as the n that WriteAreaGrid writes,
    // leaves BlockGridPresent at 0.
    if (decided && line[0] == 'v') {
        BlockGridPresent = 1;
        const int m = BlockLineCount();
        for (int L = 0; L < m; ++L) {
            if (!NextLine(handle, line)) {
                NoteBadRoomLine(lineNumber, FileFailure::DecoderError);
                break;
            }
            ++lineNumber;
            if (!BlockLineReads(line, m)) NoteBadRoomLine(lineNumber, FileFailure::DecoderError);
            const int length = static_cast<int>(std::strlen(line));
            for (int k = 0; k < m; ++k) {
                const char kindChar = k < length ? line[k] : '\0';
                // The heights follow the kinds on the same line: with m = 30, cell 5 has its kind
                // at character 5 and its height at 35. A line cut short gives height 0 for the
                // cells it lacks.
                const char heightChar = m + k < length ? line[m + k] : '\0';
                BlockGridKind[kBlockFirstCell + k][kBlockFirstCell + L] =
                    DecodeBlockKindChar(kindChar);
                BlockGridHeight[kBlockFirstCell + k][kBlockFirstCell + L] =
                    (heightChar >= '1' && heightChar <= '9') ? heightChar - '0' : 0;
            }
        }
    }
    CloseFile(handle);
    return 0;
}

std::int32_t LoadAreaObjectFile() {
    ClearRoomFileLists();
    const int handle = OpenFileForRead(LookupResult.areaFilePath.c_str());
    if (handle == -1) return 0;
    char line[kLineBufferSize];
    ObjectFileCursor cursor;
    int lineNumber = 0;
    // The whole file is examined (up to "f"): the editor writes up to 397 lines.
    while (!cursor.finished && NextLine(handle, line)) {
        // The fault is worked out from the untouched line, and the line is read afterwards
        // whatever the outcome.
        NoteBadRoomLine(++lineNumber, ObjectLineFault(line));
        ReadObjectFileLine(cursor, line);
        // The cursor's record number restarts at an i or l line, so after loading this is the
        // count for the later of those sections, not a total.
        checkman = cursor.record;
    }
    // A file that ends before its "f" has lost its end (or holds nothing at all).
    if (!cursor.finished) NoteBadRoomLine(lineNumber, FileFailure::DecoderError);
    CloseFile(handle);
    return 0;
}

void ImportEditorPlacements() {
    for (int i = 0; i < kBoxVolumeFileSlots; ++i) {
        // Copies empty records too, which clears boxes left in these slots by the room before.
        BoxVolumes.kind[i] = FileBoxList.kind[i];
        BoxVolumes.x1[i] = FileBoxList.x[i] * 10;
        BoxVolumes.y1[i] = FileBoxList.y[i] * 10;
        BoxVolumes.z1[i] = FileBoxList.z[i] * 10;
        BoxVolumes.x2[i] = FileBoxList.a[i] * 10;
        BoxVolumes.y2[i] = FileBoxList.b[i] * 10;
        BoxVolumes.z2[i] = FileBoxList.c[i] * 10;
        BoxVolumes.editorValue[i] = 0;
    }
}

// Takes the first slot of kind 0; when none is free the piece is dropped and the count stays. The
// kind passed must not be 0, or the slot would still look free while the count rose.
void AddPlacedPiece(std::int32_t kind, float x, float y, float z, std::int32_t facing,
                    std::int32_t visibilityMode, std::int32_t editorHidden, float sizeValue) {
    for (int i = 0; i < kPlacedPieceSlots; ++i) {
        if (PlacedPieces.kind[i] != 0) continue;
        PlacedPieces.kind[i] = kind;
        PlacedPieces.facing[i] = facing;
        PlacedPieces.x[i] = x;
        PlacedPieces.y[i] = y;
        PlacedPieces.z[i] = z;
        PlacedPieces.sizeValue[i] = sizeValue;
        PlacedPieces.visibilityMode[i] = static_cast<std::int8_t>(visibilityMode);
        PlacedPieces.editorHidden[i] = static_cast<std::int8_t>(editorHidden);
        PlacedPieces.noShadow[i] = 0;
        ++PlacedPieces.count;
        return;
    }
}

// Needs the piece list filled by LoadAreaObjectFile. It adds to what is already placed, so running
// it twice places the pieces twice. A position of 125 in the file becomes 1250.
void AddFilePiecesToRoom() {
    for (int i = 0; i < kFilePieceRecords; ++i) {
        if (FilePieceList.kind[i] <= 0) continue;
        AddPlacedPiece(FilePieceList.kind[i], FilePieceList.x[i] * 10.0f,
                       FilePieceList.y[i] * 10.0f, FilePieceList.z[i] * 10.0f,
                       FilePieceList.h[i], FilePieceList.c[i], 0, FilePieceList.sizeValue[i]);
    }
}

void DeriveBlockGridEdges(std::int32_t area, std::int32_t room) {
    for (int r = 0; r < kBlockGridUsed; ++r) {
        for (int c = 0; c < kBlockGridUsed; ++c) {
            BlockGridEdge[r][c] = 0;
            BlockGridMark[r][c] = 0;
            // Gives empty cells a height no block from the file has, 0 to 9 being the range there.
            // This pass must finish first, because the next one looks at neighbours on both sides
            // of a cell.
            if (BlockGridKind[r][c] == 0) BlockGridHeight[r][c] = -99;
        }
    }
    auto kindAt = [](int r, int c) {
        // Cells outside the grid count as empty, so a block on the rim has an open side there, and
        // the neighbour lookups below need no bounds test.
        if (r < 0 || c < 0 || r >= kBlockGridUsed || c >= kBlockGridUsed) return 0;
        return static_cast<int>(BlockGridKind[r][c]);
    };
    auto heightAt = [](int r, int c) {
        if (r < 0 || c < 0 || r >= kBlockGridUsed || c >= kBlockGridUsed) return 0;
        return static_cast<int>(BlockGridHeight[r][c]);
    };
    for (int r = 0; r < kBlockGridUsed; ++r) {
        for (int c = 0; c < kBlockGridUsed; ++c) {
            const std::int32_t kind = BlockGridKind[r][c];
            if (IsEdgedBlockKind(kind)) {
                const std::int32_t h = BlockGridHeight[r][c];
                auto open = [&](int nr, int nc) {
                    // A side is open where the neighbour is empty or stands at another height. A
                    // block alone has four open sides and gets 15; one in the middle of a level
                    // row along r has up and down open and gets 19.
                    return kindAt(nr, nc) == 0 || heightAt(nr, nc) != h;
                };
                BlockGridEdge[r][c] = SideCode(kEdgeRules, open(r, c - 1), open(r, c + 1),
                                               open(r - 1, c), open(r + 1, c));
            }
            // The mark asks the opposite question of a cell that is not a wall: on which sides a
            // wall stands. Height plays no part in it.
            if (!IsBlockKind(kind, BlockKind::Wall)) {
                auto wall = [&](int nr, int nc) { return IsBlockKind(kindAt(nr, nc), BlockKind::Wall); };
                BlockGridMark[r][c] =
                    SideCode(kMarkRules, wall(r, c - 1), wall(r, c + 1), wall(r - 1, c), wall(r + 1, c));
            }
        }
    }
}

void LoadRoomFiles(std::int32_t mode) {
    // The loaders read LookupResult.areaFilePath and take no path, so the grid path must be built
    // before the grid is loaded and the object path after it. Swapping these steps would parse one
    // file as the other.
    BuildAreaFilePath(1, lmap, smap);
    LoadRoomGridFile();
    for (int r = 0; r < kGridRowsUsed; ++r) {
        for (int c = 0; c < kGridRowsUsed; ++c) {
            // The grid as read stays in AreaGridLayers, which WriteAreaGrid saves from; these are
            // separate copies.
            TileKindGrid[r][c] = AreaGridLayers.kind[r][c];
            TileTurnGrid[r][c] = AreaGridLayers.turn[r][c];
        }
    }
    if (BlockGridPresent > 0) DeriveBlockGridEdges(lmap, smap);
    BuildAreaFilePath(0, lmap, smap);
    LoadAreaObjectFile();
    // Takes over the boxes alone. Objects and pieces stay in their file lists, the pieces until
    // AddFilePiecesToRoom runs.
    ImportEditorPlacements();
}

// ---------------------------------------------------------------------------
// Writing.
// ---------------------------------------------------------------------------
std::int32_t WriteAreaGrid() {
    // Unlike WriteAreaObjectFile, this does not build its path but writes to the one in
    // LookupResult. LoadRoomFiles leaves the object file's path there, so a caller must build the
    // grid path first.
    std::string bytes;
    const int n = GridLineCount();
    for (int L = 0; L < n; ++L) {
        for (int k = 0; k < n; ++k) {
            bytes += EncodeGridChar(AreaGridLayers.kind[kGridFirstCell + k][kGridFirstCell + L],
                                    AreaGridLayers.turn[kGridFirstCell + k][kGridFirstCell + L]);
        }
        bytes += "}\n";
    }
    if (BlockGridPresent <= 0) {
        bytes += "n\n";
    } else {
        bytes += "v\n";
        const int m = BlockLineCount();
        for (int L = 0; L < m; ++L) {
            for (int k = 0; k < m; ++k) {
                bytes += EncodeBlockKindChar(
                    BlockGridKind[kBlockFirstCell + k][kBlockFirstCell + L]);
            }
            for (int k = 0; k < m; ++k) {
                const std::int32_t h = BlockGridHeight[kBlockFirstCell + k][kBlockFirstCell + L];
                // DeriveBlockGridEdges leaves -99 in empty cells. That and other heights outside 1
                // to 9 are written as 0, which keeps the line at one character a cell.
                bytes += (h >= 1 && h <= 9) ? static_cast<char>('0' + h) : '0';
            }
            bytes += "}\n";
        }
    }
    return WriteGameText(LookupResult.areaFilePath, bytes) ? 0 : -1;
}

std::int32_t WriteAreaObjectFile() {
    BuildAreaFilePath(0, lmap, smap);
    const std::string path = LookupResult.areaFilePath;
    ObjectFileText out;
    WriteBoxSection(out);
    WriteObjectSection(out);
    WriteSettingsSection(out);
    WritePieceSection(out);
    // Without this f the loader would note the file as having lost its end.
    out.Line("f");
    // The text is complete before the file is touched, so a refused room leaves the one on disk as
    // it was.
    if (!out.fits) {
        SayRefusedRoom(path, out.misfit);
        return -1;
    }
    // Once a text fits, the remembered refusal is dropped, so the same misfit coming back later is
    // reported again.
    SaidRefusal.clear();
    return WriteGameText(path, out.bytes) ? 0 : -1;
}
