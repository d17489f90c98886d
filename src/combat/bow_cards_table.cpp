// What a placed card does when it bursts, by card.
#include "combat/bow_cards_table.h"

using enum ShotKind;

// clang-format off
const std::array<CardBurstRow, 20> kCardBurstTable = {{
    // card particle lift  sound second ground      ring trail follow offGround blast large pull
    { 1,  10,   0.0f,  0,   0,   0,      Free, 0,  0, 0, 0, 0, 0},
    { 2,   0,   0.0f,  0,   0,   0,      Free, 0,  0, 0, 0, 0, 0},
    { 3,   0,   0.0f,  0,   0,   0,      Free, 0,  0, 0, 0, 0, 0},
    { 4,  12,   0.0f,  0,   0,   0,      Free, 0,  1, 0, 0, 0, 0},
    { 5,  13,   0.0f, 37, 190,   0,      Free, 0,  2, 0, 1, 0, 0},
    { 6,  14,   0.0f,  9,   0,   0,      Free, 1,  3, 0, 2, 0, 0},
    { 7,  15,   0.0f, 38,   0,   0,      Free, 0,  4, 0, 3, 0, 0},
    { 8,   0,   0.0f,  0,   0, 191,      Free, 0,  5, 1, 0, 0, 0},
    { 9, 210,   2.0f,  0,   0,   0,      Free, 0,  6, 0, 0, 0, 0},
    {12,   0,   0.0f,  0,   0,   0, SparkRing, 0, -1, 0, 0, 0, 0},
    {13,   0,   0.0f,  0,   0,   0, BlastRing, 0, -1, 0, 0, 0, 0},
    {14,  32, 400.0f,  0,   0,   0,      Free, 0, -1, 0, 0, 1, 0},
    {15,  13,   0.0f, 37, 190, 192,      Free, 0, -1, 0, 1, 1, 0},
    {16,  14,   0.0f,  9,   0,   0,      Free, 1, -1, 0, 2, 1, 0},
    {17, 214,   0.0f,  0,   0,   0,      Free, 0, -1, 0, 3, 1, 0},
    {18, 215,   0.0f,  0,   0,   0,      Free, 0, -1, 0, 0, 1, 0},
    {19, 211,   2.0f,  0,   0,   0,      Free, 0, -1, 0, 0, 1, 0},
    {21,   0,   0.0f,  0,   0,   0,      Free, 0, -1, 0, 0, 1, 0},
    {38,  31, 400.0f,  0,   0,   0,      Free, 0, -1, 0, 0, 1, 0},
    {40,   0,   0.0f,  0,   0,   0,      Free, 0, -1, 0, 1, 0, 1},
}};
// clang-format on
