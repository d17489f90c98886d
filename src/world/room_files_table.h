#pragma once
// The letters of the room grid file: the tile letters (kind and quarter turn) and the block
// letters (kind), one row per character.
#include <cstddef>
#include <cstdint>
#include <span>

struct GridLetterRow {
    char ch;
    std::uint8_t kind;
    std::uint8_t turn;
};
struct BlockLetterRow {
    char ch;
    std::int32_t kind;
};

extern const GridLetterRow GridLetterTable[];
extern const int GridLetterTableSize;
extern const BlockLetterRow BlockLetterTable[];
extern const int BlockLetterTableSize;

inline std::span<const GridLetterRow> GridLetters() { return {GridLetterTable, static_cast<std::size_t>(GridLetterTableSize)}; }
inline std::span<const BlockLetterRow> BlockLetters() {
    return {BlockLetterTable, static_cast<std::size_t>(BlockLetterTableSize)};
}
