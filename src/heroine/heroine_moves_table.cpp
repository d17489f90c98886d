// Fixed data of the heroine's moves.
#include "heroine/heroine_moves_table.h"

using enum PlayerStateId;
using enum ShotKind;

// The level is the index itself: level 0 waits 30 frames, level 4 waits 10 and level 8 waits 2.
// There is no entry past 8, so a reader has to test the level before indexing.
const std::array<std::int8_t, kDodgeCooldownLevels> DodgeCooldownByAgi{
    30, 20, 15, 12, 10, 8, 6, 4, 2,
};

// The two times are independent and not a fixed ratio: Strike goes from 26 to 13, RepeatedThrust
// only from 37 to 36, and UpperSlash keeps 40.
const std::array<MeleeHitRow, kMeleeHitRows> MeleeHitRows{{
    {Strike, 26, 13, 400.0f, 200.0f, GuardMode::Strike, 25},
    {ChainStrike, 26, 13, 400.0f, 200.0f, GuardMode::ChainStrike, 16},
    {UpperSlash, 40, 40, 400.0f, 200.0f, GuardMode::UpperSlash, 24},
    {RepeatedThrust, 37, 36, 400.0f, 200.0f, GuardMode::RepeatedThrust, 25},
    {AirStrike, 27, 14, 400.0f, 0.0f, GuardMode::AirStrike, 25},
    {AirStrikeFollowUp, 17, 9, 400.0f, 0.0f, GuardMode::AirStrikeFollowUp, 25},
}};

const std::array<CardSpendRow, kAirJumpSpendRows> AirJumpSpendRows{{
    {7, 7, CardBlastRequest(WindBlast)},
    {39, 39, CardBlastRequest(CardBlast)},
    {50, 50, CardBlastRequest(WindBlast)},
}};

// Ranges do not overlap, so a card matches one row at most; 2 falls in the row 1 to 3.
const std::array<CardSpendRow, kAirDashSpendRows> AirDashSpendRows{{
    {7, 7, CardBlastRequest(WindBlast)},
    {39, 39, CardBlastRequest(CardBlast)},
    {50, 50, CardBlastRequest(WindBlast)},
    {1, 3, CardBlastRequest(CardBlast)},
    {9, 9, CardBlastRequest(CardBlast)},
    {19, 19, CardBlastRequest(CardBlast)},
    {38, 38, CardBlastRequest(CardBlast)},
    {22, 23, CardBlastRequest(CardBlast)},
}};

// Shares its row count with AirDashSpendRows and lists the same cards. If the count grows and only
// one table gets the new row, the other ends in a zeroed row whose range 0 to 0 matches an empty
// deck slot.
const std::array<CardSpendRow, kAirDashSpendRows> AirLungeSpendRows{{
    {7, 7, CardBlastRequest(WallWindBlast)},
    {39, 39, CardBlastRequest(WallCardBlast)},
    {50, 50, CardBlastRequest(WallWindBlast)},
    {1, 3, CardBlastRequest(WallCardBlast)},
    {9, 9, CardBlastRequest(WallCardBlast)},
    {19, 19, CardBlastRequest(WallCardBlast)},
    {38, 38, CardBlastRequest(WallCardBlast)},
    {22, 23, CardBlastRequest(WallCardBlast)},
}};

const std::array<CardSpendRow, kChargedSpinSpendRows> ChargedSpinSpendRows{{
    {7, 7, CardBlastRequest(WindBlast)},
    {39, 39, CardBlastRequest(CardBlast)},
    {50, 50, CardBlastRequest(WindBlast)},
    {8, 8, CardBlastRequest(CardBlast)},
    {15, 15, CardBlastRequest(FreezingBlast)},
}};

// A card and the card ten above it share a sound, as 4 and 14 do.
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
