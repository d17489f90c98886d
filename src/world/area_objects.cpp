// The room's 60 area objects (AreaObjects, world/room_data.h).
#include "world/area_objects.h"

#include "combat/enemy_spawning.h"

#include "core/frame_state.h"
#include "core/maths.h"
#include "story/story_state.h"
#include "world/room_data.h"
#include "world/room_files.h"

namespace {

// The object file's label of each kind; any kind not listed is "*ＥＶ*".
struct KindLabelRow {
    std::int32_t kind;
    const char* label;
};
constexpr KindLabelRow kKindFileLabels[] = {
    {0, "*無し*"},
    {3, "*セブ*"},
    {40, "*宝ア*"},
    {45, "*メダ*"},
    {90, "*ドア*"},
    {91, "*ドア*"},  // written as kind 90
    {92, "*ドア*"},  // written as kind 90
    {94, "*ド閉*"},
    {95, "*ド敵*"},
    {150, "*動床*"},
    {151, "*動床*"},
};
constexpr const char* kOtherKindLabel = "*ＥＶ*";

// Six fit because one signed byte holds two decimal digits of three flags each, at most 77.
constexpr std::int32_t kFlagsPerCode = 6;

bool ValidRow(std::int32_t row) { return row >= 0 && row < kAreaObjectRows; }

// The story value a condition type names; false for a type that names none.
bool ConditionValue(std::int32_t type, std::int32_t& v) {
    if (type == kConditionTypeProgress) {
        v = rpg;
        return true;
    }
    // The range test comes before the cast, so a type of 0 or below never becomes an index into
    // srpg.
    if (IsDistrictConditionType(type)) {
        v = srpg[static_cast<std::size_t>(type)];
        return true;
    }
    return false;
}

// The kinds the entry filter may delete: the numbers 1-19 and 31-125, and the black curtain.
bool FilteredAtEntry(std::int32_t kind) {
    // Kind 0 lies outside both ranges, so a row already deleted no longer counts as filtered.
    // Moving floors (150 and up) are outside too and are only hidden by their conditions, not
    // deleted.
    return (kind >= 1 && kind <= 19) || (kind >= 31 && kind <= 125) ||
           kind == ObjectKindNumber(AreaObjectKind::BlackCurtain);
}

// Three flags as a three-bit number, f0 the highest bit; 0 when one is not 0 or 1.
std::int32_t PackTriple(std::int8_t a, std::int8_t b, std::int8_t c) {
    // One bad flag drops the whole triple, which keeps the digit within 0 to 7.
    for (std::int8_t f : {a, b, c}) {
        if (f != 0 && f != 1) return 0;
    }
    return a * 4 + b * 2 + c;
}

void UnpackTriple(std::int32_t digit, std::int8_t& a, std::int8_t& b, std::int8_t& c) {
    // 0, 8, 9 and negative digits all clear the three flags; 6 gives 1, 1, 0.
    if (digit < 1 || digit > 7) {
        a = b = c = 0;
        return;
    }
    a = static_cast<std::int8_t>((digit >> 2) & 1);
    b = static_cast<std::int8_t>((digit >> 1) & 1);
    c = static_cast<std::int8_t>(digit & 1);
}

// The chest of the row was opened in an earlier visit.
bool ChestOpenedBefore(std::int32_t row) {
    std::int32_t group = 0;
    std::int32_t flag = 0;
    // A chest number outside the flag table counts as unopened, so such a chest stays in the room.
    if (!ChestFlagIndex(AreaObjects.wjm[row], group, flag)) return false;
    // The group and its six unpacked flags stay behind in the shared variables, describing the
    // last chest looked up.
    OpenedBoxGroup = group;
    UnpackFlagTriples(RoomFlagCodes[static_cast<std::size_t>(group)], OpenedBoxFlags);
    return OpenedBoxFlags[static_cast<std::size_t>(flag)] == 1;
}

}  // namespace

void ResetAreaObjectState() {
    OpenedBoxFlags = {};
    OpenedBoxGroup = 0;
}

bool ChestFlagIndex(std::int32_t chestNumber, std::int32_t& group, std::int32_t& flag) {
    const std::int32_t codes = static_cast<std::int32_t>(RoomFlagCodes.size());
    // Negative numbers must be refused here: division truncates towards zero, so -1 to -5 would
    // otherwise land in group 0 with a negative flag.
    if (chestNumber < 0 || chestNumber >= codes * kFlagsPerCode) return false;
    // Chest 20 gives group 3 and flag 2.
    group = chestNumber / kFlagsPerCode;
    flag = chestNumber - kFlagsPerCode * group;
    return true;
}

void PackFlagTriples(const std::array<std::int8_t, 6>& flags, std::int8_t& out) {
    const std::int32_t lo = PackTriple(flags[0], flags[1], flags[2]);
    const std::int32_t hi = PackTriple(flags[3], flags[4], flags[5]);
    // Flags 1,0,1 and 1,0,0 give lo 5 and hi 4, stored as 45. The first three flags are the units
    // digit.
    out = static_cast<std::int8_t>(lo + 10 * hi);
}

void UnpackFlagTriples(std::int8_t code, std::array<std::int8_t, 6>& flags) {
    // Reverses the packing: 45 gives hi 4 and lo 5. A negative code yields digits of 0 or below,
    // which unpack to cleared flags.
    const std::int32_t hi = code / 10;
    const std::int32_t lo = code - 10 * hi;
    UnpackTriple(lo, flags[0], flags[1], flags[2]);
    UnpackTriple(hi, flags[3], flags[4], flags[5]);
}

void ClearAreaObjects() {
    for (int i = 0; i < kAreaObjectRows; ++i) {
        AreaObjects.wpp[i] = 0;
        AreaObjects.loadedKind[i] = 0;
        // A type of 0 marks the condition absent, so its old bounds can stay.
        for (int k = 0; k < kConditionsPerObject; ++k) AreaObjects.condType[i][k] = 0;
    }
}

void FillAreaObjectsFromFile() {
    for (int i = 0; i < kAreaObjectRows; ++i) {
        AreaObjects.wpp[i] = FileObjectList.kind[i];
        AreaObjects.wpx[i] = static_cast<float>(FileObjectList.x[i] * 10);
        AreaObjects.wpy[i] = static_cast<float>(FileObjectList.y[i] * 10);
        AreaObjects.wpz[i] = static_cast<float>(FileObjectList.z[i] * 10);
        AreaObjects.wpno[i] = FileObjectList.o[i];
        AreaObjects.wjm[i] = FileObjectList.m[i];
        AreaObjects.wjs[i] = FileObjectList.s[i];
        AreaObjects.wjh[i] = FileObjectList.h[i];
        AreaObjects.jx[i] = static_cast<float>(FileObjectList.a[i] * 10);
        AreaObjects.jy[i] = static_cast<float>(FileObjectList.b[i] * 10);
        AreaObjects.jz[i] = static_cast<float>(FileObjectList.c[i] * 10);
        for (int k = 0; k < kConditionsPerObject; ++k) {
            AreaObjects.condType[i][k] = FileObjectList.condType[i][k];
            AreaObjects.condMin[i][k] = FileObjectList.condMin[i][k];
            AreaObjects.condMax[i][k] = FileObjectList.condMax[i][k];
        }
    }
}

void InitAreaObjectStates() {
    for (int i = 0; i < kAreaObjectRows; ++i) {
        const auto kind = static_cast<AreaObjectKind>(AreaObjects.wpp[i]);
        // Taken before the filter and the preparation can zero wpp, so a removed row still tells
        // which kind was loaded.
        AreaObjects.loadedKind[i] = AreaObjects.wpp[i];
        if (kind >= AreaObjectKind::MovingFloor && kind <= AreaObjectKind::LastMovingFloor) {
            AreaObjects.floorX[i] = AreaObjects.wpx[i];
            AreaObjects.floorY[i] = AreaObjects.wpy[i];
            AreaObjects.floorZ[i] = AreaObjects.wpz[i];
            AreaObjects.floorState[i] = 0;
        } else if (kind == AreaObjectKind::SetPiece) {
            AreaObjects.floorX[i] = AreaObjects.floorY[i] = AreaObjects.floorZ[i] = 0.0f;
            AreaObjects.floorState[i] = 0;
        } else if (kind == AreaObjectKind::GraspingHand || kind == AreaObjectKind::WhirlingHand) {
            // Unlike the branches above, floorState keeps its earlier value here.
            AreaObjects.floorX[i] = AreaObjects.floorY[i] = AreaObjects.floorZ[i] = 0.0f;
        }
    }
}

void FilterAreaObjectsAtEntry() {
    for (int i = 0; i < kAreaObjectRows; ++i) {
        // The kind is tested again on each pass, so the loop ends as soon as a failed condition
        // deletes the row.
        for (int k = 0; k < kConditionsPerObject && FilteredAtEntry(AreaObjects.wpp[i]); ++k) {
            std::int32_t v = 0;
            // A type that names no story value cannot delete an object here, whereas
            // CheckTriggerConditions counts it as unmet.
            if (!ConditionValue(AreaObjects.condType[i][k], v)) continue;
            const std::int32_t lo = AreaObjects.condMin[i][k];
            const std::int32_t hi = AreaObjects.condMax[i][k];
            // With min 5 and max -1, a value of 4 fails and 9 passes.
            const bool fails = (lo >= 0 && v < lo) || (hi >= 0 && v > hi);
            // Later story progress does not bring the object back through
            // RefreshAreaObjectVisibility, which skips rows of kind 0.
            if (fails) AreaObjects.wpp[i] = 0;
        }
    }
}

namespace {

// An enemy standing in the room from the start.
void SpawnAreaObjectEnemy(int row) {
    // What wjm means depends on the kind: here it is SpawnEnemy's first argument, for chests the
    // number of the opened flag.
    SpawnEnemy(AreaObjects.wjm[row], AreaObjects.wpx[row], AreaObjects.wpy[row], AreaObjects.wpz[row],
               AreaObjects.wjh[row]);
}

}  // namespace

void PrepareAreaObjectKinds() {
    for (int i = 0; i < kAreaObjectRows; ++i) {
        // Read after the filter, so a row deleted there matches no branch and spawns nothing.
        const auto kind = static_cast<AreaObjectKind>(AreaObjects.wpp[i]);
        if (kind >= AreaObjectKind::ItemChest && kind <= AreaObjectKind::MedalChest) {
            if (ChestOpenedBefore(i)) AreaObjects.wpp[i] = 0;
            // Runs for a removed chest as well; only the kind is cleared above.
            AreaObjects.floorX[i] = AreaObjects.wpno[i] >= 30 ? 30.0f : 0.0f;
        } else if (kind == AreaObjectKind::Enemy) {
            SpawnAreaObjectEnemy(i);
        } else if (kind == AreaObjectKind::EnemyOneInThree) {
            RollRandomValue(32, 4);
            if (RandomSlots[4] < 12) SpawnAreaObjectEnemy(i);
        } else if (kind == AreaObjectKind::EnemyWhenNear || kind == AreaObjectKind::EnemyOnSteppingStones) {
            // Nothing spawns yet; the row is only armed with its wjs value, cut to a byte.
            AreaObjects.floorState[i] = static_cast<std::uint8_t>(AreaObjects.wjs[i]);
        } else if (kind >= AreaObjectKind::SummonJ && kind <= AreaObjectKind::SummonB) {
            AreaObjects.floorY[i] = 0.0f;
        } else if (kind == AreaObjectKind::BlackCurtain) {
            StartTransition(TransitionKind::EventCurtain);
            // Set after the start call, so the count is 16 whatever the call left there.
            TransitionCounter = 16;
        }
    }
}

// The order matters. States are set while the file's kinds are intact, the filter runs before
// preparation so that a deleted spawner places no enemy, and visibility comes last because
// preparation can still remove chests.
void PrepareAreaObjectsAtEntry() {
    FillAreaObjectsFromFile();
    InitAreaObjectStates();
    FilterAreaObjectsAtEntry();
    PrepareAreaObjectKinds();
    RefreshAreaObjectVisibility();
}

void CheckTriggerConditions(std::int32_t row, std::int32_t& out) {
    // Set first, so a row outside the table reports 0.
    out = 0;
    if (!ValidRow(row)) return;
    std::int32_t given = 0;
    std::int32_t held = 0;
    for (int k = 0; k < kConditionsPerObject; ++k) {
        // An empty row skips every condition, leaves given at 0 and therefore reports 1.
        if (AreaObjects.wpp[row] <= 0 || AreaObjects.condType[row][k] < 1) continue;
        ++given;
        std::int32_t v = 0;
        // Already counted in given, so a type that names no value keeps the whole row from
        // holding.
        if (!ConditionValue(AreaObjects.condType[row][k], v)) continue;
        const std::int32_t lo = AreaObjects.condMin[row][k];
        const std::int32_t hi = AreaObjects.condMax[row][k];
        // Both bounds are inclusive: 3 to 5 holds for 3, 4 and 5.
        if (lo >= 0 && hi >= 0) {
            if (lo <= v && v <= hi) ++held;
        } else if (lo >= 0) {
            if (v >= lo) ++held;
        } else if (hi >= 0) {
            if (v <= hi) ++held;
        }
    }
    // All given conditions must hold together: with three given and two held the result is 0.
    out = (given == 0 || held == given) ? 1 : 0;
}

void RefreshAreaObjectVisibility() {
    for (int i = 0; i < kAreaObjectRows; ++i) {
        // Rows without an object keep their old conditionFailed, so check the kind before trusting
        // that flag.
        if (AreaObjects.wpp[i] <= 0) continue;
        std::int32_t holds = 0;
        CheckTriggerConditions(i, holds);
        // Recomputed from the current story values, so an object can be hidden and shown again
        // during play; its kind is untouched.
        AreaObjects.conditionFailed[i] = holds == 1 ? 0 : 1;
    }
}

const char* AreaObjectFileLabel(std::int32_t kind) {
    // A plain search by kind, so row order is free while kinds stay unique. Kind 0 has its own
    // label and does not reach the fallback, which serves unlisted kinds such as 77.
    for (const KindLabelRow& row : kKindFileLabels) {
        if (row.kind == kind) return row.label;
    }
    return kOtherKindLabel;
}
