// The per-frame step of all pools: its order (the shots move before the bullets test them)
// and which passes stand still during an event.
#include <gtest/gtest.h>

#include "combat/chains.h"
#include "combat/combat_state.h"
#include "combat/object_pools.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

constexpr std::int32_t kChainIdle = ChainKindNumber(ChainKind::Idle);

class ObjectPools : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        FramePhase = 1.0f;
        PlayerFramePosition = Vec3{0.0f, 0.0f, 50000.0f};
    }
};

TEST_F(ObjectPools, ShotsMoveBeforeTheBulletsTestThem) {
    ahhb = 90;  // along +x
    SpawnShot(43, 0.0f, 0.0f, 0.0f, 5, 0, 0);
    SpawnEnemyBullet(99, 180.0f, 0.0f, 0.0f, 1, 0, 0);  // 180 away now, 100 after the shot's move
    UpdateObjectPools();
    EXPECT_EQ(BulletPool.kind[0], 0);
    EXPECT_EQ(ShotPool.kind[0], 0);
}

TEST_F(ObjectPools, EverythingButTheChainsRunsDuringAnEvent) {
    EventState = 1;
    SpawnShot(45, 0.0f, 0.0f, 0.0f, 1, 0, 0);
    SpawnEnemyBullet(99, 0.0f, 0.0f, 0.0f, 1, 0, 0);
    SpawnMarker(1, 0.0f, 0.0f, 0.0f);
    SpawnParticle(1, 0.0f, 0.0f, 0.0f);
    SpawnDrop(1, 0.0f, 0.0f, 0.0f, 5);
    ChainPool.kind[0] = kChainIdle;
    ChainPool.timer[0] = 50;
    const float dropY = DropPool.y[0];
    UpdateObjectPools();
    EXPECT_FLOAT_EQ(ShotPool.life[0], 19.0f);
    EXPECT_EQ(BulletPool.life[0], 254);
    EXPECT_EQ(MarkerPool.age[0], 1);
    EXPECT_EQ(ParticlePool.age[0], 1);
    EXPECT_GT(DropPool.y[0], dropY);
    EXPECT_EQ(ChainPool.timer[0], 50);
    EXPECT_EQ(ChainPool.kind[0], kChainIdle);
}

}  // namespace
