#pragma once
// Shared state of the story, menus and saves: progress, inventory, decks, equipment,
// play counters, the running event and the save-slot cursor.
// The settings block and the developer record live in core/settings_state.h (their files in
// story/settings_files.h).
// ResetStoryState puts everything here back to its program-start value.
#include <array>
#include <cstdint>

#include "heroine/player_state.h"

// Story progress and the 20 district progress bytes.
inline std::int32_t rpg = 0;
inline std::array<std::int8_t, 20> srpg{};
// The indices of srpg: each byte is the story progress of one district (a part of the world
// with a story of its own) or a flag the story keeps beside them. Named after the developer
// panel's district labels where it has one, else after what the game does with the byte.
// Bytes 3, 9, 14 and 19 are read by no rule of the game (conditions in the data may test them).
inline constexpr int kDistrictEditorRooms = 0;     // panel "未使用"; the editor's rooms raise it to 10
inline constexpr int kDistrictSchool = 1;          // panel "学校"
inline constexpr int kDistrictBlue = 2;            // panel "ブルー"
inline constexpr int kDistrictForest = 4;          // panel "森"
inline constexpr int kDistrictTraining = 5;        // panel "修練"
inline constexpr int kDistrictYoya = 6;            // panel "ﾖﾔ"
inline constexpr int kDistrictShortEpisode = 7;    // the short episode (areas 30 to 35)
inline constexpr int kDistrictEpisodeRestart = 8;  // 1 once the short episode started over
inline constexpr int kDistrictCave = 10;           // panel "洞窟"
inline constexpr int kDistrictGlass = 11;          // panel "ｶﾞﾗｽ"
inline constexpr int kDistrictGold = 12;           // panel "金"
inline constexpr int kDistrictCastle = 13;         // the castle (areas 20 to 27)
inline constexpr int kDistrictStoryChanged = 15;   // 1 once the story-change prompt has moved the story
inline constexpr int kDistrictSpot20 = 16;         // from 5 the field map shows its spot 20
inline constexpr int kDistrictMouseMove = 17;      // 1: area entry lets the mouse move her, 0: not
inline constexpr int kDistrictNoCameraButton = 18; // 1: the camera button is ignored
// Opened-chest flags, six per byte, saved with the game.
inline std::array<std::int8_t, 120> RoomFlagCodes{};

// Inventory.
inline std::array<std::int32_t, 30> ItemCounts{};  // per consumable id
inline std::int8_t ItemInUse = -1;                 // consumable being used, -1 none
inline std::array<std::int8_t, 60> OwnedCardCounts{};  // per CardId
inline std::array<std::int32_t, 100> OwnedEquipment{};  // 0 empty
inline std::int32_t Money = 0;
inline constexpr std::int32_t kMoneyCap = 999999;  // the most money she can hold
inline std::int32_t SkillPoints = 0;
inline std::int8_t SkillFragments = 0;  // 0..kFragmentsPerSkillPoint, then a skill point
inline constexpr std::int32_t kFragmentsPerSkillPoint = 100;
inline std::array<std::int8_t, 50> SkillLevels{};
inline std::array<std::int8_t, 50> SkillLevelsBackup{};
// The entries of SkillLevels (story/skill_table.cpp gives each skill's row): the stats 0..5,
// the halberd's skills from 10, the bow's from 20, the card style's from 30.
inline constexpr int kSkillMaxHp = 0;
inline constexpr int kSkillStrength = 1;
inline constexpr int kSkillMagic = 2;
inline constexpr int kSkillPsychic = 3;
inline constexpr int kSkillAgility = 4;
inline constexpr int kSkillArousal = 5;
inline constexpr int kSkillHalberd = 10;
inline constexpr int kSkillRushLunge = 11;
inline constexpr int kSkillKnockRise = 12;
inline constexpr int kSkillAirRushLunge = 13;
inline constexpr int kSkillChargeSlash = 14;
inline constexpr int kSkillFanSlash = 15;
inline constexpr int kSkillMultiLunge = 16;
inline constexpr int kSkillSpinKick = 17;
inline constexpr int kSkillShoot = 20;
inline constexpr int kSkillWishArrow = 21;
inline constexpr int kSkillJumpShoot = 22;
inline constexpr int kSkillChainShoot = 23;
inline constexpr int kSkillThrowInOneGo = 24;
inline constexpr int kSkillCounterShoot = 25;
inline constexpr int kSkillChargeArrow = 26;
inline constexpr int kSkillKaguraMiyabi = 30;
inline constexpr int kSkillKaguraHana = 31;
inline constexpr int kSkillKaguraTaiyou = 32;
inline constexpr int kSkillUkisode = 33;
inline constexpr int kSkillHomingThrow = 34;
// One equipment set per weapon style: entry 0 the weapon, 2..6 ornaments and clothes.
inline std::array<std::array<std::int32_t, 10>, 3> EquipmentSets{};
inline constexpr int kEquipWeapon = 0;  // the entry of a set that holds its weapon
// The entries of the worn pieces, in the equipment page's order.
inline constexpr int kEquipHead = 2;
inline constexpr int kEquipBody = 3;
inline constexpr int kEquipSkirt = 4;
inline constexpr int kEquipShoes = 5;
inline constexpr int kEquipUnder = 6;
// The weapon of a style's set (0 none).
inline std::int32_t& EquippedWeapon(WeaponMode style) { return EquipmentSets[WeaponModeNumber(style)][kEquipWeapon]; }

// Card decks: CardDeck is the live copy of the set DeckSelector names (0 R, 1 L).
inline std::array<std::int32_t, 10> CardDeck{};
inline std::array<std::int32_t, 10> RightDeck{};
inline std::array<std::int32_t, 10> LeftDeck{};
inline std::int8_t DeckSelector = 0;
inline std::int32_t DeckEditWait = 0;
inline std::int32_t DeckSlotChoice = 0;

// Play statistics and difficulty.
inline std::array<std::int32_t, 30> PlayCounters{};
inline std::array<std::int8_t, 80> PlayCounterBytes{};
inline std::array<std::int8_t, 120> EnemyPunishCounts{};
inline std::int32_t HardMode = 0;
inline std::int32_t DifficultyChangeable = 0;
inline std::int8_t EpisodeChoice = 0;

// Events and the message window.
inline std::int32_t EventState = 0;  // 0 none, 1 running, 2 end requested, 3 closing
inline std::int32_t EventPage = 0;
inline std::int32_t EventWindowY = 480;
inline std::int32_t EventFileNumber = 0;
inline std::int32_t EventEntryNumber = 0;
inline std::int8_t EventFileLoaded = 0;
inline std::int32_t QueuedEvent = 0;
inline std::int8_t ScriptCue = 0;
inline std::int8_t EventCharacterFlag = -1;
inline std::array<std::int32_t, 2> PortraitFade{};
inline std::int32_t PortraitMode = 0;
inline std::int8_t EventBackground = 0;
inline std::int8_t SpecialModelMode = 0;
inline std::int8_t MouseMoveEnabled = 0;
inline constexpr int kEventLineSlots = 151;
inline constexpr int kEventLineBytes = 127;
inline std::array<std::array<char, kEventLineBytes>, kEventLineSlots> EventLines{};

inline constexpr int kMessageLogEntries = 50;
struct MessageLogData {
    std::array<std::array<char, 128>, kMessageLogEntries> lines{};
    std::array<std::int8_t, kMessageLogEntries> flags{};
    std::int32_t writeIndex = 0;
};
inline MessageLogData MessageLog;
inline std::int32_t BacklogScroll = 0;

// Save slots.
inline std::int8_t CurrentSaveSlot = 0;  // 0..31
inline constexpr int kSaveSlotCount = 32;
struct SaveSlotSummaryArrays {
    std::array<std::int8_t, kSaveSlotCount> level{};  // 0 = empty slot
    std::array<std::int32_t, kSaveSlotCount> maxHp{};
    std::array<std::int32_t, kSaveSlotCount> area{};
    std::array<std::int32_t, kSaveSlotCount> difficulty{};
    std::array<std::int8_t, kSaveSlotCount> district7{};
};
inline SaveSlotSummaryArrays SaveSlotSummaries;

// The field-map page.
struct FieldMapCursorData {
    std::int32_t x = 320;
    std::int32_t y = 352;
};
inline FieldMapCursorData FieldMapCursor;
inline std::int8_t FieldMapVariant = 0;  // 1: the map of the short episode

inline void ResetStoryState() {
    rpg = 0;
    srpg = {};
    RoomFlagCodes = {};
    ItemCounts = {};
    ItemInUse = -1;
    OwnedCardCounts = {};
    OwnedEquipment = {};
    Money = 0;
    SkillPoints = 0;
    SkillFragments = 0;
    SkillLevels = {};
    SkillLevelsBackup = {};
    EquipmentSets = {};
    CardDeck = {};
    RightDeck = {};
    LeftDeck = {};
    DeckSelector = 0;
    DeckEditWait = 0;
    DeckSlotChoice = 0;
    PlayCounters = {};
    PlayCounterBytes = {};
    EnemyPunishCounts = {};
    HardMode = 0;
    DifficultyChangeable = 0;
    EpisodeChoice = 0;
    EventState = 0;
    EventPage = 0;
    EventWindowY = 480;
    EventFileNumber = 0;
    EventEntryNumber = 0;
    EventFileLoaded = 0;
    QueuedEvent = 0;
    ScriptCue = 0;
    EventCharacterFlag = -1;
    PortraitFade = {};
    PortraitMode = 0;
    EventBackground = 0;
    SpecialModelMode = 0;
    MouseMoveEnabled = 0;
    EventLines = {};
    MessageLog = {};
    BacklogScroll = 0;
    CurrentSaveSlot = 0;
    SaveSlotSummaries = {};
    FieldMapCursor = {};
    FieldMapVariant = 0;
}
