// The boss attack phases: skill choice by action code, HP thresholds, summons, the circling
// run, the own volleys at their listed frames, and the seal card against a running skill.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/boss_phases.h"
#include "combat/bullet_kinds.h"
#include "combat/combat_state.h"
#include "combat/particle_kinds.h"
#include "core/settings_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_state.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "support/game_state.h"

namespace {

class BossPhases : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        EnemyWorkPosition = {};
        frame = {};
    }
    // Slot 0 holds `kind` with the attack table's current entry `act`, in motion state m.
    void Boss(std::int32_t kind, std::int32_t act, std::int32_t m, std::int32_t hp = 1000) {
        EnemySlots.kind[0] = kind;
        EnemySlots.hp[0] = hp;
        EnemySlots.maxHp[0] = 1000;
        EnemySlots.attackTable[0][0] = act;
        EnemySlots.attackIndex[0] = 0;
        frame.motionState = m;
    }
    // One frame of the phase rules with the frame counter and FramePhase stepping on.
    int Step() {
        RunBossAttackPhases(0, frame);
        ++EnemySlots.frameCounter[0];
        FramePhase = static_cast<float>((static_cast<int>(FramePhase) + 1) % 60);
        int n = 0;
        for (int b = 0; b < kBulletSlots; ++b) n += BulletPool.kind[b] > 0 ? 1 : 0;
        BulletPool = {};
        return n;
    }
    void PasteSealCard(int position) {
        EnemySlots.cardQueue[0][0][position] = 47;
        frame.cards.card47 = static_cast<std::int8_t>(position);
    }
    EnemyFrameLocals frame;
};

TEST_F(BossPhases, OtherKindsAndBadSlotsDoNothing) {
    Boss(5, 5, 2);
    RunBossAttackPhases(0, frame);
    RunBossAttackPhases(-1, frame);
    RunBossAttackPhases(10, frame);
    EXPECT_EQ(FieldEffect, 0);
    EXPECT_EQ(EnemySlots.attackUsed[0], 0);
    EXPECT_TRUE(IsBossPhaseKind(88));
    EXPECT_FALSE(IsBossPhaseKind(85));
}

// The card user (kind 83): his fifth action starts the ice crash early in the second and the
// fire bowl late; his seventh calls a little dryad into slot 2, else a green gel into slot 1,
// else, with the two of them there, the undine they are sacrificed to; a skill that runs
// blocks a new choice, and the summons come at the field timer's 55.
TEST_F(BossPhases, TheCardUserChoosesHisFieldSkillBySecondAndBySummonedHelpers) {
    struct Case {
        const char* what;
        std::int32_t act, motion;
        float phase;
        std::int32_t slot1, slot2, running;
        std::int32_t field;   // FieldEffect after the frame
        const char* notice;   // nullptr: none
        std::int32_t summoned;
        Vec3 at;
    };
    const char* dryad = "　プチドリアード召喚　";
    const char* gel = "　グリーンゲル召喚　";
    const char* undine = "２体生贄にウンディーネ召喚";
    const Case cases[] = {
        {"fifth action early", 5, 2, 10.0f, 0, 0, 0, 6, nullptr, 0, {}},
        {"fifth action late", 5, 2, 40.0f, 0, 0, 0, 5, nullptr, 0, {}},
        {"fifth action, not attacking", 5, 3, 10.0f, 0, 0, 0, 0, nullptr, 0, {}},
        {"seventh, nobody there", 7, 2, 10.0f, 0, 0, 0, 2, dryad, 21, {0.0f, 0.0f, 500.0f}},
        {"seventh, the dryad there", 7, 2, 10.0f, 0, 21, 0, 1, gel, 6, {500.0f, 0.0f, 0.0f}},
        {"seventh, gel and dryad", 7, 2, 10.0f, 6, 21, 0, 3, undine, 35, {0.0f, 0.0f, 0.0f}},
        {"seventh, dryad and gel", 7, 2, 10.0f, 21, 6, 0, 3, undine, 35, {0.0f, 0.0f, 0.0f}},
        {"seventh, two gels", 7, 2, 10.0f, 6, 6, 0, 0, nullptr, 0, {}},
        {"seventh while a skill runs", 7, 2, 10.0f, 0, 0, 5, 5, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Boss(83, c.act, c.motion);
        EnemySlots.kind[1] = c.slot1;
        EnemySlots.kind[2] = c.slot2;
        FieldEffect = c.running;
        FramePhase = c.phase;
        Step();
        EXPECT_EQ(FieldEffect, c.field);
        bool noticed = false;
        for (int i = 0; i < kNoticeBannerSlots; ++i)
            noticed = noticed || (NoticeBanners.timer[i] != 0 && c.notice != nullptr &&
                                  std::string(NoticeBanners.text[i]) == c.notice);
        EXPECT_EQ(noticed, c.notice != nullptr);
        if (c.summoned == 0) continue;
        FieldEffectTimer = 55;
        Step();
        int found = -1;
        for (int slot = 1; slot < kEnemySlotCount; ++slot)
            if (EnemySlots.kind[slot] == c.summoned && EnemySlots.x[slot] == c.at.x && EnemySlots.z[slot] == c.at.z)
                found = slot;
        EXPECT_GE(found, 0) << "kind " << c.summoned;
    }
}

TEST_F(BossPhases, SummonerCallsHelpersAtItsHpThresholds) {
    Boss(87, 0, 3, 950);
    Step();
    EXPECT_EQ(SkillUseCounters[0], 0);

    EnemySlots.hp[0] = 899;
    Step();
    EXPECT_EQ(SkillUseCounters[0], 1);
    EXPECT_EQ(EnemySlots.kind[1], 19);
    EXPECT_STREQ(BannerTextJp, "　三日月姉様を召喚　");
    Step();
    EXPECT_EQ(EnemySlots.kind[2], 0);  // once only

    EnemySlots.hp[0] = 299;
    frame.motionState = 2;  // only while moving
    Step();
    EXPECT_EQ(SkillUseCounters[0], 1);
    frame.motionState = 3;
    Step();
    EXPECT_EQ(SkillUseCounters[0], 2);
    EXPECT_EQ(EnemySlots.kind[2], 47);
    EXPECT_EQ(EnemySlots.kind[3], 47);
    EXPECT_EQ(EnemySlots.sealTimer[0], 240);
    EXPECT_STREQ(BannerTextJp, "　邪悪な何かが現れた！　");
}

TEST_F(BossPhases, SummonerStartsItsImpactAndRunsItWhileTheFieldHoldsIt) {
    Boss(87, 5, 2);
    Step();
    EXPECT_EQ(FieldEffect, 10);
    EXPECT_EQ(FieldEffectTimer, 0);
    EXPECT_EQ(EnemySlots.attackUsed[0], 1);
    EXPECT_EQ(EnemySlots.skillTimer[0], 180);
    // Another entry does not replace a running skill.
    EnemySlots.attackTable[0][0] = 6;
    Step();
    EXPECT_EQ(FieldEffect, 10);
}

TEST_F(BossPhases, TwinElementBossChoosesBySteps) {
    struct Case {
        std::int32_t hp;
        float distance;  // to the heroine along x
        std::int32_t skill, timer;
    };
    const Case cases[] = {
        {400, 500.0f, 12, -30},  {400, 1500.0f, 14, -60},  {800, 500.0f, 13, 0},
        {800, 2000.0f, 15, -30}, {700, 3000.0f, 28, 0},    {800, 4000.0f, 13, 0},
        {200, 4000.0f, 28, 0},   {300, 4000.0f, 14, -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp * 10000 + static_cast<int>(c.distance));
        SetUp();
        Boss(78, 5, 2, c.hp);
        PlayerFramePosition = Vec3{c.distance, 0.0f, 0.0f};
        RunBossAttackPhases(0, frame);
        EXPECT_EQ(FieldEffect, c.skill);
        EXPECT_EQ(FieldEffectTimer, c.timer);
    }
}

TEST_F(BossPhases, LeafFallStartsAtFrame5AndFiresEveryFifthPhase) {
    Boss(82, 5, 2);
    int before = 0;
    for (int i = 0; i < 5; ++i) before += Step();
    EXPECT_EQ(before, 0);
    EXPECT_EQ(EnemySlots.attackUsed[0], 0);
    const int atStart = Step();  // fc 5 and phase 5
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(EnemySlots.namedAttackActive[0], 2);
    EXPECT_STREQ(NoticeBanners.text[0], "　　　百年舞落ち葉　　　");
    int fired = 0;
    for (int i = 6; i < 60; ++i) fired += Step();
    EXPECT_EQ(fired, 2 * 10);  // phases 10, 15, ..., 55
}

TEST_F(BossPhases, GomoryReflectsWhenThreeCardShotsFlyAndKeepsItsStep) {
    Boss(89, 5, 2);
    ShotPool.kind[0] = 53;
    ShotPool.kind[1] = 54;
    ShotPool.kind[2] = 53;
    RunBossAttackPhases(0, frame);
    EXPECT_EQ(FieldEffect, 96);
    EXPECT_EQ(SkillUseCounters[0], 0);

    SetUp();
    Boss(89, 5, 2);
    ShotPool.kind[0] = 53;
    RunBossAttackPhases(0, frame);
    EXPECT_EQ(FieldEffect, 95);
    EXPECT_EQ(SkillUseCounters[0], 1);
    EXPECT_FLOAT_EQ(frame.verticalSpeed, 56.0f);
    EXPECT_EQ(EnemySlots.airborne[0], 1);
}

TEST_F(BossPhases, SealCardCancelsTheTorchCardsOnTheNextFrame) {
    Boss(91, 5, 2);
    FramePhase = 45.0f;
    EnemySlots.motionFrames[0][4] = 20;
    Step();
    EXPECT_EQ(FieldEffect, 29);
    EXPECT_EQ(EnemySlots.skillTimer[0], 120);
    PasteSealCard(3);
    Step();
    EXPECT_EQ(FieldEffect, 0);
    EXPECT_EQ(FieldEffectTimer, 0);
    EXPECT_EQ(EnemySlots.skillTimer[0], 0);
    EXPECT_EQ(frame.motionState, 4);
    EXPECT_EQ(EnemySlots.holdTimer[0], 20);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][3], 1);  // the card is used up
}

TEST_F(BossPhases, FoxSkillsEndAsSoonAsTheCycleMovesOn) {
    Boss(92, 6, 2);
    Step();
    EXPECT_EQ(FieldEffect, 26);
    EnemySlots.attackTable[0][0] = 0;
    Step();
    EXPECT_EQ(FieldEffect, 0);
}

TEST_F(BossPhases, HighSpeedRunLastsFourTurnsOrEndsAtATurnWhenSealed) {
    for (bool seal : {false, true}) {
        SCOPED_TRACE(seal);
        SetUp();
        Boss(86, 7, 3, 300);
        EnemySlots.attackPower[0] = 7;
        Step();
        ASSERT_EQ(SkillUseCounters[0], 1);
        frame.motionState = 0;
        if (seal) PasteSealCard(0);
        int frames = 1;
        while (SkillUseCounters[0] == 1 && frames < 1000) {
            Step();
            ++frames;
            const float r = std::hypot(frame.position.x, frame.position.z);
            EXPECT_NEAR(r, 3500.0f, 0.5f);
        }
        EXPECT_EQ(frames, seal ? 72 : 4 * 72);
        EXPECT_EQ(static_cast<std::int8_t>(EnemySlots.attackUsed[0]), -1);
        EXPECT_EQ(frame.motionState, seal ? 4 : 0);  // the seal also makes it reel
    }
}

// ---- kind 86 -------------------------------------------------------------------------------

TEST_F(BossPhases, BuneStartsItsHeatBeamOnceAFreeCycleAndSealsTheCycle) {
    Boss(86, 5, 2);
    PasteSealCard(2);
    RunBossAttackPhases(0, frame);
    EXPECT_EQ(FieldEffect, 36);
    EXPECT_EQ(EnemySlots.sealedThisCycle[0], 1);
    EXPECT_EQ(EnemySlots.cardQueue[0][0][2], 1);
    EXPECT_STREQ(NoticeBanners.text[0], "　　　ヒートビーム　　　");
    // The beam leaves from 1200 above the working position.
    ASSERT_GT(BulletPool.kind[0], 0);
    EXPECT_FLOAT_EQ(BulletPool.y[0], 1200.0f);

    // A cycle that has used its attack starts nothing.
    SetUp();
    Boss(86, 5, 2);
    EnemySlots.attackUsed[0] = 1;
    RunBossAttackPhases(0, frame);
    EXPECT_EQ(FieldEffect, 0);
}

// The thunder volleys of entry 6: the wall while counter 0 is 0 (from frame 20, every third
// phase, every twelfth when sealed; in hard mode every frame, none when sealed), then the
// aimed volley from frame 20 once the high-speed run has set it to 1.
TEST_F(BossPhases, BunesThunderVolleysStartAndFireOnTheirFrames) {
    struct Case {
        const char* what;
        std::int32_t counter;
        bool hard, sealed;
        int startFrame, bullets, firstFrame;
        std::int32_t damage;
        float y;
        std::int32_t subKind;
        const char* notice;
    };
    const Case cases[] = {
        {"wall", 0, false, false, 5, 7, 21, 9, 50.0f, 3, "　　サンダーウォール　　"},
        {"sealed wall", 0, false, true, 5, 2, 24, 9, 50.0f, 3, "　　サンダーウォール　　"},
        {"hard wall", 0, true, false, 5, 20, 20, 18, 50.0f, 3, "　　サンダーウォール　　"},
        {"sealed hard wall", 0, true, true, 5, 0, -1, 0, 0.0f, 0, "　　サンダーウォール　　"},
        {"aimed volley", 1, false, false, 20, 7, 21, 7, 1200.0f, 1, "　　これはどうかしら？　"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Boss(86, 6, 2);
        SkillUseCounters[0] = c.counter;
        HardMode = c.hard ? 1 : 0;
        if (c.sealed) PasteSealCard(1);
        int startFrame = -1, bullets = 0, firstFrame = -1;
        std::int32_t damage = 0, subKind = 0, sound = 0;
        float y = 0.0f;
        for (int fc = 0; fc < 40; ++fc) {
            SoundEffectRequest = 0;
            RunBossAttackPhases(0, frame);
            if (startFrame < 0 && EnemySlots.namedAttackActive[0] > 0) startFrame = fc;
            for (int b = 0; b < kBulletSlots; ++b) {
                // Counter 0 at 1 is also the high-speed run, which leaves flashes behind.
                if (BulletPool.kind[b] <= 0 || BulletPool.kind[b] == BulletKindNumber(BulletKind::Flash)) continue;
                if (firstFrame < 0) {
                    firstFrame = fc;
                    damage = BulletPool.damage[b];
                    subKind = BulletPool.subKind[b];
                    y = BulletPool.y[b];
                    sound = SoundEffectRequest;
                }
                ++bullets;
            }
            BulletPool = {};
            ++EnemySlots.frameCounter[0];
            FramePhase = static_cast<float>(fc + 1);
        }
        EXPECT_EQ(startFrame, c.startFrame);
        EXPECT_EQ(bullets, c.bullets);
        EXPECT_EQ(firstFrame, c.firstFrame);
        EXPECT_EQ(damage, c.damage);
        EXPECT_FLOAT_EQ(y, c.y);
        EXPECT_EQ(subKind, c.subKind);
        EXPECT_EQ(sound, c.bullets > 0 && !c.hard ? 28 : 0);
        EXPECT_STREQ(NoticeBanners.text[0], c.notice);
        // The wall is announced by a warning sigil where it stands.
        EXPECT_EQ(ParticlePool.kind[0], c.counter == 0 ? ParticleKindNumber(ParticleKind::WarningSigil) : 0);
    }
}

// Entry 7 while standing: with a helper's slot free, the friend between 40 % and 60 % of its
// HP, the avatar between 60 % and 90 %.
TEST_F(BossPhases, BuneCallsItsHelpersByItsHpWhileAHelpersSlotIsFree) {
    struct Case {
        std::int32_t hp, kind1, kind2, m;
        const char* notice;
    };
    const char* kFriend = "　　フレンド召喚　　";
    const char* kAvatar = "　　アバター召喚　　";
    const Case cases[] = {
        {400, 0, 0, 3, kFriend}, {599, 0, 0, 3, kFriend}, {600, 0, 0, 3, kAvatar},
        {899, 0, 0, 3, kAvatar}, {900, 0, 0, 3, ""},      {500, 5, 0, 3, kFriend},
        {500, 0, 5, 3, kFriend}, {500, 5, 5, 3, ""},      {500, 0, 0, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.hp << " helpers " << c.kind1 << "," << c.kind2
                                        << " m " << c.m);
        SetUp();
        Boss(86, 7, c.m, c.hp);
        EnemySlots.kind[1] = c.kind1;
        EnemySlots.kind[2] = c.kind2;
        RunBossAttackPhases(0, frame);
        EXPECT_STREQ(NoticeBanners.text[0], c.notice);
        EXPECT_EQ(SkillUseCounters[0], 0);
    }
}

TEST_F(BossPhases, BunesHighSpeedRunStartsBelow40PercentAndEndsWithASmallWhirl) {
    SetLanguage(LanguageId::English);
    Boss(86, 7, 3, 399);
    EnemySlots.attackPower[0] = 7;
    RunBossAttackPhases(0, frame);
    ASSERT_EQ(SkillUseCounters[0], 1);
    EXPECT_EQ(SkillUseCounters[1], 6);  // starts at 1 and turns 5 in the same frame
    EXPECT_EQ(SkillUseCounters[2], 0);
    EXPECT_STREQ(NoticeBanners.text[0], "High speed movement");
    EXPECT_EQ(ParticlePool.kind[0], ParticleKindNumber(ParticleKind::Whirl));  // 250 above where it stood
    EXPECT_FLOAT_EQ(ParticlePool.y[0], 250.0f);
    EXPECT_NEAR(frame.position.x, 3500.0f * std::cos(6.0f * kDegToRad), 0.01f);
    EXPECT_NEAR(frame.position.z, 3500.0f * std::sin(6.0f * kDegToRad), 0.01f);
    // It leaves a flash of its attack power 50 above each place it passes.
    ASSERT_GT(BulletPool.kind[0], 0);
    EXPECT_EQ(BulletPool.damage[0], 7);
    EXPECT_FLOAT_EQ(BulletPool.y[0], 50.0f);
    EXPECT_EQ(BulletPool.subKind[0], -1);

    // At 40 % it stays.
    SetUp();
    Boss(86, 7, 3, 400);
    RunBossAttackPhases(0, frame);
    EXPECT_EQ(SkillUseCounters[0], 0);

    // Past its fourth turn it stops with a small whirl 50 above where it is.
    SetUp();
    Boss(86, 0, 0);
    SkillUseCounters[0] = 1;
    SkillUseCounters[1] = 100;
    SkillUseCounters[2] = 4;
    frame.position = Vec3{10.0f, 20.0f, 30.0f};
    RunBossAttackPhases(0, frame);
    EXPECT_EQ(SkillUseCounters[0], 0);
    EXPECT_EQ(static_cast<std::int8_t>(EnemySlots.attackUsed[0]), -1);
    EXPECT_EQ(ParticlePool.kind[0], ParticleKindNumber(ParticleKind::SmallWhirl));
    EXPECT_FLOAT_EQ(ParticlePool.x[0], 10.0f);
    EXPECT_FLOAT_EQ(ParticlePool.y[0], 70.0f);
}

TEST_F(BossPhases, TalkingCharacterNeverLeavesItsSpot) {
    Boss(96, 0, 3);
    frame.oldPosition = Vec3{100.0f, 0.0f, 200.0f};
    frame.position = Vec3{900.0f, 30.0f, -400.0f};
    FramePhase = 3.0f;
    RunBossAttackPhases(0, frame);
    EXPECT_FLOAT_EQ(frame.position.x, 100.0f);
    EXPECT_FLOAT_EQ(frame.position.z, 200.0f);
    EXPECT_FLOAT_EQ(frame.position.y, 30.0f);
    EXPECT_EQ(BannerTimer, 90);
}

TEST_F(BossPhases, WindBossRewritesItsTableAndServesTheTeleport) {
    Boss(84, 0, 3, 790);
    EnemySlots.kind[1] = 5;
    SkillUseCounters[2] = 5;
    PlayerFramePosition = Vec3{10.0f, 20.0f, 30.0f};
    RunBossAttackPhases(0, frame);
    EXPECT_EQ(SkillUseCounters[0], 1);
    EXPECT_EQ(SkillUseCounters[2], 0);
    EXPECT_FLOAT_EQ(frame.position.y, 520.0f);
    const std::int32_t expected[5] = {2, 3, 0, 5, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(EnemySlots.attackTable[0][i], expected[i]);
    EXPECT_STREQ(NoticeBanners.text[0], "ほう？　やるやないか！");
}

}  // namespace
