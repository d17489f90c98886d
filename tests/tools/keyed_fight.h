#pragma once
// Fights of the long keyed runs: she fights every enemy of the room on keys alone (locked on,
// her bow drawn and let go from a distance, her blade's charged strikes up close, her cards
// from a little way off, in turns), until the room is clear or the frames run out; what the fight
// took is kept for the run's report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "combat/combat_state.h"
#include "heroine/player_state.h"
#include "keyed_run.h"
#include "platform/kit_test.h"
#include "story/story_state.h"

// What one fight took: its frames, her lowest HP, and the boss's HP at its start.
struct FightRecord {
    std::string room;
    int frames = 0;
    std::int32_t bossKind = 0, bossHp = 0, bossHpLeft = 0;
    std::int32_t damageBy[3] = {0, 0, 0};  // the boss's HP taken by her blade, cards and bow
    std::int32_t heroineHpBefore = 0, heroineHpLow = 0, heroineHpAfter = 0;
    bool won = false;
    std::string Text() const {
        return room + ": kind " + std::to_string(bossKind) + " HP " + std::to_string(bossHp) + ", " +
               std::to_string(bossHpLeft) + " left (blade " + std::to_string(damageBy[0]) + ", cards " +
               std::to_string(damageBy[1]) + ", bow " + std::to_string(damageBy[2]) + "), " +
               std::to_string(frames) + " frames, her HP " + std::to_string(heroineHpBefore) + " -> low " +
               std::to_string(heroineHpLow) + " -> " + std::to_string(heroineHpAfter) + (won ? "" : " (not won)");
    }
};

class KeyedFightTest : public KeyedRunTest {
protected:
    // The live enemy nearest to her (-1 none); a story character is never a target.
    static int NearestFoe() {
        int best = -1;
        float bestDistance = 1e30f;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            const std::int32_t kind = EnemySlots.kind[slot];
            if (kind <= 0 || kind >= kFirstStoryCharacterKind || EnemySlots.hp[slot] <= 0) continue;
            const float d = DistanceTo(slot);
            if (d < bestDistance) {
                bestDistance = d;
                best = slot;
            }
        }
        return best;
    }
    static bool AnyEnemySlot() {
        return std::any_of(EnemySlots.kind.begin(), EnemySlots.kind.end(), [](std::int32_t k) { return k != 0; });
    }
    static float DistanceTo(int slot) {
        return std::hypot(EnemySlots.x[slot] - PlayerRecord.position.x, EnemySlots.z[slot] - PlayerRecord.position.z);
    }
    static void ReleaseFightKeys() {
        ReleaseArrows();
        for (int key : {KeyZ, KeyS, KeyF, KeyV, KeyE}) KitScriptKey(key, false);
    }

    // The skill page a level-up opens: every point she has goes into row `row` of the basic
    // column (0 her HP, 1 her strength), then the page is closed.
    void SpendSkillPoints(int row) {
        for (int i = 0; i < 60 && InputCooldown > 0; ++i) Frame();
        for (int i = 0; i < row; ++i) Tap(KeyDown);
        for (int i = 0; i < 40 && SkillPoints > 0; ++i) Tap(KeyZ);
        for (int i = 0; i < 30 && PageOpen != 0; ++i) Tap(KeyX);
    }
    // Back to the blade, as she walks on (in the bow's stance the arrows aim instead).
    void BackToTheBlade() {
        for (int i = 0; i < 200 && WeaponStyle != 0 && PageOpen == 0 && PlayerHp > 0; ++i) {
            KitScriptKey(KeyV, i % 20 == 0);
            Frame();
        }
        KitScriptKey(KeyV, false);
    }
    // A snack from the pause menu's item page (the first cell, the first item).
    void EatSnack() {
        ReleaseFightKeys();
        WaitForCooldown();
        Tap(KeyQ);
        Tap(KeyZ);
        Tap(KeyZ);
        for (int i = 0; i < 30 && PageOpen != 0; ++i) Tap(KeyX);
        ++snacksEaten_;
    }

    // Fights until no enemy is left in the room (the last one's fall played out), an event
    // starts, the room changes, she is down or `limit` frames have passed; a snack whenever
    // she is down to two thirds of her HP. The weapons take turns of 500 frames of the bow
    // (from a distance, where the bosses' blows reach least), 300 of the blade and 200 of
    // the cards.
    // A bout stops early once her HP is at `stopAt` or below (0: fights on to the end).
    FightRecord FightTheRoom(const std::string& name, int limit, std::int32_t stopAt = 0) {
        FightRecord record;
        record.room = name;
        const std::int32_t area = lmap, room = smap;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] > 0 && EnemySlots.maxHp[slot] > record.bossHp) {
                record.bossHp = EnemySlots.maxHp[slot];
                record.bossKind = EnemySlots.kind[slot];
            }
        }
        record.heroineHpBefore = record.heroineHpLow = PlayerHp;
        int bossSlot = -1;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] == record.bossKind && record.bossKind != 0) bossSlot = slot;
        }
        std::int32_t lastBossHp = bossSlot >= 0 ? EnemySlots.hp[bossSlot] : 0;
        int weapon = 0;
        int tick = 0;
        for (; tick < limit && AnyEnemySlot() && EventState == 0 && QueuedEvent == 0 && PlayerHp > stopAt && lmap == area &&
               smap == room;
             ++tick) {
            if (PageOpen != 0 && CurrentPageId == static_cast<int>(PageId::SkillPoints)) {
                ReleaseFightKeys();
                SpendSkillPoints(skillRow_);
                continue;
            }
            if (PageOpen != 0) break;
            if (PlayerHp > 0 && PlayerHp <= PlayerMaxHp * 2 / 3 && ItemCounts[0] > 0 && ItemInUse < 0) {
                EatSnack();
                continue;
            }
            const int slot = NearestFoe();
            if (slot < 0) {
                ReleaseFightKeys();  // the last one is falling
            } else {
                const int inRound = tick % 1000;
                weapon = inRound < 500 ? 2 : inRound < 800 ? 0 : 1;  // bow, blade, cards
                const float want = weapon == 0 ? 300.0f : weapon == 1 ? 450.0f : 700.0f;
                const bool bowStyle = WeaponStyle == 1;
                KitScriptKey(KeyV, (weapon == 2) != bowStyle && tick % 20 == 0);
                KitScriptKey(KeyF, true);
                KitScriptKey(KeyE, CardDeck[0] == 0 && tick % 2 == 0);  // the right deck again when used up
                if (DistanceTo(slot) > want + 150.0f) {
                    SteerToward(EnemySlots.x[slot], EnemySlots.z[slot], 1.0f);
                    KitScriptKey(KeyZ, false);
                    KitScriptKey(KeyS, false);
                } else {
                    ReleaseArrows();
                    if (weapon == 0) KitScriptKey(KeyZ, tick % 90 < 60);
                    if (weapon == 1) KitScriptKey(KeyS, tick % 6 < 3);
                    if (weapon == 2) KitScriptKey(KeyZ, tick % 40 < 25);
                }
            }
            Frame();
            record.heroineHpLow = std::min(record.heroineHpLow, PlayerHp);
            if (bossSlot >= 0 && EnemySlots.kind[bossSlot] == record.bossKind) {
                if (EnemySlots.hp[bossSlot] < lastBossHp) record.damageBy[weapon] += lastBossHp - EnemySlots.hp[bossSlot];
                lastBossHp = EnemySlots.hp[bossSlot];
            } else {
                lastBossHp = 0;
            }
        }
        ReleaseFightKeys();
        record.frames = tick;
        BackToTheBlade();
        record.heroineHpAfter = PlayerHp;
        record.won = !AnyEnemySlot() && PlayerHp > 0;
        record.bossHpLeft = lastBossHp;
        return record;
    }
    int skillRow_ = 0;
    int snacksEaten_ = 0;
};
