#pragma once
// The per-frame step of the pooled combat objects, once per frame in the world step (no page
// open, not paused), also while a scripted event runs: the shots, then the enemy bullets,
// then the markers, the drops and the particles, then the chains (which stand still during
// an event).

void UpdateObjectPools();
