#pragma once
// The message lines of HUD notices 400 to 449 (they rise from y 320).
#include <array>
#include <cstdint>

enum class NoticeLineExtra : std::int8_t {
    None,
    Card,         // GetCardInfo(param): icon at (240, y), name at (288, y)
    Number,       // DrawNumberSmall(240, y, param, 0)
    Equipment,    // GetEquipmentInfo(param): UI sprite 90 of its picture at (240, y), name at (288, y)
    Consumable,   // DrawMenuIcon(param, 240, y), GetConsumableInfo(param): name at (288, y)
    NoTransition, // only while no transition runs
};

struct NoticeLineRow {
    std::int32_t id;
    const char* textJp;
    const char* textEn;
    std::int32_t x;
    std::int32_t dy;  // the text is drawn at (x, y + dy)
    NoticeLineExtra extra;
};
extern const std::array<NoticeLineRow, 18> NoticeLineTable;

// Texts of the other notices.
inline constexpr const char* kMoneyUpText = "所持金UP";
inline constexpr const char* kArousalTextJp = "ミコ覚醒";
inline constexpr const char* kArousalTextEn = "MIKO Arousal";
inline constexpr const char* kLevelUpTextJp = "レベルアップ!!";
inline constexpr const char* kLevelUpTextEn = "Level UP!!";
inline constexpr const char* kFistSealTextJp = "拳封じ";
inline constexpr const char* kFistSealTextEn = "fist seal";
inline constexpr const char* kMagicSealTextJp = "術封じ";
inline constexpr const char* kMagicSealTextEn = "magic seal";
inline constexpr const char* kMagicSealDownTextJp = "術封じ／弱体";
inline constexpr const char* kMagicSealDownTextEn = "magic seal / down";
inline constexpr const char* kBattleTimeText = "TIME     :";
