#pragma once
// What a placed card does when it bursts, by card. Cards without a row do nothing of their
// own, follow up with nothing, make the plain blast 250/260 and grow it the small way.
#include <array>
#include <cstdint>

#include "combat/shot_kinds.h"

struct CardBurstRow {
    std::int32_t card;
    std::int32_t particle;        // at the card (0 none)
    float particleLift;           // added to y for that particle
    std::int32_t sound;           // SoundEffectRequest (0 none)
    std::int32_t secondParticle;  // after the sound (0 none)
    std::int32_t groundParticle;  // replaces both particles for a card lying on the ground (0 none)
    ShotKind ringShot;            // SpawnShot kind at y + 50 (Free: none)
    std::int32_t swingTrail;      // 1: adds a point to the swing trail
    std::int32_t followUp;        // card style: extra of the follow-up card shot, -1 none
    std::int32_t followUpOffGroundOnly;  // 1: no follow-up for a card lying on the ground
    std::int32_t blastOffset;     // added to blast kind 250 / 260
    std::int32_t largeBlast;      // 1: grows by 60 a step up to 1200, else 20 up to 400
    std::int32_t pull;            // 1: pulls the heroine toward the card
};

extern const std::array<CardBurstRow, 20> kCardBurstTable;
