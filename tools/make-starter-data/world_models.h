#pragma once
// The world's models besides the stages: item box, prop sets, far view, the small models of
// the heroine's assets, the effect models and the dialogue models.
#include <string>

bool WriteStarterModels(const std::string& folder);
