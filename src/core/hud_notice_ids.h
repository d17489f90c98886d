#pragma once
// The HUD notices by id, as HudNotices.id holds them (0 a free slot) and SpawnHudNotice takes
// them: named after what they show. Ids that name a range cover a family whose picture or
// line is chosen by id minus the first.
#include <cstdint>
#include <initializer_list>
#include "core/value_sets.h"

enum class HudNoticeId : std::int32_t {
    None = 0,
    CardEffect = 1,  // 1 to 4: a card-effect frame (1 and 2 animate)
    LastCardEffect = 4,
    CardEffectCell = 5,  // the card-effect cell of the menu-item sheet
    MoneyUp = 19,
    MenuIcon = 20,  // 20 to 39: menu icon id - 20, falling
    LastMenuIcon = 39,
    CardIcon = 50,  // 50 to 119: card icon id - 50, falling
    LastCardIcon = 119,
    GlidingIcon = 200,  // 200 to 205: notice-icon cell id - 200, gliding to the top right
    LastGlidingIcon = 205,
    SkillPointMarks = 300,  // three skill-point marks, falling
    SkillPointMark = 301,   // one skill-point mark, falling
    Arousal = 340,
    FadingHeroine = 341,
    LevelUp = 345,
    FistSeal = 350,
    MagicSeal = 351,
    MagicSealDown = 352,
    LastSeal = 389,  // 353 to 389 draw nothing but drift and age as the seals do
    BattleTime = 390,
    // The message lines, 400 to 449 (the ids not named here draw nothing but rise and age).
    GotCard = 400,
    NoEscape = 401,
    LevelUpSkillPoints = 402,
    GotMoney = 403,
    GotFragments = 404,
    GotEquipment = 405,
    GotItem = 406,
    FragmentsMadeSkillPoint = 410,
    GotSkillPoint = 411,
    ItemFull = 420,
    CardFull = 421,
    NoMoney = 425,
    Flicked = 430,
    ChestShut = 431,
    PowerOverflows = 433,
    ReturnedToEntrance = 436,
    NotSaved = 440,  // a settings, configuration, room or event file could not be written
    Saved = 441,     // a map editor page wrote its room or event file
    LastMessageLine = 449,
};

inline constexpr std::int32_t HudNoticeNumber(HudNoticeId id) { return static_cast<std::int32_t>(id); }
// Whether a notice id is the given id, or one of the given ids.
inline constexpr bool IsHudNotice(std::int32_t id, HudNoticeId is) { return id == HudNoticeNumber(is); }
inline constexpr bool IsHudNoticeIn(std::int32_t id, std::initializer_list<HudNoticeId> ids) {
    return IsValueIn(id, ids);
}
// Whether a notice id lies from first to last, both included.
inline constexpr bool HudNoticeIn(std::int32_t id, HudNoticeId first, HudNoticeId last) {
    return id >= HudNoticeNumber(first) && id <= HudNoticeNumber(last);
}
// The message lines (400 to 449): they start at y 320 whatever y is given.
inline constexpr bool IsMessageLineNotice(std::int32_t id) {
    return HudNoticeIn(id, HudNoticeId::GotCard, HudNoticeId::LastMessageLine);
}
