// The shapes every district's stages are built of (see world/stage_kit.h).
#include "make-starter-data/world/stage_kit.h"

// Turns room extents into panels and boxes on the writer, standing on y = 0 unless a height is
// given. A panel faces along the cross product of its two edges, so z before x points up.
void StageFloor(MqoWriter& m, int material, float x0, float x1, float z0, float z1, float y) {
    m.Panel(material, {x0, y, z0}, {0, 0, z1 - z0}, {x1 - x0, 0, 0}, kStageCell);
}

// The x walls run `thick` past both ends to fill the corners; the z walls fit between them without
// overlapping.
void OuterWalls(MqoWriter& m, int material, float x0, float x1, float z0, float z1, float height, float thick) {
    m.Box(material, {x0 - thick, 0, z0 - thick}, {x0, height, z1 + thick}, false, kStageCell);
    m.Box(material, {x1, 0, z0 - thick}, {x1 + thick, height, z1 + thick}, false, kStageCell);
    m.Box(material, {x0, 0, z0 - thick}, {x1, height, z0}, false, kStageCell);
    m.Box(material, {x0, 0, z1}, {x1, height, z1 + thick}, false, kStageCell);
}

// The ramp climbs toward +z, from the ground at z0 - ramp to the terrace's edge at z0.
void TerraceShape(MqoWriter& m, int material, const Terrace& t) {
    if (t.y <= 0.0f) return;
    m.Box(material, {t.x0, 0, t.z0}, {t.x1, t.y, t.z1}, false, kStageCell);
    m.Panel(material, {t.x0, 0, t.z0 - t.ramp}, {0, t.y, t.ramp}, {t.x1 - t.x0, 0, 0}, kStageCell);
}
