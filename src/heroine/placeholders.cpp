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
// ---- control routines ----
void UpdateCharacterType5Control(float, float, float, float, float, float) {}
void UpdateCharacterType10Control(float, float, float, float, float, float) {}
