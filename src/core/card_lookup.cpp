// Card and consumable lookups.
#include "core/content_lookups.h"
#include "story/card_ids.h"
#include "story/card_table.h"
#include "story/consumable_table.h"
#include "world/area_state.h"

namespace {

constexpr const char* kEmptyName = "EMPTY";
constexpr const char* kBlankLine = "　";  // one full-width space

// The collector's line of card 45 only shows before area 30.
constexpr std::int32_t kIllusionBreakCard = CardNumber(CardId::IllusionBreak);
constexpr std::int32_t kIllusionBreakLastArea = 29;

}  // namespace

// Card ids start at 1, so card 1 sits at index 0 of CardRows. The range test has to come before
// the subtraction, since id 0 would otherwise turn into a huge unsigned index. Neither path writes
// statB or text5, which keep whatever an earlier lookup left there.
void FillCardInfo(std::int32_t cardId, bool english, std::int32_t area) {
    if (cardId < 1 || cardId > static_cast<std::int32_t>(kCardRowCount)) {
        LookupResult.value = 0;
        LookupResult.statA = 0;
        // Reset here too, so that an id without a row does not keep the multiplier of the card
        // looked up before.
        LookupCardMultiplier = 1.0f;
        LookupResult.text1 = kEmptyName;
        LookupResult.text2 = kBlankLine;
        LookupResult.text3 = kBlankLine;
        LookupResult.text4 = kBlankLine;
        return;
    }
    const CardRow& row = CardRows[static_cast<std::size_t>(cardId - 1)];
    const auto& texts = english ? row.en : row.jp;
    LookupResult.value = row.price;
    LookupResult.statA = row.element;
    LookupCardMultiplier = row.multiplier;
    LookupResult.text1 = texts[0];
    LookupResult.text2 = texts[1];
    LookupResult.text3 = texts[2];
    LookupResult.text4 = texts[3];
    // Runs after the copy because it overrides text3 in the record only; the table row stays
    // intact. In Japanese, area 29 still shows the line and area 30 blanks it.
    if (!english && cardId == kIllusionBreakCard && area > kIllusionBreakLastArea)
        LookupResult.text3 = kBlankLine;
}

std::int32_t GetCardInfo(std::int32_t cardId) {
    FillCardInfo(cardId, LookupLanguageIsEnglish(), lmap);
    return 0;
}

void FillConsumableInfo(std::int32_t consumableId, bool english) {
    // Consumable ids start at 0 and index the table directly, so 0 is a real row here, unlike in
    // FillCardInfo.
    if (consumableId < 0 || consumableId >= static_cast<std::int32_t>(kConsumableRowCount)) {
        LookupResult.value = 150;
        LookupResult.text1 = kEmptyName;
        LookupResult.text2 = kBlankLine;
        LookupResult.text3 = kBlankLine;
        return;
    }
    const ConsumableRow& row = ConsumableRows[static_cast<std::size_t>(consumableId)];
    const auto& texts = english ? row.en : row.jp;
    LookupResult.value = row.price;
    LookupResult.text1 = texts[0];
    LookupResult.text2 = texts[1];
    LookupResult.text3 = texts[2];
}

std::int32_t GetConsumableInfo(std::int32_t consumableId) {
    FillConsumableInfo(consumableId, LookupLanguageIsEnglish());
    return 0;
}
