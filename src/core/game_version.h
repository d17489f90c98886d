#pragma once

inline constexpr const char* kGameTitle = "Kelvane　零　Tarvo版";
