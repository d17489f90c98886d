#pragma once
// Pages the page driver dispatches to whose own code is not in yet. Each is called once per
// frame while its page is open; until its code lands it does nothing (and the page stays as
// its opener left it).

// Page 0: the top of the pause menu (windows, grid of icons, hints).
void DrawPauseMenuTop();
// Pages 0-39: the pause menu and its sub-pages (equipment, skill points, configuration, pad
// manual, item strip, shop stock strip, mission chest, continue and pond prompts).
void UpdatePauseMenu();
// Page 20: choosing a consumable to use.
void UpdateItemUsePage();
// Pages 22, 25 and 26: the frame shared by the three shop tabs.
void DrawShopFrame();
// Page 25: the item shop.
void UpdateItemShopPage();
// Pages 1, 21 and 22: the deck and card panels, then the card shop and the card choice.
void UpdateDeckAndCardPages();
// Page 26: the equipment shop.
void UpdateEquipmentShopPage();
// Pages 40-49: the map editor.
void UpdateMapEditor();
// Page 3: the enemy library.
void UpdateEnemyLibraryPage();
// Page 70: the pad assignment.
void UpdatePadAssignmentPage();
// Page 50: the field map.
void UpdateFieldMapPage();
