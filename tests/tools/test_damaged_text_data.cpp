// The starter game over damaged text data: every room file and event file cut short, emptied,
// zeroed, randomised or with every number 99999999999. The game starts, a new game enters its
// first room and plays on, and standard error names the lines that cannot be read, with their
// files and why.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/kit_files.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/damaged_text.h"
#include "support/game_flow.h"
#include "support/starter_folder.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

class DamagedTextData : public GameFixture {
protected:
    // A copy of the starter folder whose room files (map\, hit\) and, when asked, event files
    // (event\) are damaged; the game started there, a new game begun and played a while.
    // Gives what standard error said.
    std::string PlayDamaged(const TextDamage& d, bool rooms, bool events) {
        TempFolder copy;
        const fs::path game = copy.path() / "game";
        fs::copy(StarterFolder(), game, fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(game)) {
            const std::string folder = fs::relative(entry.path(), game).begin()->string();
            const bool damaged = (rooms && (folder == "map" || folder == "hit")) || (events && folder == "event");
            if (!entry.is_regular_file() || entry.path().extension() != ".txt" || !damaged) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            in.close();
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << d.damage(bytes);
        }
        SetNameAllAssetFailures(true);  // as --asset-failures does
        testing::internal::CaptureStderr();
        StartGame(game);
        StartNewGameFromTitle();
        // Whatever the first room now holds, she stands in it and the frames go on; an event
        // that starts is read on.
        for (int i = 0; i < 240; ++i) {
            KitScriptKey(KeyZ, EventState != 0 && (i / 2) % 2 == 0);
            Frame();
        }
        KitScriptKey(KeyZ, false);
        const std::string said = testing::internal::GetCapturedStderr();
        GameFixture::TearDown();
        SetNameAllAssetFailures(false);
        return said;
    }
    // Whether the damage changes the starter file at all (a file without digits keeps its
    // numbers).
    static bool Changes(const TextDamage& d, const char* relative) {
        std::ifstream in(StarterFolder() / relative, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        return d.damage(bytes) != bytes;
    }
};

TEST_F(DamagedTextData, EveryRoomAndEventFileDamagedNamesItsLinesAndTheGamePlaysOn) {
    ASSERT_FALSE(StarterFolder().empty());
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (const TextDamage& d : TextDamages()) {
        SCOPED_TRACE(d.what);
        const int framesBefore = framesRun_;
        const std::string said = PlayDamaged(d, true, true);
        EXPECT_GE(framesRun_ - framesBefore, 240) << "the game stopped";
        EXPECT_EQ(lmap, 1) << "the first room";
        const struct {
            const char* relative;
            const char* named;
        } firstRoom[] = {{"map/komono1_10.txt", ".\\map\\komono1_10.txt line "},
                         {"hit/tikei1_10.txt", ".\\hit\\tikei1_10.txt line "}};
        for (const auto& f : firstRoom) {
            if (!Changes(d, f.relative)) continue;
            EXPECT_NE(said.find(f.named), std::string::npos) << f.named << " not named in:\n" << said.substr(0, 3000);
        }
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 512 * 1024) << "kilobytes taken";
}

// With the rooms whole, the opening event runs from its damaged file and names its lines.
TEST_F(DamagedTextData, TheOpeningEventNamesItsDamagedLinesWhenItIsRead) {
    ASSERT_FALSE(StarterFolder().empty());
    const std::string said = PlayDamaged(TextDamages().back(), false, true);
    EXPECT_NE(said.find("event: "), std::string::npos) << said.substr(0, 3000);
    EXPECT_NE(said.find(".\\event\\eve"), std::string::npos) << said.substr(0, 3000);
}

}  // namespace
