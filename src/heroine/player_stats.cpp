// The heroine's derived stats from her skill levels, equipment and deck sets.
#include "heroine/player_stats.h"

#include "heroine/player_state.h"
#include "heroine/player_stats_table.h"
#include "story/story_state.h"

// Builds life, strength, magic and the combo threshold from the skill levels, adds what the weapon
// of the current style changes, and stores the results in the shared player state. Weapon style,
// equipment, skills and both decks must be up to date before the call, since all of them are read
// afresh and nothing carries over from the last result.
void RecomputePlayerStats() {
    std::int32_t maxHp = SkillLevels[kSkillMaxHp] * 5 + 30;

    // Each STR point above 5 and each MAG point above 9 is worth half.
    const std::int32_t strLevel = SkillLevels[kSkillStrength];
    // Level 5 gives 10, levels 6 and 7 both give 11, and level 8 gives 12, as the halving rounds
    // down.
    std::int32_t strength = strLevel >= 6 ? (strLevel - 6) / 2 + 11 : strLevel + 5;
    const std::int32_t magLevel = SkillLevels[kSkillMagic];
    std::int32_t magic = magLevel >= 10 ? (magLevel - 10) / 2 + 13 : magLevel + 3;

    std::int32_t threshold = kDefaultComboThreshold;
    // Read in any style, because the element rows below follow the melee weapon even while she
    // holds the bow.
    const std::int32_t weapon = EquippedWeapon(WeaponMode::Melee);
    if (WeaponStyleIs(WeaponMode::Melee)) {
        for (const MeleeWeaponAdjustRow& row : MeleeWeaponAdjustRows) {
            if (row.weapon != weapon) continue;
            strength += row.strength;
            if (row.comboThreshold > 0) threshold = row.comboThreshold;
        }
    }
    if (WeaponStyleIs(WeaponMode::Bow) && EquippedWeapon(WeaponMode::Bow) == kHeavyBow) {
        threshold = kHeavyBowThreshold;
        strength += kHeavyBowStrength;
        magic += kHeavyBowMagic;
        if (magic < 1) magic = 1;
        maxHp += kHeavyBowMaxHp;
        if (maxHp < 1) maxHp = 1;
    }

    // The default row goes in first, so a weapon without a row of its own doesn't keep the
    // previous weapon's elements.
    WeaponParams[kWeaponElement] = WeaponElementRows[0].params[0];
    WeaponParams[kWeaponCompanion] = WeaponElementRows[0].params[1];
    WeaponParams[kWeaponEnhancedElement] = WeaponElementRows[0].params[2];
    WeaponParams[kWeaponEnhancedCompanion] = WeaponElementRows[0].params[3];
    for (const WeaponElementRow& row : WeaponElementRows) {
        if (row.weapon != weapon || row.weapon == 0) continue;
        for (int i = 0; i < 4; ++i) WeaponParams[i] = row.params[i];
    }
    WeaponParams[kWeaponComboThreshold] = threshold;

    // One bonus per deck index, even when both sets hold the card there.
    for (std::size_t i = 0; i < RightDeck.size(); ++i) {
        if (RightDeck[i] == kLifeCard || LeftDeck[i] == kLifeCard) maxHp += kLifeCardBonus;
    }

    PlayerMaxHp = maxHp;
    // HP is only ever lowered here; a higher maximum does not heal her.
    if (PlayerHp > PlayerMaxHp) PlayerHp = PlayerMaxHp;
    if (strength < 0) strength = 0;
    PlayerStr = static_cast<std::int8_t>(strength);
    PlayerMag = static_cast<std::int8_t>(magic);
}
