#pragma once
// The enemy kinds of the library rows, in the order the library lists them.
#include <array>
#include <cstdint>

extern const std::array<std::int32_t, 49> LibraryKindOrder;
