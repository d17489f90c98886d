// Equipment and key-item lookup.
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "story/equipment_ids.h"
#include "story/equipment_table.h"

namespace {

constexpr const char* kBlankLine = "　";  // one full-width space

// Compares the id stored in each row, not its position, so gaps in the numbering are harmless. The
// first match wins, and nullptr means no row has this id.
const EquipmentRow* FindEquipmentRow(std::int32_t id) {
    for (const EquipmentRow& row : EquipmentRows)
        if (row.id == id) return &row;
    return nullptr;
}

// Both ends of a range are inclusive; where ranges overlap, the earlier one wins.
const GarmentRangeRow* FindGarmentRange(std::int32_t id) {
    for (const GarmentRangeRow& range : GarmentRanges)
        if (id >= range.first && id <= range.last) return &range;
    return nullptr;
}

}  // namespace

// An exact row takes precedence; the garment ranges only serve ids without one. Both branches
// write the same eight fields, so nothing from an earlier lookup remains in them.
void FillEquipmentInfo(std::int32_t equipmentId, bool english, bool debugPrices) {
    if (const EquipmentRow* row = FindEquipmentRow(equipmentId)) {
        const auto& texts = english ? row->en : row->jp;
        LookupResult.value = row->picture;
        LookupResult.statA = row->price;
        LookupResult.statB = row->slotClass;
        LookupResult.text1 = texts[0];
        LookupResult.text2 = texts[1];
        LookupResult.text3 = texts[2];
        LookupResult.text4 = texts[3];
        LookupResult.text5 = texts[4];
    } else {
        const GarmentRangeRow* range = FindGarmentRange(equipmentId);
        LookupResult.value = 0;
        LookupResult.statB = EquipmentSlotNumber(EquipmentSlotKind::None);
        // Tested before the range, so id 0 and negative ids cost 0 even if a range covered them.
        if (equipmentId <= 0)
            LookupResult.statA = 0;
        else
            LookupResult.statA = range != nullptr ? range->unlistedPrice : 100;
        LookupResult.text1 = english ? "EMPTY" : "なし";
        // The range lines are read in Japanese only; in English the four lines stay blank, though
        // the range still sets the price.
        const bool rangeLines = range != nullptr && !english;
        LookupResult.text2 = rangeLines ? range->jp[0] : kBlankLine;
        LookupResult.text3 = rangeLines ? range->jp[1] : kBlankLine;
        LookupResult.text4 = rangeLines ? range->jp[2] : kBlankLine;
        LookupResult.text5 = rangeLines ? range->jp[3] : kBlankLine;
    }
    // Placed after both branches to override either price: an unlisted id outside the ranges drops
    // from 100 to 1.
    if (debugPrices && equipmentId > 0) LookupResult.statA = 1;
}

std::int32_t GetEquipmentInfo(std::int32_t equipmentId) {
    FillEquipmentInfo(equipmentId, LookupLanguageIsEnglish(), DebugOverlayOn());
    return 0;
}
