// The shrine's bosses fought on the generated folder through the real frame loop, the heroine
// played by scripted keys: each goes through its phases and named attacks, hurts her and falls
// to her strikes, her bow and her cards; nothing of a fight draws from a missing file; and
// the heroine going down in a battle room opens the continue page, whose retry puts the fight
// back as it was entered.
//
// The fights take place in the generated boss rooms: Tokiha on the stone stage (32/4, where the
// room's definition puts her) and on its dark twin (33/4, where the room's objects bring her
// back as the corrupted guardian), the goddess on the last stage (35/0). With
// KELVANE_STARTER_SHOTS set to a folder the fights leave a picture of each boss in each phase;
// with KELVANE_PHASE_SHOTS set to one, every frame of a fight is drawn and each phase change
// (each HP line crossed, each named attack and mark of the boss's rules the first time it
// shows) and the boss's fall leave a picture from just before and two from a few frames into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_state.h"
#include "combat/enemy_skill_ids.h"
#include "combat/enemy_spawning.h"
#include "combat/enemy_states.h"
#include "combat/particle_kinds.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit.h"
#include "platform/kit_softimage.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/screenshots.h"
#include "support/starter_folder.h"
#include "tools/foe_fight.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

// What the fight log records, in the order it happened.
struct Seen {
    std::string what;
    int hpPercent;  // the boss's HP in per cent of its maximum at that moment
    int framePhase = -1;  // for a skill, the frame phase (0-59) of the frame it was chosen on
    std::int32_t hp = 0;  // the boss's HP itself
};

// What a fight went through, in order, and by what the boss was hurt.
struct Fight {
    std::vector<Seen> seen;
    int damageBy[3] = {0, 0, 0};  // by Weapon
    bool died = false;
    bool heroineDown = false;  // she went down before it did
    int frames = 0;
    std::int32_t bossMaxHp = 0;
    std::int32_t heroineLow = 0, heroineEnd = 0;  // her lowest HP in the fight and her HP at its end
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
        for (const Seen& s : seen)
            out += s.what + "@" + std::to_string(s.hpPercent) + (s.framePhase >= 0 ? "/" + std::to_string(s.framePhase) : "") + " ";
        return out;
    }
};

// Reads, each frame, the marks the boss's own rules leave and notes them on the fight log.
using Watcher = void (*)(int slot, Fight& fight);
// Logs `what` with the boss's HP share of the moment.
void Note(Fight& fight, int slot, const std::string& what) {
    const int percent = EnemySlots.maxHp[slot] > 0 ? EnemySlots.hp[slot] * 100 / EnemySlots.maxHp[slot] : 0;
    fight.seen.push_back(Seen{what, percent, -1, EnemySlots.hp[slot]});
}

// What the road has given her by each boss: the skill points a player has earned by then, the
// healing items she carries and her deck. Against Tokiha she shoots the exorcising cards (the
// element she is weak to) and keeps the ice ones, which take the fire out of Kaen Temari's
// balls (4 each, a point less for each ice card in the deck); against the goddess, who
// absorbs fire and dark, she shoots ice and exorcising cards and keeps fire cards against her
// fan of snow and exorcising ones against her dark magic.
constexpr EpisodeKit kTokihaKit{24, {10, 3, 1}, {9, 9, 9, 9, 9, 5, 5, 5, 5, 5}, 5};
constexpr EpisodeKit kGuardianKit{32, {10, 3, 1}, {9, 9, 9, 9, 9, 5, 5, 5, 5, 5}, 5};
constexpr EpisodeKit kGoddessKit{40, {10, 4, 2}, {5, 9, 5, 9, 5, 9, 4, 4, 4, 4}, 6};

// Where she comes into each boss room: south of its middle, facing north.
constexpr Vec3 kArrival{0.0f, 0.0f, -2500.0f};

class StarterBossTest : public FoeFightTest {
protected:
    static fs::path Game() { return StarterFolder(); }

    void SetUp() override {
        const fs::path game = StarterFolderWithoutSaves();
        ASSERT_FALSE(game.empty()) << "the starter folder was not written";
        StartGame(game);
        shots_ = ScreenshotFolder();
        phaseShots_ = ScreenshotFolder("KELVANE_PHASE_SHOTS");
    }
    void TearDown() override {
        for (int& kept : kept_) {
            DeleteSoftImage(kept);
            kept = -1;
        }
        FoeFightTest::TearDown();
    }

    // A new game read through its opening, then straight into the boss room with what the
    // short episode gives her by then.
    void IntoBossRoom(std::int32_t area, std::int32_t room, std::int32_t story) {
        NewGameThroughItsOpening();
        WaitForCooldown();
        EquipmentSets[1][0] = 200;  // the bow the episode starts with
        srpg[7] = story;
        AskRoomChange(area, room, kArrival.x, kArrival.y, kArrival.z, 8);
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


    static bool Guarding(int slot) {
        const std::int32_t entry = EnemySlots.attackTable[slot][EnemySlots.attackIndex[slot] % 5];
        return entry == 3 || entry == 4;
    }
    // What hurts her most near a boss: its lunge, and the named attacks that sweep the ground
    // around it (Tokiha's Wind ball and Hi-Hi-iro Sword, the goddess's Centuria Impact).
    static bool Dangerous(int slot) {
        using S = EnemySkillId;
        return CharacterSlots.motionState[slot] == EnemyMotionNumber(EnemyMotionState::Lunge) ||
               IsEnemySkillIn(FieldEffect, {S::WindBall, S::HihiiroSword, S::CenturiaImpact});
    }
    // Away from the boss and a little to the side, the side that keeps her nearer the middle of
    // the arena, so that she circles instead of running into a wall.
    void SteerAway(int slot) {
        const float px = PlayerRecord.position.x, pz = PlayerRecord.position.z;
        const float ax = px - EnemySlots.x[slot], az = pz - EnemySlots.z[slot];
        const float length = std::max(1.0f, std::hypot(ax, az));
        const float ux = ax / length, uz = az / length;
        // The two sides, 50 degrees off straight away; the one pointing more to the middle.
        const float c = std::cos(0.87f), s = std::sin(0.87f);
        const float lx = ux * c - uz * s, lz = ux * s + uz * c, rx = ux * c + uz * s, rz = -ux * s + uz * c;
        const bool left = -(lx * px + lz * pz) > -(rx * px + rz * pz);
        SteerToward(px + 500.0f * (left ? lx : rx), pz + 500.0f * (left ? lz : rz));
    }

    // One frame of play against the boss in `slot` with the weapon of the moment: the blade
    // (close in, charged strikes), the cards (thrown from a little way off, then set off by
    // her wish) or the bow (drawn and let go). When the boss starts what hurts most up close
    // she keeps away until it is over. Draws only every sixtieth frame unless a picture is
    // wanted.
    enum class Weapon { Blade, Cards, Bow };
    void PlayFrame(int slot, Weapon weapon, int tick) {
        const float distance = DistanceTo(slot);
        // How near she goes before she strikes, throws or shoots (the arrows fly on to a
        // locked-on boss from well off).
        const float want = weapon == Weapon::Blade ? 300.0f : weapon == Weapon::Cards ? 450.0f : 1400.0f;
        const bool bowStyle = WeaponStyle == 1;
        // Once begun near her, the danger lasts as long as the attack does: she keeps away
        // until it is over. (Moving off does better than the avoid key's side-steps and back
        // steps, whose few untouchable frames end before a volley or a lunge does.)
        const bool danger = Dangerous(slot) && (dangerFrames_ > 0 || distance < 1100.0f);
        dangerFrames_ = danger ? dangerFrames_ + 1 : 0;
        KitScriptKey(KeyV, (weapon == Weapon::Bow) != bowStyle && tick % 20 == 0 && !danger);
        KitScriptKey(KeyF, true);
        ReloadBeforeTheGuards(kit_);
        if (danger) {
            KitScriptKey(KeyZ, false);
            KitScriptKey(KeyS, false);
            KitScriptKey(KeyA, false);
            SteerAway(slot);
        } else if (distance > want + 150.0f) {
            SteerToward(EnemySlots.x[slot], EnemySlots.z[slot]);
            KitScriptKey(KeyZ, false);
            KitScriptKey(KeyS, false);
        } else {
            ReleaseArrows();
            // Her blows only while the boss's attack entry is not a guard (3, 4: a guarded blow
            // does nothing, or heals Tokiha above half her HP).
            if (weapon == Weapon::Blade) KitScriptKey(KeyZ, !Guarding(slot) && tick % 90 < 60);
            // Cards thrown paste themselves on the boss; her wish sets the pasted ones off.
            if (weapon == Weapon::Cards) KitScriptKey(KeyS, tick % 60 < 40 && tick % 6 < 3);
            if (weapon == Weapon::Cards) KitScriptKey(KeyA, tick % 60 >= 44 && tick % 60 < 52);
            // The bow is drawn on a press from where she stands and let go a little later; the
            // arrow leaves in the shot that follows, and a press before it is over is lost.
            if (weapon == Weapon::Bow) {
                const bool drawing = CurrentPlayerState() == PlayerStateId::BowDraw;
                drawFrames_ = drawing ? drawFrames_ + 1 : 0;
                KitScriptKey(KeyZ, drawing ? drawFrames_ < 12 : tick % 2 == 0);
            }
        }
        FrameSkip.skipFlag = tick % 60 != 0 && !pictureWanted_ && phaseShots_.empty() ? 1 : 0;
        Frame();
    }
    int dangerFrames_ = 0, drawFrames_ = 0;
    std::array<int, 3> rounds_ = {200, 200, 1000};  // frames of the blade, the cards and the bow in turn
    EpisodeKit kit_{0, {}, {}};

    void Shot(const std::string& name) {
        if (shots_.empty()) return;
        pictureWanted_ = false;
        SaveScreenshot(shots_ / name);
    }


    // Fights the boss in `slot` with the blade, the cards and the bow in turn (rounds of at most
    // `rounds_` frames each, the blade's and the cards' over once they have told three times:
    // the bow from a distance does best against what bosses do up close),
    // until it dies or `limit` frames have passed; `phaseLines` are HP shares (per cent, from
    // the boss's rules) whose crossing is logged as "below N"; `prefix` names the pictures.
    // While the log lacks one of `openers` and the boss is down to 55 % (for at most 3000
    // frames) she holds off, so that the boss shows its openers before its HP leaves their
    // band. Once the log has the first of `awaited` and lacks the second (for at most 1500
    // frames), she holds off too, so that what a phase brings shows before the boss falls.
    Fight FightBoss(int slot, const std::vector<int>& phaseLines, Watcher watch, const std::string& prefix, int limit,
                    const std::vector<std::string>& openers = {},
                    const std::pair<std::string, std::string>& awaited = {}) {
        Fight fight;
        fight.heroineLow = PlayerHp;
        const std::int32_t kind = EnemySlots.kind[slot], maxHp = EnemySlots.maxHp[slot];
        fight.bossMaxHp = maxHp;
        const Weapon weapons[] = {Weapon::Blade, Weapon::Cards, Weapon::Bow};
        std::int32_t lastEffect = 0, lastHp = EnemySlots.hp[slot], heroineHp = PlayerHp;
        std::size_t linesPassed = 0;
        bool hurtThisUse = false;
        int holding = 0, waited = 0;
        int w = 0, inRound = 0, roundHits = 0;
        int pictures = 0, pictureAt = 0;
        std::string pictureName = "start";
        // She is going down once her HP is out or her death motion runs (a pasted card that the
        // chain sets off in the frame of the last blow may give back what it absorbs).
        const auto goingDown = [&] { return EnemySlots.hp[slot] <= 0 || CharacterSlots.motionState[slot] == 5; };
        bool fell = false;
        for (int tick = 0; tick < limit && EnemySlots.kind[slot] == kind && !fell; ++tick) {
            // The next weapon once a round's frames are out, or the blade or the cards have
            // told three times (the bow keeps on for its whole round).
            if (++inRound > rounds_[w] || (w != 2 && roundHits >= 3)) {
                w = (w + 1) % 3;
                inRound = 0;
                roundHits = 0;
            }
            const bool waiting = waited < 3000 && EnemySlots.hp[slot] * 100 <= 55 * maxHp &&
                                 std::any_of(openers.begin(), openers.end(), [&](const std::string& o) { return !fight.Has(o); });
            if (waiting) ++waited;
            const bool holdOff = waiting || (!awaited.first.empty() && fight.Has(awaited.first) &&
                                             !fight.Has(awaited.second) && holding < 1500);
            const std::size_t before = fight.seen.size();
            const int flips = KitFlipCount();
            if (pictureAt >= 0 && tick >= pictureAt) pictureWanted_ = !shots_.empty();
            // She eats once she is at half her HP and away from the boss, or at a third anywhere.
            if (EatWhenLow(DistanceTo(slot) > 700.0f ? 0.5f : 0.33f)) continue;
            if (holdOff) {
                if (!waiting) ++holding;
                ReleaseAll();
                FightFrame(!phaseShots_.empty());
            } else {
                PlayFrame(slot, weapons[w], tick);
            }
            if (pictureWanted_ && KitFlipCount() != flips) {
                Shot(prefix + "-" + std::to_string(pictures++) + "-" + pictureName + ".png");
                pictureAt = -1;
            }
            if (KitFlipCount() != flips) KeepDrawnFrame();
            WatchForTheVolley(tick);
            SaveDuePictures(tick);
            fight.frames = tick + 1;
            if (EnemySlots.hp[slot] < lastHp) {
                fight.damageBy[w] += lastHp - EnemySlots.hp[slot];
                ++roundHits;
            }
            lastHp = EnemySlots.hp[slot];
            if (FieldEffect != lastEffect && FieldEffect > 0) {
                Note(fight, slot, "skill " + std::to_string(FieldEffect));
                // The skill was chosen in the frame's world step, before the frame's drawing
                // moved the phase on by one.
                fight.seen.back().framePhase = (static_cast<int>(FramePhase) + 59) % 60;
                hurtThisUse = false;
            }
            lastEffect = FieldEffect;
            if (PlayerHp < heroineHp && FieldEffect > 0 && !hurtThisUse) {
                Note(fight, slot, "hurt by " + std::to_string(FieldEffect));
                hurtThisUse = true;
            }
            heroineHp = PlayerHp;
            fight.heroineLow = std::min(fight.heroineLow, PlayerHp);
            const int percent = EnemySlots.hp[slot] * 100 / EnemySlots.maxHp[slot];
            while (linesPassed < phaseLines.size() && percent < phaseLines[linesPassed])
                Note(fight, slot, "below " + std::to_string(phaseLines[linesPassed++]));
            watch(slot, fight);
            fell = goingDown();
            if (PlayerHp <= 0) {
                fight.heroineDown = true;
                break;
            }
            // A picture of each phase the first time it shows.
            for (std::size_t i = before; i < fight.seen.size(); ++i) {
                const std::string& what = fight.seen[i].what;
                if (what.rfind("hurt by", 0) == 0 || std::count_if(fight.seen.begin(), fight.seen.end(),
                                                                   [&](const Seen& s) { return s.what == what; }) > 1)
                    continue;
                // A skill is seen once its volleys are out, a little after its notice.
                pictureAt = tick + (what.rfind("skill", 0) == 0 ? 24 : 1);
                pictureName = what;
                std::replace(pictureName.begin(), pictureName.end(), ' ', '-');
                PictureChange(tick, prefix, pictureName);
            }
        }
        ReleaseAll();
        // Its fall, to its end.
        fight.died = fell;
        if (fell) PictureChange(fight.frames, prefix, "falls");
        for (int i = 0; i < 200 && EnemySlots.kind[slot] == kind; ++i) {
            const int flips = KitFlipCount();
            if (!phaseShots_.empty()) FrameSkip.skipFlag = 0;
            Frame();
            if (KitFlipCount() != flips) KeepDrawnFrame();
            SaveDuePictures(fight.frames + i + 1);
            if (i == 20) Shot(prefix + "-" + std::to_string(pictures) + "-falls.png");
        }
        duePictures_.clear();
        // And the burst its slot is freed with.
        if (fell && !phaseShots_.empty() && EnemySlots.kind[slot] != kind) {
            for (int i = 0; i < 12; ++i) {
                FrameSkip.skipFlag = 0;
                Frame();
            }
            SaveScreenshot(phaseShots_ / (prefix + "-" + std::to_string(phasePictures_) + "-burst.png"));
        }
        fight.died = fight.died && EnemySlots.kind[slot] != kind;
        fight.heroineEnd = PlayerHp;
        std::printf("[ fight    ] %s: %d frames, HP %d taken by the blade %d, the cards %d, the bow %d; her HP %d, "
                    "low %d, end %d; ate %s\n",
                    prefix.c_str(), fight.frames, maxHp, fight.damageBy[0], fight.damageBy[1], fight.damageBy[2], PlayerMaxHp,
                    fight.heroineLow, fight.heroineEnd, ItemsEatenText().c_str());
        return fight;
    }

    // The phase pictures: the last drawn frames kept in memory, the newest at kept_[(keptCount_
    // - 1) % size], and the pictures due a few frames after a change.
    void KeepDrawnFrame() {
        if (phaseShots_.empty()) return;
        int& kept = kept_[static_cast<std::size_t>(keptCount_++) % kept_.size()];
        if (kept < 0) kept = CreateSoftImage(800, 600);
        CaptureScreenToSoftImage(0, 0, 800, 600, kept);
    }
    // Saves the frame drawn `back` frames before the newest (as far back as is kept).
    void SaveKept(int back, const std::string& name) {
        if (phaseShots_.empty() || keptCount_ == 0) return;
        back = std::min({back, keptCount_ - 1, static_cast<int>(kept_.size()) - 1});
        const int kept = kept_[static_cast<std::size_t>(keptCount_ - 1 - back) % kept_.size()];
        SaveSoftImagePng((phaseShots_ / name).string().c_str(), kept, 6);
    }
    // A change seen in the newest frame: the picture from 4 frames before it now, and those 8
    // and 30 frames into it when they are drawn; for a named attack also one 10 frames after
    // its first volley leaves.
    void PictureChange(int tick, const std::string& prefix, const std::string& what) {
        if (phaseShots_.empty()) return;
        const int n = phasePictures_++;
        const std::string stem = prefix + "-" + (n < 10 ? "0" : "") + std::to_string(n) + "-" + what;
        SaveKept(4, stem + "-a-before.png");
        duePictures_.emplace_back(tick + 8, stem + "-b-into.png");
        duePictures_.emplace_back(tick + 30, stem + "-c-later.png");
        if (what.rfind("skill", 0) == 0) {
            volleyStem_ = stem;
            volleyWatch_ = 240;
            bulletsBefore_ = LiveBullets();
        }
    }
    static int LiveBullets() {
        return static_cast<int>(std::count_if(BulletPool.kind.begin(), BulletPool.kind.end(), [](std::int32_t k) { return k != 0; }));
    }
    void WatchForTheVolley(int tick) {
        if (volleyWatch_ <= 0) return;
        --volleyWatch_;
        const int live = LiveBullets();
        if (live > bulletsBefore_) {
            duePictures_.emplace_back(tick + 10, volleyStem_ + "-d-volley.png");
            volleyWatch_ = 0;
        }
        bulletsBefore_ = std::min(bulletsBefore_, live);
    }
    void SaveDuePictures(int tick) {
        for (auto it = duePictures_.begin(); it != duePictures_.end();) {
            if (it->first > tick) {
                ++it;
                continue;
            }
            SaveKept(0, it->second);
            it = duePictures_.erase(it);
        }
    }

    fs::path shots_, phaseShots_;
    bool pictureWanted_ = false;
    std::array<int, 8> kept_{-1, -1, -1, -1, -1, -1, -1, -1};
    int keptCount_ = 0, phasePictures_ = 0, volleyWatch_ = 0, bulletsBefore_ = 0;
    std::string volleyStem_;
    std::vector<std::pair<int, std::string>> duePictures_;
};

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

// The stone stages she fights on: 32/4, where the room's definition puts her, and its dark twin
// 33/4, where the room's objects bring her back as the corrupted guardian.
struct StoneStage {
    std::int32_t area, room, story;
    const char* pictures;
    EpisodeKit kit;  // what the road has given her by then
};
// Names the case by its room in the test's listing.
void PrintTo(const StoneStage& stage, std::ostream* out) { *out << stage.pictures; }
class TokihaFight : public StarterBossTest, public ::testing::WithParamInterface<StoneStage> {};

TEST_P(TokihaFight, SheGoesThroughHerPhasesHurtsHerAndFalls) {
    const StoneStage& r = GetParam();
    IntoBossRoom(r.area, r.room, r.story);
    const int slot = SlotOf(EnemyKindNumber(EnemyKind::Tokiha));
    ASSERT_GE(slot, 0);
    GrowHeroine(kit_ = r.kit);
    const Fight fight = FightBoss(slot, {75, 60, 50, 30}, WatchTokiha, r.pictures, 12000);
    SCOPED_TRACE(fight.Text());
    EXPECT_FALSE(fight.heroineDown) << "after " << fight.frames << " frames";
    EXPECT_TRUE(fight.died) << "after " << fight.frames << " frames, HP " << EnemySlots.hp[slot];
    // Every named attack, each in the HP band her rules give it.
    for (const char* skill : {"skill 22", "skill 29", "skill 23", "skill 24"}) EXPECT_TRUE(fight.Has(skill)) << skill;
    for (int hp : fight.At("skill 23")) EXPECT_GE(hp, 30);
    for (int hp : fight.At("skill 24")) EXPECT_LT(hp, 60);
    ASSERT_FALSE(fight.At("skill 23").empty());
    EXPECT_GE(fight.At("skill 23").front(), 60);  // she opens with Kaen Temari
    ASSERT_FALSE(fight.At("skill 24").empty());
    EXPECT_LT(fight.At("skill 24").back(), 30);
    // Which of each pair she chose, by the frame's phase at the choice and her HP: action 5
    // Wind ball before phase 30, Kagari Fuda from it; action 6 the Hi-Hi-iro Sword below 60 %
    // on phases up to 30 and always below 30 %, else Kaen Temari.
    for (const Seen& e : fight.seen) {
        const std::string at = e.what + " at " + std::to_string(e.hpPercent) + "/" + std::to_string(e.framePhase);
        if (e.what == "skill 22") {
            EXPECT_LT(e.framePhase, 30) << at;
        } else if (e.what == "skill 29") {
            EXPECT_GE(e.framePhase, 30) << at;
        } else if (e.what == "skill 23") {
            EXPECT_TRUE(e.hpPercent >= 60 || e.framePhase > 30) << at;
        } else if (e.what == "skill 24") {
            EXPECT_TRUE(e.hpPercent < 30 || e.framePhase <= 30) << at;
        }
    }
    // The healing phase: only above half her HP, and only until she falls below it.
    ASSERT_TRUE(fight.Has("blows heal"));
    // (Above half by her HP itself: 601 of 1200 is still 50 in whole per cents.)
    for (const Seen& e : fight.seen) {
        if (e.what == "blows heal") {
            EXPECT_GT(2 * e.hp, fight.bossMaxHp) << e.hp;
        }
    }
    // The phases in their order.
    std::vector<std::string> lines;
    for (const Seen& s : fight.seen)
        if (s.what.rfind("below", 0) == 0) lines.push_back(s.what);
    EXPECT_EQ(lines, (std::vector<std::string>{"below 75", "below 60", "below 50", "below 30"}));
    // She was hurt by at least one of them, and every weapon of hers told.
    EXPECT_TRUE(fight.Has("hurt by 22") || fight.Has("hurt by 23") || fight.Has("hurt by 24") || fight.Has("hurt by 29"));
    for (int w = 0; w < 3; ++w) EXPECT_GT(fight.damageBy[w], 0) << "weapon " << w << " of " << fight.damageBy[0] << " " << fight.damageBy[1] << " " << fight.damageBy[2];
    EXPECT_GT(PlayerHp, 0);
    EXPECT_EQ(MissingFightAssets(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(StoneStages, TokihaFight,
                         ::testing::Values(StoneStage{32, 4, 40, "91-32-4", kTokihaKit},
                                           StoneStage{33, 4, 62, "91-33-4", kGuardianKit}),
                         [](const ::testing::TestParamInfo<StoneStage>& info) {
                             return "Area" + std::to_string(info.param.area) + "Room" + std::to_string(info.param.room);
                         });

// Kagari-tokiyomi Hime (kind 92), the fighting form of the goddess who waits on the last stage
// (35/0) as the story character 130, summoned in her place by the stage's summoner: action
// 5 brings the Musically dark magic Impact or Naraku no Will-O-Wisp, and below half her HP the
// copy of Centuria Impact (searched for once, then cast); action 6 her fan of wind and snow in
// motion 13; at a third of her HP the symbol change puts the high-speed run into her table.
void WatchTokiyomiHime(int slot, Fight& fight) {
    static std::int32_t lastCopy = 0, lastRun = 0, lastEntry4 = 0, lastSub = 0;
    if (fight.frames <= 1) lastCopy = lastRun = lastEntry4 = lastSub = 0;
    if (SkillUseCounters[3] != lastCopy && SkillUseCounters[3] == 1) Note(fight, slot, "copied");
    if (SkillUseCounters[3] != lastCopy && SkillUseCounters[3] == 2) Note(fight, slot, "centuria");
    lastCopy = SkillUseCounters[3];
    if (SkillUseCounters[0] == 1 && lastRun != 1) Note(fight, slot, "high-speed run");
    lastRun = SkillUseCounters[0];
    if (EnemySlots.attackTable[slot][4] == 7 && lastEntry4 != 7) Note(fight, slot, "symbol change");
    lastEntry4 = EnemySlots.attackTable[slot][4];
    if (CharacterSlots.subState[slot] == 13 && lastSub != 13) Note(fight, slot, "fan motion");
    lastSub = CharacterSlots.subState[slot];
}

TEST_F(StarterBossTest, TheDarkGoddessGoesThroughHerPhasesHurtsHerAndFallsOnTheLastStage) {
    IntoBossRoom(35, 0, 64);
    // The stage's arrival talk: its "enedel" line takes the story character away and its "enea"
    // line wakes the summoner that brings in the goddess who fights.
    for (int i = 0; i < 120 && EventState == 0; ++i) Frame();
    ASSERT_NE(EventState, 0) << "no arrival talk on the last stage";
    ReadEventThrough();
    const std::int32_t fighting = EnemyKindNumber(EnemyKind::KagariTokiyomiHime);
    for (int i = 0; i < 120 && SlotOf(fighting) < 0; ++i) Frame();
    EXPECT_LT(SlotOf(EnemyKindNumber(EnemyKind::KagariTokiyomiHime130)), 0);
    const int slot = SlotOf(fighting);
    ASSERT_GE(slot, 0);
    GrowHeroine(kit_ = kGoddessKit);
    const Fight fight = FightBoss(slot, {50, 40, 33}, WatchTokiyomiHime, "92", 20000, {"skill 25", "skill 28"},
                                  {"symbol change", "high-speed run"});
    SCOPED_TRACE(fight.Text());
    EXPECT_FALSE(fight.heroineDown) << "after " << fight.frames << " frames";
    EXPECT_TRUE(fight.died) << "after " << fight.frames << " frames, HP " << EnemySlots.hp[slot];
    for (const char* skill : {"skill 25", "skill 28", "skill 26", "skill 27", "fan motion", "copied", "centuria",
                              "symbol change", "high-speed run"})
        EXPECT_TRUE(fight.Has(skill)) << skill;
    for (int hp : fight.At("skill 27")) EXPECT_LT(hp, 50);
    for (int hp : fight.At("symbol change")) EXPECT_LE(hp, 33);
    EXPECT_EQ(fight.At("symbol change").size(), 1u);
    for (int hp : fight.At("high-speed run")) EXPECT_LE(hp, 33);
    // Searched for, then cast as itself; searched for again only after her wish's chain of
    // pasted cards has run out, which clears the boss counter the copy is kept in.
    EXPECT_GE(fight.At("copied").size(), 1u);
    // The order her rules give: the copy only below half, the run only after the change.
    const auto first = [&](const std::string& what) {
        const auto it = std::find_if(fight.seen.begin(), fight.seen.end(), [&](const Seen& e) { return e.what == what; });
        return it - fight.seen.begin();
    };
    EXPECT_LT(first("below 50"), first("skill 27"));
    EXPECT_LT(first("skill 27"), first("copied"));
    EXPECT_LT(first("copied"), first("centuria"));
    EXPECT_LT(first("below 33"), first("symbol change"));
    EXPECT_LT(first("symbol change"), first("high-speed run"));
    // Each action-5 skill as the frame phase of its choice and her HP decide.
    for (const Seen& e : fight.seen) {
        if (e.what == "skill 25") {
            EXPECT_TRUE(e.framePhase < 30 && e.hpPercent >= 50) << e.framePhase;
        }
        if (e.what == "skill 28") {
            EXPECT_TRUE(e.framePhase >= 30 && e.hpPercent >= 50) << e.framePhase;
        }
    }
    EXPECT_TRUE(fight.Has("hurt by 25") || fight.Has("hurt by 26") || fight.Has("hurt by 27") || fight.Has("hurt by 28"));
    for (int w = 0; w < 3; ++w) EXPECT_GT(fight.damageBy[w], 0) << "weapon " << w << " of " << fight.damageBy[0] << " " << fight.damageBy[1] << " " << fight.damageBy[2];
    EXPECT_GT(PlayerHp, 0);
    EXPECT_EQ(MissingFightAssets(), std::vector<std::string>{});
}


// What a boss's phase starts shows at the fight's distance: on the stone stage, with the
// heroine where she comes in and the effect 1400 ahead of her (where she shoots from), the
// pixels round it that change clearly between the frame before it and a few frames into it
// are at least `atLeast` (at most `atMost` when nothing is started: the measure is not noise).
struct PhaseEffect {
    const char* what;
    void (*start)(Vec3 at);
    int frames;
    int atLeast, atMost;
};
constexpr PhaseEffect kPhaseEffects[] = {
    {"nothing", [](Vec3) {}, 8, 0, 300},
    {"the opening burst of the Hi-Hi-iro Sword and the fan of wind and snow",
     [](Vec3 at) { SpawnParticle(ParticleKind::Unnamed375, at.x, at.y + 50.0f, at.z); }, 4, 4000, 1 << 30},
    {"Tokiha's guard that heals her by the blow", [](Vec3 at) { SpawnParticle(ParticleKind::ChargingAura, at.x, at.y, at.z); }, 8,
     4000, 1 << 30},
    {"the sigil the goddess's dark magic, Centuria Impact and Will-O-Wisp open with",
     [](Vec3 at) { SpawnParticle(ParticleKind::WarpSigil, at.x, at.y + 2.0f, at.z); }, 8, 2000, 1 << 30},
    {"the marker of Kagari Fuda", [](Vec3 at) { SpawnEnemyBullet(BulletRequest::FollowingMarker, at.x, 2.0f, at.z, 0, 0, 0); }, 4,
     1500, 1 << 30},
};

// The pixels of the box `half` round (x, y) whose colours differ by more than 90 (the sum
// over red, green and blue) between the two pictures.
int ClearlyChanged(int before, int after, int x, int y, int half) {
    int n = 0;
    for (int py = std::max(0, y - half); py < std::min(600, y + half); ++py) {
        for (int px = std::max(0, x - half); px < std::min(800, x + half); ++px) {
            const std::uint32_t a = GetSoftImagePixel(before, px, py), b = GetSoftImagePixel(after, px, py);
            int d = 0;
            for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
            n += d > 90;
        }
    }
    return n;
}

TEST_F(StarterBossTest, WhatABossPhaseStartsShowsClearlyAtTheFightsDistance) {
    IntoBossRoom(32, 4, 40);
    // The arena to itself: the boss's own motion would change the pixels too.
    EnemySlots.kind.fill(0);
    const Vec3 at{kArrival.x, 0.0f, kArrival.z + 1400.0f};
    EnemySlots.x[0] = at.x;
    EnemySlots.y[0] = at.y;
    EnemySlots.z[0] = at.z;
    const int before = CreateSoftImage(800, 600), after = CreateSoftImage(800, 600);
    const auto drawn = [this](int frames) {
        for (int i = 0; i < frames; ++i) {
            FrameSkip.skipFlag = 0;
            Frame();
        }
    };
    drawn(60);  // the camera settled behind her
    for (const PhaseEffect& e : kPhaseEffects) {
        SCOPED_TRACE(e.what);
        drawn(100);  // the last one gone
        CaptureScreenToSoftImage(0, 0, 800, 600, before);
        e.start(at);
        drawn(e.frames);
        CaptureScreenToSoftImage(0, 0, 800, 600, after);
        const Vec3 screen = WorldToScreen(Vec3{at.x, at.y + 250.0f, at.z});
        ASSERT_GT(screen.z, 0.0f);
        const int changed = ClearlyChanged(before, after, static_cast<int>(screen.x), static_cast<int>(screen.y), 250);
        EXPECT_GE(changed, e.atLeast);
        EXPECT_LE(changed, e.atMost);
        if (!phaseShots_.empty()) {
            SaveSoftImagePng((phaseShots_ / ("effect-" + std::to_string(&e - kPhaseEffects) + "-a.png")).string().c_str(), before, 6);
            SaveSoftImagePng((phaseShots_ / ("effect-" + std::to_string(&e - kPhaseEffects) + "-b.png")).string().c_str(), after, 6);
        }
        std::printf("[ effect   ] %s: %d pixels changed\n", e.what, changed);
    }
    DeleteSoftImage(before);
    DeleteSoftImage(after);
    EXPECT_EQ(MissingFightAssets(), std::vector<std::string>{});
}

// Each kind of the shrine's bosses loads its stand-in as the game spawns it: with the meshes
// and materials its set-up turns two-sided and lights, and every motion its states attach
// longer than the state's timer (motion 2 past the frame 55 its skills loop back from, the
// goddess's motion 13 past the 45 it is held at).
TEST_F(StarterBossTest, EachBossKindSpawnsWithTheMeshesAndMotionsItsStatesUse) {
    const struct {
        EnemyKind kind;
        int meshes;
        std::vector<int> twoSided;
    } cases[] = {{EnemyKind::Tokiha, 12, {4, 11}},
                 {EnemyKind::Tokiha129, 12, {4, 11}},
                 {EnemyKind::KagariTokiyomiHime, 11, {6, 8}},
                 {EnemyKind::KagariTokiyomiHime130, 11, {6, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnemyKindNumber(c.kind));
        EnemySlots.kind.fill(0);
        const int slot = SpawnEnemy(EnemyKindNumber(c.kind), 0.0f, 0.0f, 0.0f, 180);
        ASSERT_GE(slot, 0);
        const int model = CharacterSlots.model[slot];
        ASSERT_NE(model, -1);
        EXPECT_EQ(GetModelMeshCount(model), c.meshes);
        EXPECT_EQ(GetModelMaterialCount(model), c.meshes);
        for (int mesh = 0; mesh < c.meshes; ++mesh) {
            const bool twoSided = std::find(c.twoSided.begin(), c.twoSided.end(), mesh) != c.twoSided.end();
            EXPECT_EQ(GetModelMeshBackfaceCulling(model, mesh) == 0, twoSided) << "mesh " << mesh;
        }
        ASSERT_GE(GetModelAnimCount(model), 14);
        for (int m = 0; m < 10; ++m)
            EXPECT_GT(GetModelAnimTotalTimeByIndex(model, m), static_cast<float>(EnemySlots.motionFrames[slot][m])) << "motion " << m;
        EXPECT_GT(GetModelAnimTotalTimeByIndex(model, 2), 55.0f);
        EXPECT_GT(GetModelAnimTotalTimeByIndex(model, 13), 45.0f);
        // The body the enemy table gives every one of them.
        EXPECT_EQ(EnemySlots.radius[slot], 250.0f);
        EXPECT_EQ(EnemySlots.height[slot], 500.0f);
    }
    EXPECT_EQ(MissingFightAssets(), std::vector<std::string>{});
}

// What the stone stage's fights draw from its special model (30): the marker that follows her
// draws frame 4, Kaen Temari's slow-spiral fire balls frames 5 and 6.
TEST_F(StarterBossTest, TheStoneStageSpecialModelHoldsEveryFrameItsBulletsDraw) {
    IntoBossRoom(32, 4, 40);
    ASSERT_EQ(CachedModelId(ModelCacheEntry::Special), 30);
    const int special = AreaModelHandles.special;
    ASSERT_NE(special, -1);
    EXPECT_GT(GetModelFrameCount(special), 6);
    EXPECT_EQ(MissingFightAssets(), std::vector<std::string>{});
}

// The heroine going down in the stone stage's fight (a battle room) opens the continue page
// on "………"; retrying puts her back at the room's entry with full HP and the fight as it
// began, and she plays on; resting takes her to the title.
TEST_F(StarterBossTest, GoingDownInABossFightOpensTheContinuePageWhoseChoicesLeadOn) {
    enum class Choice { Retry, Rest };
    for (Choice choice : {Choice::Retry, Choice::Rest}) {
        SCOPED_TRACE(choice == Choice::Retry ? "retry" : "rest");
        if (choice == Choice::Rest) {
            TearDown();
            StartGame(Game());
        }
        IntoBossRoom(32, 4, 40);
        const int slot = SlotOf(EnemyKindNumber(EnemyKind::Tokiha));
        ASSERT_GE(slot, 0);
        // She stands in the boss's way with the life of a new game until she falls.
        int frames = 0;
        for (; frames < 6000 && PageOpen == 0; ++frames) {
            SteerToward(EnemySlots.x[slot], EnemySlots.z[slot]);
            if (DistanceTo(slot) < 400.0f) ReleaseArrows();
            FrameSkip.skipFlag = frames % 30 != 0 ? 1 : 0;
            Frame();
        }
        ReleaseAll();
        ASSERT_EQ(PageOpen, 1) << "after " << frames << " frames, her HP " << PlayerHp;
        EXPECT_LE(PlayerHp, 0);
        EXPECT_EQ(CurrentPageId, static_cast<int>(PageId::Continue));
        EXPECT_EQ(PageCursor, 1);  // on "………", which does nothing
        Frames(40);
        Tap(KeyZ);
        Frames(10);
        EXPECT_EQ(PageOpen, 1);
        EXPECT_EQ(CurrentPageId, static_cast<int>(PageId::Continue));
        Shot(std::string("down-") + (choice == Choice::Retry ? "retry" : "rest") + ".png");
        WaitForCooldown();
        Tap(choice == Choice::Retry ? KeyUp : KeyDown);
        WaitForCooldown();
        Tap(KeyZ);
        if (choice == Choice::Rest) {
            Frames(5);
            EXPECT_EQ(CurrentPageId, static_cast<int>(PageId::Title));
            EXPECT_EQ(PageOpen, 1);
            continue;
        }
        for (int i = 0; i < 200 && (PageOpen != 0 || TransitionType != 0 || PlayerControlLock > 0); ++i) Frame();
        EXPECT_EQ(PageOpen, 0);
        EXPECT_EQ(lmap, 32);
        EXPECT_EQ(smap, 4);
        EXPECT_EQ(PlayerHp, PlayerMaxHp);
        EXPECT_NEAR(PlayerRecord.position.x, kArrival.x, 1.0f);
        EXPECT_NEAR(PlayerRecord.position.z, kArrival.z, 1.0f);
        const int again = SlotOf(EnemyKindNumber(EnemyKind::Tokiha));
        ASSERT_GE(again, 0);
        EXPECT_EQ(EnemySlots.hp[again], EnemySlots.maxHp[again]);
        // And the game goes on: she walks toward the boss, which comes at her again.
        const float before = DistanceTo(again);
        for (int i = 0; i < 60; ++i) {
            SteerToward(EnemySlots.x[again], EnemySlots.z[again]);
            Frame();
        }
        ReleaseAll();
        EXPECT_LT(DistanceTo(again), before - 300.0f);
    }
}

}  // namespace
