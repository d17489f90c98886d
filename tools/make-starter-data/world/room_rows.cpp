// An object row as the record of the room's object file (see world/room_rows.h).
#include "make-starter-data/world/room_rows.h"

// ObjectRecord asks this first, so a kind added here has its destination and arrival written;
// AddWallGates asks it too and would give the new kind a gate.
bool IsWayOut(AreaObjectKind kind) {
    return kind == AreaObjectKind::WalkInWarp || kind == AreaObjectKind::ExitBySrpg7 ||
           kind == AreaObjectKind::ExitOnceClear || kind == AreaObjectKind::StepExitOnceClear ||
           kind == AreaObjectKind::ConditionalExit || kind == AreaObjectKind::StepConditionalExit;
}

RoomObject ObjectRecord(const RoomObjectRow& o, std::int32_t eventFile) {
    // A kind that matches no branch below keeps these zeros and is written with just its kind and
    // place.
    RoomObject r{ObjectKindNumber(o.kind), o.at, 0, 0, 0, 0, {}, {}};
    if (IsWayOut(o.kind)) {
        // A field map warp goes the same way: FieldMapSpot(3) gives m -1 and s 3.
        r.m = o.to.area;
        r.s = o.to.room;
        r.h = DirectionNumber(o.facing);
        r.second = o.arrival;
    } else if (IsChestKind(r.kind)) {
        r.m = o.box;
        r.h = o.contents;
    } else if (IsEventTriggerKind(r.kind) || o.kind == AreaObjectKind::TriggerOnceClear) {
        r.m = eventFile;
        r.s = o.entry;
        r.h = o.raiseTo;
    } else if (o.kind == AreaObjectKind::Enemy) {
        r.m = EnemyKindNumber(o.enemy);
        r.h = o.degrees;
    } else if (IsEventSummonerKind(r.kind)) {
        r.m = EnemyKindNumber(o.enemy);
        r.h = DirectionNumber(o.facing);
    } else if (o.kind == AreaObjectKind::SetPiece) {
        r.m = o.setPiece;
    }
    // Type 0 leaves the list empty, so the object has no condition.
    if (o.when.type != 0) r.conditions.push_back({o.when.type, o.when.min, o.when.max});
    return r;
}
