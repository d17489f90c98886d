#pragma once
// The cards pasted on an enemy slot: pasting them into the slot's queue, and the chain that
// fires them one by one, one every 5 frames, after a card blast or the Wish ring.
#include <cstdint>

#include "combat/enemy_frame.h"

// Puts card into the first empty entry (0..9) of the slot's queue with that level; a full
// queue keeps its cards and the card is lost. Cards of 0 or below are not pasted.
void PasteCardInFirstEmptyEntry(int slot, std::int32_t card, std::uint8_t level);
// As above, but a full queue pushes out its oldest card: entries 1..9 move down to 0..8 and
// the card goes to entry 9 (levels stay where they are).
void PasteCardPushingOldest(int slot, std::int32_t card);
// Fires the queue entry at cardIndex when it holds a card, fills CardHitResult and moves the
// chain on; after entry 9 the chain ends (hitThisSwing 0, cardIndex 0). motionState is the
// enemy frame's working one (a card that the slot absorbs heals it, except while it dies).
void TriggerAttachedCard(int slot, std::int32_t motionState);
// End of step 8 of the enemy frame: while the slot's chain is on its firing step the next
// card fires and its effect is applied; the chain's 5-frame step advances.
void RunPastedCardChain(int slot, EnemyFrameLocals& frame);
