// The back streets' enemies on the generated folder: each kind's model as the spawn loads it
// (motions as long as the states that wait on them, meshes and materials the game drives, a
// body inside its collision radius and height, a look of its own), and fights through the real
// frame loop with scripted keys after a new game of the short episode: each ordinary kind comes
// at her, attacks, takes hits by element as its affinity letters say and dies; the courtyard's
// oni runs through its whole attack table, hurts her and dies to her strikes, bow and cards;
// Yoya of the second block stands in her glow and takes no hit, as a story character.
//
// The oni and Yoya are met in the game's own rooms (area 31, rooms 8 and 11) as the generated
// world builds them (where it has no stage for one yet, the test writes a flat arena under
// the stage's name); the ordinary kinds in a bare copy of the courtyard of their own. With
// KELVANE_STARTER_SHOTS set to a folder the fights leave pictures of their moments there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_state.h"
#include "combat/enemy_data.h"
#include "combat/enemy_data_table.h"
#include "combat/enemy_spawning.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "support/game_flow.h"
#include "support/game_state.h"
#include "support/screenshots.h"
#include "support/starter_folder.h"
#include "support/temp_folder.h"
#include "tools/foe_fight.h"
#include "world/area_state.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kBackStreets = 31;
constexpr std::int32_t kCourtyard = 8, kSecondBlock = 11;

// The affinity letter's effectiveness code: weak 1, resisted -1, nullified -2, absorbed -3.
std::int32_t EffectOfLetter(char letter) {
    switch (letter) {
        case 'f': case 'j': return 1;
        case 'h': return -1;
        case 'm': return -2;
        case 'k': return -3;
        default: return 0;
    }
}
// Whether her blade (element 0) hurts it in full: a plain letter or a weak one; a metal body
// ('c') takes 1 or nothing from it, whatever its letter's code says.
bool BladeHurtsInFull(char letter) { return letter == '0' || letter == '-' || EffectOfLetter(letter) == 1; }
const EnemyRow& RowOf(std::int32_t kind) {
    for (const EnemyRow& row : EnemyRows)
        if (row.kind == kind) return row;
    return EnemyRows[0];
}

// A flat floor over the whole room, seen and walked on (stage units; the back streets load
// their stages at scale 5): a paved square with its collision frame.
std::string ArenaText() {
    const float h = 2100.0f;
    std::string text = StageText({Floor(0.0f, -h, h, -h, h)});
    const std::string seen = "Object \"floor\" {\n\tdepth 0\n\tvisible 15\n\tvertex 4 {\n\t\t-2100 0 2100\n\t\t2100 0 2100\n"
                             "\t\t2100 0 -2100\n\t\t-2100 0 -2100\n\t}\n\tface 1 {\n\t\t4 V(0 1 2 3) M(0)\n\t}\n}\n";
    text.insert(text.find("Object \"atari\""), seen);
    return text;
}

class StarterFoesTest : public FoeFightTest {
protected:
    static fs::path Game() {
        const fs::path& game = StarterFolder();
        written_ = !game.empty();
        for (const char* stage : {"mmap/taiken/taiken_08b.mqo", "mmap/taiken/taiken_11b.mqo"})
            if (written_ && !fs::exists(game / stage)) std::ofstream(game / stage, std::ios::binary) << ArenaText();
        return game;
    }

    void SetUp() override { StartIn(Game()); }
    void StartIn(const fs::path& game) {
        ASSERT_TRUE(written_);
        fs::remove_all(game / "save");
        fs::create_directories(game / "save");
        StartGame(game);
        NewShortEpisode();
    }

    // From the title: START, the language, the short episode, normal difficulty, pasting by
    // hand, start; any opening event read through.
    void NewShortEpisode() {
        ASSERT_EQ(CurrentPageId, 60);
        Tap(KeyUp);
        Tap(KeyZ);
        ASSERT_EQ(CurrentPageId, 61);
        for (int row : {0, 1, 0, 0, 0}) Choose(row);
        ASSERT_EQ(PageOpen, 0);
        ASSERT_EQ(srpg[7], 1);
        ASSERT_EQ(EquipmentSets[1][0], 200);  // the bow the short episode starts with
        Frames(30);
        if (EventState != 0) ReadEventThrough();
        WaitForCooldown();
    }

    // Into a room of the back streets with the story at `progress`, arriving at (x, 0, 0)
    // facing +x, until the transition is over and she can move.
    void EnterRoom(std::int32_t room, std::int32_t progress, float x) {
        srpg[7] = progress;
        AskRoomChange(kBackStreets, room, x, 0.0f, 0.0f, 6);
        Frame();
        ASSERT_EQ(lmap, kBackStreets);
        ASSERT_EQ(smap, room);
        for (int i = 0; i < 120 && (TransitionType != 0 || PlayerControlLock > 0 || EventState != 0); ++i) {
            if (EventState != 0) KitScriptKey(KeyZ, (i / 2) % 2 == 0);
            Frame();
        }
        KitScriptKey(KeyZ, false);
        ASSERT_EQ(PlayerControlLock, 0);
        ResetMissingAssets();  // the room's own files were reported at its entry
    }
    // Every model, picture and sound the fight loaded since the room was entered was there
    // (the room's music, which starts after its entry, is the world's to write).
    static void ExpectNothingMissingSinceEntry() { EXPECT_EQ(MissingFightAssets(), std::vector<std::string>{}); }

    void Shot(const std::string& name) {
        if (!shots_.empty()) SaveScreenshot(shots_ / name);
    }

    // While an enemy's attack entry is 3 it blocks her blows and each blocked blow starts the
    // entry over: a player holds back until it lowers its guard.
    static bool Guarding(int slot) { return EnemySlots.attackTable[slot][EnemySlots.attackIndex[slot] % 5] == 3; }
    // One frame of keeping `slot` between `near` and `far`: toward it or away, else still.
    // True when she stands in the band.
    static bool KeepAt(int slot, float near, float far) {
        const float d = DistanceTo(slot);
        if (d > far) {
            SteerToward(EnemySlots.x[slot], EnemySlots.z[slot]);
            return false;
        }
        if (d < near) {
            const float px = PlayerRecord.position.x, pz = PlayerRecord.position.z;
            SteerToward(2.0f * px - EnemySlots.x[slot], 2.0f * pz - EnemySlots.z[slot]);
            return false;
        }
        ReleaseArrows();
        return true;
    }
    // She comes to a fight as the road has her by the courtyard: 8 skill points spent in turn
    // (HP 45, strength 8 and 18 with the blade, magic 5), the Gold blade from the way there,
    // the shop's 10 snacks and the new game's miko-miko-tan and rice ball, the new game's
    // deck. Each drop of her HP is counted.
    static constexpr EpisodeKit kCourtyardKit{8, {10, 2, 1}, {1, 1, 1, 2, 1, 7, 3, 1, 9, 9}};
    void ReadyForAFight() {
        GrowHeroine(kCourtyardKit);
        lastHp_ = lowHp_ = PlayerHp;
    }
    // In a fight she eats from the item page by keys once she is down to half her HP; where a
    // kind is kept alive through a check of every element (9999 HP) her HP is simply given back
    // at two thirds, so that the check goes on.
    void KeepHerUp(bool byKeys = false) {
        if (PlayerHp < lastHp_) ++timesHurt_;
        lowHp_ = std::min(lowHp_, PlayerHp);
        if (byKeys) {
            EatWhenLow(0.5f);
        } else if (PlayerHp > 0 && PlayerHp < PlayerMaxHp * 2 / 3) {
            PlayerHp = PlayerMaxHp;
        }
        lastHp_ = PlayerHp;
    }

    static inline bool written_ = false;
    const fs::path shots_ = ScreenshotFolder();
    // Fills her decks with one card, as a player sets them on the deck page.
    static void DeckOf(std::int32_t card) {
        CardDeck.fill(card);
        RightDeck.fill(card);
        LeftDeck.fill(card);
    }
    static int Pasted(int slot, std::int32_t card) {
        const auto& queue = EnemySlots.cardQueue[slot][0];
        return static_cast<int>(std::count(queue.begin(), queue.begin() + 10, card));
    }
    std::int32_t lastHp_ = 0, lowHp_ = 0;
    int timesHurt_ = 0;
};

// Each kind of these rooms as the spawn loads it from the generated folder.
TEST(StarterFoeModels, EachKindLoadsWithItsMotionsInsideItsBodyAndLooksItsOwn) {
    TempFolder folder;
    ASSERT_TRUE(WriteStarterData((folder.path() / "game").string()));
    struct Look {
        std::int32_t kind;
        float wide, deep, r, g, b;  // the body's breadth and depth to its height; its mean colour
    };
    std::vector<Look> looks;
    using K = EnemyKind;
    for (EnemyKind k : {K::ToySnake, K::SpotOfAFluorescentLight, K::GreenGel, K::LittleDryad, K::Treant, K::MaikoNid,
                        K::BigWorm, K::Ghost, K::Undine, K::Oni62, K::Yoya}) {
        const std::int32_t kind = EnemyKindNumber(k);
        SCOPED_TRACE("kind " + std::to_string(kind));
        ResetGameState();
        SetGameFolder((folder.path() / "game").string().c_str());
        const int slot = SpawnEnemy(kind, 0.0f, 0.0f, 0.0f, 0);
        ASSERT_EQ(slot, 0);
        const int model = CharacterSlots.model[slot];
        ASSERT_NE(model, -1) << LoadEnemyModel(kind);
        // Each state the enemy step times ends before the motion it plays wraps.
        ASSERT_GE(GetModelAnimCount(model), 14);
        for (int m = 0; m < 10; ++m)
            EXPECT_GT(GetModelAnimTotalTimeByIndex(model, m), static_cast<float>(EnemySlots.motionFrames[slot][m]))
                << "motion " << m;
        // Its body, at its scale, keeps inside its collision radius and height, from the floor
        // up (a little below it for what hangs down, higher for what floats).
        const float scale = GetModelScale(model).x;
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        float r = 0, g = 0, b = 0, weight = 0;
        ASSERT_GT(GetModelMeshCount(model), kind == EnemyKindNumber(EnemyKind::Yoya) ? 8 : 0);
        for (int mesh = 0; mesh < GetModelMeshCount(model); ++mesh) {
            const Vec3 a = GetModelMeshBoundsCorner(model, mesh, 0), c = GetModelMeshBoundsCorner(model, mesh, 1);
            lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
            const float v = (c.x - a.x) * (c.y - a.y) * (c.z - a.z);
            const ColorF colour = GetModelMaterialDiffuse(model, GetModelMeshMaterial(model, mesh));
            r += v * colour.r;
            g += v * colour.g;
            b += v * colour.b;
            weight += v;
        }
        const float height = (hi.y - lo.y) * scale;
        EXPECT_GT(lo.y * scale, -0.35f * height);
        EXPECT_LE(hi.y * scale, EnemySlots.height[slot]);
        for (float edge : {lo.x, hi.x, lo.z, hi.z}) EXPECT_LE(std::fabs(edge) * scale, EnemySlots.radius[slot]);
        // The small ones still read beside her (she stands 188): the toy snake with its head
        // raised, the little dryad up to her leafy crown.
        const float herShare = k == K::ToySnake ? 0.6f : k == K::LittleDryad ? 0.9f : 0.0f;
        EXPECT_GE(hi.y * scale, herShare * 188.0f);
        looks.push_back({kind, (hi.x - lo.x) * scale / height, (hi.z - lo.z) * scale / height, r / weight, g / weight,
                         b / weight});
        // Moving (state 3) keeps it on its feet; the death (state 5) brings it down within the
        // frames the death lasts.
        DetachModelAnim(model, CharacterSlots.motionAttach[slot]);
        const int head = FindModelFrame(model, "Head");
        ASSERT_GE(head, 0);
        auto headAt = [&](int motion, float time) {
            const int attach = AttachModelAnim(model, motion, -1, 1);
            SetModelAnimTime(model, attach, time);
            const float y = TransformPoint(Vec3{0, 0, 0}, GetModelFrameMatrix(model, head)).y;
            DetachModelAnim(model, attach);
            return y;
        };
        const float standing = headAt(0, 0.0f);
        for (float t = 0.0f; t < 60.0f; t += 5.0f) EXPECT_GT(headAt(3, t), 0.7f * standing) << "moving, time " << t;
        EXPECT_LT(headAt(5, static_cast<float>(EnemySlots.motionFrames[slot][5])), 0.6f * standing) << "at the end of the death";
        if (kind == EnemyKindNumber(EnemyKind::Yoya)) {
            // The robe and the charms glow; the sleeves and the hat's ribbon are two-sided.
            for (int material : {0, 1}) EXPECT_FLOAT_EQ(GetModelMaterialEmissive(model, material).r, 0.5f);
            for (int mesh : {5, 8}) EXPECT_EQ(GetModelMeshBackfaceCulling(model, mesh), 0);
        }
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // Told apart at a glance: each pair differs in shape or in colour.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            const Look& a = looks[i];
            const Look& c = looks[j];
            const float shape = std::hypot(a.wide - c.wide, a.deep - c.deep);
            const float colour = std::hypot(a.r - c.r, a.g - c.g, a.b - c.b);
            EXPECT_GT(std::max(shape, colour), 0.2f) << "kinds " << a.kind << " and " << c.kind;
        }
    }
}

// What the fight saw of one enemy: each attack it started (its attack-table entry and the motion
// it took), the states it went through, what hurt her.
struct FightLog {
    std::vector<std::pair<std::int32_t, std::int32_t>> attacks;  // (action code, motion)
    std::vector<std::int32_t> states;                          // each state entered, in order
    std::map<std::int32_t, int> hurtIn;                        // her HP dropped while it was in this state
    bool namedAttack = false;                                  // a named attack was emitting
    std::int32_t state = -1;
    void Watch(int slot, std::int32_t heroineHpBefore) {
        const std::int32_t m = CharacterSlots.motionState[slot];
        const std::int32_t act = EnemySlots.attackTable[slot][EnemySlots.attackIndex[slot] % 5];
        if (m != state) {
            states.push_back(m);
            if (m == 2 || m == 6 || m == 7 || m == 8) attacks.emplace_back(act, m);
            state = m;
        }
        if (EnemySlots.namedAttackActive[slot] > 0) namedAttack = true;
        if (PlayerHp < heroineHpBefore) ++hurtIn[m];
    }
    bool Saw(std::int32_t s) const { return std::find(states.begin(), states.end(), s) != states.end(); }
};

// The courtyard while the story is below 27: the oni (kind 62) alone in the middle, under the
// battle timer. Standing near it, she sees its whole attack table in order, the doubled strike,
// the leap, the grab, the lunge and the doubled strike again, one per 120-frame cycle, and is
// hurt; then it falls to her strikes, her bow and her cards, and its slot is freed at the end
// of its death.
TEST_F(StarterFoesTest, TheCourtyardOniRunsItsAttackTableHurtsHerAndFallsToEveryWeapon) {
    EnterRoom(kCourtyard, 20, -1500.0f);
    const int slot = 0;
    ASSERT_EQ(EnemySlots.kind[slot], EnemyKindNumber(EnemyKind::Oni62));
    EXPECT_NE(CharacterSlots.model[slot], -1);
    EXPECT_EQ(BattleTimerRun, 1);
    Shot("oni-0-standing.png");

    FightLog log;
    ReadyForAFight();
    {
        SCOPED_TRACE("its attacks, she standing near it");
        std::map<std::int32_t, bool> pictured;
        for (int i = 0; i < 1500 && log.attacks.size() < 6; ++i) {
            KeepAt(slot, 500.0f, 800.0f);
            const std::int32_t before = PlayerHp;
            FightFrame();
            log.Watch(slot, before);
            KeepHerUp(true);
            const std::int32_t m = CharacterSlots.motionState[slot];
            if (!pictured[m] && (m == 2 || m == 6 || m == 7 || m == 8) && EnemySlots.motionTimer[slot] ==
                                                                               EnemySlots.motionFrames[slot][m] - 14) {
                Shot("oni-" + std::to_string(log.attacks.size()) + "-motion-" + std::to_string(m) + ".png");
                pictured[m] = true;
            }
        }
        ReleaseAll();
        // Its table 2 0 3 1 2: a doubled strike (motion 2), the leap of action 0 (motion 8), the
        // grab (motion 6), the strike as a lunge (motion 7), the doubled strike.
        const std::vector<std::pair<std::int32_t, std::int32_t>> table = {{2, 2}, {0, 8}, {3, 6}, {1, 7}, {2, 2}};
        ASSERT_GE(log.attacks.size(), table.size());
        EXPECT_EQ(std::vector(log.attacks.begin(), log.attacks.begin() + 5), table);
        EXPECT_GT(timesHurt_, 0);
        EXPECT_GT(log.hurtIn[2] + log.hurtIn[7] + log.hurtIn[6], 0) << "a strike, lunge or grab hurt her";
    }

    struct Weapon {
        const char* name;
        std::int32_t style;  // WeaponStyle she fights in
        int key;
        float near, far;
        int period, held;  // the key is held for the first `held` frames of every `period`
    };
    // The strikes are struck in quick turns, the arrows drawn and loosed, the cards thrown.
    const Weapon weapons[] = {{"strikes", 0, KeyZ, 420.0f, 600.0f, 16, 8},
                              {"the bow", 1, KeyZ, 700.0f, 1200.0f, 16, 8},
                              {"cards", 0, KeyS, 500.0f, 800.0f, 16, 8}};
    std::int32_t left = EnemySlots.hp[slot];
    ASSERT_EQ(left, 220);
    for (const Weapon& w : weapons) {
        SCOPED_TRACE(w.name);
        for (int i = 0; i < 60 && WeaponStyle != w.style; ++i) {
            KitScriptKey(KeyV, i % 4 == 0);
            FightFrame();
        }
        KitScriptKey(KeyV, false);
        ASSERT_EQ(WeaponStyle, w.style);
        const std::int32_t from = EnemySlots.hp[slot];
        const std::int32_t until = std::max(1, from - 60);
        for (int i = 0; i < 1500 && EnemySlots.hp[slot] > until && EnemySlots.kind[slot] != 0; ++i) {
            const bool there = KeepAt(slot, w.near, w.far) && !Guarding(slot);
            KitScriptKey(KeyF, true);
            KitScriptKey(w.key, there && i % w.period < w.held);
            KitScriptKey(KeyE, CardDeck[0] == 0 && i % 2 == 0);  // the right deck again when it is used up
            const std::int32_t before = PlayerHp;
            FightFrame();
            log.Watch(slot, before);
            KeepHerUp(true);
        }
        ReleaseAll();
        EXPECT_LT(EnemySlots.hp[slot], from);
        left = EnemySlots.hp[slot];
    }
    {
        SCOPED_TRACE("the last arrows");
        for (int i = 0; i < 60 && WeaponStyle != 1; ++i) {
            KitScriptKey(KeyV, i % 4 == 0);
            FightFrame();
        }
        KitScriptKey(KeyV, false);
        bool pictured = false;
        for (int i = 0; i < 2000 && EnemySlots.kind[slot] != 0; ++i) {
            const bool there = EnemySlots.hp[slot] > 0 && KeepAt(slot, 700.0f, 1200.0f) && !Guarding(slot);
            KitScriptKey(KeyF, EnemySlots.hp[slot] > 0);
            KitScriptKey(KeyZ, there && i % 16 < 8);
            const std::int32_t before = PlayerHp;
            FightFrame();
            log.Watch(slot, before);
            KeepHerUp(true);
            if (!pictured && CharacterSlots.motionState[slot] == 5 && EnemySlots.holdTimer[slot] == 30) {
                ReleaseAll();
                Shot("oni-9-falling.png");
                pictured = true;
            }
        }
        ReleaseAll();
        EXPECT_TRUE(log.Saw(5)) << "hp left " << EnemySlots.hp[slot] << " state " << CharacterSlots.motionState[slot];
        EXPECT_EQ(EnemySlots.kind[slot], 0);
        EXPECT_GE(EnemyPunishCounts[62], 1);
        EXPECT_GT(PlayerHp, 0);
        std::printf("[ fight    ] oni: her HP %d, low %d, end %d; hurt %d times; ate %s\n", PlayerMaxHp, lowHp_, PlayerHp,
                    timesHurt_, ItemsEatenText().c_str());
        ExpectNothingMissingSinceEntry();
    }
}

// At the level the road brings her to the courtyard (seven points spent in turn: HP 45,
// strength 7, 17 with the Gold blade, magic 5) and with nothing to eat, the oni falls to what
// gets through its guard: her blade only while it is not guarding (its third move), stepping
// back out of its reach (1100 on x and on z) while it is; or her bow from 800 to 1200 away,
// whose arrows it never blocks.
TEST_F(StarterFoesTest, AtTheRoadsLevelTheCourtyardOniFallsToWhatGetsThroughItsGuard) {
    for (const bool bow : {false, true}) {
        SCOPED_TRACE(bow ? "the bow from afar" : "the blade outside its guard");
        if (bow) {
            TearDown();
            StartIn(Game());
        }
        EnterRoom(kCourtyard, 20, -1500.0f);
        const int slot = 0;
        ASSERT_EQ(EnemySlots.kind[slot], EnemyKindNumber(EnemyKind::Oni62));
        GrowHeroine({7, {0, 0, 0}, kCourtyardKit.deck});
        for (int i = 0; i < 60 && WeaponStyle != (bow ? 1 : 0); ++i) {
            KitScriptKey(KeyV, i % 4 == 0);
            FightFrame();
        }
        KitScriptKey(KeyV, false);
        lastHp_ = lowHp_ = PlayerHp;
        int frames = 0;
        for (; frames < 3600 && EnemySlots.kind[slot] != 0 && PlayerHp > 0; ++frames) {
            const bool alive = EnemySlots.hp[slot] > 0, guarding = Guarding(slot);
            const bool near = std::fabs(EnemySlots.x[slot] - PlayerRecord.position.x) < 1250.0f &&
                              std::fabs(EnemySlots.z[slot] - PlayerRecord.position.z) < 1250.0f;
            bool strike = false;
            if (!alive) {
                ReleaseArrows();
            } else if (bow) {
                strike = KeepAt(slot, 700.0f, 1200.0f);
            } else if (guarding && near) {
                SteerToward(2.0f * PlayerRecord.position.x - EnemySlots.x[slot], 2.0f * PlayerRecord.position.z - EnemySlots.z[slot]);
            } else if (guarding) {
                ReleaseArrows();
            } else {
                strike = KeepAt(slot, 0.0f, 650.0f);
            }
            KitScriptKey(KeyF, alive && (bow || !guarding));
            KitScriptKey(KeyZ, strike && frames % 16 < 8);
            KitScriptKey(KeyE, CardDeck[0] == 0 && frames % 2 == 0);
            FightFrame();
            lowHp_ = std::min(lowHp_, PlayerHp);
        }
        ReleaseAll();
        std::printf("[ fight    ] oni by %s: %d frames, her HP %d, low %d\n", bow ? "the bow" : "the blade", frames, PlayerHp, lowHp_);
        EXPECT_EQ(EnemySlots.kind[slot], 0) << "hp left " << EnemySlots.hp[slot];
        EXPECT_GT(PlayerHp, 0);
        EXPECT_EQ(ItemCounts[0] + ItemCounts[1] + ItemCounts[2], 0);
    }
}

// The second block: Yoya stands in the middle, a story character. She keeps facing one way,
// never steps or attacks, and neither the heroine's strikes, her arrows nor her cards do her
// any harm; her robe and charms glow.
TEST_F(StarterFoesTest, YoyaInTheSecondBlockStandsInHerGlowAndTakesNoHit) {
    EnterRoom(kSecondBlock, 20, -1500.0f);
    const int slot = 0;
    ASSERT_EQ(EnemySlots.kind[slot], EnemyKindNumber(EnemyKind::Yoya));
    const int model = CharacterSlots.model[slot];
    ASSERT_NE(model, -1);
    EXPECT_FLOAT_EQ(GetModelMaterialEmissive(model, 0).r, 0.5f);
    ReadyForAFight();
    Shot("yoya-0-standing.png");
    FightLog log;
    struct Weapon {
        const char* name;
        std::int32_t style;
        int key;
        float near, far;
    };
    for (const Weapon& w : {Weapon{"strikes", 0, KeyZ, 250.0f, 450.0f}, Weapon{"the bow", 1, KeyZ, 700.0f, 1200.0f},
                            Weapon{"cards", 0, KeyS, 400.0f, 700.0f}}) {
        SCOPED_TRACE(w.name);
        for (int i = 0; i < 60 && WeaponStyle != w.style; ++i) {
            KitScriptKey(KeyV, i % 4 == 0);
            FightFrame();
        }
        KitScriptKey(KeyV, false);
        ASSERT_EQ(WeaponStyle, w.style);
        for (int i = 0; i < 300; ++i) {
            const bool there = KeepAt(slot, w.near, w.far);
            KitScriptKey(KeyF, true);
            KitScriptKey(w.key, there && i % 16 < 8);
            KitScriptKey(KeyE, CardDeck[0] == 0 && i % 2 == 0);
            const std::int32_t before = PlayerHp;
            FightFrame();
            log.Watch(slot, before);
            if (i == 150) Shot(std::string("yoya-1-") + (w.style == 1 ? "bow" : w.key == KeyS ? "cards" : "strikes") + ".png");
        }
        ReleaseAll();
        EXPECT_EQ(EnemySlots.hp[slot], 275);
    }
    EXPECT_EQ(log.states, std::vector<std::int32_t>{0});
    EXPECT_TRUE(log.attacks.empty());
    EXPECT_NEAR(EnemySlots.x[slot], 0.0f, 1.0f);
    EXPECT_NEAR(EnemySlots.z[slot], 0.0f, 1.0f);
}

// The ordinary kinds of the back streets and the shrine road, each fought alone in the
// courtyard (empty while the story is between 27 and 30), spawned at its middle facing her.
struct OrdinaryKind {
    EnemyKind kind;
    bool walks;       // it comes at her (a standing kind turns to her instead)
    bool namedAttack; // its attack table holds action 5 (its named attack)
};
void PrintTo(const OrdinaryKind& k, std::ostream* out) { *out << "kind " << EnemyKindNumber(k.kind); }

// These fights are in a flat, bare courtyard of their own: the stage replaced by the arena and
// the room's objects and grid taken away, so that nothing but the enemy is in her way and no
// exit is near where she backs off.
class StarterOrdinaryFoesTest : public StarterFoesTest, public ::testing::WithParamInterface<OrdinaryKind> {
protected:
    static void TearDownTestSuite() {
        delete arena_;
        arena_ = nullptr;
        StarterFoesTest::TearDownTestSuite();
    }
    static fs::path ArenaGame() {
        if (arena_ == nullptr) {
            arena_ = new TempFolder;
            const fs::path game = arena_->path() / "game";
            written_ = WriteStarterData(game.string());
            arena_->write("game/mmap/taiken/taiken_08b.mqo", ArenaText());
            for (const auto& entry : fs::recursive_directory_iterator(game)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("tikei31_8.", 0) == 0 || name.rfind("komono31_8.", 0) == 0) fs::remove(entry.path());
            }
        }
        return arena_->path() / "game";
    }
    void SetUp() override { StartIn(ArenaGame()); }
    static inline TempFolder* arena_ = nullptr;
};

// Element e is set off by the card of that element pasted on it (cards 4 to 9 are fire, ice,
// thunder, wind, earth and the exorcising element); element 0 is her blade.
constexpr std::array<std::int32_t, 7> kCardOfElement = {0, 4, 5, 6, 7, 8, 9};

TEST_P(StarterOrdinaryFoesTest, ComesAtHerAttacksTakesEachElementAsItsLettersSayAndDies) {
    const OrdinaryKind k = GetParam();
    EnterRoom(kCourtyard, 28, -1500.0f);
    ASSERT_EQ(EnemySlots.kind[0], 0);
    ReadyForAFight();
    const int slot = SpawnEnemy(EnemyKindNumber(k.kind), 0.0f, 0.0f, 0.0f, 270);
    ASSERT_EQ(slot, 0);
    ASSERT_NE(CharacterSlots.model[slot], -1);
    FightLog log;
    const std::string name = "kind-" + std::to_string(EnemyKindNumber(k.kind));
    {
        SCOPED_TRACE("it comes at her, or turns to her where it stands");
        const float from = DistanceTo(slot);
        float nearest = from;
        PlayerRecord.position.z += 0.0f;
        for (int i = 0; i < 400 && nearest > from - 400.0f; ++i) {
            if (!k.walks) SteerToward(-1200.0f, -900.0f);
            const std::int32_t before = PlayerHp;
            FightFrame();
            log.Watch(slot, before);
            nearest = std::min(nearest, DistanceTo(slot));
            if (i == 60) Shot(name + "-0-coming.png");
        }
        ReleaseArrows();
        if (k.walks) {
            EXPECT_LT(nearest, from - 400.0f);
        } else {
            Frames(30);
            EXPECT_NEAR(EnemySlots.x[slot], 0.0f, 50.0f);
            const float toHer = std::atan2(PlayerRecord.position.x - EnemySlots.x[slot],
                                           PlayerRecord.position.z - EnemySlots.z[slot]) * 180.0f / std::numbers::pi_v<float>;
            const float off = std::fmod(std::fabs(EnemySlots.angle[slot] - toHer) + 360.0f, 360.0f);
            EXPECT_LT(std::min(off, 360.0f - off), 10.0f) << "angle " << EnemySlots.angle[slot] << " to her " << toHer;
        }
    }
    {
        SCOPED_TRACE("it attacks and hurts her");
        bool pictured = false;
        for (int i = 0; i < 1500 && (timesHurt_ == 0 || (k.namedAttack && !log.namedAttack)); ++i) {
            KeepAt(slot, 300.0f, 550.0f);
            const std::int32_t before = PlayerHp;
            FightFrame();
            log.Watch(slot, before);
            KeepHerUp();
            if (!pictured && CharacterSlots.motionState[slot] == 2 && EnemySlots.motionTimer[slot] ==
                                                                          EnemySlots.motionFrames[slot][2] - 20) {
                Shot(name + "-1-attack.png");
                pictured = true;
            }
        }
        ReleaseAll();
        EXPECT_GT(timesHurt_, 0);
        EXPECT_FALSE(log.attacks.empty() && !log.namedAttack);
        EXPECT_EQ(log.namedAttack, k.namedAttack);
    }
    const char* letters = RowOf(EnemyKindNumber(k.kind)).affinity;
    // Close in until her body stops at its, then either a charged strike (the attack key held
    // 70 frames and let go: the released charge reaches round her, where a quick strike's
    // blade tip stops short of a body of radius 250) or her wish, whose ring sets off the cards
    // pasted on what it touches; until `done`.
    auto closeAndUse = [&](int key, const std::function<bool()>& done) {
        const int hold = key == KeyZ ? 70 : 8;
        float last = 1e9f;
        int stalled = 0;
        for (int i = 0, held = 0; i < 800 && !done(); ++i) {
            const bool alive = EnemySlots.hp[slot] > 0 && EnemySlots.kind[slot] != 0;
            const float d = DistanceTo(slot);
            // As near as its body lets her: she has come no nearer for a while (a single still
            // frame is only her turning or setting off toward a kind that stands).
            stalled = last - d < 1.0f ? stalled + 1 : 0;
            const bool close = d < 300.0f || (d < 600.0f && stalled >= 10);
            last = d;
            if (held == 0 && alive && (Guarding(slot) || !close)) {
                if (!close) SteerToward(EnemySlots.x[slot], EnemySlots.z[slot]);
            } else {
                ReleaseArrows();
                held = (held + 1) % 110;
            }
            KitScriptKey(KeyF, alive && d < 1000.0f);  // locked on only near it: from afar she runs
            KitScriptKey(key, held > 0 && held <= hold);
            const std::int32_t before = PlayerHp;
            CardHitResult.effectiveness = 99;  // nothing hit it yet this frame
            FightFrame();
            log.Watch(slot, before);
            KeepHerUp();
        }
        ReleaseAll();
    };
    for (std::size_t element = 0; element < kCardOfElement.size(); ++element) {
        SCOPED_TRACE("element " + std::to_string(element));
        const std::int32_t card = kCardOfElement[element];
        // Each element on an enemy that lives through it.
        EnemySlots.hp[slot] = 9999;
        if (card > 0) {
            DeckOf(card);
            for (int i = 0; i < 800 && Pasted(slot, card) == 0; ++i) {
                const bool there = KeepAt(slot, 350.0f, 600.0f) && !Guarding(slot);
                KitScriptKey(KeyF, DistanceTo(slot) < 1000.0f);  // her throws go to what she is locked on
                KitScriptKey(KeyS, there && i % 16 < 8);
                const std::int32_t before = PlayerHp;
                FightFrame();
                log.Watch(slot, before);
                KeepHerUp();
            }
            ReleaseAll();
            ASSERT_GT(Pasted(slot, card), 0) << "the card is pasted on it";
        }
        // The strike is the hit of element 0; the wish sets the pasted card off.
        const int pasted = card > 0 ? Pasted(slot, card) : 0;
        bool seen = false;
        std::int32_t code = 99;
        closeAndUse(card > 0 ? KeyA : KeyZ, [&] {
            const bool fired = card > 0 && Pasted(slot, card) < pasted;
            const bool hit = card == 0 && CardHitResult.effectiveness != 99 &&
                             (EnemySlots.hp[slot] != 9999 || CardHitResult.effectiveness != 0);
            if ((fired || hit) && !seen) {
                seen = true;
                code = CardHitResult.effectiveness;
            }
            return seen;
        });
        EXPECT_TRUE(seen);
        if (seen) {
            EXPECT_EQ(code, EffectOfLetter(letters[element])) << "letter " << letters[element];
        }
        for (int i = 0; i < 60 && EnemySlots.holdTimer[slot] > 0; ++i) FightFrame();
    }
    {
        SCOPED_TRACE("it dies");
        EnemySlots.hp[slot] = EnemySlots.maxHp[slot];
        // By her blade, or where her blade does it no harm of its own, by arrows loosed with
        // the cards of its weakest element in her deck (a drawn arrow carries the card's element).
        std::int32_t card = 0;
        for (std::size_t e = 1; e < kCardOfElement.size(); ++e)
            if (EffectOfLetter(letters[e]) == 1 && !BladeHurtsInFull(letters[0])) card = kCardOfElement[e];
        bool pictured = false;
        auto falling = [&] {
            if (!pictured && CharacterSlots.motionState[slot] == 5 && EnemySlots.holdTimer[slot] == 30) {
                Shot(name + "-2-falling.png");
                pictured = true;
            }
            return EnemySlots.kind[slot] == 0;
        };
        if (card == 0) {
            for (int round = 0; round < 8 && EnemySlots.kind[slot] != 0; ++round) closeAndUse(KeyZ, falling);
        } else {
            DeckOf(card);
            for (int i = 0; i < 60 && WeaponStyle != 1; ++i) {
                KitScriptKey(KeyV, i % 4 == 0);
                FightFrame();
            }
            KitScriptKey(KeyV, false);
            ASSERT_EQ(WeaponStyle, 1);
            for (int i = 0; i < 3000 && !falling(); ++i) {
                if (CardDeck[0] == 0) DeckOf(card);
                const bool alive = EnemySlots.hp[slot] > 0;
                const bool there = alive && KeepAt(slot, 700.0f, 1200.0f) && !Guarding(slot);
                KitScriptKey(KeyF, alive);
                KitScriptKey(KeyZ, there && i % 16 < 8);
                const std::int32_t before = PlayerHp;
                FightFrame();
                log.Watch(slot, before);
                KeepHerUp();
            }
            ReleaseAll();
        }
        for (int i = 0; i < 120 && EnemySlots.kind[slot] != 0; ++i) {
            FightFrame();
            log.Watch(slot, PlayerHp);
        }
        EXPECT_TRUE(log.Saw(5));
        EXPECT_EQ(EnemySlots.kind[slot], 0);
        EXPECT_GE(EnemyPunishCounts[EnemyKindNumber(k.kind)], 1);
        EXPECT_GT(PlayerHp, 0);
        EXPECT_EQ(smap, kCourtyard);
        ExpectNothingMissingSinceEntry();
    }
}

// The treant and the mushroom folk (kinds 22 and 23) stand where they grew and turn to her;
// the undine's (35) body is metal to her blade, so arrows of its weak element bring it down.
INSTANTIATE_TEST_SUITE_P(BackStreetsAndShrineRoad, StarterOrdinaryFoesTest,
                         ::testing::Values(OrdinaryKind{EnemyKind::ToySnake, true, false},
                                           OrdinaryKind{EnemyKind::SpotOfAFluorescentLight, true, true},
                                           OrdinaryKind{EnemyKind::GreenGel, true, false},
                                           OrdinaryKind{EnemyKind::LittleDryad, true, false},
                                           OrdinaryKind{EnemyKind::Treant, false, false},
                                           OrdinaryKind{EnemyKind::MaikoNid, false, true},
                                           OrdinaryKind{EnemyKind::BigWorm, true, false},
                                           OrdinaryKind{EnemyKind::Ghost, true, true},
                                           OrdinaryKind{EnemyKind::Undine, true, true}));

}  // namespace
