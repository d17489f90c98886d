#pragma once
// The heroine's fighting inside her control routine: the weapon-style change, the two melee
// stances with their strikes, charges and skill moves, the frames at which a strike is
// dangerous (MeleeHitMode, MeleeHitTimer, PlayerAttackPoint), the bow, Arousal and Wish.
// Every procedure here is one step of UpdateHeroineControl, called at its place in the chain.
#include <array>
#include <cstdint>

#include "heroine/heroine_moves_table.h"
#include "heroine/heroine_motions.h"
#include "heroine/player_state_id.h"
#include "platform/kit_types.h"

// ---- shared by the control steps ----
// Sets the motion, then the state and its countdown; noBlend ends the cross-fade at once.
void EnterHeroineState(PlayerStateId state, int motion, int time, bool noBlend);
inline void EnterHeroineState(PlayerStateId state, HeroineMotion motion, int time, bool noBlend) {
    EnterHeroineState(state, HeroineMotionNumber(motion), time, noBlend);
}
// The walk and the run, shared by every playable character: standing still at the end of a
// walk, run or weapon draw (pltime 0) goes back to the idle of the stance; moving from the
// relaxed or battle idle or a weapon draw starts the walk, or the run in battle stance.
void StopWalkingWhenStill(PlayerStateId state);
void StartWalkOrRun(PlayerStateId state);
// Arousal on, or ComboCount at or above the weapon's ComboThreshold.
bool HeroineEnhanced();
// The Attack action newly pressed / pressed or held, unless an object took the decide key
// (AttackSuppressFrames above 0).
bool HeroineAttackPressed();
bool HeroineAttackDown();
// The vertical and horizontal direction codes of the moves (the turned jump codes, else the
// stick codes).
int HeroineVerticalCode();
int HeroineHorizontalCode();
// The heroine is being pulled by a card or a shot.
bool HeroinePulled();
// The airborne states of the gravity step.
bool IsHeroineAirborneState(PlayerStateId state);
// Spends the first card (slots 0..9, each slot tested against the list in order) found in
// the list: a shot of the row's kind at the heroine (y + height), the slot emptied and one
// compaction pass over slots 1..9. Returns the card spent, 0 when none was found.
int SpendAirMoveCard(const CardSpendRow* rows, int count, float height);

// ---- combat steps, in the order of the control chain ----
// Action block, first part: Wish, reload cooldown, thrust clamps, bow releases, air-card
// cooldown and the air dash (the deck's steps run in between).
void UpdateHeroineWish();
void UpdateHeroineThrustClamps();
void UpdateHeroineBowRelease();
void UpdateHeroineAirDash();
// Action block, second part.
void UpdateHeroineArousalStart();
void UpdateHeroineWeapon113();
void UpdateHeroineStanceSwitch();
void UpdateHeroineWeaponStyleChange();
void UpdateHeroineStanceAttack();
void UpdateHeroineBowCharge();
void UpdateHeroineAirBow();
void UpdateHeroineMeleeMoves();
// Step 14: the lunge hit frames, the rising slash and the points that follow the heroine.
void UpdateHeroineLungeHits();
// Step 18: an enemy's reaction 18 turns the lunges.
void UpdateHeroineLungeReactions();
// Step 30: the combo idle counter and the Arousal countdown.
void UpdateHeroineComboAndArousal();
// Step 33: the swing trail of weapon 121.
void UpdateHeroineSwingTrail();
