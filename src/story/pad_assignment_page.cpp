// The pad-assignment page (70), worked with the mouse.
#include "story/pad_assignment_page.h"

#include <cstdio>

#include "core/colours.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "story/pad_assignment_page_table.h"
#include "story/pad_assignment_page_texts_table.h"
#include "story/pages.h"
#include "story/settings_files.h"
#include "world/area_state.h"

namespace {

// Draws the page and takes its input in one pass: each button is tested by the call that draws it,
// and a click sets InputCooldown, which makes the later checks of that frame fail. PageCursor is
// the state the steps share: at 0 the page offers to leave, otherwise it names the function that
// takes the next pad code. Bindings and presets change PadAssignment in memory, and LeavePage
// saves the configuration. The language switch saves its own setting at once.
constexpr int kFunctionFirst = 1;
constexpr int kFunctionLast = 29;
constexpr int kPresetXbox = 2;
constexpr std::int32_t kCooldownOption = 32;
constexpr int kSoundCaptured = SoundNumber(BaseSoundId::Thunder2);
constexpr int kSoundIdLeave = SoundNumber(SoundId::Saveon);
constexpr std::int8_t kTitleConfigRow = 2;
constexpr int kTypeWide = 2;
constexpr int kTypeSquare = 1;
constexpr int kWriteFailedX = 440;
constexpr int kWriteFailedY = 48;

std::uint32_t Rgb(int r, int g, int b) { return GetColorCode(r, g, b); }

// A click: the left mouse button held over the button just drawn, while the cooldown is 0.
bool Clicked(std::int32_t result) { return result == 1 && InputCooldown == 0; }

// The button is drawn even while the cooldown runs, because the cooldown is tested on the result
// of the draw call.
bool Clicked(std::int32_t type, std::int32_t x, std::int32_t y, const char* caption) {
    return Clicked(DrawButtonWithMouse(type, x, y, 0, caption));
}

// Null means that no row has PageCursor as its function, so callers must test the pointer before
// using it.
const PadFunctionRow* SelectedRow() {
    for (const PadFunctionRow& r : PadFunctionRows) {
        if (r.function == PageCursor) return &r;
    }
    return nullptr;
}

void DrawHeader() {
    DrawScreenTexts(PadPageUsage);
    DrawWindowFrame(16, 64, 21, 14);
    DrawShadowTextLocalized(80, 80, "パッド設定（アナログレバーがあるパッド専用の設定)", "Analog laver game controller");
    DrawUiSprite(231, 48, 80, 3);
}

void DrawLegend() {
    DrawUiSprite(UiSpriteKind::ButtonGlyph, 500, 192, 0);
    DrawShadowTextLocalized(532, 200, "＝決定", "=Decide");
    DrawUiSprite(UiSpriteKind::ButtonGlyph, 500, 256, 1);
    DrawShadowTextLocalized(532, 264, "＝ｷｬﾝｾﾙ", "=CANCEL");
}

// The functions in table order; a click on one selects it.
void FunctionButtons() {
    // After a click the loop goes on, so the remaining rows are still drawn; the cooldown just set
    // keeps them from taking the same click.
    for (const PadFunctionRow& r : PadFunctionRows) {
        if (r.glyph >= 0) DrawUiSprite(UiSpriteKind::ButtonGlyph, r.glyphX, r.glyphY, r.glyph);
        if (Clicked(kTypeWide, r.buttonX, r.buttonY, r.caption)) {
            SoundEffectRequest = kSoundDecide;
            InputCooldown = kCooldownAction;
            PageCursor = r.function;
        }
        // PadAssignment is indexed by function number, not by the row's place in the table.
        DrawPadCell(r.fieldX, r.fieldY, PadAssignment[r.function]);
        if (r.function == GameFunctionNumber(GameFunctionId::RightDeck)) DrawLegend();
    }
}

// The caller goes on drawing the rest of the page after this returns. The cooldown set here keeps
// those controls from acting in the same frame.
void LeavePage() {
    ShowPage(PageId::Title);
    SoundEffectRequest = kSoundDecide;
    InputCooldown = kCooldownAction;
    PageStep = 0;
    // PageCursor means a function here but a row on the title. UpdateMenus tests the title after
    // this page, so the value must be right before this frame ends.
    PageCursor = kTitleConfigRow;
    SettingsWriteFailedNotice = 0;
    // The page is gone: the title says when the configuration could not be written.
    NoticeIfNotSaved(SaveConfigData());
    SoundIdRequest = kSoundIdLeave;
}

void NothingSelected() {
    DrawScreenTexts(PadStepsNothingSelected);
    // Clicked also draws the button, so it is called before the cancel test and not behind it,
    // where a pressed key would skip the drawing.
    const bool done = Clicked(kTypeWide, 480, 480, "Done");
    if (done || (InputCooldown == 0 && InputCodes[kInputButton] == kButtonCancel)) LeavePage();
}

void FunctionSelected() {
    DrawScreenTexts(PadStepsFunctionSelected);
    DrawShadowTextYellowLocalized(360, 512 + AnimFrame, "確定", "Confirm");
    if (Clicked(kTypeWide, 360, 480, "OK")) {
        SoundEffectRequest = kSoundDecide;
        InputCooldown = kCooldownAction;
        PageCursor = 0;
        // Leaving here keeps a pad button held during the click on OK from being looked at for a
        // function that is no longer selected.
        return;
    }
    // The pressed code comes back in ScratchInt. Code 0 is not bound here, and the function stays
    // selected after a capture, so another press replaces the code once the cooldown is over.
    GetPressedPadCode();
    if (ScratchInt > 0 && InputCooldown == 0) {
        SoundEffectRequest = kSoundCaptured;
        InputCooldown = kCooldownAction;
        BindPadFunction(PageCursor, static_cast<std::int8_t>(ScratchInt));
    }
}

void DeveloperReadout() {
    // Read again here because FunctionSelected, the other caller, does not run while nothing is
    // selected.
    GetPressedPadCode();
    DrawNumberSmall(160, 400, ScratchInt, 0);
    const std::uint32_t colour = ColourCode(kPaleYellow);
    // One index runs through two arrays, PadFunctionHeld on the right and PadCodeHeld on the left,
    // with lines from y 60 for 1 to y 620 for 29.
    for (int f = kFunctionFirst; f <= kFunctionLast; ++f) {
        DrawFormattedText(720, 20 * f + 40, colour, "押[%d]%d", f, static_cast<int>(PadFunctionHeld[f]));
        DrawFormattedText(0, 20 * f + 40, colour, "pus[%d]%d", f, static_cast<int>(PadCodeHeld[f]));
    }
}

void Presets() {
    DrawScreenTexts(PadPresetLabels);
    // Just presets 0 and 1 have a button, at x 80 and 160; preset 2 is applied by the switch in
    // PadType. Both buttons also set the type back to direct.
    for (int preset = 0; preset < 2; ++preset) {
        if (Clicked(kTypeWide, 80 + 80 * preset, 504, preset == 0 ? "E type" : "PStype")) {
            SoundEffectRequest = kSoundDecide;
            InputCooldown = kCooldownOption;
            PadOptions[kPadOptionType] = kPadTypeDirect;
            ApplyPadPreset(preset);
        }
    }
}

void PadType() {
    DrawScreenTexts(PadTypeLabels);
    const bool clicked = Clicked(kTypeSquare, 608, 140, "　");
    // Drawn before the click is handled, so the new word appears in the next frame.
    DrawText(644, 148, PadOptions[kPadOptionType] == kPadTypeX ? "Yes" : "No", ColourCode(kWhite));
    if (!clicked) return;
    SoundEffectRequest = kSoundDecide;
    InputCooldown = kCooldownOption;
    // Turning the type on overwrites assignments with the preset's codes. Turning it off changes
    // the type alone and leaves those codes in place.
    if (PadOptions[kPadOptionType] == kPadTypeDirect) {
        PadOptions[kPadOptionType] = kPadTypeX;
        ApplyPadPreset(kPresetXbox);
    } else {
        PadOptions[kPadOptionType] = kPadTypeDirect;
    }
}

void PadUse() {
    DrawScreenTexts(PadUseLabels);
    const bool clicked = Clicked(kTypeSquare, 32, 564, "　");
    // The option is stored as "off": 1 means the pad is not used, and other values count as ON, so
    // a click on them stores 1.
    const bool off = PadOptions[kPadOptionOff] == 1;
    DrawText(off ? 34 : 38, 572, off ? "OFF" : "ON", Rgb(0, 0, 0));
    if (!clicked) return;
    SoundEffectRequest = kSoundDecide;
    InputCooldown = kCooldownOption;
    PadOptions[kPadOptionOff] = off ? 0 : 1;
}

void Language() {
    DrawScreenTexts(PadLanguageLabels);
    if (!Clicked(kTypeSquare, 640, 4, "　")) return;
    SoundEffectRequest = kSoundDecide;
    InputCooldown = kCooldownAction;
    SetLanguage(LookupLanguageIsEnglish() ? LanguageId::Japanese : LanguageId::English);
    // A successful save also clears the notice left by an earlier failed one.
    SettingsWriteFailedNotice = SaveSystemData() ? 0 : 1;
}

}  // namespace

void DrawPadCell(std::int32_t x, std::int32_t y, std::int32_t padCode) {
    DrawRectangle(x + 2, y + 18, x + 62, y + 22, Rgb(150, 150, 150), 1);
    switch (padCode) {
        case 20: DrawShadowText(x, y, "POV.←"); return;
        case 21: DrawShadowText(x, y, "POV.→"); return;
        case 22: DrawShadowText(x, y, "POV.↑"); return;
        case 23: DrawShadowText(x, y, "POV.↓"); return;
        default: break;
    }
    if (padCode >= 0) {
        DrawNumberSmall(x - 32, y, padCode, 0);
    } else {
        // A negative byte (a damaged configuration file) has no digits: show it as text.
        char text[16];
        // A 32-bit number needs at most 11 characters and the closing zero, so 16 bytes hold it.
        std::snprintf(text, sizeof text, "%d", static_cast<int>(padCode));
        DrawShadowText(x, y, text);
    }
}

// For example, function 5 holds 3 and function 9 holds 7: binding 5 to 7 gives 9 the code 3. The
// old code must be read before it is overwritten. Binding a function to the code it already has
// changes nothing.
void BindPadFunction(int function, std::int8_t padCode) {
    if (function < kFunctionFirst || function > kFunctionLast) return;
    const std::int8_t old = PadAssignment[function];
    PadAssignment[function] = padCode;
    for (int other = kFunctionFirst; other <= kFunctionLast; ++other) {
        if (other != function && PadAssignment[other] == padCode) PadAssignment[other] = old;
    }
}

// Codes are written directly, without the exchange of BindPadFunction, so a function kept by -1
// can share a code with one that was written. An unknown preset changes nothing.
void ApplyPadPreset(int preset) {
    if (preset < 0 || preset >= kPadPresetCount) return;
    for (int f = 0; f < kPadPresetFunctions; ++f) {
        const std::int8_t code = PadPresetCodes[f][preset];
        if (code >= 0) PadAssignment[f] = code;
    }
}

void UpdatePadAssignmentPage() {
    // Only the fifteen functions of the page can wait for a button; any other cursor value
    // (none of them reachable by the page itself) counts as nothing selected.
    if (SelectedRow() == nullptr) PageCursor = 0;

    DrawHeader();
    // Drawn before the function buttons take clicks, so a new selection is highlighted from the
    // next frame on.
    if (const PadFunctionRow* r = SelectedRow()) DrawUiSprite(r->highlightSprite, r->highlightX, r->highlightY, AnimFrame);
    FunctionButtons();
    // FunctionButtons may just have changed PageCursor, so the matching steps show in the same
    // frame, while the cooldown holds off the capture.
    if (PageCursor == 0) {
        NothingSelected();
    } else {
        FunctionSelected();
    }
    if (DebugOverlayIs(DebugOverlay::Readouts)) DeveloperReadout();
    Presets();
    PadType();
    PadUse();
    Language();
    // Beside the header while the language switch could not write the language (it holds for
    // this run).
    if (SettingsWriteFailedNotice == 1) DrawCouldNotSave(kWriteFailedX, kWriteFailedY);
}
