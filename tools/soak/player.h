#pragma once
// The soak's player: keys pressed the way a person plays rather than at random. Each frame it
// looks at the room (the live enemy slots, the area objects, the camera) and keeps one aim for a
// while: walk up to an enemy and fight it with the sword, the bow and the cards; walk to a
// conversation, a shop, a chest or a save point and press decide there; walk out through an
// exit; or open the menu and look through its pages. Events are read through, pages are
// browsed and left. Everything it does goes through the scripted keys, so the game runs exactly
// as it would for a person; a seeded generator makes a run repeat.
#include <random>

struct SoakPlayerCounts {
    long fights = 0, talks = 0, exits = 0, menus = 0, weaponChanges = 0, cardThrows = 0, unstuck = 0;
};

// Presses and lets go of this frame's keys. Call once a frame, before the frame runs.
void StepSoakPlayer(std::mt19937& random, long frame);
// Lets go of every key the player holds (before a scenario switch, say).
void ReleaseSoakPlayerKeys();
const SoakPlayerCounts& SoakPlayerTally();
