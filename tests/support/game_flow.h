#pragma once
// A game folder and whole frames through the real frame loop with scripted keys: the pieces
// shared by the tests that play the game from the title on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

struct Quad {
    float v[4][3];
};
// A floor at height y over [x0, x1] x [z0, z1], facing up.
Quad Floor(float y, float x0, float x1, float z0, float z1);
// A wall across x = x0 from z0 to z1 and y0 to y1, facing -x.
Quad WallFacingMinusX(float x0, float z0, float z1, float y0, float y1);
// A stage model whose one frame is the collision frame "atari".
std::string StageText(const std::vector<Quad>& quads);
// A stage model with one frame per (name, quads) entry, in order, all at depth 0.
std::string StageText(const std::vector<std::pair<std::string, std::vector<Quad>>>& objects);

// Where a new game puts her in the first room.
inline constexpr float kArrivalX = -9000.0f;
inline constexpr float kArrivalY = 3500.0f;
inline constexpr float kArrivalZ = -9500.0f;

// The game played whole: StartGame runs start-up in a game folder (ResetGameState, sound
// output held, the virtual clock at 1000, scripted input), frames and keys go through the
// real frame loop, and the game is shut down after the test when it was started.
class GameFixture : public ::testing::Test {
protected:
    void StartGame(const std::filesystem::path& gameFolder);
    void TearDown() override;

    // One frame 15 ms after the last.
    void Frame();
    void Frames(int n);
    // Frames until the menu input is accepted again.
    void WaitForCooldown();
    // One frame with the key held, then released.
    void Press(int key);
    void Tap(int key);
    // A row of a two-row page step: down to row 1 when asked, then decide.
    void Choose(int row);
    void HoldKeyFor(int key, int frames);

    // From the field: the pause menu, then its save cell (column 0, row 2) or its load cell
    // (column 1, row 2) decided, which opens the save page (7) or the load page (8).
    void OpenSavePage();
    void OpenLoadPage();
    // From the title: START, then the first row of every new-game step.
    void StartNewGameFromTitle();
    // Decide pressed and released until the running event ends.
    void ReadEventThrough();
    // A new game from the title, its opening event (which starts within 60 frames of the
    // curtain) read through.
    void NewGameThroughItsOpening();

    // Called after each frame, with the number of frames run since start-up (1 for the first).
    virtual void AfterFrame(int /*frameNumber*/) {}

    int framesRun_ = 0;

private:
    bool started_ = false;
};

// The game started in a fresh game folder with an empty save folder.
class GameFlowFixture : public GameFixture {
protected:
    void SetUp() override;

    // The first room of a new game (area 1, room 10): its stage, loaded at scale 10, is a
    // floor at height 3500 around the arrival point (-9000, 3500, -9500), with a wall facing
    // her at x -7000 when asked; `objects` are object records of the room file.
    void WriteFirstRoom(bool wall, const std::string& objects = "");

    static bool FileExists(const TempFolder& folder, const char* relative) {
        return std::filesystem::exists(folder.path() / relative);
    }

    TempFolder folder_;
};
