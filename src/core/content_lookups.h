#pragma once
// Content lookups for cards, consumables, equipment, skills and missions. Each fills the shared
// LookupResult with the texts of the current language (language byte 3 of SystemSettings:
// 1 English, anything else Japanese) and returns 0; an id without a row gives that lookup's
// fixed empty row. The texts are constants of the program: the record only points at them.
#include <cstdint>

#include "core/settings_state.h"
#include "story/lookup_result.h"

// The damage (chain) multiplier of the card looked up last.
inline float LookupCardMultiplier = 1.0f;

// value price, text1 name, text2..text4 lines, statA CardElement; sets LookupCardMultiplier.
// Reads the language byte and lmap (one line of card 45 shows only below area 30).
std::int32_t GetCardInfo(std::int32_t cardId);
// value price, text1 name, text2 and text3 lines.
std::int32_t GetConsumableInfo(std::int32_t consumableId);
// value menu picture, text1 name, text2..text5 lines, statA price, statB EquipmentSlotKind.
// Reads the language byte and DebugOverlayMode (every id above 0 costs 1 while it is on).
std::int32_t GetEquipmentInfo(std::int32_t equipmentId);
// value highest level, statA level from which it counts as learned, text1 name, text2..text4
// lines, text5 input. Reads the language byte and the skill's level in SkillLevels.
std::int32_t GetSkillInfo(std::int32_t skillId);
// value 150, text1 mission line, text2 hint, text3 chest line, text4 first line of a request.
std::int32_t GetMissionInfo(std::int32_t missionNumber);

// The same lookups with the game state they read given as arguments.
void FillCardInfo(std::int32_t cardId, bool english, std::int32_t area);
void FillConsumableInfo(std::int32_t consumableId, bool english);
void FillEquipmentInfo(std::int32_t equipmentId, bool english, bool debugPrices);
void FillSkillInfo(std::int32_t skillId, bool english, std::int32_t level);
void FillMissionInfo(std::int32_t missionNumber, bool english);
