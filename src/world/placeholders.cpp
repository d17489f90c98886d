// Stand-ins for operations of this subsystem that are not built yet. Each does the least its
// callers are promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "story/story_state.h"
#include "world/area_entry.h"
#include "world/area_state.h"

// ---- area entry ----
void EnterArea() {
    EnemySlots.kind = {};
    EnemySlots.frameCounter = {};
    EnemySlots.attackIndex = {};
    NextSpawnTag = 0;
    SkillUseCounters[0] = SkillUseCounters[1] = SkillUseCounters[2] = 0;
    ShotPool.kind = {};
    BulletPool.kind = {};
    MarkerPool.kind = {};
    DropPool.kind = {};
    ParticlePool.kind = {};
    ChainPool.kind = {};
    ShotSerialCounter = 0;
    EventFileLoaded = 0;
    HintRotation = {};
    ArrivalRecord.kind = 0;
    AreaEntryRecord.lmap = lmap;
    AreaEntryRecord.smap = smap;
    RandomCursorAtEntry = RandomCursor;
}

void ApplyAreaFog(int fogPreset) {
    if (FogPreset == static_cast<std::int8_t>(fogPreset)) return;
    FogPreset = static_cast<std::int8_t>(fogPreset);
}
