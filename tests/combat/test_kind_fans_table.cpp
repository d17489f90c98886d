// The bullet fans of the enemies' own volleys: the rows are whole, and a fan fires its bullets
// with the damage of the mode.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "combat/combat_state.h"
#include "combat/kind_fans_table.h"
#include "combat/pool_spawns.h"
#include "story/story_state.h"
#include "support/game_state.h"

namespace {

// Walks the fan table to hold its keys, counts and damages to their rules, then fires single fans
// into the bullet pool and counts what comes out.
TEST(KindFansTable, EveryKindNumbersItsFansFromZeroWithoutGapsOrTwins) {
    std::map<std::int32_t, std::set<std::int32_t>> parts;
    for (const KindFanRow& row : KindFanRows) {
        const std::int32_t kind = EnemyKindNumber(row.kind);
        EXPECT_TRUE(parts[kind].insert(row.part).second) << "kind " << kind << " part " << row.part;
        EXPECT_GT(row.fan.count, 0) << kind;
        EXPECT_GE(row.fan.hardDamage, row.fan.damage) << kind;
        // Pointers are compared, so the loop must take rows by reference; a copy would have
        // another address.
        EXPECT_EQ(FindKindFanRow(row.kind, row.part), &row);
    }
    // With no negative part, the largest plus one equals the set's size only if no number is
    // skipped: {0, 2} gives 3 against 2.
    for (const auto& [kind, set] : parts) EXPECT_EQ(*set.rbegin() + 1, static_cast<std::int32_t>(set.size())) << kind;
    EXPECT_EQ(FindKindFanRow(EnemyKind::ToySnake, 0), nullptr);
}

struct FanCase {
    EnemyKind kind;
    std::int32_t part;
    bool hard;
    int bullets;
    std::int32_t damage, subKind;
};

class KindFans : public ::testing::TestWithParam<FanCase> {};

TEST_P(KindFans, AFanFiresItsBulletsWithTheDamageOfTheMode) {
    const FanCase& f = GetParam();
    ResetGameState();
    HardMode = f.hard ? 1 : 0;
    SpawnKindFan(f.kind, f.part, 0.0f, 0.0f, 0.0f, 90);
    int n = 0;
    for (int b = 0; b < kBulletSlots; ++b) {
        // A slot with kind 0 or less is free. The count relies on the reset leaving the pool
        // empty.
        if (BulletPool.kind[b] <= 0) continue;
        ++n;
        EXPECT_EQ(BulletPool.damage[b], f.damage);
        EXPECT_EQ(BulletPool.subKind[b], f.subKind);
    }
    EXPECT_EQ(n, f.bullets);
}

// ToySnake has no row for part 0, so its spawn must add nothing and its zero damage and sub-kind
// are not compared.
INSTANTIATE_TEST_SUITE_P(
    Fans, KindFans,
    ::testing::Values(FanCase{EnemyKind::Bune, 0, false, 1, 9, 3}, FanCase{EnemyKind::Bune, 0, true, 1, 18, 3},
                      FanCase{EnemyKind::MetalRabbit, 0, true, 12, 2, 0},
                      FanCase{EnemyKind::WanderedEvilSword, 0, false, 6, 4, -1},
                      FanCase{EnemyKind::ToySnake, 0, false, 0, 0, 0}));

}  // namespace
