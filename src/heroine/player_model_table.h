#pragma once
// Fixed data of the heroine's model: the model files of the playable characters and of her
// accessories, the accessory slots, the material classes and mesh roles set at asset load, the
// outfit colours and which accessory mesh each equipment id shows.
#include <array>
#include <cstddef>
#include <cstdint>

// The model of each playable character (PlayableCharacterKind) and the scale it is loaded at.
struct PlayableModelRow {
    std::uint8_t character;  // PlayableCharacterKind
    const char* file;
    float scale;
};
inline constexpr std::size_t kPlayableModelCount = 3;
extern const std::array<PlayableModelRow, kPlayableModelCount> PlayableModelRows;  // heroine first

// The accessory models loaded with her assets (at scale 1): the head ornaments
// (PlayerRecord.ribbonModel) and the two bow models by kBowModelA and kBowModelB (below).
extern const char* const kRibbonModelFile;
inline constexpr std::size_t kBowModelCount = 2;
extern const std::array<const char*, kBowModelCount> BowModelFiles;

// The pictures loaded with her model: the shadow under her feet and the face textures by
// PlayerFace (Melee, Ranged; entry 0 for None is unused).
extern const char* const kShadowPictureFile;
inline constexpr std::size_t kFaceTextureCount = 3;
extern const std::array<const char*, kFaceTextureCount> FaceTextureFiles;

// Accessory slot defaults: the bone frame the slot follows, its offset and its rotations in
// half turns.
struct AttachmentDefaultRow {
    std::int32_t boneFrame;
    float x, y, z;
    float ha, hb, hc;
};
inline constexpr std::size_t kAttachmentDefaultCount = 7;
extern const std::array<AttachmentDefaultRow, kAttachmentDefaultCount> AttachmentDefaultRows;

// Material classes (signed bytes, PlayerMaterialClass).
inline constexpr std::int8_t kMatDefault = 0;
inline constexpr std::int8_t kMatSkin = 1;
inline constexpr std::int8_t kMatHair = 2;
inline constexpr std::int8_t kMatSpiritSword = 3;
inline constexpr std::int8_t kMatMomi = 4;
inline constexpr std::int8_t kMatLoincloth = 5;
inline constexpr std::int8_t kMatShoes = 6;
inline constexpr std::int8_t kMatClothesA = 7;
inline constexpr std::int8_t kMatClothesB = 8;
inline constexpr std::int8_t kMatGlow = 10;
inline constexpr std::int8_t kMatChihaya = 11;
inline constexpr std::int8_t kMatCheek = 12;

// The class of each of the heroine model's first materials at asset load.
inline constexpr std::size_t kDefaultMaterialClassCount = 14;
extern const std::array<std::int8_t, kDefaultMaterialClassCount> DefaultMaterialClassRows;

// Mesh roles: PlayerMeshSlots[role] := mesh.
struct PlayerMeshSlotRow {
    std::int32_t role;
    std::int8_t mesh;
};
inline constexpr std::size_t kPlayerMeshSlotRowCount = 7;
extern const std::array<PlayerMeshSlotRow, kPlayerMeshSlotRowCount> PlayerMeshSlotRows;

// Outfit colour sets 1..6 (row 0 is set 1).
struct OutfitColourRow {
    float dr, dg, db, da;  // diffuse
    float er, eg, eb, ea;  // emissive
};
inline constexpr std::size_t kOutfitColourCount = 6;
extern const std::array<OutfitColourRow, kOutfitColourCount> OutfitColourRows;
// Clothes a take a slightly greener yellow (set 3).
inline constexpr float kClothesAYellowRed = 0.7f;

// Which equipment slot of the current style's set colours a material class: ids firstId to
// firstId + 5 pick sets 1 to 6, any other id the fallback set.
struct OutfitClassRow {
    std::int8_t materialClass;
    std::int32_t equipSlot;
    std::int32_t firstId;
    std::int32_t fallbackSet;
};
inline constexpr std::size_t kOutfitClassCount = 4;
extern const std::array<OutfitClassRow, kOutfitClassCount> OutfitClassRows;
// Ids outside the run that still pick a set.
struct OutfitAliasRow {
    std::int8_t materialClass;
    std::int32_t id;
    std::int32_t set;
};
inline constexpr std::size_t kOutfitAliasCount = 1;
extern const std::array<OutfitAliasRow, kOutfitAliasCount> OutfitAliasRows;

// Head ornament id -> mesh of the ribbon model (any other id: mesh 0).
struct OrnamentMeshRow {
    std::int32_t id;
    std::int32_t mesh;
};
inline constexpr std::size_t kOrnamentMeshCount = 7;
extern const std::array<OrnamentMeshRow, kOrnamentMeshCount> OrnamentMeshRows;

// Melee weapon id -> what of which accessory model shows in the hand (other ids: nothing).
inline constexpr std::int32_t kBowModelA = 0;
inline constexpr std::int32_t kBowModelB = 1;
struct WeaponAccessoryRow {
    std::int32_t id;
    std::int32_t model;  // kBowModelA: a mesh; kBowModelB: a frame
    std::int32_t part;
};
inline constexpr std::size_t kWeaponAccessoryCount = 8;
extern const std::array<WeaponAccessoryRow, kWeaponAccessoryCount> WeaponAccessoryRows;
