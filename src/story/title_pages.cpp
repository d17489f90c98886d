// The title, the new-game setup and the screen-mode page.
#include "story/title_pages.h"

#include <cstddef>
#include <cstdint>

#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/popups.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/player_model.h"
#include "story/equipment_ids.h"
#include "story/new_game.h"
#include "story/pages.h"
#include "story/save_load_pages.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "story/title_pages_table.h"
#include "world/area_entry.h"
#include "world/area_state.h"

namespace {


// ---------------------------------------------------------------------------
// Title.
// ---------------------------------------------------------------------------
constexpr int kTitleRows = 5;
// The values double as PageCursor positions and as indices into TitleRowTexts, so the order here,
// the order of the texts and kTitleRows have to change together.
enum class TitleRow : std::int8_t { Start = 0, Load, Config, Window, Quit };
constexpr std::int8_t TitleRowNumber(TitleRow row) { return static_cast<std::int8_t>(row); }

// The row pitch of 40 is shared with the cursor in UpdateTitlePage: row 2 draws its text at y 452
// and the cursor at y 457.
void DrawTitle() {
    for (int row = 0; row < kTitleRows; ++row) DrawShadowTextFont(340, 372 + 40 * row, TitleRowTexts[row]);
    DrawShadowText(16, 570, "ver. 1.00");
    if (IsDeveloperMode()) DrawShadowTextYellow(16, 546, "管理者モード");
}

// PageCursor is cast straight to the enum, so a value outside 0 to 4 matches no case and leaves
// the page as it is.
void DecideOnTitle() {
    switch (static_cast<TitleRow>(PageCursor)) {
        case TitleRow::Start:
            ShowPage(PageId::NewGame);
            SoundEffectRequest = kSoundDecide;
            InputCooldown = kCooldownAction;
            // The setup starts at its language step, two before the difficulty step, which is 0.
            PageStep = -2;
            PageCursor = 0;
            // Difficulty and pasting start from their defaults. EpisodeChoice needs no reset here,
            // because the episode step writes it before the summary of step 2 reads it.
            HardMode = 0;
            PageAuxC = 0;
            SetMenuPicture(PortraitId::Episodes);
            break;
        case TitleRow::Load:
            OpenSaveLoadPage(PageNumber(PageId::LoadFromTitle));
            break;
        case TitleRow::Config:
            // Cleared on the way in, so that a failed write from an earlier visit does not show
            // its notice on a page just opened.
            SettingsWriteFailedNotice = 0;
            ShowPage(PageId::PadAssignment);
            InputCooldown = kCooldownAction;
            PageStep = 0;
            PageCursor = 0;
            SoundEffectRequest = kSoundDecide;
            break;
        case TitleRow::Window:
            SettingsWriteFailedNotice = 0;
            ShowPage(PageId::ScreenMode);
            InputCooldown = kCooldownAction;
            PageStep = 0;
            PageCursor = 0;
            SoundEffectRequest = kSoundDecide;
            break;
        case TitleRow::Quit:
            // Served at the end of the frame; the page stays up until the loop ends.
            RequestScene(SceneRequestKind::Quit);
            InputCooldown = kCooldownAction;
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------
// New-game setup.
// ---------------------------------------------------------------------------
constexpr int kFirstStep = -2;
constexpr int kConfirmStep = 2;
// NewGameSteps has no row for this step. Deciding on row 0 of the confirm step leads to it, and
// UpdateNewGamePage then starts the game before the next draw.
constexpr int kStartStep = 3;
constexpr int kEpisodeStep = -1;

// Searches by the step field because the steps begin at -2 and cannot index the table directly.
// Step 3 has no row and yields nullptr, which DrawNewGameStep takes as nothing to draw.
const NewGameStepRow* StepRow(int step) {
    for (const NewGameStepRow& row : NewGameSteps) {
        if (row.step == step) return &row;
    }
    return nullptr;
}

// The stars stand at y 400 and 440, level with the two episode rows, and mark the episodes whose
// clear setting is at least 1. AnimFrame is added to the y of the picture under the cursor only,
// so that one moves while the other stands still.
void DrawEpisodeExtras() {
    if (SystemSettings[kSettingMainEpisodeClear] >= 1) DrawShadowTextYellow(220, 400, "★");
    if (SystemSettings[kSettingShortEpisodeClear] >= 1) DrawShadowTextYellow(220, 440, "★");
    DrawUiSprite(UiSpriteKind::MenuPictureRegion, 600, 240 + (PageCursor == 0 ? AnimFrame : 0), 0);
    DrawUiSprite(UiSpriteKind::MenuPictureRegion, 600, 380 + (PageCursor == 1 ? AnimFrame : 0), 1);
}

void DrawChoicesSoFar() {
    // Any value other than 1 counts as the main episode, which keeps the index inside the
    // two-entry table. The pasting line below treats PageAuxC the same way.
    const int episode = EpisodeChoice == 1 ? 1 : 0;
    const PageTextPair& e = NewGameEpisodeSummary[episode];
    DrawShadowTextYellowLocalized(40, 280, e.jp, e.en);
    DrawUiSprite(UiSpriteKind::MenuPictureRegion, 40, 400, episode);
    if (HardMode == 1) {
        const PageTextPair& d = NewGameDifficultySummary[1];
        DrawShadowTextRedLocalized(40, 320, d.jp, d.en);
    } else {
        const PageTextPair& d = NewGameDifficultySummary[0];
        DrawShadowTextYellowLocalized(40, 320, d.jp, d.en);
    }
    const PageTextPair& p = NewGamePastingSummary[PageAuxC == 1 ? 1 : 0];
    DrawShadowTextYellowLocalized(40, 360, p.jp, p.en);
}

void DrawNewGameStep(int step) {
    const NewGameStepRow* row = StepRow(step);
    if (row == nullptr) return;
    // The episode rows stand 100 further left than those of the other steps. UpdateNewGamePage
    // moves its cursor by the same 100, from 288 to 188, so the two have to change together.
    const int rowX = step == kEpisodeStep ? 240 : 340;
    DrawShadowTextFontLocalized(320, 320, row->heading.jp, row->heading.en);
    DrawShadowTextFontLocalized(rowX, 400, row->row0.jp, row->row0.en);
    DrawShadowTextFontLocalized(rowX, 440, row->row1.jp, row->row1.en);
    // Each note keeps its own line even when an earlier one is null: in step 1 the first note is
    // empty and the second still appears at y 520.
    for (std::size_t i = 0; i < row->notes.size(); ++i) {
        DrawShadowTextYellowLocalized(80, 500 + 20 * static_cast<int>(i), row->notes[i].jp, row->notes[i].en);
    }
    if (step == kEpisodeStep) DrawEpisodeExtras();
    if (step >= kConfirmStep) DrawChoicesSoFar();
}

// The choice of a step's row; step 2 has none of its own (row 0 starts, row 1 goes back).
void WriteStepChoice(int step, int row) {
    // The row number itself is the stored value. The language and the episode take effect in
    // memory at once, and going back with cancel does not undo them.
    switch (step) {
        case -2: SystemSettings[kSettingLanguage] = static_cast<std::int8_t>(row); break;
        case -1: EpisodeChoice = static_cast<std::int8_t>(row); break;
        case 0:
            HardMode = row;
            // The opposite of the row: NORMAL (row 0) stores 1 and can be changed during play,
            // HARD (row 1) stores 0.
            DifficultyChangeable = row == 0 ? 1 : 0;
            break;
        case 1: PageAuxC = static_cast<std::int8_t>(row); break;
        default: break;
    }
}

// Stores the choice under the old step number before PageStep moves on. The cursor returns to row
// 0, which the start test at the end of UpdateNewGamePage also relies on: confirming step 2 gives
// step 3 with cursor 0.
void AdvanceStep(int step, int row) {
    WriteStepChoice(step, row);
    SoundEffectRequest = kSoundDecide;
    InputCooldown = kCooldownAction;
    PageStep = static_cast<std::int8_t>(step + 1);
    PageCursor = 0;
}

// An entry of 0 is free. When the list is full the id is dropped without notice, and the entries
// already held are never moved or replaced.
void GiveFirstEmptyEquipmentEntry(std::int32_t id) {
    for (std::int32_t& entry : OwnedEquipment) {
        if (entry == 0) {
            entry = id;
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Screen mode.
// ---------------------------------------------------------------------------
constexpr int kScreenModeRows = 4;
// Rows below this one are values for ScreenModeSetting, so a new mode has to be inserted before it
// and both row constants raised.
constexpr int kScreenModeBack = 3;
// Under the page's header while the last write failed.
constexpr int kScreenModeWriteFailedX = 120;
constexpr int kScreenModeWriteFailedY = 380;

}  // namespace

void UpdateTitlePage() {
    // Cleared in each frame of the title, so an event queued earlier cannot carry over into the
    // game started from here.
    QueuedEvent = 0;
    DrawTitle();
    StepPageCursorVertical(PageCursor, kTitleRows);
    DrawUiSprite(UiSpriteKind::Cursor, 288, 40 * PageCursor + 377, AnimFrame);
    if (PageDecidePressed()) DecideOnTitle();
}

// Draws the step as it stood at the start of the frame, then handles decide, cancel and the start
// in that order. Each later part reads the PageStep that the one before may have changed.
void UpdateNewGamePage() {
    const int shownStep = PageStep;
    DrawNewGameStep(shownStep);

    StepPageCursorVertical(PageCursor, 2);
    DrawUiSprite(UiSpriteKind::Cursor, shownStep == kEpisodeStep ? 188 : 288, 40 * PageCursor + 400, AnimFrame);

    const int step = PageStep;
    if (step >= kFirstStep && step <= kConfirmStep && PageDecidePressed()) {
        if (PageCursor == 0) {
            AdvanceStep(step, 0);
        } else if (PageCursor == 1 && step == kConfirmStep) {
            // "Return to start": the difficulty and the pasting go back to their defaults; the
            // language and the episode stay until they are chosen again.
            SoundEffectRequest = kSoundBack;
            InputCooldown = kCooldownAction;
            PageStep = kFirstStep;
            PageCursor = 0;
            HardMode = 0;
            PageAuxC = 0;
            DifficultyChangeable = 0;
        } else if (PageCursor == 1) {
            AdvanceStep(step, 1);
        }
    }
    // The choices made so far are kept when stepping back. Once a decide in this frame has reached
    // step 3, cancel is no longer looked at.
    if (PageStep < kStartStep && PageCancelPressed()) {
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        PageCursor = 0;
        // From the language step, -2 - 1 is -3, below the first step, so the page gives way to the
        // title with its cursor on START.
        if (PageStep - 1 < kFirstStep) {
            PageStep = 0;
            ShowPage(PageId::Title);
        } else {
            PageStep = static_cast<std::int8_t>(PageStep - 1);
        }
    }
    if (PageStep == kStartStep && PageCursor == 0) StartConfiguredNewGame();
}

// The order matters: the settings are written first, the play state is made fresh, the arrival and
// the episode's own values are filled in, and only then is the room entered, since EnterArea reads
// them.
void StartConfiguredNewGame() {
    PageStep = 0;
    SystemSettings[kSettingAutoPaste] = PageAuxC;
    // A choice that cannot be written holds for this run: play starts all the same, and the
    // notice is raised after the HUD is cleared below so that it stays.
    const bool written = SaveSystemData();

    // The short episode's progress byte, bow and extra piece are added after this call, so they
    // land on the fresh state. For the main episode lmap and smap stay as they are after it.
    InitNewGame();
    SwitchHeroineCostume(0);
    // PlaceHeroine copies x, y and z from ArrivalRecord only for this arrival kind and then clears
    // the kind, so it has to be set again before each such entry.
    SetArrival(ArrivalKind::AtPoint);
    ArrivalRecord.facing = 6;
    ArrivalRecord.x = -9000.0f;
    ArrivalRecord.y = 3500.0f;
    ArrivalRecord.z = -9500.0f;
    if (EpisodeChoice == 1) {
        ArrivalRecord.x = -28500.0f;
        ArrivalRecord.y = -100.0f;
        ArrivalRecord.z = 0.0f;
        ArrivalRecord.facing = 6;
        lmap = AreaNumber(AreaId::KomoriStreet);
        smap = 0;
        // EnterArea derives EpisodeChoice from this byte, so without it the choice would fall back
        // to 0 during the entry below.
        srpg[kDistrictShortEpisode] = 1;  // marks a game of the short episode
        EquippedWeapon(WeaponMode::Bow) = EquipmentNumber(EquipmentId::MaigamiBow);
        GiveFirstEmptyEquipmentEntry(200);
    }
    RequestScene(SceneRequestKind::None);
    CameraZones.cs = 0;
    // The room is built inside this call. The music, the transition and the notices are set after
    // it, because the entry makes requests of its own.
    EnterArea();

    PageOpen = 0;
    ShowPage(PageId::PauseMenu);
    InputCooldown = kCooldownAction;
    SoundEffectRequest = kSoundDecide;
    RequestMusic(MusicTrackId::Siren);
    StartTransition(TransitionKind::Curtain);
    TransitionCounter = 16;
    ClearHudNoticesAndPopups();
    NoticeIfNotSaved(written);
}

// Two cursors are drawn: the animated one follows PageCursor, and the still one at x 240 marks the
// mode now stored in ScreenModeSetting.
void UpdateScreenModePage() {
    StepPageCursorVertical(PageCursor, kScreenModeRows);
    DrawUiSprite(UiSpriteKind::Cursor, 188, 40 * PageCursor + 417, AnimFrame);
    DrawUiSprite(UiSpriteKind::Cursor, 240, 40 * ScreenModeSetting + 417, 0);

    for (std::size_t i = 0; i < ScreenModeHeaderTexts.size(); ++i) {
        DrawShadowTextLocalized(120, 320 + 20 * static_cast<int>(i), ScreenModeHeaderTexts[i].jp,
                                ScreenModeHeaderTexts[i].en);
    }
    for (int row = 0; row < kScreenModeRows; ++row) {
        const PageTextPair& text = ScreenModeRowTexts[row];
        // The three modes are indented by 16 to leave room for the still marker at x 240; the
        // return row never carries it and starts at 240 itself.
        DrawShadowTextFontLocalized(row == kScreenModeBack ? 240 : 256, 412 + 40 * row, text.jp, text.en);
    }

    if (PageDecidePressed() && PageCursor >= 0 && PageCursor < kScreenModeBack) {
        InputCooldown = kCooldownAction;
        SoundEffectRequest = kSoundDecide;
        RequestSound(SoundId::Saveon);
        // Applied at the next start of the program.
        ScreenModeSetting = PageCursor;
        // On failure the new mode stays in memory and the notice stays up until a later write
        // succeeds or the page is left.
        SettingsWriteFailedNotice = SaveConfigData() ? 0 : 1;
    }
    if (SettingsWriteFailedNotice == 1) DrawCouldNotSave(kScreenModeWriteFailedX, kScreenModeWriteFailedY);
    if ((PageDecidePressed() && PageCursor == kScreenModeBack) || PageCancelPressed()) {
        SettingsWriteFailedNotice = 0;
        ShowPage(PageId::Title);
        // Puts the title's cursor back on WINDOW, the row this page was opened from.
        PageCursor = TitleRowNumber(TitleRow::Window);
        InputCooldown = kCooldownAction;
        SoundEffectRequest = kSoundBack;
    }
}
