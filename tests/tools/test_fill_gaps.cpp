// Filling the gaps of a game folder: the files there stay byte for byte and untouched, only the
// missing ones are added (with the normal mode's bytes), a model the kit cannot read gets its
// stand-in beside it unless a readable one serves it already, unreadable files are reported,
// nothing is written through a link leading out of the folder, and the filled folder plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "heroine/player_state.h"
#include "make-starter-data/fill_gaps.h"
#include "support/game_flow.h"
#include "support/starter_folder.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct FileState {
    std::string bytes;
    fs::file_time_type written;
    bool operator==(const FileState&) const = default;
};
using Snapshot = std::map<std::string, FileState>;

Snapshot Take(const fs::path& root) {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().lexically_relative(root).generic_string()] =
            FileState{std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                      entry.last_write_time()};
    }
    return files;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The starter folder as the normal mode writes it, made once.
const Snapshot& NormalFolder() {
    static const Snapshot files = [] {
        const fs::path& folder = StarterFolder();
        EXPECT_FALSE(folder.empty());
        return folder.empty() ? Snapshot() : Take(folder);
    }();
    return files;
}

// Some files of an original folder: a few of the generator's files with other bytes (one under
// other letter case), a corrupt picture, the heroine as a .mv1 the kit cannot read with nothing
// beside it, a .mv1 with a readable model beside it, and a .mv1 no stand-in covers. All written
// long ago, so that a rewrite would show in the times.
void WriteOriginalPart(const TempFolder& folder) {
    const Snapshot& normal = NormalFolder();
    const std::map<std::string, std::string> files = {
        {"hit/tikei1_10.txt", normal.at("hit/tikei1_10.txt").bytes + "\n"},
        {"BG/Title.PNG", normal.at("bg/orb1.png").bytes},
        {"wave/kihon/savep.wav", normal.at("wave/kouka/saveon.wav").bytes},
        {"menu/hpgage.png", "not a picture"},
        {"voviva/newm/voviva.mv1", "a model the kit cannot read"},
        {"ikenie/otoko01x.mv1", "a model the kit cannot read"},
        {"ikenie/otoko01x.mqo", normal.at("efect/ti.mqo").bytes},
        {"menemy/bossb/amon.mv1", "a model the kit cannot read"},
    };
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    for (const auto& [name, bytes] : files) fs::last_write_time(folder.write(name, bytes), longAgo);
}

// The generator's files that such a folder has already (by any letter case) or that a
// readable model beside them serves.
const std::set<std::string> kNotAdded = {"hit/tikei1_10.txt", "bg/title.png", "wave/kihon/savep.wav",
                                         "menu/hpgage.png", "ikenie/otoko01x.x"};

int LinesStartingWith(const FillGapsResult& result, const std::string& start) {
    return static_cast<int>(std::count_if(result.lines.begin(), result.lines.end(),
                                          [&](const std::string& line) { return line.rfind(start, 0) == 0; }));
}
bool SaysLine(const FillGapsResult& result, const std::string& a, const std::string& b) {
    return std::any_of(result.lines.begin(), result.lines.end(), [&](const std::string& line) {
        return line.find(a) != std::string::npos && line.find(b) != std::string::npos;
    });
}

TEST(FillGaps, AddsOnlyWhatIsMissingAndLeavesEveryFileThereUntouched) {
    const Snapshot& normal = NormalFolder();
    TempFolder folder;
    WriteOriginalPart(folder);
    const Snapshot before = Take(folder.path());

    const FillGapsResult result = FillStarterGaps(folder.path().string());
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(result.added, static_cast<int>(normal.size() - kNotAdded.size()));
    EXPECT_EQ(result.present, 4);
    EXPECT_EQ(result.leftAlone, 2);
    EXPECT_EQ(LinesStartingWith(result, "added: "), result.added);
    EXPECT_EQ(LinesStartingWith(result, "left alone"), result.leftAlone);
    EXPECT_TRUE(SaysLine(result, "added: voviva/newm/voviva.x", "voviva/newm/voviva.mv1"));
    EXPECT_TRUE(SaysLine(result, "left alone", "menu/hpgage.png"));
    EXPECT_TRUE(SaysLine(result, "left alone", "menemy/bossb/amon.mv1"));

    const Snapshot after = Take(folder.path());
    for (const auto& [name, state] : before) {
        ASSERT_TRUE(after.count(name)) << name;
        EXPECT_TRUE(after.at(name) == state) << name << " changed";
    }
    // Nothing else is there (no temporary files), and no name twice by letter case: the
    // missing pictures went into the folder BG that was there.
    EXPECT_EQ(after.size(), before.size() + result.added);
    std::map<std::string, std::string> byLowerName;
    for (const auto& [name, state] : after) EXPECT_TRUE(byLowerName.emplace(Lower(name), name).second) << name;
    for (const auto& [name, state] : normal) {
        if (kNotAdded.count(name)) continue;
        const auto added = byLowerName.find(Lower(name));
        ASSERT_NE(added, byLowerName.end()) << name;
        EXPECT_TRUE(after.at(added->second).bytes == state.bytes) << name;
    }

    const FillGapsResult again = FillStarterGaps(folder.path().string());
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.failed, 0);
    EXPECT_EQ(again.leftAlone, 2);
    EXPECT_TRUE(Take(folder.path()) == after);
}

TEST(FillGaps, AnEmptyFolderGetsWhatTheNormalModeWrites) {
    TempFolder folder;
    const FillGapsResult result = FillStarterGaps(folder.path().string());
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(result.leftAlone, 0);
    const Snapshot filled = Take(folder.path());
    const Snapshot& normal = NormalFolder();
    ASSERT_EQ(filled.size(), normal.size());
    for (const auto& [name, state] : normal) {
        ASSERT_TRUE(filled.count(name)) << name;
        EXPECT_TRUE(filled.at(name).bytes == state.bytes) << name;
    }
}

TEST(FillGaps, NothingIsWrittenThroughALinkLeadingOutOfTheFolder) {
    TempFolder folder, elsewhere;
    fs::create_directory_symlink(elsewhere.path(), folder.path() / "efect");
    const FillGapsResult result = FillStarterGaps(folder.path().string());
    int underLink = 0;
    for (const auto& [name, state] : NormalFolder()) underLink += name.rfind("efect/", 0) == 0 ? 1 : 0;
    ASSERT_GT(underLink, 0);
    EXPECT_EQ(result.failed, underLink);
    EXPECT_EQ(LinesStartingWith(result, "not written: efect/"), underLink);
    EXPECT_EQ(result.added, static_cast<int>(NormalFolder().size()) - underLink);
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

TEST(FillGaps, AFileThatIsNotAFolderIsRefused) {
    TempFolder folder;
    const FillGapsResult result = FillStarterGaps(folder.write("file", "x").string());
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.added, 0);
}

// The filled folder through start-up and a new game into the first room.
class FilledFolderTest : public GameFlowFixture {
protected:
    void SetUp() override {
        WriteOriginalPart(folder_);
        fill_ = FillStarterGaps(folder_.path().string());
        testing::internal::CaptureStderr();
        GameFlowFixture::SetUp();
    }
    void TearDown() override {
        GameFlowFixture::TearDown();
        if (!said_) testing::internal::GetCapturedStderr();
    }
    std::string Said() {
        said_ = true;
        return testing::internal::GetCapturedStderr();
    }
    FillGapsResult fill_;
    bool said_ = false;
};

TEST_F(FilledFolderTest, ANewGameFindsEveryFileAndTheHeroineStandsIn) {
    EXPECT_EQ(fill_.failed, 0);
    StartNewGameFromTitle();
    Frames(60);
    EXPECT_NE(PlayerRecord.model, -1);  // read from the stand-in beside her .mv1
    const std::string said = Said();
    EXPECT_EQ(said.find("not found"), std::string::npos) << said;
}

}  // namespace
