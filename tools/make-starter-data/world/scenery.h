#pragma once
// The scenery models the starter world writes (far views, item boxes, specials, prop sets), each
// at the path and scale of its id in the game's own table (world/scenery_models_table.cpp): a
// district names the ids it builds and the builder of each, one row per line.
#include <cstdint>
#include <span>
#include <string>

#include "world/scenery_models_table.h"

enum class SceneryKind : std::uint8_t { FarView, ItemBox, Special, PropSetA, PropSetB, PropSetC };
struct SceneryBuild {
    SceneryKind kind;
    std::int32_t id;
    std::string (*build)(float scale);  // the model's text at the scale the game loads it at
};

// The game's row of scenery model `id` of `kind`, nullptr when its table has none.
const SceneryModelEntry* FindSceneryModel(SceneryKind kind, std::int32_t id);
// The scale a model is built at: the row's, or 1 for one the game loads at its own size.
float SceneryScale(const SceneryModelEntry& model);
// Writes every model of `builds` at its game path; false when one has no row in the game's
// tables or could not be written.
bool WriteSceneryModels(const std::string& folder, std::span<const SceneryBuild> builds);
