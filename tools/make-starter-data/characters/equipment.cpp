// What the heroine carries, at the files of the player model table: the head ornaments (the
// ribbon model, one mesh per ornament), the bows, arrow, quiver, card holder and held weapons
// (bow model A, drawn by mesh) and the weapons and bow drawn by frame (bow model B).
//
// The game draws each part through the matrix of its accessory slot (the slot's rotations,
// offset and 1/100 scale) on a frame of her model. Each part is laid out here where it should
// sit in that frame's space (her model's units and axes: y up, facing -z) and carried back
// through the inverse of the slot's matrix, so it lands there whatever the slot's numbers are.
#include "make-starter-data/characters/equipment.h"

#include "heroine/player_model_table.h"
#include "make-starter-data/characters/rig.h"
#include "make-starter-data/common/game_files.h"
#include "platform/kit_math3d.h"

#include <utility>

namespace {

constexpr float kPi = 3.14159265f;

std::array<float, 16> FromSlotSpace(int slot) {
    const AttachmentDefaultRow& row = AttachmentDefaultRows[static_cast<std::size_t>(slot)];
    Mat4 m = MultiplyMatrix(MakeRotationX(row.hc * kPi), MakeRotationY(row.hb * kPi + kPi / 2.0f));
    m = MultiplyMatrix(m, MakeRotationX(row.ha * kPi - kPi / 2.0f));
    m = MultiplyMatrix(m, MakeTranslationMatrix(Vec3{row.x, row.y, row.z}));
    m = MultiplyMatrix(m, MakeScaleMatrix(Vec3{0.01f, 0.01f, 0.01f}));
    const Mat4 inverse = InvertMatrix(m);
    std::array<float, 16> out{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out[static_cast<std::size_t>(i * 4 + j)] = inverse.m[i][j];
    return out;
}

RigBox Box(RigVec lo, RigVec hi) { return RigBox{0, lo, hi}; }

void Add(Prop& prop, const char* name, int slot, std::vector<RigBox> boxes, RigMaterial colour) {
    colour.name = name;
    prop.materials.push_back(colour);
    PropObject o;
    o.name = name;
    o.material = static_cast<int>(prop.materials.size()) - 1;
    o.boxes = std::move(boxes);
    o.place = FromSlotSpace(slot);
    prop.objects.push_back(std::move(o));
}

constexpr int kSlotOrnament = 0, kSlotBow = 1, kSlotArrow = 2, kSlotQuiver = 3, kSlotHand = 4;

// A bow in the left hand, across the arm (along the hand frame's z, upright once the arm is
// raised forward), its limbs bent back toward her (up the arm, +y) by `bend` and its string
// `string` from the grip.
std::vector<RigBox> Bow(float bend, float string) {
    std::vector<RigBox> boxes = {Box({-0.04f, -0.2f, -0.06f}, {0.04f, 0.2f, 0.06f}),                       // grip
            Box({-0.03f, 0.2f, -0.05f + bend * 0.3f}, {0.03f, 0.75f, 0.03f + bend * 0.3f}),
            Box({-0.03f, 0.75f, 0.0f + bend}, {0.03f, 1.1f, 0.06f + bend}),
            Box({-0.03f, -0.75f, -0.05f + bend * 0.3f}, {0.03f, -0.2f, 0.03f + bend * 0.3f}),
            Box({-0.03f, -1.1f, 0.0f + bend}, {0.03f, -0.75f, 0.06f + bend}),
            Box({-0.01f, -1.05f, string}, {0.01f, 1.05f, string + 0.02f})};
    for (RigBox& b : boxes) {
        std::swap(b.lo.y, b.lo.z);
        std::swap(b.hi.y, b.hi.z);
    }
    return boxes;
}

// A weapon held in the right hand, pointing forward along -z like her own blade.
std::vector<RigBox> Blade(float length, float width) {
    return {Box({-0.05f, -0.05f, -0.25f}, {0.05f, 0.05f, 0.15f}),    // grip
            Box({-0.04f, -0.18f, -0.32f}, {0.04f, 0.18f, -0.25f}),   // guard
            Box({-0.03f, -width, -0.32f - length}, {0.03f, width, -0.32f})};
}

Prop Ornaments() {
    Prop prop;
    const RigMaterial colours[8] = {{"", 0.9f, 0.2f, 0.3f}, {"", 0.95f, 0.5f, 0.7f}, {"", 0.3f, 0.5f, 0.95f},
                                    {"", 0.95f, 0.85f, 0.2f}, {"", 0.3f, 0.8f, 0.4f}, {"", 0.95f, 0.95f, 0.95f},
                                    {"", 0.6f, 0.3f, 0.8f}, {"", 0.2f, 0.2f, 0.2f}};
    for (int i = 0; i < 8; ++i) {
        const float size = 0.12f + 0.02f * static_cast<float>(i % 3);
        Add(prop, ("ornament" + std::to_string(i)).c_str(), kSlotOrnament,
            {Box({-0.05f, -0.05f, -0.05f}, {0.05f, 0.05f, 0.05f}),
             Box({0.05f, -size * 0.6f, -0.03f}, {0.05f + size * 1.6f, size * 0.6f, 0.03f}),
             Box({-0.05f - size * 1.6f, -size * 0.6f, -0.03f}, {-0.05f, size * 0.6f, 0.03f})},
            colours[i]);
    }
    return prop;
}

Prop BowsAndWeapons() {
    Prop prop;
    const RigMaterial wood{"", 0.55f, 0.35f, 0.15f}, darkWood{"", 0.35f, 0.2f, 0.1f}, steel{"", 0.8f, 0.85f, 0.9f};
    const RigMaterial gold{"", 0.9f, 0.75f, 0.25f}, paper{"", 0.95f, 0.92f, 0.8f}, red{"", 0.8f, 0.2f, 0.2f};
    Add(prop, "spareBlade", kSlotHand, Blade(1.2f, 0.06f), steel);                // 0
    Add(prop, "bowDrawn", kSlotBow, Bow(0.25f, 0.6f), wood);                      // 1 bows up to 200, drawn
    Add(prop, "quiver", kSlotQuiver,                                              // 2
        {Box({-0.12f, -0.55f, -0.12f}, {0.12f, 0.45f, 0.12f}), Box({-0.03f, 0.45f, -0.08f}, {0.03f, 0.7f, -0.02f}),
         Box({-0.03f, 0.45f, 0.02f}, {0.03f, 0.65f, 0.08f})},
        darkWood);
    Add(prop, "arrow", kSlotArrow,                                                // 3 the nocked arrow
        {Box({-0.015f, -0.015f, -0.1f}, {0.015f, 0.015f, 1.5f}), Box({-0.05f, -0.05f, 1.5f}, {0.05f, 0.05f, 1.62f})},
        steel);
    Add(prop, "bladeReversed", kSlotHand,                                         // 4 weapon 100, other grip
        {Box({-0.05f, -0.05f, -0.15f}, {0.05f, 0.05f, 0.25f}), Box({-0.03f, -0.08f, 0.25f}, {0.03f, 0.08f, 1.6f})},
        steel);
    Add(prop, "longSword", kSlotHand, Blade(1.9f, 0.08f), steel);                 // 5 weapon 114
    Add(prop, "spare6", kSlotHand, Blade(0.4f, 0.04f), steel);                    // 6
    Add(prop, "axe", kSlotHand,                                                   // 7 weapon 121
        {Box({-0.04f, -0.04f, -1.6f}, {0.04f, 0.04f, 0.15f}), Box({-0.03f, -0.05f, -1.6f}, {0.03f, 0.4f, -1.2f})},
        darkWood);
    Add(prop, "spare8", kSlotHand, Blade(0.4f, 0.04f), steel);                    // 8
    Add(prop, "cardHolder", kSlotHand,                                            // 9 card style
        {Box({-0.1f, -0.14f, -0.04f}, {0.1f, 0.14f, 0.04f}), Box({-0.08f, 0.14f, -0.03f}, {0.08f, 0.22f, 0.03f})},
        paper);
    Add(prop, "shortSword", kSlotHand, Blade(1.0f, 0.07f), steel);                // 10 weapon 113
    Add(prop, "spear", kSlotHand,                                                 // 11 weapon 120
        {Box({-0.03f, -0.03f, -2.4f}, {0.03f, 0.03f, 0.6f}), Box({-0.02f, -0.08f, -2.75f}, {0.02f, 0.08f, -2.4f})},
        wood);
    Add(prop, "club", kSlotHand,                                                  // 12 weapon 116
        {Box({-0.05f, -0.05f, -0.6f}, {0.05f, 0.05f, 0.15f}), Box({-0.12f, -0.12f, -1.4f}, {0.12f, 0.12f, -0.6f})},
        darkWood);
    Add(prop, "redBow", kSlotBow, Bow(0.1f, 0.2f), red);                          // 13 bows 201, 202 at rest
    Add(prop, "redBowDrawn", kSlotBow, Bow(0.25f, 0.6f), red);                    // 14 bows 201, 202 drawn
    Add(prop, "spare15", kSlotHand, Blade(0.4f, 0.04f), gold);                    // 15
    Add(prop, "spare16", kSlotHand, Blade(0.4f, 0.04f), gold);                    // 16
    Add(prop, "bow", kSlotBow, Bow(0.1f, 0.2f), wood);                            // 17 bows up to 200 at rest
    return prop;
}

Prop FrameDrawnParts() {
    Prop prop;
    Add(prop, "greatSword", kSlotHand, Blade(2.2f, 0.14f), RigMaterial{"", 0.6f, 0.6f, 0.7f});    // 0 weapon 122
    Add(prop, "goldSword", kSlotHand, Blade(1.8f, 0.09f), RigMaterial{"", 0.9f, 0.75f, 0.25f});   // 1 weapon 123
    Add(prop, "darkSword", kSlotHand, Blade(1.8f, 0.1f), RigMaterial{"", 0.25f, 0.2f, 0.35f});    // 2 weapon 124
    Add(prop, "whiteBow", kSlotBow, Bow(0.1f, 0.2f), RigMaterial{"", 0.95f, 0.95f, 0.95f});       // 3 bow 203
    Add(prop, "whiteBowDrawn", kSlotBow, Bow(0.25f, 0.6f), RigMaterial{"", 0.95f, 0.95f, 0.95f});  // 4 drawn
    return prop;
}

}  // namespace

bool WriteHeroineEquipment() {
    bool ok = WriteGameFile(kRibbonModelFile, PropToMqoText(Ornaments()));
    ok = WriteGameFile(BowModelFiles[kBowModelA], PropToMqoText(BowsAndWeapons())) && ok;
    ok = WriteGameFile(BowModelFiles[kBowModelB], PropToMqoText(FrameDrawnParts())) && ok;
    return ok;
}
