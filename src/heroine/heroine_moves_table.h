#pragma once
// Fixed data of the heroine's moves: the dodge cooldown by AGI level, the hit rows of the
// melee strikes, the card lists the air moves spend and the bow's sound by card.
#include <array>
#include <cstdint>

#include "combat/shot_kinds.h"
#include "heroine/guard_modes.h"
#include "heroine/player_state_id.h"

// Frames of DodgeCooldown set while a ground dodge runs, by the AGI level 0..8 (above 8: 0).
inline constexpr int kDodgeCooldownLevels = 9;
extern const std::array<std::int8_t, kDodgeCooldownLevels> DodgeCooldownByAgi;

// A strike of melee stance 0 that becomes dangerous on one frame of its state.
struct MeleeHitRow {
    PlayerStateId state;
    std::int32_t time;         // the pltime of the dangerous frame
    std::int32_t arousalTime;  // the same in Arousal
    float ahead;               // the attack point: position + facing x ahead ...
    float height;              // ... and this much higher
    GuardMode mode;            // MeleeHitMode
    std::int32_t frames;       // MeleeHitTimer
};
inline constexpr int kMeleeHitRows = 6;
extern const std::array<MeleeHitRow, kMeleeHitRows> MeleeHitRows;

// One entry of a spend list: a card range (inclusive) and the shot its use spawns.
struct CardSpendRow {
    std::int32_t first;
    std::int32_t last;
    ShotKind shot;
};
inline constexpr int kAirJumpSpendRows = 3;
extern const std::array<CardSpendRow, kAirJumpSpendRows> AirJumpSpendRows;
inline constexpr int kAirDashSpendRows = 8;
extern const std::array<CardSpendRow, kAirDashSpendRows> AirDashSpendRows;
extern const std::array<CardSpendRow, kAirDashSpendRows> AirLungeSpendRows;
inline constexpr int kChargedSpinSpendRows = 5;
extern const std::array<CardSpendRow, kChargedSpinSpendRows> ChargedSpinSpendRows;

// The sound an arrow requests by the card it carries (cards not listed request none).
struct BowSoundRow {
    std::int32_t card;
    std::int32_t sound;
};
inline constexpr int kBowSoundRows = 10;
extern const std::array<BowSoundRow, kBowSoundRows> BowSoundRows;
