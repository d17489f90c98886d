#pragma once
// The equipment page (2): owned weapons go into the weapon slot of each style's set, owned
// ornaments and clothes into entries 2-6 of the set of the current weapon style.

// Page 2, once a frame (the pause menu's step runs it).
void UpdateEquipmentPage();
