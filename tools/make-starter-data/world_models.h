#pragma once
// The world's models besides the stages: item box, prop sets, far view, the small models of
// the heroine's assets, the effect models and the dialogue models.
#include <string>

#include "make-starter-data/world_mqo.h"

bool WriteStarterModels(const std::string& folder);
// Appends frames `first` to `last` of the model at `path` (loaded at `scale`) as the effect
// frames the ring table gives them (an empty frame for one it does not name), with the glow
// materials they use: for a model another file writes whose later frames the game draws as
// effects.
void AppendEffectFrames(MqoWriter& m, const char* path, float scale, int first, int last);
