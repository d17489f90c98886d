#pragma once
// The system settings block, the configuration and the developer record, with their files.
#include <array>
#include <cstdint>

// 29 signed bytes: byte 3 the language (1 English, else Japanese), 10-14 the volumes (0-127), ...
inline std::array<std::int8_t, 29> SystemSettings{};
