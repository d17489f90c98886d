// A scripted run through the real frame loop, checked against a recording kept beside this
// file: the title and a new game, saving at a save point, cards thrown at an enemy down to its
// coins, walking, loading the save back and leaving through an exit. The state is described
// every 60 frames; a change of behaviour shows as the first line that differs. After a change
// that is meant to alter play, rewrite the recording with KELVANE_REWRITE_REPLAY=1 and review
// the difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/state_checksum.h"
#include "world/area_state.h"

namespace {

constexpr int kSampleEvery = 60;

std::filesystem::path RecordingPath(const char* name) {
    return std::filesystem::path(KELVANE_SOURCE_DIR) / "tests/game/replay" / name;
}

bool RewriteAsked() {
    const char* value = std::getenv("KELVANE_REWRITE_REPLAY");
    return value != nullptr && std::string(value) == "1";
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ReplayTest : public GameFlowFixture {
protected:
    void AfterFrame(int frameNumber) override {
        if (frameNumber % kSampleEvery == 0) Sample(frameNumber);
    }
    void Sample(int frameNumber) {
        samples_.push_back("frame " + std::to_string(frameNumber) + ": " + DescribeGameState());
    }

    // Compares the samples with the recording (or writes it when asked to).
    void CheckAgainstRecording(const char* name) {
        const std::filesystem::path path = RecordingPath(name);
        if (RewriteAsked()) {
            std::ofstream out(path, std::ios::trunc);
            for (const std::string& line : samples_) out << line << '\n';
            ASSERT_TRUE(out.good()) << "could not write " << path;
            std::printf("rewrote %s (%zu lines)\n", path.c_str(), samples_.size());
            return;
        }
        ASSERT_TRUE(std::filesystem::exists(path))
            << path << " is missing: run this test once with KELVANE_REWRITE_REPLAY=1";
        const std::vector<std::string> recorded = ReadLines(path);
        const std::size_t common = std::min(recorded.size(), samples_.size());
        for (std::size_t i = 0; i < common; ++i) {
            ASSERT_EQ(samples_[i], recorded[i]) << "first difference at line " << i + 1 << " of " << path;
        }
        ASSERT_EQ(samples_.size(), recorded.size())
            << "the run gave " << samples_.size() << " lines, " << path << " holds " << recorded.size();
    }

    std::vector<std::string> samples_;
};

TEST_F(ReplayTest, ANewGameWalkFightSaveLoadAndExitPlaysAsRecorded) {
    // A save point where she arrives, an enemy of kind 1 1000 ahead of her facing her, and an
    // exit 2000 to her right to area 6, room 0.
    WriteFirstRoom(false,
                   "w+0003x-0900y+0350z-0950o+0000m+0000s+0000h+0000e\n"
                   "w+0120x-0800y+0350z-0950o+0000m+0001s+0000h+0270e\n"
                   "w+0005x-0900y+0350z-1150o+0000m+0006s+0000h+0008a+0100b+0000c+0200e\n");
    Frames(90);  // the title
    StartNewGameFromTitle();
    int slot = -1;
    for (int s = 0; s < kEnemySlotCount; ++s) {
        if (EnemySlots.kind[s] == 1 && EnemySlots.x[s] == -8000.0f) slot = s;
    }
    ASSERT_GE(slot, 0);
    Frames(20);

    // Save in slot 1.
    Tap(KeyQ);
    Tap(KeyDown);
    Tap(KeyDown);
    Tap(KeyZ);
    ASSERT_EQ(CurrentPageId, 7);
    Tap(KeyZ);
    Tap(KeyX);
    ASSERT_EQ(PageOpen, 0);
    ASSERT_TRUE(FileExists(folder_, "save/data01.svd"));

    // Cards at the enemy until it is gone, then the coins fall around her.
    for (int throws = 0; throws < 30 && EnemySlots.kind[slot] != 0; ++throws) {
        for (int i = 0; i < 60 && PlayerRecord.pl_State != 11; ++i) Frame();
        Tap(KeyS);
        Frames(30);
    }
    Frames(240);
    EXPECT_EQ(EnemySlots.kind[slot], 0);

    // Walk ahead and back, then load the save.
    WaitForCooldown();
    HoldKeyFor(KeyUp, 30);
    HoldKeyFor(KeyLeft, 20);
    HoldKeyFor(KeyDown, 30);
    Tap(KeyQ);
    Tap(KeyDown);
    Tap(KeyDown);
    Tap(KeyRight);
    Tap(KeyZ);
    ASSERT_EQ(CurrentPageId, 8);
    Tap(KeyZ);
    EXPECT_EQ(PageOpen, 0);
    Frames(60);

    // Right, into the exit.
    WaitForCooldown();
    KitScriptKey(KeyRight, true);
    for (int i = 0; i < 120 && lmap == 1; ++i) Frame();
    KitScriptKey(KeyRight, false);
    EXPECT_EQ(lmap, 6);
    Frames(120);
    Sample(framesRun_);

    CheckAgainstRecording("new_game_walk.txt");
}

}  // namespace
