#pragma once
// The enemies the first area's rooms start with (kinds 1, 2, 6 and 21), under their model files.
#include <string>

bool WriteAreaOneEnemies(const std::string& folder);
