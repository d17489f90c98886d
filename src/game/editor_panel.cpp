// The developer panel of overlay mode 2.
#include "game/editor_panel.h"

#include <cstdint>

#include "core/colours.h"
#include "core/frame_state.h"
#include "core/ui_images.h"
#include "game/hud_district_labels_table.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "world/area_objects.h"
#include "world/area_state.h"

namespace {

// Draws the panel's buttons and acts on their clicks in the same pass, with no stored button
// state. The story buttons run first and the frame inspector second, and both are held back by the
// shared InputCooldown. An action sets that cooldown at once, so the buttons after it in the same
// frame report no click and at most one action happens per frame. Values are printed before their
// button is handled, so a change shows in the text one frame later.
constexpr std::int32_t kClickLeft = 1;
constexpr std::int32_t kClickRight = 2;
// The shortest wait belongs to the stepping actions, which are meant to repeat while held; the
// longest belongs to the record buttons, which write a file.
constexpr std::int32_t kStepCooldown = 4;
constexpr std::int32_t kResetCooldown = 8;
constexpr std::int32_t kRecordCooldown = 24;
constexpr std::int32_t kPanelSound = SoundNumber(BaseSoundId::Nonocan);
constexpr std::int32_t kRecordSound = SoundNumber(BaseSoundId::Decide1);


// The click of a panel button this frame: 0 while the cooldown runs.
std::int32_t PanelButton(ButtonType type, std::int32_t x, std::int32_t y, const char* caption) {
    // The button is drawn before the cooldown is looked at, so it stays visible while its clicks
    // are being dropped.
    const std::int32_t click = DrawButtonWithMouse(type, x, y, 0, caption);
    return InputCooldown == 0 ? click : 0;
}

void Acted(std::int32_t cooldown) {
    InputCooldown = cooldown;
    SoundEffectRequest = kPanelSound;
}

// rpg steps wrap instead of overflowing.
std::int32_t StepWrapped(std::int32_t value, std::int32_t step) {
    // Signed overflow is undefined, so the sum is made unsigned: 2147483647 + 1 becomes
    // -2147483648, and a step of -1 still subtracts one.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(step));
}

// which is passed on to SaveDeveloperRecord: the callers give 0 with the user-mode value and 1
// with the access code.
void WriteDeveloperRecord(std::int32_t value, int which) {
    SoundEffectRequest = kRecordSound;
    InputCooldown = kRecordCooldown;
    PageAuxB = 0;
    DeveloperRecordValue = value;
    DeveloperRecordByte = 0;
    // The value holds for this run either way; a file that cannot be written is said on the HUD.
    NoticeIfNotSaved(SaveDeveloperRecord(which));
}

// Returns nullptr for a district without a row, and the caller then draws no label. With duplicate
// rows the first one wins.
const char* DistrictLabel(int district) {
    for (const DistrictLabelRow& row : DistrictLabelTable) {
        if (row.district == district) return row.label;
    }
    return nullptr;
}

void RunStoryButtons(std::uint32_t colour) {
    DrawFormattedText(480, 540, colour, "camm_d:%d ", RoomModelFrames.camm_d);

    DrawFormattedText(340, 8, colour, "hardmode:%d ", HardMode);
    const std::int32_t hard = PanelButton(ButtonType::Wide, 300, 8, "hard");
    if (hard == kClickLeft || hard == kClickRight) {
        // The click sets the value instead of toggling it: left is always 1 and right always 0, so
        // holding a button does not flip it back and forth.
        HardMode = hard == kClickLeft ? 1 : 0;
        Acted(kStepCooldown);
    }

    DrawFormattedText(640, 16, colour, "rpg:%d ", rpg);
    const std::int32_t step = PanelButton(ButtonType::Square, 600, 16, "+-");
    if (step == kClickLeft || step == kClickRight) {
        rpg = StepWrapped(rpg, step == kClickLeft ? 1 : -1);
        Acted(kStepCooldown);
        // Area object visibility is recomputed after each change of rpg, here and in the reset
        // below, so the room follows the new progress at once.
        RefreshAreaObjectVisibility();
    }
    if (PanelButton(ButtonType::Square, 760, 16, "ﾘｾ") == kClickLeft) {
        rpg = 0;
        Acted(kResetCooldown);
        RefreshAreaObjectVisibility();
    }

    DrawFormattedText(320, 80, colour, "宝物:%d %d %d", RoomFlagCodes[48], RoomFlagCodes[49], RoomFlagCodes[50]);
    if (PanelButton(ButtonType::Wide, 400, 32, "宝ﾘｾ") == kClickLeft) {
        // This clears the whole array, not just the three codes printed above.
        RoomFlagCodes = {};
        Acted(kResetCooldown);
    }

    if (PanelButton(ButtonType::Wide, 30, 180, "普通") == kClickLeft) WriteDeveloperRecord(NormalModeRecordValue(), 0);
    if (PanelButton(ButtonType::Wide, 40, 240, "管理") == kClickLeft) WriteDeveloperRecord(DeveloperAccessCode, 1);

    for (int i = 0; i < static_cast<int>(srpg.size()); ++i) {
        // Rows are 24 pixels apart: srpg[3] is at y 152.
        const int y = 80 + 24 * i;
        DrawFormattedText(640, y, colour, "srpg[%d]:%d ", i, srpg[i]);
        const std::int32_t click = PanelButton(ButtonType::Square, 600, y, "+-");
        if (click == kClickLeft || click == kClickRight) {
            // The sum is made as int and cut back to one byte, so stepping up from 127 gives -128.
            srpg[i] = static_cast<std::int8_t>(srpg[i] + (click == kClickLeft ? 1 : -1));
            Acted(kStepCooldown);
        }
        if (PanelButton(ButtonType::Square, 760, y, "ﾘｾ") == kClickLeft) {
            srpg[i] = 0;
            Acted(kResetCooldown);
        }
        if (const char* label = DistrictLabel(i)) DrawFormattedText(520, y, colour, "%s", label);
    }
}

// Steps of the inspected frame: past the count wraps to 0, below 0 wraps to the count itself.
void StepInspectedFrame(std::int32_t step) {
    // A wrap lands on the end and drops the remainder: with a count of 50, index 45 plus 10 gives
    // 0, not 5, and index 3 minus 10 gives 50.
    InspectedFrameIndex += step;
    if (InspectedFrameIndex > InspectedFrameCount) InspectedFrameIndex = 0;
    if (InspectedFrameIndex < 0) InspectedFrameIndex = InspectedFrameCount;
    InputCooldown = kStepCooldown;
}

void RunFrameInspector() {
    const int model = PlayerRecord.model;
    // The count is read again each frame before stepping, because the wrap limits depend on the
    // current player model.
    InspectedFrameCount = GetModelFrameCount(model);
    if (InputCooldown == 0) {
        switch (InputCodes[kInputHorizontal]) {
            case 56: StepInspectedFrame(1); break;
            case 54: StepInspectedFrame(-1); break;
            case 66: StepInspectedFrame(10); break;
            case 64: StepInspectedFrame(-10); break;
            default: break;
        }
    }
    const std::uint32_t white = ColourCode(kWhite);
    DrawFormattedText(0, 80, white, "フレーム数 %d/%d ", InspectedFrameIndex, InspectedFrameCount);
    const Mat4 m = GetModelFrameMatrix(model, InspectedFrameIndex);
    for (int r = 0; r < 4; ++r) {
        const char* format = r == 0 ? "LW Matrix    %f %f %f %f" : "             %f %f %f %f";
        DrawFormattedText(0, 128 + 16 * r, white, format, static_cast<double>(m.m[r][0]), static_cast<double>(m.m[r][1]),
                          static_cast<double>(m.m[r][2]), static_cast<double>(m.m[r][3]));
    }
    // The point (1, 1, 1) of the frame: its three axis rows and its translation added.
    Vec3 p;
    // Translation is in row 3, so an unturned, unscaled frame moved to (10, 20, 30) puts the
    // sphere at (11, 21, 31).
    p.x = m.m[0][0] + m.m[1][0] + m.m[2][0] + m.m[3][0];
    p.y = m.m[0][1] + m.m[1][1] + m.m[2][1] + m.m[3][1];
    p.z = m.m[0][2] + m.m[1][2] + m.m[2][2] + m.m[3][2];
    const std::uint32_t yellow = ColourCode(kYellow);
    DrawSphere3D(p, 10.0f, 8, yellow, yellow, 0);
    DrawFormattedText(0, 240, white, "基本壁の高さbasekabey %d", BoxParameter);
}

}  // namespace

// Normally 1000; if the folder's access code is itself 1000 the result is 1001, so the two can
// never match.
std::int32_t NormalModeRecordValue() {
    // The value must never switch developer mode on at the next start.
    if (DeveloperAccessCodeSet && DeveloperAccessCode == kNormalModeRecordValue) return kNormalModeRecordValue + 1;
    return kNormalModeRecordValue;
}

void DrawDeveloperPanel() {
    if (!IsDeveloperMode() || PageOpen != 0 || !DebugOverlayIs(DebugOverlay::Panel)) return;
    RunStoryButtons(ColourCode(kSalmon));
    RunFrameInspector();
}
