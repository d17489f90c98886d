#pragma once
// The enemy skill ids that ExecuteEnemySkill knows and that FieldEffect holds while a boss's
// skill runs (0 none; 30 and 31 are field states the heroine's control reads). Named after the
// banner each skill shows.
#include <cstdint>
#include <initializer_list>

#include "core/value_sets.h"

enum class EnemySkillId : std::int32_t {
    None = 0,
    SummonGreenGel = 1,
    SummonLittleDryad = 2,
    SummonUndine = 3,         // the two summoned before are its sacrifice
    FireBowl = 5,
    IceCrash = 6,
    Impact = 10,              // changes into Centuria Impact with its use counter
    FireBlast = 11,           // changes into Agnish Blast with its use counter
    NemuneDetonation = 12,
    WindFan = 13,
    IceAndFireDance = 14,
    FireWheel = 15,
    WindPressure = 20,
    TornadoWheel = 21,
    WindBall = 22,
    KaenTemari = 23,
    HihiiroSword = 24,
    DarkMagicImpact = 25,
    WindAndSnowFan = 26,
    CenturiaImpact = 27,
    NarakuWisp = 28,
    KagariFuda = 29,
    CounterGravity = 30,      // a field state: the counter's gravity control
    TwoGField = 31,           // a field state: the 2G field
    HeatBeam = 36,
    SmallHeatBeam = 37,
    TerrorBlizzard = 40,
    DarkZapper = 41,
    HomingDarkZapper = 42,
    PrecisionShot = 43,
    FafnirBitSystem = 45,
    Fafnir = 46,
    GomoryBeamAnima = 47,
    GomoryBeam = 60,
    YggdraBeam = 70,
    EarthSlicer = 74,
    GrandBeat = 75,
    FriendSummon = 80,
    AvatarSummon = 81,
    MysteryRay = 87,
    LowEarthSlicer = 94,
    GatheringPower = 95,
    LightReflection = 96,
    Lightning = 100,
};
inline constexpr std::int32_t EnemySkillNumber(EnemySkillId id) { return static_cast<std::int32_t>(id); }
// Whether FieldEffect holds that skill.
inline constexpr bool IsEnemySkill(std::int32_t id, EnemySkillId is) { return id == EnemySkillNumber(is); }
inline constexpr bool IsEnemySkillIn(std::int32_t id, std::initializer_list<EnemySkillId> ids) {
    return IsValueIn(id, ids);
}
