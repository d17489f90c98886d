#pragma once
// The enemy kinds of the library rows, in the order the library lists them, and the lines of
// an enemy's details.
#include <array>
#include <cstdint>

extern const std::array<std::int32_t, 49> LibraryKindOrder;

// The numbers of an enemy's details, one line each: columns x, y, the number, the Japanese and
// the English format. The punishment count is drawn in white, the others in the stat colour.
enum class EnemyStat : std::uint8_t { Punished, Hp, Attack, Exp };
struct EnemyStatLineRow {
    std::int32_t x, y;
    EnemyStat stat;
    const char* jp;
    const char* en;
};
extern const std::array<EnemyStatLineRow, 4> EnemyStatLines;
// The money line: at (x, y), "from ~ to" when the money base is above 0.
struct EnemyMoneyLineRow {
    std::int32_t x, y;
    std::int32_t spread;  // the money dropped runs from the base to base + spread
    const char* rangeJp;
    const char* rangeEn;
    const char* singleJp;
    const char* singleEn;
    std::int32_t itemY;  // the "items" label under it
    const char* itemJp;
    const char* itemEn;
};
extern const EnemyMoneyLineRow EnemyMoneyLine;
