#pragma once
// Equipment by id, as EquipmentSets, OwnedEquipment and the shop's equipment list hold them
// (0 is none), and the slot classes of equipment.
#include <cstdint>

// The ids the game tests by name, named after story/equipment_table.cpp, which holds every id.
enum class EquipmentId : std::int32_t {
    Maigami = 100,                  // the soul blade the heroine starts with
    TirNaNog = 113,
    PoleHammer = 120,
    GoldBlade = 121,
    ShukuTiSword = 122,
    CaneOfAFlame = 123,
    KagariTokiyomiHimeBlade = 124,
    MaigamiBow = 200,
    BowOfOniHime = 201,
    CatalpaBow = 202,
    SoulBowOfDoubleTusks = 203,
    KaguraBell = 300,
    KaguraBellInTheAir = 301,       // card style is taken in the air
    Spectacles = 590,
    ClockRabbitHairOrnament = 591,  // shows the boss battle timer
    GoldStrawSandals = 890,         // no experience, double money
};
inline constexpr std::int32_t EquipmentNumber(EquipmentId id) { return static_cast<std::int32_t>(id); }
inline constexpr bool IsEquipment(std::int32_t id, EquipmentId is) { return id == EquipmentNumber(is); }

// The slot classes of equipment, as the equipment rows and LookupResult.statB after
// GetEquipmentInfo hold them: which slot of an equipment set an item may go into.
enum class EquipmentSlotKind : std::int32_t {
    None = 0,
    Halberd = 1,
    Bow = 2,
    KaguraBell = 3,
    HeadOrnament = 10,  // or a special item
    UpperGarment = 11,
    Hakama = 12,
    Sandals = 13,
    Underwear = 14,
    HairDye = 15,
};
inline constexpr std::int32_t EquipmentSlotNumber(EquipmentSlotKind kind) { return static_cast<std::int32_t>(kind); }
