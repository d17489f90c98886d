// Spawning into the enemy slots: slot choice, the fields from the data row and the overrides,
// difficulty, facing codes, the spawn tag and the per-slot model cache.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "combat/combat_state.h"
#include "combat/enemy_spawning.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/test_model_fixtures.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

class EnemySpawning : public ::testing::Test {
protected:
    // The game folder is an empty temporary one, so a model loads only in tests that write its
    // file first. The other tests run with model handles of -1.
    void SetUp() override {
        DeleteAllModels();
        SetGameFolder(folder.path().string().c_str());
        ResetGameState();
    }
    // The models go first and then the folder setting, both before the fixture's TempFolder is
    // destroyed.
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // The model file kinds 61 and 62 share.
    void WriteOniModel() { folder.write("menemy/bossa/oni2016.x", XModelText); }
    TempFolder folder;
};

TEST_F(EnemySpawning, FillsSlotsInOrderAndDropsTheEleventh) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(SpawnEnemy(1, 100.0f * i, 0.0f, 0.0f, 0), i);
    const EnemySlotArrays before = EnemySlots;
    // The tag is meant for one spawn request and is used up even when the request finds no slot.
    // Otherwise it would pass to the next enemy.
    NextSpawnTag = 7;
    EXPECT_EQ(SpawnEnemy(61, 5.0f, 5.0f, 5.0f, 0), -1);
    EXPECT_EQ(NextSpawnTag, 0);
    // A full set of slots must stay untouched: the dropped enemy may not overwrite the kind, place
    // or HP of a living one.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(EnemySlots.kind[i], before.kind[i]);
        EXPECT_EQ(EnemySlots.x[i], before.x[i]);
        EXPECT_EQ(EnemySlots.hp[i], before.hp[i]);
    }
    // A freed slot is the next one taken.
    EnemySlots.kind[3] = 0;
    EXPECT_EQ(SpawnEnemy(2, 0.0f, 0.0f, 0.0f, 0), 3);
    EXPECT_EQ(EnemySlots.kind[3], 2);
}

TEST_F(EnemySpawning, KindsOfZeroOrBelowTakeNoSlot) {
    // The first refused kind already clears the tag, as a full set of slots does.
    NextSpawnTag = 3;
    EXPECT_EQ(SpawnEnemy(0, 0.0f, 0.0f, 0.0f, 0), -1);
    EXPECT_EQ(SpawnEnemy(-4, 0.0f, 0.0f, 0.0f, 0), -1);
    EXPECT_EQ(NextSpawnTag, 0);
    EXPECT_EQ(SpawnEnemy(1, 0.0f, 0.0f, 0.0f, 0), 0);
}

TEST_F(EnemySpawning, FieldsComeFromTheDataRowAndTheOverrides) {
    // Leftovers are planted before the spawn to show what it clears. The queue entry 2 and the
    // pending damage go back to 0, while the shot flag, queue entry 10 and attack entry 10 outlive
    // it.
    EnemySlots.shotHitFlags[0][4] = 1;
    EnemySlots.cardQueue[0][0][2] = 44;
    EnemySlots.cardQueue[0][0][10] = 9;   // entries 10 and 11 are not reset
    EnemySlots.attackTable[0][10] = 6;
    EnemySlots.pendingDamage[0] = 5;
    NextSpawnTag = 4;
    ASSERT_EQ(SpawnEnemy(62, 10.0f, 20.0f, 30.0f, 45), 0);
    const EnemySlotArrays& e = EnemySlots;
    EXPECT_EQ(e.hp[0], 220);
    EXPECT_EQ(e.maxHp[0], 220);
    EXPECT_EQ(e.attackPower[0], 16);
    EXPECT_EQ(e.exp[0], 32);
    EXPECT_EQ(e.race[0], 10);
    // The money includes a random roll, so only its range of 30 to 45 can be checked.
    EXPECT_GE(e.money[0], 30);
    EXPECT_LE(e.money[0], 45);
    EXPECT_FLOAT_EQ(e.radius[0], 450.0f);
    EXPECT_FLOAT_EQ(e.height[0], 800.0f);
    EXPECT_EQ(e.hitFrameOffset[0], 14);
    EXPECT_FLOAT_EQ(e.angle[0], 45.0f);
    EXPECT_EQ(e.spawnTag[0], 4);
    EXPECT_EQ(NextSpawnTag, 0);
    EXPECT_EQ(e.pendingDamage[0], 0);
    // "0----hh0--00000---": h 50, 0 and - and other letters 0.
    EXPECT_EQ(e.affinity[0][0], 0);
    // Counting from 0, the two letters h stand at places 5 and 6 of the row's text, and each
    // letter fills the affinity entry of its own place.
    EXPECT_EQ(e.affinity[0][5], 50);
    EXPECT_EQ(e.affinity[0][6], 50);
    // The 6 at entry 10 is the value planted above and not part of the table for kind 62.
    const std::array<std::int32_t, 12> table{2, 0, 3, 1, 2, 0, 0, 0, 0, 0, 6, 0};
    EXPECT_EQ(e.attackTable[0], table);
    // No model file exists in this test, so these lengths cannot come from a loaded animation.
    const std::array<std::int32_t, 10> frames{59, 14, 59, 59, 59, 57, 119, 59, 119, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(e.motionFrames[0][i], frames[i]) << i;
    EXPECT_EQ(e.cardQueue[0][0][2], 0);
    EXPECT_EQ(e.cardQueue[0][0][10], 9);
    EXPECT_EQ(e.shotHitFlags[0][4], 1);
    EXPECT_EQ(e.storyCharacter[0], 0);
    EXPECT_EQ(CharacterTransforms.position[0].y, 20.0f);
    EXPECT_EQ(CharacterSlots.motionState[0], 0);
}

// A pointer to one of the per-slot arrays with element type T. It lets the test below fill and
// check many fields in loops, with one list for each element type. Fields with a second dimension
// do not fit this type.
template <typename T>
using EnemyField = std::array<T, kEnemySlotCount> EnemySlotArrays::*;

TEST_F(EnemySpawning, AReusedSlotForgetsWhatItsLastEnemyWasDoing) {
    // Each field is paired with its name, because the failed check in a loop could not otherwise
    // say which field was left over.
    const std::pair<const char*, EnemyField<std::int32_t>> ints[] = {
        {"cardIndex", &EnemySlotArrays::cardIndex},       {"holdTimer", &EnemySlotArrays::holdTimer},
        {"hitLatch", &EnemySlotArrays::hitLatch},         {"pendingDamage", &EnemySlotArrays::pendingDamage},
        {"turnCooldown", &EnemySlotArrays::turnCooldown}, {"sealTimer", &EnemySlotArrays::sealTimer},
        {"flinchTimer", &EnemySlotArrays::flinchTimer},   {"targetedTimer", &EnemySlotArrays::targetedTimer},
        {"hidden", &EnemySlotArrays::hidden},             {"frameCounter", &EnemySlotArrays::frameCounter},
        {"motionTimer", &EnemySlotArrays::motionTimer},   {"skillTimer", &EnemySlotArrays::skillTimer},
        {"namedAttackActive", &EnemySlotArrays::namedAttackActive},
    };
    const std::pair<const char*, EnemyField<float>> floats[] = {
        {"approachSpeed", &EnemySlotArrays::approachSpeed}, {"pushAngle", &EnemySlotArrays::pushAngle},
        {"dashAngle", &EnemySlotArrays::dashAngle},         {"pushSpeed", &EnemySlotArrays::pushSpeed},
        {"attackValues", &EnemySlotArrays::attackValues},
    };
    const std::pair<const char*, EnemyField<std::uint8_t>> bytes[] = {
        {"turnHold", &EnemySlotArrays::turnHold},       {"hitThisSwing", &EnemySlotArrays::hitThisSwing},
        {"contactHit", &EnemySlotArrays::contactHit},   {"sealedThisCycle", &EnemySlotArrays::sealedThisCycle},
        {"attackUsed", &EnemySlotArrays::attackUsed},   {"airborne", &EnemySlotArrays::airborne},
        {"attackIndex", &EnemySlotArrays::attackIndex}, {"pullTimer", &EnemySlotArrays::pullTimer},
    };
    // Both spawns use kind 6, which has no overrides, so a value other than 0 afterwards can only
    // be a leftover. Using the same kind also shows that the reset does not depend on a change of
    // kind.
    ASSERT_EQ(SpawnEnemy(6, 0.0f, 0.0f, 0.0f, 0), 0);
    // What a fight leaves in the slot before its enemy dies.
    for (const auto& [name, field] : ints) (EnemySlots.*field)[0] = 7;
    for (const auto& [name, field] : floats) (EnemySlots.*field)[0] = 7.5f;
    for (const auto& [name, field] : bytes) (EnemySlots.*field)[0] = 7;
    CharacterSlots.subState[0] = 7;
    CharacterSlots.yaw[0] = 1.5f;
    CharacterSlots.verticalSpeed[0] = -20.0f;
    // Setting the kind to 0 is all that frees a slot. The other values stay in place until the
    // next spawn, which takes this slot again as the first free one.
    EnemySlots.kind[0] = 0;

    ASSERT_EQ(SpawnEnemy(6, 0.0f, 0.0f, 0.0f, 0), 0);
    for (const auto& [name, field] : ints) EXPECT_EQ((EnemySlots.*field)[0], 0) << name;
    for (const auto& [name, field] : floats) EXPECT_EQ((EnemySlots.*field)[0], 0.0f) << name;
    for (const auto& [name, field] : bytes) EXPECT_EQ((EnemySlots.*field)[0], 0) << name;
    EXPECT_EQ(CharacterSlots.subState[0], 0);
    EXPECT_EQ(CharacterSlots.yaw[0], 0.0f);
    EXPECT_EQ(CharacterSlots.verticalSpeed[0], 0.0f);
}

TEST_F(EnemySpawning, DefaultsForAKindWithoutOverrides) {
    ASSERT_EQ(SpawnEnemy(6, 0.0f, 0.0f, 0.0f, 0), 0);
    EXPECT_FLOAT_EQ(EnemySlots.radius[0], 250.0f);
    EXPECT_FLOAT_EQ(EnemySlots.height[0], 500.0f);
    EXPECT_EQ(EnemySlots.hitFrameOffset[0], 20);
    EXPECT_EQ(EnemySlots.money[0], 0);   // base 0: no roll
    // A cursor still at 0 shows that no random number was drawn. A needless roll would shift the
    // results of later ones.
    EXPECT_EQ(RandomCursor[0], 0);
    const std::array<std::int32_t, 5> table{1, 0, 1, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(EnemySlots.attackTable[0][i], table[i]);
}

TEST_F(EnemySpawning, FacingCodesAndDegrees) {
    // 2, 4 and 6 are direction codes and become 180, 270 and 90 degrees. Other values are taken as
    // degrees, even 8, which stays 8. A facing of exactly 2, 4 or 6 degrees can therefore not be
    // asked for.
    const std::pair<std::int32_t, float> cases[] = {{2, 180.0f}, {6, 90.0f}, {4, 270.0f}, {8, 8.0f}, {45, 45.0f}, {0, 0.0f}};
    for (const auto& [facing, angle] : cases) {
        EnemySlots.kind = {};
        ASSERT_EQ(SpawnEnemy(1, 0.0f, 0.0f, 0.0f, facing), 0);
        EXPECT_FLOAT_EQ(EnemySlots.angle[0], angle) << facing;
    }
}

TEST_F(EnemySpawning, HardModeDoublesHpAndRaisesAttackByHalf) {
    HardMode = 1;
    // HP doubles from 65 to 130. The attack gains half and drops the fraction: 1.5 becomes 1, 8
    // becomes 12 and 13.5 becomes 13, so an attack of 1 gains nothing.
    ASSERT_EQ(SpawnEnemy(22, 0.0f, 0.0f, 0.0f, 0), 0);   // HP 65, attack 1
    EXPECT_EQ(EnemySlots.hp[0], 130);
    EXPECT_EQ(EnemySlots.maxHp[0], 130);
    EXPECT_EQ(EnemySlots.attackPower[0], 1);
    // Hard mode also changes the attack table of this kind: entries 1 and 4 are 5 here and 0 in
    // the normal table below.
    const std::array<std::int32_t, 5> hard{0, 5, 1, 0, 5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(EnemySlots.attackTable[0][i], hard[i]);
    ASSERT_EQ(SpawnEnemy(11, 0.0f, 0.0f, 0.0f, 0), 1);   // attack 8
    EXPECT_EQ(EnemySlots.attackPower[1], 12);
    ASSERT_EQ(SpawnEnemy(7, 0.0f, 0.0f, 0.0f, 0), 2);   // attack 9
    EXPECT_EQ(EnemySlots.attackPower[2], 13);

    // The mode is read at the spawn, so switching it between two spawns is enough to get the
    // normal values for the next enemy.
    HardMode = 0;
    ASSERT_EQ(SpawnEnemy(22, 0.0f, 0.0f, 0.0f, 0), 3);
    const std::array<std::int32_t, 5> normal{0, 0, 1, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(EnemySlots.attackTable[3][i], normal[i]);
    EXPECT_EQ(EnemySlots.hp[3], 65);
}

TEST_F(EnemySpawning, StoryCharactersAndTheDefaultRow) {
    ASSERT_EQ(SpawnEnemy(120, 0.0f, 0.0f, 0.0f, 0), 0);
    EXPECT_EQ(EnemySlots.storyCharacter[0], 1);
    EXPECT_EQ(EnemySlots.hp[0], 1);
    EXPECT_EQ(CharacterSlots.model[0], -1);
    // The kind is noted as loaded although there is no model handle, so the note alone does not
    // mean that a model exists.
    EXPECT_EQ(EnemySlots.loadedModelKind[0], 120);
    // Kind 119 lies just below 120 and must not be marked as a story character.
    ASSERT_EQ(SpawnEnemy(119, 0.0f, 0.0f, 0.0f, 0), 1);
    EXPECT_EQ(EnemySlots.storyCharacter[1], 0);
    ASSERT_EQ(SpawnEnemy(128, 0.0f, 0.0f, 0.0f, 0), 2);   // the empty table, then its motion length
    EXPECT_EQ(EnemySlots.attackTable[2][0], 0);
    EXPECT_EQ(EnemySlots.motionFrames[2][1], 17);
    ASSERT_EQ(SpawnEnemy(134, 0.0f, 0.0f, 0.0f, 0), 3);   // the table of kind 65
    EXPECT_EQ(EnemySlots.attackTable[3][0], 3);
}

TEST_F(EnemySpawning, BossSideEffects) {
    // All four counters start at 7, so the check shows both that the first three are cleared and
    // that the last one is left alone.
    SkillUseCounters = {7, 7, 7, 7};
    ASSERT_EQ(SpawnEnemy(87, 0.0f, 0.0f, 0.0f, 0), 0);
    EXPECT_EQ(SkillUseCounters, (std::array<std::int32_t, 4>{0, 0, 0, 7}));
    // The room and story values are set just before each spawn because the spawn itself reads
    // them. The four enemies take slots 0 to 3 in turn, and none is removed between them.
    lmap = 24;
    smap = 2;
    ASSERT_EQ(SpawnEnemy(89, 0.0f, 0.0f, 0.0f, 0), 1);
    EXPECT_FLOAT_EQ(RoomLimits[6], 19900.0f);
    srpg[1] = 22;
    ASSERT_EQ(SpawnEnemy(83, 0.0f, 0.0f, 0.0f, 0), 2);
    EXPECT_EQ(BgmRequest, 11);
    ASSERT_EQ(SpawnEnemy(84, 0.0f, 0.0f, 0.0f, 0), 3);
    EXPECT_EQ(EnemySlots.motionFrames[3][10], 99);
}

TEST_F(EnemySpawning, ModelIsLoadedOnlyWhenTheSlotChangesKind) {
    WriteOniModel();
    ASSERT_EQ(SpawnEnemy(61, 0.0f, 0.0f, 0.0f, 0), 0);
    const int first = CharacterSlots.model[0];
    ASSERT_NE(first, -1);
    EXPECT_EQ(EnemySlots.loadedModelKind[0], 61);
    EXPECT_FLOAT_EQ(GetModelScale(first).x, 0.5f);   // scale class 0
    EXPECT_NE(CharacterSlots.motionAttach[0], -1);
    EXPECT_FLOAT_EQ(CharacterSlots.blendRate[0], 1.0f);

    EnemySlots.kind[0] = 0;   // died
    // The slot still holds the model and its motion. The handle is kept, and the start motion
    // fades in from rate 0, whereas the first spawn had nothing to fade from and began at 1.
    ASSERT_EQ(SpawnEnemy(61, 0.0f, 0.0f, 0.0f, 0), 0);
    EXPECT_EQ(CharacterSlots.model[0], first);
    EXPECT_FLOAT_EQ(CharacterSlots.blendRate[0], 0.0f);   // fades from the motion it held

    EnemySlots.kind[0] = 0;
    // The note compares kinds, not file names. Kind 62 shares the file, yet the old model is
    // deleted and loaded anew, and the scale goes from 0.5 to 0.4.
    ASSERT_EQ(SpawnEnemy(62, 0.0f, 0.0f, 0.0f, 0), 0);   // same file, another kind
    EXPECT_EQ(IsModelHandleValid(first), 0);
    EXPECT_EQ(IsModelHandleValid(CharacterSlots.model[0]), 1);
    EXPECT_FLOAT_EQ(GetModelScale(CharacterSlots.model[0]).x, 0.4f);   // scale class 1
}

TEST_F(EnemySpawning, MissingModelFileLeavesTheHandleInvalid) {
    ASSERT_EQ(SpawnEnemy(61, 0.0f, 0.0f, 0.0f, 0), 0);
    EXPECT_EQ(CharacterSlots.model[0], -1);
    EXPECT_EQ(CharacterSlots.motionAttach[0], -1);
    // The kind is noted even after a failed load. That is why the second spawn below still has no
    // model, although its file exists by then. The enemy itself is spawned and lives on without
    // one.
    EXPECT_EQ(EnemySlots.loadedModelKind[0], 61);
    EXPECT_EQ(EnemySlots.kind[0], 61);
    // The load is not retried for the same kind.
    WriteOniModel();
    EnemySlots.kind[0] = 0;
    ASSERT_EQ(SpawnEnemy(61, 0.0f, 0.0f, 0.0f, 0), 0);
    EXPECT_EQ(CharacterSlots.model[0], -1);
}

// A fourth motion for the fixture model, so that motion 3 exists.
const std::string kFourMotionModel = std::string(XModelText) + R"(AnimationSet Move {
 Animation {
  {Body}
  AnimationKey {
   2;
   2;
   0;3;0.0,100.0,0.0;;,
   30;3;0.0,120.0,0.0;;;
  }
 }
}
)";

// The slot stores the number of the attachment, which is not the number of the motion. The model
// has to translate one into the other before the test can compare it.
int AttachedMotion(int slot) {
    return GetModelAttachedAnimIndex(CharacterSlots.model[slot], CharacterSlots.motionAttach[slot]);
}

TEST_F(EnemySpawning, SomeKindsEndTheirSpawnInMotionThree) {
    // Both files need the fourth motion. With only three, a request for motion 3 would attach
    // nothing and could not be told from a failed load.
    folder.write("menemy/bossa/moon04x.x", kFourMotionModel);
    folder.write("menemy/mob/komori.x", kFourMotionModel);
    struct Case {
        std::int32_t kind, area, room, progress;
        float phase;
        int motion;
    };
    // Kind 11 stays in motion 0 although its model has a motion 3. Kind 126 ends in motion 3 only
    // in area 2: at rpg 10, and at rpg 73 while the phase is 39 but not at 40. At rpg 80 or in
    // area 3 it stays in motion 0.
    const Case cases[] = {
        {81, 1, 0, 0, 0.0f, 3},  {99, 1, 0, 0, 0.0f, 3},   {11, 1, 0, 0, 0.0f, 0},
        {126, 2, 5, 10, 50.0f, 3}, {126, 2, 30, 10, 50.0f, 3}, {126, 2, 5, 73, 39.0f, 3},
        {126, 2, 5, 73, 40.0f, 0}, {126, 2, 30, 80, 0.0f, 0}, {126, 3, 5, 10, 0.0f, 0},
    };
    folder.write("menemy/bossa/moon04x.x", kFourMotionModel);
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " room " + std::to_string(c.room) +
                     " rpg " + std::to_string(c.progress));
        // Each case reuses slot 0. The rows of kind 126 follow each other, so they keep one loaded
        // model and differ only in the motion attached to it.
        EnemySlots.kind = {};
        lmap = c.area;
        smap = c.room;
        rpg = c.progress;
        FramePhase = c.phase;
        ASSERT_EQ(SpawnEnemy(c.kind, 0.0f, 0.0f, 0.0f, 0), 0);
        ASSERT_NE(CharacterSlots.model[0], -1);
        EXPECT_EQ(AttachedMotion(0), c.motion);
        // Motion 3 is only what the model plays. The motion state stays 0, so the enemy still
        // counts as idle.
        EXPECT_EQ(CharacterSlots.motionState[0], 0);
    }
}

}  // namespace
