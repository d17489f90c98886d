#pragma once
// The fixed lines of text of skill pages.
#include <array>

#include "core/screen_text_row.h"

// What the skill page is for.
extern const std::array<ScreenTextRow, 3> SkillPageHelp;
