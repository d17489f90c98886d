#pragma once
// Fixed data of the attack cycle and the attack patterns.
#include <array>
#include <cstdint>

// The action code an enemy that chooses by distance wants, by the heroine's distance in
// 250-unit steps: the first row whose lower bound the distance reaches (and, for the close
// rows, whose guard test matches) gives the code.
struct DistanceChoiceRow {
    float minSteps;            // the row applies from this distance up
    std::int8_t guardTest;     // -1 any, 0 heroine not guarding, 1 guarding
    std::int32_t wantedCode;   // EnemyActionCode
};
extern const std::array<DistanceChoiceRow, 4> kDistanceChoiceRows;

// Kind 82's countdown banners, by the step counter before it drops (index 1..5; 0 unused).
extern const std::array<const char*, 6> kCountdownBanners;

// Kind 82's table once it falls below half its HP.
inline constexpr std::array<std::int32_t, 5> kKind82LateTable{6, 3, 9, 6, 9};
