#pragma once
// The drop kinds, as DropPool.kind holds them (0 is a free slot). Each thing that drops comes in
// a falling kind and, one number up, the kind it becomes when it comes to rest.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

enum class DropKind : std::int32_t {
    Free = 0,
    CoinFalling = 1,  // item: the value in yen
    CoinLanded = 2,
    FragmentFalling = 11,  // a skill-point fragment
    FragmentLanded = 12,
    ItemBoxFalling = 21,  // item: a card 1 to 59, a consumable 100 to 119, equipment 1000 and up
    ItemBoxLanded = 22,
};

inline constexpr std::int32_t DropKindNumber(DropKind kind) { return static_cast<std::int32_t>(kind); }
// Whether a DropPool.kind value is the given kind, or one of the given kinds.
inline constexpr bool IsDropKind(std::int32_t kind, DropKind is) { return kind == DropKindNumber(is); }
inline constexpr bool IsDropKindIn(std::int32_t kind, std::initializer_list<DropKind> kinds) {
    return IsValueIn(kind, kinds);
}
// What a drop is, falling or landed, and whether it still falls.
inline constexpr bool IsCoinDrop(std::int32_t kind) {
    return IsDropKindIn(kind, {DropKind::CoinFalling, DropKind::CoinLanded});
}
inline constexpr bool IsFragmentDrop(std::int32_t kind) {
    return IsDropKindIn(kind, {DropKind::FragmentFalling, DropKind::FragmentLanded});
}
inline constexpr bool IsItemBoxDrop(std::int32_t kind) {
    return IsDropKindIn(kind, {DropKind::ItemBoxFalling, DropKind::ItemBoxLanded});
}
inline constexpr bool IsFallingDrop(std::int32_t kind) {
    return IsDropKindIn(kind, {DropKind::CoinFalling, DropKind::FragmentFalling, DropKind::ItemBoxFalling});
}
inline constexpr bool IsLandedDrop(std::int32_t kind) {
    return IsDropKindIn(kind, {DropKind::CoinLanded, DropKind::FragmentLanded, DropKind::ItemBoxLanded});
}
// The kind a falling drop becomes when it comes to rest.
inline constexpr std::int32_t LandedKindOf(std::int32_t falling) { return falling + 1; }
static_assert(LandedKindOf(DropKindNumber(DropKind::CoinFalling)) == DropKindNumber(DropKind::CoinLanded) &&
              LandedKindOf(DropKindNumber(DropKind::FragmentFalling)) == DropKindNumber(DropKind::FragmentLanded) &&
              LandedKindOf(DropKindNumber(DropKind::ItemBoxFalling)) == DropKindNumber(DropKind::ItemBoxLanded));
