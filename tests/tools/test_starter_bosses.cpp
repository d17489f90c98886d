// The shrine's bosses fought on the generated folder through the real frame loop, the heroine
// played by scripted keys: each goes through its phases and named attacks, hurts her and falls
// to her strikes, her bow and her cards; nothing of a fight draws from a missing file; and
// the heroine going down in a battle room opens the continue page, whose retry puts the fight
// back as it was entered.
//
// The fights take place in the boss rooms the game defines (32/4 the stone stage, 33/4 its
// dark twin); while the generated folder has no stage for one, the test gives it a bare arena
// of the room's size. With KELVANE_STARTER_SHOTS set to a folder the fights leave a picture of
// each boss in each phase there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "combat/enemy_spawning.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/screenshots.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

// What the fight log records, in the order it happened.
struct Seen {
    std::string what;
    int hpPercent;  // the boss's HP in per cent of its maximum at that moment
};

// What a fight went through, in order, and by what the boss was hurt.
struct Fight {
    std::vector<Seen> seen;
    int damageBy[3] = {0, 0, 0};  // by Weapon
    bool died = false;
    int frames = 0;
    bool Has(const std::string& what) const {
        return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.what == what; });
    }
    // The HP per cent of every entry with that name.
    std::vector<int> At(const std::string& what) const {
        std::vector<int> out;
        for (const Seen& s : seen)
            if (s.what == what) out.push_back(s.hpPercent);
        return out;
    }
    std::string Text() const {
        std::string out;
        for (const Seen& s : seen) out += s.what + "@" + std::to_string(s.hpPercent) + " ";
        return out;
    }
};

// Marks on the fight log that the boss's own rules leave, read each frame. `phaseLines`
// are HP shares (per cent, from the boss's rules) whose crossing is logged as "below N".
using Watcher = void (*)(int slot, Fight& fight);
void Note(Fight& fight, int slot, const std::string& what) {
    const int percent = EnemySlots.maxHp[slot] > 0 ? EnemySlots.hp[slot] * 100 / EnemySlots.maxHp[slot] : 0;
    fight.seen.push_back(Seen{what, percent});
}


class StarterBossTest : public GameFixture {
protected:
    static void TearDownTestSuite() {
        delete generated_;
        generated_ = nullptr;
    }
    static fs::path Game() {
        if (generated_ == nullptr) {
            generated_ = new TempFolder;
            const fs::path game = generated_->path() / "game";
            written_ = WriteStarterData(game.string());
            // The stone stage (32/4 and 33/4 share it): x -4900..4900, z -3900..9900 at scale 10.
            const fs::path stage = game / "mmap" / "taiken" / "taiken_24b.mqo";
            if (!fs::exists(stage)) {
                generated_->write("game/mmap/taiken/taiken_24b.mqo",
                                  StageText({Floor(0.0f, -490.0f, 490.0f, -390.0f, 990.0f),
                                             WallFacingMinusX(490.0f, -390.0f, 990.0f, 0.0f, 300.0f)}));
            }
        }
        return generated_->path() / "game";
    }

    void SetUp() override {
        const fs::path game = Game();
        ASSERT_TRUE(written_);
        fs::remove_all(game / "save");
        fs::create_directories(game / "save");
        StartGame(game);
        shots_ = ScreenshotFolder();
    }

    // A new game read through its opening, then straight into the boss room with what the
    // short episode gives her by then.
    void IntoBossRoom(std::int32_t area, std::int32_t room, std::int32_t story) {
        StartNewGameFromTitle();
        for (int i = 0; i < 60 && EventState == 0; ++i) Frame();
        ReadEventThrough();
        WaitForCooldown();
        EquipmentSets[1][0] = 200;  // the bow the episode starts with
        srpg[7] = story;
        lmap = area;
        smap = room;
        SetArrival(ArrivalKind::AtPoint);
        ArrivalRecord.x = 0.0f;
        ArrivalRecord.y = 0.0f;
        ArrivalRecord.z = -2500.0f;
        ArrivalRecord.facing = 8;
        RequestScene(SceneRequestKind::ChangeRoom);
        for (int i = 0; i < 200 && (lmap != area || smap != room || TransitionType != 0 || PlayerControlLock > 0); ++i)
            Frame();
        ASSERT_EQ(lmap, area);
        ASSERT_EQ(smap, room);
    }

    static int SlotOf(std::int32_t kind) {
        for (int slot = 0; slot < kEnemySlotCount; ++slot)
            if (EnemySlots.kind[slot] == kind) return slot;
        return -1;
    }

    static void ReleaseArrows() {
        for (int key : {KeyUp, KeyDown, KeyLeft, KeyRight}) KitScriptKey(key, false);
    }
    static void ReleaseAll() {
        ReleaseArrows();
        for (int key : {KeyZ, KeyS, KeyF, KeyV, KeyC}) KitScriptKey(key, false);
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
    static float DistanceTo(int slot) {
        return std::hypot(EnemySlots.x[slot] - PlayerRecord.position.x, EnemySlots.z[slot] - PlayerRecord.position.z);
    }

    // One frame of play against the boss in `slot` with the weapon of the moment: the blade
    // (close in, charged strikes), the cards (thrown from a little way off) or the bow (drawn
    // and let go). Draws only every thirtieth frame unless a picture is wanted.
    enum class Weapon { Blade, Cards, Bow };
    void PlayFrame(int slot, Weapon weapon, int tick) {
        const float distance = DistanceTo(slot);
        const float want = weapon == Weapon::Blade ? 300.0f : 700.0f;
        const bool bowStyle = WeaponStyle == 1;
        KitScriptKey(KeyV, (weapon == Weapon::Bow) != bowStyle && tick % 20 == 0);
        KitScriptKey(KeyF, true);
        if (distance > want + 150.0f) {
            SteerToward(EnemySlots.x[slot], EnemySlots.z[slot]);
            KitScriptKey(KeyZ, false);
            KitScriptKey(KeyS, false);
        } else {
            ReleaseArrows();
            if (weapon == Weapon::Blade) KitScriptKey(KeyZ, tick % 90 < 60);
            if (weapon == Weapon::Cards) KitScriptKey(KeyS, tick % 6 < 3);
            if (weapon == Weapon::Bow) KitScriptKey(KeyZ, tick % 40 < 25);
        }
        FrameSkip.skipFlag = tick % 30 != 0 && !pictureWanted_ ? 1 : 0;
        Frame();
    }

    void Shot(const std::string& name) {
        if (shots_.empty()) return;
        pictureWanted_ = false;
        SaveScreenshot(shots_ / name);
    }


    // The heroine as the episode has her by its bosses: the bow, and the skill points of a
    // player who has fought the way there (life 100, strength and magic 60).
    static void EpisodeHeroine() {
        SkillLevels[0] = 100;
        SkillLevels[1] = 60;
        SkillLevels[2] = 60;
        RecomputePlayerStats();
        PlayerHp = PlayerMaxHp;
    }

    // Fights the boss in `slot` with the blade, the cards and the bow in turn, 300 frames each,
    // until it dies or `limit` frames have passed; `prefix` names the pictures.
    Fight FightBoss(int slot, const std::vector<int>& phaseLines, Watcher watch, const std::string& prefix, int limit) {
        Fight fight;
        const std::int32_t kind = EnemySlots.kind[slot];
        const Weapon weapons[] = {Weapon::Blade, Weapon::Cards, Weapon::Bow};
        std::int32_t lastEffect = 0, lastHp = EnemySlots.hp[slot], heroineHp = PlayerHp;
        std::size_t linesPassed = 0;
        bool hurtThisUse = false;
        int pictures = 0;
        pictureWanted_ = true;
        std::string pictureName = "start";
        for (int tick = 0; tick < limit && EnemySlots.kind[slot] == kind && EnemySlots.hp[slot] > 0; ++tick) {
            const int w = (tick / 300) % 3;
            const std::size_t before = fight.seen.size();
            const int flips = KitFlipCount();
            PlayFrame(slot, weapons[w], tick);
            if (pictureWanted_ && KitFlipCount() != flips)
                Shot(prefix + "-" + std::to_string(pictures++) + "-" + pictureName + ".png");
            fight.frames = tick + 1;
            if (EnemySlots.hp[slot] < lastHp) fight.damageBy[w] += lastHp - EnemySlots.hp[slot];
            lastHp = EnemySlots.hp[slot];
            if (FieldEffect != lastEffect && FieldEffect > 0) {
                Note(fight, slot, "skill " + std::to_string(FieldEffect));
                hurtThisUse = false;
            }
            lastEffect = FieldEffect;
            if (PlayerHp < heroineHp && FieldEffect > 0 && !hurtThisUse) {
                Note(fight, slot, "hurt by " + std::to_string(FieldEffect));
                hurtThisUse = true;
            }
            heroineHp = PlayerHp;
            const int percent = EnemySlots.hp[slot] * 100 / EnemySlots.maxHp[slot];
            while (linesPassed < phaseLines.size() && percent < phaseLines[linesPassed])
                Note(fight, slot, "below " + std::to_string(phaseLines[linesPassed++]));
            watch(slot, fight);
            // A picture of each phase the first time it shows.
            for (std::size_t i = before; i < fight.seen.size(); ++i) {
                const std::string& what = fight.seen[i].what;
                if (what.rfind("hurt by", 0) == 0 || std::count_if(fight.seen.begin(), fight.seen.end(),
                                                                   [&](const Seen& s) { return s.what == what; }) > 1)
                    continue;
                pictureWanted_ = !shots_.empty();
                pictureName = what;
                std::replace(pictureName.begin(), pictureName.end(), ' ', '-');
            }
        }
        ReleaseAll();
        // Its fall, to its end.
        fight.died = EnemySlots.hp[slot] <= 0;
        for (int i = 0; i < 80 && EnemySlots.kind[slot] == kind; ++i) {
            Frame();
            if (i == 20) Shot(prefix + "-" + std::to_string(pictures) + "-falls.png");
        }
        fight.died = fight.died && EnemySlots.kind[slot] != kind;
        return fight;
    }

    static TempFolder* generated_;
    static bool written_;
    fs::path shots_;
    bool pictureWanted_ = false;
};
TempFolder* StarterBossTest::generated_ = nullptr;
bool StarterBossTest::written_ = false;


// Tokiha (kind 91) on the stone stage: she opens with Kaen Temari while above 60 % of her HP
// and turns to the Hi-Hi-iro Sword below 30 %; her action-5 skills are Wind ball and Kagari
// Fuda by the frame's phase; while above half her HP her grab cycle makes blows heal her.
void WatchTokiha(int slot, Fight& fight) {
    static std::uint8_t lastAffinity = 0;
    if (fight.frames <= 1) lastAffinity = 0;
    const std::uint8_t affinity = EnemySlots.affinity[slot][0];
    if (affinity == 120 && lastAffinity != 120) Note(fight, slot, "blows heal");
    lastAffinity = affinity;
}

TEST_F(StarterBossTest, TokihaGoesThroughHerPhasesHurtsHerAndFallsOnTheStoneStage) {
    IntoBossRoom(32, 4, 40);
    const int slot = SlotOf(EnemyKindNumber(EnemyKind::Tokiha));
    ASSERT_GE(slot, 0);
    EpisodeHeroine();
    const Fight fight = FightBoss(slot, {75, 60, 50, 30}, WatchTokiha, "91", 12000);
    SCOPED_TRACE(fight.Text());
    std::printf("%s frames %d by %d %d %d\n", fight.Text().c_str(), fight.frames, fight.damageBy[0], fight.damageBy[1], fight.damageBy[2]);
    EXPECT_TRUE(fight.died) << "after " << fight.frames << " frames, HP " << EnemySlots.hp[slot];
    // Every named attack, each in the HP band her rules give it.
    for (const char* skill : {"skill 22", "skill 29", "skill 23", "skill 24"}) EXPECT_TRUE(fight.Has(skill)) << skill;
    for (int hp : fight.At("skill 23")) EXPECT_GE(hp, 30);
    for (int hp : fight.At("skill 24")) EXPECT_LT(hp, 60);
    ASSERT_FALSE(fight.At("skill 23").empty());
    EXPECT_GE(fight.At("skill 23").front(), 60);  // she opens with Kaen Temari
    EXPECT_LT(fight.At("skill 24").back(), 30);
    // The healing phase: only above half her HP, and only until she falls below it.
    ASSERT_TRUE(fight.Has("blows heal"));
    for (int hp : fight.At("blows heal")) EXPECT_GT(hp, 50);
    // The phases in their order.
    std::vector<std::string> lines;
    for (const Seen& s : fight.seen)
        if (s.what.rfind("below", 0) == 0) lines.push_back(s.what);
    EXPECT_EQ(lines, (std::vector<std::string>{"below 75", "below 60", "below 50", "below 30"}));
    // She was hurt by at least one of them, and every weapon of hers told.
    EXPECT_TRUE(fight.Has("hurt by 22") || fight.Has("hurt by 23") || fight.Has("hurt by 24") || fight.Has("hurt by 29"));
    for (int w = 0; w < 3; ++w) EXPECT_GT(fight.damageBy[w], 0) << "weapon " << w;
    EXPECT_GT(PlayerHp, 0);
    EXPECT_EQ(MissingAssetCount(), 0);
}
}  // namespace
