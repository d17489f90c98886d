// Every way into every room of the starter world opens on her and the way on: for each exit
// of each room (and each warp that takes her on once a fight or an event is over) and each
// spot of the short episode's field map, the room entered through the game's own room change
// shows her, not hidden behind anything nor filling the view from a camera held in close, no
// chest, prop, figure or landmark near the camera covers the view, and no chest opens before
// the player has moved. With KELVANE_ARRIVAL_SHOTS set to a folder, the first frame of
// every arrival is saved there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "keyed_run.h"
#include "room_ways.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/screenshots.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

namespace fs = std::filesystem;

// Every way in (room_ways.h) but the last road's end, which takes her home to the village,
// where the episode ends at once.
std::vector<WayIn> EveryArrival() {
    std::vector<WayIn> out;
    for (const WayIn& way : WaysIn()) {
        if (way.area == 30 && way.room == 0 && way.from == "34/1") continue;
        out.push_back(way);
    }
    return out;
}

// The view between the money line and the cards (the HUD around it is drawn over every
// room alike), read whole.
constexpr int kScreenWidth = 800, kScreenHeight = 600, kViewTop = 70, kViewBottom = 470, kBlock = 20;
using Screen = std::vector<std::uint32_t>;
Screen ReadView() {
    Screen s(static_cast<std::size_t>(kScreenWidth * kScreenHeight));
    KitReadScreen(s.data());
    return s;
}
int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }
int ColourDistance(std::uint32_t a, std::uint32_t b) {
    return std::abs(Channel(a, 16) - Channel(b, 16)) + std::abs(Channel(a, 8) - Channel(b, 8)) +
           std::abs(Channel(a, 0) - Channel(b, 0));
}
std::uint32_t At(const Screen& s, int x, int y) { return s[static_cast<std::size_t>(y * kScreenWidth + x)]; }

// Her pixels: those of the view that change when she is left out of the drawing.
constexpr int kPixelChanged = 40;
int ChangedPixels(const Screen& with, const Screen& without) {
    int n = 0;
    for (int y = kViewTop; y < kViewBottom; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) n += ColourDistance(At(with, x, y), At(without, x, y)) > kPixelChanged ? 1 : 0;
    }
    return n;
}
// How much of her shows: her pixels over what a figure of her height covers where she stands
// (her height on the screen squared, times the share of that square her body and shadow fill
// when nothing stands before her). Seen whole from behind she shows 1.1 to 2.6 of it; held
// in close-up against a wall 0.8; far off, where her sword and shadow count for more, up to 6.
constexpr float kHerHeight = 160.0f;
constexpr double kHerShareOfSquare = 0.23, kShowsEnough = 0.3;
// The follow camera behind her stands her about 100 pixels tall; a wall or an eave behind her
// that pulls it in makes her 250 on a raised street and 400, head to the top of the view, at
// a side door: past 300 the first sight of the room is her back.
constexpr double kTallest = 300.0;
struct HerOnScreen {
    bool inPicture = false;
    double shows = 0.0;
    double tall = 0.0;   // her height on the screen, in pixels
};
HerOnScreen HerIn(const Screen& with, const Screen& without) {
    const Vec3 p = PlayerRecord.position;
    const Vec3 feet = WorldToScreen(p), head = WorldToScreen(Vec3{p.x, p.y + kHerHeight, p.z});
    HerOnScreen her;
    her.inPicture = head.z > 0.0f && head.z < 1.0f && head.x >= 0.0f && head.x < kScreenWidth && head.y >= kViewTop &&
                    head.y < kViewBottom;
    const double tall = std::max(1.0, static_cast<double>(feet.y - head.y));
    her.shows = ChangedPixels(with, without) / (kHerShareOfSquare * tall * tall);
    her.tall = tall;
    return her;
}
// The share (0-1) of the view's blocks of 20 x 20 pixels that are one flat colour (as a
// surface right before the camera is) and that the view without the room's objects, pieces
// and figures does not have (their mean colour moves by more than 24). The chest before
// the camera on the entrance's return from the shop covers 0.42; the look-alike streets'
// arches, the haze and the approaches' gateways seen down the way 0.2 at most.
constexpr int kBlockChanged = 24, kFlatSpread = 30;
constexpr double kCoversTheView = 0.3;
double FlatCover(const Screen& with, const Screen& without) {
    int blocks = 0, covered = 0;
    for (int by = kViewTop; by < kViewBottom; by += kBlock) {
        for (int bx = 0; bx < kScreenWidth; bx += kBlock) {
            ++blocks;
            int difference = 0, lo = 255 * 3, hi = 0;
            for (int y = by; y < by + kBlock; ++y) {
                for (int x = bx; x < bx + kBlock; ++x) {
                    const std::uint32_t p = At(with, x, y);
                    difference += ColourDistance(p, At(without, x, y));
                    const int sum = Channel(p, 16) + Channel(p, 8) + Channel(p, 0);
                    lo = std::min(lo, sum);
                    hi = std::max(hi, sum);
                }
            }
            covered += difference / (kBlock * kBlock) > kBlockChanged && hi - lo <= kFlatSpread ? 1 : 0;
        }
    }
    return static_cast<double>(covered) / blocks;
}

class RoomArrivalsTest : public KeyedRunTest {
protected:
    // The room entered through the game's own room change, as an exit enters it; frames until
    // the curtain has lifted and she may move: the first frame a player sees her in.
    void Enter(const WayIn& a) {
        WaitUntilFree();
        srpg[kDistrictShortEpisode] = a.story;
        AskRoomChange(a.area, a.room, a.at.x, a.at.y, a.at.z, a.facing);
        Frame();
        for (int i = 0; i < 60 && (TransitionType != 0 || PlayerControlLock > 0); ++i) Frame();
        // A trigger that plays on her arrival plays through first, as a player reads it.
        ReadAnyEvent();
        WaitUntilFree();
        // The room change is served at the end of the frame that asks for it: the next frame
        // is the room's first.
        Frame();
    }
    // This frame drawn again with the world held still: as it is, without her, and without
    // the room's objects, placed pieces and figures.
    Screen HeldFrame() {
        Frame();
        return ReadView();
    }
    Screen HeldFrameWithoutHer() {
        const std::int8_t town = TownRoom;
        TownRoom = 2;
        Screen s = HeldFrame();
        TownRoom = town;
        return s;
    }
    Screen HeldFrameWithoutRoomObjects() {
        const auto kinds = AreaObjects.wpp;
        const std::int32_t pieces = PlacedPieces.count;
        const auto hidden = EnemySlots.hidden;
        AreaObjects.wpp.fill(0);
        PlacedPieces.count = 0;
        EnemySlots.hidden.fill(1);
        Screen s = HeldFrame();
        AreaObjects.wpp = kinds;
        PlacedPieces.count = pieces;
        EnemySlots.hidden = hidden;
        return s;
    }
};

TEST_F(RoomArrivalsTest, EveryArrivalShowsHerAndNothingCoversTheView) {
    const fs::path shots = ScreenshotFolder("KELVANE_ARRIVAL_SHOTS");
    std::ofstream figures;
    if (!shots.empty()) figures.open(shots / "figures.txt");
    StartShortEpisodeFromTitle();
    ReadAnyEvent();
    const std::vector<WayIn> arrivals = EveryArrival();
    EXPECT_GT(arrivals.size(), 60u);
    for (const WayIn& a : arrivals) {
        const std::string name = std::to_string(a.area) + "/" + std::to_string(a.room) + " from " + a.from;
        SCOPED_TRACE(name);
        const auto opened = RoomFlagCodes;
        Enter(a);
        EXPECT_EQ(RoomFlagCodes, opened) << name << ": a chest opens as she arrives, before the player has moved";
        ASSERT_EQ(lmap, a.area);
        ASSERT_EQ(smap, a.room);
        if (!shots.empty()) {
            SaveScreenshot(shots / (std::to_string(a.area) + "_" + std::to_string(a.room) + "_at_" +
                                    std::to_string(static_cast<int>(a.at.x)) + "_" +
                                    std::to_string(static_cast<int>(a.at.z)) + ".png"));
        }
        PauseFlag = 1;
        const Screen shown = HeldFrame(), withoutHer = HeldFrameWithoutHer(), withoutObjects = HeldFrameWithoutRoomObjects();
        PauseFlag = 0;
        const HerOnScreen her = HerIn(shown, withoutHer);
        const double cover = FlatCover(shown, withoutObjects);
        if (!shots.empty()) {
            figures << name << " at (" << a.at.x << ", " << a.at.y << ", " << a.at.z << "): her " << her.inPicture << " "
                    << her.shows << ", tall " << her.tall << ", cover " << cover << "\n";
        }
        EXPECT_TRUE(her.inPicture) << name << ": she arrives out of the picture";
        EXPECT_GE(her.shows, kShowsEnough) << name << ": she is hidden";
        EXPECT_LE(her.tall, kTallest) << name << ": the camera is held in close behind her";
        EXPECT_LE(cover, kCoversTheView) << name << ": something before the camera covers the view";
    }
}

}  // namespace
