// Fixed data of the card deck.
#include "heroine/card_deck_table.h"

// Constant lookup rows keyed by card number, whose sizes come from the counts in the header. A
// list shorter than its count would still compile and leave zero-filled rows at the end, so change
// both together.
const std::array<CardReleaseRow, kCardReleaseRows> CardReleaseRows{{
    {53, ShotKind::StraightCard, 0, 0, 0, 0, 132},
    {54, ShotKind::ScatterCard, 0, 130, 6, 37, 0},
    {57, ShotKind::SmallCard, 0, 0, 1, 4, 0},
    {58, ShotKind::SlowSweeper, 0, 0, 0, 11, 0},
}};

const std::array<CardElementRow, kCardElementRows> CardElementRows{{
    {4, 1},
    {14, 1},
    {5, 2},
    {15, 2},
    {6, 3},
    {16, 3},
    {7, 4},
    {17, 4},
    {8, 5},
    {18, 5},
    {9, 6},
    {19, 6},
    {44, 7},
}};

const std::array<CardPasteLevelRow, kCardPasteLevelRows> CardPasteLevelRows{{
    {1, 1, 2},
    {2, 0, 2},
    {10, 0, 2},
    {22, 1, 2},
    {23, 1, 2},
    {25, 0, 2},
    {39, 0, 2},
}};
