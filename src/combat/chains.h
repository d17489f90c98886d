#pragma once
// Chains: the glowing 20-link ribbons the playable character flings at enemies and bullets
// picked by the aim ray. Pure visuals: they deal no damage and change no enemy state.
// The pool is ChainPool (combat/combat_state.h); at most 8 chains are live at once.
#include <cstdint>

inline constexpr int kMaxLiveChains = 8;

// Kind 2 at an enemy slot, kind 3 at a bullet slot; the target is truncated to an integer.
// With 8 live chains the first idle (kind 40) chain is taken over, keeping its links; with
// none, nothing happens. A target outside its pool's slots binds nothing.
void SpawnChain(std::int32_t kind, float target);

// Mode 9: every live chain becomes kind 59 and lets go of its enemy and bullet.
// Mode 0: every chain is removed. Other modes do nothing.
void ClearChains(std::int32_t mode);

// One physics step of one chain (called by the chain pass).
void UpdateChainPhysics(std::int32_t kind, int slot);

// The chain pass of the object pools (the last one): timers, physics, link headings.
// Does nothing while an event runs.
void UpdateChains();

// Rebuilds the four ribbon vertices of every link of the chain from its points.
void BuildChainRibbon(int slot);
// Draws the chain as a four-sided tube of 3D triangles; mode 1 fills them, other modes draw
// the outlines only.
void DrawChainRibbon(int slot, int mode = 1);
