// Element affinity.
#include "combat/element_affinity.h"

#include <cmath>
#include <limits>

#include "combat/combat_state.h"
#include "core/frame_state.h"

namespace {

// Turns affinity letters into a slot's bytes, then lets those bytes scale the damage of a hit. The
// damage runs through the byte of its element and at most one further byte, so the second step
// works on the first one's result. The effectiveness code goes to the shared CardHitResult beside
// the returned damage.
constexpr std::int32_t kLastAffinityElement = ElementNumber(ElementId::Unnamed8);

// Saturates instead of overflowing on absurd damage values.
std::int32_t ToDamage(double v) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // The bounds are tested before the cast because converting an out-of-range double to an
    // integer is undefined.
    if (v <= lo) return std::numeric_limits<std::int32_t>::min();
    if (v >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);  // truncates toward zero
}

bool FramePhaseIsEven() {
    // Phase 6 halves to 3 and counts as even; phase 7 halves to 3.5, which floor changes.
    const float half = FramePhase * 0.5f;
    return std::floor(half) == half;
}

// Applies one affinity byte to v; returns its effectiveness code, 0 when it gives none.
std::int32_t ApplyAffinityByte(std::uint8_t b, std::int32_t& v) {
    switch (b) {
    case kAffinityWeak:
        v = ToDamage(static_cast<double>(v) * 1.5);
        return kEffectWeak;
    case kAffinityVeryWeak:
        v = ToDamage(static_cast<double>(v) * 2.0);
        return kEffectWeak;
    case kAffinityResist:
        v = ToDamage(static_cast<double>(v) * 0.5);
        return kEffectResisted;
    case kAffinityNull:
        v = 0;
        return kEffectNullified;
    case kAffinityAbsorb:
        // The amount stays unchanged; only the code marks the hit as absorbed.
        return kEffectAbsorbed;
    case kAffinityMetal:
        // Zero or negative damage passes through, so this never raises it to 1.
        if (v > 0) v = FramePhaseIsEven() ? 0 : 1;
        return kEffectNone;
    default:
        return kEffectNone;
    }
}

}  // namespace

std::uint8_t AffinityByteFromLetter(char letter) {
    for (const AffinityLetterRow& row : AffinityLetterRows)
        if (row.letter == letter) return row.value;
    return kAffinityNone;
}

void ConvertAffinityText(const char* text, std::array<std::uint8_t, 20>& bytes) {
    bool ended = text == nullptr;
    for (std::size_t i = 0; i < 18; ++i) {
        // Once ended is set, text is not read again, which keeps a short or null text from being
        // read out of bounds.
        if (!ended && text[i] == '\0') ended = true;
        bytes[i] = ended ? kAffinityNone : AffinityByteFromLetter(text[i]);
    }
}

void ApplyElementAffinity(std::int32_t slot, std::int32_t damage, std::int32_t element,
                          std::int32_t second, std::int32_t& out) {
    out = damage;
    if (slot < 0 || slot >= kEnemySlotCount) return;
    const auto& bytes = EnemySlots.affinity[static_cast<std::size_t>(slot)];
    std::int32_t& code = CardHitResult.effectiveness;

    if (element >= 0 && element <= kLastAffinityElement) {
        const std::int32_t c = ApplyAffinityByte(bytes[static_cast<std::size_t>(element)], out);
        if (c != kEffectNone) code = c;
    }
    std::int32_t secondCode = kEffectNone;
    if (second == -1) {
        // With element 0 the physical byte applies twice: 10 against a weak byte gives 15, then
        // 22.
        const std::int32_t c = ApplyAffinityByte(bytes[ElementNumber(ElementId::Physical)], out);
        if (c != kEffectNone) code = c;
    } else if (second == ElementNumber(ElementId::Unnamed8) || second == ElementNumber(ElementId::Unnamed9)) {
        secondCode = ApplyAffinityByte(bytes[static_cast<std::size_t>(second)], out);
    }
    // The damage is already scaled here; only the code gives way to an earlier one.
    if (code == kEffectNone) code = secondCode;
}
