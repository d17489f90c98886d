#pragma once
// The dialogue models: file, scale and where the window draws them.
#include <array>
#include <cstddef>

struct DialogueModelRow {
    const char* path;
    float scale;
    float x, y, z;
};

inline constexpr std::size_t kDialogueModelRowCount = 2;
extern const std::array<DialogueModelRow, kDialogueModelRowCount> DialogueModelRows;
