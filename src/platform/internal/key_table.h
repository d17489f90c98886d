#pragma once
// Internal to the kit: which SDL scan code gives which key code of IsKeyDown.
#include <SDL.h>

#include <cstddef>

namespace kit_internal {

struct KeyMapRow {
    SDL_Scancode scancode;
    int keyCode;
};

extern const KeyMapRow KeyMapTable[];
extern const std::size_t KeyMapTableSize;

}  // namespace kit_internal
