// The mission chest (29), the continue page (35) and the pond choice (36).
#include "story/prompt_pages.h"

#include "core/colours.h"
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/sound_layer.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/heroine_control.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/pages.h"
#include "story/prompt_pages_table.h"
#include "story/prompt_texts_table.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// Runs three prompt pages that share PageCursor as the chosen row: each draws itself, then acts on
// decide or cancel, and steps the cursor only if no choice ended the frame. The chest page also
// relies on TouchedObjectRow to index AreaObjects, and checks a table of conditions against play
// counters. Choices that lead back into a room close the page behind a curtain, request a room
// change, then fill in the map numbers and the arrival point.
constexpr int kChestCard = 41;
constexpr int kChestSkillPoint = 43;
constexpr int kChestEquipment = 44;

std::uint32_t White() { return ColourCode(kWhite); }

// Zeroes both cursor bytes because the pause menu uses the same two for its grid; a row chosen
// here would otherwise carry over.
void ClosePage() {
    PageOpen = 0;
    ShowPage(PageId::PauseMenu);
    PageStep = 0;
    PageCursor = 0;
}

// Starts the curtain and closes the page, as every road back into a room does.
void CloseIntoRoomChange() {
    StartTransition(TransitionKind::Curtain);
    TransitionCounter = 16;
    ClosePage();
    SoundEffectRequest = kSoundBack;
}

// Sets only the point and facing; lmap and smap are set separately by the caller.
void ArriveAt(float x, float y, float z, std::int8_t facing) {
    SetArrival(ArrivalKind::AtPoint);
    ArrivalRecord.x = x;
    ArrivalRecord.y = y;
    ArrivalRecord.z = z;
    ArrivalRecord.facing = facing;
}

// Must hold before TouchedObjectRow indexes AreaObjects. Without a valid row the prompt shows no
// mission or reward, and trying to open ends in the shut notice.
bool ChestRowValid() { return TouchedObjectRow >= 0 && TouchedObjectRow < kAreaObjectRows; }

// Both ends of the range count, and indices outside the array are skipped. DistinctCards adds 1
// per owned id, not per copy: three copies of one card and one of another give 2.
std::int32_t Sum(MissionSource source, int first, int last) {
    std::int32_t sum = 0;
    for (int i = first; i <= last; ++i) {
        switch (source) {
            case MissionSource::PlayCounterBytes:
                if (i >= 0 && i < static_cast<int>(PlayCounterBytes.size())) sum += PlayCounterBytes[i];
                break;
            case MissionSource::EnemyPunishCounts:
                if (i >= 0 && i < static_cast<int>(EnemyPunishCounts.size())) sum += EnemyPunishCounts[i];
                break;
            case MissionSource::PlayCounters:
                if (i >= 0 && i < static_cast<int>(PlayCounters.size())) sum += PlayCounters[i];
                break;
            case MissionSource::DistinctCards:
                if (i >= 0 && i < static_cast<int>(OwnedCardCounts.size()) && OwnedCardCounts[i] > 0) sum += 1;
                break;
            default:
                break;
        }
    }
    return sum;
}

// ---------------------------------------------------------------------------
// Mission chest.
// ---------------------------------------------------------------------------
void DrawChestReward(std::int32_t kind, std::int32_t reward) {
    const char* text = "";
    if (kind == kChestCard) {
        GetCardInfo(reward);
        text = LookupResult.text1;
    } else if (kind == kChestEquipment) {
        GetEquipmentInfo(reward);
        text = LookupResult.text1;
    } else if (kind == kChestSkillPoint) {
        text = "技Ｐ　１個";
    }
    DrawText(400, 288, text, ColourCode(kPaleYellow));
}

void DrawChestPrompt() {
    DrawWindowFrame(16, 80, 23, 7);
    DrawWindowFrame(320, 384, 4, 2);
    DrawScreenTexts(ChestPromptTexts);
    if (ChestRowValid()) {
        // The lookups share LookupResult, so the mission's texts are drawn before DrawChestReward,
        // whose own lookup replaces them.
        GetMissionInfo(AreaObjects.wjm[TouchedObjectRow]);
        DrawText(32, 140, LookupResult.text4, White());
        DrawText(32, 168, LookupResult.text1, White());
        DrawText(32, 220, LookupResult.text2, ColourCode(kPink));
        DrawScreenTexts(ChestRewardLabel);
        DrawChestReward(AreaObjects.wpp[TouchedObjectRow], AreaObjects.wjh[TouchedObjectRow]);
    }
    // The 32 px step matches the choice texts at y 408 and 440.
    DrawUiSprite(UiSpriteKind::Cursor, 344, 32 * PageCursor + 408, AnimFrame);
}

// ---------------------------------------------------------------------------
// Continue.
// ---------------------------------------------------------------------------
void DrawContinuePage() {
    DrawWindowFrame(16, 80, 23, 7);
    DrawWindowFrame(128, 384, 12, 4);
    DrawScreenTexts(ContinuePageTexts);
    // Rows 0 to 2 land on y 400, 424 and 448, the heights of the three choices.
    DrawUiSprite(UiSpriteKind::Cursor, 144, 24 * PageCursor + 400, AnimFrame);
}

void RetryRoom() {
    InputCooldown = kCooldownAction;
    EndFightBoosts();
    BuffStateB = 0;
    CloseIntoRoomChange();
    PlayerHp = PlayerMaxHp;
    RequestScene(SceneRequestKind::ChangeRoom);
    lmap = AreaEntryRecord.lmap;
    smap = AreaEntryRecord.smap;
    ArriveAt(AreaEntryRecord.x, AreaEntryRecord.y, AreaEntryRecord.z, AreaEntryRecord.arrivalSide);
    // Random draws resume from the position held on entry.
    RandomCursor = RandomCursorAtEntry;
    // Overwrites the counts with those held on entry: items used since then come back, and items
    // gained since then are lost.
    for (int i = 0; i < static_cast<int>(AreaEntrySnapshot.itemCounts.size()); ++i) {
        ItemCounts[i] = AreaEntrySnapshot.itemCounts[i];
    }
}

void RestAtTitle() {
    SoundEffectRequest = kSoundBack;
    ReturnToTitle(1);
}

// ---------------------------------------------------------------------------
// Pond.
// ---------------------------------------------------------------------------
void DrawPondChoice() {
    DrawRectangle(0, 0, kScreenWidth, kScreenHeight, White(), 1);
    DrawWindowFrame(16, 80, 23, 7);
    DrawWindowFrame(128, 384, 12, 4);
    DrawScreenTexts(PondChoiceTexts);
    DrawUiSprite(UiSpriteKind::Cursor, 144, 24 * PageCursor + 400, AnimFrame);
}

// Takes the row by value because CloseIntoRoomChange zeroes PageCursor before the switch reads it.
void ChangeStory(int row) {
    InputCooldown = kCooldownAction;
    PlayBaseSound(BaseSoundId::Hama);
    PlayBaseSound(BaseSoundId::MagicCard);
    CloseIntoRoomChange();
    RequestScene(SceneRequestKind::ChangeRoom);
    switch (row) {
        case 1:
            srpg[kDistrictCastle] = 37;
            srpg[kDistrictStoryChanged] = 1;
            lmap = AreaNumber(AreaId::Shrine);
            smap = 0;
            ArriveAt(0.0f, 0.0f, -4500.0f, 8);
            return;
        case 2:
            srpg[kDistrictGlass] = 0;
            srpg[kDistrictGold] = 0;
            srpg[kDistrictCastle] = 0;
            srpg[kDistrictStoryChanged] = 1;
            rpg = 78;
            RoomFlagCodes[49] = 0;
            lmap = AreaNumber(AreaId::Shrine);
            smap = 0;
            ArriveAt(0.0f, 0.0f, -4500.0f, 8);
            return;
        // Rows 3 and 4 share this restart. Row 4 gives HardMode 1 and DifficultyChangeable 0; row
        // 3 gives 0 and 1.
        default:
            HardMode = row == 4 ? 1 : 0;
            DifficultyChangeable = row == 4 ? 0 : 1;
            // Clears the whole array, so the story-changed mark has to be set after it.
            srpg = {};
            srpg[kDistrictStoryChanged] = 1;
            rpg = 0;
            RoomFlagCodes = {};
            lmap = AreaNumber(AreaId::MainStreet);
            smap = 10;
            ArriveAt(-9000.0f, 3500.0f, -9500.0f, 6);
            return;
    }
}

}  // namespace

// The first row with this mission number decides, and a mission without a row is never met.
// Mission 192, for example, needs EnemyPunishCounts 1 to 5 to add up to at least 20.
bool MissionConditionMet(std::int32_t mission) {
    for (const MissionConditionRow& r : MissionConditionRows) {
        if (r.mission != mission) continue;
        switch (r.source) {
            case MissionSource::Always: return true;
            case MissionSource::PlayerLevel: return PlayerLevel >= r.atLeast;
            default: return Sum(r.source, r.first, r.last) >= r.atLeast;
        }
    }
    return false;
}

void UpdateMissionChestPrompt() {
    DrawChestPrompt();
    const bool decide = PageDecidePressed();
    if (PageCancelPressed() || (decide && PageCursor == 1)) {
        ClosePage();
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        return;
    }
    if (decide && PageCursor == 0) {
        InputCooldown = kCooldownAction;
        SoundEffectRequest = kSoundBack;
        // The row check comes first so that the short circuit keeps a bad index away from wjm.
        if (ChestRowValid() && MissionConditionMet(AreaObjects.wjm[TouchedObjectRow])) {
            AreaObjects.floorX[TouchedObjectRow] = 0.0f;
            ClosePage();
        } else {
            // The page stays open here, so the player can still choose the other row.
            SpawnHudNotice(HudNoticeId::ChestShut, 320.0f, 240.0f, 0);
        }
        return;
    }
    StepPageCursorVertical(PageCursor, 2);
}

// Cancel is not read here, and deciding on the middle row only falls through to the cursor step;
// the page is left by retrying or going to the title.
void UpdateContinuePage() {
    DrawContinuePage();
    if (PageDecidePressed()) {
        if (PageCursor == 2) {
            RestAtTitle();
            return;
        }
        if (PageCursor == 0) {
            RetryRoom();
            return;
        }
    }
    StepPageCursorVertical(PageCursor, 3);
}

void UpdatePondChoice() {
    DrawPondChoice();
    const bool decide = PageDecidePressed();
    if (PageCancelPressed() || (decide && PageCursor == 0)) {
        ClosePage();
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        return;
    }
    // The range check matters because ChangeStory treats every row other than 1 and 2 as a full
    // restart.
    if (decide && PageCursor >= 1 && PageCursor <= 4) {
        ChangeStory(PageCursor);
        return;
    }
    StepPageCursorVertical(PageCursor, 5);
}
