#pragma once
// The fixed speaker names of the name-plate codes (header bytes 2-3 of a dialogue page: a
// letter "v", "w", "x" or "o" and a digit), for the message window and the backlog.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::int8_t kPlateIconKeep = -2;  // the code leaves the log icon as it was
inline constexpr std::int8_t kPlateSideKeep = -1;  // the code leaves the name-plate side
inline constexpr std::int8_t kPlateSideRight = 0;
inline constexpr std::int8_t kPlateSideLeft = 1;

struct NamePlateRow {
    char letter;
    char digit;
    const char* name;   // nullptr: the code leaves the name as it was
    std::int8_t icon;   // log speaker icon (-1 none), or kPlateIconKeep
    std::int8_t side;   // kPlateSideLeft, kPlateSideRight or kPlateSideKeep
};

inline constexpr std::size_t kNamePlateRowCount = 40;
extern const std::array<NamePlateRow, kNamePlateRowCount> NamePlateRows;

// The row of a name-plate code, or nullptr when the code names nobody.
const NamePlateRow* FindNamePlateRow(char letter, char digit);
