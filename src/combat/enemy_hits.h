#pragma once
// The hits an enemy takes inside its frame: the scan of the cards pasted on it, the shot and
// blast hits, the queued collision damage and the contact hit.
#include "combat/enemy_frame.h"

// Step 1 of the frame: fills frame.cards from the slot's pasted-card queue.
void ScanEnemyCardQueue(int slot, EnemyFrameLocals& frame);
// Step 8: the shots, attack areas, bow cards and card blasts that hit the slot.
void ApplyEnemyHitsTaken(int slot, EnemyFrameLocals& frame);
// Step 8c (run from inside the named attacks): queued collision damage, the contact hit and
// the heroine's melee hit.
void ApplyQueuedEnemyDamage(int slot, EnemyFrameLocals& frame);
