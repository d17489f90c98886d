// The enemy and boss skills: starts, banners, timed volleys, the use counters of the evolving
// skills, the seal and the pull, and the hand-over from one skill to another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "combat/boss_skills.h"
#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "support/game_state.h"

namespace {

class BossSkills : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        EnemySlots.kind[0] = 87;
        EnemySlots.hp[0] = 1000;
        EnemySlots.maxHp[0] = 1000;
    }

    // The live bullets, then an empty pool for the next frame.
    static int TakeBullets() {
        int n = 0;
        for (int b = 0; b < kBulletSlots; ++b) n += BulletPool.kind[b] > 0 ? 1 : 0;
        BulletPool = {};
        return n;
    }
    static std::vector<std::string> Notices() {
        std::vector<std::string> out;
        for (int i = 0; i < kNoticeBannerSlots; ++i) {
            if (NoticeBanners.timer[i] != 0) out.emplace_back(NoticeBanners.text[i]);
        }
        return out;
    }
    // One frame of the skill on slot 0, then what the rest of the frame does to the timers:
    // the attack cycle counts skillTimer down, the heroine's control counts the field timer
    // and ends the field effect once it passes 119. Returns the bullets fired.
    static int Frame(std::int32_t id) {
        ExecuteEnemySkill(0, id, 0.0f, 0.0f, 0.0f, 90);
        if (EnemySlots.skillTimer[0] > 0) --EnemySlots.skillTimer[0];
        if (FieldEffect > 0 && ++FieldEffectTimer > 119) FieldEffect = FieldEffectTimer = 0;
        FramePhase = static_cast<float>((static_cast<int>(FramePhase) + 1) % 60);
        return TakeBullets();
    }
    // A new use: the attack cycle ended and cleared attackUsed.
    static void NewUse() {
        EnemySlots.attackUsed[0] = 0;
        EnemySlots.skillTimer[0] = 0;
        NoticeBanners = {};
    }
};

TEST_F(BossSkills, UnknownIdsAndSlotsDoNothing) {
    for (std::int32_t id : {0, 4, 99, 101, -1}) ExecuteEnemySkill(0, id, 0, 0, 0, 90);
    ExecuteEnemySkill(-1, 5, 0, 0, 0, 90);
    ExecuteEnemySkill(10, 5, 0, 0, 0, 90);
    EXPECT_EQ(EnemySlots.attackUsed[0], 0);
    EXPECT_EQ(TakeBullets(), 0);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(BossSkills, ImpactTurnsQuietThenBecomesCenturiaBelowSeventyPercent) {
    // First use above 70 %: the plain impact, rings every 10 frames in the last 60.
    EXPECT_EQ(Frame(10), 0);
    EXPECT_EQ(SkillUseCounters[1], 0);
    EXPECT_EQ(Notices(), std::vector<std::string>{"　　　インパクト　　　"});
    EXPECT_EQ(EnemySlots.skillTimer[0], 179);
    int fired = 0;
    for (int i = 0; i < 200; ++i) fired += Frame(10);
    EXPECT_EQ(fired, 6 * 6);

    // At 69 %: the quiet use.
    NewUse();
    EnemySlots.hp[0] = 690;
    fired = 0;
    for (int i = 0; i < 200; ++i) fired += Frame(10);
    EXPECT_EQ(SkillUseCounters[1], 1);
    EXPECT_EQ(Notices(), std::vector<std::string>{"　インパクトを変化！　"});
    EXPECT_EQ(fired, 0);

    // The next use, whatever the HP: every 5 frames, repeated by a live kind-47 minion.
    NewUse();
    EnemySlots.hp[0] = 1000;
    EnemySlots.kind[2] = 47;
    EnemySlots.hp[2] = 10;
    EnemySlots.kind[3] = 47;  // a fallen minion fires nothing
    fired = 0;
    for (int i = 0; i < 200; ++i) fired += Frame(10);
    EXPECT_EQ(SkillUseCounters[1], 2);
    EXPECT_EQ(Notices(), std::vector<std::string>{"センチュリアインパクト"});
    EXPECT_EQ(fired, 36 * 6 * 2);  // 180 frames / 5, the boss and one minion
    EXPECT_EQ(EnemySlots.sealTimer[2], 30);
    EXPECT_EQ(EnemySlots.sealTimer[3], 0);

    NewUse();
    Frame(10);
    EXPECT_EQ(SkillUseCounters[1], 2);
}

TEST_F(BossSkills, FireBlastNoticesAndVolleysByUseCount) {
    struct Case {
        std::int32_t before;
        std::vector<std::string> notices;
        int bulletsFirst20;  // phases 0..19 from phase 0
    };
    const Case cases[] = {
        {0, {"　ファイアブラスト"}, 7},
        {3, {"ファイアブラストを変化！"}, 0},
        {4, {"　アグニッシュブラスト"}, 14},
        {14, {"アグニッシュブラストを超強化！", "真アグニッシュブラスト"}, 0},
        {15, {"真アグニッシュブラスト"}, 14},
        {20, {"真アグニッシュブラスト"}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SetUp();
        SkillUseCounters[2] = c.before;
        int fired = 0;
        for (int i = 0; i < 20; ++i) fired += Frame(11);
        EXPECT_EQ(Notices(), c.notices);
        EXPECT_EQ(fired, c.bulletsFirst20);
        EXPECT_EQ(SkillUseCounters[2], c.before < 20 ? c.before + 1 : 20);
    }
}

TEST_F(BossSkills, FireBlastDamageGrowsAfterTheStrengthening) {
    SkillUseCounters[2] = 15;
    HardMode = 1;
    ExecuteEnemySkill(0, 11, 0, 0, 0, 90);
    ASSERT_GT(BulletPool.kind[0], 0);
    EXPECT_EQ(BulletPool.damage[0], 48);
    EXPECT_EQ(BulletPool.subKind[0], 1);
}

TEST_F(BossSkills, CopyingSkillSearchesFirstThenFires) {
    EnemySlots.kind[0] = 92;
    int fired = 0;
    for (int i = 0; i < 80; ++i) fired += Frame(27);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(SkillUseCounters[3], 1);
    const auto first = Notices();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], "新たな術式を検索…");
    EXPECT_EQ(first[1], "　　　　　センチュリアインパクトの転写完了!!");

    NewUse();
    FramePhase = 0.0f;
    fired = 0;
    for (int i = 0; i < 80; ++i) fired += Frame(27);
    EXPECT_EQ(SkillUseCounters[3], 2);
    EXPECT_EQ(Notices(), std::vector<std::string>{"センチュリアインパクト"});
    // skillTimer 69 down: rings while 5 < skillTimer < 66 on every fifth phase.
    EXPECT_EQ(fired, 12 * 6);
}

TEST_F(BossSkills, DetonationBannerComesThirtyFramesBeforeTheFirstRing) {
    EnemySlots.kind[0] = 78;
    FieldEffect = 12;
    FieldEffectTimer = -30;
    FramePhase = 30.0f;  // the first ring lands on phase 0
    int firstRing = -1;
    int frames = 0;
    while (FieldEffect == 12 && frames < 400) {
        const std::int32_t timer = FieldEffectTimer;
        if (Frame(12) > 0 && firstRing < 0) firstRing = timer;
        if (frames == 0) {
            EXPECT_STREQ(BannerTextJp, "ねむねデトネイション");
        }
        ++frames;
    }
    EXPECT_EQ(firstRing, 0);
    EXPECT_EQ(frames, 150);  // 30 frames of lead-in, then 120
    EXPECT_EQ(FieldEffectTimer, 0);
    EXPECT_EQ(BannerTimer, 90);
}

TEST_F(BossSkills, ChargeHandsOverToTheBeamWithItsOwnStart) {
    EnemySlots.kind[0] = 89;
    FieldEffect = 95;
    int frames = 0;
    while (FieldEffect == 95 && frames < 200) {
        Frame(95);
        ++frames;
    }
    EXPECT_EQ(FieldEffect, 47);
    EXPECT_EQ(FieldEffectTimer, 1);  // handed over at 0, then one heroine frame
    EXPECT_EQ(EnemySlots.attackUsed[0], 0);
    EXPECT_EQ(EnemySlots.namedAttackActive[0], 0);
    NoticeBanners = {};
    Frame(47);
    EXPECT_EQ(Notices(), std::vector<std::string>{"ゴモリービーム・アニマ"});
    EXPECT_EQ(EnemySlots.skillTimer[0], 299);
    EXPECT_EQ(EnemySlots.namedAttackActive[0], 2);
}

TEST_F(BossSkills, ReflectionTurnsEveryCardShotIntoABullet) {
    for (int shots : {0, 2}) {
        SCOPED_TRACE(shots);
        SetUp();
        for (int i = 0; i < shots; ++i) ShotPool.kind[3 + i] = 53;
        ShotPool.kind[10] = 54;  // only kind 53 is reflected
        int fired = 0;
        for (int i = 0; i < 6; ++i) fired += Frame(96);
        EXPECT_EQ(fired, shots);
        EXPECT_EQ(CameraShakeTimer, 16);
        EXPECT_EQ(ShotPool.kind[3], 0);
        EXPECT_EQ(ShotPool.kind[10], 54);
        EXPECT_EQ(Notices(), std::vector<std::string>{"光弾リフレクション"});
    }
}

TEST_F(BossSkills, HeatBeamCoreIsHeavierInHardModeAndGoneWhenSealed) {
    struct Case {
        int hard, sealed;
        int bullets;
        std::int32_t coreDamage;  // 0 when no core bullet
    };
    for (const Case& c : {Case{0, 0, 2, 8}, Case{1, 0, 4, 32}, Case{1, 1, 3, 0}, Case{0, 1, 1, 0}}) {
        SCOPED_TRACE(c.hard * 10 + c.sealed);
        SetUp();
        HardMode = c.hard;
        EnemySlots.sealedThisCycle[0] = static_cast<std::uint8_t>(c.sealed);
        ExecuteEnemySkill(0, 36, 0, 0, 0, 90);
        std::int32_t core = 0;
        int n = 0;
        for (int b = 0; b < kBulletSlots; ++b) {
            if (BulletPool.kind[b] == 0) continue;
            ++n;
            if (BulletPool.subKind[b] == 3) core = BulletPool.damage[b];
        }
        EXPECT_EQ(n, c.bullets);
        EXPECT_EQ(core, c.coreDamage);
    }
}

// The long volleys no other test runs, over one whole use: the earth slicers (every second
// frame below a timer of 361, from 150 above, or 100 below for the queen's), the Yggdra beam
// (every fourth, from 2500 above, and a gust that pushes her at phase 35), the lightning (four
// bolts at 30, 25, 20, 15 and 10, two at 5, at 50 and 1000 above) and the precision shot (a
// field skill: once its timer passes 20, every sixth frame unless sealed and every tenth).
TEST_F(BossSkills, EachLongVolleyFiresItsBulletsOverOneUse) {
    struct Case {
        const char* what;
        std::int32_t id, kind, hard, sealed;
        bool field;
        int bullets;
        std::int32_t damage;  // -1: not checked
        std::vector<float> heights;
        std::vector<std::int32_t> types;
        float push;
        std::int32_t lastAt;  // the skill timer of the last volley, -1: not checked
    };
    const Case cases[] = {
        {"earth slicer", 74, 98, 0, 0, false, 180, 5, {150.0f}, {5}, 0.0f, 2},
        {"earth slicer, hard", 74, 98, 1, 0, false, 180, 30, {150.0f}, {5}, 0.0f, 2},
        {"the queen's earth slicer", 94, 89, 0, 0, false, 60, 20, {-100.0f}, {5}, 0.0f, 2},
        {"the queen's earth slicer, hard", 94, 89, 1, 0, false, 60, 120, {-100.0f}, {5}, 0.0f, 2},
        {"Yggdra beam", 70, 82, 0, 0, false, 90, 8, {2500.0f}, {4}, 20.0f, 4},
        {"Yggdra beam, hard", 70, 82, 1, 0, false, 90, 40, {2500.0f}, {4}, 20.0f, 4},
        {"lightning", 100, 99, 0, 0, false, 22, 0, {50.0f, 1000.0f}, {0}, 0.0f, 5},
        {"precision shot", 43, 88, 0, 0, true, 16 + 9, -1, {0.0f}, {7, 0}, 0.0f, -1},
        {"precision shot, sealed", 43, 88, 0, 1, true, 9, -1, {0.0f}, {0}, 0.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EnemySlots.kind[0] = c.kind;
        HardMode = c.hard;
        EnemySlots.sealedThisCycle[0] = static_cast<std::uint8_t>(c.sealed);
        FramePhase = 0.0f;
        if (c.field) FieldEffect = c.id;
        int bullets = 0;
        int frames = 0;
        std::int32_t lastAt = -1;
        const auto frame = [&] {
            ExecuteEnemySkill(0, c.id, 0.0f, 0.0f, 0.0f, 90);
            for (int b = 0; b < kBulletSlots; ++b) {
                if (BulletPool.kind[b] == 0) continue;
                ++bullets;
                lastAt = EnemySlots.skillTimer[0];
                if (c.damage >= 0) EXPECT_EQ(BulletPool.damage[b], c.damage);
                EXPECT_NE(std::find(c.heights.begin(), c.heights.end(), BulletPool.y[b]), c.heights.end())
                    << BulletPool.y[b];
                EXPECT_NE(std::find(c.types.begin(), c.types.end(), BulletPool.subKind[b]), c.types.end())
                    << BulletPool.subKind[b];
            }
            BulletPool = {};
            if (EnemySlots.skillTimer[0] > 0) --EnemySlots.skillTimer[0];
            if (FieldEffect > 0 && ++FieldEffectTimer > 119) FieldEffect = FieldEffectTimer = 0;
            FramePhase = static_cast<float>((static_cast<int>(FramePhase) + 1) % 60);
            ++frames;
        };
        if (c.field) {
            while (FieldEffect == c.id && frames < 1000) frame();
        } else {
            frame();
            while (EnemySlots.skillTimer[0] > 0 && frames < 1000) frame();
        }
        EXPECT_EQ(bullets, c.bullets);
        EXPECT_FLOAT_EQ(KnockbackSpeed, c.push);
        if (c.lastAt >= 0) {
            EXPECT_EQ(lastAt, c.lastAt);
        }
    }
    HardMode = 0;
}

TEST_F(BossSkills, PulledSkillStopsAndUnpulledOneWaitsForTheNamedAttack) {
    EnemySlots.kind[0] = 91;
    EnemySlots.pullTimer[0] = 10;
    FieldEffect = 23;
    EXPECT_EQ(Frame(23), 0);
    EXPECT_EQ(EnemySlots.namedAttackActive[0], 0);
    EXPECT_EQ(EnemySlots.attackUsed[0], 1);
    EnemySlots.pullTimer[0] = 0;
    FramePhase = 0.0f;
    EXPECT_EQ(Frame(23), 0);  // the pull cleared the named attack: nothing fires this use

    NewUse();
    FramePhase = 0.0f;
    EXPECT_EQ(Frame(23), 6);
    EnemySlots.sealedThisCycle[0] = 1;
    int fired = 0;
    for (int i = 1; i < 60; ++i) fired += Frame(23);
    EXPECT_EQ(fired, 2 * 6);  // phases 20 and 40 only while sealed
}

TEST_F(BossSkills, SummonsComeAtTimer55AndFullTablesDropThem) {
    EnemySlots.kind[0] = 83;
    FieldEffect = 2;
    for (int i = 0; i < 55; ++i) Frame(2);
    EXPECT_EQ(EnemySlots.kind[1], 0);
    Frame(2);
    EXPECT_EQ(EnemySlots.kind[1], 21);
    EXPECT_EQ(CameraShakeTimer, 24);

    SetUp();
    EnemySlots.kind.fill(5);
    FieldEffect = 1;
    FieldEffectTimer = 55;
    ExecuteEnemySkill(0, 1, 0, 0, 0, 90);
    for (int s = 1; s < kEnemySlotCount; ++s) EXPECT_EQ(EnemySlots.kind[s], 5);
}

TEST_F(BossSkills, BitSystemSpawnsItsBitsOnlyWithRoomOrInHardMode) {
    for (int hard : {0, 1}) {
        SCOPED_TRACE(hard);
        SetUp();
        HardMode = hard;
        EnemySlots.kind[0] = 88;
        EnemySlots.kind[1] = 5;
        EnemySlots.kind[2] = 5;
        FieldEffect = 45;
        int fired = 0;
        for (int i = 0; i < 70; ++i) fired += Frame(45);
        EXPECT_EQ(fired, 3);
        EXPECT_EQ(EnemySlots.kind[3] == 50 && EnemySlots.kind[4] == 50, hard == 1);
        EXPECT_STREQ(BannerTextJp, "ファフニールビットシステム");
    }
}

TEST_F(BossSkills, SealedDarkZapperInHardModeFiresNoNegativeDamage) {
    HardMode = 1;
    EnemySlots.sealedThisCycle[0] = 1;
    ExecuteEnemySkill(0, 41, 0, 0, 0, 90);
    int n = 0;
    for (int b = 0; b < kBulletSlots; ++b) {
        if (BulletPool.kind[b] == 0) continue;
        ++n;
        EXPECT_EQ(BulletPool.damage[b], 2);
    }
    EXPECT_EQ(n, 3);
}

TEST_F(BossSkills, WindWheelFiresOneVolleyPerDifficulty) {
    struct Case {
        int hard, bullets;
        std::int32_t damage;
    };
    for (const Case& c : {Case{0, 6 * 6, 5}, Case{1, 15 * 6, 10}}) {
        SCOPED_TRACE(c.hard);
        SetUp();
        HardMode = c.hard;
        int fired = 0;
        std::int32_t damage = 0;
        for (int i = 0; i < 60; ++i) {
            ExecuteEnemySkill(0, 21, 0, 0, 0, 90);
            if (BulletPool.kind[0] > 0) damage = BulletPool.damage[0];
            fired += TakeBullets();
            FramePhase = static_cast<float>(i + 1);
        }
        EXPECT_EQ(fired, c.bullets);
        EXPECT_EQ(damage, c.damage);
    }
}

}  // namespace
