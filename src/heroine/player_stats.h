#pragma once
// The heroine's derived stats.

// Maximum HP, strength, magic and the weapon parameters from the skills, the equipment and
// the deck sets; HP is held to the new maximum.
void RecomputePlayerStats();
