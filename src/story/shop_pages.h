#pragma once
// The three shop tabs (22 cards, 25 items, 26 equipment) and the frame they share. The touch
// step of the field fills ShopStock and opens the items tab; every tab buys from that stock.

// Pages 22, 25 and 26: money, tab names and hints.
void DrawShopFrame();
// Page 25: the item shop.
void UpdateItemShopPage();
// Page 22: the card shop (run from UpdateDeckAndCardPages, which the page driver calls).
void UpdateCardShopPage();
// Page 26: the equipment shop.
void UpdateEquipmentShopPage();
// The item shop's stock strip: its two windows and the first ten consumables on offer. The
// pause menu's step draws it while the items tab is up.
void DrawShopStockStrip();
