// Fixed data of the attack cycle and the attack patterns.
#include "combat/attack_pattern_table.h"

const std::array<DistanceChoiceRow, 4> kDistanceChoiceRows{{
    {10.0f, -1, 0},
    {3.0f, -1, 5},
    {0.0f, 0, 1},
    {0.0f, 1, 3},
}};

const std::array<const char*, 6> kCountdownBanners{
    "",
    "　　い　　　　　ち　　",
    "２に弐に二に任に２！！",
    "　　　　　参　　　　　",
    "　　　　　四　　　　　",
    "　　　　　伍　　　　　",
};
