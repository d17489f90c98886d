/*
 * Drives the real game one frame at a time on a virtual clock with scripted keys, and writes the
 * stage and room files it loads. StartGame must come first; after it, each key helper ends in
 * Frame, which advances the clock, runs the game and calls AfterFrame. The menu helpers are built
 * from Tap, which waits for the input cooldown before it presses, and they check the page or event
 * state at their main steps. TearDown undoes the set-up only when StartGame got as far as marking
 * the game started.
 */
#include "support/game_flow.h"

#include <sstream>

#include "game/frame_loop.h"
#include "core/frame_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_state.h"

Quad Floor(float y, float x0, float x1, float z0, float z1) {
    return Quad{{{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}};
}

Quad WallFacingMinusX(float x0, float z0, float z1, float y0, float y1) {
    return Quad{{{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}}};
}

std::string StageText(const std::vector<Quad>& quads) { return StageText({{"atari", quads}}); }

// Quads share no corners: each writes four vertices of its own, so quad k has the indices 4k to 4k
// + 3, and the second quad's face is V(4 5 6 7). Indices start again from 0 in each object.
std::string StageText(const std::vector<std::pair<std::string, std::vector<Quad>>>& objects) {
    std::ostringstream s;
    s << "Metasequoia Document\nFormat Text Ver 1.0\n\n"
      << "Material 1 {\n\t\"grey\" shader(3) col(0.5 0.5 0.5 1.0) dif(0.8) amb(0.6) emi(0.0) "
         "spc(0.0) power(5.00)\n}\n";
    for (const auto& [name, quads] : objects) {
        s << "Object \"" << name << "\" {\n\tdepth 0\n\tvisible 15\n\tvertex " << quads.size() * 4 << " {\n";
        for (const Quad& q : quads) {
            for (const auto& v : q.v) s << "\t\t" << v[0] << ' ' << v[1] << ' ' << v[2] << '\n';
        }
        s << "\t}\n\tface " << quads.size() << " {\n";
        for (std::size_t k = 0; k < quads.size(); ++k) {
            s << "\t\t4 V(" << 4 * k << ' ' << 4 * k + 1 << ' ' << 4 * k + 2 << ' ' << 4 * k + 3 << ") M(0)\n";
        }
        s << "\t}\n}\n";
    }
    s << "Eof\n";
    return s.str();
}

void GameFixture::StartGame(const std::filesystem::path& gameFolder) {
    KitCloseSound();
    KitHoldSoundOutput(true);
    ResetGameState();
    SetGameFolder(gameFolder.c_str());
    KitUseVirtualClock(true);
    KitSetTicks(1000);
    KitScriptInput(true);
    // Set before start-up is checked, so that TearDown still shuts down and gives back the clock,
    // input and sound when RunStartup fails.
    started_ = true;
    ASSERT_EQ(RunStartup(), 0);
}

void GameFixture::TearDown() {
    if (!started_) return;
    started_ = false;
    EXPECT_EQ(RunShutdown(), 0);
    KitScriptInput(false);
    KitUseVirtualClock(false);
    KitCloseSound();
    KitHoldSoundOutput(false);
    SetGameFolder(nullptr);
}

// The clock moves before TryStartFrame, which must agree to start a frame at the new time. The
// count is raised before AfterFrame, so the hook sees 1 for the first frame.
void GameFixture::Frame() {
    KitAdvanceTicks(15);
    ASSERT_TRUE(TryStartFrame());
    RunOneFrame();
    AfterFrame(++framesRun_);
}

void GameFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

void GameFixture::WaitForCooldown() {
    // The limit of 100 frames, 1.5 seconds of virtual time, turns a cooldown that never ends into
    // a failed test rather than a hang.
    for (int i = 0; i < 100 && InputCooldown > 0; ++i) Frame();
    ASSERT_EQ(InputCooldown, 0);
}

void GameFixture::Press(int key) {
    KitScriptKey(key, true);
    Frame();
    KitScriptKey(key, false);
}

// Unlike Press, this waits first, so the key does not fall into the cooldown left by the key
// before it.
void GameFixture::Tap(int key) {
    WaitForCooldown();
    Press(key);
}

void GameFixture::OpenSavePage() {
    Tap(KeyQ);
    Tap(KeyDown);
    Tap(KeyDown);
    Tap(KeyZ);
}

void GameFixture::OpenLoadPage() {
    Tap(KeyQ);
    Tap(KeyDown);
    Tap(KeyDown);
    Tap(KeyRight);
    Tap(KeyZ);
}

void GameFixture::Choose(int row) {
    if (row == 1) Tap(KeyDown);
    Tap(KeyZ);
}

void GameFixture::HoldKeyFor(int key, int frames) {
    KitScriptKey(key, true);
    Frames(frames);
    KitScriptKey(key, false);
}

void GameFixture::StartNewGameFromTitle() {
    ASSERT_EQ(CurrentPageId, 60);
    Tap(KeyUp);  // the title opens on LOAD
    Tap(KeyZ);
    ASSERT_EQ(CurrentPageId, 61);
    for (int step = 0; step < 5; ++step) Choose(0);
    ASSERT_EQ(PageOpen, 0);
    WaitForCooldown();
}

void GameFixture::ReadEventThrough() {
    for (int i = 0; i < 400 && EventState != 0; ++i) {
        // Z is down for two frames and up for two (i = 0, 1 down, 2, 3 up), so the event gets
        // fresh presses rather than one long hold.
        KitScriptKey(KeyZ, (i / 2) % 2 == 0);
        Frame();
    }
    KitScriptKey(KeyZ, false);
    ASSERT_EQ(EventState, 0);
}

void GameFixture::NewGameThroughItsOpening() {
    StartNewGameFromTitle();
    for (int i = 0; i < 60 && EventState == 0; ++i) Frame();
    ReadEventThrough();
}

void GameFlowFixture::SetUp() {
    std::filesystem::create_directories(folder_.path() / "save");
    StartGame(folder_.path());
}

void GameFlowFixture::WriteFirstRoom(bool wall, const std::string& objects) {
    // The file's units are a tenth of the game's: 350 becomes height 3500, and the wall at -700
    // becomes -7000. The arrival point, at -900 and -950 in these units, lies inside the floor's
    // 1500 limits.
    std::vector<Quad> quads{Floor(350.0f, -1500.0f, 1500.0f, -1500.0f, 1500.0f)};
    if (wall) quads.push_back(WallFacingMinusX(-700.0f, -1500.0f, 1500.0f, 350.0f, 650.0f));
    folder_.write("mmap/mati/mati_10.mqo", StageText(quads));
    // The records go between the "i" and "f" lines as given, so `objects` must end with its own
    // newline. Without records no room file is written.
    if (!objects.empty()) folder_.write("hit/tikei1_10.txt", "i\n" + objects + "f\n");
}
