// Where the pages show the lines of a content description.
#include "story/description_lines_table.h"

// x, y of text1, text2, ...
constexpr std::array<DescriptionLinePlace, 4> CardDescriptionLines = {{
    {40, 490},
    {96, 520},
    {96, 540},
    {96, 560},
}};

constexpr std::array<DescriptionLinePlace, 3> ItemDescriptionLines = {{
    {96, 490},
    {96, 530},
    {96, 560},
}};

constexpr std::array<DescriptionLinePlace, 5> EquipmentDescriptionLines = {{
    {80, 490},
    {80, 515},
    {80, 535},
    {80, 555},
    {80, 575},
}};
