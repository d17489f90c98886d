// The bullet fans of the enemies' own volleys, by kind.
#include "combat/kind_fans_table.h"

namespace {
using K = EnemyKind;
using R = BulletRequest;
}  // namespace

// kind, part, and the fan: request, rise, count, first turn, turn step, damage, hard damage, attack type
const std::array<KindFanRow, kKindFanRowCount> KindFanRows{{
    {K::Kokeshi, 0, {R::Lobbed, 400.0f, 1, 0, 0, 4, 4, 0}},
    {K::Unnamed74, 0, {R::FlatSpray, 250.0f, 3, 0, 20, 3, 3, 4}},
    {K::Unnamed73, 0, {R::Lobbed, 200.0f, 1, -8, 0, 4, 4, 0}},            // the slime, turned at random
    {K::PrincessOfCrescent, 0, {R::Straight, 300.0f, 1, 0, 0, 1, 1, 3}},
    {K::DaughterOfCrescent, 0, {R::Outward, 300.0f, 3, 60, 30, 6, 6, 3}},
    {K::OnisBarrier, 0, {R::Lobbed, 400.0f, 1, 0, 0, 5, 5, 3}},            // the trap going off
    {K::OnisBarrier, 1, {R::Lobbed, 400.0f, 2, -30, -30, 4, 4, 3}},
    {K::AvatarOfDecarabia, 0, {R::Lobbed, 250.0f, 1, 0, 0, 5, 5, 1}},
    {K::YggdrasillFruit, 0, {R::Aimed, 550.0f, 1, 0, 0, 18, 18, 2}},       // also the treant's wind
    {K::YggdrasillFruit, 1, {R::Aimed, 550.0f, 1, 0, 0, 18, 18, 4}},
    {K::SpotOfAFluorescentLight, 0, {R::Straight, 150.0f, 1, 0, 0, 8, 8, 3}},
    {K::SpotOfAFluorescentLight, 1, {R::Straight, 250.0f, 1, 0, 0, 8, 8, 3}},  // hard mode, besides
    {K::SpotOfAFluorescentLight, 2, {R::Straight, 350.0f, 1, 0, 0, 8, 8, 3}},
    {K::MaikoNid, 0, {R::Straight, 350.0f, 1, 0, 0, 3, 3, 4}},
    {K::MaikoNid, 1, {R::SlowSpiral, 150.0f, 6, 0, 60, 3, 3, 4}},          // hard mode
    {K::Ghost, 0, {R::Lobbed, 200.0f, 1, 0, 0, 12, 12, 2}},
    {K::Ghost, 1, {R::Lobbed, 200.0f, 2, 60, 60, 12, 12, 2}},              // hard mode
    {K::Ghost, 2, {R::Lobbed, 200.0f, 2, 30, 120, 12, 12, 2}},             // hard mode
    {K::Undine, 0, {R::TossedUp, 300.0f, 1, 0, 0, 2, 2, 2}},
    {K::MetalRabbit, 0, {R::Spiral, 100.0f, 12, 0, 30, 2, 2, 0}},          // its escape
    {K::GlasyaLabolas, 0, {R::TossedHigh, 90.0f, 3, 30, 60, 5, 5, 0}},     // while it leaps
    {K::Treant, 0, {R::TossedUp, 700.0f, 1, 0, 0, 3, 3, 4}},               // its counter
    {K::AvatarOfVepar, 0, {R::TossedUp, 700.0f, 1, 0, 0, 1, 1, 2}},        // its counter
    {K::MasterTreant, 0, {R::TossedUp, 2500.0f, 1, 0, 0, 4, 4, 7}},
    {K::MasterTreant, 1, {R::TossedUp, 2500.0f, 1, 0, 0, 4, 4, 4}},
    {K::MasterTreant, 2, {R::FastAimed, 2500.0f, 1, 0, 0, 2, 2, 2}},       // the frozen shot
    {K::Bune, 0, {R::DroppingSpiral, 50.0f, 1, 0, 0, 9, 18, 3}},           // the thunder wall
    {K::Bune, 1, {R::Aimed, 1200.0f, 1, 0, 0, 7, 7, 1}},                   // the aimed thunder
    {K::KagariTokiyomiHime, 0, {R::Straight, 250.0f, 1, 0, 0, 2, 2, 1}},   // while circling
    {K::BiggestMonsterBird, 0, {R::Arcing, 1500.0f, 1, 0, 0, 2, 2, 2}},
    {K::BiggestMonsterBird, 1, {R::Arcing, 1500.0f, 1, 30, 0, 8, 8, 7}},   // hard mode
    {K::WanderedEvilSword, 0, {R::Flash, 150.0f, 6, 0, 60, 4, 4, -1}},     // the rolling blade
    {K::GlasyaLabolas, 1, {R::Flash, 150.0f, 6, 0, 60, 8, 8, -1}},         // its lunge landing
    {K::TimeCounter, 0, {R::SlowSpiral, 150.0f, 6, 0, 60, 2, 2, 3}},       // the ether wave
    {K::IllusionOfGreenwich, 0, {R::SlowSpiral, 50.0f, 6, 0, 60, 4, 4, 2}},  // the cold wave
    {K::IllusionOfGreenwich, 1, {R::SlowSpiral, 150.0f, 6, 0, 60, 3, 3, 4}},
}};

const KindFanRow* FindKindFanRow(EnemyKind kind, std::int32_t part) {
    for (const KindFanRow& row : KindFanRows) {
        if (row.kind == kind && row.part == part) return &row;
    }
    return nullptr;
}
