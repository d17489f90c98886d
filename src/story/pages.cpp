// The input checks every page shares, and the description lines they show.
#include "story/pages.h"

#include <iterator>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/text_drawing.h"
#include "story/lookup_result.h"

// Shared page input and description text: the decide and cancel tests just read the input globals,
// while the cursor step also sets the cooldown, so a held direction moves one row per cooldown.
bool PageDecidePressed() { return InputCooldown == 0 && InputCodes[kInputButton] == kButtonDecide; }
bool PageCancelPressed() { return InputCooldown == 0 && InputCodes[kInputButton] == kButtonCancel; }

bool StepPageCursorVertical(std::int8_t& cursor, int rows, std::int32_t cooldown) {
    if (InputCooldown != 0 || rows <= 0) return false;
    int step = 0;
    if (DirectionHeld(DirectionCode::Up)) {
        step = -1;
    } else if (DirectionHeld(DirectionCode::Down)) {
        step = 1;
    } else {
        return false;
    }
    // With 3 rows, Up from row 0 gives -1 and wraps to 2, and Down from row 2 gives 3 and wraps to
    // 0.
    int row = cursor >= 0 && cursor < rows ? cursor : 0;
    row += step;
    if (row < 0) row = rows - 1;
    if (row >= rows) row = 0;
    cursor = static_cast<std::int8_t>(row);
    InputCooldown = cooldown;
    SoundEffectRequest = kSoundBack;
    return true;
}

void DrawDescriptionLines(const DescriptionLinePlace* places, std::size_t count) {
    const char* const lines[] = {LookupResult.text1, LookupResult.text2, LookupResult.text3, LookupResult.text4,
                                 LookupResult.text5};
    // A count above five draws just the five texts.
    for (std::size_t i = 0; i < count && i < std::size(lines); ++i) DrawShadowText(places[i].x, places[i].y, lines[i]);
}
