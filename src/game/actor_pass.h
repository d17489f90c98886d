#pragma once
// The actor pass of the frame drawing: the playable character (or, in SpinningForm, her bolt),
// the mesh-reveal countdown, the ribbon chains, the enemy and character models of the ten
// enemy slots with their seal bolts, and the skill-effect model. Only draws, except for the
// countdown of PlayerMeshShowTimer; skipped frames leave out the chains, enemies and skill
// effect.

// Once per frame, after the scene passes and before the effect pass.
void DrawActorPass();
