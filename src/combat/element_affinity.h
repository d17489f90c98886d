#pragma once
// Element affinity of the enemy slots: the letters of a row become the slot's affinity bytes at
// spawn, and every hit on an enemy passes its damage through ApplyElementAffinity.
#include <array>
#include <cstdint>

#include "combat/affinity_table.h"

// The slot byte of one affinity letter (0 for any letter without a meaning).
std::uint8_t AffinityByteFromLetter(char letter);

// Entries 0..17 of bytes from the letters of text; entries past the end of a shorter text
// are 0. Entries 18 and 19 keep their values.
void ConvertAffinityText(const char* text, std::array<std::uint8_t, 20>& bytes);

// Turns a hit's damage into the damage slot takes, by the slot's affinity bytes.
// element: ElementId 0..8, anything else none. second: -1 judges the hit also by position 0
// (physical), 8 or 9 also by that position, anything else nothing more. The modifiers
// multiply, each step truncated. CardHitResult.effectiveness takes the code of the element
// byte, replaced by the physical byte's code when second is -1; when it is still 0 after
// that it takes the code of position 8 or 9. The caller clears it before the call.
// A slot outside 0..9 leaves out = damage and the code as it was.
void ApplyElementAffinity(std::int32_t slot, std::int32_t damage, std::int32_t element,
                          std::int32_t second, std::int32_t& out);
