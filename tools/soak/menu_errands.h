#pragma once
// The soak player's errands in the pause menu: spending its skill points, taking the strongest
// blade it owns in hand, eating a healing item. Each frame the page that is open gives the one
// key that takes the errand a step on (the grid's cell, the skill page's row, the equipment
// chooser's entry, the item strip's cell), and cancel once the errand is done.
#include <cstdint>

enum class Errand : std::int8_t { None, Skills, Blade, Eat };

// Whether the errand has nothing (more) to do: no point to spend under a cap, no stronger
// blade owned, nothing to eat (or an item already in her hand).
bool ErrandDone(Errand errand);

// The key to tap now on the open page for the errand (the skill page a level-up opens counts
// as the skills' errand); 0 on no page.
int ErrandKey(Errand errand);
