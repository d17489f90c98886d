#pragma once
// What the fights on the generated folder share: the heroine steered by the arrow keys toward
// a point as the view turns them, every key let go, her distance to an enemy, frames drawn only
// now and then (the game's own frame skip) unless pictures are wanted, and the files a fight
// looked for and did not find.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "support/game_flow.h"
#include "support/screenshots.h"

class FoeFightTest : public GameFixture {
protected:
    static float DistanceTo(int slot) {
        return std::hypot(EnemySlots.x[slot] - PlayerRecord.position.x, EnemySlots.z[slot] - PlayerRecord.position.z);
    }
    static void ReleaseArrows() {
        for (int key : {KeyUp, KeyDown, KeyLeft, KeyRight}) KitScriptKey(key, false);
    }
    static void ReleaseAll() {
        ReleaseArrows();
        for (int key : {KeyZ, KeyS, KeyF, KeyV, KeyC, KeyA, KeyE}) KitScriptKey(key, false);
    }
    // Holds the arrow keys whose heading, turned by the view, comes nearest to (x, z).
    static void SteerToward(float x, float z) {
        static constexpr int kKeys[8][2] = {{KeyDown, 0}, {KeyDown, KeyRight}, {KeyRight, 0}, {KeyUp, KeyRight},
                                            {KeyUp, 0},   {KeyUp, KeyLeft},    {KeyLeft, 0},  {KeyDown, KeyLeft}};
        ReleaseArrows();
        const float dx = x - PlayerRecord.position.x, dz = z - PlayerRecord.position.z;
        const double wanted = std::atan2(-static_cast<double>(dx), static_cast<double>(dz)) * 180.0 / std::numbers::pi;
        const double keys = std::fmod(wanted - ViewHeading + 720.0, 360.0);
        for (int key : kKeys[static_cast<int>(std::lround(keys / 45.0)) % 8])
            if (key != 0) KitScriptKey(key, true);
    }

    // One frame of a fight. Without a picture folder only every sixtieth frame is drawn (the
    // frame skip a slow machine gets, which the game's rules run through unchanged), so that
    // long fights stay quick in the checking builds; with one, every frame is, so that each
    // picture shows its own moment.
    void FightFrame(bool drawn = false) {
        FrameSkip.skipFlag = drawn || !fightShots_.empty() || ++fightFrames_ % 60 == 0 ? 0 : 1;
        Frame();
    }

    // The files a fight looked for and did not find, other than music (the episode's music
    // loops belong to its rooms, not to the fights).
    static std::vector<std::string> MissingFightAssets() {
        std::vector<std::string> out;
        for (int i = 0; i < MissingAssetCount() && i < kMissingAssetsKept; ++i) {
            const std::string name = MissingAssetName(i);
            if (name.find("music\\") == std::string::npos) out.push_back(name);
        }
        return out;
    }

    const std::filesystem::path fightShots_ = ScreenshotFolder();

private:
    int fightFrames_ = 0;
};
