// The random roll's sequence and the angle and distance helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "core/maths.h"
#include "core/random_tables.h"

namespace {

// Checks the random roll and the angle and distance helpers against fixed expected values. A roll
// adds an entry of a 16-entry table to one of a 17-entry table, shapes the sum by mode, stores it
// in a slot and moves both cursors on. Cursors and slots are global, so the roll tests begin from
// a reset and their results depend on how many rolls came before. The helpers return their result
// through an out argument.
constexpr float kPi = std::numbers::pi_v<float>;

class RandomRollTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRandomRoll(); }

    // The sum the next roll will draw, read back through mode 0.
    static int NextSum() {
        // This is a real roll: it overwrites slot 9 and moves both cursors, so calling it shifts
        // what later rolls see.
        RollRandomValue(0, 9);
        return RandomSlots[9];
    }
};

TEST_F(RandomRollTest, FirstRollReadsEntryZeroOfBothTablesInEveryMode) {
    // First sum is 5 + 3 = 8; each mode applied to that same first draw.
    const std::pair<int, int> cases[] = {
        {0, 8}, {32, 8}, {-16, -8}, {3, 0}, {4, 1}, {8, 2}, {16, 4}, {24, 6}, {-1, -1}, {1, 0},
    };
    for (const auto& [mode, expected] : cases) {
        ResetRandomRoll();
        RollRandomValue(mode, 2);
        EXPECT_EQ(RandomSlots[2], expected) << "mode " << mode;
        EXPECT_EQ(RandomCursor[0], 1);
        EXPECT_EQ(RandomCursor[1], 1);
    }
}

TEST_F(RandomRollTest, FirstSumsFollowBothTables) {
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(NextSum(), RandomTableA[i % 16] + RandomTableB[i % 17]) << "roll " << i + 1;
    }
}

TEST_F(RandomRollTest, SeventeenthRollPairsTableAStartWithTableBEnd) {
    for (int i = 0; i < 16; ++i) NextSum();
    EXPECT_EQ(RandomCursor[0], 0);
    EXPECT_EQ(RandomCursor[1], 16);
    // Table A has wrapped to its entry 0 (5) while table B is still on its last entry, 16 (0).
    EXPECT_EQ(NextSum(), 5 + 0);
}

// 16 and 17 share no factor, so the cursor pair first returns to (0, 0) after 16 * 17 = 272 rolls.
TEST_F(RandomRollTest, PeriodIs272AndEveryPairOccursOnce) {
    std::set<std::pair<int, int>> pairs;
    int ones = 0;
    int thirtyOnes = 0;
    int firstSums[3] = {};
    for (int i = 0; i < 272; ++i) {
        // The pair must be taken before NextSum, which moves the cursors.
        pairs.insert({RandomCursor[0], RandomCursor[1]});
        const int sum = NextSum();
        if (i < 3) firstSums[i] = sum;
        if (sum >= 16) ++ones;
        if (sum == 31) ++thirtyOnes;
    }
    EXPECT_EQ(pairs.size(), 272u);
    EXPECT_EQ(ones, 136);
    EXPECT_EQ(thirtyOnes, 1);
    EXPECT_EQ(RandomCursor[0], 0);
    EXPECT_EQ(RandomCursor[1], 0);
    // The 273rd roll repeats the first.
    for (int sum : firstSums) EXPECT_EQ(NextSum(), sum);
}

TEST_F(RandomRollTest, UnknownModeAdvancesButLeavesTheSlot) {
    RandomSlots[4] = 77;
    RollRandomValue(5, 4);
    EXPECT_EQ(RandomSlots[4], 77);
    // 11 and 10 are entry 1 of each table, which shows that the unknown mode used up the first
    // draw.
    EXPECT_EQ(NextSum(), 11 + 10);  // the second draw
}

TEST_F(RandomRollTest, RestoredCursorsReplayTheSequence) {
    for (int i = 0; i < 7; ++i) NextSum();
    const auto saved = RandomCursor;
    const int a = NextSum(), b = NextSum();
    RandomCursor = saved;
    EXPECT_EQ(NextSum(), a);
    EXPECT_EQ(NextSum(), b);
}

TEST_F(RandomRollTest, SlotOutsideTheTableStoresNothingButStillCounts) {
    RandomSlots.fill(-5);
    RollRandomValue(0, 10);
    RollRandomValue(0, -1);
    for (int v : RandomSlots) EXPECT_EQ(v, -5);
    EXPECT_EQ(RandomCursor[0], 2);
}

// A cursor past the end restarts at 0, while a negative one just counts up, -3 to -2. Neither
// reads a table, so the sum is 0.
TEST_F(RandomRollTest, CorruptCursorReadsZeroAndWraps) {
    RandomCursor = {40, -3};
    RollRandomValue(0, 0);
    EXPECT_EQ(RandomSlots[0], 0);
    EXPECT_EQ(RandomCursor[0], 0);
    EXPECT_EQ(RandomCursor[1], -2);
}

TEST(RandomTableValueTest, ReadsEitherTableAndZeroOutside) {
    std::int32_t out = -1;
    RandomTableValue(15, 0, out);
    EXPECT_EQ(out, 9);
    RandomTableValue(16, 1, out);
    EXPECT_EQ(out, 0);
    RandomTableValue(3, 1, out);
    EXPECT_EQ(out, 15);
    // Set back to -1 so that a 0 can only come from the call writing it.
    out = -1;
    RandomTableValue(16, 0, out);
    EXPECT_EQ(out, 0);
    out = -1;
    RandomTableValue(-1, 1, out);
    EXPECT_EQ(out, 0);
    out = -1;
    RandomTableValue(0, 2, out);
    EXPECT_EQ(out, 0);
}

TEST(AngleHelpersTest, DirectionToAngle) {
    float out = 0.0f;
    DirectionToAngle(0.0f, 0.0f, out);
    // Both zeros are replaced by 0.002, so atan2 gives a quarter of π, and the added quarter turn
    // makes it 3π/4.
    EXPECT_NEAR(out, 3.0f * kPi / 4.0f, 1e-6f);
    DirectionToAngle(1.0f, 0.0f, out);
    EXPECT_NEAR(out, std::atan2(1.0f, 0.002f) + kPi / 2.0f, 1e-6f);
    EXPECT_LT(out, kPi);
    // Negative results are brought into 0..2π.
    DirectionToAngle(-1.0f, -1.0f, out);
    // -3π/4 + π/2 is -π/4, which is below zero, so a full turn is added to give 7π/4.
    EXPECT_NEAR(out, -3.0f * kPi / 4.0f + kPi / 2.0f + 2.0f * kPi, 1e-5f);
    DirectionToAngle(0.0f, 5.0f, out);
    EXPECT_NEAR(out, std::atan2(0.002f, 5.0f) + kPi / 2.0f, 1e-6f);
}

TEST(AngleHelpersTest, RawDirectionAngleAndDegrees) {
    float out = 0.0f;
    RawDirectionAngle(-1.0f, -1.0f, out);
    // The raw angle has no quarter turn added and stays negative.
    EXPECT_NEAR(out, -3.0f * kPi / 4.0f, 1e-6f);
    RawDirectionAngle(0.0f, 0.0f, out);
    EXPECT_NEAR(out, kPi / 4.0f, 1e-6f);
    DirectionToDegrees(1.0f, 0.0f, out);
    // The zero b becomes 0.01 here, so the result is about 89.43 degrees and stays short of 90.
    EXPECT_NEAR(out, std::atan2(1.0f, 0.01f) * 180.0f / kPi, 1e-4f);
    EXPECT_LT(out, 90.0f);
    // Only b is replaced: a zero a stays zero.
    DirectionToDegrees(0.0f, -1.0f, out);
    EXPECT_NEAR(out, 180.0f, 1e-4f);
}

TEST(DistanceHelpersTest, DistanceAndScaledDistance) {
    float out = -1.0f;
    EXPECT_EQ(Distance3D(1, 2, 3, 4, 6, 15, out), 0);
    // The differences are 3, 4 and 12, and 9 + 16 + 144 = 169.
    EXPECT_FLOAT_EQ(out, 13.0f);
    EXPECT_EQ(Distance3DScaled(0, 0, 0, 600, 0, 800, out), 0);
    // The plain distance is 1000, so the scale is 1/250.
    EXPECT_FLOAT_EQ(out, 4.0f);
}

}  // namespace
