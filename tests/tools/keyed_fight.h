#pragma once
// Fights of the long keyed runs: she fights every enemy of the room on keys alone (locked on
// near it, her bow drawn and let go from a distance, her blade's charged slashes, her cards
// from a little way off, in turns; a run aside when a boss starts what hurts most up close, the
// avoid key once off the lock; something to eat from the item page when she is low, away from
// the boss), until the room is clear or the frames run out; what the fight took is kept for
// the run's report. Between fights: her skill points spent on the skill page and a weapon put in her hand
// on the equipment page, by keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "combat/combat_state.h"
#include "combat/enemy_skill_ids.h"
#include "combat/enemy_states.h"
#include "heroine/player_state.h"
#include "keyed_run.h"
#include "platform/kit_test.h"
#include "story/skill_table.h"
#include "story/story_state.h"

// What one fight took: its frames, her lowest HP, and the boss's HP at its start.
struct FightRecord {
    std::string room;
    int frames = 0;
    std::int32_t bossKind = 0, bossHp = 0, bossHpLeft = 0;
    std::int32_t damageBy[3] = {0, 0, 0};  // the boss's HP taken by her blade, cards and bow
    std::int32_t heroineHpBefore = 0, heroineHpLow = 0, heroineHpAfter = 0;
    bool won = false;
    int eaten = 0;                // healing items eaten in the fight
    std::string phases;           // the boss's named attacks seen, in their order
    std::string Text() const {
        return room + ": kind " + std::to_string(bossKind) + " HP " + std::to_string(bossHp) + ", " +
               std::to_string(bossHpLeft) + " left (blade " + std::to_string(damageBy[0]) + ", cards " +
               std::to_string(damageBy[1]) + ", bow " + std::to_string(damageBy[2]) + "), " +
               std::to_string(frames) + " frames, her HP " + std::to_string(heroineHpBefore) + " -> low " +
               std::to_string(heroineHpLow) + " -> " + std::to_string(heroineHpAfter) + ", ate " + std::to_string(eaten) +
               ", phases " + (phases.empty() ? "-" : phases) + (won ? "" : " (not won)");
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
        for (int key : {KeyZ, KeyS, KeyF, KeyV, KeyE, KeyA, KeyX}) KitScriptKey(key, false);
    }

    // Her points on the skill page (open): in turn to her HP, strength and magic (the first
    // three rows of the basic column), HP first, none past a row's cap; the turn goes on from
    // one time to the next. Then the page (and the menu behind it) is closed.
    void SpendOnTheSkillPage() {
        // A page a level-up opened takes no keys for its first frames.
        for (int i = 0; i < 120 && (InputCooldown > 0 || SkillPageCountdown <= -2); ++i) Frame();
        for (int i = 0; i < 10 && PageStep != 0; ++i) Tap(KeyLeft);
        const auto open = [](int r) { return SkillLevels[r] < SkillRows[static_cast<std::size_t>(r)].highestLevel; };
        for (int guard = 0; guard < 200 && SkillPoints > 0 && (open(0) || open(1) || open(2)); ++guard) {
            const int want = spendTurn_;
            spendTurn_ = (spendTurn_ + 1) % 3;
            if (!open(want)) continue;
            for (int i = 0; i < 10 && PageCursor < want; ++i) Tap(KeyDown);
            for (int i = 0; i < 10 && PageCursor > want; ++i) Tap(KeyUp);
            const std::int32_t before = SkillPoints;
            Tap(KeyZ);
            EXPECT_LT(SkillPoints, before) << "a point did not go into row " << want;
        }
        for (int i = 0; i < 30 && PageOpen != 0; ++i) Tap(KeyX);
    }
    // A level-up's skill page that opens on the way: her points spent there.
    bool DealWithAPage() override {
        if (PageOpen == 0 || !PageIs(PageId::SkillPoints) || TransitionType != 0) return false;
        ReleaseFightKeys();
        SpendOnTheSkillPage();
        return true;
    }
    // The skill page from the pause menu (its second cell), her points spent there in turn.
    void SpendPointsInTurn() {
        if (SkillPoints <= 0) return;
        ReleaseFightKeys();
        WaitForCooldown();
        Tap(KeyQ);
        Tap(KeyRight);
        Tap(KeyZ);
        ASSERT_TRUE(PageIs(PageId::SkillPoints));
        SpendOnTheSkillPage();
        WaitUntilFree();
    }
    // The deck page from the pause menu (its third cell): the right deck's ten slots filled
    // with `deck` from the cards she owns (each slot chosen on the page, its card picked from
    // the grid of owned cards, which counts them by number ten to a row); true when the deck
    // is `deck` then.
    bool SetRightDeck(const std::array<std::int32_t, 10>& deck) {
        ReleaseFightKeys();
        WaitForCooldown();
        Tap(KeyQ);
        Tap(KeyRight);
        Tap(KeyRight);
        Tap(KeyZ);
        if (!PageIs(PageId::DeckView)) {
            for (int i = 0; i < 30 && PageOpen != 0; ++i) Tap(KeyX);
            return false;
        }
        int at = 0;  // the page opens on the right deck's first slot
        // First every slot that is to change is emptied (the empty cell heads the grid), so
        // that its card is hers to place again; then each is filled.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 10; ++i) {
                if (RightDeck[i] == deck[i] || (pass == 1 && RightDeck[i] != 0)) continue;
                // The slots are drawn right to left: left goes to the higher slot.
                for (; at < i; ++at) Tap(KeyLeft);
                Tap(KeyZ);
                const std::int32_t card = pass == 0 ? 0 : deck[i];
                for (int c = 0; c < card % 10; ++c) Tap(KeyRight);
                for (int r = 0; r < card / 10; ++r) Tap(KeyDown);
                Tap(KeyZ);
                if (PageIs(PageId::CardChoice)) Tap(KeyX);  // she has none of that card left
            }
            for (; at > 0; --at) Tap(KeyRight);
        }
        for (int i = 0; i < 30 && PageOpen != 0; ++i) Tap(KeyX);
        WaitUntilFree();
        // The deck in her hand again from the set (the right-deck key held).
        for (int i = 0; i < 120 && CardDeck != RightDeck; ++i) {
            KitScriptKey(KeyE, i % 8 < 4);
            Frame();
        }
        KitScriptKey(KeyE, false);
        if (RightDeck == deck && CardDeck == deck) return true;
        std::string text;
        for (int i = 0; i < 10; ++i) text += std::to_string(RightDeck[i]) + "/" + std::to_string(CardDeck[i]) + " ";
        ADD_FAILURE() << "the deck (set/in hand) is " << text << "page " << CurrentPageId << " open " << PageOpen;
        return false;
    }
    // The equipment page from the pause menu (the first cell of its second row): the weapon
    // `id` she owns goes into the blade's row through the chooser; true when it is in her hand.
    bool EquipBlade(std::int32_t id) {
        const auto it = std::find(OwnedEquipment.begin(), OwnedEquipment.end(), id);
        if (it == OwnedEquipment.end()) return false;
        const int entry = static_cast<int>(it - OwnedEquipment.begin());
        ReleaseFightKeys();
        WaitForCooldown();
        Tap(KeyQ);
        Tap(KeyDown);
        Tap(KeyZ);
        if (!PageIs(PageId::Equipment)) {
            for (int i = 0; i < 30 && PageOpen != 0; ++i) Tap(KeyX);
            return false;
        }
        Tap(KeyZ);  // the chooser for the first row, the blade's
        for (int i = 0; i < entry % 10; ++i) Tap(KeyRight);
        for (int i = 0; i < entry / 10; ++i) Tap(KeyDown);
        Tap(KeyZ);
        for (int i = 0; i < 30 && PageOpen != 0; ++i) Tap(KeyX);
        WaitUntilFree();
        return EquippedWeapon(WeaponMode::Melee) == id;
    }
    // Back to the blade, as she walks on (in the bow's stance the arrows aim instead).
    void BackToTheBlade() {
        for (int i = 0; i < 200 && WeaponStyle != 0 && PageOpen == 0 && PlayerHp > 0; ++i) {
            KitScriptKey(KeyV, i % 20 == 0);
            Frame();
        }
        KitScriptKey(KeyV, false);
    }
    // Something to eat from the pause menu's item page: of the healing items she carries (the
    // snack 20, miko-miko-tan 50, the rice ball 100) the one that fills her best without much
    // waste; the page's strip has a cell for each item by number, the cursor moved to it.
    static constexpr std::int32_t kHeals[3] = {20, 50, 100};
    static bool HasSomethingToEat() { return ItemCounts[0] > 0 || ItemCounts[1] > 0 || ItemCounts[2] > 0; }
    void EatSnack() {
        const std::int32_t missing = PlayerMaxHp - PlayerHp;
        int item = -1;
        for (int i = 0; i < 3; ++i) {
            if (ItemCounts[i] > 0 && (item < 0 || kHeals[i] <= missing + 10)) item = i;
        }
        if (item < 0) return;
        ReleaseFightKeys();
        WaitForCooldown();
        Tap(KeyQ);
        Tap(KeyZ);
        for (int i = 0; i < item; ++i) Tap(KeyRight);  // the strip has a cell for every item
        Tap(KeyZ);
        if (ItemInUse >= 0) ++snacksEaten_;
        for (int i = 0; i < 30 && PageOpen != 0; ++i) Tap(KeyX);
    }

    // While Tokiha guards above half her HP her blows would feed her: she holds off.
    static bool HoldOff(int slot) {
        return EnemySlots.kind[slot] == EnemyKindNumber(EnemyKind::Tokiha) && EnemySlots.affinity[slot][0] == 120;
    }
    // What hurts her most near a boss: its lunge, and the named attacks that sweep the ground
    // around it (Tokiha's Wind ball and Hi-Hi-iro Sword, the goddess's Centuria Impact).
    static bool Dangerous(int slot) {
        using S = EnemySkillId;
        return CharacterSlots.motionState[slot] == EnemyMotionNumber(EnemyMotionState::Lunge) ||
               IsEnemySkillIn(FieldEffect, {S::WindBall, S::HihiiroSword, S::CenturiaImpact});
    }
    // Away from the boss and a little to the side, the side that keeps her nearer the middle
    // of the arena, so that she circles instead of running into a wall.
    static void SteerAway(int slot) {
        const float px = PlayerRecord.position.x, pz = PlayerRecord.position.z;
        const float ax = px - EnemySlots.x[slot], az = pz - EnemySlots.z[slot];
        const float length = std::max(1.0f, std::hypot(ax, az));
        const float ux = ax / length, uz = az / length;
        const float c = std::cos(0.87f), s = std::sin(0.87f);  // 50 degrees off straight away
        const float lx = ux * c - uz * s, lz = ux * s + uz * c, rx = ux * c + uz * s, rz = -ux * s + uz * c;
        const bool left = -(lx * px + lz * pz) > -(rx * px + rz * pz);
        SteerToward(px + 500.0f * (left ? lx : rx), pz + 500.0f * (left ? lz : rz), 1.0f);
    }

    // Fights until no enemy is left in the room (the last one's fall played out), an event
    // starts, the room changes, she is down or `limit` frames have passed. The weapons take
    // turns of `rounds_` frames (the blade, the cards, then the bow from a distance, where the
    // bosses' blows reach least); she eats once she is down to `eatFar_` of her HP away from
    // the boss, `eatNear_` near it (eating within its reach is what gets her knocked about). A
    // bout stops early once her HP is at `stopAt` or below (0: fights on).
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
        const int eatenBefore = snacksEaten_;
        int bossSlot = -1;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] == record.bossKind && record.bossKind != 0) bossSlot = slot;
        }
        std::int32_t lastBossHp = bossSlot >= 0 ? EnemySlots.hp[bossSlot] : 0;
        std::int32_t lastEffect = 0;
        int weapon = 0, dangerFrames = 0, drawFrames = 0;
        int tick = 0;
        const int round = rounds_[0] + rounds_[1] + rounds_[2];
        for (; tick < limit && AnyEnemySlot() && EventState == 0 && QueuedEvent == 0 && PlayerHp > stopAt && lmap == area &&
               smap == room;
             ++tick) {
            if (PageOpen != 0 && CurrentPageId == static_cast<int>(PageId::SkillPoints)) {
                ReleaseFightKeys();
                SpendOnTheSkillPage();
                continue;
            }
            if (PageOpen != 0) break;
            const int slot = NearestFoe();
            const float distance = slot >= 0 ? DistanceTo(slot) : 1e30f;
            const float share = distance > 700.0f ? eatFar_ : eatNear_;
            if (PlayerHp > 0 && PlayerHp <= PlayerMaxHp * share && HasSomethingToEat() && ItemInUse < 0) {
                EatSnack();
                continue;
            }
            if (slot < 0) {
                ReleaseFightKeys();  // the last one is falling
            } else {
                const int inRound = tick % round;
                weapon = inRound < rounds_[0] ? 0 : inRound < rounds_[0] + rounds_[1] ? 1 : 2;  // blade, cards, bow
                const float want = weapon == 0 ? bladeReach_ : weapon == 1 ? 450.0f : 700.0f;
                const bool bowStyle = WeaponStyle == 1;
                // Once begun near her, the danger lasts as long as the attack does. Locked on, she
                // runs aside from it: the avoid key's side-step out of a run carries her far across
                // the arena, and she comes running back into the boss's next blow (in the
                // courtyard the oni's). Off the lock (the attack has followed her out) the avoid
                // key is tapped through its first frames, so that she side-steps as soon as she can.
                const bool danger = Dangerous(slot) && (dangerFrames > 0 || distance < 1100.0f);
                dangerFrames = danger ? dangerFrames + 1 : 0;
                KitScriptKey(KeyV, (weapon == 2) != bowStyle && tick % 20 == 0 && !danger);
                // Locked on only near it: from afar the blade's stance holds her to strafes.
                const bool locked = distance < lockRange_;
                KitScriptKey(KeyF, locked);
                KitScriptKey(KeyX, danger && !locked && dangerFrames <= 24 && dangerFrames % 2 == 1);
                // The deck again before it would throw its guard cards (the last `guards_`).
                const auto left = std::count_if(CardDeck.begin(), CardDeck.end(), [](std::int32_t c) { return c != 0; });
                KitScriptKey(KeyE, left <= guards_ && tick % 2 == 0);
                if (danger || HoldOff(slot)) {
                    KitScriptKey(KeyZ, false);
                    KitScriptKey(KeyS, false);
                    KitScriptKey(KeyA, false);
                    if (danger || distance < 1000.0f) SteerAway(slot);
                    else ReleaseArrows();
                } else if (distance > want + 150.0f) {
                    SteerToward(EnemySlots.x[slot], EnemySlots.z[slot], 1.0f);
                    KitScriptKey(KeyZ, false);
                    KitScriptKey(KeyS, false);
                    KitScriptKey(KeyA, false);
                } else {
                    ReleaseArrows();
                    // The blade's charged slash reaches far; the cards paste themselves on it and
                    // her wish sets them off; the bow is drawn on a press and let go a little later.
                    if (weapon == 0) KitScriptKey(KeyZ, tick % 80 < 50);
                    if (weapon == 1) {
                        KitScriptKey(KeyS, tick % 60 < 40 && tick % 6 < 3);
                        KitScriptKey(KeyA, tick % 60 >= 44 && tick % 60 < 52);
                    }
                    if (weapon == 2) {
                        const bool drawing = CurrentPlayerState() == PlayerStateId::BowDraw;
                        drawFrames = drawing ? drawFrames + 1 : 0;
                        KitScriptKey(KeyZ, drawing ? drawFrames < 12 : tick % 2 == 0);
                    }
                }
            }
            Frame();
            record.heroineHpLow = std::min(record.heroineHpLow, PlayerHp);
            if (FieldEffect != lastEffect && FieldEffect > 0 && record.phases.size() < 200) {
                record.phases += (record.phases.empty() ? "" : " ") + std::to_string(FieldEffect);
            }
            lastEffect = FieldEffect;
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
        record.eaten = snacksEaten_ - eatenBefore;
        return record;
    }
    int snacksEaten_ = 0;
    int spendTurn_ = 0;  // the row her next point goes to (0 HP, 1 strength, 2 magic)
    std::array<int, 3> rounds_ = {300, 200, 500};  // frames of the blade, the cards and the bow in turn
    int guards_ = 0;  // cards at the deck's end kept as guards, never thrown
    float lockRange_ = 1200.0f;
    float bladeReach_ = 550.0f;
    float eatFar_ = 0.6f, eatNear_ = 0.45f;  // the share of her HP she eats at, away from it and near
};
