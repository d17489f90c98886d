#pragma once
// The models of the enemies the starter rooms start with (area 1: the toy snake, the ridge-end
// tile, the green gel and the little dryad), at the paths and scales of the enemy tables.
#include <string>

bool WriteStarterEnemies(const std::string& folder);
