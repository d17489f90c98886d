#pragma once
// Set tests for the named vocabularies: whether a number as the game stores it (a pool's kind,
// a state byte) is one of the given named values.
#include <cstdint>
#include <initializer_list>
#include <type_traits>

template <typename E>
    requires std::is_enum_v<E>
inline constexpr bool IsValueIn(std::int64_t value, std::initializer_list<E> set) {
    for (E e : set)
        if (value == static_cast<std::int64_t>(e)) return true;
    return false;
}
