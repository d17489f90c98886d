#pragma once
// Where the room files live: one row per range of areas. A path is
// prefix + areaText + number [+ secondText + number] + room part + ".txt";
// areas no row names share the fallback file of their mode.
#include <cstdint>

struct AreaPathRow {
    std::int32_t mode;       // 0 object file, 1 grid file
    std::int32_t firstArea;  // inclusive
    std::int32_t lastArea;   // inclusive
    const char* areaText;    // before the area number
    const char* secondText;  // nullptr: the number is written once
};

inline constexpr const char* kRoomFilePrefix[2] = {".\\hit\\tikei", ".\\map\\komono"};
inline constexpr const char* kSharedAreaPart = "\\komono\\0";
inline constexpr std::int32_t kLastNumberedRoom = 42;  // rooms past it share room "_0"

extern const AreaPathRow AreaPathTable[];
extern const int AreaPathTableSize;
