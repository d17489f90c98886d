// The configuration page (6) of the pause menu.
#include "story/config_pages.h"

#include <cstdio>

#include "core/colours.h"
#include "core/frame_state.h"
#include "core/sound_layer.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/heroine_control.h"
#include "platform/kit.h"
#include "story/config_pages_table.h"
#include "story/config_pages_texts_table.h"
#include "story/pages.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// Draws the settings page and applies one frame of input to it. UpdateConfigurationPage draws
// first and reads input afterwards, so a changed value shows on the next call. Cancel leaves at
// once; otherwise the cursor moves, then decide goes to LeaveForTitle or ChangeRow, and the volume
// row also takes left and right. Changes go straight into the shared SystemSettings or HardMode
// and are saved immediately, with the result kept in SettingsWriteFailedNotice for the header to
// show. InputCooldown is shared by the steps and spaces out repeated input.
constexpr int kRows = 13;
[[maybe_unused]] constexpr int kRowLanguage = 0;  // the rows are numbered from it
constexpr int kRowDifficulty = 1;
constexpr int kRowMusic = 2;
constexpr int kRowVolume = 3;
constexpr int kRowTitle = 12;
constexpr int kLabelX = 240;
constexpr int kValueX = 480;
constexpr int kVolumeMax = 127;
constexpr std::int32_t kCooldownVolume = 2;

// Row 0 is at 120 and row 3 at 216, the height StepVolume uses for its two arrows, so moving the
// rows means moving those too.
int RowY(int row) { return 32 * row + 120; }

// Every change is written at once; the page says when the file could not be.
void WriteSettings() { SettingsWriteFailedNotice = SaveSystemData() ? 0 : 1; }

std::uint32_t Grey() { return ColourCode(kGrey); }
std::uint32_t White() { return ColourCode(kWhite); }

bool English() { return LookupLanguageIsEnglish(); }

bool DifficultyOpen() { return DifficultyChangeable == 1; }

// Null means the row has no value list; ChangeRow then tries the rows handled by hand.
const ConfigChoiceRow* ChoiceRow(int row) {
    for (const ConfigChoiceRow& r : ConfigChoiceRows) {
        if (r.row == row) return &r;
    }
    return nullptr;
}

// The value a byte shows: a value outside the row's list shows as the first one.
int ShownValue(const ConfigChoiceRow& r) {
    // Settings are signed bytes, so a stored value can be negative; both bounds are tested before
    // it indexes the value texts.
    const int v = SystemSettings[r.settingByte];
    return v >= 0 && v < r.valueCount ? v : 0;
}

void DrawChoiceRow(const ConfigChoiceRow& r) {
    const int y = RowY(r.row);
    DrawShadowTextLocalized(kLabelX, y, r.labelJp, r.labelEn);
    const int v = ShownValue(r);
    DrawShadowTextLocalized(kValueX, y, r.valueJp[v], r.valueEn[v]);
}

void DrawRows() {
    for (const ConfigChoiceRow& r : ConfigChoiceRows) DrawChoiceRow(r);

    const int yDifficulty = RowY(kRowDifficulty);
    if (DifficultyOpen()) {
        DrawShadowTextLocalized(kLabelX, yDifficulty, "難易度変更", "Difficulty");
        if (HardMode == 1) {
            DrawShadowTextRedLocalized(kValueX, yDifficulty, "HARD", "HARD");
        } else {
            DrawShadowTextYellowLocalized(kValueX, yDifficulty, "NORMAL", "NORMAL");
        }
        if (BattleTimerRun != 0) {
            DrawShadowTextRedLocalized(240, 172, "ボスバトル中は変更できない", "can not change in BOSS room");
        }
    } else {
        DrawShadowTextLocalized(kLabelX, yDifficulty, "難易度変更　不可", "Difficulty Fix");
    }

    DrawShadowText(kLabelX, RowY(kRowMusic), "BGM");
    DrawShadowText(320, RowY(kRowMusic), SystemSettings[kSettingMusicOff] == 1 ? "OFF" : "ON");
    if (English()) {
        DrawText(280, 200, "(BGM is application after next area.)", Grey());
    } else {
        DrawText(384, 184, "（マップ切り替え後から適用されます）", Grey());
    }

    char line[48];
    std::snprintf(line, sizeof line, "SE                %d", static_cast<int>(SystemSettings[kSettingSeVolume]));
    DrawText(kLabelX, RowY(kRowVolume), line, White());

    DrawText(280, 296, English() ? "(Shadow type is application after next area.)" : "（影の表示はマップ切り替え後から適用されます）",
             Grey());

    DrawShadowTextLocalized(kLabelX, RowY(kRowTitle), "タイトルへ戻る", "return to title");
}

void DrawHeader() {
    DrawWindowFrame(160, 20, 17, 17);
    DrawScreenTexts(ConfigHeaderTexts);
    if (SettingsWriteFailedNotice == 1) DrawCouldNotSave(200, 100);
}

void StepChoice(const ConfigChoiceRow& r) {
    const int v = SystemSettings[r.settingByte];
    // With three values the steps run 0, 1, 2, 0. A stored value outside the list, such as -1 or
    // 9, also goes to 0.
    const int next = v >= 0 && v < r.valueCount - 1 ? v + 1 : 0;
    SystemSettings[r.settingByte] = static_cast<std::int8_t>(next);
}

// Decide on a row that changes a setting: the change, the sound, the cooldown and the write.
void ChangeRow(int row) {
    if (const ConfigChoiceRow* r = ChoiceRow(row)) {
        StepChoice(*r);
    } else if (row == kRowDifficulty) {
        // The same two conditions decide what DrawRows shows: the row must be open and no boss
        // timer running.
        if (DifficultyOpen() && BattleTimerRun == 0) HardMode = HardMode == 1 ? 0 : 1;
    } else if (row == kRowMusic) {
        SystemSettings[kSettingMusicOff] = SystemSettings[kSettingMusicOff] == 1 ? 0 : 1;
    } else {
        // Decide on the volume row ends here, with no sound, cooldown or write, as that row
        // answers to left and right.
        return;
    }
    SoundEffectRequest = kSoundDecide;
    InputCooldown = kCooldownAction;
    WriteSettings();
}

// The last row: back to the title with the game in hand kept, her HP and stance as they are.
void LeaveForTitle() {
    SettingsWriteFailedNotice = 0;
    SoundEffectRequest = kSoundDecide;
    OpenTitlePage(0);
}

// Left and right on the volume row, one step per 2 frames while held; stops at 0 and 127.
void StepVolume() {
    DrawUiSprite(UiSpriteKind::LeftCursor, 372, 216, 0);
    DrawUiSprite(UiSpriteKind::Cursor, 424, 216, 0);
    if (InputCooldown != 0) return;
    int step = 0;
    if (DirectionHeld(DirectionCode::Left)) step = -1;
    // Tested second, so right wins when both directions are held.
    if (DirectionHeld(DirectionCode::Right)) step = 1;
    if (step == 0) return;
    const int volume = SystemSettings[kSettingSeVolume];
    int next = volume + step;
    if (next < 0) next = 0;
    if (next > kVolumeMax) next = kVolumeMax;
    // At a limit nothing changes: 127 + 1 is clamped back to 127, and returning here avoids a
    // sound and a file write on every held frame.
    if (next == volume) return;
    SystemSettings[kSettingSeVolume] = static_cast<std::int8_t>(next);
    SoundEffectRequest = kSoundBack;
    InputCooldown = kCooldownVolume;
    ApplySeVolume(next);
    WriteSettings();
}

}  // namespace

void UpdateConfigurationPage() {
    DrawHeader();
    DrawRows();

    if (PageCancelPressed()) {
        SettingsWriteFailedNotice = 0;
        ShowPage(PageId::PauseMenu);
        // Set after ShowPage, so these values stand whatever it leaves in the step and cursor.
        PageStep = 2;
        PageCursor = 2;
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        return;
    }
    StepPageCursorVertical(PageCursor, kRows);
    if (PageDecidePressed()) {
        if (PageCursor == kRowTitle) {
            LeaveForTitle();
            // Leaves before the cursor is drawn, since the title page has already been opened.
            return;
        }
        ChangeRow(PageCursor);
    }
    // Checked after the cursor has moved, so the arrows appear in the same call that reaches the
    // row.
    if (PageCursor == kRowVolume) StepVolume();
    DrawUiSprite(UiSpriteKind::Cursor, 224, RowY(PageCursor), AnimFrame);
}

void ResetConfigPages() { SettingsWriteFailedNotice = 0; }
