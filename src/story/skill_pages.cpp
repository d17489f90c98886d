// The skill-point page.
#include "story/skill_pages.h"

#include "core/colours.h"
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/player_stats.h"
#include "platform/kit.h"
#include "story/pages.h"
#include "story/skill_pages_texts_table.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// Draws the skill grid and lets the player move levels up and down in it. PageStep is the column
// and PageCursor the row; 10 * column + row indexes both SkillLevels and SkillLevelsBackup. Each
// frame draws first and reads input afterwards, so a changed level shows on the next frame.
// GetSkillInfo fills the shared LookupResult, which drawing and raising both rely on. Levels
// change at once, but RecomputePlayerStats runs only when the page is left.
constexpr int kSkillRows = 8;
// The first skill id of each column, matching the ids in SkillRows: column 2, row 3 is 60 + 3 =
// 63.
constexpr int kColumnSkillBase[4] = {0, 20, 60, 70};
// How many rows from the top get a mark, equal to the number of skills SkillRows has for that
// column.
constexpr int kMarkedRows[4] = {6, 8, 7, 5};

// % keeps the sign of a negative value, hence the second step: -1 of 8 gives -1 + 8 = 7, and 8
// gives 0.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

bool OnRedistributionPoint() { return MapPointFlags[kMapPointNoSkip] >= 1; }

void Act(int sound, std::int32_t cooldown) {
    SoundEffectRequest = sound;
    InputCooldown = cooldown;
}

void DrawHeader() {
    DrawImageRegion(40, 20, 0, 64, 32, 32, CursorImage, 1);
    DrawScreenTexts(SkillPageHelp);
    DrawWindowFrame(420, 0, 4, 2);
    DrawUiSprite(81, 472, 12, 0);
    DrawUiSprite(80, 440, 20, 1);
    DrawNumberSmall(480, 20, SkillPoints, 0);
    DrawUiSprite(81, 472, 48, 2);
    DrawUiSprite(80, 440, 48, 2);
    DrawNumberSmall(480, 56, SkillFragments, 0);
}

void DrawColumnsAndHints(int o, int last) {
    for (int c = 0; c <= last; ++c) DrawWindowFrame(o + 40 + 240 * c, 80, 7, 11);
    DrawWindowFrame(16, 472, 23, 3);
    DrawText(80, 460, ChooseByLanguage("【Ｚ】強化　【Ｃ】(ｼﾞｬﾝﾌﾟ) 減らす　【Ｘ】確定して戻る", "[Z]:up  [C](Jump):down  [X] done"),
             ColourCode(kYellow));
    if (OnRedistributionPoint() && FramePhase < 45.0f) {
        DrawText(480, 460, ChooseByLanguage("再振り分け可能エリア", "grade down OK."), ColourCode(kCyan));
    }
    const std::uint32_t title = ColourCode(kLavender);
    DrawText(o + 120, 96, ChooseByLanguage("基礎能力", "Basic ability"), title);
    DrawText(o + 360, 96, ChooseByLanguage("薙刀 スキル", "Halberd style"), title);
    if (last >= 2) DrawText(o + 600, 96, ChooseByLanguage(" 弓  スキル", "Archer style"), title);
    if (last >= 3) DrawText(o + 840, 96, ChooseByLanguage("神楽 スキル", "Kagura style"), title);
}

void DrawBasicValues(int o) {
    const std::uint32_t white = ColourCode(kWhite);
    // One per level up to 10, then one per two levels: 9 shows 12, 10 and 11 show 13, 12 shows 14.
    const int magic = SkillLevels[kSkillMagic] >= 10 ? 13 + (SkillLevels[kSkillMagic] - 10) / 2 : SkillLevels[kSkillMagic] + 3;
    // The leading wide blanks leave room for the name DrawCell writes at the same place. Level 0
    // shows 30 and level 32 shows 190.
    DrawFormattedText(o + 120, 120, white, "　　　　 :%d", 5 * SkillLevels[kSkillMaxHp] + 30);
    DrawFormattedText(o + 120, 160, white, "　　　　 :%d", ShownStrength(SkillLevels[kSkillStrength]));
    DrawFormattedText(o + 120, 200, white, "　　　　 :%d", magic);
    DrawFormattedText(o + 120, 240, white, "　　　　 :%d", SkillLevels[kSkillPsychic] + 1);
    DrawFormattedText(o + 120, 280, white, "　　　　 :%d", SkillLevels[kSkillAgility] + 1);
}

void DrawLevelMark(int c, bool learned, int x, int y) {
    // Style frames come in two runs five apart: column 3 uses 2 when learned and 7 when not.
    if (c == 0) DrawUiSprite(81, x, y, learned ? 0 : 1);
    else DrawUiSprite(UiSpriteKind::WeaponStyle, x, y, learned ? c - 1 : c + 4);
}

void DrawCell(int c, int r, int o, bool underCursor) {
    // The rest of the cell reads this result: value is the highest level, statA the level that
    // counts as learned.
    GetSkillInfo(SkillIdOfCell(c, r));
    const int level = SkillLevels[10 * c + r];
    const int backup = SkillLevelsBackup[10 * c + r];
    const int x = 240 * c + o;
    const int y = 40 * r;
    DrawUiSprite(UiSpriteKind::SkillHighestBar, x + 144, y + 140, LookupResult.value);
    if (LookupResult.statA > 0) {
        // Eight pixels per level, so a skill learned from level 4 has its mark 32 pixels along the
        // bar.
        DrawUiSprite(UiSpriteKind::SkillLearnedMark, x + 144 + 8 * LookupResult.statA, y + 140, 0);
    }
    if (level >= 1) {
        DrawNumberSmall(x + 80, y + 136, level, 0);
        DrawUiSprite(UiSpriteKind::SkillLevelBar, x + 144, y + 140, level);
    }
    // Shows the floor LowerCell enforces; on a re-distribution point there is none, so the bar is
    // left out.
    if (backup >= 1 && !OnRedistributionPoint()) {
        DrawUiSprite(UiSpriteKind::SkillFloorBar, x + 144, y + 140, backup);
    }
    const bool learned = level >= LookupResult.statA;
    if (r < kMarkedRows[c]) {
        DrawLevelMark(c, learned, x + 80, y + 120);
        if (underCursor) DrawLevelMark(c, learned, 48, 500);
    }
    DrawText(x + 120, y + 120, LookupResult.text1, learned ? ColourCode(kWhite) : GetColorCode(125, 125, 125));
    if (!underCursor) return;
    const std::uint32_t body = learned ? ColourCode(kWhite) : ColourCode(kGrey);
    const std::uint32_t lastLine = learned ? GetColorCode(175, 175, 255) : GetColorCode(95, 95, 155);
    DrawText(88, 490, LookupResult.text1, body);
    DrawText(96, 515, LookupResult.text2, body);
    DrawText(96, 535, LookupResult.text3, body);
    DrawText(96, 555, LookupResult.text4, body);
    DrawText(96, 575, LookupResult.text5, lastLine);
}

void RaiseCell(int index, int skillId) {
    // The debug readouts allow raising with no points left; the count then stays at 0.
    if (SkillPoints <= 0 && !DebugOverlayIs(DebugOverlay::Readouts)) return;
    // Needed again because drawing the grid left LookupResult on another cell.
    GetSkillInfo(skillId);
    if (SkillLevels[index] >= LookupResult.value) return;
    SkillLevels[index] = static_cast<std::int8_t>(SkillLevels[index] + 1);
    if (SkillPoints > 0) SkillPoints -= 1;
    Act(kSoundDecide, kCooldownCursor);
}

void LowerCell(int index) {
    if (SkillLevels[index] <= 0) return;
    const bool developer = DebugOverlayIs(DebugOverlay::Readouts);
    // With a backup of 3, a level of 5 can drop to 3 and no further, unless on a re-distribution
    // point or with the debug readouts on.
    if (SkillLevels[index] <= SkillLevelsBackup[index] && !OnRedistributionPoint() && !developer) return;
    SkillLevels[index] = static_cast<std::int8_t>(SkillLevels[index] - 1);
    if (SkillPoints < kSkillPointsMax) SkillPoints += 1;
    Act(kSoundDecide, kCooldownCursor);
}

}  // namespace

int LastSkillColumn() {
    // Tested first, so with a weapon in this set the bow column is shown too, even if the bow set
    // is empty.
    if (EquippedWeapon(WeaponMode::CardStyle) > 0) return 3;
    if (EquippedWeapon(WeaponMode::Bow) > 0) return 2;
    return 1;
}

std::int32_t SkillIdOfCell(int column, int row) { return kColumnSkillBase[column] + row; }

// Levels 5, 6, 7 and 8 show 10, 11, 11 and 12: from 6 on it takes two levels to gain one.
std::int32_t ShownStrength(std::int32_t level) { return level >= 6 ? 11 + (level - 6) / 2 : level + 5; }

void UpdateSkillPointsPage() {
    const int last = LastSkillColumn();
    // The column may be left over from another page or lie past the last one open with the current
    // weapons.
    if (PageStep < 0 || PageStep > last) PageStep = 0;
    if (PageCursor < 0 || PageCursor >= kSkillRows) PageCursor = 0;
    // Scrolls the grid 80 pixels left per column; at column 3 its frame lands at 40 + 720 - 240 =
    // 520.
    const int o = -80 * PageStep;

    DrawHeader();
    DrawColumnsAndHints(o, last);
    for (int c = 0; c <= last; ++c) {
        for (int r = 0; r < kSkillRows; ++r) DrawCell(c, r, o, c == PageStep && r == PageCursor);
    }
    DrawBasicValues(o);

    // Input is cleared while this counts up to -1: a start of -5 gives four such frames. It rests
    // at -1, which the cancel branch reads as a request to close the page entirely.
    if (SkillPageCountdown <= -2) {
        SkillPageCountdown = static_cast<std::int8_t>(SkillPageCountdown + 1);
        InputCodes[kInputHorizontal] = 0;
        InputCodes[kInputVertical] = 0;
        InputCodes[kInputButton] = 0;
    }
    const int index = 10 * PageStep + PageCursor;
    if (PageCancelPressed()) {
        ShowPage(PageId::PauseMenu);
        PageStep = 1;
        PageCursor = 0;
        Act(kSoundBack, kCooldownAction);
        RecomputePlayerStats();
        // Overrides the return to the pause menu set up above, so this must come after it.
        if (SkillPageCountdown < 0) {
            PageOpen = 0;
            PageStep = 0;
            SkillPageCountdown = 0;
        }
        return;
    }
    // A successful raise sets InputCooldown, which keeps the lowering and moving below from acting
    // in the same frame.
    if (PageDecidePressed()) RaiseCell(index, SkillIdOfCell(PageStep, PageCursor));
    if (InputCooldown == 0 && InputCodes[kInputButton] == 3) LowerCell(index);
    if (InputCooldown == 0) {
        // Rows go before columns: with Down and Right held, only the row moves.
        if (DirectionHeld(DirectionCode::Up) || DirectionHeld(DirectionCode::Down)) {
            PageCursor = static_cast<std::int8_t>(Wrap(PageCursor + (DirectionHeld(DirectionCode::Down) ? 1 : -1), kSkillRows));
            Act(kSoundBack, kCooldownCursor);
        } else if (DirectionHeld(DirectionCode::Left) || DirectionHeld(DirectionCode::Right)) {
            PageStep = static_cast<std::int8_t>(Wrap(PageStep + (DirectionHeld(DirectionCode::Right) ? 1 : -1), last + 1));
            Act(kSoundBack, kCooldownCursor);
        }
    }
    // o dates from before the move, as do the columns already drawn, so the cursor lines up with
    // them.
    DrawUiSprite(UiSpriteKind::Cursor, 240 * PageStep + o + 64, 40 * PageCursor + 120, AnimFrame);
}
