// The built-in KeyCodeTable, used while no configuration file gives one.
#include "core/key_code_defaults.h"

#include "core/frame_state.h"

// One byte per line: byte number, key, button code given.
constexpr std::array<std::int8_t, 19> DefaultKeyCodeTable{{
    0,   //  0 (not read)
    0,   //  1 (not read)
    0,   //  2 (not read)
    0,   //  3 (not read)
    0,   //  4 (not read)
    0,   //  5 (not read)
    0,   //  6 (not read)
    0,   //  7 (not read)
    26,  //  8 Z and Enter: decide
    24,  //  9 X: cancel
    3,   // 10 C: jump
    0,   // 11 F: nothing beyond its lock-on action
    0,   // 12 (not read)
    0,   // 13 (not read)
    17,  // 14 Q: menu
    0,   // 15 (not read)
    0,   // 16 (not read)
    28,  // 17 left Shift: camera turn with the arrows
    0,   // 18 (not read)
}};

void SetDefaultKeyCodeTable() { KeyCodeTable = DefaultKeyCodeTable; }
