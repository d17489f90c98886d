// The 3D line effects drawn into the back buffer and read back: the palette, the kinds that
// draw nothing, the ring's place, and the rolls each figure takes from the random sequence.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/frame_state.h"
#include "core/line_effects.h"
#include "core/maths.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "support/game_state.h"
#include "support/kit_suite.h"

namespace {

std::uint32_t Rgb(int r, int g, int b) { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b); }

class LineEffects : public KitSuiteTest {
protected:
    void SetUp() override {
        ResetGameState();
        SetDrawScreen(BackBufferScreen);
        SetBlendMode(BlendNone, 0);
        SetFogEnabled(0);
        SetCameraPerspective(1.0472f);
        SetCameraNearFar(50.0f, 60000.0f);
        SetCameraPositionAndTarget(Vec3{0.0f, 0.0f, -1000.0f}, Vec3{0.0f, 0.0f, 0.0f});
        SetBackgroundColor(0, 0, 0);
        ClearDrawScreen();
    }

    // The colours found in the column x between rows y0 and y1 (inclusive), black left out.
    static std::vector<std::uint32_t> ColoursInColumn(int x, int y0, int y1) {
        std::vector<std::uint32_t> out;
        for (int y = y0; y <= y1; ++y) {
            const std::uint32_t c = KitReadScreenPixel(x, y) & 0xFFFFFF;
            if (c != 0) out.push_back(c);
        }
        return out;
    }
    static bool ColumnHas(int x, int y0, int y1, std::uint32_t colour) {
        for (std::uint32_t c : ColoursInColumn(x, y0, y1)) {
            if (c == colour) return true;
        }
        return false;
    }
};

TEST_F(LineEffects, EachColourKindDrawsItsPaletteColour) {
    struct Case {
        int kind;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {1, Rgb(255, 0, 0)},     {2, Rgb(125, 125, 255)}, {3, Rgb(252, 255, 252)}, {4, Rgb(255, 255, 0)},
        {5, Rgb(255, 105, 105)}, {6, Rgb(255, 235, 106)}, {7, Rgb(125, 255, 255)}, {10, Rgb(200, 0, 255)},
    };
    for (const Case& c : cases) {
        ClearDrawScreen();
        DrawColoredLine3D(c.kind, -300.0f, 0.0f, 0.0f, 300.0f, 0.0f, 0.0f);
        EXPECT_TRUE(ColumnHas(400, 295, 305, c.colour)) << "kind " << c.kind;
    }
}

TEST_F(LineEffects, KindsOutsideThePaletteDrawNothingForLinesRingsAndBolts) {
    for (int kind : {0, 8, 9, 11, 255, -1}) {
        ClearDrawScreen();
        DrawColoredLine3D(kind, -300.0f, 0.0f, 0.0f, 300.0f, 0.0f, 0.0f);
        DrawOctagonRing3D(kind, 0.0f, 15.0f, 0.0f, 300.0f);
        DrawZigzagBolt3D(kind, 0.0f, 0.0f, 0.0f, 20.0f);
        std::vector<std::uint32_t> screen(800 * 600);
        KitReadScreen(screen.data());
        bool any = false;
        for (std::uint32_t p : screen) any = any || (p & 0xFFFFFF) != 0;
        EXPECT_FALSE(any) << "kind " << kind;
    }
}

TEST_F(LineEffects, RingLiesFifteenBelowTheGivenHeight) {
    // Its nearest corner is (0, y - 15, -radius): seen from the front at height 0 only when
    // the ring is given at 15.
    DrawOctagonRing3D(7, 0.0f, 15.0f, 0.0f, 300.0f);
    EXPECT_TRUE(ColumnHas(400, 297, 303, Rgb(125, 255, 255)));
    ClearDrawScreen();
    DrawOctagonRing3D(7, 0.0f, 215.0f, 0.0f, 300.0f);
    EXPECT_TRUE(ColoursInColumn(400, 297, 303).empty());
}

TEST_F(LineEffects, FiguresTakeTheirRollsFromTheRandomSequence) {
    struct Case {
        const char* what;
        void (*draw)();
        int rolls;
    };
    const Case cases[] = {
        {"jagged line", [] { DrawJaggedLine3D(-300.0f, 0.0f, 0.0f, 300.0f, 0.0f, 0.0f); }, 3},
        {"bolt", [] { DrawZigzagBolt3D(5, 0.0f, 0.0f, 0.0f, 8.0f); }, 27},
        {"bolt of an unknown colour", [] { DrawZigzagBolt3D(0, 0.0f, 0.0f, 0.0f, 8.0f); }, 27},
        {"ring", [] { DrawOctagonRing3D(7, 0.0f, 0.0f, 0.0f, 100.0f); }, 0},
        {"plain line", [] { DrawColoredLine3D(1, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f); }, 0},
    };
    for (const Case& c : cases) {
        ResetRandomRoll();
        for (int i = 0; i < c.rolls; ++i) RollRandomValue(-16, 0);
        const auto expected = RandomCursor;
        ResetRandomRoll();
        c.draw();
        EXPECT_EQ(RandomCursor, expected) << c.what;
    }
}

TEST_F(LineEffects, JaggedLineIsGoldAndMeetsAtTheJitteredMidpoint) {
    // The three rolls of slot 6 from the start of the sequence give the midpoint.
    std::int32_t jitter[3];
    for (int& j : jitter) {
        RollRandomValue(-16, 6);
        j = RandomSlots[6];
    }
    ResetRandomRoll();
    DrawJaggedLine3D(-300.0f, 0.0f, 0.0f, 300.0f, 0.0f, 0.0f);
    EXPECT_EQ(RandomSlots[6], jitter[2]);
    // Near the left end the line is at the left end's height, in gold.
    const int x = 400 - static_cast<int>(280.0f * 0.5196f);
    EXPECT_TRUE(ColumnHas(x, 290, 310, Rgb(255, 235, 106)));
}

}  // namespace
