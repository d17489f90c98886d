#pragma once
// The page driver: runs the page named by CurrentPageId while PageOpen is 1, and the input
// conventions every page shares.
//
// Pages are immediate-mode: each frame a page draws itself and reads the frame's input summary
// (InputCodes [0] horizontal 4/6, [1] vertical 8/2, [2] button 26 decide, 24 cancel, 3 jump).
// A page acts only while InputCooldown is 0; within one frame the first check that acts sets
// the cooldown, which holds off every later check of that frame.
#include <cstdint>

// PageId values.
inline constexpr std::int8_t kPagePauseMenu = 0;
inline constexpr std::int8_t kPageDeckView = 1;
inline constexpr std::int8_t kPageEquipment = 2;
inline constexpr std::int8_t kPageEnemyLibrary = 3;
inline constexpr std::int8_t kPageSkillPoints = 5;
inline constexpr std::int8_t kPageConfiguration = 6;
inline constexpr std::int8_t kPageSave = 7;
inline constexpr std::int8_t kPageLoadFromPause = 8;
inline constexpr std::int8_t kPagePadManual = 11;
inline constexpr std::int8_t kPageItemUse = 20;
inline constexpr std::int8_t kPageCardChoice = 21;
inline constexpr std::int8_t kPageCardShop = 22;
inline constexpr std::int8_t kPageShopCounter = 23;
inline constexpr std::int8_t kPageMessageBacklog = 24;
inline constexpr std::int8_t kPageItemShop = 25;
inline constexpr std::int8_t kPageEquipmentShop = 26;
inline constexpr std::int8_t kPageMissionChest = 29;
inline constexpr std::int8_t kPageContinue = 35;
inline constexpr std::int8_t kPagePond = 36;
inline constexpr std::int8_t kPageEditorFirst = 40;
inline constexpr std::int8_t kPageEditorLast = 49;
inline constexpr std::int8_t kPageFieldMap = 50;
inline constexpr std::int8_t kPageTitle = 60;
inline constexpr std::int8_t kPageNewGame = 61;
inline constexpr std::int8_t kPageScreenMode = 63;
inline constexpr std::int8_t kPageLoadFromTitle = 68;
inline constexpr std::int8_t kPagePadAssignment = 70;

// Cooldowns and page sounds.
inline constexpr std::int32_t kCooldownCursor = 8;
inline constexpr std::int32_t kCooldownAction = 24;
inline constexpr std::int32_t kSoundDecide = 15;
inline constexpr std::int32_t kSoundBack = 16;

// Runs the page of CurrentPageId for this frame; the frame drawing calls it while PageOpen is 1.
// The message backlog (page 24) is not among them: the frame drawing runs it later, over the
// HUD notices and the room name.
void UpdateMenus();

// Shared input checks. Each acts only while InputCooldown is 0 and returns whether it acted.
// The decide (button code 26) and the cancel (24) checks only test; the caller sets the
// cooldown and the sound of what it does.
bool PageDecidePressed();
bool PageCancelPressed();
// Up and down move `cursor` over rows 0 to rows - 1, wrapping at both ends (a cursor found
// outside the range steps from row 0); sets the cooldown and requests sound 16.
bool StepPageCursorVertical(std::int8_t& cursor, int rows, std::int32_t cooldown = kCooldownCursor);
