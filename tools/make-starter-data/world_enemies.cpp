// Each enemy model is one frame ("body") of boxes and columns in world units, divided by the
// scale the enemy tables give its kind, with twelve motions (the enemy motions are attached by
// index) that bob the body.
#include "make-starter-data/world_enemies.h"

#include <cstdint>

#include "combat/enemy_data.h"
#include "combat/enemy_data_table.h"
#include "make-starter-data/world_files.h"
#include "make-starter-data/world_mqo.h"

namespace {

constexpr int kMotions = 12;

// The first row with this kind wins; a kind that has no row takes the default row's scale class,
// so a builder still gets a scale to work with.
float ScaleOfKind(std::int32_t kind) {
    for (const EnemyRow& row : EnemyRows) {
        if (row.kind == kind) return EnemyModelScale(row.scaleClass);
    }
    return EnemyModelScale(kDefaultEnemyRow.scaleClass);
}

// Two eyes on each side along z, at height y, `apart` between them.
void Eyes(MqoWriter& m, int material, float y, float halfDepth, float apart) {
    // These are left edges, not centres: each eye is 80 wide, hence the 40 taken off. With `apart`
    // 120 the edges fall at -100 and 20, which centres the eyes on -60 and 60.
    for (float x : {-apart * 0.5f - 40.0f, apart * 0.5f - 40.0f}) {
        // The two edge vectors trade places between the sides because their order sets the facing:
        // (0, 60, 0) x (80, 0, 0) points to -z, the reverse to +z. The extra 5 keeps each panel
        // off the plane at `halfDepth`.
        m.Panel(material, {x, y, -halfDepth - 5}, {0, 60, 0}, {80, 0, 0});   // toward -z
        m.Panel(material, {x, y, halfDepth + 5}, {80, 0, 0}, {0, 60, 0});    // toward +z
    }
}

std::string ToySnake(float scale) {
    MqoWriter m(scale);
    const int green = m.Material({"scales", 0.35f, 0.7f, 0.3f, 0.8f, 0.6f, 0.25f});
    const int band = m.Material({"band", 0.95f, 0.8f, 0.25f, 0.8f, 0.6f, 0.3f});
    const int eye = m.Material({"eye", 0.08f, 0.08f, 0.1f});
    m.Object("body");
    for (int k = 0; k < 6; ++k) {
        // Segments are 200 long on a step of 220, leaving gaps of 20. The last one (k = 5) runs
        // from 500 to 700, so the head at 720 keeps the same gap.
        const float x = -600.0f + 220.0f * static_cast<float>(k);
        m.Box(k % 2 == 0 ? green : band, {x, 0, -110}, {x + 200, 200, 110}, true);
    }
    m.Box(green, {720, 0, -150}, {1000, 280, 150}, true);  // the head
    Eyes(m, eye, 180.0f, 150.0f, 120.0f);
    return m.XText(kMotions);
}

std::string RidgeEndTile(float scale) {
    MqoWriter m(scale);
    const int tile = m.Material({"tile", 0.45f, 0.47f, 0.52f, 0.8f, 0.6f, 0.25f});
    const int horn = m.Material({"horn", 0.85f, 0.8f, 0.7f, 0.8f, 0.6f, 0.3f});
    const int eye = m.Material({"eye", 0.9f, 0.2f, 0.15f, 0.8f, 0.6f, 0.8f});
    m.Object("body");
    m.Box(tile, {-300, 0, -200}, {300, 600, 200}, true);
    m.Box(tile, {-350, 600, -220}, {350, 680, 220}, true);
    m.Box(horn, {-300, 680, -40}, {-220, 900, 40}, true);
    m.Box(horn, {220, 680, -40}, {300, 900, 40}, true);
    // 200 is the half depth of the lower box, so the eyes, 400 to 460 high, sit on its faces below
    // the wider slab that starts at 600.
    Eyes(m, eye, 400.0f, 200.0f, 260.0f);
    return m.XText(kMotions);
}

std::string GreenGel(float scale) {
    MqoWriter m(scale);
    const int gel = m.Material({"gel", 0.35f, 0.85f, 0.4f, 0.8f, 0.6f, 0.4f, nullptr, 0.8f});
    const int eye = m.Material({"eye", 0.05f, 0.15f, 0.05f});
    m.Object("body");
    m.Column(gel, {0, 0, 0}, 320, 220, 12);
    m.Column(gel, {0, 220, 0}, 220, 160, 12);
    // Height 230 is just above the seam at 220, so the depth follows the upper column's radius of
    // 220, not the lower one's 320.
    Eyes(m, eye, 230.0f, 225.0f, 140.0f);
    return m.XText(kMotions);
}

std::string LittleDryad(float scale) {
    MqoWriter m(scale);
    const int bark = m.Material({"bark", 0.5f, 0.33f, 0.2f, 0.8f, 0.6f, 0.25f});
    const int leaf = m.Material({"leaf", 0.3f, 0.7f, 0.3f, 0.8f, 0.6f, 0.3f});
    const int eye = m.Material({"eye", 0.1f, 0.08f, 0.05f});
    m.Object("body");
    m.Box(bark, {-120, 0, -100}, {120, 600, 100}, true);
    m.Box(bark, {-300, 350, -50}, {-120, 420, 50}, true);
    m.Box(bark, {120, 350, -50}, {300, 420, 50}, true);
    m.Box(leaf, {-260, 600, -220}, {260, 950, 220}, true);
    Eyes(m, eye, 470.0f, 100.0f, 120.0f);
    return m.XText(kMotions);
}

struct EnemyModelBuild {
    std::int32_t kind;
    std::string (*build)(float scale);
};
constexpr EnemyModelBuild kEnemyModels[] = {
    {1, ToySnake},
    {2, RidgeEndTile},
    {6, GreenGel},
    {21, LittleDryad},
};

}  // namespace

bool WriteStarterEnemies(const std::string& folder) {
    bool ok = true;
    for (const EnemyModelBuild& e : kEnemyModels) {
        const char* path = LoadEnemyModel(e.kind);
        // A kind without a path ends the whole run here; models written earlier in the loop stay
        // on disk.
        if (path == nullptr || path[0] == '\0') return false;
        // The write stands before `&& ok` so that one failed file doesn't skip the later ones,
        // while the failure still reaches the result.
        ok = WriteWorldFile(folder, path, e.build(ScaleOfKind(e.kind))) && ok;
    }
    return ok;
}
