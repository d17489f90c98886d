#pragma once
// A checksum of the state that play changes: where she is and what she does, her gauges and
// money, her deck and cards, the enemies, the pools, the random roll's cursors, the room, its
// objects and the page, the camera's turn and the frame loop's request, curtain and cooldown.
// Two runs that play the same give the same checksums frame for frame; a change of behaviour
// shows up as the first frame where they part.
#include <cstdint>
#include <string>

std::uint64_t GameStateChecksum();

// The checksum with the few values a reader wants to see when two runs part, e.g.
// "area 1 room 10 page 0 state 11 hp 30/30 money 0 enemies 3 sum 0123456789abcdef".
std::string DescribeGameState();
