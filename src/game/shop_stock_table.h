#pragma once
// What the shops offer, by area and story progress. Each row fills `count` consecutive entries
// of one list of ShopStock (core/frame_state.h), from `firstEntry`, while rpg is `fromRpg` or
// more; entries no row names stay empty.
#include <array>
#include <cstdint>
#include <limits>

inline constexpr int kShopListCards = 0;        // CardId, 0 empty
inline constexpr int kShopListConsumables = 1;  // ConsumableId, -1 empty
inline constexpr int kShopListEquipment = 2;    // EquipmentId, 0 empty
inline constexpr int kShopListEntries = 20;
inline constexpr std::int32_t kShopAnyProgress = std::numeric_limits<std::int32_t>::min();

struct ShopStockRow {
    std::int32_t area;     // lmap
    std::int32_t list;     // kShopList...
    std::int32_t fromRpg;  // kShopAnyProgress: always
    std::int32_t firstEntry;
    std::int32_t count;
    std::array<std::int32_t, kShopListEntries> values;
};

extern const std::array<ShopStockRow, 27> ShopStockTable;
