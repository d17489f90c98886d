#pragma once
// The attack step of the enemy frame (RunEnemyNamedAttacks, declared in
// combat/enemy_attacks.h): it starts strikes, named attacks, grabs and leaps from the slot's
// current attack-table entry, lands the melee blows, runs the named attacks of the ordinary
// kinds and the bosses' phases, notices the heroine, applies the queued hits and removes
// enemies that are lost far away or fell out of the room.
#include "combat/enemy_attacks.h"
