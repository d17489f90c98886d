#pragma once
// The starting decks, counts and equipment of a new game.
#include <array>
#include <cstddef>
#include <cstdint>

// The two deck sets (CardId per deck position); the live deck starts as a copy of the R set.
extern const std::array<std::int32_t, 10> StartRightDeck;
extern const std::array<std::int32_t, 10> StartLeftDeck;

// A count given to one id at the start (all other counts start at 0).
struct StartCountRow {
    std::int32_t id;
    std::int32_t count;
};
inline constexpr std::size_t kStartItemRowCount = 2;
inline constexpr std::size_t kStartCardRowCount = 6;
extern const std::array<StartCountRow, kStartItemRowCount> StartItemCounts;  // consumable id
extern const std::array<StartCountRow, kStartCardRowCount> StartCardCounts;  // CardId

// One equipment set per weapon style: entry 0 the weapon, the rest ornaments and clothes.
extern const std::array<std::array<std::int32_t, 10>, 3> StartEquipmentSets;
// The owned equipment entries from 0 on (the rest start empty).
inline constexpr std::size_t kStartOwnedEquipmentCount = 5;
extern const std::array<std::int32_t, kStartOwnedEquipmentCount> StartOwnedEquipment;
