// Element affinity: the letters of a row, the damage rules and the effectiveness codes.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "combat/combat_state.h"
#include "combat/element_affinity.h"
#include "combat/enemy_data.h"
#include "core/frame_state.h"
#include "support/game_state.h"

namespace {

class ElementAffinity : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        FramePhase = 1.0f;
    }
    // Gives slot the affinity of the kind's row, as spawning does.
    static void GiveSlotKind(int slot, std::int32_t kind) {
        FillEnemyData(kind, false);
        ConvertAffinityText(LookupResult.text2, EnemySlots.affinity[static_cast<std::size_t>(slot)]);
    }
    static void GiveSlotLetters(int slot, const char* letters) {
        ConvertAffinityText(letters, EnemySlots.affinity[static_cast<std::size_t>(slot)]);
    }
    // Clears the code, applies and returns the damage taken.
    static std::int32_t Hit(int slot, std::int32_t damage, std::int32_t element, std::int32_t second) {
        CardHitResult.effectiveness = 0;
        std::int32_t out = -12345;
        ApplyElementAffinity(slot, damage, element, second, out);
        return out;
    }
};

TEST_F(ElementAffinity, LettersBecomeSlotBytes) {
    const std::pair<char, int> letters[] = {
        {'f', 206}, {'j', 156}, {'h', 50}, {'m', 100}, {'k', 120}, {'c', 99},
        {'0', 0}, {'-', 0}, {'x', 0}, {'F', 0},
    };
    for (auto [letter, value] : letters) EXPECT_EQ(AffinityByteFromLetter(letter), value) << letter;

    std::array<std::uint8_t, 20> bytes;
    bytes.fill(7);
    ConvertAffinityText("khf---jmj-00000---", bytes);
    const std::array<std::uint8_t, 20> expected = {120, 50, 206, 0, 0, 0, 156, 100, 156, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 7, 7};
    EXPECT_EQ(bytes, expected);

    bytes.fill(7);
    ConvertAffinityText("hj", bytes);  // a short text leaves the rest at 0, never reads past it
    EXPECT_EQ(bytes[0], 50);
    EXPECT_EQ(bytes[1], 156);
    for (std::size_t i = 2; i < 18; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[18], 7);
}

TEST_F(ElementAffinity, EachRuleAndItsCode) {
    // Kind 22 "hj-f-hh0-h": fire j, thunder f, earth h; kind 86 "khf---jmj-": physical k,
    // hama m; kind 6 "hh-jh-00-j": wind h, hama 0.
    struct Case {
        std::int32_t kind, damage, element, out, code;
    };
    const Case cases[] = {
        {22, 7, 3, 10, 1},   // × 1.5 truncated, weak
        {22, 7, 1, 14, 1},   // × 2, weak
        {22, 7, 5, 3, -1},   // × 0.5 truncated, resisted
        {22, -7, 5, -3, -1}, // truncation toward zero
        {86, 9, 7, 0, -2},   // nullified
        {86, 9, 0, 9, -3},   // absorbed: the damage stays, the caller heals
        {6, 9, 6, 9, 0},     // no modifier, no code
        {22, 7, -1, 7, 0},   // no element
        {22, 7, 9, 7, 0},    // 9 is not an element of its own: only a second category
        {22, 7, 12, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " element " + std::to_string(c.element));
        GiveSlotKind(4, c.kind);
        EXPECT_EQ(Hit(4, c.damage, c.element, 0), c.out);
        EXPECT_EQ(CardHitResult.effectiveness, c.code);
    }
}

TEST_F(ElementAffinity, MetalTakesOneOnOddPhasesAndNothingOnEvenOnes) {
    GiveSlotKind(0, 18);  // "cccccccccc00000---"
    struct Case {
        float phase;
        std::int32_t damage, out;
    };
    const Case cases[] = {
        {1.0f, 40, 1}, {59.0f, 40, 1}, {0.0f, 40, 0}, {58.0f, 40, 0},
        {1.0f, 0, 0}, {1.0f, -5, -5}, {3.0f, 1, 1},
    };
    for (const Case& c : cases) {
        FramePhase = c.phase;
        EXPECT_EQ(Hit(0, c.damage, 1, 0), c.out) << c.phase << " " << c.damage;
        EXPECT_EQ(CardHitResult.effectiveness, 0);
    }
    // Judged again as physical: still 1 on an odd phase, never multiplied up.
    FramePhase = 7.0f;
    EXPECT_EQ(Hit(0, 40, 1, -1), 1);
}

TEST_F(ElementAffinity, SecondPosition) {
    // Position: 0 h, 1 f, 2 -, 3 j, 4 m, 5 k, 8 j, 9 h.
    GiveSlotLetters(2, "hf-jmk00jh00000---");
    struct Case {
        std::int32_t damage, element, second, out, code;
    };
    const Case cases[] = {
        // -1: the hit is judged as physical as well; that code replaces the element's.
        {7, 1, -1, 5, -1},   // 7 × 1.5 = 10, × 0.5 = 5
        {9, 0, -1, 2, -1},   // physical judged twice: 9 → 4 → 2
        {8, 2, -1, 4, -1},   // no element code: the physical one
        {8, -1, -1, 4, -1},  // no element at all, still physical
        {8, 4, -1, 0, -1},   // nullified, then the physical rule on 0
        // 8 or 9: the category's byte multiplies; its code only when nothing else gave one.
        {7, 1, 9, 5, 1},     // 7 × 1.5 = 10, × 0.5 = 5, weak
        {8, 2, 9, 4, -1},    // only the category's code
        {5, 3, 8, 20, 1},    // 5 × 2 × 2
        {5, 2, 8, 10, 1},
        {6, 5, 9, 3, -3},    // absorbed by the element: the code stays -3
        {6, -1, 9, 3, -1},
        // Any other second value adds nothing.
        {7, 1, 0, 10, 1},
        {7, 1, 7, 10, 1},
        {7, 1, 10, 10, 1},
        {7, 2, -2, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("damage " + std::to_string(c.damage) + " element " + std::to_string(c.element) +
                     " second " + std::to_string(c.second));
        EXPECT_EQ(Hit(2, c.damage, c.element, c.second), c.out);
        EXPECT_EQ(CardHitResult.effectiveness, c.code);
    }
}

TEST_F(ElementAffinity, EdgeKindsFromTheTable) {
    GiveSlotKind(0, 85);  // "h--jhmjmj-": physical resisted
    EXPECT_EQ(Hit(0, 9, 0, -1), 2);
    EXPECT_EQ(CardHitResult.effectiveness, -1);

    GiveSlotKind(1, 86);  // "khf---jmj-": physical absorbed
    EXPECT_EQ(Hit(1, 9, 0, -1), 9);
    EXPECT_EQ(CardHitResult.effectiveness, -3);
    EXPECT_EQ(Hit(1, 10, 2, -1), 15);  // ice weak × 1.5, then absorbed as physical
    EXPECT_EQ(CardHitResult.effectiveness, -3);

    // Other slots keep their own bytes.
    EXPECT_EQ(Hit(5, 9, 0, -1), 9);
    EXPECT_EQ(CardHitResult.effectiveness, 0);
}

TEST_F(ElementAffinity, HugeDamageSaturatesAndBadSlotsChangeNothing) {
    GiveSlotLetters(0, "j-----00--00000---");
    EXPECT_EQ(Hit(0, INT_MAX, 0, -1), INT_MAX);
    EXPECT_EQ(Hit(0, INT_MIN, 0, 0), INT_MIN);

    for (int slot : {-1, 10, 1000}) {
        CardHitResult.effectiveness = 1;
        std::int32_t out = 0;
        ApplyElementAffinity(slot, 33, 1, -1, out);
        EXPECT_EQ(out, 33) << slot;
        EXPECT_EQ(CardHitResult.effectiveness, 1) << slot;
    }
}

}  // namespace
