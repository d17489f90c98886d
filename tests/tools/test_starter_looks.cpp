// The episode's enemies as a player sees them on the generated folder: each kind the short
// episode's rooms put in her way stands alone on the first block's square at the same distance
// in front of her, and the colours it shows on the screen are its own, far enough from every
// other kind's of much its size that no two are taken for each other; the orb of the dialogues speaks in view.
// With KELVANE_LOOKS_SHOTS set to a folder, each kind's picture is saved there, and so is each
// boss at its HP on either side of the shares where its rules change what it does (full, below
// 60 %, below a third), and each page of the opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_state.h"
#include "combat/enemy_spawning.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/screenshots.h"
#include "support/starter_folder.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

// The ordinary kinds of the episode's rooms (the village path, the back streets, the endless
// street and the shrine's approach), and its bosses and large enemies.
constexpr std::array<EnemyKind, 9> kOrdinaryKinds = {
    EnemyKind::ToySnake, EnemyKind::SpotOfAFluorescentLight, EnemyKind::GreenGel, EnemyKind::LittleDryad, EnemyKind::Treant,
    EnemyKind::MaikoNid, EnemyKind::BigWorm, EnemyKind::Ghost, EnemyKind::Undine};
constexpr std::array<EnemyKind, 4> kBossKinds = {EnemyKind::Oni62, EnemyKind::Tokiha, EnemyKind::Tokiha129,
                                                 EnemyKind::KagariTokiyomiHime130};
// How far apart two kinds' mean screen colours must be (0-255 a channel, straight distance):
// a shade lighter or darker of one colour is not a look of its own; unless one stands this
// many times the other's size on the screen at the same distance.
constexpr double kDistinctColours = 70.0;
constexpr double kDistinctSizes = 2.5;

// The part of the screen the square and the figure show on: below the boss's name, above the
// deck, left of the minimap, and not where she stands (her idle sway is not the figure's).
constexpr int kLeft = 0, kRight = 620, kTop = 140, kBottom = 470;
constexpr int kHerLeft = 355, kHerRight = 445;

struct ScreenColour {
    double r = 0, g = 0, b = 0;
    int pixels = 0;
};

class StarterLooksTest : public GameFixture {
protected:
    void SetUp() override {
        const fs::path game = StarterFolderWithoutSaves();
        ASSERT_FALSE(game.empty()) << "the starter folder was not written";
        StartGame(game);
        shots_ = ScreenshotFolder("KELVANE_LOOKS_SHOTS");
    }

    // A new game, then the first block's square (31/2), she at its south side looking north,
    // before the lantern keeper's errand: nothing else moves there.
    void IntoTheSquare() {
        NewGameThroughItsOpening();
        WaitForCooldown();
        srpg[7] = 20;
        AskRoomChange(31, 2, 0.0f, 0.0f, -2500.0f, 8);
        Frame();
        for (int i = 0; i < 120 && (TransitionType != 0 || PlayerControlLock > 0 || EventState != 0); ++i) Frame();
        ASSERT_EQ(lmap, 31);
        ASSERT_EQ(smap, 2);
        Frames(60);  // the follow camera settled behind her
    }

    static void ClearEnemies() {
        for (int slot = 0; slot < kEnemySlotCount; ++slot) EnemySlots.kind[slot] = 0;
    }
    // A pixel only darkened, as under the figure's shadow: each channel the same share of the
    // floor's own.
    static bool Shadow(std::uint32_t floor, std::uint32_t shown) {
        double f[3], p[3], sumF = 0, sumP = 0;
        for (int i = 0; i < 3; ++i) {
            f[i] = (floor >> (8 * i)) & 255;
            p[i] = (shown >> (8 * i)) & 255;
            sumF += f[i];
            sumP += p[i];
        }
        if (sumF <= 0 || sumP >= sumF) return false;
        const double k = sumP / sumF;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(p[i] - k * f[i]) > 10.0) return false;
        return true;
    }
    static std::vector<std::uint32_t> Screen() {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(ScreenWidth() * ScreenHeight()));
        KitReadScreen(pixels.data());
        return pixels;
    }

    // The kind alone, 1000 ahead of her and a little to the side, facing her, at `hpShare` of
    // its HP, a few frames after it appears: the mean colour of what it changed on the screen.
    ScreenColour Show(std::int32_t kind, float hpShare, const std::string& picture) {
        ClearEnemies();
        PlayerHp = PlayerMaxHp;
        Frames(4);
        const std::vector<std::uint32_t> empty = Screen();
        const Vec3 at = PlayerRecord.position;
        const int slot = SpawnEnemy(kind, at.x + 450.0f, at.y, at.z + 1000.0f, 180);
        EXPECT_GE(slot, 0) << "kind " << kind;
        if (slot < 0) return {};
        EnemySlots.hp[slot] = static_cast<std::int32_t>(std::lround(EnemySlots.maxHp[slot] * hpShare));
        Frames(8);
        const std::vector<std::uint32_t> shown = Screen();
        if (!shots_.empty()) SaveScreenshot(shots_ / picture);
        ScreenColour c;
        const int w = ScreenWidth();
        for (int y = kTop; y < kBottom; ++y) {
            for (int x = kLeft; x < kRight; ++x) {
                if (x >= kHerLeft && x < kHerRight) continue;
                const std::uint32_t a = empty[static_cast<std::size_t>(y * w + x)];
                const std::uint32_t p = shown[static_cast<std::size_t>(y * w + x)];
                int change = 0;
                for (int shift : {0, 8, 16}) change += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((p >> shift) & 255));
                if (change < 48 || Shadow(a, p)) continue;
                c.r += (p >> 16) & 255;
                c.g += (p >> 8) & 255;
                c.b += p & 255;
                ++c.pixels;
            }
        }
        if (c.pixels > 0) {
            c.r /= c.pixels;
            c.g /= c.pixels;
            c.b /= c.pixels;
        }
        return c;
    }

    fs::path shots_;
};

TEST_F(StarterLooksTest, EveryOrdinaryKindShowsColoursOfItsOwn) {
    IntoTheSquare();
    std::vector<std::pair<std::int32_t, ScreenColour>> seen;
    for (EnemyKind ordinary : kOrdinaryKinds) {
        const std::int32_t kind = EnemyKindNumber(ordinary);
        SCOPED_TRACE("kind " + std::to_string(kind));
        const ScreenColour c = Show(kind, 1.0f, "looks-kind-" + std::to_string(kind) + ".png");
        // Seen at all: a figure on the screen, not a speck.
        EXPECT_GT(c.pixels, 200);
        seen.emplace_back(kind, c);
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const ScreenColour &a = seen[i].second, &b = seen[j].second;
            const double larger = static_cast<double>(std::max(a.pixels, b.pixels)) / std::max(1, std::min(a.pixels, b.pixels));
            EXPECT_TRUE(std::hypot(a.r - b.r, a.g - b.g, a.b - b.b) > kDistinctColours || larger >= kDistinctSizes)
                << "kinds " << seen[i].first << " and " << seen[j].first << " show the same colours at much the same size: "
                << a.r << " " << a.g << " " << a.b << " (" << a.pixels << " pixels) and " << b.r << " " << b.g << " " << b.b
                << " (" << b.pixels << ")";
        }
    }
}

// The bosses at the shares of their HP where their rules change what they do: pictures only.
TEST_F(StarterLooksTest, EachBossAtEachPhaseOfItsHp) {
    if (shots_.empty()) GTEST_SKIP() << "set KELVANE_LOOKS_SHOTS to a folder to save the bosses' pictures";
    IntoTheSquare();
    for (EnemyKind boss : kBossKinds) {
        const std::int32_t kind = EnemyKindNumber(boss);
        for (const auto& [share, name] : {std::pair{1.0f, "full"}, std::pair{0.55f, "below-60"}, std::pair{0.25f, "below-30"}}) {
            const ScreenColour c = Show(kind, share, "looks-boss-" + std::to_string(kind) + "-" + name + ".png");
            EXPECT_GT(c.pixels, 200) << "kind " << kind;
        }
    }
}

// The short episode's opening: the orb, who speaks on its third page, stands in view above the
// name plate, not hidden behind it (its middle shows its own pale blue). With the pictures'
// folder set, each page of the opening's first event is saved once it is written out.
TEST_F(StarterLooksTest, TheOrbSpeaksInViewAboveTheNamePlate) {
    Tap(KeyUp);
    Tap(KeyZ);
    Choose(0);  // the language
    Choose(1);  // the short episode
    for (int step = 0; step < 3; ++step) Choose(0);
    for (int i = 0; i < 120 && EventState == 0; ++i) Frame();
    ASSERT_NE(EventState, 0);
    const int pages = shots_.empty() ? 3 : 8;
    for (int page = 0; page < pages && EventState != 0; ++page) {
        Frames(60);
        if (!shots_.empty()) SaveScreenshot(shots_ / ("looks-opening-" + std::to_string(page) + ".png"));
        if (page == 2) {
            const std::uint32_t middle = KitReadScreenPixel(143, 270);
            const int r = (middle >> 16) & 255, b = middle & 255;
            EXPECT_TRUE(b > 180 && b > r + 50) << "the orb's middle shows " << std::hex << middle;
        }
        Tap(KeyZ);
    }
}

}  // namespace
