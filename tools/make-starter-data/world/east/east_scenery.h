#pragma once
// The scenery of the shrine and the last road: far views 2, 3, 9 and 16, prop sets 45 (A),
// 47 (B) and 48 (C) and the backdrop of the great torii (bg\torii.png). Special model 30
// (mmap\taiken\efctaiken.mqo), which area 31 room 2 loads too, is written with the west's scenery.
#include <cstdint>
#include <string>

// Writes them all under the game folder.
bool WriteEastScenery(const std::string& folder);

// The backdrop's pixel at (x, y) of its 800 x 600 (0xRRGGBB): the great torii as the fixed
// camera of 32/0 sees it (eye (0, 2000, -3500), looking at (0.05, 0, -500), 60 degrees high).
std::uint32_t GreatToriiBackdropPixel(int x, int y);
