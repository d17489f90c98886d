// The enemy frame: separation, pushes, the heroine's body, collision with a stage model, the
// room limits, death with its payout, poison and motion expiry.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "combat/combat_state.h"
#include "combat/enemy_frame.h"
#include "combat/enemy_spawning.h"
#include "combat/particle_kinds.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "support/fixtures.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"

namespace {

// The fixtures' floor of 10000 x 10000 at y 0 facing up, and a wall across it at x 1000 facing -x.
constexpr const char* kWallObject = R"(Object "wall" {
	depth 0
	visible 15
	vertex 4 {
		1000.0000 0.0000 -5000.0000
		1000.0000 2000.0000 -5000.0000
		1000.0000 2000.0000 5000.0000
		1000.0000 0.0000 5000.0000
	}
	face 2 {
		3 V(0 1 2) M(0)
		3 V(0 2 3) M(0)
	}
}
)";

std::string FloorWithWall() {
    std::string text = kFloorStageMqo;
    text.insert(text.rfind("Eof"), kWallObject);
    return text;
}
const std::string kStageText = FloorWithWall();

class EnemyFrame : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteAllModels();
        SetGameFolder(folder.path().string().c_str());
        ResetGameState();
        FramePhase = 1.0f;
        PlayerFramePosition = Vec3{20000.0f, 0.0f, 20000.0f};
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    int Place(std::int32_t kind, float x, float y, float z) {
        const int slot = SpawnEnemy(kind, x, y, z, 0);
        EXPECT_GE(slot, 0);
        return slot;
    }
    void LoadStage() {
        folder.write("map/stage.mqo", kStageText);
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        SetupModelCollision(AreaModelHandles.stage, -1);
    }
    Vec3 At(int slot) const { return CharacterTransforms.position[slot]; }
    TempFolder folder;
};

int CountDrops(std::int32_t kind) {
    int n = 0;
    for (std::int32_t k : DropPool.kind) n += k == kind ? 1 : 0;
    return n;
}

std::int32_t CoinTotal() {
    std::int32_t total = 0;
    for (int d = 0; d < kDropSlots; ++d)
        if (DropPool.kind[d] == 1) total += DropPool.item[d];
    return total;
}

TEST_F(EnemyFrame, OverlappingEnemiesMoveApart) {
    const int a = Place(1, 0.0f, 0.0f, 0.0f);
    const int b = Place(1, 100.0f, 0.0f, 100.0f);
    UpdateEnemy(0.0f, 0.0f, 0.0f, a);
    UpdateEnemy(0.0f, 0.0f, 0.0f, b);
    EXPECT_FLOAT_EQ(At(a).x, -15.0f);
    EXPECT_FLOAT_EQ(At(a).z, -15.0f);
    EXPECT_FLOAT_EQ(At(b).x, 115.0f);
    EXPECT_FLOAT_EQ(At(b).z, 115.0f);
    EXPECT_EQ(EnemySlots.pendingDamage[a], 0);
    // Far apart nothing happens.
    const int c = Place(1, 3000.0f, 0.0f, 0.0f);
    UpdateEnemy(0.0f, 0.0f, 0.0f, c);
    EXPECT_FLOAT_EQ(At(c).x, 3000.0f);
}

TEST_F(EnemyFrame, PushedEnemyPassesThePushOn) {
    struct Case {
        std::int32_t raceA, raceB;
        std::int32_t damageA, damageB;
        float pushB, pushLeftA;
        std::uint8_t airborneA;
        float angleA;
    };
    // Both solid: both take 5 and A is thrown up; A of race 0 passes the push and stops; B of
    // race 0 turns A's push around.
    const Case cases[] = {{2, 2, 5, 5, 80.0f, 8.0f, 1, 90.0f},
                          {0, 2, 0, 0, 80.0f, 0.0f, 0, 90.0f},
                          {2, 0, 0, 0, 0.0f, 8.0f, 0, 270.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("races " + std::to_string(c.raceA) + "," + std::to_string(c.raceB));
        EnemySlots = {};
        CharacterTransforms = {};
        const int a = Place(1, 0.0f, 0.0f, 0.0f);
        const int b = Place(1, 300.0f, 0.0f, 0.0f);
        EnemySlots.race[a] = c.raceA;
        EnemySlots.race[b] = c.raceB;
        EnemySlots.pushSpeed[a] = 10.0f;
        EnemySlots.pushAngle[a] = 90.0f;   // toward +x
        const std::int32_t hpA = EnemySlots.hp[a];
        UpdateEnemy(0.0f, 0.0f, 0.0f, a);
        // A's own frame takes its queued damage at once; B's waits for B's frame.
        EXPECT_EQ(hpA - EnemySlots.hp[a], c.damageA);
        EXPECT_EQ(EnemySlots.pendingDamage[a], 0);
        EXPECT_EQ(EnemySlots.pendingDamage[b], c.damageB);
        EXPECT_FLOAT_EQ(EnemySlots.pushSpeed[b], c.pushB);
        EXPECT_FLOAT_EQ(EnemySlots.pushSpeed[a], c.pushLeftA);
        EXPECT_EQ(EnemySlots.airborne[a], c.airborneA);
        EXPECT_FLOAT_EQ(EnemySlots.pushAngle[a], c.angleA);
    }
}

TEST_F(EnemyFrame, PushDecayAndGravityWithAndWithoutCard48) {
    const int slot = Place(1, 0.0f, 1000.0f, 0.0f);
    EnemySlots.pushSpeed[slot] = 20.0f;
    EnemySlots.airborne[slot] = 1;
    CharacterSlots.verticalSpeed[slot] = 0.0f;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_FLOAT_EQ(EnemySlots.pushSpeed[slot], 18.0f);
    EXPECT_FLOAT_EQ(CharacterSlots.verticalSpeed[slot], -2.0f);

    EnemySlots.cardQueue[slot][0][3] = 48;
    FramePhase = 1.0f;   // odd: only the base loss
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_FLOAT_EQ(EnemySlots.pushSpeed[slot], 17.0f);
    EXPECT_FLOAT_EQ(CharacterSlots.verticalSpeed[slot], -3.0f);
    FramePhase = 2.0f;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_FLOAT_EQ(EnemySlots.pushSpeed[slot], 15.0f);

    CharacterSlots.verticalSpeed[slot] = -49.5f;   // the fall is held at -50
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_FLOAT_EQ(CharacterSlots.verticalSpeed[slot], -50.0f);

    CharacterSlots.verticalSpeed[slot] = 1.0f;   // under card 48 it would come to rest at 0
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_FLOAT_EQ(CharacterSlots.verticalSpeed[slot], -1.0f);
}

TEST_F(EnemyFrame, EnemyCannotWalkIntoTheHeroine) {
    const int slot = Place(1, 0.0f, 0.0f, 0.0f);
    PlayerFramePosition = Vec3{300.0f, 0.0f, 0.0f};
    UpdateEnemy(50.0f, 0.0f, 0.0f, slot);   // closer while the bodies overlap
    EXPECT_FLOAT_EQ(At(slot).x, 0.0f);
    UpdateEnemy(-50.0f, 0.0f, 0.0f, slot);  // away is allowed
    EXPECT_FLOAT_EQ(At(slot).x, -50.0f);
    PlayerFramePosition = Vec3{300.0f, 2000.0f, 0.0f};   // above the body: no block
    UpdateEnemy(50.0f, 0.0f, 0.0f, slot);
    EXPECT_FLOAT_EQ(At(slot).x, 0.0f);
}

TEST_F(EnemyFrame, SlidesAlongAStageWallAndStandsOnItsFloor) {
    LoadStage();
    const int slot = Place(1, 700.0f, 0.0f, 0.0f);
    UpdateEnemy(200.0f, 0.0f, 200.0f, slot);   // into the wall at x 1000, slanting
    EXPECT_NEAR(At(slot).x, 700.0f, 1e-3f);
    EXPECT_NEAR(At(slot).z, 200.0f, 1e-3f);
    EXPECT_NEAR(At(slot).y, 0.0f, 1e-3f);
    EXPECT_EQ(EnemySlots.airborne[slot], 0);

    // Standing a little above the floor snaps onto it; far above it starts falling.
    const int high = Place(1, -2000.0f, 30.0f, 0.0f);
    UpdateEnemy(0.0f, 0.0f, 0.0f, high);
    EXPECT_NEAR(At(high).y, 0.0f, 1e-3f);
    const int air = Place(1, -3000.0f, 300.0f, 0.0f);
    UpdateEnemy(0.0f, 0.0f, 0.0f, air);
    EXPECT_EQ(EnemySlots.airborne[air], 1);
    EXPECT_FLOAT_EQ(CharacterSlots.verticalSpeed[air], 20.0f);   // the ledge hop
    for (int i = 0; i < 60 && EnemySlots.airborne[air] == 1; ++i) UpdateEnemy(0.0f, 0.0f, 0.0f, air);
    EXPECT_EQ(EnemySlots.airborne[air], 0);
    EXPECT_NEAR(At(air).y, 0.0f, 1e-3f);
}

TEST_F(EnemyFrame, PushedIntoAWallStopsAndTakesDamage) {
    LoadStage();
    struct Case {
        std::int32_t race;
        std::uint8_t nullifies;
        std::int32_t damage;
    };
    // Already against the wall and pushed on into it.
    for (const Case& c : {Case{2, 0, 2}, Case{0, 0, 0}, Case{2, 1, 0}}) {
        EnemySlots = {};
        const int slot = Place(1, 810.0f, 0.0f, 0.0f);
        EnemySlots.race[slot] = c.race;
        if (c.nullifies) EnemySlots.affinity[slot][0] = 100;
        EnemySlots.pushSpeed[slot] = 30.0f;
        EnemySlots.pushAngle[slot] = 90.0f;
        const std::int32_t hp = EnemySlots.hp[slot];
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_FLOAT_EQ(EnemySlots.pushSpeed[slot], 0.0f);
        EXPECT_NEAR(At(slot).x, 810.0f, 1e-3f);
        EXPECT_EQ(hp - EnemySlots.hp[slot], c.damage) << c.race;  // queued and taken this frame
    }
}

TEST_F(EnemyFrame, StandingInAWallIsPushedAlongItsNormalFiveAPassOrFifteenWhenAroused) {
    LoadStage();
    struct Case {
        std::int32_t arousal;
        float x;
    };
    // The body (radius 200) stands 150 into the wall at x 1000; all sixteen passes push it,
    // 5 units each (15 when aroused), and it still touches the wall after them.
    for (const Case& c : {Case{0, 930.0f}, Case{1, 1090.0f}}) {
        SCOPED_TRACE(testing::Message() << "arousal " << c.arousal);
        EnemySlots = {};
        ArousalActive = c.arousal;
        const int slot = Place(1, 850.0f, 0.0f, 0.0f);
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_NEAR(At(slot).x, c.x, 1e-3f);
        EXPECT_NEAR(At(slot).z, 0.0f, 1e-3f);
    }
    // Pushed toward the wall without reaching it, it keeps its push.
    EnemySlots = {};
    ArousalActive = 0;
    const int slot = Place(1, 700.0f, 0.0f, 0.0f);
    EnemySlots.pushSpeed[slot] = 30.0f;
    EnemySlots.pushAngle[slot] = 90.0f;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_NEAR(At(slot).x, 730.0f, 1e-3f);
    EXPECT_FLOAT_EQ(EnemySlots.pushSpeed[slot], 28.0f);
}

TEST_F(EnemyFrame, AGroundedEnemySnapsDownToFortyAboveTheFloorAndFallsFromHigher) {
    LoadStage();
    struct Case {
        float y, endY;
        std::uint8_t airborne;
        float verticalSpeed;
    };
    for (const Case& c : {Case{35.0f, 0.0f, 0, 0.0f}, Case{45.0f, 45.0f, 1, 20.0f}}) {
        SCOPED_TRACE(testing::Message() << "y " << c.y);
        EnemySlots = {};
        const int slot = Place(1, -2000.0f, c.y, 0.0f);
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_NEAR(At(slot).y, c.endY, 1e-3f);
        EXPECT_EQ(EnemySlots.airborne[slot], c.airborne);
        EXPECT_FLOAT_EQ(CharacterSlots.verticalSpeed[slot], c.verticalSpeed);
    }
}

// A roof of 10000 x 10000 at y 600 facing down, for the floor stage.
constexpr const char* kRoofObject = R"(Object "roof" {
	depth 0
	visible 15
	vertex 4 {
		-5000.0000 600.0000 -5000.0000
		5000.0000 600.0000 -5000.0000
		5000.0000 600.0000 5000.0000
		-5000.0000 600.0000 5000.0000
	}
	face 2 {
		3 V(0 1 2) M(0)
		3 V(0 2 3) M(0)
	}
}
)";

TEST_F(EnemyFrame, ARisingEnemyBouncesOffTheRoof) {
    std::string roofed = kFloorStageMqo;
    roofed.insert(roofed.rfind("Eof"), kRoofObject);
    folder.write("map/roofed.mqo", roofed);
    AreaModelHandles.stage = LoadModelFile(".\\map\\roofed.mqo");
    ASSERT_NE(AreaModelHandles.stage, -1);
    SetupModelCollision(AreaModelHandles.stage, -1);
    const int slot = Place(1, 0.0f, 150.0f, 0.0f);
    EnemySlots.airborne[slot] = 1;
    CharacterSlots.verticalSpeed[slot] = 64.0f;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    // Risen to 214 (after gravity, speed 62), its head would pass the roof at 600: it is
    // put under the roof and its speed turned downward.
    EXPECT_NEAR(At(slot).y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(CharacterSlots.verticalSpeed[slot], -62.0f);
    EXPECT_EQ(EnemySlots.airborne[slot], 1);
}

TEST_F(EnemyFrame, RoomLimitsAndFixedKinds) {
    RoomLimits[3] = 1000.0f;
    RoomLimits[4] = 1000.0f;
    RoomLimits[5] = 1000.0f;
    RoomLimits[6] = 1000.0f;
    const int walker = Place(1, 990.0f, 0.0f, 990.0f);
    UpdateEnemy(50.0f, 0.0f, 50.0f, walker);
    EXPECT_FLOAT_EQ(At(walker).x, 1000.0f);
    EXPECT_FLOAT_EQ(At(walker).z, 1000.0f);
    const int queen = Place(88, -3000.0f, 0.0f, 990.0f);   // may pass the z maximum
    UpdateEnemy(0.0f, 0.0f, 50.0f, queen);
    EXPECT_FLOAT_EQ(At(queen).x, -1000.0f);
    EXPECT_FLOAT_EQ(At(queen).z, 1040.0f);
    WallMethod = 20;   // only the all-kinds clamp applies now
    const int story = Place(121, 3000.0f, 0.0f, -3000.0f);
    UpdateEnemy(10.0f, 0.0f, 0.0f, story);
    EXPECT_FLOAT_EQ(At(story).x, 3010.0f);
    const int fixed = Place(53, 0.0f, 0.0f, -500.0f);
    EnemySlots.pushSpeed[fixed] = 40.0f;
    UpdateEnemy(30.0f, 0.0f, 30.0f, fixed);
    EXPECT_FLOAT_EQ(At(fixed).x, 0.0f);
    EXPECT_FLOAT_EQ(At(fixed).z, -500.0f);
    // Large enemies stand no lower than the room's large-enemy floor.
    RoomLimits[0] = 200.0f;
    const int large = Place(88, 0.0f, 100.0f, 2000.0f);
    UpdateEnemy(0.0f, 0.0f, 0.0f, large);
    EXPECT_FLOAT_EQ(At(large).y, 200.0f);
}

TEST_F(EnemyFrame, DeathPaysOutAndFreesTheSlot) {
    AreaObjects.wpp[4] = 39;
    PlayerHp = 3;
    WeaponStyle = 1;
    const int slot = Place(61, 100.0f, 0.0f, 100.0f);   // race 10, exp 27, motion 5 lasts 57
    EnemySlots.money[slot] = 500;
    EnemySlots.hp[slot] = 0;

    const std::array<std::int32_t, 2> cursor = RandomCursor;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    const std::array<std::int32_t, 2> after = RandomCursor;
    RandomCursor = cursor;
    RollRandomValue(32, 7);
    const std::int32_t r = RandomSlots[7];
    RandomCursor = after;

    EXPECT_EQ(CharacterSlots.motionState[slot], 5);
    EXPECT_EQ(EnemySlots.holdTimer[slot], 56);
    EXPECT_EQ(CoinTotal(), 499);
    EXPECT_EQ(CountDrops(1), 14);
    EXPECT_EQ(CountDrops(11), (r <= 10 ? 1 : 0) + (r <= 5 ? 1 : 0));
    EXPECT_EQ(CountDrops(21), r == 12 ? 1 : 0);
    EXPECT_EQ(EnemySlots.kind[slot], 61);

    int frames = 1;
    while (EnemySlots.kind[slot] != 0 && frames < 200) {
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        ++frames;
    }
    EXPECT_EQ(frames, 56);
    EXPECT_EQ(PlayerExp, 27);
    EXPECT_EQ(EnemyPunishCounts[61], 1);
    EXPECT_EQ(PlayCounters[5], 1);
    EXPECT_EQ(PlayCounterBytes[7], 1);
    EXPECT_EQ(PlayCounterBytes[8], 1);
    EXPECT_EQ(AreaObjects.wpp[4], 20);
    EXPECT_EQ(CharacterSlots.motionState[slot], 0);
    bool smoke = false;
    for (int p = 0; p < kParticleSlots; ++p) smoke = smoke || ParticlePool.kind[p] == 5;
    EXPECT_TRUE(smoke);
}

TEST_F(EnemyFrame, DeathWaitsForTheHitReactionAndTheEvent) {
    const int slot = Place(1, 0.0f, 0.0f, 0.0f);
    EnemySlots.hp[slot] = 0;
    CharacterSlots.motionState[slot] = 4;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_EQ(CharacterSlots.motionState[slot], 4);
    CharacterSlots.motionState[slot] = 0;
    EventState = 1;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_EQ(CharacterSlots.motionState[slot], 0);
    EventState = 0;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_EQ(CharacterSlots.motionState[slot], 5);
}

TEST_F(EnemyFrame, MoneyCharmDoublesMoneyAndTakesTheExperience) {
    EquipmentSets[1][5] = 890;
    const int slot = Place(61, 0.0f, 0.0f, 0.0f);
    EnemySlots.money[slot] = 4;   // doubled to 8: a 5 and four 1s
    EnemySlots.hp[slot] = 0;
    for (int i = 0; i < 100 && EnemySlots.kind[slot] != 0; ++i) UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_EQ(EnemySlots.kind[slot], 0);
    EXPECT_EQ(CoinTotal(), 9);
    EXPECT_EQ(PlayerExp, 0);
}

TEST_F(EnemyFrame, Kind85LeavesAKind98Behind) {
    // The second form takes the slot the first one frees, so a full set of slots cannot
    // lose it.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "all ten slots busy" : "free slots left");
        ResetCombatState();
        const int slot = Place(85, 400.0f, 0.0f, 400.0f);
        if (full) {
            for (int i = 1; i < kEnemySlotCount; ++i) Place(1, 5000.0f, 0.0f, 5000.0f);
        }
        EnemySlots.hp[slot] = 0;
        for (int i = 0; i < 100 && EnemySlots.kind[slot] == 85; ++i) UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_EQ(EnemySlots.kind[slot], 98);
        EXPECT_FLOAT_EQ(EnemySlots.x[slot], 400.0f);
        EXPECT_EQ(CharacterSlots.motionState[slot], 0);
        int left = 0;
        for (int i = 0; i < kEnemySlotCount; ++i) left += EnemySlots.kind[i] == 98 ? 1 : 0;
        EXPECT_EQ(left, 1);
    }
}

TEST_F(EnemyFrame, CoinBursts) {
    struct Case {
        std::int32_t amount, coins, total;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{3, 4, 4}, Case{500, 14, 499}, Case{5000, 18, 2499}, Case{0, 0, 0}}) {
        DropPool = {};
        PayOutCoinBurst(c.amount);
        EXPECT_EQ(CountDrops(1), c.coins) << c.amount;
        EXPECT_EQ(CoinTotal(), c.total) << c.amount;
    }
}

TEST_F(EnemyFrame, PoisonCostsOneHpPerCardOnPhase57) {
    struct Case {
        std::int32_t race;
        float phase;
        std::int32_t hpLeft;
    };
    for (const Case& c : {Case{2, 57.0f, 48}, Case{2, 56.0f, 50}, Case{6, 57.0f, 50}, Case{12, 57.0f, 50}}) {
        EnemySlots = {};
        const int slot = Place(2, 0.0f, 0.0f, 0.0f);
        EnemySlots.race[slot] = c.race;
        EnemySlots.cardQueue[slot][0][0] = 44;
        EnemySlots.cardQueue[slot][0][5] = 44;
        FramePhase = c.phase;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_EQ(EnemySlots.hp[slot], c.hpLeft) << c.race << " " << c.phase;
    }
}

TEST_F(EnemyFrame, MotionExpiryAndTheHoldTimer) {
    const int slot = Place(17, 0.0f, 0.0f, 0.0f);   // entry 9 is 0
    CharacterSlots.motionState[slot] = 2;
    EnemySlots.motionTimer[slot] = 2;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_EQ(CharacterSlots.motionState[slot], 3);
    EXPECT_EQ(EnemySlots.motionTimer[slot], 59);

    CharacterSlots.motionState[slot] = 8;
    EnemySlots.motionTimer[slot] = 2;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_EQ(CharacterSlots.motionState[slot], 3);
    EXPECT_EQ(EnemySlots.motionTimer[slot], 0);

    const int leaper = Place(91, 3000.0f, 0.0f, 0.0f);   // entry 9 is 29
    CharacterSlots.motionState[leaper] = 8;
    EnemySlots.motionTimer[leaper] = 2;
    UpdateEnemy(0.0f, 0.0f, 0.0f, leaper);
    EXPECT_EQ(CharacterSlots.motionState[leaper], 9);
    EXPECT_EQ(EnemySlots.motionTimer[leaper], 29);

    // A fresh cycle, so that no named attack (kind 17 leaps from frame 4 on) starts over the
    // stand the hold returns to.
    CharacterSlots.motionState[slot] = 4;
    EnemySlots.frameCounter[slot] = 0;
    EnemySlots.holdTimer[slot] = 3;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_EQ(EnemySlots.holdTimer[slot], 2);
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_EQ(EnemySlots.holdTimer[slot], 0);
    EXPECT_EQ(CharacterSlots.motionState[slot], 3);
}

TEST_F(EnemyFrame, WithoutAModelEveryTimedMotionStateEnds) {
    // The slots' motion states run on the data table's frame counts, not on the model's
    // motions, so a slot whose model cannot be read leaves each of them as usual.
    struct Case {
        std::int32_t kind;
        std::int32_t state;
    };
    const Case cases[] = {{1, 1}, {1, 2}, {1, 4}, {1, 6}, {1, 7}, {17, 8}, {91, 8}, {91, 9}, {61, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state);
        ResetCombatState();
        const int slot = Place(c.kind, 0.0f, 0.0f, 0.0f);
        ASSERT_EQ(CharacterSlots.model[slot], -1);
        CharacterSlots.motionState[slot] = c.state;
        const std::int32_t frames = std::max<std::int32_t>(EnemySlots.motionFrames[slot][c.state], 2);
        if (c.state == 4) {
            EnemySlots.holdTimer[slot] = frames;
        } else if (c.state == 5) {
            EnemySlots.hp[slot] = 0;
            CharacterSlots.motionState[slot] = 0;
        } else {
            EnemySlots.motionTimer[slot] = frames;
        }
        int left = 0;
        while (left < 400 && EnemySlots.kind[slot] == c.kind &&
               (CharacterSlots.motionState[slot] == c.state || c.state == 5)) {
            UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
            ++left;
        }
        EXPECT_LT(left, 400);
    }
}

// ---- special movement ------------------------------------------------------------------------

// Kind 95 dives for the first 40 frames of a standing cycle on entry 0: 80 a frame along
// (sin, cos) of the angle to the heroine, rising at 64 while below 3000, with an approach of
// 1; then it approaches at 30. It never stands below 2000.
TEST_F(EnemyFrame, TheGreatBirdDivesAtTheHeroineForTheFirstFortyFramesOfACycle) {
    struct Case {
        std::int32_t counter;  // the frame counter the cycle step raises by one
        float y;
        std::int32_t sound;
        bool rises;
        float heroX, heroZ;
        float approach, x, z;
    };
    // With the heroine along +z (90 degrees) the dive goes along x and the approach along z;
    // along +x (180 degrees) the dive goes along -z and the approach along x.
    const Case cases[] = {{9, 2500.0f, 38, true, 0.0f, 5000.0f, 1.0f, 80.0f, 1.0f},
                          {10, 3500.0f, 0, false, 0.0f, 5000.0f, 1.0f, 80.0f, 1.0f},
                          {38, 2500.0f, 0, true, 5000.0f, 0.0f, 1.0f, 1.0f, -80.0f},
                          {39, 2500.0f, 0, false, 0.0f, 5000.0f, 30.0f, 0.0f, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counter << " y " << c.y);
        ResetCombatState();
        SoundEffectRequest = 0;
        PlayerFramePosition = Vec3{c.heroX, 0.0f, c.heroZ};
        const int slot = Place(95, 0.0f, c.y, 0.0f);
        EnemySlots.attackTable[slot] = {};
        EnemySlots.frameCounter[slot] = c.counter;
        CharacterSlots.motionState[slot] = 3;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_EQ(SoundEffectRequest, c.sound);
        EXPECT_EQ(EnemySlots.airborne[slot], c.rises ? 1 : 0);
        if (c.rises) {
            EXPECT_FLOAT_EQ(At(slot).y, c.y + 64.0f);
        }
        EXPECT_FLOAT_EQ(EnemySlots.approachSpeed[slot], c.approach);
        // The approach is taken from where the dive left it, so it leans a little.
        EXPECT_NEAR(At(slot).x, c.x, 0.05f);
        EXPECT_NEAR(At(slot).z, c.z, 0.05f);
    }
    // On another entry it only keeps to its floor.
    ResetCombatState();
    const int slot = Place(95, 0.0f, 1500.0f, 0.0f);
    EnemySlots.attackTable[slot] = {};
    EnemySlots.attackTable[slot][0] = 1;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_FLOAT_EQ(At(slot).y, 2000.0f);
    EXPECT_FLOAT_EQ(EnemySlots.approachSpeed[slot], 0.0f);
}

// Hurting kind 95 in area 8 room 41 or kind 94 in area 5 room 41 moves the story on.
TEST_F(EnemyFrame, HurtingTheRoomsGuardianMovesTheStoryOn) {
    struct Case {
        std::int32_t kind, area, room, lost;
        std::int32_t rpgAfter, srpg10After;
    };
    const Case cases[] = {{95, 8, 41, 101, 24, 0}, {95, 8, 41, 100, 0, 0}, {95, 7, 41, 101, 0, 0},
                          {95, 8, 40, 101, 0, 0},  {94, 5, 41, 21, 0, 45}, {94, 5, 41, 20, 0, 0},
                          {94, 5, 40, 21, 0, 0},   {94, 8, 41, 101, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " area " << c.area << " room " << c.room
                                        << " lost " << c.lost);
        ResetCombatState();
        rpg = 0;
        srpg = {};
        lmap = c.area;
        smap = c.room;
        const int slot = Place(c.kind, 0.0f, 2000.0f, 0.0f);
        EnemySlots.hp[slot] = EnemySlots.maxHp[slot] - c.lost;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_EQ(rpg, c.rpgAfter);
        EXPECT_EQ(srpg[10], c.srpg10After);
    }
}

// The approach speed moves the slot toward the heroine (x by -speed × cos, z by speed × sin of
// the angle to her) except while an event runs or the slot flinches, which drop it to 0.
TEST_F(EnemyFrame, TheApproachMovesTheSlotExceptInAnEventOrAFlinch) {
    struct Case {
        std::int32_t event, flinch;
        float heroX, heroZ;
        float x, z, approachAfter;
    };
    const Case cases[] = {{0, 0, 0.0f, 5000.0f, 0.0f, 10.0f, 10.0f},
                          {0, 0, 5000.0f, 0.0f, 10.0f, 0.0f, 10.0f},
                          {1, 0, 0.0f, 5000.0f, 0.0f, 0.0f, 0.0f},
                          {0, 5, 0.0f, 5000.0f, 0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event << " flinch " << c.flinch);
        ResetCombatState();
        PlayerFramePosition = Vec3{c.heroX, 0.0f, c.heroZ};
        EventState = c.event;
        const int slot = Place(1, 0.0f, 0.0f, 0.0f);
        EnemySlots.approachSpeed[slot] = 10.0f;
        EnemySlots.flinchTimer[slot] = c.flinch;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_NEAR(At(slot).x, c.x, 1e-3f);
        EXPECT_NEAR(At(slot).z, c.z, 1e-3f);
        EXPECT_FLOAT_EQ(EnemySlots.approachSpeed[slot], c.approachAfter);
    }
}

// A push moves the slot by its speed along its push angle (0 toward -z, 90 toward +x).
TEST_F(EnemyFrame, APushMovesTheSlotAlongItsAngle) {
    struct Case {
        float angle, x, z;
    };
    for (const Case& c : {Case{0.0f, 0.0f, -20.0f}, Case{180.0f, 0.0f, 20.0f}, Case{270.0f, -20.0f, 0.0f}}) {
        SCOPED_TRACE(c.angle);
        ResetCombatState();
        const int slot = Place(1, 0.0f, 0.0f, 0.0f);
        EnemySlots.pushSpeed[slot] = 20.0f;
        EnemySlots.pushAngle[slot] = c.angle;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_NEAR(At(slot).x, c.x, 1e-3f);
        EXPECT_NEAR(At(slot).z, c.z, 1e-3f);
    }
}

// In a room whose box volumes are walls, a slot moved into a box's near face stops 150 before it,
// or steps onto its top when that is within 50 of the feet; along x the box must lie beside where
// the slot was, along z beside where the x step left it.
TEST_F(EnemyFrame, ABoxVolumeStopsASlotAtItsFaceOrLetsItStepUp) {
    struct Case {
        const char* what;
        float angle, x, z;
        std::int32_t x1, z1, x2, z2, top;
        float endX, endY, endZ;
    };
    const Case cases[] = {
        {"east into the west face", 90.0f, -60.0f, 0.0f, 100, -500, 600, 500, 300, -50.0f, 0.0f, 0.0f},
        {"west into the east face", 270.0f, 760.0f, 0.0f, 100, -500, 600, 500, 300, 750.0f, 0.0f, 0.0f},
        {"south into the north face", 180.0f, 0.0f, -60.0f, -500, 100, 500, 600, 300, 0.0f, 0.0f, -50.0f},
        {"north into the south face", 0.0f, 0.0f, 760.0f, -500, 100, 500, 600, 300, 0.0f, 0.0f, 750.0f},
        {"east onto a low top", 90.0f, -60.0f, 0.0f, 100, -500, 600, 500, 40, -40.0f, 40.0f, 0.0f},
        {"east past a box off to the side", 90.0f, -60.0f, 0.0f, 100, 400, 600, 900, 300, -40.0f, 0.0f, 0.0f},
        {"diagonally at a corner", 135.0f, -60.0f, -60.0f, 100, 100, 600, 600, 300, -45.858f, 0.0f, -50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetCombatState();
        BoxVolumes = {};
        WallMethod = WallMethodNumber(WallMethodKind::AreaGrids);
        BoxVolumes.count = 1;
        BoxVolumes.kind[0] = 1;
        BoxVolumes.x1[0] = c.x1;
        BoxVolumes.y1[0] = -500;
        BoxVolumes.z1[0] = c.z1;
        BoxVolumes.x2[0] = c.x2;
        BoxVolumes.y2[0] = c.top;
        BoxVolumes.z2[0] = c.z2;
        const int slot = Place(1, c.x, 0.0f, c.z);
        EnemySlots.pushSpeed[slot] = 20.0f;
        EnemySlots.pushAngle[slot] = c.angle;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_NEAR(At(slot).x, c.endX, 1e-3f);
        EXPECT_NEAR(At(slot).y, c.endY, 1e-3f);
        EXPECT_NEAR(At(slot).z, c.endZ, 1e-3f);
    }
}

// A pull moves the slot a fifth of the way to the heroine each frame and 3 frames off its
// timer, until the slot comes within twice its radius of her or a stage line between them at
// 25 or 300 above the feet is blocked; it never runs in an event or with one queued.
TEST_F(EnemyFrame, APullDrawsTheSlotToTheHeroineUntilItIsCloseOrTheWayIsBlocked) {
    std::string lintel = kStageText;  // the wall from 280 up: only the upper line meets it
    for (std::size_t at = lintel.find("1000.0000 0.0000"); at != std::string::npos;
         at = lintel.find("1000.0000 0.0000", at))
        lintel.replace(at, 16, "1000.0000 280.0000");
    struct Case {
        const char* what;
        const char* stage;
        float heroX, heroZ;
        std::int32_t event, queued;
        float x, z;
        std::uint8_t timerAfter;
    };
    const Case cases[] = {
        {"open floor", kStageText.c_str(), 800.0f, 400.0f, 0, 0, 160.0f, 80.0f, 7},
        {"through the wall", kStageText.c_str(), 2000.0f, 0.0f, 0, 0, 0.0f, 0.0f, 0},
        {"under the lintel", nullptr, 2000.0f, 0.0f, 0, 0, 0.0f, 0.0f, 0},
        {"close to her", kStageText.c_str(), 700.0f, 0.0f, 0, 0, 140.0f, 0.0f, 0},
        {"in an event", kStageText.c_str(), 800.0f, 400.0f, 1, 0, 0.0f, 0.0f, 10},
        {"with an event queued", kStageText.c_str(), 800.0f, 400.0f, 0, 7, 0.0f, 0.0f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteAllModels();
        ResetCombatState();
        folder.write("map/pull.mqo", c.stage != nullptr ? std::string(c.stage) : lintel);
        AreaModelHandles.stage = LoadModelFile(".\\map\\pull.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        SetupModelCollision(AreaModelHandles.stage, -1);
        PlayerFramePosition = Vec3{c.heroX, 0.0f, c.heroZ};
        EventState = c.event;
        QueuedEvent = c.queued;
        const int slot = Place(1, 0.0f, 0.0f, 0.0f);
        EnemySlots.radius[slot] = 300.0f;  // twice the radius reaches past the heroine's body
        EnemySlots.pullTimer[slot] = 10;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_NEAR(At(slot).x, c.x, 1e-3f);
        EXPECT_NEAR(At(slot).z, c.z, 1e-3f);
        EXPECT_EQ(EnemySlots.pullTimer[slot], c.timerAfter);
    }
}

// While pulled the slot follows the heroine's height: 10 a frame when she is more than 100
// above or below, 50 when more than 500, and 1 toward her within 100 while she jumps.
TEST_F(EnemyFrame, APulledSlotFollowsTheHeroinesHeight) {
    struct Case {
        float heroY;
        float heroineSpeed;
        float speed;       // what the slot rises by this frame
        float speedAfter;  // after gravity's 2 (0 becomes -1), the fall held at 50
    };
    const Case cases[] = {{1150.0f, 0.0f, 10.0f, 8.0f},   {1650.0f, 0.0f, 50.0f, 48.0f},
                          {850.0f, 0.0f, -10.0f, -12.0f}, {350.0f, 0.0f, -50.0f, -50.0f},
                          {950.0f, 5.0f, -1.0f, -3.0f},   {1050.0f, 5.0f, 1.0f, -1.0f},
                          {1050.0f, 0.0f, 0.0f, -2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heroine at " << c.heroY << " speed " << c.heroineSpeed);
        ResetCombatState();
        PlayerFramePosition = Vec3{3000.0f, c.heroY, 0.0f};
        PlayerRecord.verticalSpeed = c.heroineSpeed;
        const int slot = Place(1, 0.0f, 1000.0f, 0.0f);
        EnemySlots.airborne[slot] = 1;
        EnemySlots.pullTimer[slot] = 10;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_FLOAT_EQ(At(slot).y, 1000.0f + c.speed);
        EXPECT_FLOAT_EQ(CharacterSlots.verticalSpeed[slot], c.speedAfter);
    }
}

// ---- death and timers --------------------------------------------------------------------------

// Field effect 3 sacrifices the green gels and little dryads that are not dying yet.
TEST_F(EnemyFrame, TheSacrificeFieldKillsGreenGelsAndLittleDryadsOnce) {
    struct Case {
        std::int32_t kind, motion, hold;
        bool killed;
        std::int32_t holdAfter;  // -1: the motion's frame count less the frame's own tick
    };
    const Case cases[] = {{6, 0, 0, true, -1}, {21, 0, 0, true, -1}, {1, 0, 0, false, 0}, {6, 5, 30, false, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " motion " << c.motion);
        ResetCombatState();
        FieldEffect = 3;
        const int slot = Place(c.kind, 0.0f, 0.0f, 0.0f);
        CharacterSlots.motionState[slot] = c.motion;
        EnemySlots.holdTimer[slot] = c.hold;
        const std::int32_t hp = EnemySlots.hp[slot];
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_EQ(EnemySlots.hp[slot], c.killed ? 0 : hp);
        EXPECT_EQ(CharacterSlots.motionState[slot], c.killed || c.motion == 5 ? 5 : c.motion);
        EXPECT_EQ(EnemySlots.holdTimer[slot], c.holdAfter < 0 ? EnemySlots.motionFrames[slot][5] - 1 : c.holdAfter);
    }
}

// A hold runs out twice as fast while the slot is sealed, and a sealed slot stays in its
// reel when it ends; the hidden count runs down by one a frame.
TEST_F(EnemyFrame, AHoldRunsDownTwiceAsFastUnderASeal) {
    struct Case {
        std::int32_t seal, hold;
        std::int32_t holdAfter, motionAfter;
    };
    for (const Case& c : {Case{30, 10, 8, 4}, Case{0, 10, 9, 4}, Case{30, 3, 0, 4}, Case{0, 2, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << "seal " << c.seal << " hold " << c.hold);
        ResetCombatState();
        const int slot = Place(1, 0.0f, 0.0f, 0.0f);
        CharacterSlots.motionState[slot] = 4;
        EnemySlots.holdTimer[slot] = c.hold;
        EnemySlots.sealTimer[slot] = c.seal;
        EnemySlots.hidden[slot] = 5;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_EQ(EnemySlots.holdTimer[slot], c.holdAfter);
        EXPECT_EQ(CharacterSlots.motionState[slot], c.motionAfter);
        EXPECT_EQ(EnemySlots.hidden[slot], 4);
    }
}

// Poison and the start of a death wait while a page is open; poison also while paused or in
// an event.
TEST_F(EnemyFrame, PoisonAndDeathWaitForPagesPausesAndEvents) {
    struct Case {
        std::int8_t page, pause;
        std::int32_t event;
        std::int32_t hp, hpAfter, motionAfter;
    };
    const Case cases[] = {{1, 0, 0, 50, 50, 0}, {0, 1, 0, 50, 50, 0}, {0, 0, 1, 50, 50, 0},
                          {0, 0, 0, 50, 48, 0}, {1, 0, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << int(c.page) << " pause " << int(c.pause) << " event "
                                        << c.event << " hp " << c.hp);
        ResetCombatState();
        PageOpen = c.page;
        PauseFlag = c.pause;
        EventState = c.event;
        FramePhase = 57.0f;
        const int slot = Place(2, 0.0f, 0.0f, 0.0f);
        EnemySlots.race[slot] = 2;
        EnemySlots.hp[slot] = c.hp;
        EnemySlots.cardQueue[slot][0][0] = 44;
        EnemySlots.cardQueue[slot][0][5] = 44;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_EQ(EnemySlots.hp[slot], c.hpAfter);
        EXPECT_EQ(CharacterSlots.motionState[slot], c.motionAfter);
    }
    PageOpen = 0;
    PauseFlag = 0;
    EventState = 0;
    // A slot at 0 takes no poison: its HP stays 0 even in a screen transition, which skips
    // the named-attack step that clamps it.
    ResetCombatState();
    TransitionType = 1;
    FramePhase = 57.0f;
    const int slot = Place(2, 0.0f, 0.0f, 0.0f);
    EnemySlots.race[slot] = 2;
    EnemySlots.hp[slot] = 0;
    EnemySlots.cardQueue[slot][0][0] = 44;
    UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
    EXPECT_EQ(EnemySlots.hp[slot], 0);
    TransitionType = 0;
}

// A slot in its death motion stays in it to the end and pays out once, whatever hits it as it
// dies: the goddess (kind 92) absorbs fire, which gives a dying slot nothing back, so the small
// card her chain fires next finds no HP to make her reel for; nor does a card blast, which
// needs no HP to hit, make her reel.
TEST_F(EnemyFrame, ADyingBossStaysDyingWhateverHitsHer) {
    struct Case {
        const char* what;
        std::array<std::int32_t, 3> queue;
        std::int32_t blastCard;  // 0: the chain alone
    };
    const Case cases[] = {{"fire, then a tenth of it, then fire again", {4, 31, 4}, 0},
                          {"a plain card blast", {0, 0, 0}, 1},
                          {"a fire card blast", {0, 0, 0}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetCombatState();
        PlayerMag = 10;
        const int slot = Place(92, 0.0f, 0.0f, 0.0f);
        auto& e = EnemySlots;
        e.money[slot] = 500;
        for (std::size_t i = 0; i < c.queue.size(); ++i) e.cardQueue[slot][0][i] = c.queue[i];
        e.hp[slot] = 0;
        const std::int32_t defeated = PlayCounters[5];
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        ASSERT_EQ(CharacterSlots.motionState[slot], 5);
        const std::int32_t coins = CoinTotal();
        EXPECT_EQ(coins, 499);
        if (c.blastCard != 0) {
            ShotPool.kind[3] = 250;
            ShotPool.card[3] = c.blastCard;
            ShotPool.hitRadius[3] = 500.0f;
            ShotPool.y[3] = 100.0f;
        } else {
            e.hitThisSwing[slot] = 1;
            e.cardIndex[slot] = 0;
        }
        int frames = 0;
        for (; frames < 400 && e.kind[slot] != 0; ++frames) {
            UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
            if (e.kind[slot] == 0) break;
            if (CharacterSlots.motionState[slot] != 5 || e.hp[slot] > 0) {
                ADD_FAILURE() << "frame " << frames << ": motion " << CharacterSlots.motionState[slot] << ", HP "
                              << e.hp[slot];
                break;
            }
        }
        EXPECT_EQ(e.kind[slot], 0) << "after " << frames << " frames";
        // Her death motion runs its own length (the frame it began, these, the frame it ends).
        EXPECT_EQ(frames, e.motionFrames[slot][5] - 3);
        EXPECT_EQ(CoinTotal(), coins);
        EXPECT_EQ(PlayCounters[5], defeated + 1);
        if (c.blastCard != 0) {
            EXPECT_EQ(e.shotHitFlags[slot][3], 1) << "the blast did not reach her";
        }
    }
}

// A dying slot of race 12 or 13 sparks every sixteenth phase: a glow (a large one on animation
// frame 0) near its middle, placed by three rolls of mode -16.
TEST_F(EnemyFrame, ADyingPhantomSparksEverySixteenthPhase) {
    struct Case {
        std::int32_t race;
        float phase;
        std::int32_t animFrame;
        std::int32_t particle;  // 0 none
    };
    const std::int32_t large = ParticleKindNumber(ParticleKind::LargeGlow);
    const std::int32_t glow = ParticleKindNumber(ParticleKind::Glow);
    const Case cases[] = {{12, 16.0f, 0, large}, {13, 48.0f, 1, glow}, {13, 32.0f, 0, large},
                          {12, 0.0f, 2, glow},   {12, 17.0f, 0, 0},    {11, 16.0f, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "race " << c.race << " phase " << c.phase);
        ResetCombatState();
        FramePhase = c.phase;
        AnimFrame = c.animFrame;
        const int slot = Place(1, 100.0f, 0.0f, 200.0f);
        EnemySlots.race[slot] = c.race;
        CharacterSlots.motionState[slot] = 5;
        EnemySlots.holdTimer[slot] = 30;
        const auto cursor = RandomCursor;
        std::int32_t rolls[3] = {};
        for (int i = 0; i < 3; ++i) {
            RollRandomValue(-16, 4 + i);
            rolls[i] = RandomSlots[static_cast<std::size_t>(4 + i)];
            RandomSlots[static_cast<std::size_t>(4 + i)] = 0;
        }
        RandomCursor = cursor;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_EQ(EnemySlots.holdTimer[slot], 29);
        EXPECT_EQ(ParticlePool.kind[0], c.particle);
        if (c.particle != 0) {
            EXPECT_FLOAT_EQ(ParticlePool.x[0], 100.0f + 25.0f * static_cast<float>(rolls[0]));
            EXPECT_FLOAT_EQ(ParticlePool.y[0], 160.0f + 5.0f * static_cast<float>(rolls[1]));
            EXPECT_FLOAT_EQ(ParticlePool.z[0], 200.0f + 25.0f * static_cast<float>(rolls[2]));
        }
    }
    AnimFrame = 0;
}

// The motion states that run out: a move (2) goes on while its skill runs; walking, the
// states 6, 7, 9 and 10 and a finished move go back to standing for 59 frames; nothing runs
// out while sealed.
TEST_F(EnemyFrame, TimedMotionsRunOutIntoStandingExceptWhileASkillRunsOrSealed) {
    struct Case {
        std::int32_t state, skill, seal;
        std::int32_t stateAfter, timerAfter;  // timer -1: the move's own frame count
    };
    const Case cases[] = {{2, 5, 0, 2, -1}, {2, 0, 0, 3, 59}, {7, 0, 0, 3, 59}, {9, 0, 0, 3, 59},
                          {10, 0, 0, 3, 59}, {1, 0, 30, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " skill " << c.skill << " seal " << c.seal);
        ResetCombatState();
        const int slot = Place(1, 0.0f, 0.0f, 0.0f);
        CharacterSlots.motionState[slot] = c.state;
        EnemySlots.motionTimer[slot] = 2;
        EnemySlots.skillTimer[slot] = c.skill;
        EnemySlots.sealTimer[slot] = c.seal;
        UpdateEnemy(0.0f, 0.0f, 0.0f, slot);
        EXPECT_EQ(CharacterSlots.motionState[slot], c.stateAfter);
        EXPECT_EQ(EnemySlots.motionTimer[slot], c.timerAfter < 0 ? EnemySlots.motionFrames[slot][2] : c.timerAfter);
    }
}

TEST_F(EnemyFrame, OutOfRangeSlotsDoNothing) {
    UpdateEnemy(1.0f, 1.0f, 1.0f, -1);
    UpdateEnemy(1.0f, 1.0f, 1.0f, 10);
    EXPECT_FLOAT_EQ(CharacterTransforms.position[0].x, 0.0f);
}

}  // namespace
