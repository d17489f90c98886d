#pragma once
// The aim reticle ray: shoots down enemy bullets and marks enemy slots as aim targets.

void CheckReticleRayTargets();
