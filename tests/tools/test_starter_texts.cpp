// Every page of the starter event files, read back by the game's own file reader and measured
// as the message window and the backlog draw it: each page is kept whole and typed out whole,
// has its Japanese row and its English row, each row fits the window at the game font, the
// Japanese row stays on its row in the backlog, the English row holds no Japanese and the
// Japanese row is not bare ASCII, every 2-byte unit is one character or two letters, a spoken
// page names its speaker in a name plate that holds the name, and each entry ends on its last
// page; every story object of the rooms plays an entry its file holds. A failure names the
// file, the line, its entry and the check.
//
// With KELVANE_STARTER_SHOTS set to a folder, StarterTextsShotsTest.LongestPages also saves the
// message window showing the longest Japanese row, the longest English row and the longest
// name, in the real game through the frame loop (for a person to look at).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "core/settings_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/event_files.h"
#include "story/lookup_result.h"
#include "story/message_log.h"
#include "story/message_window.h"
#include "story/speaker_table.h"
#include "story/story_state.h"
#include "world/area_objects.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "support/game_flow.h"
#include "support/screenshots.h"
#include "support/starter_folder.h"

namespace {

namespace fs = std::filesystem;

// Where the message window and the backlog put a page's units: row 1 from unit 4 (after the
// 8 header bytes) at 25 x unit - 68, row 2 at 32 + 25 x its unit, both 25 px a unit; the
// window's frame spans 16..784 with the text 16 px inside it.
constexpr int kUnitStep = 25;
constexpr int kRowLeft = 32;
constexpr int kRowRightLimit = 768;
constexpr int kFirstTextUnit = 4;
constexpr int kTypedUnitsShown = 61;   // units 0..60 after the header are ever typed
constexpr int kBacklogRowOneUnits = 24;  // the backlog folds row 1 after unit 27
// The name plate: its frame spans 32..224 with the name drawn at 56 in the default font.
constexpr int kPlateTextLeft = 56;
constexpr int kPlateRightLimit = 200;

struct Unit {
    char first, second;
    std::string text() const { return SjisToUtf8(std::string{first, second}); }
};

// One line of an event file as the game keeps it, cut into its units.
struct PageLine {
    int file = 0;
    int slot = 0;              // line number in the file
    std::string entry;         // the "ind" label above it
    std::string stored;        // the bytes the game keeps of the line
    bool command = false;      // a "tt" line
    bool lastOfEntry = false;  // no other line follows before the next label or the end
    std::vector<Unit> japanese, english;
    bool hasSecondRow = false;
    int endUnit = -1;          // the "ee" unit's place after the header, -1 when none is kept

    std::string where() const {
        char name[32];
        std::snprintf(name, sizeof name, "eve%04d.txt", file);
        return std::string(name) + " line " + std::to_string(slot) + " (" + entry + ")";
    }
    std::string rowText(const std::vector<Unit>& row) const {
        std::string text;
        for (const Unit& u : row) text += u.text();
        return text;
    }
    std::string plate() const { return stored.substr(2, 2); }
    bool narration() const { return plate() == "yy" || plate() == "bb"; }
};

// The units of a stored page, walked as the message window walks them.
void CutIntoUnits(PageLine& line) {
    const std::string& s = line.stored;
    for (int taken = 0;; ++taken) {
        const std::size_t at = static_cast<std::size_t>(kFirstTextUnit + taken) * 2;
        if (at + 1 >= s.size()) break;
        if (s[at] == 'e' && s[at + 1] == 'e') {
            line.endUnit = taken;
            break;
        }
        if (s[at] == 'r' && s[at + 1] == 'r' && !line.hasSecondRow) {
            line.hasSecondRow = true;
            continue;
        }
        (line.hasSecondRow ? line.english : line.japanese).push_back(Unit{s[at], s[at + 1]});
    }
}

// Every line of every event file the starter folder holds, through the game's reader.
std::vector<PageLine> ReadStarterPages(const fs::path& game) {
    std::vector<int> numbers;
    for (const auto& e : fs::directory_iterator(game / "event")) {
        const std::string name = e.path().filename().string();
        if (name.size() == 11 && name.rfind("eve", 0) == 0) numbers.push_back(std::stoi(name.substr(3, 4)));
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<PageLine> lines;
    for (int number : numbers) {
        BuildEventFilePath(number);
        LoadEventText();
        std::string entry = "no entry";
        for (int slot = 1; slot <= kEventFileLines; ++slot) {
            const char* text = EventLineText(slot);
            if (text[0] == '\0') continue;
            if (std::strncmp(text, "ind", 3) == 0) {
                if (!lines.empty() && lines.back().file == number) lines.back().lastOfEntry = true;
                entry = std::string(text, 5);
                continue;
            }
            PageLine line;
            line.file = number;
            line.slot = slot;
            line.entry = entry;
            line.stored = std::string(text, strnlen(text, kEventLineBytes));
            line.command = LineKindIs(text, 't', 't');
            if (!line.command) CutIntoUnits(line);
            lines.push_back(line);
        }
        if (!lines.empty() && lines.back().file == number) lines.back().lastOfEntry = true;
    }
    return lines;
}

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsPrintableAscii(char c) { return c >= 0x20 && c < 0x7F; }

// The right end of a row's last unit, drawn at the game font from x.
int RowRight(const std::vector<Unit>& row, int firstX) {
    int right = firstX;
    for (std::size_t k = 0; k < row.size(); ++k) {
        right = firstX + kUnitStep * static_cast<int>(k) + GetTextWidth(row[k].text().c_str(), GameFont);
    }
    return right;
}

std::string RowFault(const std::vector<Unit>& row, int firstX) {
    const int right = RowRight(row, firstX);
    return right > kRowRightLimit ? "ends at x " + std::to_string(right) + ", past " + std::to_string(kRowRightLimit) : "";
}

// A check gives what is wrong with a page, or an empty text; most look at pages only, not at
// the command lines among them.
struct PageCheck {
    const char* name;
    std::function<std::string(const PageLine&)> fault;
    bool commandLinesToo = false;
};

const PageCheck kPageChecks[] = {
    {"is kept whole (its end within the bytes the file reader and the log keep)",
     [](const PageLine& p) {
         if (p.endUnit < 0) return std::string("no end mark survives");
         const std::size_t length = static_cast<std::size_t>(kFirstTextUnit + p.endUnit) * 2 + 2;
         if (length > static_cast<std::size_t>(kLoggedBytes)) return std::to_string(length) + " bytes";
         return length == p.stored.size() ? std::string() : std::string("bytes after the end mark");
     }},
    {"is typed out whole",
     [](const PageLine& p) {
         return p.endUnit > kTypedUnitsShown ? std::to_string(p.endUnit) + " units" : std::string();
     }},
    {"has a Japanese row and an English row",
     [](const PageLine& p) {
         std::string english = p.rowText(p.english);
         english.erase(std::remove(english.begin(), english.end(), ' '), english.end());
         if (!p.hasSecondRow) return std::string("no second row");
         if (p.japanese.empty()) return std::string("the Japanese row is empty");
         return english.empty() ? std::string("the English row is empty") : std::string();
     }},
    {"Japanese row fits the window", [](const PageLine& p) { return RowFault(p.japanese, kRowLeft); }},
    {"English row fits the window", [](const PageLine& p) { return RowFault(p.english, kRowLeft); }},
    {"Japanese row stays on its row in the backlog",
     [](const PageLine& p) {
         return p.japanese.size() > kBacklogRowOneUnits ? std::to_string(p.japanese.size()) + " units" : std::string();
     }},
    {"every Japanese unit is one character or two letters",
     [](const PageLine& p) {
         for (const Unit& u : p.japanese) {
             const bool character = IsLeadByte(static_cast<unsigned char>(u.first));
             if (!character && !(IsPrintableAscii(u.first) && IsPrintableAscii(u.second))) return "unit " + u.text();
         }
         return std::string();
     }},
    {"English row holds only ASCII letters",
     [](const PageLine& p) {
         for (const Unit& u : p.english) {
             if (!IsPrintableAscii(u.first) || !IsPrintableAscii(u.second)) return "unit " + u.text();
         }
         return std::string();
     }},
    {"Japanese row is written in Japanese",
     [](const PageLine& p) {
         for (const Unit& u : p.japanese) {
             if (IsLeadByte(static_cast<unsigned char>(u.first))) return std::string();
         }
         return std::string("only ASCII");
     }},
    {"a spoken page names its speaker, and the plate holds the name",
     [](const PageLine& p) {
         if (p.narration()) return std::string();
         std::int32_t icon = -1;
         DecodeSpeakerOfLine(p.stored.c_str(), icon);
         const std::string name = SpeakerName;
         if (name.empty() || name == "　") return "header " + p.stored.substr(0, 8) + " names nobody";
         const int right = kPlateTextLeft + GetTextWidth(name.c_str(), -1);
         return right > kPlateRightLimit ? name + " ends at x " + std::to_string(right) : std::string();
     }},
    {"ends its entry exactly on its last page",
     [](const PageLine& p) {
         const bool last = LineKindIs(p.stored.c_str(), 'f', 'n');
         if (last && !p.lastOfEntry) return std::string("an fn page with lines after it");
         return !last && p.lastOfEntry ? std::string("the entry's last line is not an fn page") : std::string();
     },
     true},
};

class StarterTextsTest : public GameFixture {
protected:
    void SetUp() override {
        const fs::path& game = StarterFolderWithoutSaves();
        ASSERT_FALSE(game.empty()) << "the starter folder was not written";
        StartGame(game);
        ASSERT_GE(GameFont, 0);
        pages_ = ReadStarterPages(game);
    }
    std::vector<PageLine> pages_;
};

TEST_F(StarterTextsTest, EveryPageFitsItsBoxAndReadsInBothLanguages) {
    ASSERT_GE(pages_.size(), 80u) << "the starter event files were not all read";
    int failures = 0;
    for (const PageLine& page : pages_) {
        for (const PageCheck& check : kPageChecks) {
            if (page.command && !check.commandLinesToo) continue;
            const std::string fault = check.fault(page);
            if (fault.empty()) continue;
            ++failures;
            ADD_FAILURE() << page.where() << ": " << check.name << ": " << fault << "\n  "
                          << page.rowText(page.japanese) << " / " << page.rowText(page.english);
        }
    }
    EXPECT_EQ(failures, 0);
}

// Every story trigger and conversation of every room file plays an entry that its event file
// holds, with a page under its label: a missing entry would play the file from its first line.
TEST_F(StarterTextsTest, EveryRoomsStoryObjectsPlayAnEntryTheirFileHolds) {
    std::vector<std::string> entries;  // "eve0300.txt ind01" for every label followed by a page
    for (const PageLine& p : pages_) {
        char name[32];
        std::snprintf(name, sizeof name, "eve%04d.txt %s", p.file, p.entry.c_str());
        if (std::find(entries.begin(), entries.end(), name) == entries.end()) entries.push_back(name);
    }
    int triggers = 0;
    for (const auto& e : fs::directory_iterator(StarterFolder() / "hit")) {
        const std::string file = e.path().filename().string();
        if (file.rfind("tikei", 0) != 0) continue;
        LookupResult.areaFilePath = ".\\hit\\" + file;
        LoadAreaObjectFile();
        ClearAreaObjects();
        FillAreaObjectsFromFile();
        for (int row = 0; row < kAreaObjectRows; ++row) {
            if (!IsEventTriggerKind(AreaObjects.wpp[row])) continue;
            ++triggers;
            char name[32];
            std::snprintf(name, sizeof name, "eve%04d.txt ind%02d", AreaObjects.wjm[row], AreaObjects.wjs[row]);
            EXPECT_NE(std::find(entries.begin(), entries.end(), name), entries.end())
                << file << " row " << row << " plays " << name << ", which holds no page";
        }
    }
    EXPECT_GE(triggers, 30);
}

// The message window of chosen pages, in the real game through the frame loop; skipped
// (before anything is generated) unless KELVANE_STARTER_SHOTS names a folder.
class StarterTextsShotsTest : public StarterTextsTest {
protected:
    void SetUp() override {
        if (ScreenshotFolder().empty()) GTEST_SKIP() << "set KELVANE_STARTER_SHOTS to a folder to save the pages";
        StarterTextsTest::SetUp();
    }
    // The page at its file's line, typed out whole in the open window, saved as `name`.
    void ShowPage(const PageLine& page, const std::string& name) {
        QueuedEvent = 1;
        EventFileNumber = page.file;
        EventEntryNumber = std::stoi(page.entry.substr(3));
        for (int i = 0; i < 60 && EventState == 0; ++i) Frame();
        ASSERT_EQ(EventState, 1) << page.where();
        EventPage = page.slot;
        PageCharCounter = -8;  // the window takes the page as a new one
        Frames(100);
        SaveScreenshot(ScreenshotFolder() / name);
        ReadEventThrough();
    }
};

TEST_F(StarterTextsShotsTest, LongestPages) {
    StartNewGameFromTitle();
    for (int i = 0; i < 60 && EventState == 0; ++i) Frame();
    ReadEventThrough();
    WaitForCooldown();
    const PageLine* longest[3] = {nullptr, nullptr, nullptr};  // Japanese row, English row, name
    auto nameWidth = [](const PageLine& p) {
        std::int32_t icon = -1;
        DecodeSpeakerOfLine(p.stored.c_str(), icon);
        return p.narration() ? 0 : GetTextWidth(SpeakerName, -1);
    };
    for (const PageLine& p : pages_) {
        if (p.command) continue;
        if (longest[0] == nullptr || RowRight(p.japanese, 0) > RowRight(longest[0]->japanese, 0)) longest[0] = &p;
        if (longest[1] == nullptr || RowRight(p.english, 0) > RowRight(longest[1]->english, 0)) longest[1] = &p;
        if (longest[2] == nullptr || nameWidth(p) > nameWidth(*longest[2])) longest[2] = &p;
    }
    const char* names[3] = {"texts-1-longest-japanese.png", "texts-2-longest-english.png", "texts-3-longest-name.png"};
    for (int i = 0; i < 3; ++i) {
        std::printf("%s: %s\n", names[i], longest[i]->where().c_str());
        ASSERT_NO_FATAL_FAILURE(ShowPage(*longest[i], names[i]));
    }
    // The onmyoji's first page, and a board's.
    for (const PageLine& p : pages_) {
        const char* name = p.file == 321 && p.slot == 2 ? "texts-4-onmyoji.png"
                           : p.file == 350 && p.slot == 7 ? "texts-5-board.png"
                                                          : nullptr;
        if (name != nullptr) {
            ASSERT_NO_FATAL_FAILURE(ShowPage(p, name));
        }
    }
    // The elder's page as an English player sees it.
    SetLanguage(LanguageId::English);
    ASSERT_NO_FATAL_FAILURE(ShowPage(*longest[2], "texts-7-longest-name-english.png"));
    // The backlog of the pages read, opened from the field as the pause menu opens it.
    WaitForCooldown();
    PageOpen = 1;
    CurrentPageId = static_cast<std::int8_t>(PageId::MessageBacklog);
    PageStep = 0;
    PageCursor = 0;
    Frames(6);
    SaveScreenshot(ScreenshotFolder() / "texts-6-backlog.png");
}

}  // namespace
