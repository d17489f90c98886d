#pragma once
// What the fights on the generated folder share: the heroine as the short episode has her by a
// fight (the skill points she has earned spent as a player spends them, the Gold blade, her
// healing items, her deck), eating from the item page by keys when she is low, steered by the
// arrow keys toward a point as the view turns them, every key let go, her distance to an enemy,
// frames drawn only now and then (the game's own frame skip) unless pictures are wanted, and
// the files a fight looked for and did not find.
//
// KELVANE_FIGHT_POINTS set to a number replaces the skill points every fight gives her, so
// that a run can look for the fewest with which a fight is still won; KELVANE_FIGHT_SPENDING=bow
// spends them first where the bow gains most (strength to level 5 and magic to 9, past which
// a level is worth half a point), the rest in turn.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/skill_table.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/screenshots.h"

// What she has by a fight: skill points earned in all (levels and chests together), how many
// of each healing item she carries (the snack heals 20, miko-miko-tan 50, the rice ball 100)
// and her right deck, whose first `shot` cards she throws and shoots; the rest she keeps as
// guards (each card of an element in the deck takes a point off every blow of the element it
// counters), reloading the deck before she would throw them.
struct EpisodeKit {
    int points;
    std::array<std::int32_t, 3> items;
    std::array<std::int32_t, 10> deck;
    int shot = 10;
};

class FoeFightTest : public GameFixture {
protected:
    static constexpr std::int32_t kGoldBlade = 121;
    // The points a fight gives her: `points`, unless KELVANE_FIGHT_POINTS says otherwise.
    static int FightPoints(int points) {
        const char* v = std::getenv("KELVANE_FIGHT_POINTS");
        return v != nullptr && *v != '\0' ? std::atoi(v) : points;
    }
    // The skill levels `points` buy when they go in turn to her HP, strength and magic, HP
    // first, none past a level's cap.
    static std::array<std::int8_t, 3> SpentInTurn(int points) {
        std::array<std::int8_t, 3> levels{};
        const char* spending = std::getenv("KELVANE_FIGHT_SPENDING");
        if (spending != nullptr && std::string(spending) == "bow") {
            for (const auto& [row, upTo] : {std::pair{1, 5}, std::pair{2, 9}})
                while (points > 0 && levels[row] < upTo) {
                    ++levels[row];
                    --points;
                }
        }
        const auto open = [&](int row) { return levels[row] < SkillRows[static_cast<std::size_t>(row)].highestLevel; };
        for (int row = 0; points > 0 && (open(0) || open(1) || open(2)); row = (row + 1) % 3) {
            if (!open(row)) continue;
            ++levels[row];
            --points;
        }
        return levels;
    }
    // Gives her the kit with its points spent in turn, the Gold blade in her hand and full HP.
    static void GrowHeroine(const EpisodeKit& kit) {
        const std::array<std::int8_t, 3> levels = SpentInTurn(FightPoints(kit.points));
        for (int row = 0; row < 3; ++row) SkillLevels[row] = levels[row];
        EquippedWeapon(WeaponMode::Melee) = kGoldBlade;
        const auto free = std::find(OwnedEquipment.begin(), OwnedEquipment.end(), 0);
        if (std::find(OwnedEquipment.begin(), OwnedEquipment.end(), kGoldBlade) == OwnedEquipment.end() &&
            free != OwnedEquipment.end())
            *free = kGoldBlade;
        ItemCounts = {};
        for (int i = 0; i < 3; ++i) ItemCounts[i] = kit.items[i];
        RightDeck = kit.deck;
        CardDeck = RightDeck;
        DeckSelector = 0;
        RecomputePlayerStats();
        PlayerHp = PlayerMaxHp;
    }
    // Once she is down to `share` of her HP and holds something to eat, she eats the item that
    // fills her best without much waste (the pause menu's item page, the cursor moved to it,
    // the page closed): true when she ate.
    bool EatWhenLow(float share = 0.45f) {
        if (PlayerHp <= 0 || PlayerHp > PlayerMaxHp * share || ItemInUse >= 0 || PageOpen != 0) return false;
        static constexpr std::int32_t kHeals[3] = {20, 50, 100};
        const std::int32_t missing = PlayerMaxHp - PlayerHp;
        int item = -1;
        for (int i = 0; i < 3; ++i)
            if (ItemCounts[i] > 0 && (item < 0 || kHeals[i] <= missing + 10)) item = i;
        if (item < 0) return false;
        ReleaseAll();
        WaitForCooldown();
        Tap(KeyQ);
        Tap(KeyZ);
        for (int i = 0; i < item; ++i) Tap(KeyRight);
        Tap(KeyZ);
        for (int i = 0; i < 30 && PageOpen != 0; ++i) Tap(KeyX);
        ++itemsEaten_[item];
        return true;
    }
    // Holds the right-deck key while the deck she fights with is down to its guard cards, so
    // that it is full again before she throws one of them.
    static void ReloadBeforeTheGuards(const EpisodeKit& kit) {
        const auto left = std::count_if(CardDeck.begin(), CardDeck.end(), [](std::int32_t c) { return c != 0; });
        KitScriptKey(KeyE, left <= 10 - kit.shot);
    }
    std::string ItemsEatenText() const {
        return std::to_string(itemsEaten_[0]) + " snacks, " + std::to_string(itemsEaten_[1]) + " miko-miko-tan, " +
               std::to_string(itemsEaten_[2]) + " rice balls";
    }

    static float DistanceTo(int slot) {
        return std::hypot(EnemySlots.x[slot] - PlayerRecord.position.x, EnemySlots.z[slot] - PlayerRecord.position.z);
    }
    static void ReleaseArrows() {
        for (int key : {KeyUp, KeyDown, KeyLeft, KeyRight}) KitScriptKey(key, false);
    }
    static void ReleaseAll() {
        ReleaseArrows();
        for (int key : {KeyZ, KeyS, KeyF, KeyV, KeyC, KeyA, KeyE}) KitScriptKey(key, false);
    }
    // Holds the arrow keys whose heading, turned by the view, comes nearest to (x, z).
    static void SteerToward(float x, float z) {
        static constexpr int kKeys[8][2] = {{KeyDown, 0}, {KeyDown, KeyRight}, {KeyRight, 0}, {KeyUp, KeyRight},
                                            {KeyUp, 0},   {KeyUp, KeyLeft},    {KeyLeft, 0},  {KeyDown, KeyLeft}};
        ReleaseArrows();
        const float dx = x - PlayerRecord.position.x, dz = z - PlayerRecord.position.z;
        const double wanted = std::atan2(-static_cast<double>(dx), static_cast<double>(dz)) * 180.0 / std::numbers::pi;
        const double keys = std::fmod(wanted - ViewHeading + 720.0, 360.0);
        for (int key : kKeys[static_cast<int>(std::lround(keys / 45.0)) % 8])
            if (key != 0) KitScriptKey(key, true);
    }

    // One frame of a fight. Without a picture folder only every sixtieth frame is drawn (the
    // frame skip a slow machine gets, which the game's rules run through unchanged), so that
    // long fights stay quick in the checking builds; with one, every frame is, so that each
    // picture shows its own moment.
    void FightFrame(bool drawn = false) {
        FrameSkip.skipFlag = drawn || !fightShots_.empty() || ++fightFrames_ % 60 == 0 ? 0 : 1;
        Frame();
    }

    // The files a fight looked for and did not find, other than music (the episode's music
    // loops belong to its rooms, not to the fights).
    static std::vector<std::string> MissingFightAssets() {
        std::vector<std::string> out;
        for (int i = 0; i < MissingAssetCount() && i < kMissingAssetsKept; ++i) {
            const std::string name = MissingAssetName(i);
            if (name.find("music\\") == std::string::npos) out.push_back(name);
        }
        return out;
    }

    const std::filesystem::path fightShots_ = ScreenshotFolder();
    std::array<int, 3> itemsEaten_{};

private:
    int fightFrames_ = 0;
};
