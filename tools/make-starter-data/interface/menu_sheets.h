#pragma once
// The UI sheets written by a file of their own: ".\menu\menuitem.png" (menu_item_sheet.cpp).
bool WriteMenuItemSheet();
