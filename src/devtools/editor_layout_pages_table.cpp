// The names the box-volume page shows for the box kinds, and its geometry buttons.
#include "devtools/editor_layout_pages_table.h"

// clang-format off
const BoxKindName kBoxKindNames[kBoxKindNameCount] = {
    {1, 1,   "壁"},
    {9, 9,   "天"},
    {11, 14, "斜"},
    {40, 40, "坂"},
    {50, 50, "影"},
    {60, 60, "ｶﾒﾗ範囲"},
    {61, 61, "ｶﾒﾗ視点自"},
    {62, 62, "ｶﾒﾗ視点固"},
};

// After the caption and button position come the steps for the first corner, then for the second.
// The first six rows repeat the same step for both, which keeps the size; the l rows leave the
// first corner at 0.
const BoxMoveButton kBoxMoveButtons[kBoxMoveButtonCount] = {
    {"X-500",  0, 160,  -500, 0, 0, -500, 0, 0},
    {"X+500",  72, 160,  500, 0, 0, 500, 0, 0},
    {"Y-250",  0, 200,  0, -250, 0, 0, -250, 0},
    {"Y+250",  72, 200,  0, 250, 0, 0, 250, 0},
    {"Z-500",  0, 240,  0, 0, -500, 0, 0, -500},
    {"Z+500",  72, 240,  0, 0, 500, 0, 0, 500},
    {"lX-250", 0, 290,  0, 0, 0, -250, 0, 0},
    {"lX+250", 72, 290,  0, 0, 0, 250, 0, 0},
    {"lY-250", 0, 330,  0, 0, 0, 0, -250, 0},
    {"lY+250", 72, 330,  0, 0, 0, 0, 250, 0},
    {"lZ-250", 0, 370,  0, 0, 0, 0, 0, -250},
    {"lZ+250", 72, 370,  0, 0, 0, 0, 0, 250},
};

// A piece has a single position, so one step per axis is enough.
const PieceMoveButton kPieceMoveButtons[kPieceMoveButtonCount] = {
    {"X-500", 0, 160,   -500.0f, 0.0f, 0.0f},
    {"X+500", 72, 160,  500.0f, 0.0f, 0.0f},
    {"Y-250", 0, 200,   0.0f, -250.0f, 0.0f},
    {"Y+250", 72, 200,  0.0f, 250.0f, 0.0f},
    {"Z-500", 0, 240,   0.0f, 0.0f, -500.0f},
    {"Z+500", 72, 240,  0.0f, 0.0f, 500.0f},
};

// These steps carry no sign, since the click supplies it; x 160 puts each button beside the coarse
// pair of its axis.
const PieceMoveButton kPieceFineButtons[kPieceFineButtonCount] = {
    {"X/250", 160, 160,  250.0f, 0.0f, 0.0f},
    {"Y/10", 160, 200,   0.0f, 10.0f, 0.0f},
    {"Z/250", 160, 240,  0.0f, 0.0f, 250.0f},
};
// clang-format on
