#pragma once
// The field-map page.

// The page code (1 or 2) and the screen position of a field-map spot; any other spot leaves
// the three outputs unchanged.
void GetFieldMapSpot(int spot, int& pageCode, int& x, int& y);
