// The bullet fans of the enemy skills' volleys.
#include "combat/skill_fans_table.h"

namespace {
using S = EnemySkillId;
using R = BulletRequest;
}  // namespace

// skill, part, and the fan: request, rise, count, first turn, turn step, damage, hard damage, attack type
const std::array<SkillFanRow, kSkillFanRowCount> SkillFanRows{{
    {S::FireBowl, 0, {R::Straight, 250.0f, 1, 0, 0, 3, 6, 1}},
    {S::FireBowl, 1, {R::Straight, 250.0f, 2, -20, 40, 3, 6, 1}},          // hard mode: to either side
    {S::IceCrash, 0, {R::Lobbed, 250.0f, 6, 0, 60, 2, 2, 2}},              // normal mode
    {S::IceCrash, 1, {R::Lobbed, 250.0f, 24, 0, 15, 8, 8, 2}},             // hard mode
    {S::Impact, 0, {R::Spiral, 200.0f, 6, 0, 60, 2, 2, 0}},
    {S::FireBlast, 0, {R::RandomSpray, 200.0f, 7, -10, 10, 6, 12, 1}},     // Fire Blast
    {S::FireBlast, 1, {R::RandomSpray, 200.0f, 7, -20, 20, 12, 24, 1}},    // Agnish Blast
    {S::FireBlast, 2, {R::RandomSpray, 200.0f, 7, -20, 20, 24, 48, 1}},    // Agnish Blast strengthened
    {S::NemuneDetonation, 0, {R::Spiral, 0.0f, 6, 0, 60, 1, 1, 0}},
    {S::WindFan, 0, {R::RandomSpray, 0.0f, 5, -60, 30, 2, 2, 4}},
    {S::IceAndFireDance, 0, {R::RisingSpray, 0.0f, 7, -60, 60, 0, 0, 2}},  // from angle 0
    {S::IceAndFireDance, 1, {R::Rising, 0.0f, 1, 0, 0, 0, 0, 2}},
    {S::IceAndFireDance, 2, {R::FlatSpray, 0.0f, 5, -40, 20, 4, 4, 1}},
    {S::FireWheel, 0, {R::HighArc, 0.0f, 12, 0, 30, 3, 3, 1}},
    {S::WindPressure, 0, {R::RandomSpray, 0.0f, 7, 0, 0, 3, 3, 4}},
    {S::WindPressure, 1, {R::RandomSpray, 0.0f, 10, 0, 0, 12, 12, 4}},     // hard mode, besides
    {S::TornadoWheel, 0, {R::SlowSpiral, 0.0f, 6, 0, 60, 5, 5, 4}},        // normal mode
    {S::TornadoWheel, 1, {R::SlowSpiral, 0.0f, 6, 0, 60, 10, 10, 4}},      // hard mode
    {S::WindBall, 0, {R::RandomSpray, 0.0f, 7, 0, 0, 2, 4, 4}},
    {S::WindBall, 1, {R::RandomSpray, 0.0f, 3, 0, 0, 2, 4, 4}},            // sealed
    {S::KaenTemari, 0, {R::SlowSpiral, 0.0f, 6, 0, 60, 4, 8, 1}},
    {S::HihiiroSword, 0, {R::FieldArc, 0.0f, 1, 0, 0, 1, 2, 3}},
    {S::DarkMagicImpact, 0, {R::LongFlash, 0.0f, 6, 0, 60, 2, 4, 7}},
    {S::WindAndSnowFan, 0, {R::SlowSinkingLoop, 0.0f, 1, 0, 0, 4, 4, 2}},  // not when sealed
    {S::WindAndSnowFan, 1, {R::SlowSinkingOutward, 0.0f, 1, 0, 0, 1, 2, 2}},
    {S::WindAndSnowFan, 2, {R::SlowSinkingLoop, 0.0f, 2, -20, 40, 4, 4, 2}},  // hard mode
    {S::CenturiaImpact, 0, {R::Spiral, 0.0f, 6, 0, 60, 2, 4, 0}},
    {S::NarakuWisp, 0, {R::BurstMarker, 0.0f, 1, 0, 0, 10, 20, 0}},
    {S::GrandBeat, 0, {R::ColumnMarker, 0.0f, 1, 0, 0, 5, 50, 0}},
    {S::KagariFuda, 0, {R::FollowingMarker, 0.0f, 1, 0, 0, 0, 0, 0}},
    {S::KagariFuda, 1, {R::FollowingMarker, 0.0f, 1, -180, 0, 0, 0, 0}},   // hard mode: behind
    {S::HeatBeam, 0, {R::FastSinkingLoop, 0.0f, 1, 0, 0, 3, 3, 1}},
    {S::HeatBeam, 1, {R::FastSinkingLoop, 0.0f, 2, -30, 60, 3, 3, 1}},     // hard mode
    {S::HeatBeam, 2, {R::FastSinkingOutward, 0.0f, 1, 0, 0, 8, 32, 3}},    // the core, not when sealed
    {S::SmallHeatBeam, 0, {R::FastSinkingLoop, 0.0f, 1, 0, 0, 1, 1, 1}},
    {S::SmallHeatBeam, 1, {R::FastSinkingLoop, 0.0f, 2, -30, 60, 1, 1, 1}},
    {S::SmallHeatBeam, 2, {R::FastSinkingOutward, 0.0f, 1, 0, 0, 4, 16, 3}},
    {S::TerrorBlizzard, 0, {R::FieldSpread, 0.0f, 1, 0, 0, 16, 16, 2}},
    {S::TerrorBlizzard, 1, {R::FieldSpread, 0.0f, 1, 0, 0, 8, 8, 2}},      // sealed
    {S::DarkZapper, 0, {R::DriftingSpiral, 0.0f, 1, 0, 0, 5, 5, 1}},
    {S::DarkZapper, 1, {R::DriftingSpiral, 0.0f, 2, 45, -90, 5, 5, 1}},    // hard mode
    {S::DarkZapper, 2, {R::DriftingSpiral, 0.0f, 1, 0, 0, 2, 2, 1}},       // sealed
    {S::DarkZapper, 3, {R::DriftingSpiral, 0.0f, 2, 50, -90, 2, 2, 1}},    // sealed, hard mode
    {S::PrecisionShot, 0, {R::FastAimed, 0.0f, 1, 0, 0, 5, 10, 7}},        // not when sealed
    {S::PrecisionShot, 1, {R::FastAimed, 0.0f, 1, 0, 0, 4, 8, 0}},
    {S::FafnirBitSystem, 0, {R::MovingOrb, 0.0f, 1, 0, 0, 10, 10, 9}},
    {S::Fafnir, 0, {R::MovingOrb, 0.0f, 1, 0, 0, 10, 10, 9}},
    {S::GomoryBeamAnima, 0, {R::FastSparking, 0.0f, 1, 0, 0, 32, 64, 4}},  // FramePhase below 50
    {S::GomoryBeamAnima, 1, {R::FastSparking, 0.0f, 1, 0, 0, 32, 64, 7}},
    {S::GomoryBeam, 0, {R::TossedUp, 0.0f, 1, 0, 0, 7, 28, 4}},
    {S::YggdraBeam, 0, {R::Plunging, 2500.0f, 1, 0, 0, 8, 40, 4}},
    {S::EarthSlicer, 0, {R::SlowLongShot, 150.0f, 1, 0, 0, 5, 30, 5}},
    {S::LowEarthSlicer, 0, {R::SlowLongShot, -100.0f, 1, 0, 0, 20, 120, 5}},
    {S::MysteryRay, 0, {R::SlowDroppingShot, 340.0f, 1, 7, 0, 2, 4, 2}},
    {S::MysteryRay, 1, {R::SlowDroppingShot, 340.0f, 1, -7, 0, 2, 4, 1}},
    {S::MysteryRay, 2, {R::SlowDroppingShot, 300.0f, 1, 5, 0, 2, 4, 4}},
    {S::MysteryRay, 3, {R::SlowDroppingShot, 300.0f, 1, -5, 0, 2, 4, 3}},
    {S::LightReflection, 0, {R::FastSparking, 0.0f, 1, 0, 0, 16, 32, 7}},
    {S::Lightning, 0, {R::NearWaveMarker, 50.0f, 1, 0, 0, 0, 0, 0}},
    {S::Lightning, 1, {R::NearWaveMarker, 1000.0f, 1, 0, 0, 0, 0, 0}},
}};

// Walks the table from the top and returns the address of the first row whose skill and part both
// match. The pointer leads into the static table itself, so it stays valid for the whole run and
// must not be freed. The order of rows has no effect on the result as long as each skill and part
// pair occurs once; if a pair were repeated, the later row would be hidden by the earlier one.
const SkillFanRow* FindSkillFanRow(EnemySkillId skill, std::int32_t part) {
    // The loop variable has to stay a reference: with a copy, the returned address would point at
    // a local that is gone after the return. All 60 entries are visited on a miss, so adding or
    // removing a row means changing kSkillFanRowCount too. A count that is too large compiles and
    // leaves zero-filled rows at the end, which this loop would also compare.
    for (const SkillFanRow& row : SkillFanRows) {
        // Part numbers start again from 0 for each skill, so neither key is enough alone: part 1
        // by itself would stop at FireBowl's second row. HeatBeam with part 1 passes over HeatBeam
        // part 0 and gives a fan of 2 with first turn -30 and step 60, which means turns of -30
        // and 30. IceCrash with part 0 gives 6 at step 60, a full ring from 0 to 300.
        if (row.skill == skill && row.part == part) return &row;
    }
    // Reached when the skill has no rows at all or no row with that part, for example Impact with
    // part 1, as Impact has part 0 alone. Negative parts end here as well. A caller that passes a
    // computed part has to test for null before it reads the fan.
    return nullptr;
}
