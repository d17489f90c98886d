// The bullet fans of the enemy skills: the rows are whole, and the first volley of each fanned
// skill fires the bullets it always fired, in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "combat/boss_skills.h"
#include "combat/combat_state.h"
#include "combat/skill_fans_table.h"
#include "core/frame_state.h"
#include "story/story_state.h"
#include "support/game_state.h"

namespace {

// Checks the table of bullet fans from two sides. The first test walks the rows and proves their
// numbering and the lookup by skill and part. The parameterised suite then resets the game state,
// runs one enemy skill for one call and reads the fired bullets back out of the bullet pool. Both
// the bullets found and the expected lists are kept sorted, so a case compares what was fired and
// not which pool slot it landed in.
TEST(SkillFansTable, EverySkillNumbersItsFansFromZeroWithoutGapsOrTwins) {
    std::map<std::int32_t, std::set<std::int32_t>> parts;
    for (const SkillFanRow& row : SkillFanRows) {
        const std::int32_t id = EnemySkillNumber(row.skill);
        EXPECT_TRUE(IsEnemySkillId(id)) << id;
        EXPECT_TRUE(parts[id].insert(row.part).second) << "skill " << id << " part " << row.part;
        // A row with no bullets, or one that hits harder in normal mode than in hard mode, fails
        // here.
        EXPECT_GT(row.fan.count, 0) << id;
        EXPECT_GE(row.fan.hardDamage, row.fan.damage) << id;
        // Compares addresses, not contents: the lookup must return this very row of the table.
        EXPECT_EQ(FindSkillFanRow(row.skill, row.part), &row);
    }
    for (const auto& [id, set] : parts) {
        // The set holds no duplicates, so for parts counted from zero the highest part plus one
        // equals the size. Parts {0, 1, 2} give 3 and 3; {0, 2} gives 3 against 2 and fails.
        EXPECT_EQ(*set.rbegin() + 1, static_cast<std::int32_t>(set.size())) << "skill " << id;
    }
    // A part number without a row must give null, not a neighbouring row.
    EXPECT_EQ(FindSkillFanRow(EnemySkillId::FireBowl, 2), nullptr);
}

// One bullet as the pool holds it: damage, angle as the request gave it, attack type.
struct Shot {
    std::int32_t damage, subKind;
    bool operator==(const Shot&) const = default;
    // Damage decides first and the attack type breaks ties; Join and the test body both sort by
    // this order.
    bool operator<(const Shot& o) const { return std::pair{damage, subKind} < std::pair{o.damage, o.subKind}; }
};

struct FirstVolley {
    EnemySkillId skill;
    int phase;               // FramePhase of the call
    std::int32_t fieldTimer; // FieldEffectTimer of the call
    bool hard;
    std::vector<Shot> shots; // sorted
};

class SkillFans : public ::testing::TestWithParam<FirstVolley> {};

TEST_P(SkillFans, TheFirstVolleyFiresItsBullets) {
    const FirstVolley& v = GetParam();
    ResetGameState();
    EnemySlots.kind[0] = 87;
    EnemySlots.hp[0] = EnemySlots.maxHp[0] = 1000;
    HardMode = v.hard ? 1 : 0;
    FramePhase = static_cast<float>(v.phase);
    // The field effect carries the same skill number as the call below.
    FieldEffect = EnemySkillNumber(v.skill);
    FieldEffectTimer = v.fieldTimer;
    ExecuteEnemySkill(0, EnemySkillNumber(v.skill), 0.0f, 0.0f, 0.0f, 90);
    std::vector<Shot> shots;
    for (int b = 0; b < kBulletSlots; ++b)
        if (BulletPool.kind[b] > 0) shots.push_back({BulletPool.damage[b], BulletPool.subKind[b]});
    // Pool order is dropped here; the expected list must already be sorted, because vectors
    // compare element by element.
    std::sort(shots.begin(), shots.end());
    EXPECT_EQ(shots, v.shots);
}

std::vector<Shot> Many(int n, Shot s) { return std::vector<Shot>(static_cast<std::size_t>(n), s); }
// The first list comes by value and is extended in place. Sorting afterwards keeps the rule that
// expected shots are in order, whatever the order of the arguments.
std::vector<Shot> Join(std::vector<Shot> a, const std::vector<Shot>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

using S = EnemySkillId;
// Cases differ in mode, timer and phase. Hard WindPressure, for example, expects the 7 shots of
// its normal volley plus 10 of damage 12, 17 in all.
INSTANTIATE_TEST_SUITE_P(
    Volleys, SkillFans,
    ::testing::Values(
        FirstVolley{S::FireBowl, 0, 0, false, Many(1, {3, 1})},
        FirstVolley{S::FireBowl, 0, 0, true, Many(3, {6, 1})},
        FirstVolley{S::IceCrash, 0, 0, false, Many(6, {2, 2})},
        FirstVolley{S::IceCrash, 0, 0, true, Many(24, {8, 2})},
        FirstVolley{S::WindPressure, 0, 5, false, Many(7, {3, 4})},
        FirstVolley{S::WindPressure, 0, 5, true, Join(Many(7, {3, 4}), Many(10, {12, 4}))},
        FirstVolley{S::TornadoWheel, 0, 0, false, Many(6, {5, 4})},
        FirstVolley{S::TornadoWheel, 0, 0, true, Many(6, {10, 4})},
        FirstVolley{S::WindBall, 0, 5, true, Many(7, {4, 4})},
        FirstVolley{S::KaenTemari, 0, 0, true, Many(6, {8, 1})},
        FirstVolley{S::HeatBeam, 0, 0, false, Join(Many(1, {3, 1}), Many(1, {8, 3}))},
        FirstVolley{S::HeatBeam, 0, 0, true, Join(Many(3, {3, 1}), Many(1, {32, 3}))},
        FirstVolley{S::SmallHeatBeam, 0, 0, true, Join(Many(3, {1, 1}), Many(1, {16, 3}))},
        FirstVolley{S::TerrorBlizzard, 0, 0, false, Many(1, {16, 2})},
        FirstVolley{S::GomoryBeamAnima, 0, 0, true, Many(1, {64, 4})},
        FirstVolley{S::GomoryBeamAnima, 54, 0, false, Many(1, {32, 7})}));

}  // namespace
