#pragma once
// The hits an enemy takes inside its frame: the scan of the cards pasted on it, the shot and
// blast hits, the queued collision damage and the contact hit.
#include <cstdint>

#include "combat/enemy_frame.h"
#include "platform/kit_types.h"

// Step 1 of the frame: fills frame.cards from the slot's pasted-card queue.
void ScanEnemyCardQueue(int slot, EnemyFrameLocals& frame);
// Step 8: the shots, attack areas, bow cards and card blasts that hit the slot, then the
// chain of the cards pasted on it.
void ApplyEnemyHitsTaken(int slot, EnemyFrameLocals& frame);
// Step 8c (run from inside the named attacks): queued collision damage, the contact hit and
// the heroine's melee hit.
void ApplyQueuedEnemyDamage(int slot, EnemyFrameLocals& frame);
// A named attack that starts while card 47 sits at `position` of the slot's queue is sealed:
// the card becomes card 1, sound 141 and notice 351 + mode; mode 0 also marks the attack used
// and starts a 60-frame seal, mode 1 marks the cycle sealed. out = 1 when that happened, else
// 0 (a position of -1, out of range, or no longer holding card 47).
void CheckSealCard(int slot, int position, int mode, std::int32_t* out);

// Pieces shared by every kind of hit on an enemy slot (slot 0..9, checked by the callers).
// ComboCount +1 (at most 999) and ComboIdleFrames 0.
void AddHitToCombo();
// ArousalGauge +1 (at most 100).
void AddHitToArousal();
// LockOnTarget = slot; TargetNameJp / TargetNameEn = the first and third text of its kind.
void LockOnHitSlot(int slot);
// hp -= damage, or hp += damage (at most maxHp) when CardHitResult says absorbed; motionState
// is the frame's working one, and a slot in its death motion (5) gets nothing back from an
// absorbed hit, so that it dies as it began to (its payout is already made).
void ApplyDamageToSlot(int slot, std::int32_t damage, std::int32_t motionState);
// Projects `point` into WorkVector; when it is on screen (depth inside (0, 1)) raises the
// effectiveness pop-up (when asked) and the damage number at (screen + (dx, dy)), kind 3 for
// an absorbed hit, else 0.
void ShowDamagePopupAt(Vec3 point, std::int32_t dx, std::int32_t dy, std::int32_t damage,
                       bool withEffectiveness);
// Where a hit's damage number stands from the hit's screen point (the queued and contact hits
// stand theirs at (-80, -80)).
inline constexpr std::int32_t kHitNumberDx = -64;
inline constexpr std::int32_t kHitNumberDy = -80;
// The reel of a hit: holdTimer from motion entry 4, motion 4 at once, motion state 4,
// motionTimer 0; with push also pushSpeed 40 along ahhb (kind 88: 4). A slot in its death
// motion does not reel: the hits that need no HP (card blasts) leave its death running.
void FlinchSlot(int slot, std::int32_t& motionState, bool push);
// Cards 20 and 21 cost the heroine the damage they dealt: pop-up at the screen centre and the
// damage off her HP as a cost (LowerPlayerHp: only while she is above 0, never below 1).
void ChargeHeroineForCard(std::int32_t damage);
// Whether `entry` is a valid queue or attack-table index.
inline bool IsQueueIndex(int entry) { return entry >= 0 && entry < 10; }
