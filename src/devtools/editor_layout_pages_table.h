#pragma once
// The names the box-volume page shows for the box kinds, and its geometry buttons.
#include <cstdint>

struct BoxKindName {
    std::int32_t kindFirst, kindLast;
    const char* name;
};
inline constexpr int kBoxKindNameCount = 8;
extern const BoxKindName kBoxKindNames[kBoxKindNameCount];

// What a geometry button moves: each corner coordinate by dx1.. of the button.
struct BoxMoveButton {
    const char* caption;
    std::int32_t x, y;
    std::int32_t dx1, dy1, dz1, dx2, dy2, dz2;
};
inline constexpr int kBoxMoveButtonCount = 12;
extern const BoxMoveButton kBoxMoveButtons[kBoxMoveButtonCount];

// The coarse move buttons of the placed-piece page (also the group moves).
struct PieceMoveButton {
    const char* caption;
    std::int32_t x, y;
    float dx, dy, dz;
};
inline constexpr int kPieceMoveButtonCount = 6;
extern const PieceMoveButton kPieceMoveButtons[kPieceMoveButtonCount];
// The fine buttons: a left click subtracts the step, a right click adds it.
inline constexpr int kPieceFineButtonCount = 3;
extern const PieceMoveButton kPieceFineButtons[kPieceFineButtonCount];
