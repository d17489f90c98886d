#pragma once
// Where the pages show the lines of a content description (LookupResult text1, text2, ...):
// the card, item and equipment layouts of the shop, deck and equipment pages.
#include <array>
#include <cstdint>

struct DescriptionLinePlace {
    std::int32_t x, y;
};
// A card's four lines (the card shop and the deck page).
extern const std::array<DescriptionLinePlace, 4> CardDescriptionLines;
// A consumable item's three lines (the item shop).
extern const std::array<DescriptionLinePlace, 3> ItemDescriptionLines;
// An equipment's five lines (the equipment shop and the equipment page).
extern const std::array<DescriptionLinePlace, 5> EquipmentDescriptionLines;
