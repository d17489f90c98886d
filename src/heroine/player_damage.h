#pragma once
// What a hit does to the heroine, and which sound her feet make on the ground under her.

// Attack types (CardElement): 1 fire, 2 ice, 3 thunder, 4 wind, 5 earth, 6 hama, 7 dark;
// -1 neutral (physical); 0 elementless (never reduced).
// PlayerDamage := the incoming damage after the cards she carries and her status, never
// below 0. The caller lowers PlayerHp by it.
void ComputeDamageToPlayer(int incoming, int attackType);
// Refines the step (foot 0) or landing (foot 1) sound the caller requested by the ground:
// water, the alternative ground of the room, the editor tiles.
void RequestFootstepSound(int foot);
