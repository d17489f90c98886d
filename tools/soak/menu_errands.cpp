// The keys of the soak player's menu errands, page by page.
#include "menu_errands.h"

#include "core/frame_state.h"
#include "growth.h"
#include "platform/kit_input.h"
#include "story/story_state.h"

namespace {

constexpr int kGridSide = 3;
constexpr int kChooserSide = 10;  // the equipment chooser's entries, ten a row

// Toward `target` on a wrapping row of `count` cells: the shorter way round.
int StepAcross(int at, int target, int count, int lessKey, int moreKey) {
    const int ahead = ((target - at) % count + count) % count;
    return ahead <= count / 2 ? moreKey : lessKey;
}

int OnPauseMenu(Errand errand) {
    if (errand == Errand::None || ErrandDone(errand)) return KeyX;
    // The grid's cells: the items (0, 0), the skills (1, 0), the equipment (0, 1).
    const int column = errand == Errand::Skills ? 1 : 0, row = errand == Errand::Blade ? 1 : 0;
    if (PageStep != column) return StepAcross(PageStep, column, kGridSide, KeyLeft, KeyRight);
    if (PageCursor != row) return StepAcross(PageCursor, row, kGridSide, KeyUp, KeyDown);
    return KeyZ;
}

int OnSkillPage() {
    if (ErrandDone(Errand::Skills)) return KeyX;
    const int row = SkillRowToRaiseNow();
    if (PageStep != 0) return KeyLeft;  // the basic column
    if (PageCursor != row) return PageCursor < row ? KeyDown : KeyUp;
    return KeyZ;
}

int OnEquipmentPage() {
    const int entry = StrongestMeleeEntryNow();
    if (PageAuxC == 1) {  // the chooser of owned equipment
        if (entry < 0) return KeyX;
        if (PageAuxA != entry % kChooserSide) {
            return StepAcross(PageAuxA, entry % kChooserSide, kChooserSide, KeyLeft, KeyRight);
        }
        if (PageAuxB != entry / kChooserSide) {
            return StepAcross(PageAuxB, entry / kChooserSide, kChooserSide, KeyUp, KeyDown);
        }
        return KeyZ;
    }
    if (entry < 0) return KeyX;
    if (PageStep != 0) return KeyLeft;  // the weapon rows
    if (PageCursor != 0) return KeyUp;  // the blade's row
    return KeyZ;
}

int OnItemPage() {
    const int item = HealingItemToEatNow();
    if (item < 0 || ItemInUse >= 0) return KeyX;
    if (PageCursor != item) return StepAcross(PageCursor, item, 10, KeyLeft, KeyRight);
    return KeyZ;
}

}  // namespace

bool ErrandDone(Errand errand) {
    switch (errand) {
        case Errand::Skills: return SkillPoints <= 0 || SkillRowToRaiseNow() < 0;
        case Errand::Blade: return StrongestMeleeEntryNow() < 0;
        case Errand::Eat: return ItemInUse >= 0 || HealingItemToEatNow() < 0;
        case Errand::None: return true;
    }
    return true;
}

int ErrandKey(Errand errand) {
    if (PageOpen == 0) return 0;
    if (PageIs(PageId::SkillPoints)) return OnSkillPage();
    if (PageIs(PageId::PauseMenu)) return OnPauseMenu(errand);
    if (PageIs(PageId::Equipment)) return OnEquipmentPage();
    if (PageIs(PageId::ItemUse)) return OnItemPage();
    return KeyX;
}
