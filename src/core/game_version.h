#pragma once
// The game's title and version.

inline constexpr const char* kGameTitle = "Kelvane　零　Tarvo版";
// The program's version (the build sets it from the project's).
#ifndef KELVANE_VERSION
#define KELVANE_VERSION "0.0.0"
#endif
inline constexpr const char* kGameVersion = KELVANE_VERSION;
