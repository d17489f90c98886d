#include "heroine/heroine_moves_table.h"

using enum PlayerStateId;

const std::array<std::int8_t, kDodgeCooldownLevels> DodgeCooldownByAgi{
    30, 20, 15, 12, 10, 8, 6, 4, 2,
};

const std::array<MeleeHitRow, kMeleeHitRows> MeleeHitRows{{
    {Strike, 26, 13, 400.0f, 200.0f, 1, 25},
    {ChainStrike, 26, 13, 400.0f, 200.0f, 7, 16},
    {UpperSlash, 40, 40, 400.0f, 200.0f, 19, 24},
    {RepeatedThrust, 37, 36, 400.0f, 200.0f, 6, 25},
    {AirStrike, 27, 14, 400.0f, 0.0f, 11, 25},
    {AirStrikeFollowUp, 17, 9, 400.0f, 0.0f, 17, 25},
}};

const std::array<CardSpendRow, kAirJumpSpendRows> AirJumpSpendRows{{
    {7, 7, 1253},
    {39, 39, 1250},
    {50, 50, 1253},
}};

const std::array<CardSpendRow, kAirDashSpendRows> AirDashSpendRows{{
    {7, 7, 1253},
    {39, 39, 1250},
    {50, 50, 1253},
    {1, 3, 1250},
    {9, 9, 1250},
    {19, 19, 1250},
    {38, 38, 1250},
    {22, 23, 1250},
}};

const std::array<CardSpendRow, kAirDashSpendRows> AirLungeSpendRows{{
    {7, 7, 1263},
    {39, 39, 1260},
    {50, 50, 1263},
    {1, 3, 1260},
    {9, 9, 1260},
    {19, 19, 1260},
    {38, 38, 1260},
    {22, 23, 1260},
}};

const std::array<CardSpendRow, kChargedSpinSpendRows> ChargedSpinSpendRows{{
    {7, 7, 1253},
    {39, 39, 1250},
    {50, 50, 1253},
    {8, 8, 1250},
    {15, 15, 1251},
}};

const std::array<BowSoundRow, kBowSoundRows> BowSoundRows{{
    {4, 4},
    {14, 4},
    {5, 37},
    {15, 37},
    {6, 8},
    {16, 8},
    {7, 38},
    {17, 38},
    {9, 11},
    {19, 11},
}};
