#pragma once
// The enemy library (page 3): the enemies defeated so far, ten a page over five pages, with
// their data, element affinities and drop.
#include <array>
#include <cstdint>

// The enemy kind shown in each library row; the pause menu fills it when it opens the page.
inline std::array<std::int32_t, 60> LibraryKinds{};

// The enemy kind of library row 0-48; any other row gives 0.
void GetLibraryEnemyKind(std::int32_t row, std::int32_t& kind);
// Page 3, once a frame.
void UpdateEnemyLibraryPage();
// The affinity value of one letter of an enemy's affinity text: f -50, h 50, j -100, k 120,
// m 100, c 99, anything else 0.
std::int32_t LibraryAffinityValue(char letter);
