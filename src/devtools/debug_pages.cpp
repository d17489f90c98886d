// Developer overlays for tuning models while the game runs (developer mode only).
#include "devtools/debug_pages.h"

#include <cstdio>
#include <numbers>

#include "combat/combat_state.h"
#include "core/colours.h"
#include "core/frame_state.h"
#include "core/settings_state.h"
#include "core/ui_images.h"
#include "devtools/debug_pages_table.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit.h"

namespace {

// Draws tuning panels and handles their clicks in the same call, so a page keeps no state of its
// own between frames. A click changes shared game state at once, then Acted requests a sound and
// starts InputCooldown, which silences the later PageButton calls of that frame as well. The two
// material pages share PageAuxC as their list scroll and place their rows through MaterialRowY.
// The accessory page instead turns its edited numbers into a matrix and stores it for the slot.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::int32_t kSoundBack = SoundNumber(BaseSoundId::Nonocan);

// The mouse button held over the button (1 left, 2 right) while InputCooldown is 0, else 0.
int PageButton(ButtonType type, std::int32_t x, std::int32_t y, const char* caption) {
    // The button is drawn before the cooldown is tested; testing first would make the buttons
    // vanish while clicks are being held off.
    const std::int32_t click = DrawButtonWithMouse(type, x, y, 0, caption);
    if (InputCooldown != 0) return 0;
    return (click == 1 || click == 2) ? click : 0;
}

// Called after a click has been carried out. A button that stays held acts again once the cooldown
// is back at 0, so the value sets the repeat rate: 6 for tuning steps, 32 for switching views.
void Acted(std::int32_t cooldown) {
    SoundEffectRequest = kSoundBack;
    InputCooldown = cooldown;
}

// The shadow goes first so that the main text covers it where the two overlap.
void ShadowedLine(int x, int y, std::uint32_t main, std::uint32_t shadow, const char* text) {
    DrawText(x + 2, y + 2, text, shadow);
    DrawText(x, y, text, main);
}

// "16～": the material list scroll, 15 rows a step, 0..45.
void RunListScrollButton() {
    const int click = PageButton(ButtonType::Wide, 320, 0, "16～");
    if (click == 1) {
        // The sum is made and limited as an int before it is narrowed, so the stops are 0, 15, 30
        // and 45. A click at the end changes nothing but still sounds and starts the cooldown.
        PageAuxC = static_cast<std::int8_t>(PageAuxC + 15 > 45 ? 45 : PageAuxC + 15);
        Acted(16);
    } else if (click == 2) {
        PageAuxC = static_cast<std::int8_t>(PageAuxC - 15 < 0 ? 0 : PageAuxC - 15);
        Acted(16);
    }
}

// Rows are 64 pixels apart and one scroll unit is half a row, so a step of 15 moves the list 480
// pixels. Material 10 at scroll 15 lands at 20 + 640 - 480 = 180. Rows outside the panel get
// negative or large values and are still processed.
std::int32_t MaterialRowY(int material) { return 20 + 64 * material - 32 * PageAuxC; }

// The number, name and four colour swatches of one material row.
void DrawMaterialRow(int model, int material, std::int32_t y) {
    DrawFormattedText(520, y, ColourCode(kCyan), "材:%d", material);
    ShadowedLine(540, y + 32, ColourCode(kWhite), GetColorCode(0, 0, 0),
                 GetModelMaterialName(model, material));
    // This order is the left-to-right order of the swatches: diffuse, ambient, specular, emissive.
    const ColorF colours[4] = {
        GetModelMaterialDiffuse(model, material), GetModelMaterialAmbient(model, material),
        GetModelMaterialSpecular(model, material), GetModelMaterialEmissive(model, material)};
    for (int k = 0; k < 4; ++k) {
        const int x = 564 + 16 * k;
        DrawRectangle(x, y + 4, x + 14, y + 28, MaterialSwatchColour(colours[k]), 1);
    }
}

}  // namespace

// Each new factor is multiplied on the left, so the one added last acts first on a point. The
// scale therefore acts last and shrinks the translation too: an offset of 20 moves the accessory
// by 0.2. The angles are in units of pi with a quarter-turn bias on two of them, so ha = 0.5 and
// hb = -0.5 mean no rotation. A slot out of range gives the identity instead of reading past the
// arrays.
Mat4 BuildAttachmentSlotMatrix(int slot) {
    if (slot < 0 || slot >= kAttachmentSlots) return MakeIdentityMatrix();
    const float ha = AttachmentParams.ha[slot];
    const float hb = AttachmentParams.hb[slot];
    const float hc = AttachmentParams.hc[slot];
    Mat4 m = MakeIdentityMatrix();
    m = MultiplyMatrix(MakeScaleMatrix(Vec3{0.01f, 0.01f, 0.01f}), m);
    m = MultiplyMatrix(MakeTranslationMatrix(Vec3{AttachmentParams.x[slot], AttachmentParams.y[slot],
                                                  AttachmentParams.z[slot]}),
                       m);
    m = MultiplyMatrix(MakeRotationX(ha * kPi - kPi / 2.0f), m);
    m = MultiplyMatrix(MakeRotationY(hb * kPi + kPi / 2.0f), m);
    m = MultiplyMatrix(MakeRotationX(hc * kPi), m);
    return m;
}

// Classes such as 0 and 9 have no row, so callers must test for nullptr before drawing the name.
const char* MaterialClassName(std::int32_t colourClass) {
    for (const MaterialClassNameRow& row : kMaterialClassNames) {
        if (row.colourClass == colourClass) return row.name;
    }
    return nullptr;
}

// A component of 1.0 becomes 256, one above the byte range, and relies on GetColorCode to limit
// it. For example r 1.0, g 0.5, b 0 is passed as (256, 0, 128).
std::uint32_t MaterialSwatchColour(ColorF colour) {
    return GetColorCode(static_cast<int>(256.0f * colour.r), static_cast<int>(256.0f * colour.b),
                        static_cast<int>(256.0f * colour.g));
}

// Buttons are handled before the numbers are printed, so a click shows its new value in the same
// frame.
void DrawAccessoryTuningPage() {
    if (!IsDeveloperMode()) return;
    DrawWindowFrame(8, 8, 7, 20);
    const std::uint32_t white = ColourCode(kWhite);
    for (int s = 0; s < kTunedAttachmentSlots; ++s) {
        const std::int32_t y = 20 + 80 * s;
        DrawText(520, y, kAttachmentSlotLabels[s].label, white);

        bool changed = false;
        // Runs one button: left passes +1 to `apply`, right passes -1. Because Acted starts the
        // cooldown, at most one value on the page changes per frame.
        auto step = [&](std::int32_t x, const char* caption, auto apply) {
            const int click = PageButton(ButtonType::Square, x, y, caption);
            if (click == 0) return;
            apply(click == 1 ? 1 : -1);
            Acted(6);
            changed = true;
        };
        step(520, "部", [&](int d) { AttachmentParams.boneFrame[s] += d; });
        // Offsets are stored before the 0.01 scale, so one click moves the accessory by 0.2.
        step(560, "前", [&](int d) { AttachmentParams.x[s] += 20.0f * d; });
        step(600, "横", [&](int d) { AttachmentParams.y[s] += 20.0f * d; });
        step(640, "高", [&](int d) { AttachmentParams.z[s] += 20.0f * d; });
        // Angles count in units of pi, so one click of 0.01 turns by 1.8 degrees.
        step(696, "ha", [&](int d) { AttachmentParams.ha[s] += 0.01f * d; });
        step(730, "hb", [&](int d) { AttachmentParams.hb[s] += 0.01f * d; });
        step(764, "hc", [&](int d) { AttachmentParams.hc[s] += 0.01f * d; });

        char line[128];
        std::snprintf(line, sizeof line, "部:%d cx:%d cy:%d cz:%d", AttachmentParams.boneFrame[s],
                      static_cast<int>(AttachmentParams.x[s]), static_cast<int>(AttachmentParams.y[s]),
                      static_cast<int>(AttachmentParams.z[s]));
        ShadowedLine(458, 50 + 80 * s, white, GetColorCode(0, 0, 0), line);
        DrawFormattedText(420, 76 + 80 * s, ColourCode(kLavender), "ha:%f hb:%f hc:%f",
                          AttachmentParams.ha[s], AttachmentParams.hb[s], AttachmentParams.hc[s]);

        // The matrix is rebuilt only after an edit; otherwise the stored one stays as it is. The
        // bone frame number is no part of it, so changing just that gives the same matrix.
        if (changed) {
            FrameLocalWorldMatrix = BuildAttachmentSlotMatrix(s);
            AttachmentMatrices[s] = FrameLocalWorldMatrix;
        }
    }
}

void DrawPlayerMaterialPage() {
    if (!IsDeveloperMode()) return;
    DrawWindowFrame(8, 8, 7, 20);
    const int model = PlayerRecord.model;
    RunListScrollButton();
    const int count = GetModelMaterialCount(model);
    DrawFormattedText(16, 180, ColourCode(kLightGrey), "材質数:%d", count);
    for (int m = 0; m < count; ++m) {
        const std::int32_t y = MaterialRowY(m);
        // Materials past the class table have no class: they are listed without one.
        const bool hasClass = m < kPlayerMaterialSlots;
        // The button is drawn for rows without a class too, which keeps the list uniform;
        // `hasClass` then keeps the click from indexing past PlayerMaterialClass.
        const int click = PageButton(ButtonType::Long, 640, y, "");
        if (hasClass && click != 0) {
            PlayerMaterialClass[m] = static_cast<std::int8_t>(PlayerMaterialClass[m] + (click == 1 ? 1 : -1));
            Acted(8);
        }
        DrawMaterialRow(model, m, y);
        if (hasClass) {
            DrawFormattedText(644, y + 4, GetColorCode(0, 0, 255), "効:%d", PlayerMaterialClass[m]);
            if (const char* name = MaterialClassName(PlayerMaterialClass[m])) {
                DrawText(688, y + 4, name, GetColorCode(0, 0, 0));
            }
        }
    }
    // A class change shows a few frames after the click, once the cooldown runs down to 2.
    if (InputCooldown == 2) ApplyPlayerMaterialColors();

    const int meshView = PageButton(ButtonType::Wide, 8, 320, "ﾒｯｼｭ");
    // The second button is skipped, drawing included, in the frame where the first one is clicked,
    // so the two choices can never both be taken.
    const int frameView = meshView ? 0 : PageButton(ButtonType::Wide, 168, 320, "ﾌﾚｰﾑ");
    if (meshView || frameView) {
        PageAuxA = static_cast<std::int8_t>(meshView ? 11 : 20);
        SetCameraMode(CameraModeKind::Follow);
        // The scroll is cleared because PageAuxC is shared and would otherwise carry this list's
        // position along.
        PageAuxC = 0;
        Acted(32);
    }
}

void DrawCharacterMeshPage() {
    if (!IsDeveloperMode()) return;
    // This test comes before the model of character slot 0 is read, so a free slot is never used.
    if (EnemySlots.kind[0] <= 0) return;
    DrawWindowFrame(8, 8, 7, 20);
    const int model = CharacterSlots.model[0];
    RunListScrollButton();
    const int count = GetModelMaterialCount(model);
    DrawFormattedText(16, 180, ColourCode(kLightGrey), "材質数:%d", count);
    for (int m = 0; m < count; ++m) {
        const std::int32_t y = MaterialRowY(m);
        // Only the left button acts here. It paints the material red so that it can be spotted on
        // the model; the earlier colours are overwritten, not saved.
        if (PageButton(ButtonType::Long, 640, y, "") == 1) {
            SetModelMaterialDiffuse(model, m, MakeColorF(1.0f, 0.1f, 0.1f, 1.0f));
            SetModelMaterialEmissive(model, m, MakeColorF(1.0f, 0.1f, 0.1f, 0.5f));
            SetModelMaterialSpecular(model, m, MakeColorF(0.0f, 0.0f, 0.0f, 0.0f));
            Acted(8);
        }
        DrawMaterialRow(model, m, y);
    }

    DrawFormattedText(250, 460, ColourCode(kCyan), "裏:%d", PageCursor);
    // PageCursor is the mesh number used by the culling button below. It was printed just above,
    // so a change shows in the next frame.
    if (const int click = PageButton(ButtonType::Wide, 340, 460, "裏+-")) {
        PageCursor = static_cast<std::int8_t>(PageCursor + (click == 1 ? 1 : -1));
        Acted(8);
    }
    if (const int click = PageButton(ButtonType::Wide, 340, 500, "裏面")) {
        SetModelMeshBackfaceCulling(model, PageCursor, click == 1 ? 0 : 1);
        Acted(8);
    }
}
