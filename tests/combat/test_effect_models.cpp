// Effect-model slots: slot choice, model reuse, the one-shot lifecycle with its shake report,
// the door slot's hold, orientation, scale, clearing and freeing, and missing model files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/combat_state.h"
#include "combat/effect_models.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace {

// The tests write small text models into a temporary game folder, drive the effect-model functions
// through slots and read the results back from the shared EffectModelSlots record and from the
// model handles. The usual path is a spawn, which loads the model and starts its motion, then a
// number of single updates, then checks on state, time, hold and mesh visibility. One update
// advances a running motion by 1, so the lengths written into the model text decide on which
// update an effect ends. The slots are global: each test starts from a reset and frees its models
// before the temporary folder goes away.
constexpr float kPi = 3.14159265f;

// Five frames with one small triangle mesh each (meshes 0 to 4), and three motions on frame
// M0: motion 0 lasts firstLength (0: a single key), motion 1 lasts 40, motion 2 lasts 30.
std::string EffectModelText(int firstLength = 40) {
    std::string text = "xof 0303txt 0032\nFrame Root {\n FrameTransformMatrix {\n"
                       "  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n }\n";
    // The meshes are separate so that visibility can be checked by index: bursts switch meshes 0
    // to 3 on and off at different times, while the door must show all five.
    for (int m = 0; m < 5; ++m) {
        const std::string n = std::to_string(m);
        text += " Frame M" + n + " {\n  FrameTransformMatrix {\n"
                "   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n  }\n"
                "  Mesh Mesh" + n + " {\n   3;\n   0.0;0.0;0.0;,\n   10.0;0.0;0.0;,\n"
                "   0.0;10.0;0.0;;\n   1;\n   3;0,1,2;;\n   MeshMaterialList {\n    1;\n    1;\n"
                "    0;;\n    Material {\n     1.0;1.0;1.0;1.0;;\n     5.0;\n     0.0;0.0;0.0;;\n"
                "     0.0;0.0;0.0;;\n    }\n   }\n  }\n }\n";
    }
    text += "}\n";
    const int lengths[3] = {firstLength, 40, 30};
    for (int a = 0; a < 3; ++a) {
        // Keys of type 2 are positions. Length 30 gives one key at time 0 and one at 30, moving
        // from y 0 to y 50. Length 0 leaves out the second key, so the motion exists but its total
        // time is 0.
        const std::string keys =
            lengths[a] == 0 ? "   1;\n   0;3;0.0,0.0,0.0;;;\n"
                            : "   2;\n   0;3;0.0,0.0,0.0;;,\n   " + std::to_string(lengths[a]) +
                                  ";3;0.0,50.0,0.0;;;\n";
        // The order of the sets in the text gives the motion numbers, so Play2 has to stay third:
        // kind 22 plays motion 2 and its test counts on that length of 30.
        text += "AnimationSet Play" + std::to_string(a) + " {\n Animation {\n  {M0}\n"
                "  AnimationKey {\n   2;\n" + keys + "  }\n }\n}\n";
    }
    return text;
}

class EffectModels : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetGameFolder(folder.path().string().c_str());
    }
    void TearDown() override {
        // The slots outlive the fixture object, so their models have to be released here. The
        // folder setting is withdrawn next, while the folder member still exists, since members
        // are destroyed only after TearDown.
        FreeEffectModels();
        SetGameFolder(nullptr);
    }
    // Not part of SetUp, because one test needs the files to be missing and another writes its own
    // text with a motion of length 0. It has to run before the first spawn, which is when a model
    // is loaded.
    void WriteModels() {
        const std::string text = EffectModelText();
        for (const char* path : {"efect/gekihax.x", "ikenie/iefect01.x", "ikenie/shokushu.x",
                                 "efect/door01x.x"}) {
            folder.write(path, text);
        }
    }
    // Updates the slot `frames` times; returns how often it reported 60 and on which frame last.
    static int CountShakes(int slot, int frames, int* lastShakeFrame = nullptr) {
        int shakes = 0;
        for (int f = 1; f <= frames; ++f) {
            // Starts at a value the check below rejects, so an update that leaves its output
            // unwritten fails the test.
            int out = -1;
            UpdateEffectModel(slot, out);
            EXPECT_TRUE(out == 0 || out == 60);
            if (out == 60) {
                ++shakes;
                // The frame counts from 1 within this call, not from the spawn. It matches the
                // motion's time only when the call starts on a freshly spawned slot.
                if (lastShakeFrame) *lastShakeFrame = f;
            }
        }
        return shakes;
    }
    TempFolder folder;
};

// A missing model counts as a finished motion, as a missing motion does for the characters: a
// one-shot effect ends on its first update and frees its slot, a door rests held at once.
TEST_F(EffectModels, MissingFilesLeaveHandlesInvalidEndOneShotsAndNothingCrashes) {
    struct Case { std::int32_t kind; bool held; };
    // Kind 41 has no model file at all, the others name one that is absent here; both must behave
    // alike. Only kind 90 is expected to stay placed and held.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{10, false}, Case{11, false},
                         Case{22, false}, Case{41, false}, Case{90, true}}) {
        SCOPED_TRACE(c.kind);
        // The same kind goes into an ordinary slot and the door slot, which shows that holding
        // depends on the kind and not on the slot number.
        for (int slot : {0, kEffectModelDoorSlot}) SpawnEffectModel(c.kind, slot, 1.0f, 2.0f, 3.0f, 0);
        // Only the door slot is released. For kind 90 its hold must come back through the update
        // below, while slot 0 keeps the hold set by its spawn.
        EffectModelSlots.hold[kEffectModelDoorSlot] = 0;  // a door opens
        for (int slot : {0, kEffectModelDoorSlot}) {
            EXPECT_EQ(EffectModelSlots.model[slot], -1);
            EXPECT_EQ(EffectModelSlots.anim[slot], -1);
            // Drawing and placing are tried before the update, since that update sets the state of
            // the one-shot kinds to 0 and the slot would no longer be active.
            EXPECT_EQ(DrawEffectModel(slot), 0);
            EXPECT_EQ(PlaceEffectModel(slot, 0.0f, 0.0f, 0.0f, 4, 91), 0);
            EXPECT_EQ(CountShakes(slot, 1), 0);
            EXPECT_EQ(EffectModelSlots.state[slot], c.held ? c.kind : 0) << "slot " << slot;
            EXPECT_EQ(EffectModelSlots.hold[slot], c.held ? 1 : 0) << "slot " << slot;
            EXPECT_EQ(EffectModelSlots.kind[slot], c.kind);
        }
    }
    // The automatic pool frees its slots too, so that it does not stay full and every later
    // spawn pile onto slot 9.
    for (int slot = kEffectModelAutoFirst; slot <= kEffectModelAutoLast; ++slot) {
        // Slot -1 asks for automatic choice. A spawn without a model still occupies its slot until
        // the first update, so six spawns in a row fill 4 to 9 in order.
        SpawnEffectModel(22, -1, 0.0f, 0.0f, 0.0f, 0);
        EXPECT_EQ(EffectModelSlots.state[slot], 22) << "slot " << slot;
    }
    for (int slot = kEffectModelAutoFirst; slot <= kEffectModelAutoLast; ++slot) {
        EXPECT_EQ(CountShakes(slot, 1), 0);
        EXPECT_EQ(EffectModelSlots.state[slot], 0) << "slot " << slot;
    }
    // Slots outside 0 to 10 are ignored.
    EXPECT_EQ(SpawnEffectModel(2, 11, 0.0f, 0.0f, 0.0f, 0), 0);
    EXPECT_EQ(SpawnEffectModel(2, -2, 0.0f, 0.0f, 0.0f, 0), 0);
    // The 7 shows that an ignored slot still has its output set to 0, so a caller does not read an
    // old value.
    int out = 7;
    UpdateEffectModel(11, out);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(DrawEffectModel(-1), 0);
    EXPECT_EQ(PlaceEffectModel(12, 0.0f, 0.0f, 0.0f, 0, 90), 0);
    PlayEffectModelAnim(11, 0);
    OrientEffectModel(-1, 0);
}

TEST_F(EffectModels, BurstPlaysOnceReportsItsShakeFrameAndEnds) {
    WriteModels();
    struct Case { std::int32_t kind; int shakes; };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}}) {
        SCOPED_TRACE(c.kind);
        SpawnEffectModel(c.kind, 0, 10.0f, 20.0f, 30.0f, 0);
        // Kept because the handle is checked again after the effect has ended.
        const int model = EffectModelSlots.model[0];
        ASSERT_GE(model, 0);
        int shakeFrame = 0;
        // After 39 updates the time is 39, one short of the length 40, so the slot is still
        // active. Kinds 2 and 3 have reported once by then, on update 20; kind 1 never does.
        EXPECT_EQ(CountShakes(0, 39, &shakeFrame), c.shakes);
        if (c.shakes > 0) {
            EXPECT_EQ(shakeFrame, 20);
        }
        EXPECT_EQ(EffectModelSlots.state[0], c.kind);
        EXPECT_EQ(CountShakes(0, 1), 0);  // time 40: the one-shot ends
        EXPECT_EQ(EffectModelSlots.state[0], 0);
        EXPECT_EQ(EffectModelSlots.kind[0], c.kind);  // the model stays with the slot
        EXPECT_EQ(IsModelHandleValid(model), 1);
        // Thirty updates would pass frame 20 again, so a burst of kind 2 or 3 that was still
        // running would show up as a second shake.
        EXPECT_EQ(CountShakes(0, 30), 0);  // inactive: not updated
        EXPECT_FLOAT_EQ(EffectModelSlots.animTime[0], 0.0f);
    }
}

TEST_F(EffectModels, MotionWithoutLengthEndsAtOnceWithAFiniteTime) {
    folder.write("efect/gekihax.x", EffectModelText(0));
    folder.write("efect/door01x.x", EffectModelText(0));
    SpawnEffectModel(2, 0, 0.0f, 0.0f, 0.0f, 0);
    SpawnEffectModel(90, kEffectModelDoorSlot, 0.0f, 0.0f, 0.0f, 0);
    // The motion handle is valid here, unlike in the missing-file test, so the ending comes from
    // the length 0 and not from an absent motion.
    ASSERT_GE(EffectModelSlots.anim[0], 0);
    ASSERT_FLOAT_EQ(GetModelAnimTotalTime(EffectModelSlots.model[0], EffectModelSlots.anim[0]), 0.0f);
    EffectModelSlots.hold[10] = 0;
    EXPECT_EQ(CountShakes(0, 1) + CountShakes(10, 1), 0);
    EXPECT_EQ(EffectModelSlots.state[0], 0);
    // A time that had become NaN or infinite through the zero length would fail this comparison.
    EXPECT_FLOAT_EQ(EffectModelSlots.animTime[0], 0.0f);
    EXPECT_EQ(EffectModelSlots.hold[10], 1);
    EXPECT_FLOAT_EQ(EffectModelSlots.animTime[10], 0.0f);
}

TEST_F(EffectModels, BurstMeshScheduleAndScale) {
    WriteModels();
    SpawnEffectModel(2, 0, 0.0f, 0.0f, 0.0f, 0);
    const int m = EffectModelSlots.model[0];
    EXPECT_NEAR(GetModelScale(m).x, 0.3f, 1e-6f);
    CountShakes(0, 1);
    EXPECT_EQ(GetModelMeshVisible(m, 0), 1);
    EXPECT_EQ(GetModelMeshVisible(m, 1), 0);
    EXPECT_EQ(GetModelMeshVisible(m, 2), 1);
    EXPECT_EQ(GetModelMeshVisible(m, 3), 0);
    // The updates add up across the calls: time 1 above, 10 here, then 20. Mesh 0 is gone by 10;
    // by 20 mesh 2 has given way to meshes 1 and 3.
    CountShakes(0, 9);
    EXPECT_EQ(GetModelMeshVisible(m, 0), 0);
    CountShakes(0, 10);
    EXPECT_EQ(GetModelMeshVisible(m, 1), 1);
    EXPECT_EQ(GetModelMeshVisible(m, 2), 0);
    EXPECT_EQ(GetModelMeshVisible(m, 3), 1);
    CountShakes(0, 5);  // time 25
    // From time 20 on, kind 2 grows by 0.1 per update: 0.3 + 5 × 0.1 = 0.8 at time 25.
    EXPECT_NEAR(GetModelScale(m).x, 0.8f, 1e-5f);

    struct Row { std::int32_t kind, t; float scale; };
    // Kind 3 grows from the start and is capped: 0.3 + 16 × 0.1 = 1.9 at 16, but 2.0 instead of
    // 2.3 at 20. The rows at 9, 12, 19, 30, 89 and 92 lie just outside the ranges with a scale of
    // their own and get 0.25.
    const Row rows[] = {{1, 0, 0.25f},  {2, 20, 0.3f},  {2, 21, 0.4f},   {3, 0, 0.3f},
                        {3, 16, 1.9f},  {3, 20, 2.0f},  {10, 5, 0.5f},   {11, 0, 0.5f},
                        {25, 9, 0.5f},  {90, 3, 1.0f},  {91, 0, 1.0f},   {41, 0, 0.25f},
                        {19, 0, 0.25f}, {20, 0, 0.5f},  {29, 0, 0.5f},   {30, 0, 0.25f},
                        {9, 0, 0.25f},  {12, 0, 0.25f}, {89, 0, 0.25f},  {92, 0, 0.25f}};
    for (const Row& r : rows) {
        float s = 0.0f;
        GetEffectModelScale(r.kind, r.t, s);
        EXPECT_NEAR(s, r.scale, 1e-5f) << r.kind << " at " << r.t;
    }
}

TEST_F(EffectModels, EachKindRangeHasItsModelFileAndTheKindsBetweenHaveNone) {
    struct Row { std::int32_t kind; const char* path; };
    // The rows test both ends of each range and its neighbours: 1 to 3, 10 to 11, 20 to 29 and 90
    // to 91 have a file. The paths are relative to the game folder and name the files WriteModels
    // creates.
    const Row rows[] = {
        {0, nullptr}, {1, ".\\efect\\gekihax.x"}, {3, ".\\efect\\gekihax.x"}, {4, nullptr},
        {9, nullptr}, {10, ".\\ikenie\\iefect01.x"}, {11, ".\\ikenie\\iefect01.x"}, {12, nullptr},
        {19, nullptr}, {20, ".\\ikenie\\shokushu.x"}, {29, ".\\ikenie\\shokushu.x"}, {30, nullptr},
        {41, nullptr}, {89, nullptr}, {90, ".\\efect\\door01x.x"}, {91, ".\\efect\\door01x.x"},
        {92, nullptr},
    };
    for (const Row& r : rows) {
        const char* path = EffectModelFile(r.kind);
        // A null path becomes "none" first, because a std::string cannot be built from a null
        // pointer. This also compares the text and not the addresses.
        EXPECT_EQ(path ? std::string(path) : std::string("none"), r.path ? std::string(r.path) : std::string("none"))
            << r.kind;
    }
}

TEST_F(EffectModels, AutomaticSlotsPreferAFreeSlotOfTheSameKind) {
    WriteModels();
    SpawnEffectModel(22, -1, 0.0f, 0.0f, 0.0f, 0);
    SpawnEffectModel(22, -1, 0.0f, 0.0f, 0.0f, 0);
    EXPECT_EQ(EffectModelSlots.state[4], 22);
    EXPECT_EQ(EffectModelSlots.state[5], 22);
    EXPECT_EQ(EffectModelSlots.motion[4], 2);
    const int first = EffectModelSlots.model[4];
    ASSERT_GE(first, 0);
    // Motion 2 (30 long) is faded in over motion 0.
    EXPECT_NE(EffectModelSlots.prevAnim[4], -1);
    EXPECT_FLOAT_EQ(EffectModelSlots.blend[4], 0.0f);
    CountShakes(4, 3);
    // The blend rises by 0.1 per update, so three updates give 0.3.
    EXPECT_NEAR(EffectModelSlots.blend[4], 0.3f, 1e-5f);
    // 3 + 27 = 30 updates reach the end of motion 2. Slot 5 is not updated and stays busy, which
    // matters for the choices below.
    CountShakes(4, 27);
    EXPECT_EQ(EffectModelSlots.state[4], 0);

    // Another kind takes the first free slot, 4.
    SpawnEffectModel(10, -1, 0.0f, 0.0f, 0.0f, 0);
    EXPECT_EQ(EffectModelSlots.kind[4], 10);
    // With 4 free again, a free slot already holding the kind asked for wins over it.
    EffectModelSlots.state[4] = 0;
    // Slot 5 also holds kind 22 but is busy, so it must be passed over. Only the kind is set on
    // slot 6, which is enough for the choice.
    EffectModelSlots.kind[6] = 22;
    SpawnEffectModel(22, -1, 0.0f, 0.0f, 0.0f, 0);
    EXPECT_EQ(EffectModelSlots.state[6], 22);
    EXPECT_EQ(EffectModelSlots.state[4], 0);

    // All of 4 to 9 busy: slot 9 is overwritten.
    for (int s = 4; s <= 9; ++s) SpawnEffectModel(1, s, 0.0f, 0.0f, 0.0f, 0);
    SpawnEffectModel(22, -1, 5.0f, 6.0f, 7.0f, 0);
    EXPECT_EQ(EffectModelSlots.state[9], 22);
    // The new position proves that the spawn went through in slot 9; slots 4 to 8 must keep their
    // bursts.
    EXPECT_FLOAT_EQ(EffectModelSlots.position[9].z, 7.0f);
    for (int s = 4; s <= 8; ++s) EXPECT_EQ(EffectModelSlots.state[s], 1);
}

TEST_F(EffectModels, SameKindRespawnReusesTheLoadedModel) {
    WriteModels();
    SpawnEffectModel(22, -1, 0.0f, 0.0f, 0.0f, 0);
    const int model = EffectModelSlots.model[4];
    CountShakes(4, 30);
    ASSERT_EQ(EffectModelSlots.state[4], 0);
    SpawnEffectModel(22, -1, 0.0f, 0.0f, 0.0f, 0);
    EXPECT_EQ(EffectModelSlots.state[4], 22);
    EXPECT_EQ(EffectModelSlots.model[4], model);
    // A different kind in the slot drops that model.
    SpawnEffectModel(3, 4, 0.0f, 0.0f, 0.0f, 0);
    EXPECT_EQ(IsModelHandleValid(model), 0);
    EXPECT_GE(EffectModelSlots.model[4], 0);
}

TEST_F(EffectModels, DoorHoldsUntilReleasedThenPlaysOnceAndHoldsAgain) {
    WriteModels();
    SpawnEffectModel(90, kEffectModelDoorSlot, 0.0f, 4000.0f, 1000.0f, 0);
    EXPECT_EQ(EffectModelSlots.state[10], 90);
    EXPECT_EQ(EffectModelSlots.hold[10], 1);
    EXPECT_EQ(CountShakes(10, 20), 0);
    EXPECT_FLOAT_EQ(EffectModelSlots.animTime[10], 0.0f);

    EffectModelSlots.hold[10] = 0;  // a door opens
    // Time starts to run only once the hold is cleared, so the 20 held updates do not count: 39
    // more give exactly 39.
    CountShakes(10, 39);
    EXPECT_FLOAT_EQ(EffectModelSlots.animTime[10], 39.0f);
    EXPECT_EQ(EffectModelSlots.hold[10], 0);
    const int m = EffectModelSlots.model[10];
    for (int mesh = 0; mesh < 5; ++mesh) EXPECT_EQ(GetModelMeshVisible(m, mesh), 1);
    // The 40th update reaches the end: the door is held again and its time returns to 0, but
    // unlike a one-shot it keeps its state.
    CountShakes(10, 1);
    EXPECT_EQ(EffectModelSlots.hold[10], 1);
    EXPECT_EQ(EffectModelSlots.state[10], 90);  // still placed
    EXPECT_FLOAT_EQ(EffectModelSlots.animTime[10], 0.0f);
    CountShakes(10, 5);
    EXPECT_FLOAT_EQ(EffectModelSlots.animTime[10], 0.0f);
}

TEST_F(EffectModels, PlacementTurnsByFacingCodeAndStoresThePosition) {
    WriteModels();
    SpawnEffectModel(90, kEffectModelDoorSlot, 0.0f, 0.0f, 0.0f, 0);
    const int m = EffectModelSlots.model[10];
    struct Row { std::int32_t mode; float yaw; };
    // Order matters: 8 follows 4, so its yaw of 0 has to be set anew, and 5 follows 6, whose yaw
    // it shares. The z coordinate varies with the mode, so each call must store its own position.
    const Row rows[] = {{0, 0.0f}, {4, kPi / 2}, {8, 0.0f}, {2, kPi}, {6, 1.5f * kPi}, {5, 1.5f * kPi}};
    for (const Row& r : rows) {
        EXPECT_EQ(PlaceEffectModel(10, 100.0f, 200.0f, 300.0f + r.mode, r.mode, 91), 0);
        EXPECT_NEAR(GetModelRotation(m).y, r.yaw, 1e-5f) << r.mode;
        EXPECT_FLOAT_EQ(EffectModelSlots.position[10].z, 300.0f + r.mode);
        EXPECT_FLOAT_EQ(GetModelPosition(m).x, 100.0f);
    }
    // An inactive slot is left alone.
    EffectModelSlots.state[10] = 0;
    PlaceEffectModel(10, 9.0f, 9.0f, 9.0f, 4, 90);
    EXPECT_FLOAT_EQ(EffectModelSlots.position[10].x, 100.0f);
    EXPECT_NEAR(GetModelRotation(m).y, 1.5f * kPi, 1e-5f);
}

TEST_F(EffectModels, KindElevenFacesByCodeRelativeToThePlayer) {
    WriteModels();
    // Set before the spawns, because the turn is worked out from the player's facing when the
    // effect is spawned.
    PlayerRecord.facing = Vec3{1.0f, 0.0f, 0.0f};  // fz 0 is taken as 0.1
    const float h = std::atan2(1.0f, 0.1f);
    struct Row { std::int32_t facing; float yaw; };
    // The angles are not wrapped into one turn: h is about 1.471, so code 6 expects about 9.325.
    const Row rows[] = {{0, h + kPi}, {8, h + kPi}, {4, h + 1.5f * kPi}, {2, h + 2 * kPi}, {6, h + 2.5f * kPi}};
    for (const Row& r : rows) {
        SpawnEffectModel(11, 0, 0.0f, 0.0f, 0.0f, r.facing);
        EXPECT_NEAR(GetModelRotation(EffectModelSlots.model[0]).y, r.yaw, 1e-4f) << r.facing;
    }
    // The respawn of the same kind reuses the model, which is why the turn of the last row, code
    // 6, is still on it.
    SpawnEffectModel(11, 0, 0.0f, 0.0f, 0.0f, 3);  // not a facing code: the turn stays
    EXPECT_NEAR(GetModelRotation(EffectModelSlots.model[0]).y, h + 2.5f * kPi, 1e-4f);
    SpawnEffectModel(10, 0, 0.0f, 0.0f, 0.0f, 4);  // other kinds always face (0, 0, 0)
    EXPECT_FLOAT_EQ(GetModelRotation(EffectModelSlots.model[0]).y, 0.0f);
    CountShakes(0, 1);
    EXPECT_EQ(GetModelMeshVisible(EffectModelSlots.model[0], 0), 1);
    EXPECT_EQ(GetModelMeshVisible(EffectModelSlots.model[0], 1), 0);
}

TEST_F(EffectModels, AreaEntryClearsTheAutomaticPoolAndExitFreesEveryModel) {
    WriteModels();
    for (int s = 0; s < kEffectModelSlots; ++s) SpawnEffectModel(s == 10 ? 90 : 1, s, 0.0f, 0.0f, 0.0f, 0);
    ClearEffectModelSlots();
    for (int s = 0; s < kEffectModelSlots; ++s) {
        EXPECT_EQ(EffectModelSlots.state[s], s >= 4 && s <= 9 ? 0 : (s == 10 ? 90 : 1)) << s;
        EXPECT_GE(EffectModelSlots.model[s], 0);
    }
    // Copied first, because freeing overwrites the handles in the slots with -1.
    int models[kEffectModelSlots];
    for (int s = 0; s < kEffectModelSlots; ++s) models[s] = EffectModelSlots.model[s];
    FreeEffectModels();
    for (int s = 0; s < kEffectModelSlots; ++s) {
        EXPECT_EQ(IsModelHandleValid(models[s]), 0) << s;  // inactive slots' models too
        EXPECT_EQ(EffectModelSlots.model[s], -1);
        EXPECT_EQ(EffectModelSlots.state[s], 0);
    }
    // A later spawn loads afresh.
    SpawnEffectModel(1, 4, 0.0f, 0.0f, 0.0f, 0);
    EXPECT_GE(EffectModelSlots.model[4], 0);
}

}  // namespace
