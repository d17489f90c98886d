// Stand-ins for the player operations area entry calls. Each does the least its callers are
// promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"

// ---- motions, face, materials, character switch ----
void SetPlayerMotion(int) {}

int FinishAnimBlend(int slot) {
    if (slot == -1) {
        PlayerRecord.motionBlend = 1.0f;
    } else if (slot >= 0 && slot < kCharacterSlotCount) {
        CharacterSlots.blendRate[slot] = 1.0f;
    }
    return slot;
}

void SetPlayerFaceTexture(int face) { PlayerFaceKind = static_cast<std::int8_t>(face); }

void ApplyPlayerMaterialColors() {}

// The state reset of the switch; the model itself stays until the real loader lands.
void SwitchPlayableCharacter(int kind) {
    if (PlayableCharacter == kind) return;
    PlayableCharacter = static_cast<std::uint8_t>(kind);
    PlayerRecord.pl_State = 11;
    BattleStance = 1;
    RunStepFrames = 0;
    pltime = 0;
    PlayerRecord.motionBlend = 1.0f;
    PlayerRecord.motionAttach = -1;
    PlayerRecord.prevMotionAttach = -1;
    SetPlayerMotion(11);
}

// ---- facing ----
void SetPlayerFacing(int) {}

// ---- stats ----
void RecomputePlayerStats() {}
