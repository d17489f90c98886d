#pragma once
// The ids of the pictures the UI loads one at a time: the menu picture (SetMenuPicture) and the
// full-screen background (LoadBackgroundImage), named after the pictures they load.
#include <cstdint>

// The menu pictures; 0 is none.
enum class PortraitId : std::int32_t {
    None = 0,
    ShrineMaiden = 3,
    Yoya = 5,
    Hatsushima1 = 10,
    Hatsushima2 = 11,
    CardA = 20,
    CardB = 21,
    Nagi = 30,
    Hime = 40,
    Episodes = 80,
    PadGuideJapanese = 81,
    PadGuideEnglish = 82,
};
inline constexpr std::int32_t PortraitNumber(PortraitId id) { return static_cast<std::int32_t>(id); }
