// The enemy library page.
#include "story/enemy_library_page.h"

#include <cstdlib>

#include "combat/combat_state.h"
#include "combat/enemy_data.h"
#include "core/colours.h"
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "story/enemy_library_page_table.h"
#include "story/pages.h"
#include "story/story_state.h"

namespace {

// Shows a paged list of enemies and the details of the one under the cursor. PageStep is the list
// page and PageCursor the row on it; both are brought into range, then stepped, then used to index
// LibraryKinds. Enemies with no recorded defeat stay in the list as question marks. For the
// others, GetEnemyData fills the shared LookupResult, which the list row reads at once, before the
// details look up the drop and overwrite it.
constexpr int kRowsPerPage = 10;
constexpr int kLibraryPages = 5;
constexpr int kLastEntry = 48;
constexpr int kElementPositions = 10;

std::uint32_t StatColour() { return GetColorCode(160, 255, 200); }
std::uint32_t White() { return ColourCode(kWhite); }
std::uint32_t Yellowish() { return ColourCode(kPaleYellow); }

// The range is tested before the count is read, so a kind outside EnemyPunishCounts counts as
// unknown instead of indexing past the array.
bool KindKnown(std::int32_t kind) {
    return kind >= 0 && kind < static_cast<std::int32_t>(EnemyPunishCounts.size()) && EnemyPunishCounts[kind] > 0;
}

// A vertical step takes precedence, so one call does not both move the row and turn the page.
void StepCursors() {
    if (StepPageCursorVertical(PageCursor, kRowsPerPage)) return;
    if (InputCooldown != 0 || (!DirectionHeld(DirectionCode::Left) && !DirectionHeld(DirectionCode::Right))) return;
    int page = PageStep >= 0 && PageStep < kLibraryPages ? PageStep : 0;
    // Adding kLibraryPages before % keeps the sum from going negative: left from page 0 gives (0 -
    // 1 + 5) % 5 = 4.
    page = (page + (DirectionHeld(DirectionCode::Right) ? 1 : -1) + kLibraryPages) % kLibraryPages;
    PageStep = static_cast<std::int8_t>(page);
    InputCooldown = kCooldownCursor;
    SoundEffectRequest = kSoundBack;
}

// Each letter position is one element, and its index also picks the icon. Once the terminator is
// met, ended stops further reads of the text; a null pointer starts in that state and draws ten
// zeros.
void DrawAffinities(const char* letters) {
    // A text shorter than ten letters counts as 0 for the missing positions.
    bool ended = letters == nullptr;
    for (int j = 0; j < kElementPositions; ++j) {
        const char letter = ended ? '\0' : letters[j];
        if (letter == '\0') ended = true;
        const std::int32_t value = LibraryAffinityValue(letter);
        DrawUiSprite(UiSpriteKind::ElementOrCompanion, 56 * j + 40, 380, j);
        // The number is drawn without its sign. A weakness of -50 appears as 50, and the label
        // under it tells it from a resistance of 50.
        DrawNumberSmall(56 * j + 12, 412, std::abs(value), 0);
        const int x = 56 * j + 40;
        // The tests run from high to low, so their order matters: 120 absorbs, 100 is immune, 99
        // has its own label, 50 falls to plain resistance. A value of 0 gets no label.
        if (value >= 120) DrawText(x, 432, ChooseByLanguage("吸収", "Absor"), GetColorCode(55, 255, 55));
        else if (value >= 100) DrawText(x, 432, ChooseByLanguage("無効", "Guard"), Yellowish());
        else if (value == 99) DrawText(x, 432, ChooseByLanguage("超耐", "Metal"), Yellowish());
        else if (value >= 1) DrawText(x, 432, ChooseByLanguage("耐性", "Dif"), Yellowish());
        else if (value < 0) DrawText(x, 432, ChooseByLanguage("弱点", "Weak"), GetColorCode(55, 255, 255));
    }
}

void DrawKindNote(std::int32_t kind) {
    if (IsEnemyKind(kind, EnemyKind::AvatarOfAmon)) DrawShadowTextRedLocalized(40, 460, "貼り付け無効", "Past invalid");
    if (IsEnemyKind(kind, EnemyKind::BiggestMonsterBird))
        DrawShadowTextRedLocalized(40, 460, "矢属性で麻痺する", "Paralyzed by arrow");
    if (IsEnemyKindIn(kind, {EnemyKind::Bune, EnemyKind::DarkHatsushima}))
        DrawShadowTextRedLocalized(40, 460, "ひるみ耐性", "Knock diffend");
    if (IsEnemyKindIn(kind, {EnemyKind::Gomory, EnemyKind::MugenGomory}))
        DrawShadowTextRedLocalized(40, 460, "ひるみ耐性強", "Knock diffend High");
}

// One number covers three kinds of item by range: 1 to 59 is a card, 100 to 119 a consumable plus
// 100, 1000 and up an equipment plus 1000. So 104 is consumable 4 and 1100 is equipment 100.
// Numbers in the gaps draw nothing. The lookups replace LookupResult.
void DrawDrop(std::int32_t drop) {
    if (drop <= 0) {
        DrawShadowTextLocalized(80, 320, "なし", "none");
    } else if (drop <= 59) {
        GetCardInfo(drop);
        DrawShadowText(80, 320, LookupResult.text1);
    } else if (drop >= 100 && drop <= 119) {
        GetConsumableInfo(drop - 100);
        DrawShadowText(80, 320, LookupResult.text1);
    } else if (drop >= 1000) {
        GetEquipmentInfo(drop - 1000);
        DrawShadowText(72, 320, LookupResult.text1);
    }
}

// Right after the row's GetEnemyData: LookupResult still holds the enemy.
void DrawDetails(std::int32_t kind) {
    // A copy is kept because DrawDrop's lookups reuse LookupResult.
    const LookupRecord enemy = LookupResult;
    const std::int32_t drop = LookupEnemyExtra;
    const bool english = LookupLanguageIsEnglish();
    DrawAffinities(enemy.text2);
    DrawKindNote(kind);
    DrawUiSprite(UiSpriteKind::EnemyIcon, 16, 144, enemy.enemyRace);
    // The caller has passed kind through KindKnown, so it is a valid index here.
    const int defeated = EnemyPunishCounts[kind];
    const std::int32_t money = enemy.enemyMoney;
    // English shows two name lines, text3 above text1; Japanese shows text1 alone.
    if (english) {
        DrawShadowText(40, 144, enemy.text3);
        DrawShadowText(40, 164, enemy.text1);
    } else {
        DrawShadowText(40, 144, enemy.text1);
    }
    // The table supplies place and format, the switch the number. A format here must hold exactly
    // one %d, because one value is passed.
    for (const EnemyStatLineRow& row : EnemyStatLines) {
        const char* format = english ? row.en : row.jp;
        switch (row.stat) {
            case EnemyStat::Punished: DrawFormattedText(row.x, row.y, White(), format, defeated); break;
            case EnemyStat::Hp: DrawFormattedText(row.x, row.y, StatColour(), format, enemy.value); break;
            case EnemyStat::Attack: DrawFormattedText(row.x, row.y, StatColour(), format, enemy.enemyAttack); break;
            case EnemyStat::Exp: DrawFormattedText(row.x, row.y, StatColour(), format, enemy.enemyExp); break;
        }
    }
    const EnemyMoneyLineRow& m = EnemyMoneyLine;
    // The range format takes two numbers, the single format one. With the spread of 15, a base of
    // 100 reads 100 to 115; a base of 0 uses the single form.
    if (money > 0) DrawFormattedText(m.x, m.y, StatColour(), english ? m.rangeEn : m.rangeJp, money, money + m.spread);
    else DrawFormattedText(m.x, m.y, StatColour(), english ? m.singleEn : m.singleJp, money);
    DrawText(m.x, m.itemY, english ? m.itemEn : m.itemJp, StatColour());
    DrawDrop(drop);
}

}  // namespace

std::int32_t LibraryAffinityValue(char letter) {
    switch (letter) {
        case 'f': return -50;
        case 'h': return 50;
        case 'j': return -100;
        case 'k': return 120;
        case 'm': return 100;
        case 'c': return 99;
        default: return 0;
    }
}

// Row 9 gives kind 13, the last entry of the first page. The range test keeps the row inside the
// 49-entry table.
void GetLibraryEnemyKind(std::int32_t row, std::int32_t& kind) {
    kind = row >= 0 && row <= kLastEntry ? LibraryKindOrder[row] : 0;
}

void UpdateEnemyLibraryPage() {
    DrawWindowFrame(400, 20, 11, 9);
    DrawWindowFrame(0, 128, 10, 6);
    DrawWindowFrame(24, 360, 17, 3);
    DrawUiSprite(UiSpriteKind::LeftCursor, 400, 192, AnimFrame);
    DrawUiSprite(UiSpriteKind::Cursor, 768, 192, AnimFrame);
    DrawText(440, 40, ChooseByLanguage("今までに戦った事のある魔物の一覧です", "Library of enemies"), ColourCode(kTitleBlue));
    // Both cursors are shared with other pages, and this must come before they place the cursor or
    // index the list.
    if (PageCursor < 0 || PageCursor >= kRowsPerPage) PageCursor = 0;
    if (PageStep < 0 || PageStep >= kLibraryPages) PageStep = 0;
    DrawUiSprite(UiSpriteKind::Cursor, 420, 24 * PageCursor + 80, AnimFrame);

    if (PageCancelPressed()) {
        ShowPage(PageId::PauseMenu);
        PageStep = 1;
        PageCursor = 1;
        SoundEffectRequest = kSoundBack;
        InputCooldown = kCooldownAction;
        return;
    }
    StepCursors();
    DrawFormattedText(680, 60, ColourCode(kLightGrey), "page %d/5", PageStep + 1);

    for (int i = 0; i < kRowsPerPage; ++i) {
        const int n = kRowsPerPage * PageStep + i;
        // Five pages of ten make 50 places for 49 entries, so the last place on page 5 (n = 49)
        // stays blank.
        if (n > kLastEntry) continue;
        const std::int32_t kind = LibraryKinds[n];
        if (!KindKnown(kind)) {
            DrawShadowTextLocalized(440, 24 * i + 84, "？？？？", "????");
            continue;
        }
        // The name and icon below must be read before DrawDetails, which can replace LookupResult
        // with the dropped item.
        GetEnemyData(kind);
        DrawShadowText(464, 24 * i + 84, LookupResult.text1);
        DrawUiSprite(UiSpriteKind::EnemyIcon, 440, 24 * i + 84, LookupResult.enemyRace);
        if (i == PageCursor) DrawDetails(kind);
    }
}
