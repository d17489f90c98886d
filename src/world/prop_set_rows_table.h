#pragma once
// The row strings of the prop sets, keyed by prop-set id and row 1..19. A row string is ten
// header characters (surface tag, cull letter, height digits, shape letter), forty frame
// digits and a label of three full-width characters; the rows of sets 38 and 39 carry one
// extra "0" before the label. A row without a string of its own repeats the row before it.
#include <cstddef>
#include <cstdint>

struct PropRowStringEntry {
    std::int8_t setId;
    std::int8_t row;
    const char* text;  // UTF-8; the label becomes six Shift-JIS bytes when parsed
};

// Frames 0..29, height 0, no tag, shape 0, cull size 500, no label.
inline constexpr const char* kDefaultPropRowString =
    "0000_0000_1111111111111111111111111111110000000000";

extern const PropRowStringEntry PropRowStrings[];
extern const std::size_t PropRowStringCount;
