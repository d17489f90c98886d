// Spawning enemies into the ten enemy slots.
#include "combat/enemy_spawning.h"

#include "combat/combat_state.h"
#include "combat/element_affinity.h"
#include "combat/enemy_data.h"
#include "combat/enemy_motion.h"
#include "combat/enemy_slots.h"
#include "combat/enemy_spawn_table.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "platform/kit.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

constexpr float kDefaultRadius = 250.0f;
constexpr float kDefaultHeight = 500.0f;
constexpr std::int32_t kDefaultHitFrameOffset = 20;
constexpr int kShownMeshes = 10;

// Kind 0 marks a free slot, and the lowest free index wins. The result is -1 when all slots are
// taken.
int FindFreeSlot() {
    for (int slot = 0; slot < kEnemySlotCount; ++slot)
        if (EnemySlots.kind[slot] == 0) return slot;
    return -1;
}

// The direction codes are tested first, so an angle of exactly 2, 4 or 6 degrees cannot be asked
// for.
float FacingToAngle(std::int32_t facing) {
    if (facing == DirectionNumber(DirectionCode::Down)) return 180.0f;
    if (facing == DirectionNumber(DirectionCode::Right)) return 90.0f;
    if (facing == DirectionNumber(DirectionCode::Left)) return 270.0f;
    return static_cast<float>(facing);
}

// Every row is tried, with no stop at the first match, so a range row can be refined by a later
// one. This has to run after the defaults are written, since a field the row keeps holds whatever
// is there.
void ApplyOverrides(int slot, std::int32_t kind) {
    EnemySlotArrays& e = EnemySlots;
    for (const EnemySpawnOverrideRow& row : EnemySpawnOverrideRows) {
        if (kind < row.firstKind || kind > row.lastKind) continue;
        // The attack table has no keep marker: a matching row replaces all five entries, zeros
        // included.
        for (int i = 0; i < 5; ++i) e.attackTable[slot][i] = row.attackTable[i];
        for (int i = 0; i < 11; ++i)
            if (row.motionFrames[i] != kKeepMotion) e.motionFrames[slot][i] = row.motionFrames[i];
        if (row.radius > 0.0f) e.radius[slot] = row.radius;
        if (row.height > 0.0f) e.height[slot] = row.height;
        if (row.hitFrameOffset > 0) e.hitFrameOffset[slot] = row.hitFrameOffset;
        if (row.attackMode >= 0) e.attackMode[slot] = static_cast<std::uint8_t>(row.attackMode);
        // These counters are shared by all slots, so this spawn also resets them for enemies
        // already present. A value of 2 clears entries 0 and 1.
        for (int i = 0; i < row.skillCountersCleared && i < 4; ++i) SkillUseCounters[i] = 0;
    }
    // Placed after the rows so that the hard mode table replaces whatever a row wrote.
    if (IsEnemyKind(kind, EnemyKind::Treant) && HardMode == 1)
        for (int i = 0; i < 5; ++i) e.attackTable[slot][i] = kHardModeKind22AttackTable[i];
    // From here on the spawn reaches beyond its slot: two kinds request boss music once their
    // district's story value is high enough, and one moves the room's upper z limit.
    if (IsEnemyKind(kind, EnemyKind::Banshee) && AreaIs(AreaId::TinjyuForest) && srpg[kDistrictForest] >= 20) RequestMusic(MusicTrackId::Boss01);
    if (IsEnemyKind(kind, EnemyKind::GakutoHatsushima) && srpg[kDistrictSchool] >= 22) RequestMusic(MusicTrackId::Boss01);
    if (IsEnemyKind(kind, EnemyKind::MugenGomory) && AreaIs(AreaId::UlvarenInnermost) && smap == 2) RoomLimits[kLimitUpperZ] = 19900.0f;
}

// Emissive at 0.5 keeps the material from going dark in poor light, and black specular removes its
// highlights.
void SetGlowColours(int model, int material) {
    SetModelMaterialDiffuse(model, material, MakeColorF(0.8f, 0.8f, 0.8f, 1.0f));
    SetModelMaterialEmissive(model, material, MakeColorF(0.5f, 0.5f, 0.5f, 0.0f));
    SetModelMaterialAmbient(model, material, MakeColorF(0.5f, 0.5f, 0.5f, 0.0f));
    SetModelMaterialSpecular(model, material, MakeColorF(0.0f, 0.0f, 0.0f, 0.0f));
}

void SetUpModelOfKind(int slot, std::int32_t kind) {
    const int model = CharacterSlots.model[slot];
    // With backface culling off, the mesh is drawn from both sides.
    auto cullingOff = [model](int mesh) { SetModelMeshBackfaceCulling(model, mesh, 0); };
    switch (static_cast<EnemyKind>(kind)) {
        case EnemyKind::LittleDryad: SetEnemyMeshVisible(slot, 1, 2); break;
        case EnemyKind::AvatarOfAmon:
            // The material number doubles as the colour code: material 1 turns red, 2 blue, 3
            // yellow and 4 green.
            for (int material = 1; material <= 4; ++material) TintEnemyMaterial(slot, material, material);
            break;
        case EnemyKind::Gomory: SetEnemyMeshVisible(slot, 1, 6); break;
        case EnemyKind::GlasyaLabolasHead: SetEnemyMeshVisible(slot, 1, 0); break;
        case EnemyKind::AvatarOfBune: case EnemyKind::Bune:
            SetEnemyMeshVisible(slot, 1, 3);
            SetEnemyMeshVisible(slot, 1, 4);
            break;
        case EnemyKind::Unnamed135: cullingOff(0); cullingOff(1); break;
        case EnemyKind::Yoya: cullingOff(5); cullingOff(8); SetGlowColours(model, 0); SetGlowColours(model, 1); break;
        case EnemyKind::Tokiha:
        case EnemyKind::Tokiha129:
            cullingOff(4); cullingOff(11); SetGlowColours(model, 6); SetGlowColours(model, 9);
            break;
        case EnemyKind::KagariTokiyomiHime:
        case EnemyKind::KagariTokiyomiHime130:
            cullingOff(6); cullingOff(8); SetGlowColours(model, 7); SetGlowColours(model, 10);
            break;
        default: break;
    }
}

// The slot's place and what its last enemy was doing, before the data row is read.
void ClearSlotForSpawn(int slot, std::int32_t kind, float x, float y, float z) {
    EnemySlotArrays& e = EnemySlots;
    CharacterSlotArrays& c = CharacterSlots;
    e.x[slot] = x;
    e.y[slot] = y;
    e.z[slot] = z;
    e.turnHold[slot] = 0;
    e.hitThisSwing[slot] = 0;
    e.cardIndex[slot] = 0;
    // This is the model the slot needs. loadedModelKind is left alone here, because PlaceModel
    // compares the two to decide whether to load.
    e.modelKind[slot] = kind;
    e.holdTimer[slot] = 0;
    e.hitLatch[slot] = 0;
    e.approachSpeed[slot] = 0.0f;
    e.pushAngle[slot] = 0.0f;
    e.contactHit[slot] = 0;
    e.pendingDamage[slot] = 0;
    e.turnCooldown[slot] = 0;
    e.dashAngle[slot] = 0.0f;
    // The tag must be copied before SpawnEnemy sets NextSpawnTag back to 0.
    e.spawnTag[slot] = NextSpawnTag;
    c.motionState[slot] = 0;
    c.subState[slot] = 0;
    e.sealTimer[slot] = 0;
    e.flinchTimer[slot] = 0;
    e.targetedTimer[slot] = 0;
    e.hidden[slot] = 0;
    // The default goes in early, as ApplyOverrides may replace it later.
    e.hitFrameOffset[slot] = kDefaultHitFrameOffset;
    e.sealedThisCycle[slot] = 0;
    e.attackUsed[slot] = 0;
    e.airborne[slot] = 0;
    e.pushSpeed[slot] = 0.0f;
}

// The body and the attack cycle start afresh; the kind is set here, after the data row.
void StartSlotCycle(int slot, std::int32_t kind, std::int32_t facing) {
    EnemySlotArrays& e = EnemySlots;
    e.radius[slot] = kDefaultRadius;
    e.height[slot] = kDefaultHeight;
    e.frameCounter[slot] = 0;
    e.motionTimer[slot] = 0;
    e.attackIndex[slot] = 0;
    e.skillTimer[slot] = 0;
    e.namedAttackActive[slot] = 0;
    e.attackValues[slot] = 0.0f;
    // From this line on FindFreeSlot no longer offers the slot.
    e.kind[slot] = kind;
    e.angle[slot] = FacingToAngle(facing);
}

// HP, experience, money (with a roll when there is any), attack and race from the data row;
// hard mode doubles the HP and raises the attack by half.
void TakeStatsFromRow(int slot) {
    EnemySlotArrays& e = EnemySlots;
    e.hp[slot] = LookupResult.value;
    e.exp[slot] = LookupResult.enemyExp;
    e.pullTimer[slot] = 0;
    e.money[slot] = LookupResult.enemyMoney;
    // The second argument of the roll names the RandomSlots entry that receives it. A row without
    // money skips the roll and stays at exactly 0.
    if (LookupResult.enemyMoney > 0) {
        RollRandomValue(16, 6);
        e.money[slot] += RandomSlots[6];
    }
    e.attackPower[slot] = LookupResult.enemyAttack;
    e.race[slot] = LookupResult.enemyRace;
}

void ApplyDifficulty(int slot) {
    EnemySlotArrays& e = EnemySlots;
    if (HardMode == 1) {
        // The cast drops the fraction: an attack of 15 becomes 22.5 and is stored as 22.
        e.attackPower[slot] = static_cast<std::int32_t>(static_cast<float>(e.attackPower[slot]) * 1.5f);
        e.hp[slot] *= 2;
    }
    // Taken after the doubling, so the enemy starts at full health: 100 HP in the row gives 200
    // for both hp and maxHp in hard mode.
    e.maxHp[slot] = e.hp[slot];
}

// The default motion lengths and attack table, an empty card queue; the overrides come after.
void ResetSlotTables(int slot, std::int32_t kind) {
    EnemySlotArrays& e = EnemySlots;
    e.attackMode[slot] = 0;
    e.storyCharacter[slot] = kind >= kFirstStoryCharacterKind ? 1 : 0;
    for (int i = 0; i < 10; ++i) {
        e.motionFrames[slot][i] = kDefaultMotionFrames[i];
        e.attackTable[slot][i] = 0;
    }
    // Entries 5 to 9 keep the 0 written above; the override rows do not reach them either.
    for (int i = 0; i < 5; ++i) e.attackTable[slot][i] = kDefaultAttackTable[i];
    for (int i = 0; i < 10; ++i) {
        e.cardLevels[slot][i] = 0;
        for (int row = 0; row < 5; ++row) e.cardQueue[slot][row][i] = 0;
    }
}

// The model is loaded again only when the slot changes kind; the idle motion starts either way.
void PlaceModel(int slot, float x, float y, float z, std::int8_t scaleClass) {
    EnemySlotArrays& e = EnemySlots;
    CharacterSlotArrays& c = CharacterSlots;
    const float scale = EnemyModelScale(scaleClass);
    c.yaw[slot] = 0.0f;
    c.verticalSpeed[slot] = 0.0f;
    CharacterTransforms.position[slot] = Vec3{x, y, z};

    // A kept model also keeps the scale set when it was loaded, so the scale is applied only
    // inside this branch.
    if (e.modelKind[slot] != e.loadedModelKind[slot]) {
        // A handle of -1 means the slot has no model to delete.
        if (c.model[slot] != -1) DeleteModel(c.model[slot]);
        c.model[slot] = LoadModelFile(LoadEnemyModel(e.modelKind[slot]));
        SetModelScale(c.model[slot], Vec3{scale, scale, scale});
        CharacterTransforms.walkDirection[slot] = Vec3{-1.0f, 0.0f, 0.0f};
        // The old attachments went with the deleted model. Without -1 here SetEnemyMotion would
        // try to detach them from the new model and fade from a motion it does not have.
        c.motionAttach[slot] = -1;
        c.prevMotionAttach[slot] = -1;
    }

    c.motionState[slot] = 0;
    c.blendRate[slot] = 1.0f;
    // On a kept model the last enemy's motion is still attached, so the idle motion fades in over
    // it; on a fresh model it starts at full weight.
    SetEnemyMotion(0, slot);
    e.loadedModelKind[slot] = e.modelKind[slot];
}

// Kinds without a notice motion wait in motion 3, and so does kind 126 in area 2 by the
// story's progress, the room and the frame phase.
void StartWaitingMotion(int slot, std::int32_t kind) {
    // Only the playing motion changes here: motionState stays 0, and the idle motion set by
    // PlaceModel becomes the one faded out.
    if (MotionLength(slot, EnemyMotionState::Notice) == 0) SetEnemyMotion(EnemyMotionState::Move, slot);
    if (IsEnemyKind(kind, EnemyKind::KagariKomoriHime126) && AreaIs(AreaId::Shrine)) {
        // Below story value 73 this holds in every room. From 73 on it needs a room other than 30
        // and a FramePhase under 40.
        if ((rpg >= 73 && FramePhase < 40.0f && smap != 30) || rpg < 73) SetEnemyMotion(EnemyMotionState::Move, slot);
    }
}

}  // namespace

int SpawnEnemy(std::int32_t kind, float x, float y, float z, std::int32_t facing) {
    // A kind of 0 or below would leave a slot that is neither free nor stepped.
    const int slot = kind > 0 ? FindFreeSlot() : -1;
    if (slot < 0) {
        // Cleared on failure too, or the tag meant for this enemy would pass to the next one
        // spawned.
        NextSpawnTag = 0;
        return -1;
    }
    ClearSlotForSpawn(slot, kind, x, y, z);

    // The affinity text, the stats and the scale class are all read from LookupResult afterwards,
    // so the lookup has to come before them.
    GetEnemyData(kind, slot);
    ConvertAffinityText(LookupResult.text2, EnemySlots.affinity[slot]);

    StartSlotCycle(slot, kind, facing);
    TakeStatsFromRow(slot);
    // Copied out of the shared LookupResult now, so PlaceModel does not depend on the later steps
    // leaving it untouched.
    const std::int8_t scaleClass = LookupResult.modelScaleClass;
    ApplyDifficulty(slot);
    // Defaults first, then overrides; the other way round the defaults would wipe the kind's own
    // table and motion lengths.
    ResetSlotTables(slot, kind);
    ApplyOverrides(slot, kind);

    NextSpawnTag = 0;

    PlaceModel(slot, x, y, z, scaleClass);
    // A kept model may still have meshes hidden from an earlier spawn, so all are shown before
    // SetUpModelOfKind hides those of this kind.
    for (int mesh = 0; mesh < kShownMeshes; ++mesh) SetEnemyMeshVisible(slot, 0, mesh);
    SetUpModelOfKind(slot, kind);
    // This reads the slot's motion lengths, so it must follow the overrides, and it must follow
    // PlaceModel, whose idle motion would otherwise replace it.
    StartWaitingMotion(slot, kind);
    return slot;
}
