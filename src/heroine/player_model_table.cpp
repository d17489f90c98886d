// The heroine model's fixed data.
#include "heroine/player_model_table.h"

#include "heroine/player_state.h"

// These tables get external linkage from the extern declarations in the header; without that
// include, constexpr would make them local to this file. After the heroine's row the order is
// free, since FindPlayableModel searches by character.
constexpr std::array<PlayableModelRow, kPlayableModelCount> PlayableModelRows = {{
    {PlayableCharacterNumber(PlayableCharacterKind::Heroine), ".\\voviva\\newm\\voviva.mv1", 40.0f},
    {PlayableCharacterNumber(PlayableCharacterKind::SecondCharacter), ".\\ikenie\\ikenie00.x", 0.2f},
    {PlayableCharacterNumber(PlayableCharacterKind::ThirdCharacter), ".\\ikenie\\otoko01x.x", 0.2f},
}};
static_assert(PlayableModelRows[0].character == PlayableCharacterNumber(PlayableCharacterKind::Heroine),
              "the start-up loads the heroine's row first");

constexpr const char* kRibbonModelFile = ".\\voviva\\eqp\\ribon01.mqo";
// The order must match kBowModelA (0) and kBowModelB (1), which index it.
constexpr std::array<const char*, kBowModelCount> BowModelFiles = {{
    ".\\voviva\\eqp\\yumi01.mqo",  // kBowModelA
    ".\\voviva\\eqp\\yumi02.mqo",  // kBowModelB
}};

constexpr const char* kShadowPictureFile = ".\\efect\\shadow.png";
constexpr std::array<const char*, kFaceTextureCount> FaceTextureFiles = {{
    "",                            // PlayerFace::None
    ".\\voviva\\newm\\mtx2.png",   // PlayerFace::Melee
    ".\\voviva\\newm\\mtx2b.png",  // PlayerFace::Ranged
}};

// The row's position is the slot number that ChoosePlayerAccessories passes on, so rows cannot be
// reordered. Slots 4 and 6 share bone 107 and the offset and differ only in ha and hc.
constexpr std::array<AttachmentDefaultRow, kAttachmentDefaultCount> AttachmentDefaultRows = {{
    {29, 20.0f, 20.0f, 40.0f, 1.0f, -0.74f, 0.4f},      // 0 head ornament
    {72, 68.0f, 0.0f, 5.0f, 0.1f, -0.05f, 0.0f},        // 1 bow
    {102, 200.0f, 20.0f, -5.0f, -0.36f, -0.02f, -0.99f},  // 2 nocked arrow
    {25, -30.0f, 0.0f, 60.0f, 0.0f, 0.0f, 0.5f},        // 3 quiver
    {107, 60.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},         // 4 weapon in the hand, card holder
    {109, 200.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f},       // 5 weapon tip
    {107, 60.0f, 0.0f, 0.0f, -1.0f, 0.0f, 1.0f},        // 6 weapon in the alternate grip
}};

// The index is the material number in the model. Several materials may share a class, as 7 and 8
// do.
constexpr std::array<std::int8_t, kDefaultMaterialClassCount> DefaultMaterialClassRows = {{
    kMatLoincloth,    // 0
    kMatDefault,      // 1
    kMatChihaya,      // 2
    kMatClothesA,     // 3
    kMatSkin,         // 4
    kMatHair,         // 5
    kMatDefault,      // 6
    kMatClothesB,     // 7
    kMatClothesB,     // 8
    kMatSpiritSword,  // 9
    kMatShoes,        // 10
    kMatCheek,        // 11
    kMatGlow,         // 12
    kMatSkin,         // 13
}};

// A role is not always its mesh number: role 4 is mesh 8 and role 7 is mesh 4.
constexpr std::array<PlayerMeshSlotRow, kPlayerMeshSlotRowCount> PlayerMeshSlotRows = {{
    {1, 1},
    {2, 2},
    {3, 3},
    {4, 8},
    {7, 4},
    {9, 9},
    {13, 13},
}};

constexpr std::array<OutfitColourRow, kOutfitColourCount> OutfitColourRows = {{
    {0.8f, 0.3f, 0.1f, 1.0f, 0.6f, 0.2f, 0.05f, 0.5f},   // 1 red
    {0.1f, 0.3f, 0.8f, 1.0f, 0.05f, 0.2f, 0.6f, 0.5f},   // 2 blue
    {0.8f, 0.8f, 0.2f, 1.0f, 0.6f, 0.6f, 0.1f, 0.5f},    // 3 yellow
    {0.2f, 0.8f, 0.2f, 1.0f, 0.1f, 0.6f, 0.1f, 0.5f},    // 4 green
    {0.8f, 0.8f, 0.8f, 1.0f, 0.4f, 0.4f, 0.4f, 0.5f},    // 5 white
    {0.4f, 0.1f, 0.4f, 1.0f, 0.2f, 0.05f, 0.2f, 0.5f},   // 6 purple
}};

// For clothes A, id 602 gives set 602 - 600 + 1 = 3, yellow, while 606 lies past the run and gives
// set 5, white. The other three classes fall back to set 1, red.
constexpr std::array<OutfitClassRow, kOutfitClassCount> OutfitClassRows = {{
    {kMatClothesA, 3, 600, 5},
    {kMatClothesB, 4, 700, 1},
    {kMatShoes, 5, 800, 1},
    {kMatLoincloth, 6, 900, 1},
}};

// Shoe id 890 lies outside 800 to 805 and would otherwise get red; this row gives it yellow.
constexpr std::array<OutfitAliasRow, kOutfitAliasCount> OutfitAliasRows = {{
    {kMatShoes, 890, 3},
}};

// The mesh cannot be computed from the id: 511 to 515 run in step, but 516 is mesh 7 and 590 is
// mesh 6.
constexpr std::array<OrnamentMeshRow, kOrnamentMeshCount> OrnamentMeshRows = {{
    {511, 1},
    {512, 2},
    {513, 3},
    {514, 4},
    {515, 5},
    {516, 7},
    {590, 6},
}};

// The part is a mesh number in the kBowModelA rows and a frame number in the kBowModelB rows, so
// moving a weapon to the other model changes what its number means.
constexpr std::array<WeaponAccessoryRow, kWeaponAccessoryCount> WeaponAccessoryRows = {{
    {113, kBowModelA, 10},
    {114, kBowModelA, 5},
    {116, kBowModelA, 12},
    {120, kBowModelA, 11},
    {121, kBowModelA, 7},
    {122, kBowModelB, 0},
    {123, kBowModelB, 1},
    {124, kBowModelB, 2},
}};
