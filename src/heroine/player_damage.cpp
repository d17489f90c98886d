// The damage the heroine takes after her cards and status, how her HP goes down by it, and the
// sound of her feet on the ground under her.
#include "heroine/player_damage.h"

#include <algorithm>

#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "heroine/player_stats_table.h"
#include "story/consumable_ids.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/grid_kinds.h"
#include "world/terrain_queries.h"

namespace {

bool IsElemental(int attackType) { return attackType >= 1 && attackType <= 7; }

}  // namespace

// Cuts are applied in sequence to one running value, so their order matters. HP is not touched
// here; the result is returned and also kept in PlayerDamage.
std::int32_t ComputeDamageToPlayer(int incoming, int attackType) {
    std::int32_t damage = incoming;
    // The luck card is looked up in this chosen deck, so it still counts after leaving CardDeck,
    // while guard cards work only as long as they are in CardDeck.
    const std::array<std::int32_t, 10>& selected = DeckSelector == 1 ? LeftDeck : RightDeck;
    bool deadly = false;
    for (std::size_t i = 0; i < CardDeck.size(); ++i) {
        const std::int32_t card = CardDeck[i];
        for (const GuardCardRow& row : GuardCardRows) {
            if (row.card == card && row.attackType == attackType) damage -= row.reduction;
        }
        // Each luck card gets its own roll and takes off 1 at most, so two of them lower an
        // elemental hit by 0 to 2.
        if (selected[i] == kLuckCard && IsElemental(attackType)) {
            RollRandomValue(32, 4);
            if (RandomSlots[4] < 16 || ArousalActive == 1) damage -= 1;
        }
        // Either deck counts here, including the one not selected.
        if (RightDeck[i] == kDeadlyCard || LeftDeck[i] == kDeadlyCard) deadly = true;
    }
    // After the loop, so that a guard card at a later index cannot lower it.
    if (deadly) damage = kDeadlyDamage;

    // Damage at or above the deadly value skips the potions, so neither can soften it.
    if (damage < kDeadlyDamage) {
        const std::int8_t status = PlayerStatusBytes[kStatusEffectItem];
        const bool guard = IsConsumableIn(status, {ConsumableId::GuardPotion, ConsumableId::UltimatePotion});
        const bool barrier = IsConsumableIn(status, {ConsumableId::BarrierPotion, ConsumableId::UltimatePotion});
        // Whole-number division drops the remainder: 7 becomes 1, and 3 becomes 0.
        if (attackType == -1 && guard) damage /= 4;
        if (IsElemental(attackType) && barrier) damage = 0;
    }
    // Untouchable for the first 120 frames of Arousal, whatever the hit.
    if (ArousalTimer >= SkillLevels[kSkillArousal] * 60 + 180) damage = 0;
    // Guard cards can take off more than the hit brought: 3 less 5 gives -2, which is stored as 0.
    if (damage < 0) damage = 0;
    PlayerDamage = damage;
    return damage;
}

// Only a Hit can bring HP to 0. With 5 HP and an amount of 8, a Hit leaves 0 and any other loss
// leaves 1. The test for HP above 0 keeps that floor of 1 from reviving her.
void LowerPlayerHp(std::int32_t amount, HpLoss loss) {
    if (amount < 0) amount = 0;
    if (loss == HpLoss::Hit) {
        PlayerHp = std::max(PlayerHp - amount, 0);
    } else if (PlayerHp > 0) {
        PlayerHp = std::max(PlayerHp - amount, 1);
    }
}

void RequestFootstepSound(int foot) {
    if (foot != 0 && foot != 1) return;
    const Vec3 p = PlayerFramePosition;

    // Under water: the splash instead of the plain step.
    if (p.y < RoomLimits[kLimitWater]) {
        RequestSound(foot == 1 ? SoundId::Water01M : SoundId::WaterNew);
        // Drops the pending request only if it is a footstep, so another sound waiting there is
        // kept.
        if (SoundEffectRequest == FootSoundTable[kFootFirst] || SoundEffectRequest == FootSoundTable[kFootSecond] ||
            SoundEffectRequest == SoundNumber(BaseSoundId::HokouMuk)) {
            SoundEffectRequest = 0;
        }
        return;
    }
    // The foot number is added to the table index, which is why other values were turned away at
    // the top.
    const std::int32_t alternative = FootSoundTable[kFootOtherFirst + foot];
    if (AreaIs(AreaId::Ulvaren) && smap == 0 && p.z < -1000.0f) SoundEffectRequest = alternative;
    if (InEditorMadeArea()) {
        // SoundEffectRequest holds one sound, so a later assignment replaces an earlier one; the
        // alternative step has to come after the plain one.
        SoundEffectRequest = FootSoundTable[kFootFirst + foot];
        GetEditorMapTile(p.x, p.z);
        if (IsBlockKind(ScratchInt, BlockKind::SecondFloor)) SoundEffectRequest = alternative;
        if (FloorQueryResult.height >= 0.0f) RequestSound(BaseSoundId::HokouG);
    }
    // A first entry of 0 or less turns off the grid check. Type 1 counts only below a height of
    // 100, type 11 at any height.
    if (FootSoundTable[kFootOtherFirst] > 0) {
        int type = 0;
        GetAreaGridType(p.x, p.z, type);
        if ((type == 1 && p.y < 100.0f) || type == 11) SoundEffectRequest = alternative;
    }
}
