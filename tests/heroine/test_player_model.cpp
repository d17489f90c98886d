// The heroine's record, model and motions: loading with missing files, the character and
// costume switches, the motion cross-fade and clocks, the material colours, the mesh
// visibility of the weapon styles and the accessory choices.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_model.h"
#include "heroine/player_model_table.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_math3d.h"
#include "platform/kit_model.h"
#include "story/new_game.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

// One frame "Root" > "Bone" (at (0, 100, 0)) with a quad; motions 0 "Long" (200 frames),
// 1 "Short" (10 frames), 2 "Still" (a single key, no length).
const char* const kMotionModel = R"(xof 0303txt 0032
Frame Root {
 FrameTransformMatrix {
  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;
 }
 Frame Bone {
  FrameTransformMatrix {
   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,100.0,0.0,1.0;;
  }
  Mesh Quad {
   4;
   -50.0;-50.0;0.0;,
   -50.0;50.0;0.0;,
   50.0;50.0;0.0;,
   50.0;-50.0;0.0;;
   2;
   3;0,1,2;,
   3;0,2,3;;
  }
 }
}
AnimationSet Long {
 Animation {
  {Bone}
  AnimationKey {
   2;
   2;
   0;3;0.0,100.0,0.0;;,
   200;3;0.0,300.0,0.0;;;
  }
 }
}
AnimationSet Short {
 Animation {
  {Bone}
  AnimationKey {
   2;
   2;
   0;3;0.0,100.0,0.0;;,
   10;3;0.0,150.0,0.0;;;
  }
 }
}
AnimationSet Still {
 Animation {
  {Bone}
  AnimationKey {
   2;
   1;
   0;3;0.0,100.0,0.0;;;
  }
 }
}
)";

// A model of `count` objects, each one frame with one quad in its own material: mesh i uses
// material i.
std::string ManyMeshModel(int count) {
    // Builds Metasequoia text. The materials are plain white with alpha 1, so a material that the
    // colour code did not touch still reads (1, 1, 1, 1). Giving each object its own material
    // index lets a test address mesh i and material i by the same number.
    std::string s = "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial " + std::to_string(count) + " {\n";
    for (int i = 0; i < count; ++i) {
        s += "\t\"m" + std::to_string(i) +
             "\" shader(3) col(1.000 1.000 1.000 1.000) dif(1.000) amb(0.250) emi(0.000) spc(0.000) power(5.00)\n";
    }
    s += "}\n";
    for (int i = 0; i < count; ++i) {
        s += "Object \"o" + std::to_string(i) + "\" {\n\tdepth 0\n\tvisible 15\n\tvertex 4 {\n";
        s += "\t\t0.0 0.0 0.0\n\t\t0.0 0.0 10.0\n\t\t10.0 0.0 10.0\n\t\t10.0 0.0 0.0\n\t}\n";
        s += "\tface 1 {\n\t\t4 V(0 1 2 3) M(" + std::to_string(i) + ")\n\t}\n}\n";
    }
    s += "Eof\n";
    return s;
}

// Puts the two model handles at -1 as well, next to the general reset, so that a test starts with
// no handle from an earlier one.
void ResetAll() {
    ResetGameState();
    TiModel = -1;
    MarkerModel = -1;
}

class PlayerModelTest : public ::testing::Test {
protected:
    // The handles are reset before the models are deleted, and the game folder is set last, so
    // loads in the test body look in this test's own temporary folder.
    void SetUp() override {
        ResetAll();
        DeleteAllModels();
        SetGameFolder(folder.path().c_str());
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // The motion model as the player's, with nothing attached yet.
    void UseMotionModel() {
        // Both attach handles go to -1 so that the next SetPlayerMotion counts as a first motion
        // and starts at full weight. A test may call this again; it then loads a further model,
        // and TearDown deletes them together.
        folder.write("chara/motion.x", kMotionModel);
        PlayerRecord.model = LoadModelFile(".\\chara\\motion.x");
        ASSERT_NE(PlayerRecord.model, -1);
        PlayerRecord.motionAttach = -1;
        PlayerRecord.prevMotionAttach = -1;
    }
    void UseManyMeshModel() {
        folder.write("chara/many.mqo", ManyMeshModel(20));
        PlayerRecord.model = LoadModelFile(".\\chara\\many.mqo");
        ASSERT_NE(PlayerRecord.model, -1);
        // The tests address meshes and materials by index, so the counts are checked first: had
        // the loader merged or dropped objects, the later checks would look at the wrong ones.
        ASSERT_EQ(GetModelMeshCount(PlayerRecord.model), 20);
        ASSERT_EQ(GetModelMaterialCount(PlayerRecord.model), 20);
    }
    TempFolder folder;
};

// ---- loading and freeing ----

TEST_F(PlayerModelTest, TheStartUpLoadWithNoFilesLeavesEveryHandleAtMinusOneAndSetsTheState) {
    // The state and the costume byte are moved away from their start values, so the checks below
    // can tell that the load reset them.
    SetPlayerState(PlayerStateId::Crouching);
    PlayerStatusBytes[1] = 1;
    LoadPlayerAssetsAndNewGame();
    for (int handle : {PlayerRecord.model, PlayerRecord.shadowImage, PlayerRecord.ribbonModel,
                       PlayerRecord.bowModelA, PlayerRecord.bowModelB, PlayerRecord.buki2Model,
                       PlayerRecord.handModel, PlayerRecord.wazaModel, PlayerRecord.buki3Model,
                       PlayerRecord.buki4Model, AreaModelHandles.coin, AreaModelHandles.card,
                       AreaModelHandles.cardBurst, TiModel, MarkerModel}) {
        EXPECT_EQ(handle, -1);
    }
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::BattleIdle));
    EXPECT_EQ(BattleStance, 1);
    EXPECT_EQ(PlayableCharacter, 1);
    EXPECT_EQ(PlayerStatusBytes[1], 0);
    EXPECT_EQ(PlayerRecord.modelYaw, 0.0f);
    EXPECT_EQ(PlayerRecord.facing.z, 1.0f);
    EXPECT_EQ(MoveBasis.forward.z, -1.0f);
    EXPECT_EQ(PlayerRecord.motionAttach, -1);
    EXPECT_EQ(PlayerRecord.prevMotionAttach, -1);
    EXPECT_EQ(PlayerRecord.motionBlend, 1.0f);
    // The accessory slots, material classes and mesh roles are set whatever loaded.
    EXPECT_EQ(AttachmentParams.boneFrame[0], 29);
    EXPECT_EQ(AttachmentParams.boneFrame[5], 109);
    EXPECT_FLOAT_EQ(AttachmentParams.hb[0], -0.74f);
    EXPECT_FLOAT_EQ(AttachmentParams.hc[6], 1.0f);
    // Indexed by material number: material 0 has class 5, material 3 has class 7. The colour test
    // further down fills in the same table by hand.
    const std::int8_t classes[14] = {5, 0, 11, 7, 1, 2, 0, 8, 8, 3, 6, 12, 10, 1};
    for (int m = 0; m < 14; ++m) EXPECT_EQ(PlayerMaterialClass[m], classes[m]) << m;
    EXPECT_EQ(PlayerMeshSlots[4], 8);
    EXPECT_EQ(PlayerMeshSlots[7], 4);
    EXPECT_EQ(PlayerMeshSlots[13], 13);
    // The new-game reset ran.
    EXPECT_EQ(lmap, 1);
    EXPECT_EQ(smap, 10);
    // Freeing must also cope with handles that are all -1.
    FreePlayerAndEnemyModels();
}

TEST_F(PlayerModelTest, LoadedModelsAreScaledAndFreedAtExitWithTheEnemySlotsThatHoldOne) {
    folder.write("voviva/newm/voviva.x", kMotionModel);   // found for the .mv1 name
    folder.write("map/obj/coin.mqo", ManyMeshModel(2));
    folder.write("efect/buki2.mqo", ManyMeshModel(1));
    LoadPlayerAssets();
    ASSERT_NE(PlayerRecord.model, -1);
    ASSERT_NE(AreaModelHandles.coin, -1);
    // Each asset has its own load scale, so a model shared by name with another path must not
    // inherit that path's factor.
    EXPECT_FLOAT_EQ(GetModelScale(PlayerRecord.model).y, 40.0f);
    EXPECT_FLOAT_EQ(GetModelScale(AreaModelHandles.coin).x, 0.25f);
    EXPECT_FLOAT_EQ(GetModelScale(PlayerRecord.buki2Model).x, 0.4f);
    EXPECT_EQ(PlayerRecord.materialCount, GetModelMaterialCount(PlayerRecord.model));

    folder.write("chara/enemy.x", kMotionModel);
    // Slots 2 and 3 hold equally valid handles and differ only in loadedModelKind, which is what
    // decides whether a slot's model is freed.
    CharacterSlots.model[2] = LoadModelFile(".\\chara\\enemy.x");
    EnemySlots.loadedModelKind[2] = 7;
    CharacterSlots.model[3] = LoadModelFile(".\\chara\\enemy.x");  // not marked as loaded
    // The handles are copied because freeing overwrites the fields with -1, and the old numbers
    // are needed to ask whether the models are really gone.
    const int heroine = PlayerRecord.model;
    const int enemy = CharacterSlots.model[2];

    FreePlayerAndEnemyModels();
    EXPECT_FALSE(IsModelHandleValid(heroine));
    EXPECT_FALSE(IsModelHandleValid(enemy));
    // Slot 3 keeps its model since its loadedModelKind was not set. TearDown deletes it.
    EXPECT_TRUE(IsModelHandleValid(CharacterSlots.model[3]));
    EXPECT_EQ(PlayerRecord.model, -1);
    EXPECT_EQ(CharacterSlots.model[2], -1);
    EXPECT_EQ(PlayerRecord.buki2Model, -1);
}

TEST_F(PlayerModelTest, TheStartUpLoadResetsTheNewGameBeforeHerModelSoItsMeshesShowTheNewGameStyle) {
    folder.write("voviva/newm/voviva.mqo", ManyMeshModel(20));
    // Mesh visibility depends on the weapon style at the moment it is applied. If the model were
    // set up before the reset to melee, the card style left here would hide the mesh of slot 9 and
    // show that of slot 3, the reverse of what is checked below.
    WeaponStyle = WeaponModeNumber(WeaponMode::CardStyle);  // left from play before
    LoadPlayerAssetsAndNewGame();
    ASSERT_NE(PlayerRecord.model, -1);
    EXPECT_EQ(WeaponStyle, WeaponModeNumber(WeaponMode::Melee));
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, PlayerMeshSlots[9]), 1);  // hidden in card style
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, PlayerMeshSlots[3]), 0);  // shown in card style
    FreePlayerAndEnemyModels();
}

TEST_F(PlayerModelTest, SwitchPlayableCharacterReplacesTheModelOnceAndRestartsIdle) {
    folder.write("ikenie/ikenie00.x", kMotionModel);
    UseMotionModel();
    // Kept to prove that the old model is deleted and not merely replaced in the record.
    const int before = PlayerRecord.model;
    // State, timer, stance and step counter all get values that differ from the idle start, so
    // each reset below is visible.
    SetPlayerState(PlayerStateId::RepeatedThrust);
    pltime = 9;
    BattleStance = 0;
    RunStepFrames = 3;

    SwitchPlayableCharacter(5);
    EXPECT_EQ(PlayableCharacter, 5);
    EXPECT_FALSE(IsModelHandleValid(before));
    ASSERT_NE(PlayerRecord.model, -1);
    EXPECT_FLOAT_EQ(GetModelScale(PlayerRecord.model).x, 0.2f);
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::BattleIdle));
    EXPECT_EQ(pltime, 0);
    EXPECT_EQ(BattleStance, 1);
    EXPECT_EQ(RunStepFrames, 0);
    EXPECT_EQ(PlayerRecord.motionBlend, 1.0f);
    EXPECT_EQ(PlayerRecord.prevMotionAttach, -1);

    // The same kind again, or a kind that does not exist, keeps the model.
    const int switched = PlayerRecord.model;
    // The thrust state serves as a probe: a reload would put the state back to BattleIdle, so
    // finding it unchanged shows that both calls returned without acting.
    SetPlayerState(PlayerStateId::RepeatedThrust);
    SwitchPlayableCharacter(5);
    SwitchPlayableCharacter(7);
    EXPECT_EQ(PlayerRecord.model, switched);
    EXPECT_EQ(PlayableCharacter, 5);
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::RepeatedThrust));

    // A character whose file is missing: no model, no crash.
    SwitchPlayableCharacter(10);
    // Kind 10 is accepted, unlike kind 7. The old model is given up and the character number
    // changes even though no model could be loaded, so callers must expect handle -1 after a
    // switch.
    EXPECT_EQ(PlayerRecord.model, -1);
    EXPECT_EQ(PlayableCharacter, 10);
    EXPECT_EQ(PlayerRecord.motionAttach, -1);
}

TEST_F(PlayerModelTest, SwitchHeroineCostumeLoadsTheCostumeAndHidesItsSpareMeshes) {
    // 26 meshes make the indices up to 25 valid, which the spare meshes of the costumes need.
    folder.write("voviva/sifukux.mqo", ManyMeshModel(26));   // found for the .x name
    folder.write("voviva/voviva004x.mqo", ManyMeshModel(26));
    UseMotionModel();
    const int first = PlayerRecord.model;

    // Costume 0 is worn after the reset, so this call must not reload. The unchanged handle shows
    // it.
    SwitchHeroineCostume(0);   // already worn
    EXPECT_EQ(PlayerRecord.model, first);

    SwitchHeroineCostume(1);
    EXPECT_EQ(PlayerStatusBytes[1], 1);
    EXPECT_FALSE(IsModelHandleValid(first));
    const int m = PlayerRecord.model;
    ASSERT_NE(m, -1);
    // Costume 1 hides meshes 23 and 25 but shows 24. Costume 0 below hides 21 and 24 and shows 23,
    // so a switch that used the other costume's list would fail in both directions.
    EXPECT_EQ(GetModelMeshVisible(m, 23), 0);
    EXPECT_EQ(GetModelMeshVisible(m, 25), 0);
    EXPECT_EQ(GetModelMeshVisible(m, 24), 1);
    EXPECT_EQ(PlayerRecord.pl_State, StateNumber(PlayerStateId::BattleIdle));
    EXPECT_EQ(PlayerRecord.materialCount, 26);

    SwitchHeroineCostume(0);
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, 24), 0);
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, 21), 0);
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, 23), 1);

    // Only costumes 0 and 1 exist.
    const int kept = PlayerRecord.model;
    // An unknown costume is refused before anything changes: both the model and the costume byte
    // stay as they were.
    SwitchHeroineCostume(4);
    EXPECT_EQ(PlayerRecord.model, kept);
    EXPECT_EQ(PlayerStatusBytes[1], 0);
}

TEST_F(PlayerModelTest, ResetPlayerPositionIgnoresItsArguments) {
    PlayerRecord.position = Vec3{5.0f, 6.0f, 7.0f};
    ResetPlayerPosition(100.0f, 200.0f, 300.0f);
    EXPECT_EQ(PlayerRecord.position.x, 0.0f);
    EXPECT_EQ(PlayerRecord.position.y, 0.0f);
    // The reset position is (0, 0, 1), not the origin.
    EXPECT_EQ(PlayerRecord.position.z, 1.0f);
}

// ---- motions ----

TEST_F(PlayerModelTest, FirstMotionStartsAtFullWeightAndLaterOnesFadeInOverTenFrames) {
    UseMotionModel();
    // A leftover sub value: starting a motion clears it to 0.
    PlayerRecord.sub = 2005;
    SetPlayerMotion(0);
    const int first = PlayerRecord.motionAttach;
    ASSERT_NE(first, -1);
    EXPECT_EQ(PlayerRecord.prevMotionAttach, -1);
    EXPECT_EQ(PlayerRecord.motionBlend, 1.0f);
    EXPECT_EQ(PlayerRecord.sub, 0);

    // Four updates bring the clock to 4. The next SetPlayerMotion hands this time and the attach
    // handle to the previous-motion fields, so the old motion goes on from where it was while the
    // new one starts at 0.
    for (int i = 0; i < 4; ++i) UpdatePlayerMotion();
    SetPlayerMotion(1);
    const int second = PlayerRecord.motionAttach;
    EXPECT_EQ(PlayerRecord.prevMotionAttach, first);
    EXPECT_EQ(PlayerRecord.prevMotionTime, 4.0f);
    EXPECT_EQ(PlayerRecord.motionTime, 0.0f);
    EXPECT_EQ(PlayerRecord.motionBlend, 0.0f);

    // The fade takes ten updates. After nine the weight is still below 1, and the two motions
    // share the total: whatever the new one has gained, the old one has lost. The tenth update
    // ends at exactly 1 and 0.
    for (int i = 0; i < 9; ++i) UpdatePlayerMotion();
    EXPECT_LT(PlayerRecord.motionBlend, 1.0f);
    EXPECT_NEAR(GetModelAnimBlendRate(PlayerRecord.model, second), PlayerRecord.motionBlend, 1e-6f);
    EXPECT_NEAR(GetModelAnimBlendRate(PlayerRecord.model, first), 1.0f - PlayerRecord.motionBlend, 1e-6f);
    UpdatePlayerMotion();
    EXPECT_EQ(PlayerRecord.motionBlend, 1.0f);
    EXPECT_EQ(GetModelAnimBlendRate(PlayerRecord.model, first), 0.0f);

    // A third motion detaches the oldest: never more than two attached.
    SetPlayerMotion(0);
    // The faded-out motion stayed attached until now. The second motion takes its place as the
    // previous one, and the scan over eight attach indices finds just these two.
    EXPECT_EQ(PlayerRecord.prevMotionAttach, second);
    int attached = 0;
    for (int a = 0; a < 8; ++a) attached += GetModelAttachedAnimIndex(PlayerRecord.model, a) != -1;
    EXPECT_EQ(attached, 2);
}

TEST_F(PlayerModelTest, FinishAnimBlendEndsTheFadeOfThePlayerOrOfACharacterSlot) {
    PlayerRecord.motionBlend = 0.3f;
    // -1 stands for the player, and numbers from 0 up for a character slot. The argument is
    // returned unchanged, also when it is refused.
    EXPECT_EQ(FinishAnimBlend(-1), -1);
    EXPECT_EQ(PlayerRecord.motionBlend, 1.0f);

    CharacterSlots.blendRate[3] = 0.2f;
    EXPECT_EQ(FinishAnimBlend(3), 3);
    EXPECT_EQ(CharacterSlots.blendRate[3], 1.0f);

    // Below -1 or past the slot table: nothing changes.
    PlayerRecord.motionBlend = 0.3f;
    // A copy of the whole slot table, so the refused calls can be checked against every blend rate
    // and not just one.
    const CharacterSlotArrays before = CharacterSlots;
    EXPECT_EQ(FinishAnimBlend(-2), -2);
    // The slot count is the first index past the table, the nearest value that must be refused.
    EXPECT_EQ(FinishAnimBlend(kCharacterSlotCount), kCharacterSlotCount);
    EXPECT_EQ(PlayerRecord.motionBlend, 0.3f);
    EXPECT_EQ(CharacterSlots.blendRate, before.blendRate);
}

TEST_F(PlayerModelTest, CurrentMotionWrapsAtItsLengthAndThePreviousOnlyPastIt) {
    UseMotionModel();
    SetPlayerMotion(1);   // 10 frames
    for (int i = 0; i < 9; ++i) UpdatePlayerMotion();
    EXPECT_EQ(PlayerRecord.motionTime, 9.0f);
    // The current motion wraps as soon as it reaches its length: 9 + 1 = 10 becomes 0, so time 10
    // is never seen on it.
    UpdatePlayerMotion();
    EXPECT_EQ(PlayerRecord.motionTime, 0.0f);
    EXPECT_EQ(GetModelAnimTime(PlayerRecord.model, PlayerRecord.motionAttach), 0.0f);

    for (int i = 0; i < 9; ++i) UpdatePlayerMotion();
    SetPlayerMotion(0);   // the short one fades out from time 9
    UpdatePlayerMotion();
    // The previous motion may stand at its full length of 10. Only the next step, to 11, goes past
    // it and wraps to 11 - 10 = 1.
    EXPECT_EQ(PlayerRecord.prevMotionTime, 10.0f);
    UpdatePlayerMotion();
    EXPECT_EQ(PlayerRecord.prevMotionTime, 1.0f);
}

TEST_F(PlayerModelTest, MotionWithoutLengthStaysAtItsStart) {
    UseMotionModel();
    SetPlayerMotion(2);
    ASSERT_NE(PlayerRecord.motionAttach, -1);
    // Set a second time so that the motion without length is both the current and the previous
    // one, and both clocks are tested.
    SetPlayerMotion(2);
    for (int i = 0; i < 3; ++i) UpdatePlayerMotion();
    EXPECT_EQ(PlayerRecord.motionTime, 0.0f);
    EXPECT_EQ(PlayerRecord.prevMotionTime, 0.0f);
}

TEST_F(PlayerModelTest, MotionOfAMissingModelOrIndexAttachesNothing) {
    PlayerRecord.model = -1;
    // Without a model nothing is attached, yet the blend is set to full and the clock stays at 0,
    // so no fade is left waiting.
    SetPlayerMotion(11);
    EXPECT_EQ(PlayerRecord.motionAttach, -1);
    EXPECT_EQ(PlayerRecord.motionBlend, 1.0f);
    UpdatePlayerMotion();
    EXPECT_EQ(PlayerRecord.motionTime, 0.0f);

    UseMotionModel();
    SetPlayerMotion(0);
    SetPlayerMotion(40);   // no such motion: the previous one fades out to nothing
    EXPECT_EQ(PlayerRecord.motionAttach, -1);
    EXPECT_NE(PlayerRecord.prevMotionAttach, -1);
    // Ten updates complete the fade even though there is no new motion to fade in; the old one
    // ends at weight 0.
    for (int i = 0; i < 10; ++i) UpdatePlayerMotion();
    EXPECT_EQ(GetModelAnimBlendRate(PlayerRecord.model, PlayerRecord.prevMotionAttach), 0.0f);
}

TEST_F(PlayerModelTest, AMissingMotionCountsAsPlayedForTheRulesThatWaitForOne) {
    struct Case {
        const char* name;
        bool model;
        int motion;      // set with SetPlayerMotion
        bool missing;    // PlayerMotionMissing
        bool isMotion1;  // PlayerMotionIsOrMissing(1)
    };
    // Motion 2 does attach, but without a length it counts as missing just like an index that does
    // not exist. The second result is true when the motion is missing or has the number asked for,
    // so only the last row gives false for both.
    const Case cases[] = {
        {"no model", false, 1, true, true},
        {"no such motion", true, 40, true, true},
        {"a motion without length", true, 2, true, true},
        {"the motion asked for", true, 1, false, true},
        {"another motion", true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a model or attached motions, so a handle from the row before
        // cannot make a motion look present.
        PlayerRecord.model = -1;
        PlayerRecord.motionAttach = -1;
        PlayerRecord.prevMotionAttach = -1;
        if (c.model) UseMotionModel();
        SetPlayerMotion(c.motion);
        EXPECT_EQ(PlayerMotionMissing(), c.missing);
        EXPECT_EQ(PlayerMotionIsOrMissing(1), c.isMotion1);
    }
}

// One row of the motion clock table. t0 and pltime0 are the clocks before a single update, t and
// pltime those after it, and thrusts and thrustsAfter the same for ThrustCount. The remaining
// fields set the conditions that the state's rule depends on.
struct MotionRuleCase {
    const char* name;
    std::int32_t state, sub;
    std::int32_t arousal;
    float knockback;
    std::int8_t thrusts;
    std::int8_t skill11;
    float t0;
    std::int32_t pltime0;
    float t;
    std::int32_t pltime;
    std::int8_t thrustsAfter;
};

// Without a special rule one update adds 1 to the motion time and leaves pltime alone. Many rules
// that shift the motion move pltime by the same amount the other way. State 31: 30 + 1 - 20 = 11,
// and pltime 7 + 20 = 27. State 118 with skill level 6: 10 + 1 + 4 = 15, and pltime 10 - 4 = 6.
TEST_F(PlayerModelTest, MotionClockHoldsLoopsAndSpeedUpsByState) {
    // State 36 skips 20 frames, 6 + 1 + 20 = 27, and pltime 10 - 20 stops at 1 instead of going
    // negative. Knockback 50 sets state 45 back by 14 frames while 40 does not. The repeated
    // thrust of state 44 uses up one thrust to go back 10 frames, 30 + 1 - 10 = 21, and with no
    // thrust left the motion simply runs on.
    const MotionRuleCase cases[] = {
        {"script hold 2016", 0, 2016, 0, 0, 0, 0, 95, 7, 90, 7, 0},
        {"script hold 2014", 0, 2014, 0, 0, 0, 0, 20, 7, 18, 7, 0},
        {"script hold 2005", 0, 2005, 0, 0, 0, 0, 27, 7, 28, 7, 0},
        {"before a hold", 0, 2005, 0, 0, 0, 0, 20, 7, 21, 7, 0},
        {"idle loop", 11, 51, 0, 0, 0, 0, 87, 7, 10, 7, 0},
        {"state 113 hold", 113, 0, 0, 0, 0, 0, 30, 7, 25, 7, 0},
        {"state 31 rewinds", 31, 0, 0, 0, 0, 0, 30, 7, 11, 27, 0},
        {"state 36 skips, floor 1", 36, 0, 0, 0, 0, 0, 6, 10, 27, 1, 0},
        {"state 45 hard push", 45, 0, 0, 50, 0, 0, 20, 7, 7, 21, 0},
        {"state 45 soft push", 45, 0, 0, 40, 0, 0, 20, 7, 21, 7, 0},
        {"state 134 in Arousal", 134, 0, 1, 0, 0, 0, 10, 5, 13, 3, 0},
        {"state 134 late", 134, 0, 0, 0, 0, 0, 40, 5, 40, 6, 0},
        {"state 336 late", 336, 0, 0, 0, 0, 0, 40, 5, 40, 6, 0},
        {"state 146 jumps", 146, 0, 0, 0, 0, 0, 10, 3, 31, 29, 0},
        {"state 146 in Arousal", 146, 0, 1, 0, 0, 0, 10, 3, 32, 15, 0},
        {"state 131 jumps", 131, 0, 0, 0, 0, 0, 0, 3, 31, 29, 0},
        {"state 531 jumps", 531, 0, 0, 0, 0, 0, 0, 3, 31, 29, 0},
        {"state 531 late", 531, 0, 0, 0, 0, 0, 40, 3, 41, 3, 0},
        {"state 118 plain", 118, 0, 0, 0, 0, 0, 10, 10, 12, 9, 0},
        {"state 118 skilled", 118, 0, 0, 0, 0, 6, 10, 10, 15, 6, 0},
        {"state 118 floor 1", 118, 0, 1, 0, 0, 0, 10, 2, 15, 1, 0},
        {"state 12 in Arousal", 12, 0, 1, 0, 0, 0, 10, 7, 12, 7, 0},
        {"state 44 in Arousal", 44, 0, 1, 0, 0, 0, 10, 1, 12, 1, 0},
        {"state 44 repeat thrust", 44, 0, 0, 0, 2, 0, 30, 7, 21, 17, 1},
        {"state 44 no thrust left", 44, 0, 0, 0, 0, 0, 30, 7, 31, 7, 0},
    };
    UseMotionModel();
    for (const MotionRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the handles makes SetPlayerMotion treat the motion as a first one. The handles
        // alone would leave the animations attached to the shared model, so both attach places are
        // emptied as well.
        PlayerRecord.motionAttach = -1;
        PlayerRecord.prevMotionAttach = -1;
        DetachModelAnim(PlayerRecord.model, 0);
        DetachModelAnim(PlayerRecord.model, 1);
        // Motion 0 is long enough that no row reaches its end, so a change of time comes from the
        // state's rule and not from the wrap.
        SetPlayerMotion(0);   // 200 frames
        ASSERT_NE(PlayerRecord.motionAttach, -1);
        // The row's values are written after the motion is set, because SetPlayerMotion clears sub
        // and restarts the clock.
        PlayerRecord.pl_State = c.state;
        PlayerRecord.sub = c.sub;
        PlayerRecord.motionTime = c.t0;
        ArousalActive = c.arousal;
        KnockbackSpeed = c.knockback;
        ThrustCount = c.thrusts;
        SkillLevels[11] = c.skill11;
        pltime = c.pltime0;
        UpdatePlayerMotion();
        EXPECT_EQ(PlayerRecord.motionTime, c.t);
        EXPECT_EQ(pltime, c.pltime);
        EXPECT_EQ(ThrustCount, c.thrustsAfter);
        // The model's animation has to receive the corrected time, not the one before the rule was
        // applied.
        EXPECT_EQ(GetModelAnimTime(PlayerRecord.model, PlayerRecord.motionAttach), c.t);
    }
}

// ---- materials and meshes ----

ColorF Diffuse(int material) { return GetModelMaterialDiffuse(PlayerRecord.model, material); }

void ExpectColour(ColorF c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_NEAR(c.a, a, 1e-6f);
}

TEST_F(PlayerModelTest, OutfitMaterialsTakeTheColoursOfTheCurrentStylesEquipment) {
    UseManyMeshModel();
    // The checks below name material numbers, not classes. Material 3 has class 7 and follows
    // equipment entry 3, material 7 has class 8 and follows entry 4, material 10 has class 6 and
    // follows entry 5, and material 0 has class 5 and follows entry 6.
    const std::int8_t classes[14] = {5, 0, 11, 7, 1, 2, 0, 8, 8, 3, 6, 12, 10, 1};
    for (int m = 0; m < 14; ++m) PlayerMaterialClass[m] = classes[m];
    // Melee set: clothes a yellow, clothes b off the table, shoes by the alias id, loincloth
    // purple. The bow set differs, and must not be read in melee style.
    EquipmentSets[0][3] = 602;
    EquipmentSets[0][4] = 799;
    EquipmentSets[0][5] = 890;
    EquipmentSets[0][6] = 905;
    EquipmentSets[1][3] = 601;
    WeaponStyle = 0;
    ApplyPlayerMaterialColors();
    ExpectColour(Diffuse(3), 0.7f, 0.8f, 0.2f, 1.0f);   // yellow, greener for clothes a
    ExpectColour(Diffuse(7), 0.8f, 0.3f, 0.1f, 1.0f);   // red
    ExpectColour(Diffuse(10), 0.8f, 0.8f, 0.2f, 1.0f);  // yellow
    ExpectColour(Diffuse(0), 0.4f, 0.1f, 0.4f, 1.0f);   // purple
    // For this colour the emissive part is half the diffuse one: 0.4 and 0.1 become 0.2 and 0.05.
    ExpectColour(GetModelMaterialEmissive(PlayerRecord.model, 0), 0.2f, 0.05f, 0.2f, 0.5f);
    ExpectColour(GetModelMaterialAmbient(PlayerRecord.model, 0), 0.2f, 0.2f, 0.2f, 0.0f);
    ExpectColour(Diffuse(2), 0.8f, 0.8f, 0.8f, 0.8f);   // chihaya
    ExpectColour(Diffuse(11), 1.0f, 0.4f, 0.7f, 1.0f);  // cheek
    ExpectColour(Diffuse(5), 0.8f, 0.8f, 0.8f, 1.0f);   // hair, no Arousal

    // Bow style reads the bow set: clothes a blue; ids off the table: clothes a white, the
    // other outfit classes red.
    WeaponStyle = 1;
    // Colours are taken when this is called, so it has to run again after each change of style,
    // equipment or Arousal.
    ApplyPlayerMaterialColors();
    ExpectColour(Diffuse(3), 0.1f, 0.3f, 0.8f, 1.0f);
    // 0 is no clothes id. The fallback differs by class: clothes a turn white, while the other
    // outfit classes turn red.
    EquipmentSets[1][3] = 0;
    ApplyPlayerMaterialColors();
    ExpectColour(Diffuse(3), 0.8f, 0.8f, 0.8f, 1.0f);
    ExpectColour(Diffuse(7), 0.8f, 0.3f, 0.1f, 1.0f);
    ExpectColour(Diffuse(10), 0.8f, 0.3f, 0.1f, 1.0f);
    ExpectColour(Diffuse(0), 0.8f, 0.3f, 0.1f, 1.0f);

    ArousalActive = 1;
    ApplyPlayerMaterialColors();
    ExpectColour(Diffuse(5), 1.0f, 0.0f, 1.0f, 1.0f);
    ExpectColour(GetModelMaterialEmissive(PlayerRecord.model, 5), 0.8f, 0.8f, 0.8f, 0.0f);
}

TEST_F(PlayerModelTest, MaterialsBeyondTheClassTableAreLeftAlone) {
    folder.write("chara/big.mqo", ManyMeshModel(70));
    PlayerRecord.model = LoadModelFile(".\\chara\\big.mqo");
    ASSERT_EQ(GetModelMaterialCount(PlayerRecord.model), 70);
    // The whole table gets one class, so the only thing separating materials 63 and 64 is the
    // table's end: 63 takes the skin colour and 64 keeps the white from its file.
    PlayerMaterialClass.fill(kMatSkin);
    ApplyPlayerMaterialColors();
    ExpectColour(Diffuse(63), 0.8f, 0.8f, 0.8f, 1.0f);
    ExpectColour(Diffuse(64), 1.0f, 1.0f, 1.0f, 1.0f);
}

// One row of the visibility table. The weapon goes into the melee set and alternation into
// AttackAlternation; shown and hidden list mesh indices, not slot numbers.
struct VisibilityCase {
    const char* name;
    std::int8_t style;
    std::int32_t weapon;
    std::int32_t alternation;
    std::vector<int> shown;
    std::vector<int> hidden;
};

TEST_F(PlayerModelTest, MeshesShownFollowTheWeaponStyle) {
    UseManyMeshModel();
    // Slot and mesh number agree except for slot 4, which points to mesh 8, and slot 7, which
    // points to mesh 4. A 4 or 8 in the lists below therefore means slot 7 or slot 4. Meshes 11
    // and 12 are not given a slot here.
    PlayerMeshSlots[1] = 1;
    PlayerMeshSlots[2] = 2;
    PlayerMeshSlots[3] = 3;
    PlayerMeshSlots[4] = 8;
    PlayerMeshSlots[7] = 4;
    PlayerMeshSlots[9] = 9;
    PlayerMeshSlots[13] = 13;
    // Mesh 12 is shown only in melee style with weapon 100 and alternation 0. Either another
    // weapon or alternation 1 hides it.
    const VisibilityCase cases[] = {
        {"melee, default sword on the body", 0, 100, 0, {12, 9, 13, 4}, {11, 3, 2, 1, 8}},
        {"melee, default sword in hand", 0, 100, 1, {9, 13, 4}, {11, 12, 3, 2, 1, 8}},
        {"melee, other weapon", 0, 113, 0, {9, 13, 4}, {11, 12}},
        {"bow", 1, 100, 0, {9, 13}, {11, 12, 4, 3, 2, 1, 8}},
        {"cards", 2, 100, 0, {3, 2, 1, 8}, {11, 12, 9, 13, 4}},
    };
    // The rows share one model, so each call must also undo what the row before it showed or hid.
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponStyle = c.style;
        EquipmentSets[0][0] = c.weapon;
        AttackAlternation = c.alternation;
        UpdatePlayerPropVisibility(0, 0);
        for (int mesh : c.shown) EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, mesh), 1) << mesh;
        for (int mesh : c.hidden) EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, mesh), 0) << mesh;
    }
    // While the developer viewer shows one mesh, nothing is touched.
    PlayerMeshIndex = 3;
    // The card row ran last and left mesh 9 hidden and mesh 3 shown. Melee style would swap the
    // two, so finding them unchanged proves that the call did nothing.
    WeaponStyle = 0;
    UpdatePlayerPropVisibility(0, 0);
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, 9), 0);
    EXPECT_EQ(GetModelMeshVisible(PlayerRecord.model, 3), 1);
}

// ---- accessories ----

constexpr int kRibbon = 501;
// The three handles are plain distinct numbers with no model behind them. The chosen draws carry
// the handle, so the numbers are enough to tell which model was picked.
constexpr int kBowA = 502;
constexpr int kBowB = 503;

// One row of the accessory table. The expected draws are compared in order, each given as model,
// slot, part and isFrame.
struct AccessoryCase {
    const char* name;
    std::int8_t style;
    std::int32_t weapon, bow, ornament;
    std::int32_t alternation, state, pltime;
    std::vector<AccessoryDraw> expected;
};

TEST_F(PlayerModelTest, AccessoriesChosenForStyleEquipmentAndBowDrawWindow) {
    PlayerRecord.ribbonModel = kRibbon;
    PlayerRecord.bowModelA = kBowA;
    PlayerRecord.bowModelB = kBowB;
    // In the bow rows the draw in slot 2 depends on state and time: it is there in states 34 and
    // 134 at pltime 30 and 21, but not in state 11, nor in state 36 at pltime 50. Bow 203 also
    // changes its own part, 4 while drawn and 3 otherwise. Bow 204 has no draw in slot 1. Slot 3
    // is present for each of these bows.
    const AccessoryCase cases[] = {
        {"melee weapon 113 in hand", 0, 113, 0, 0, 0, 11, 0, {{kBowA, 4, 10, 0}}},
        {"melee weapon 123, alternate grip", 0, 123, 0, 0, 1, 11, 0, {{kBowB, 6, 1, 1}}},
        {"default sword in hand", 0, 100, 0, 0, 1, 11, 0, {{kBowA, 4, 4, 0}}},
        {"default sword on the body", 0, 100, 0, 0, 0, 11, 0, {}},
        {"weapon without an accessory", 0, 119, 0, 0, 0, 11, 0, {}},
        {"ornament 516 and the card holder", 2, 100, 0, 516, 0, 11, 0, {{kRibbon, 0, 7, 0}, {kBowA, 4, 9, 0}}},
        {"ornament 505 shows mesh 0", 2, 100, 0, 505, 0, 11, 0, {{kRibbon, 0, 0, 0}, {kBowA, 4, 9, 0}}},
        {"plain bow drawn", 1, 100, 150, 0, 0, 34, 30, {{kBowA, 1, 1, 0}, {kBowA, 2, 3, 0}, {kBowA, 3, 2, 0}}},
        {"bow 201 resting", 1, 100, 201, 0, 0, 11, 30, {{kBowA, 1, 13, 0}, {kBowA, 3, 2, 0}}},
        {"bow 203 drawn", 1, 100, 203, 0, 0, 134, 21, {{kBowB, 1, 4, 1}, {kBowA, 2, 3, 0}, {kBowA, 3, 2, 0}}},
        {"bow 203 at the window's end", 1, 100, 203, 0, 0, 36, 50, {{kBowB, 1, 3, 1}, {kBowA, 3, 2, 0}}},
        {"bow 204 is not drawn", 1, 100, 204, 0, 0, 34, 30, {{kBowA, 2, 3, 0}, {kBowA, 3, 2, 0}}},
    };
    for (const AccessoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponStyle = c.style;
        // Emptied for each row, since the ornament goes into the set of the row's style and would
        // otherwise remain for a later row.
        EquipmentSets = {};
        EquipmentSets[0][0] = c.weapon;
        EquipmentSets[1][0] = c.bow;
        EquipmentSets[c.style][2] = c.ornament;
        AttackAlternation = c.alternation;
        PlayerRecord.pl_State = c.state;
        pltime = c.pltime;
        std::array<AccessoryDraw, kMaxAccessoryDraws> draws{};
        const int n = ChoosePlayerAccessories(draws);
        // Fatal on a mismatch, so the loop below cannot run past the end of the expected list. The
        // count also matters because part 0 is a real choice, as ornament 505 shows.
        ASSERT_EQ(n, static_cast<int>(c.expected.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(draws[i].model, c.expected[i].model) << i;
            EXPECT_EQ(draws[i].slot, c.expected[i].slot) << i;
            EXPECT_EQ(draws[i].part, c.expected[i].part) << i;
            EXPECT_EQ(draws[i].isFrame, c.expected[i].isFrame) << i;
        }
    }
}

TEST_F(PlayerModelTest, OrnamentIsReadFromTheCurrentStylesSet) {
    PlayerRecord.ribbonModel = kRibbon;
    WeaponStyle = 1;
    // The ornament is in the melee set while bow style is current. Reading the wrong set would add
    // a draw with the ribbon model and make the count 2.
    EquipmentSets[0][2] = 511;   // melee set only
    EquipmentSets[1][0] = 204;
    std::array<AccessoryDraw, kMaxAccessoryDraws> draws{};
    const int n = ChoosePlayerAccessories(draws);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(draws[0].slot, 3);   // the quiver alone
}

// ---- bone points ----

void ExpectPoint(Vec3 p, float x, float y, float z) {
    EXPECT_NEAR(p.x, x, 1e-3f);
    EXPECT_NEAR(p.y, y, 1e-3f);
    EXPECT_NEAR(p.z, z, 1e-3f);
}

TEST_F(PlayerModelTest, FramePositionIsThePointOneOneOneOfTheSlotsBone) {
    UseMotionModel();
    // The slot is pointed at the test model's own bone, since the frame numbers of the real model
    // do not exist here.
    AttachmentParams.boneFrame[5] = FindModelFrame(PlayerRecord.model, "Bone");
    ASSERT_GE(AttachmentParams.boneFrame[5], 0);
    SetModelScale(PlayerRecord.model, Vec3{2.0f, 2.0f, 2.0f});
    SetModelPosition(PlayerRecord.model, Vec3{10.0f, 0.0f, 0.0f});
    float x = 0, y = 0, z = 0;
    GetPlayerFramePosition(PlayerRecord.model, 5, x, y, z);
    // The bone sits at (0, 100, 0), so the point (1, 1, 1) is (1, 101, 1) in the model. Scaled by
    // 2 it is (2, 202, 2), and moved by 10 along x it is (12, 202, 2).
    ExpectPoint(Vec3{x, y, z}, 12.0f, 202.0f, 2.0f);

    // A slot outside the table answers the origin.
    x = y = z = 7.0f;
    // The 7s put in beforehand show that the outputs are really overwritten with 0 and not just
    // left untouched.
    GetPlayerFramePosition(PlayerRecord.model, 9, x, y, z);
    ExpectPoint(Vec3{x, y, z}, 0.0f, 0.0f, 0.0f);
    GetPlayerFramePosition(PlayerRecord.model, -1, x, y, z);
    ExpectPoint(Vec3{x, y, z}, 0.0f, 0.0f, 0.0f);
}

TEST_F(PlayerModelTest, AttachmentMatrixTurnsAboutXFirstAndScalesLast) {
    // hc 0.5 turns a quarter about X; hb -0.5 and ha 0.5 cancel the fixed quarter turns.
    AttachmentParams.ha[2] = 0.5f;
    // The angles are in half turns, so 0.5 is 90 degrees.
    AttachmentParams.hb[2] = -0.5f;
    AttachmentParams.hc[2] = 0.5f;
    AttachmentParams.x[2] = 100.0f;
    AttachmentParams.y[2] = 200.0f;
    AttachmentParams.z[2] = 300.0f;
    RebuildAttachmentMatrices();
    // The quarter turn takes (0, 1, 0) to (0, 0, 1), the offset makes it (100, 200, 301), and the
    // final scale of 0.01 gives (1, 2, 3.01). Had the scale come before the offset, the result
    // would be (100, 200, 300.01).
    ExpectPoint(TransformPoint(Vec3{0.0f, 1.0f, 0.0f}, AttachmentMatrices[2]), 1.0f, 2.0f, 3.01f);
}

}  // namespace
