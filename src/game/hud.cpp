// The HUD passes of the frame drawing.
#include "game/hud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "combat/combat_state.h"
#include "core/colours.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/popups_table.h"
#include "core/settings_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "game/hud_layout_table.h"
#include "game/hud_texts_table.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"
#include "platform/kit.h"
#include "story/consumable_ids.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/terrain_queries.h"

namespace {

// Draws the in-play overlay straight from the game's shared globals, taking fixed places from the
// spot table and wording from the text tables. The passes hold their own tests for an open page or
// a running event, though the enemy icons and the level check run regardless. They do more than
// draw: the enemy panel unwinds the attack wheel, the item panel advances its slide count, and the
// level check raises the level and refills HP. A second call in one frame would therefore run the
// wheel and the slide at double speed.
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr int kTransparent = 1;
constexpr std::int32_t kMinimapCells = 80;
constexpr int kMinimapCellMapSlot = 0;

constexpr std::int32_t kLevelUpSound = SoundNumber(BaseSoundId::Levelup);

bool English() { return LookupLanguageIsEnglish(); }

std::uint32_t Rgb(int r, int g, int b) { return GetColorCode(r, g, b); }

// Draws at one of the HUD's fixed places.
void SpriteAt(std::int32_t kind, HudSpot spot, std::int32_t param) {
    const HudSpotRow& at = HudSpotAt(spot);
    DrawUiSprite(kind, at.x, at.y, param);
}
void SpriteAt(UiSpriteKind kind, HudSpot spot, std::int32_t param) { SpriteAt(UiSpriteNumber(kind), spot, param); }
void NumberAt(HudSpot spot, std::int32_t value, std::int32_t pad) {
    const HudSpotRow& at = HudSpotAt(spot);
    DrawNumberSmall(at.x, at.y, value, pad);
}
void ShadowTextAt(HudSpot spot, const char* text) {
    const HudSpotRow& at = HudSpotAt(spot);
    DrawShadowText(at.x, at.y, text);
}
void YellowTextAt(HudSpot spot, const char* text) {
    const HudSpotRow& at = HudSpotAt(spot);
    DrawShadowTextYellow(at.x, at.y, text);
}

// An 8 x 8 dot of the menu-item sheet.
void DrawMinimapDot(int srcX, int x, int y) { DrawImageRegion(x, y, srcX, 224, 8, 8, UiSheets.menuItem, kTransparent); }

// ---------------------------------------------------------------------------
// Enemy icons and the lock-on panel.
// ---------------------------------------------------------------------------
void DrawEnemyIcons() {
    std::int32_t k = 0;  // every occupied slot keeps its place, dead or alive
    for (int s = 0; s < kEnemySlotCount; ++s) {
        // Only empty slots are passed over without using up a place. With slots 0 and 2 occupied,
        // the icons stand at x 280 and 304, and slot 2 stays at 304 after the enemy in slot 0
        // dies.
        if (EnemySlots.kind[s] < 1) continue;
        if (EnemySlots.hp[s] > 0) {
            // Past 10 the icon shakes. Its base lies 2 pixels left of and above the steady place,
            // and the two rolls, left in RandomSlots 0 and 1, are added to it, so both must be
            // made before the draw.
            if (EnemySlots.holdTimer[s] > 10) {
                RollRandomValue(4, 0);
                RollRandomValue(4, 1);
                DrawUiSprite(UiSpriteKind::EnemyIcon, 278 + 24 * k + RandomSlots[0], 2 + RandomSlots[1], EnemySlots.race[s]);
            } else {
                DrawUiSprite(UiSpriteKind::EnemyIcon, 280 + 24 * k, 4, EnemySlots.race[s]);
            }
        }
        ++k;
    }
}

// The wheel's offset returns to 0 by 8 a frame, without passing it.
void SpinAttackWheelBack() {
    std::int32_t& v = EnemySlots.drawValue[0];
    // The test against 8 keeps the last step from overshooting: 20 goes to 12, 4 and then 0. A
    // full 72-degree turn, one wheel entry, takes 9 frames.
    if (v > 0) v = v > 8 ? v - 8 : 0;
    else if (v < 0) v = v < -8 ? v + 8 : 0;
}

void DrawLockOnPanel() {
    const std::int32_t t = LockOnTarget;
    // The range test comes first because t indexes the enemy arrays; a target of -1 ends here
    // before anything is read.
    if (t < 0 || t >= kEnemySlotCount || EnemySlots.kind[t] <= 0) return;
    if (PageOpen != 0 || EventState != 0 || FrameSkip.skipFlag != 0) return;

    // 1. The cards pasted on it, with the pulsing highlight of their level.
    const auto& cards = EnemySlots.cardQueue[t][0];
    const auto& levels = EnemySlots.cardLevels[t];
    for (int j = 0; j < 10; ++j) {
        // An empty place is skipped but keeps its gap, since x follows j and not the number of
        // cards drawn.
        if (cards[j] <= 0) continue;
        DrawCardIcon(cards[j], 280 + 20 * j, 40);
        // The negated level selects the highlight picture, drawn second so that it lies over the
        // card.
        if (levels[j] >= 1) DrawCardIcon(-static_cast<std::int32_t>(levels[j]), 280 + 20 * j, 40);
    }

    // 2. The attack wheel: five entries from the current one, wrapping after entry 4.
    const auto& table = EnemySlots.attackTable[t];
    std::int32_t e = EnemySlots.attackIndex[t];
    for (int m = 0; m < 5; ++m) {
        // An entry outside the table draws nothing, yet the wheel still steps on, so the other
        // icons keep their angles. From index 3 the order is 3, 4, 0, 1, 2.
        if (e >= 0 && e < static_cast<std::int32_t>(table.size())) {
            // The first entry sits at the right of the centre (192, 40) and the rest follow
            // anticlockwise, as y is subtracted. With no offset left, entry m = 0 is at (224, 40)
            // and m = 1, at 72 degrees, is at (201, 10).
            const double a = (72.0 * m + EnemySlots.drawValue[0]) * kRadiansPerDegree;
            const int x = static_cast<int>(192 + static_cast<int>(std::cos(a) * 32));
            const int y = static_cast<int>(40 - static_cast<int>(std::sin(a) * 32));
            DrawActionIcon(table[e], x, y);
        }
        e += 1;
        if (e > 4) e = 0;
    }
    SpriteAt(10, HudSpot::AttackWheelMark, 0);

    // 3, 4. Its icon and its names.
    SpriteAt(UiSpriteKind::EnemyIcon, HudSpot::TargetIcon, EnemySlots.race[t]);
    if (English()) {
        ShadowTextAt(HudSpot::TargetNameFirst, TargetNameEn);
        ShadowTextAt(HudSpot::TargetNameSecond, TargetNameJp);
    } else {
        ShadowTextAt(HudSpot::TargetNameFirst, TargetNameJp);
    }

    // 5. HP, in two groups of four digits above 9999.
    const std::int32_t hp = EnemySlots.hp[t];
    // 123456 is drawn as 12 and 3456. The low group alone passes a pad of 1, because its leading
    // zeros matter: 120005 splits into 12 and 5.
    if (hp > 9999) {
        NumberAt(HudSpot::TargetHpHigh, hp / 10000, 0);
        NumberAt(HudSpot::TargetHpLow, hp % 10000, 1);
    } else {
        NumberAt(HudSpot::TargetHp, hp, 0);
    }
    SpriteAt(UiSpriteKind::HpLabel, HudSpot::TargetHpLabel, 0);
}

// ---------------------------------------------------------------------------
// The player's HUD.
// ---------------------------------------------------------------------------
void DrawSaveHint() {
    if (MapPointFlags[kMapPointSaved] != 1 || PageOpen != 0) return;
    const std::uint32_t cyan = ColourCode(kCyan);
    // Row 0 of the table is the first line in either case; EscapeLock only chooses between rows 1
    // and 2 for the second.
    const HudTextPair& second = SaveHintTable[EscapeLock == 2 ? 2 : 1];
    const HudSpotRow& firstAt = HudSpotAt(HudSpot::SaveHintFirst);
    const HudSpotRow& secondAt = HudSpotAt(HudSpot::SaveHintSecond);
    DrawFormattedText(firstAt.x, firstAt.y, cyan, "%s", English() ? SaveHintTable[0].en : SaveHintTable[0].jp);
    DrawFormattedText(secondAt.x, secondAt.y, cyan, "%s", English() ? second.en : second.jp);
}

void DrawHpLine() {
    SpriteAt(UiSpriteKind::HpLabel, HudSpot::HpLabel, 0);
    const HudSpotRow& gauge = HudSpotAt(HudSpot::HpGauge);
    // Her losses stop at 0 (LowerPlayerHp); a lower value set from outside play shows as 0 too.
    const std::int32_t hp = std::max(PlayerHp, 0);
    DrawHpGauge(hp, HpGaugeFill(hp, PlayerMaxHp), PlayerMaxHp, gauge.x, gauge.y);
    NumberAt(HudSpot::HpDigits, hp, 0);
}

bool WearsBattleClock() {
    // Looks at the head piece of every equipment set, so the clock counts even in a set that is
    // not the one in use.
    for (const auto& set : EquipmentSets) {
        if (set[kEquipHead] == kBattleClockEquipment) return true;
    }
    return false;
}

void DrawMoneyOrTime() {
    // An open page brings the money back even during a timed battle. With the timer running and no
    // clock worn, neither money nor time is drawn.
    if (BattleTimerRun == 0 || PageOpen != 0) {
        SpriteAt(80, HudSpot::MoneyIcon, 0);
        NumberAt(HudSpot::MoneyDigits, Money, 0);
    } else if (BattleTimerRun == 1 && WearsBattleClock()) {
        ShadowTextAt(HudSpot::BattleTimeText, kBattleTimeText);
        NumberAt(HudSpot::BattleSeconds, BattleTimer.seconds, 0);
        // Turns sixtieths of a second into hundredths, cut off and not rounded: 30 frames give 50,
        // and 59 give 98.
        const std::int32_t hundredths = static_cast<std::int32_t>(BattleTimer.frames / 60.0f * 100.0f);
        NumberAt(HudSpot::BattleHundredths, hundredths, 2);
    }
}

// Slides in while the value counts down from -2 to -118, flips to 120 and slides out while it
// counts down to 0.
void DrawItemPanel() {
    const std::int32_t v = ItemPanelSlide;
    if (v == 0) return;
    // The panel comes in at 4 pixels a frame and leaves at 2, as the count moves by 2 below zero
    // and by 1 above it. The cap holds it still while twice the count exceeds the panel's width.
    std::int32_t w = v < 0 ? -2 * v : 2 * v;
    if (w > kItemPanelWidth) w = kItemPanelWidth;
    DrawUiSprite(80, 800 - w, 64, 2);
    DrawUiSprite(81, 840 - w, 64, 2);
    DrawNumberSmall(848 - w, 72, SkillFragments, 0);
    // The step is worked out in 32 bits and stored afterwards; the turn at -120 keeps the stored
    // value within a signed byte. Because the count moves only when this is drawn, an event that
    // hides the HUD also pauses the slide.
    std::int32_t next = v;
    if (next < 0) {
        next -= 2;
        if (next <= -120) next = 120;
    } else {
        next -= 1;
    }
    ItemPanelSlide = static_cast<std::int8_t>(next);
}

void DrawCombo() {
    if (ComboCount <= 0) return;
    const HudSpotRow& digits = HudSpotAt(HudSpot::ComboDigits);
    DrawNumberLarge(digits.x, digits.y, ComboCount, 1);
    SpriteAt(260, HudSpot::ComboLabel, 0);
    // The bar shrinks as the time since the last hit grows, and is gone once used up.
    const int right = 765 - static_cast<int>(ComboIdleFrames * 0.25);
    if (right > 720) DrawRectangle(720, 180, right, 188, ColourCode(kRed), 1);
}

void DrawBuffTexts() {
    const std::int8_t status = PlayerStatusBytes[kStatusEffectItem];
    const bool strong = IsConsumableIn(status, {ConsumableId::PowerPotion, ConsumableId::UltimatePotion});
    // At most one of the two buff lines is drawn, as they share a spot. A strong potion with the
    // timer running shows the strong text; either one alone shows the plain text. UltimatePotion
    // is in both lists, so it adds the magic line too.
    if (BuffTimer > 0) YellowTextAt(HudSpot::BuffText, strong ? kBuffStrongText : kBuffText);
    if (strong && BuffTimer < 1) YellowTextAt(HudSpot::BuffText, kBuffText);
    if (IsConsumableIn(status, {ConsumableId::MagicPotion, ConsumableId::UltimatePotion}))
        YellowTextAt(HudSpot::MagicBuffText, kMagicBuffText);
}

// Last card first, so the next card to be used (slot 0) lies on top and bobs.
void DrawDeckFan() {
    // Counts the cards drawn, not the slots, so empty slots leave no gap in the fan. A full deck
    // runs from x 240 (slot 9) to 348 (slot 0), and the arc is highest at n = 5, where y is 520
    // and the tilt is 0.
    int n = 0;
    for (int i = 0; i < 10; ++i) {
        const int slot = 9 - i;
        const std::int32_t card = CardDeck[slot];
        if (card <= 0) continue;
        int y = 528 - static_cast<int>(std::cos((20.0 * n - 100.0) * kRadiansPerDegree) * 8);
        // AnimFrame values 0, 1, 2 and 3 lift the card by 8, 9, 10 and 9 pixels, which makes the
        // bob go up and come back without a jump.
        if (slot == 0) y -= AnimFrame == 3 ? 9 : AnimFrame + 8;
        DrawCardRotated(card, 240 + 12 * n, y, 0.02f * n - 0.1f);
        ++n;
    }
}

// The element icon and, for a companion of -1, 8 or 9, its second icon.
void DrawElementPair(std::int32_t element, std::int32_t companion) {
    SpriteAt(UiSpriteKind::ElementOrCompanion, HudSpot::WeaponIcon, element);
    // Companion -1 is drawn as picture 0, while 8 and 9 are their own picture numbers; other
    // values leave the element icon alone.
    if (companion == -1) SpriteAt(UiSpriteKind::ElementOrCompanion, HudSpot::CompanionIcon, 0);
    else if (companion == 8 || companion == 9) SpriteAt(UiSpriteKind::ElementOrCompanion, HudSpot::CompanionIcon, companion);
}

void DrawWeaponIcon() {
    if (WeaponStyleIs(WeaponMode::CardStyle)) {
        SpriteAt(UiSpriteKind::WeaponStyle, HudSpot::WeaponIcon, 2);
    } else if (WeaponStyleIs(WeaponMode::Bow)) {
        SpriteAt(UiSpriteKind::WeaponStyle, HudSpot::WeaponIcon, 1);
    } else if (WeaponStyleIs(WeaponMode::Melee)) {
        if (AttackAlternation == 1) {
            SpriteAt(UiSpriteKind::WeaponStyle, HudSpot::WeaponIcon, 3);
        } else if (AttackAlternation == 0) {
            // Any one of the three is enough to show the enhanced pair: active arousal, a combo at
            // the weapon's threshold, or a charge of 60.
            const bool enhanced = ArousalActive >= 1 || ComboCount >= WeaponParams[kWeaponComboThreshold] || MeleeCharge >= 60;
            if (enhanced) DrawElementPair(WeaponParams[kWeaponEnhancedElement], WeaponParams[kWeaponEnhancedCompanion]);
            else DrawElementPair(WeaponParams[kWeaponElement], WeaponParams[kWeaponCompanion]);
        }
    }
}

void DrawArousalBar() {
    DrawRectangle(200, 554, 600, 564, Rgb(55, 55, 155), 1);
    const int pulse = static_cast<int>(std::sin(FramePhase * 6.0 * kRadiansPerDegree) * 30);
    // At 4 pixels a point, 100 points fill the 400-pixel track. Below 100 the fill is a steady red
    // (255, 30, 30); from 100 its green and blue swing between 120 and 180, once per 60 counts of
    // FramePhase.
    if (ArousalGauge > 0) {
        const int s = ArousalGauge < 100 ? -120 : pulse;
        DrawRectangle(200, 554, 200 + 4 * ArousalGauge, 564, Rgb(255, s + 150, s + 150), 1);
    }
    // Drawn after the gauge so that the time left covers it; a timer of 600 reaches x 596.
    if (ArousalActive > 0) {
        DrawRectangle(200, 554, 200 + static_cast<int>(ArousalTimer * 0.66), 564,
                      Rgb(pulse + 200, pulse + 200, pulse + 200), 1);
    }
}

void DrawStatusIcon() {
    const std::int8_t status = PlayerStatusBytes[kStatusEffectItem];
    if (status <= 0) return;
    const HudSpotRow& icon = HudSpotAt(HudSpot::StatusIcon);
    DrawMenuIcon(status, icon.x, icon.y);
    // The byte is stored signed, so it is read back as 0 to 255; without the cast, times above 127
    // would turn negative. A value of 200 ends the bar at x 653.
    const int timer = static_cast<std::uint8_t>(PlayerStatusBytes[kStatusEffectTimer]);
    DrawRectangle(552, 500, 553 + timer / 2, 507, Rgb(0, 127, 255), 1);
}

}  // namespace

void DrawHudMouseButtons() {
    if (MouseMoveEnabled != 1 || PageOpen != 0 || EventState != 0) return;
    for (const HudMouseButtonRow& b : HudMouseButtonTable) DrawHoverButton(ButtonType::Wide, b.x, b.y, 0, b.caption);
}

void DrawHudEnemyPanel() {
    DrawEnemyIcons();
    // Unwinds the wheel before the panel reads the offset, and does so even when no target is
    // locked.
    SpinAttackWheelBack();
    DrawLockOnPanel();
}

void CheckPlayerLevelUp() {
    const std::int32_t level = PlayerLevel;
    // The experience needed is 16 times the level squared, less 10: 6 at level 1, 1590 at level
    // 10. Experience is not spent, so it counts as a running total.
    if (level * level * 16 - 10 > PlayerExp) return;
    // Levels are gained only at the moment FramePhase is exactly 30, so a large gain is paid out
    // one level at a time, each with its own sound and notices.
    if (level > kMaxPlayerLevel - 1 || FramePhase != 30.0f) return;
    PlayerLevel = static_cast<std::int8_t>(level + 1);
    SoundEffectRequest = kLevelUpSound;
    SpawnHudNotice(HudNoticeId::SkillPointMarks, 320.0f, 240.0f, 0);
    SpawnHudNotice(HudNoticeId::LevelUpSkillPoints, 320.0f, 240.0f, 0);
    SkillPoints += 3;
    if (SkillPoints > kSkillPointsCap) SkillPoints = kSkillPointsCap;
    // Must follow the new level and come before the refill below, so that HP is filled to the
    // recomputed maximum.
    RecomputePlayerStats();
    // The countdown is left alone when the skill page is already open.
    if (!(PageOpen == 1 && PageIs(PageId::SkillPoints))) SkillPageCountdown = 20;
    PlayerHp = PlayerMaxHp;
}

void DrawPlayerHud() {
    if (CurrentPageId >= PageNumber(PageId::FieldMap) || EventState != 0) return;
    DrawSaveHint();
    DrawHpLine();
    DrawMoneyOrTime();
    DrawItemPanel();
    DrawCombo();
    DrawBuffTexts();
    DrawDeckFan();
    DrawWeaponIcon();
    DrawArousalBar();
    DrawStatusIcon();
}

void DrawHudRoomName() {
    if (CurrentPageId >= PageNumber(PageId::FieldMap) || PageIs(PageId::PadManual)) return;
    const std::uint32_t grey = ColourCode(kLightGrey);
    const std::uint32_t white = ColourCode(kWhite);
    if (English()) {
        // Tested before the string_view is built, since building one from a null pointer is
        // undefined.
        if (RoomNameEn == nullptr) return;
        // Allows 9 pixels a byte to align the name to the right edge: 10 bytes start at x 702 and
        // end at 792. The grey copy, one pixel right and down, goes first as the shadow.
        const int n = SjisByteLength(std::string_view(RoomNameEn));
        DrawText(793 - 9 * n, 1, RoomNameEn, grey);
        DrawText(792 - 9 * n, 0, RoomNameEn, white);
    } else {
        if (RoomNameJp == nullptr) return;
        DrawText(641, 1, RoomNameJp, grey);
        DrawText(640, 0, RoomNameJp, white);
    }
}

void DrawHudMinimap() {
    if (PageIs(PageId::FieldMap) || EventState != 0 || PageOpen != 0 || NoMinimap != 0 || FrameSkip.skipFlag != 0) {
        return;
    }
    const std::int32_t offX = GridCellOffset.x;
    const std::int32_t offZ = GridCellOffset.z;

    // 1. Terrain: the 80 x 80 view from the window's corner, 2 x 2 pixels a cell, grey by
    // class (class 15 black); cells beyond the grid are left out. Drawn as one kept picture,
    // remade when a cell changes.
    if (MapSize == 0) {
        // Cells start at 0 and stay so when outside the grid or of a class outside 0 to 15; drawn
        // cells carry 0xFF in the top byte, which sets even black class 15 apart from them.
        std::array<std::uint32_t, kMinimapCells * kMinimapCells> cells{};
        for (std::int32_t r = offX; r < offX + kMinimapCells; ++r) {
            if (r < 0 || r >= kHeightGridStride) continue;
            for (std::int32_t c = offZ; c < offZ + kMinimapCells; ++c) {
                if (c < 0 || c >= kHeightGridStride) continue;
                const std::int32_t v = TerrainHeightMap[r][c];
                if (v < 0 || v > 15) continue;
                const auto grey = static_cast<std::uint32_t>(150 - 10 * v);
                // The grid's first index runs across the picture and its second runs down. With
                // offsets 10 and 20, cell [12][21] lands at 1 * 80 + 2 = 82.
                cells[(c - offZ) * kMinimapCells + (r - offX)] = 0xFF000000u | (grey << 16) | (grey << 8) | grey;
            }
        }
        // The picture's corner moves 2 pixels per cell of offset, which cancels the offset taken
        // off above: grid cell r stands at x 584 + 2r whatever the window.
        DrawCellMap(kMinimapCellMapSlot, 584 + 2 * offX, 380 + 2 * offZ, kMinimapCells, kMinimapCells, 2, 2,
                    cells.data());
    }

    // 2, 3. One pixel is 125 world units; one grid page 160 pixels.
    const auto dotX = [&](float x) { return 0.008f * x - 160.0f * PlayerGridPage.x + 2.0f * offX + 52.0f; };
    const auto dotY = [&](float z) { return 160.0f * PlayerGridPage.z + 2.0f * offZ + 456.0f - 0.008f * z; };
    for (int s = 0; s < kEnemySlotCount; ++s) {
        if (EnemySlots.kind[s] <= 0) continue;
        const float x = dotX(EnemySlots.x[s]);
        const float y = dotY(EnemySlots.z[s]);
        // Keeps enemy dots inside the map frame, x 616 to 784 and y 416 to 592 on screen.
        if (x > 8.0f && x < 176.0f && y > 416.0f && y < 592.0f) {
            DrawMinimapDot(8, static_cast<int>(608.0f + x), static_cast<int>(y));
        }
    }
    // Drawn last, so the player's dot lies over the enemies' dots; unlike theirs, it has no frame
    // test.
    DrawMinimapDot(0, TruncToInt(608.0f + dotX(PlayerFramePosition.x)), TruncToInt(dotY(PlayerFramePosition.z)));
}
