// The equipment page.
#include "story/equipment_pages.h"

#include "core/colours.h"
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"
#include "platform/kit.h"
#include "story/equipment_ids.h"
#include "story/equipment_pages_texts_table.h"
#include "story/pages.h"
#include "story/story_state.h"

namespace {

// Lets the player change weapons and clothing in two steps: a slot list, then a 10 by 10 chooser
// of owned equipment. PageAuxC is 1 while the chooser is open; PageStep and PageCursor keep the
// slot, PageAuxA and PageAuxB the chooser's column and row. Input is handled first, then defaults
// are filled in, then the page is drawn from the resulting state. A choice is written straight
// into EquipmentSets, after which the heroine's colours and stats are refreshed.
constexpr int kWeaponRows = 3;
constexpr int kWearRows = 5;
constexpr int kFirstWearEntry = kEquipHead;
constexpr int kChooserSide = 10;
constexpr std::int32_t kDefaultWeapon = EquipmentNumber(EquipmentId::Maigami);
constexpr int kNoFitVariant = 7;

// The result indexes EquipmentSets, so a style outside 0 to 2 falls back to set 0.
int Style() { return WeaponStyle >= 0 && WeaponStyle <= 2 ? WeaponStyle : 0; }

int Wrap(int value, int count) { return ((value % count) + count) % count; }

void Act(int sound, std::int32_t cooldown) {
    SoundEffectRequest = sound;
    InputCooldown = cooldown;
}

bool HasWeapon(int set) { return EquipmentSets[set][kEquipWeapon] > 0; }

// PageStep is fixed first because it decides the row limit: row 4 is valid in the wear column but
// becomes 0 in the weapon column.
void NormalizeCursors() {
    if (PageStep < 0 || PageStep > 1) PageStep = 0;
    const int rows = PageStep == 0 ? kWeaponRows : kWearRows;
    if (PageCursor < 0 || PageCursor >= rows) PageCursor = 0;
    if (PageAuxA < 0 || PageAuxA >= kChooserSide) PageAuxA = 0;
    if (PageAuxB < 0 || PageAuxB >= kChooserSide) PageAuxB = 0;
}

// The id in the slot under the slot-list cursor.
std::int32_t& SlotUnderCursor() {
    // In the weapon column the row picks the equipment set, and the slot is that set's weapon. In
    // the wear column the set is fixed by the current style and the row picks the slot. A
    // reference is returned so that ChooserDecide can write through it.
    if (PageStep == 0) return EquipmentSets[PageCursor][kEquipWeapon];
    return EquipmentSets[Style()][kFirstWearEntry + PageCursor];
}

// Compares the item's slot class with the class of the row under the cursor: weapon row 1 wants 2,
// a bow; wear row 2 wants 12, a hakama. The lookup overwrites LookupResult, so read anything
// needed from it beforehand.
bool Fits(std::int32_t id) {
    if (id <= 0) return false;
    GetEquipmentInfo(id);
    // The weapon rows are the halberd, the bow and the kagura bell; the wear rows run from the
    // head ornament to the underwear.
    const std::int32_t wanted = PageStep == 0 ? PageCursor + EquipmentSlotNumber(EquipmentSlotKind::Halberd)
                                              : PageCursor + EquipmentSlotNumber(EquipmentSlotKind::HeadOrnament);
    return LookupResult.statB == wanted;
}

void KeepDefaults() {
    // Remembered before the next line fills the entry, because the debug branch below needs to
    // know whether it was empty.
    const bool firstEmpty = OwnedEquipment[0] == 0;
    if (firstEmpty) OwnedEquipment[0] = kDefaultWeapon;
    if (EquippedWeapon(WeaponMode::Melee) == 0) EquippedWeapon(WeaponMode::Melee) = kDefaultWeapon;
    // The bow and bell defaults are given only under the readouts overlay; without it those weapon
    // slots may stay empty.
    if (!DebugOverlayIs(DebugOverlay::Readouts)) return;
    if (firstEmpty) {
        OwnedEquipment[91] = EquipmentNumber(EquipmentId::MaigamiBow);
        OwnedEquipment[92] = EquipmentNumber(EquipmentId::KaguraBell);
    }
    if (EquippedWeapon(WeaponMode::Bow) == 0) EquippedWeapon(WeaponMode::Bow) = EquipmentNumber(EquipmentId::MaigamiBow);
    if (EquippedWeapon(WeaponMode::CardStyle) == 0) EquippedWeapon(WeaponMode::CardStyle) = EquipmentNumber(EquipmentId::KaguraBell);
}

void DrawDetails(std::int32_t id) {
    GetEquipmentInfo(id);
    DrawUiSprite(UiSpriteKind::ItemIcon, 32, 490, LookupResult.value);
    DrawDescriptionLines(EquipmentDescriptionLines);
}

void DrawSlotEntry(std::int32_t id, int iconX, int nameX, int row) {
    GetEquipmentInfo(id);
    DrawUiSprite(UiSpriteKind::ItemIcon, iconX, 40 * row + 136, LookupResult.value);
    DrawShadowText(nameX, 40 * row + 140, LookupResult.text1);
}

// Looks through all equipment sets, not just the current style's. The lines stack: y moves down 24
// only after a line is drawn, so a lone timer line is at 400 and with both others above it at 448.
void DrawSpecialLines() {
    int y = 400;
    bool exp0 = false, spectacles = false, timer = false;
    for (const auto& set : EquipmentSets) {
        exp0 = exp0 || IsEquipment(set[kEquipShoes], EquipmentId::GoldStrawSandals);
        spectacles = spectacles || IsEquipment(set[kEquipHead], EquipmentId::Spectacles);
        timer = timer || IsEquipment(set[kEquipHead], EquipmentId::ClockRabbitHairOrnament);
    }
    if (exp0) {
        DrawShadowTextYellowLocalized(416, y, "特殊効果：取得経験値０　お金２倍", "Special: EXP=0 and YENx2");
        y += 24;
    }
    if (spectacles) {
        DrawShadowTextYellowLocalized(416, y, "特殊効果：スペクタクルズ", "Special: Spectacles");
        y += 24;
    }
    if (timer) DrawShadowTextYellowLocalized(416, y, "特殊効果：ボス戦闘時間表示", "Special: Boss battle timer");
}

void DrawFrame() {
    DrawWindowFrame(80, 80, 9, 6);
    DrawWindowFrame(400, 80, 10, 9);
    DrawWindowFrame(16, 472, 23, 3);
    DrawScreenTexts(EquipmentSlotLabels);
    DrawSpecialLines();
}

// An empty chooser cell takes off a piece of clothing, but a weapon slot refuses it, since Fits
// rejects id 0. A refused choice returns early and leaves the chooser open with the slot
// unchanged.
void ChooserDecide() {
    const int entry = PageAuxB * kChooserSide + PageAuxA;
    const std::int32_t id = OwnedEquipment[entry];
    std::int32_t& slot = SlotUnderCursor();
    if (id == 0 && PageStep == 1) {
        slot = 0;
    } else if (Fits(id)) {
        slot = id;
    } else {
        return;
    }
    // Closes the chooser. The refreshes below come after the slot is written, so they see the new
    // equipment.
    PageAuxC = 0;
    Act(kSoundDecide, kCooldownAction);
    ApplyPlayerMaterialColors();
    RecomputePlayerStats();
}

void DrawChooser() {
    DrawWindowFrame(288, 120, 11, 11);
    for (int b = 0; b < kChooserSide; ++b) {
        for (int a = 0; a < kChooserSide; ++a) {
            const std::int32_t id = OwnedEquipment[b * kChooserSide + a];
            // The icon is drawn from this lookup before Fits repeats it. An item of the wrong
            // class then gets a second sprite on top, while empty cells are left unmarked.
            GetEquipmentInfo(id);
            DrawUiSprite(UiSpriteKind::ItemIcon, 32 * a + 320, 32 * b + 160, LookupResult.value);
            if (id > 0 && !Fits(id)) DrawUiSprite(UiSpriteKind::ItemIcon, 32 * a + 320, 32 * b + 160, kNoFitVariant);
        }
    }
    DrawDetails(OwnedEquipment[PageAuxB * kChooserSide + PageAuxA]);
}

}  // namespace

void UpdateEquipmentPage() {
    NormalizeCursors();
    DrawText(240, 40, "装備を変更します", ColourCode(kTitleBlue));
    // Taken once, so that opening or closing the chooser below does not also run the other mode's
    // input in the same frame.
    const bool inChooser = PageAuxC == 1;

    if (!inChooser && PageCancelPressed()) {
        ShowPage(PageId::PauseMenu);
        PageStep = 0;
        PageCursor = 1;
        Act(kSoundBack, kCooldownAction);
        return;
    }
    // Clothing slots and the first weapon row can be opened at any time. The bow and bell rows
    // open only if they already hold a weapon, the same test that decides whether they are drawn.
    if (!inChooser && PageDecidePressed() && (PageStep == 1 || PageCursor == 0 || HasWeapon(PageCursor))) {
        PageAuxC = 1;
        PageAuxA = 0;
        PageAuxB = 0;
        Act(kSoundBack, kCooldownAction);
    }
    if (inChooser && PageCancelPressed()) {
        PageAuxC = 0;
        Act(kSoundBack, kCooldownAction);
    }
    if (!inChooser && InputCooldown == 0) {
        const int rows = PageStep == 0 ? kWeaponRows : kWearRows;
        if (DirectionHeld(DirectionCode::Up) || DirectionHeld(DirectionCode::Down)) {
            PageCursor = static_cast<std::int8_t>(Wrap(PageCursor + (DirectionHeld(DirectionCode::Down) ? 1 : -1), rows));
            Act(kSoundBack, kCooldownCursor);
        } else if (DirectionHeld(DirectionCode::Left) || DirectionHeld(DirectionCode::Right)) {
            PageStep = static_cast<std::int8_t>(1 - PageStep);
            // The wear column has five rows and the weapon column three, so coming from row 3 or 4
            // lands on row 2.
            if (PageStep == 0 && PageCursor > kWeaponRows - 1) PageCursor = kWeaponRows - 1;
            Act(kSoundBack, kCooldownCursor);
        }
    }
    if (inChooser && InputCooldown == 0) {
        if (DirectionHeld(DirectionCode::Left) || DirectionHeld(DirectionCode::Right)) {
            PageAuxA = static_cast<std::int8_t>(Wrap(PageAuxA + (DirectionHeld(DirectionCode::Right) ? 1 : -1), kChooserSide));
            Act(kSoundBack, kCooldownCursor);
        } else if (DirectionHeld(DirectionCode::Up) || DirectionHeld(DirectionCode::Down)) {
            PageAuxB = static_cast<std::int8_t>(Wrap(PageAuxB + (DirectionHeld(DirectionCode::Down) ? 1 : -1), kChooserSide));
            Act(kSoundBack, kCooldownCursor);
        }
    }

    DrawFrame();
    // Runs before the slots are read for drawing, so an empty first weapon slot already has its
    // default when row 0 is drawn.
    KeepDefaults();
    for (int r = 0; r < kWeaponRows; ++r) {
        if (r == 0 || HasWeapon(r)) DrawSlotEntry(EquipmentSets[r][kEquipWeapon], 120, 172, r);
    }
    for (int r = 0; r < kWearRows; ++r) DrawSlotEntry(EquipmentSets[Style()][kFirstWearEntry + r], 472, 524, r);

    // Reads PageAuxC anew instead of inChooser, so a chooser opened in this frame is drawn at
    // once.
    if (PageAuxC == 0) {
        DrawDetails(SlotUnderCursor());
        DrawUiSprite(UiSpriteKind::Cursor, 320 * PageStep + 96, 40 * PageCursor + 140, AnimFrame);
        return;
    }
    // The slot cursor stays visible at a fixed frame while the chooser's own cursor is animated.
    DrawUiSprite(UiSpriteKind::Cursor, 320 * PageStep + 96, 40 * PageCursor + 140, 0);
    DrawChooser();
    if (PageDecidePressed()) ChooserDecide();
    DrawUiSprite(UiSpriteKind::WideCursor, 32 * PageAuxA + 320, 32 * PageAuxB + 160, AnimFrame);
}
