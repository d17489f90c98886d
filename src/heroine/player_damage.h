#pragma once
// What a hit does to the heroine, and which sound her feet make on the ground under her.
#include <cstdint>

// Attack types (CardElement): 1 fire, 2 ice, 3 thunder, 4 wind, 5 earth, 6 hama, 7 dark;
// -1 neutral (physical); 0 elementless (never reduced).
// PlayerDamage := the incoming damage after the cards she carries and her status, never
// below 0; returned as well. The caller lowers her HP by it with LowerPlayerHp.
std::int32_t ComputeDamageToPlayer(int incoming, int attackType);

// The two ways her HP goes down. A hit (an enemy bullet, a drain an absorbing enemy turns back
// on her) may take her to 0, where she goes down; a cost (cards 20 and 21, a blow reflected back
// at her, a boss's knock) is taken only while she is above 0 and always leaves her 1.
enum class HpLoss : std::uint8_t { Hit, Cost };
// The one place her HP is lowered: PlayerHp -= amount under the floor of `loss`, so that it is
// never below 0. An amount below 0 takes nothing.
void LowerPlayerHp(std::int32_t amount, HpLoss loss);
// Refines the step (foot 0) or landing (foot 1) sound the caller requested by the ground:
// water, the alternative ground of the room, the editor tiles.
void RequestFootstepSound(int foot);
