#pragma once
// The soak's player: keys pressed the way a person plays rather than at random. It starts a new
// game on the short episode from the title and follows the episode's road (road_table.cpp):
// room by room and by the story value it walks to the points and exits of the road, talks to
// the people there, chooses the field map's spot, buys at the shop, saves at save points and
// loads once, fights the enemies near the road for a while and the bosses until they fall, and
// opens the menu's pages now and then. It grows her as it goes: it opens the chests near the
// road, spends its skill points on the skill page, takes the strongest blade it owns in hand
// on the equipment page and eats a healing item from the item page when low (menu_errands.h),
// and fights the bosses from a distance with the bow. Where the road has nothing for the room, or she is lost
// on a step, it keeps one aim at a time for a while, looking at the room (the live enemy slots,
// the area objects, the camera): walk up to an enemy and fight it with the sword, the bow and the cards; walk to a
// conversation, a shop, a chest or a save point and press decide there; walk out through an
// exit; or open the menu and look through its pages. Events are read through, pages are
// browsed and left. Everything it does goes through the scripted keys, so the game runs exactly
// as it would for a person; a seeded generator makes a run repeat.
#include <filesystem>
#include <random>

struct SoakPlayerCounts {
    long fights = 0, talks = 0, exits = 0, menus = 0, weaponChanges = 0, cardThrows = 0, unstuck = 0;
    // On the road: the legs started, the times it was lost (the aims took over), the fights on
    // the way; new games begun from the title, the shop visits and what they bought, the saves
    // that wrote the slot's file and the loads the load page took; frames fighting a boss.
    long legs = 0, lost = 0, detours = 0, newGames = 0, shopVisits = 0, purchases = 0, saves = 0, loads = 0;
    long bossFightFrames = 0;
    // Growing her: the frames a boss was fought from afar with the bow, the skill points spent
    // on the skill page, the stronger blades taken in hand, the healing items eaten, the chests
    // opened on the way.
    long bowFrames = 0, pointsSpent = 0, bladesTaken = 0, itemsEaten = 0, chestsOpened = 0;
};

// Before the first frame: the road from its start, saves into `saveFolder` (slot 1).
void StartSoakPlayer(const std::filesystem::path& saveFolder);

// Presses and lets go of this frame's keys. Call once a frame, before the frame runs.
void StepSoakPlayer(std::mt19937& random, long frame);
// Lets go of every key the player holds (before a scenario switch, say).
void ReleaseSoakPlayerKeys();
const SoakPlayerCounts& SoakPlayerTally();
