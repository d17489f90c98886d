#pragma once
// The rooms the code tests by number, each with its area (a room number means something only
// within its area) and the name the room catalogue gives it.
#include <cstdint>

inline constexpr std::int32_t kCaveSteppingStonesFirst = 10;  // Cave, 10 and up: "Oni's stepping stone"
inline constexpr std::int32_t kYokochouSecondBlock = 11;       // TsukumoYokochou: "2 Chome"
inline constexpr std::int32_t kUlvarenWestConnectingCorridor = 9;
inline constexpr std::int32_t kUlvarenEastConnectingCorridor = 19;
inline constexpr std::int32_t kUlvarenQueensTowerEntrance = 23;
inline constexpr std::int32_t kUlvarenQueensTowerMiddle = 27;
inline constexpr std::int32_t kUlvarenThirdFloorCorridor = 35;   // "3F Corridor"
inline constexpr std::int32_t kUlvarenThirdFloorCorridorB = 36;  // "3F Corridor B"
inline constexpr std::int32_t kShrineEnding = 30;                // Shrine: "Ending"
inline constexpr std::int32_t kGlassCorridorRoom2 = 2;           // UlvarenGlassCorridor: "Corridor of glass"
inline constexpr std::int32_t kInnermostRoom5 = 5;               // UlvarenInnermost: "Ulvaren"
