// The scenery models at the paths and scales of the game's table (see world/scenery.h).
#include "make-starter-data/world/scenery.h"

#include <cstdio>

#include "make-starter-data/common/room_files.h"

namespace {

// Resolves a kind and id to a row of the game's scenery tables, then hands that row's scale to the
// district's builder and writes the resulting text at the row's path. A kind with no case here
// gets an empty span, so the lookup ends in nullptr.
std::span<const SceneryModelEntry> ModelsOf(SceneryKind kind) {
    switch (kind) {
        case SceneryKind::FarView: return FarViewModels;
        case SceneryKind::ItemBox: return ItemBoxModels;
        case SceneryKind::Special: return SpecialModels;
        case SceneryKind::PropSetA: return PropSetAModels;
        case SceneryKind::PropSetB: return PropSetBModels;
        case SceneryKind::PropSetC: return PropSetCModels;
    }
    return {};
}

}  // namespace

const SceneryModelEntry* FindSceneryModel(SceneryKind kind, std::int32_t id) {
    for (const SceneryModelEntry& model : ModelsOf(kind)) {
        if (model.id == id) return &model;
    }
    return nullptr;
}

// Zero or a negative scale counts as unset: 0 gives 1, while 2.5 stays 2.5.
float SceneryScale(const SceneryModelEntry& model) { return model.scale > 0.0f ? model.scale : 1.0f; }

bool WriteSceneryModels(const std::string& folder, std::span<const SceneryBuild> builds) {
    bool ok = true;
    for (const SceneryBuild& b : builds) {
        const SceneryModelEntry* model = FindSceneryModel(b.kind, b.id);
        // A missing row is reported and makes the result false, but the loop goes on, so later
        // missing ids are named too.
        if (model == nullptr) {
            std::fprintf(stderr, "make-starter-data: the game's scenery tables have no model %d of that kind\n", b.id);
            ok = false;
            continue;
        }
        ok = ok && WriteWorldFile(folder, model->path, b.build(SceneryScale(*model)));
    }
    return ok;
}
