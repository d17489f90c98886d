#pragma once
// The HUD, drawn by the frame drawing over the 3D scene and under the pages: the on-screen
// mouse movement buttons, the enemy icons and the lock-on panel at the top left, the money or
// the battle time, the item panel, the combo counter, the card deck fan, the weapon icon, the
// arousal bar, the status icon and the HP gauge at the bottom, the save-point hint, the room
// name and the minimap. Immediate mode: everything is drawn from the game state each frame;
// the only state carried between frames is ItemPanelSlide and the attack wheel's offset
// (drawValue of enemy slot 0).
#include <cstdint>

// Equipment that shows the battle time in timed rooms (in slot [2] of any equipment set).
inline constexpr std::int32_t kBattleClockEquipment = 591;
inline constexpr std::int32_t kSkillPointsCap = 999;
inline constexpr std::int32_t kItemPanelWidth = 116;

// The five movement buttons, while MouseMoveEnabled is 1 and no page or event is up.
void DrawHudMouseButtons();

// The enemy icons (always), the attack wheel's spin back toward 0, and the lock-on panel of
// the locked enemy (while no page, event or skipped frame).
void DrawHudEnemyPanel();

// While CurrentPageId is below 50 and no event runs: the save-point hint, HP (0 for anything
// lower), money or battle time, the item panel with its slide, the combo, the buff and status
// texts, the card deck fan, the weapon icon, the arousal bar and the status icon. Of the game's
// state it writes only the item panel's slide; the level-up that goes with it is
// CheckPlayerLevelUp, run just before it.
void DrawPlayerHud();

// The level-up from experience, on frames whose FramePhase is 30 (the frame drawing runs it
// right before DrawPlayerHud).
void CheckPlayerLevelUp();

// The room name at the top right, while CurrentPageId is below 50 and not 11.
void DrawHudRoomName();

// The minimap at the bottom right: terrain classes, enemy dots and the heroine's dot; while
// no page, event, skipped frame or the field map is up, in rooms with a minimap.
void DrawHudMinimap();
