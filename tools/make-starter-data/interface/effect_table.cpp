// The colours of the starter effect pictures.
#include "make-starter-data/interface/effect_table.h"

constexpr std::array<Rgba, 6> AnchorColours = {{
    Colour(255, 220, 120),
    Colour(120, 200, 255),
    Colour(140, 255, 160),
    Colour(255, 140, 200),
    Colour(200, 150, 255),
    Colour(255, 255, 200),  // the anchor got
}};

constexpr std::array<Rgba, 8> BulletColours = {{
    Colour(255, 90, 90),
    Colour(90, 160, 255),
    Colour(215, 160, 80),   // earth
    Colour(175, 90, 255),   // dark
    Colour(255, 140, 60),
    Colour(140, 220, 255),  // ice
    Colour(255, 235, 90),   // thunder
    Colour(110, 255, 150),  // wind
}};

constexpr std::array<Rgba, 7> HitColours = {{
    Colour(255, 200, 120),  // the card blast
    Colour(255, 250, 230),  // plain
    Colour(255, 120, 90),   // fire
    Colour(140, 200, 255),  // ice
    Colour(250, 230, 90),   // thunder
    Colour(130, 240, 150),  // wind
    Colour(210, 150, 100),  // earth
}};

constexpr std::array<Rgba, 4> SmallHitColours = {{
    Colour(255, 200, 120),
    Colour(255, 120, 90),
    Colour(140, 200, 255),
    Colour(250, 230, 90),
}};

constexpr std::array<Rgba, 5> ParticleTints = {{
    Colour(255, 255, 255),
    Colour(255, 200, 120),
    Colour(140, 200, 255),
    Colour(160, 255, 160),
    Colour(255, 150, 220),
}};
