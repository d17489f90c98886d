#pragma once
// The world's models besides the stages: item box, prop sets, far view, the small models of
// the heroine's assets, the effect models and the dialogue models.
#include <string>

#include "make-starter-data/common/model_writer.h"

bool WriteStarterModels(const std::string& folder);
// For a model another file writes whose frames the game draws as effects: the glow materials
// those frames use (the index of the first), and frames `first` to `last` of the model at
// `path` (loaded at `scale`) as the ring table gives them (an empty frame for one it does not
// name).
int AddEffectGlows(MqoWriter& m);
void AppendEffectFrames(MqoWriter& m, const char* path, float scale, int first, int last, int firstGlow);
