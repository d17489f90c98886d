#pragma once
// Number text of the data files.
#include <cstdint>

// A sign ("-" for a negative value, "+" otherwise, none when signMode is -1) and four
// digits of the magnitude, thousands to units; a magnitude of 10000 or more gives "x" in
// place of the thousands digit. Written into FormatWorkBuffer, copied into
// FormatResultBuffer, which is returned (valid until the next use of either buffer).
const char* FormatSigned4(std::int32_t value, std::int32_t signMode);
