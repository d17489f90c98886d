// Stand-ins for operations of this subsystem that are not built yet. Each does the least its
// callers are promised; each goes away when the real one lands.
#include "combat/combat_state.h"
#include "heroine/heroine_control.h"
#include "heroine/player_model.h"
#include "heroine/player_state.h"
#include "heroine/second_character.h"
#include "heroine/third_character.h"
#include "platform/kit.h"
#include "story/message_window.h"
#include "story/new_game.h"

// ---- player model and assets ----
void LoadPlayerAssets() {
    PlayerRecord.modelYaw = 0.0f;
    BattleStance = 1;
    LoadDialogueModels(0);
    InitNewGame();
}

void FreePlayerAndEnemyModels() {
    for (int* handle : {&PlayerRecord.model, &PlayerRecord.ribbonModel, &PlayerRecord.bowModelA,
                        &PlayerRecord.buki2Model, &PlayerRecord.handModel, &PlayerRecord.wazaModel,
                        &PlayerRecord.buki3Model, &PlayerRecord.buki4Model, &PlayerRecord.bowModelB}) {
        if (*handle >= 0) DeleteModel(*handle);
        *handle = -1;
    }
    if (PlayerRecord.shadowImage >= 0) DeleteImage(PlayerRecord.shadowImage);
    PlayerRecord.shadowImage = -1;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (EnemySlots.loadedModelKind[slot] > 0 && CharacterSlots.model[slot] >= 0) {
            DeleteModel(CharacterSlots.model[slot]);
        }
        CharacterSlots.model[slot] = -1;
        EnemySlots.loadedModelKind[slot] = 0;
    }
}

// ---- control routines ----
void UpdateHeroineControl(float, float, float, float, float, float) {}
void UpdateCharacterType5Control(float, float, float, float, float, float) {}
void UpdateCharacterType10Control(float, float, float, float, float, float) {}

void FindNearestEnemy(int& out) {
    out = -1;
    LockOnTarget = -1;
}
