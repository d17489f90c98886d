// The save and load pages.
#include "story/save_load_pages.h"

#include <algorithm>

#include "core/cameras.h"
#include "core/colours.h"
#include "core/frame_state.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/sound_layer.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/player_model.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/message_log.h"
#include "story/pages.h"
#include "story/save_load_pages_texts_table.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"

namespace {

constexpr int kSlotPages = 4;
constexpr int kSlotsPerPage = 8;
constexpr int kRowsPerColumn = 4;
constexpr int kThumbnailClockMax = 90;
constexpr int kCooldownRow = 10;
constexpr int kCooldownColumn = 16;
constexpr int kSoundSaved = SoundNumber(BaseSoundId::Savep);
constexpr int kSoundIdSaved = SoundNumber(SoundId::Saveon);

// Cursor bytes left out of range by another page count as 0.
void NormalizeCursor() {
    if (!InRange(PageAuxA, 0, kSlotPages - 1)) PageAuxA = 0;
    if (!InRange(PageStep, 0, 1)) PageStep = 0;
    if (!InRange(PageCursor, 0, kRowsPerColumn - 1)) PageCursor = 0;
}

bool SlotUsed(int slot) { return InRange(slot, 0, kSaveSlotCount - 1) && SaveSlotSummaries.level[slot] > 0; }

void DrawHeader(int page) {
    DrawWindowFrame(220, 4, 10, 1);
    DrawFormattedText(400, 24, GetColorCode(255, 255, 125), "←　page %d/4　→", PageAuxA + 1);
    if (page == PageNumber(PageId::Save)) {
        DrawShadowTextCyanLocalized(240, 24, "セーブします", "Save");
        if (SaveFailedNotice == 1) DrawCouldNotSave(240, 44);
    } else {
        DrawShadowTextCyanLocalized(240, 24, "ロードします", "Load");
    }
}

void DrawHelp() {
    DrawWindowFrame(0, 8, 6, 1);
    DrawScreenTexts(SaveLoadHelp);
}

void LoadDueThumbnail() {
    for (int k = 0; k < kSlotsPerPage; ++k) {
        const int slot = PageAuxA * kSlotsPerPage + k;
        if (PageAuxB == 10 * (k + 1) && SlotUsed(slot)) LoadSaveThumbnail(slot, SaveSlotPath(slot));
    }
}

void DrawSlot(int page, int slot) {
    const int k = slot % kSlotsPerPage;
    const int xOffset = 360 * (k / kRowsPerColumn);
    const int top = 128 * (k % kRowsPerColumn);
    DrawWindowFrame(72 + xOffset, top + 68, 9, 3);
    if (page != PageNumber(PageId::LoadFromTitle) && slot == CurrentSaveSlot) {
        DrawFormattedText(xOffset + 80, top + 80 + AnimFrame, ColourCode(kLavender), "FILE:%d", slot + 1);
    } else {
        DrawFormattedText(xOffset + 80, top + 80, ColourCode(kTitleBlue), "FILE:%d", slot + 1);
    }
    if (!SlotUsed(slot)) return;

    const int x = xOffset + 208;
    DrawFormattedText(x, top + 100, ColourCode(kWhite), "LV:%d  HP:%d",
                      static_cast<int>(SaveSlotSummaries.level[slot]), static_cast<int>(SaveSlotSummaries.maxHp[slot]));
    LookupAreaName(0, 0, SaveSlotSummaries.area[slot]);
    DrawShadowTextLocalized(x, top + 120, LocationTextSlots[kLocationName], LocationTextSlots[kLocationNameEnglish]);
    if (SaveSlotSummaries.difficulty[slot] == 0) {
        DrawShadowTextYellowLocalized(x, top + 150, "ＮＯＲＭＡＬ", "NORMAL");
    } else if (SaveSlotSummaries.difficulty[slot] == 1) {
        DrawShadowTextRedLocalized(x, top + 150, "ＨＡＲＤ", "HARD");
    }
    if (SaveSlotSummaries.district7[slot] <= 0) {
        DrawShadowTextCyanLocalized(x, top + 170, "Ulvaren", "Main episode");
    } else {
        DrawShadowTextRedLocalized(x, top + 170, "Pessomir", "Short episode");
    }
    if (PageAuxB > 10 * (k + 1)) DrawSaveThumbnail(k, xOffset + 80, top + 100);
}

// The save of decide on page 7. A used slot is overwritten without a question.
void SaveIntoSlot(int slot) {
    const std::int8_t previousSlot = CurrentSaveSlot;
    CurrentSaveSlot = static_cast<std::int8_t>(slot);
    // The frame as drawn so far (world and HUD) becomes the slot's picture.
    CaptureSaveThumbnail();
    if (!SaveGameWithThumbnail()) {
        // Nothing was replaced: the slot keeps its old file, the last slot stays as it was, and
        // the page says so instead of returning as if the game were saved.
        CurrentSaveSlot = previousSlot;
        SaveFailedNotice = 1;
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        return;
    }
    SaveFailedNotice = 0;
    ShowPage(PageId::PauseMenu);
    PageStep = 0;
    PageCursor = 2;
    SoundEffectRequest = kSoundSaved;
    InputCooldown = kCooldownAction;
    PageAuxB = 0;
    FreeSaveThumbnails();
    UpdateCamera();
    // The slot is saved whatever becomes of the last-slot byte; the pause menu says when that
    // could not be written.
    SystemSettings[kSettingLastSaveSlot] = static_cast<std::int8_t>(slot);
    NoticeIfNotSaved(SaveSystemData());
    PlaySoundById(kSoundIdSaved);
}

// The load of decide on page 8 or 68 on a used slot.
void LoadFromSlot(int slot) {
    const std::int8_t previousSlot = CurrentSaveSlot;
    CurrentSaveSlot = static_cast<std::int8_t>(slot);
    if (!ContinueFromSlot()) {
        // The file went away (or was cut short) after the summaries were read: nothing was
        // restored; the slot now shows as empty and the choice is refused.
        CurrentSaveSlot = previousSlot;
        SaveSlotSummaries.level[slot] = 0;
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        return;
    }
    ShowPage(PageId::PauseMenu);
    PageOpen = 0;
    SoundEffectRequest = kSoundDecide;
    InputCooldown = kCooldownAction;
    PageAuxA = 0;
    PageAuxB = 0;

    // The loader leaves the costume to the page; only the two costumes that exist are taken.
    const auto costume = static_cast<std::int8_t>(SaveFileBuffer[kSaveCostumeOffset]);
    SwitchHeroineCostume(costume);
    if (costume == 0 || costume == 1) PlayerStatusBytes[kStatusCostume] = costume;

    ItemPanelSlide = 0;
    FreeSaveThumbnails();
    ClearMessageLog();
    SystemSettings[kSettingLastSaveSlot] = static_cast<std::int8_t>(slot);
    const bool written = SaveSystemData();
    ClearHudNoticesAndPopups();
    // Play resumes all the same; the notice is raised after the clear so that it stays.
    NoticeIfNotSaved(written);
}

void LeavePage(int page) {
    if (page == PageNumber(PageId::Save)) {
        ShowPage(PageId::PauseMenu);
        PageStep = 0;
        PageCursor = 2;
    } else if (page == PageNumber(PageId::LoadFromPause)) {
        ShowPage(PageId::PauseMenu);
        PageStep = 1;
        PageCursor = 2;
    } else {
        ShowPage(PageId::Title);
        PageCursor = 1;
    }
    SaveFailedNotice = 0;
    SoundEffectRequest = kSoundBack;
    InputCooldown = kCooldownAction;
    FreeSaveThumbnails();
}

void StepColumn(int direction) {
    int column = PageStep + direction;
    int slotPage = PageAuxA;
    if (column < 0 || column > 1) {
        column = column < 0 ? 1 : 0;
        slotPage = (slotPage + direction + kSlotPages) % kSlotPages;
        PageAuxB = 0;
    }
    PageStep = static_cast<std::int8_t>(column);
    PageAuxA = static_cast<std::int8_t>(slotPage);
    SoundEffectRequest = kSoundBack;
    InputCooldown = kCooldownColumn;
}

}  // namespace

int SlotUnderCursor() {
    const int slotPage = InRange(PageAuxA, 0, kSlotPages - 1) ? PageAuxA : 0;
    const int column = InRange(PageStep, 0, 1) ? PageStep : 0;
    const int row = InRange(PageCursor, 0, kRowsPerColumn - 1) ? PageCursor : 0;
    return slotPage * kSlotsPerPage + column * kRowsPerColumn + row;
}

void OpenSaveLoadPage(std::int8_t pageId) {
    PageOpen = 1;
    CurrentPageId = pageId;
    LoadSaveSlotSummaries();
    PageAuxB = 0;
    const int slot = InRange(CurrentSaveSlot, 0, kSaveSlotCount - 1) ? CurrentSaveSlot : 0;
    PageAuxA = static_cast<std::int8_t>(slot / kSlotsPerPage);
    PageStep = static_cast<std::int8_t>((slot % kSlotsPerPage) / kRowsPerColumn);
    PageCursor = static_cast<std::int8_t>(slot % kRowsPerColumn);
    SaveFailedNotice = 0;
    SoundEffectRequest = kSoundDecide;
    InputCooldown = kCooldownAction;
}

void UpdateSaveLoadPages() {
    const int page = CurrentPageId;
    if (page != PageNumber(PageId::Save) && page != PageNumber(PageId::LoadFromPause) && page != PageNumber(PageId::LoadFromTitle)) return;
    NormalizeCursor();

    // 1. Save.
    if (page == PageNumber(PageId::Save) && PageDecidePressed()) SaveIntoSlot(SlotUnderCursor());

    // 2-7. The page as it stood when the frame began.
    DrawHeader(page);
    PageAuxB = static_cast<std::int8_t>(std::min(PageAuxB + 2, kThumbnailClockMax));
    DrawHelp();
    LoadDueThumbnail();
    for (int k = 0; k < kSlotsPerPage; ++k) DrawSlot(page, PageAuxA * kSlotsPerPage + k);
    DrawUiSprite(UiSpriteKind::Cursor, 360 * PageStep + 64, 128 * PageCursor + 80, AnimFrame);

    // 8. Cancel.
    if (PageCancelPressed()) LeavePage(page);
    // 9. Rows.
    if (InputCooldown == 0 && (DirectionHeld(DirectionCode::Up) || DirectionHeld(DirectionCode::Down))) {
        StepPageCursorVertical(PageCursor, kRowsPerColumn, kCooldownRow);
    }
    // 10. Columns and slot pages.
    if (InputCooldown == 0 && DirectionHeld(DirectionCode::Left)) {
        StepColumn(-1);
    } else if (InputCooldown == 0 && DirectionHeld(DirectionCode::Right)) {
        StepColumn(1);
    }
    // 11. Load; a decide on an empty slot does nothing.
    if (page != PageNumber(PageId::Save) && PageDecidePressed()) {
        const int slot = SlotUnderCursor();
        if (SlotUsed(slot)) LoadFromSlot(slot);
    }
}

void ResetSaveLoadPages() { SaveFailedNotice = 0; }
