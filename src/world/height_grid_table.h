#pragma once
// The footprints that placed pieces write into ObjectHeightGrid, by the shape code of
// their prop row and their facing. Offsets (di, dj) are added to the piece's cell.
#include <cstdint>
#include <span>

inline constexpr std::int8_t kAnyFacing = -1;

// The height a footprint rectangle is written at.
enum class FootprintLift : std::int8_t {
    RowHeight,  // the row's height over the piece
    StepTop,    // 550 over the piece, whatever the row's height
};

// A rectangle of offsets di diLo..diHi, dj djLo..djHi.
struct FootprintRect {
    std::int8_t shapeCode;
    std::int8_t facing;  // kAnyFacing or 0, 2, 4, 6, 8
    std::int8_t diLo, diHi, djLo, djHi;
    FootprintLift lift;
};

// The one base cell every shape code of 1 and up writes first, by facing.
struct FootprintBaseCell {
    std::int8_t facing;
    std::int8_t di, dj;
};

std::span<const FootprintRect> FootprintRects();
std::span<const FootprintBaseCell> FootprintBaseCells();

// The mound (shape code 12): heights over the piece by offset along its profile axis,
// index 0 for the first offset (dj -4, or di -5 for facing 4 and 6) to 9 for the last.
inline constexpr int kMoundSpan = 10;
inline constexpr std::int16_t kMoundCoreLift = 600;  // more for di -4..+3, dj -3..+4
std::span<const std::int16_t> MoundProfile();
