#pragma once
// Fixed data of the card deck: what the special throwables fire, the element a card strike
// carries, and the levels a pasted card reaches.
#include <array>
#include <cstdint>

#include "combat/shot_kinds.h"

// A special throwable (53, 54, 57, 58) let go from slot 0: the shot it fires, the shot's
// power, param and extra, and the base sound (sound) or on-demand sound (soundId) it asks for
// (0 none).
struct CardReleaseRow {
    std::int32_t card;
    ShotKind shot;
    std::int32_t power;
    std::int32_t param;
    std::int32_t extra;
    std::int32_t sound;
    std::int32_t soundId;
};
inline constexpr int kCardReleaseRows = 4;
extern const std::array<CardReleaseRow, kCardReleaseRows> CardReleaseRows;

// The element code a card strike hands to its shot; cards not listed carry 0.
struct CardElementRow {
    std::int32_t card;
    std::int32_t element;
};
inline constexpr int kCardElementRows = 13;
extern const std::array<CardElementRow, kCardElementRows> CardElementRows;

// The paste level of a card by grade (good, excellent); cards not listed paste at level 0.
struct CardPasteLevelRow {
    std::int32_t card;
    std::uint8_t good;
    std::uint8_t excellent;
};
inline constexpr int kCardPasteLevelRows = 7;
extern const std::array<CardPasteLevelRow, kCardPasteLevelRows> CardPasteLevelRows;
