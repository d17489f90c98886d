// The starting decks, counts and equipment of a new game.
#include "story/new_game_table.h"

// Fixed data that a new game is set up from: the decks hold one id per position, while the count
// tables list just the ids that start above 0.
constexpr std::array<std::int32_t, 10> StartRightDeck = {1, 1, 1, 2, 1, 7, 3, 1, 9, 9};
constexpr std::array<std::int32_t, 10> StartLeftDeck = {4, 4, 5, 5, 6, 6, 7, 7, 8, 8};

constexpr std::array<StartCountRow, kStartItemRowCount> StartItemCounts = {{
    {1, 2},
    {2, 1},
}};

constexpr std::array<StartCountRow, kStartCardRowCount> StartCardCounts = {{
    {1, 2},
    {4, 5},
    {5, 5},
    {6, 5},
    {7, 2},
    {8, 2},
}};

constexpr std::array<std::array<std::int32_t, 10>, 3> StartEquipmentSets = {{
    {100, 0, 0, 604, 700, 800, 900, 0, 0, 0},
    {0, 0, 0, 0, 700, 800, 900, 0, 0, 0},
    {0, 0, 0, 0, 700, 0, 900, 0, 0, 0},
}};

// The same five ids as the non-zero entries of the first equipment set.
constexpr std::array<std::int32_t, kStartOwnedEquipmentCount> StartOwnedEquipment = {100, 604, 700, 800, 900};
