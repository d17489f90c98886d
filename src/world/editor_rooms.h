#pragma once
// The rooms made with the map editor (areas 200 and up): their definition only picks the
// models, the look and the music and places the enemies there from the start; floors,
// walls and objects come from the room files. DefineEditorMadeRoom (room_definitions.h)
// runs it; an area or room without a row keeps every value area entry reset.
#include <cstdint>

// The footstep sounds [0..3] every room of the area starts from: (30, 35, 49, 49) in area
// 200, (48, 48, 30, 35) in area 209; other areas keep the reset table.
void ApplyEditorAreaFootSounds(std::int32_t area);
