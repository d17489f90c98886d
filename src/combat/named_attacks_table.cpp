// The openings of the ordinary kinds' named attacks.
#include "combat/named_attacks_table.h"

namespace {
using B = NamedBanner;
using S = StartSound;
}  // namespace

// kind, start frame, banner, Japanese, English, sound kind, sound, particle, rise, sealable
const std::array<NamedStartRow, kNamedStartRowCount> kNamedStartRows{{
    {3, 15, B::Localized, "ギミック", "Gimmick", S::None, 0, 0, 0.0f, false},
    {81, 5, B::Localized, "電撃弾", "Tunder bullet", S::ById, 108, 249, 100.0f, true},
    {11, 5, B::Localized, "３ＷＡＹ電撃弾", "3way Thunder bullet", S::ById, 108, 249, 100.0f, true},
    {42, 5, B::Centre, "　　　　火炎放射　　　　", "", S::Near, 55, 32, 300.0f, true},
    {14, 20, B::Notice, "　　ユグドラウインド　　", "", S::Request, 38, 0, 0.0f, true},
    {22, 20, B::Notice, "　　ユグドラウインド　　", "", S::Request, 38, 0, 0.0f, true},
    {4, 10, B::Localized, "　　　　　放電　　　　　", "Electrical discharge", S::Near, 8, 14, 150.0f, true},
    {23, 10, B::Localized, "　　　　　風舞　　　　　", "Wind dance", S::Near, 38, 25, 400.0f, false},
    {31, 5, B::Localized, "　　　　氷結弾　　　　　", "Ice bullet", S::None, 0, 0, 0.0f, true},
    {35, 5, B::Localized, "　　　　　氷の舞　　　　", "Ice dance", S::Near, 37, 33, 300.0f, true},
}};

// Hands back a pointer into the constant table, so the row is read-only and needs no freeing. A
// kind without a row, such as 5, gives nullptr, which callers have to test first.
const NamedStartRow* FindNamedStartRow(std::int32_t kind) {
    // Each kind has a single row, so row order does not affect the result. Kind 42 fails the first
    // three rows and stops at the fourth, with start frame 5.
    for (const NamedStartRow& row : kNamedStartRows)
        if (row.kind == kind) return &row;
    return nullptr;
}
