// Event files: the path, reading lines into EventLines, entry labels, the page record, the
// choice of file and first page, and the writer.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "platform/kit_files.h"
#include "platform/kit_text.h"
#include "story/event_files.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "support/damaged_text.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

// Each test works in its own temporary game folder, so the relative .\event paths resolve there. A
// loaded file is checked through EventLines, where slot 1 holds its first line and slot 0 is a
// work line.
class EventFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        EventPageRecord = {};
        SetGameFolder(folder.path().c_str());
    }
    void TearDown() override { SetGameFolder(nullptr); }

    // lines[i] ends up in slot i + 1 after a load. With finalBreak false the last line gets no
    // line break. The bytes are written directly, so the loader tests do not depend on
    // WriteEventText.
    void WriteEventFile(int number, const std::vector<std::string>& lines, bool finalBreak = true) {
        std::string bytes;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            bytes += lines[i];
            if (finalBreak || i + 1 < lines.size()) bytes += "\r\n";
        }
        char name[32];
        std::snprintf(name, sizeof name, "event/eve%04d.txt", number);
        folder.write(name, bytes);
    }
    std::string Line(int slot) const { return EventLines[slot].data(); }

    TempFolder folder;
};

TEST_F(EventFiles, PathCarriesFourDigits) {
    // The path is both returned and left in LookupResult. LoadEventText and WriteEventText take no
    // argument: they work on the path built last.
    EXPECT_STREQ(BuildEventFilePath(1), ".\\event\\eve0001.txt");
    EXPECT_EQ(LookupResult.eventFilePath, ".\\event\\eve0001.txt");
    EXPECT_STREQ(BuildEventFilePath(1234), ".\\event\\eve1234.txt");
}

TEST_F(EventFiles, ReadsAtMost150LinesOf126Bytes) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 160; ++i) lines.push_back(std::string(200, static_cast<char>('A' + i % 26)));
    lines[0] = Utf8ToSjis("aa  ma  こんにちはee");
    WriteEventFile(3, lines);
    BuildEventFilePath(3);
    EXPECT_EQ(LoadEventText(), 0);
    EXPECT_EQ(Line(1), Utf8ToSjis("aa  ma  こんにちはee"));
    for (int slot = 2; slot <= 150; ++slot) {
        ASSERT_EQ(Line(slot), std::string(126, static_cast<char>('A' + slot % 26))) << slot;
    }
    EXPECT_EQ(Line(0), "");  // the work line is not touched
}

TEST_F(EventFiles, MissingOrShortFileLeavesEmptyLines) {
    // Lines of an earlier file must not survive.
    for (int slot = 1; slot <= 150; ++slot) std::memset(EventLines[slot].data(), 'z', 126);
    // No file 9 exists yet, and LoadEventText returns 0 all the same, so its result does not tell
    // a caller that the file is missing.
    BuildEventFilePath(9);
    EXPECT_EQ(LoadEventText(), 0);
    for (int slot = 1; slot <= 150; ++slot) ASSERT_EQ(Line(slot), "") << slot;

    // A truncated file: two lines, the last one without its line break.
    WriteEventFile(9, {"first", "sec"}, false);
    for (int slot = 1; slot <= 150; ++slot) std::memset(EventLines[slot].data(), 'z', 126);
    LoadEventText();
    EXPECT_EQ(Line(1), "first");
    EXPECT_EQ(Line(2), "sec");
    for (int slot = 3; slot <= 150; ++slot) ASSERT_EQ(Line(slot), "") << slot;
}

// An event file as the editor writes it: entry labels, pages of full-width and of single-byte
// text, a command line.
std::vector<std::string> WholeEventLines() {
    // Text is read in two-byte units, which suits Shift-JIS full-width characters and two-letter
    // codes such as rr and ee. The single-byte page keeps to this as well: 8 bytes of header, 2 of
    // rr and 20 of text put its ee at offset 30.
    return {"ind01",
            Utf8ToSjis("00yy----篝古森媛の声がする。rr行こう。ee"),
            "tt------ww123",
            Utf8ToSjis("fn--ma--rrAll right, off I go!ee"),
            "ind02",
            Utf8ToSjis("fnyy----またね。ee")};
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Damaged event files name each line that cannot be read, with its file and line, once, on
// standard error when the event reads them; a whole file names nothing.
TEST_F(EventFiles, DamagedLinesAreNamedWithTheirFileAndLine) {
    ResetMissingAssets();
    WriteEventFile(5, WholeEventLines());
    BuildEventFilePath(5);
    testing::internal::CaptureStderr();
    LoadEventText();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Line(2), WholeEventLines()[1]);
    const std::string path = LookupResult.eventFilePath;
    for (const TextDamage& d : TextDamages()) {
        SCOPED_TRACE(d.what);
        // The damage is done to the joined bytes of the whole file, so the checks ask for the file
        // name and the word "line" but for no line number.
        folder.write("event/eve0005.txt", d.damage(Joined(WholeEventLines())));
        testing::internal::CaptureStderr();
        LoadEventText();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("event: "), std::string::npos) << said;
        EXPECT_NE(said.find(path + " line "), std::string::npos) << said;
    }
    // Which line and why.
    const struct {
        const char* what;
        std::vector<std::string> lines;
        const char* line;
        FileFailure why;
    } cases[] = {
        {"a page cut before its end", {"ind01", Utf8ToSjis("00yy----篝古森")}, " line 2", FileFailure::DecoderError},
        {"a header one byte long", {"ind01", Utf8ToSjis("00yy-----篝古森媛ee")}, " line 2", FileFailure::DecoderError},
        {"text out of its units", {Utf8ToSjis("00yy----a篝古森媛ee")}, " line 1", FileFailure::DecoderError},
        {"a label of three digits", {"ind012", Utf8ToSjis("fnyy----またね。ee")}, " line 1", FileFailure::TooLarge},
        {"a label without its number", {"indxx", Utf8ToSjis("fnyy----またね。ee")}, " line 1", FileFailure::DecoderError},
        {"only empty lines", {"", ""}, " line 1", FileFailure::DecoderError},
        {"a two-byte character cut short", {"ind01", "00yy----\x82"}, " line 2", FileFailure::DecoderError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteEventFile(5, c.lines);
        testing::internal::CaptureStderr();
        LoadEventText();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(path + c.line + " (" + FileFailureText(c.why) + ")"), std::string::npos) << said;
    }
    ResetMissingAssets();
}

TEST_F(EventFiles, EntryLabelsLastOneWins) {
    auto put = [](int slot, const char* text) { std::strcpy(EventLines[slot].data(), text); };
    put(10, "ind01");
    put(40, "ind01");
    put(20, "ind20");
    put(30, "ind10xx");
    put(50, "inx02");
    struct Case {
        int entry;
        int line;
    };
    for (const Case c : {Case{1, 40}, Case{20, 20}, Case{10, 30}, Case{2, 1}, Case{7, 1}, Case{-3, 1}, Case{250, 1}}) {
        std::int32_t line = -99;
        FindEventEntry(c.entry, line);
        EXPECT_EQ(line, c.line) << c.entry;
    }
}

TEST_F(EventFiles, FirstPageOfAnEvent) {
    std::vector<std::string> lines(60, "aa  ma  xxee");
    lines[9] = "ind01";
    lines[39] = "ind01";
    lines[44] = "ind05";
    WriteEventFile(7, lines);
    // File 1 has the same labels, so looking up entry 1 there would give page 41 and not the 12
    // expected at the end.
    WriteEventFile(1, lines);
    lmap = 3;
    EventFileNumber = 7;
    struct Case {
        int entry;
        int page;
    };
    for (const Case c : {Case{1, 41}, Case{5, 46}, Case{0, 1}, Case{-1, 1}, Case{12, 2}}) {
        // Cleared for each case, because a set flag makes ChooseEventFileAndPage leave everything
        // as it is.
        EventFileLoaded = 0;
        EventEntryNumber = c.entry;
        EventPage = 77;
        ChooseEventFileAndPage();
        EXPECT_EQ(EventPage, c.page) << c.entry;
        EXPECT_EQ(EventFileLoaded, 1);
        EXPECT_EQ(LookupResult.eventFilePath, ".\\event\\eve0007.txt");
    }
    // Once loaded nothing is read again.
    EventPage = 5;
    ChooseEventFileAndPage();
    EXPECT_EQ(EventPage, 5);

    // Editor-made areas use file 1 and keep the page the trigger set.
    lmap = 200;
    EventFileLoaded = 0;
    EventEntryNumber = 1;
    EventPage = 12;
    ChooseEventFileAndPage();
    EXPECT_EQ(EventPage, 12);
    EXPECT_EQ(LookupResult.eventFilePath, ".\\event\\eve0001.txt");
}

TEST_F(EventFiles, PageRecordDefaults) {
    std::strcpy(EventLines[4].data(), "fn  ma  lastee");
    std::strcpy(EventLines[5].data(), "aa  ma  textee");
    std::strcpy(EventLines[100].data(), "aa  ma  textee");
    struct Case {
        int page;
        int continues;
    };
    // The event goes on after a page unless its line begins with fn or the page is 100 or higher.
    // An empty line does not end it, so page 99 continues, and so does -4, which reads as empty.
    for (const Case c : {Case{5, 1}, Case{4, 0}, Case{99, 1}, Case{100, 0}, Case{150, 0}, Case{151, 0}, Case{-4, 1}}) {
        EventPageRecord.portraitMode = 9;
        EventPageRecord.musicId = 3;
        EventPageRecord.plateSide = 0;
        PrepareFilePageRecord(c.page);
        EXPECT_EQ(LookupResult.value, c.continues) << c.page;
        EXPECT_STREQ(LookupResult.text1, "…");
        EXPECT_STREQ(LookupResult.text2, "　");
        EXPECT_STREQ(LookupResult.text3, "　");
        EXPECT_EQ(EventPageRecord.portraitMode, 1);
        EXPECT_EQ(EventPageRecord.musicId, 255);
        EXPECT_EQ(EventPageRecord.plateSide, 1);
    }
    // Pages outside the table read as empty lines.
    EXPECT_STREQ(EventLineText(151), "");
    EXPECT_STREQ(EventLineText(-1), "");
}

TEST_F(EventFiles, WriterCutsAfterTheEndMarker) {
    std::filesystem::create_directories(folder.path() / "event");
    const std::string kana = Utf8ToSjis("あいうee");
    // The marker counts at even offsets: three kana take 6 bytes, so ee at offset 6 ends the line
    // and the rest is dropped. The text aeeb splits into ae and eb and is kept whole.
    std::strcpy(EventLines[1].data(), (kana + "junk after").c_str());
    std::strcpy(EventLines[2].data(), "tt  mm012");  // no end marker: kept as it is
    std::strcpy(EventLines[3].data(), "aeeb");       // "ee" not on a unit boundary
    std::memset(EventLines[4].data(), 'q', 126);
    std::strcpy(EventLines[100].data(), "aa  ma  lastee");
    std::strcpy(EventLines[101].data(), "never written");
    BuildEventFilePath(2);
    ASSERT_EQ(WriteEventText(), 0);

    std::string bytes;
    ASSERT_TRUE(ReadWholeFileToString(".\\event\\eve0002.txt", bytes));
    std::string expected = kana + "\r\n" + "tt  mm012\r\n" + "aeeb\r\n" + std::string(126, 'q') + "\r\n";
    for (int line = 5; line <= 99; ++line) expected += "\r\n";
    expected += "aa  ma  lastee\r\n";
    EXPECT_EQ(bytes, expected);

    // Reading the file back gives each line up to its end marker.
    LoadEventText();
    EXPECT_EQ(Line(1), kana);
    EXPECT_EQ(Line(4), std::string(126, 'q'));
    EXPECT_EQ(Line(101), "");
}

TEST_F(EventFiles, WriterReportsAFileThatCannotBeCreated) {
    BuildEventFilePath(2);  // there is no event folder
    EXPECT_EQ(WriteEventText(), -1);
    EXPECT_FALSE(GameFileExists(".\\event\\eve0002.txt"));
}

}  // namespace
