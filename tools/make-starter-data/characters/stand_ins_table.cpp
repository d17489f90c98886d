// The enemy stand-ins by kind. Columns: the kind, the rig its model is made of.
#include "make-starter-data/characters/stand_ins.h"

// WriteEnemyStandIns writes one file per row in this order, finding path and scale from the kind.
// Keep kStandInCount equal to the number of rows: extra rows do not compile, while missing ones
// leave entries with a null rig that WriteStandIn would call. The header's extern declaration
// gives this constexpr array external linkage.
constexpr std::array<StandInRow, kStandInCount> StandInRows = {{
    {.kind = EnemyKind::ToySnake, .rig = ToySnakeRig},
    {.kind = EnemyKind::RidgeEndTile, .rig = RidgeEndTileRig},
    {.kind = EnemyKind::Kokeshi, .rig = KokeshiRig},
    {.kind = EnemyKind::SpotOfAFluorescentLight, .rig = SpotOfAFluorescentLightRig},
    {.kind = EnemyKind::GreenGel, .rig = GreenGelRig},
    {.kind = EnemyKind::LittleDryad, .rig = LittleDryadRig},
    {.kind = EnemyKind::Treant, .rig = TreantRig},
    {.kind = EnemyKind::MaikoNid, .rig = MaikoNidRig},
    {.kind = EnemyKind::BigWorm, .rig = BigWormRig},
    {.kind = EnemyKind::Ghost, .rig = GhostRig},
    {.kind = EnemyKind::Undine, .rig = UndineRig},
    {.kind = EnemyKind::Oni62, .rig = OniRig},
    {.kind = EnemyKind::Tokiha, .rig = TokihaRig},
    {.kind = EnemyKind::KagariTokiyomiHime, .rig = TokiyomiHimeRig},
    {.kind = EnemyKind::Yoya, .rig = YoyaRig},
}};
