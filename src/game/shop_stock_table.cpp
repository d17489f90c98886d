// What the shops offer, by area and story progress.
#include "game/shop_stock_table.h"

namespace {
// Holds a compile-time list of stock rows, each a run of entries for one shop list of an area. An
// area's base row starts at entry 0, and rows with a higher rpg add entries behind it instead of
// replacing it. A static_assert rejects a row that would run past its list.
constexpr std::int32_t kAny = kShopAnyProgress;
constexpr std::int32_t C = kShopListCards;
constexpr std::int32_t I = kShopListConsumables;
constexpr std::int32_t E = kShopListEquipment;
}  // namespace

// Area 13's cards fill entries 0-11, and from rpg 70 the second row adds 12-19, making 20. Its
// equipment rows leave entries 6, 14 and 15 empty. Keep count equal to the values listed, since
// unlisted ones are 0, which is a real id among consumables.
constexpr std::array<ShopStockRow, 27> ShopStockTable{{
    // area, list, from rpg, first entry, count, values
    {31, C, kAny, 0, 16, {2, 4, 5, 6, 7, 32, 33, 36, 22, 24, 12, 53, 14, 15, 16, 45}},
    {31, I, kAny, 0, 8, {0, 1, 2, 4, 5, 6, 7, 8}},
    {31, E, kAny, 0, 15, {600, 601, 603, 604, 605, 700, 701, 702, 704, 705, 116, 501, 513, 514, 515}},
    {13, C, kAny, 0, 12, {1, 2, 3, 4, 5, 6, 8, 9, 10, 36, 12, 53}},
    {13, C, 70, 12, 8, {37, 34, 30, 14, 15, 16, 17, 18}},
    {13, I, kAny, 0, 8, {0, 1, 4, 5, 6, 7, 8, 2}},
    {13, I, 70, 8, 1, {3}},
    {13, I, 80, 9, 1, {9}},
    {13, E, kAny, 0, 6, {600, 601, 602, 603, 604, 605}},
    {13, E, kAny, 7, 7, {700, 701, 702, 703, 704, 705, 116}},
    {13, E, kAny, 16, 4, {501, 513, 514, 515}},
    {2, C, kAny, 0, 8, {1, 2, 4, 5, 6, 7, 8, 10}},
    {2, C, 73, 8, 11, {44, 27, 19, 46, 28, 49, 40, 41, 22, 23, 24}},
    {2, I, kAny, 0, 2, {1, 2}},
    {2, I, 73, 2, 1, {3}},
    {2, E, kAny, 0, 9, {511, 605, 705, 600, 704, 804, 805, 904, 905}},
    {2, E, 73, 9, 2, {202, 203}},
    {2, E, 78, 11, 1, {301}},
    {7, C, kAny, 0, 11, {10, 13, 20, 23, 27, 30, 33, 36, 39, 44, 47}},
    {7, I, kAny, 0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {7, E, kAny, 0, 7, {512, 801, 802, 803, 901, 902, 903}},
    {20, C, kAny, 0, 20, {30, 31, 32, 33, 34, 35, 37, 13, 25, 50, 3, 48, 12, 11, 14, 15, 16, 17, 18, 19}},
    {20, I, kAny, 0, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {20, E, kAny, 0, 3, {122, 123, 591}},
    {12, C, kAny, 0, 8, {40, 41, 38, 50, 51, 52, 54, 57}},
    {12, I, kAny, 0, 6, {4, 5, 6, 7, 8, 9}},
    {12, E, kAny, 0, 2, {113, 590}},
}};

// Every row stays inside its list.
static_assert([] {
    for (const ShopStockRow& row : ShopStockTable) {
        // A sum equal to the list size passes: 12 + 8 = 20 just fits.
        if (row.list < 0 || row.list > 2 || row.firstEntry < 0 || row.count < 0 ||
            row.firstEntry + row.count > kShopListEntries) {
            return false;
        }
    }
    return true;
}());
