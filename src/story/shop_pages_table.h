#pragma once
// What the shopkeeper says on each tab, by area (lmap). The card line of area 7 changes once
// the story reaches `lateFromRpg`.
#include <array>
#include <cstdint>

struct ShopkeeperLineRow {
    std::int32_t area;
    const char* items;
    const char* cards;
    const char* cardsLate;    // from lateFromRpg on; nullptr keeps `cards`
    std::int32_t lateFromRpg;
    const char* equipment;
};

extern const std::array<ShopkeeperLineRow, 6> ShopkeeperLines;
