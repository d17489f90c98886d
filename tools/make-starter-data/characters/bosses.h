#pragma once
// The bosses of the shrine (areas 32 to 35), each under the one model file its kinds share and
// read in place of the .mv1 the enemy table names: Tokiha, the clock's tsukumogami (kinds 91
// and 129, menemy\bossc\tokiha.x) and Kagari-tokiyomi Hime, the dark goddess (kinds 92 and
// 130, menemy\bossc\magatuhime.x).

// Counts the game relies on (the per-kind set-up turns culling off and lights materials by
// number: 4, 11 and 6, 9 for Tokiha; 6, 8 and 7, 10 for the goddess).
inline constexpr int kTokihaMeshCount = 12;
inline constexpr int kTokiyomiHimeMeshCount = 11;
