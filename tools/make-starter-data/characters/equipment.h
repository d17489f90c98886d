#pragma once
// The heroine's equipment models: the ribbon model and the two bow models of the player model
// table, into the game folder. False when one could not be written.
bool WriteHeroineEquipment();
