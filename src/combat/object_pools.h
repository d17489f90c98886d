#pragma once
// The per-frame step of the pooled combat objects (shots, bullets, markers, drops, particles,
// chains).

void UpdateObjectPools();
