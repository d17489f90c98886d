// Script commands of event command lines, read at fixed columns.
#include <gtest/gtest.h>

#include <string>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "story/event_files.h"
#include "story/event_script.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// ExecuteScriptFieldCommand reads the line at fixed columns, and its effects show in global state.
// PlayerFramePosition gets three distinct nonzero coordinates because the preset pans are placed
// relative to it.
class EventScript : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        EventPageRecord = {};
        PlayerFramePosition = Vec3{100.0f, 10.0f, -200.0f};
    }
    // scriptLine is a bare pointer, so the text is kept in a member that outlives the call; the
    // next Run replaces it. The command returns 0 even for an unknown word.
    void Run(const std::string& text) {
        line = text;
        EventPageRecord.scriptLine = line.c_str();
        EXPECT_EQ(ExecuteScriptFieldCommand(), 0);
    }
    // One object is a row across parallel arrays. For camera markers, at is the eye and second the
    // target; for the enemy objects a second.x of 1 marks one already summoned.
    void PutObject(int row, int kind, int wjm, Vec3 at, Vec3 second = {}) {
        AreaObjects.wpp[row] = kind;
        AreaObjects.wjm[row] = wjm;
        AreaObjects.wpx[row] = at.x;
        AreaObjects.wpy[row] = at.y;
        AreaObjects.wpz[row] = at.z;
        AreaObjects.jx[row] = second.x;
        AreaObjects.jy[row] = second.y;
        AreaObjects.jz[row] = second.z;
    }
    int LiveParticles() const {
        int n = 0;
        for (int kind : ParticlePool.kind) n += kind != 0;
        return n;
    }
    std::string line;
};

// The value is 100 * (h - '0') + 10 * (t - '0') + (u - '0'), where -1 stands for an absent digit.
// Characters are not checked: w and a give 710 + 49 = 759, and two blanks give -160 - 16 = -176,
// so a caller can get a number below zero.
TEST_F(EventScript, DigitFields) {
    struct Case {
        int h, t, u, out;
    };
    for (const Case c : {Case{'0', '1', '2', 12}, Case{'9', '9', '9', 999}, Case{-1, '4', '7', 47},
                         Case{-1, -1, '5', 5}, Case{-1, 'w', 'a', 759}, Case{-1, ' ', ' ', -176}}) {
        std::int32_t out = -1;
        EXPECT_EQ(ParseDigitField(c.h, c.t, c.u, out), 0);
        EXPECT_EQ(out, c.out) << c.h << " " << c.t << " " << c.u;
    }
}

TEST_F(EventScript, OneLineRunsOneCommandOfEachGroup) {
    // mm sits in columns 2 and 3 with its digits in 4 to 6, and sha starts at column 8, so one
    // line can hold both. The blanks in the lines below put each command in its column.
    Run("ttmm012 sha");
    EXPECT_EQ(BgmRequest, 12);
    EXPECT_EQ(CameraShakeTimer, 32);
    Run("tt      tu");
    EXPECT_EQ(EventCharacterFlag, 0);
    EventCharacterFlag = -1;
    Run("tt        gi");
    EXPECT_EQ(EventCharacterFlag, 0);
    Run("ttugcd");
    EXPECT_EQ(RoomModelFrames.surfaceFrames[2], -1);
    Run("tt      kbg036");
    EXPECT_EQ(EventBackground, 36);
    Run("tt      dbg");
    EXPECT_EQ(EventBackground, 0);
    Run("tt      vvv07");
    EXPECT_EQ(SpecialModelMode, 7);
    Run("tt      nothing at all");  // an unknown command changes nothing
    EXPECT_EQ(BgmRequest, 12);
}

TEST_F(EventScript, EnemyCommands) {
    // Even slots get kind 21, which eney removes, and odd slots kind 5, which it leaves alone. The
    // removed enemy in slot 4 goes to motion 5, and its hold timer takes that motion's 33 frames.
    for (int slot = 0; slot < kEnemySlotCount; ++slot) EnemySlots.kind[slot] = slot % 2 == 0 ? 21 : 5;
    EnemySlots.motionFrames[4][5] = 33;
    EnemySlots.hp[4] = 50;
    Run("tteney");
    for (int slot = 0; slot < kEnemySlotCount; ++slot) EXPECT_EQ(EnemySlots.kind[slot], slot % 2 == 0 ? 0 : 5);
    EXPECT_EQ(EnemySlots.hp[4], 0);
    EXPECT_EQ(EnemySlots.holdTimer[4], 33);
    EXPECT_EQ(CharacterSlots.motionState[4], 5);
    EXPECT_EQ(SoundEffectRequest, 25);
    Run("ttenedel");
    for (int kind : EnemySlots.kind) EXPECT_EQ(kind, 0);

    struct Case {
        const char* text;
        int kind;
    };
    for (const Case c : {Case{"ttenea", 128}, Case{"ttenei", 127}, Case{"ttenej", 126}, Case{"tteneb", 129}}) {
        // The rows are emptied for each letter, so a floorY of 1 can only come from this command.
        // It is set in the row of the matching kind that has not been summoned yet.
        ResetRoomData();
        PutObject(0, c.kind, 0, {});
        PutObject(1, c.kind, 0, {}, Vec3{1.0f, 0.0f, 0.0f});  // already summoned
        PutObject(2, 130, 0, {});
        Run(c.text);
        EXPECT_EQ(AreaObjects.floorY[0], 1.0f) << c.text;
        EXPECT_EQ(AreaObjects.floorY[1], 0.0f) << c.text;
        EXPECT_EQ(AreaObjects.floorY[2], 0.0f) << c.text;
    }
}

TEST_F(EventScript, MarkersPlaceAndSparkle) {
    PutObject(3, 300, 4, Vec3{1.0f, 2.0f, 3.0f});
    // Rows 3 and 7 carry the same marker number, and the later row decides: x is 10, not 1.
    PutObject(7, 300, 4, Vec3{10.0f, 20.0f, 30.0f});
    PutObject(0, 9, 0, Vec3{-5.0f, -6.0f, -7.0f});
    Run("tt      jn04");
    EXPECT_EQ(LiveParticles(), 1);
    EXPECT_EQ(ParticlePool.kind[0], 120);
    EXPECT_EQ(ParticlePool.x[0], 10.0f);
    EXPECT_EQ(SoundIdRequest, 220);
    SoundIdRequest = 0;
    Run("tt      jn05");
    EXPECT_EQ(LiveParticles(), 1);
    EXPECT_EQ(SoundIdRequest, 0);

    Run("tt      po04");
    EXPECT_EQ(PlayerRecord.position.z, 30.0f);
    EXPECT_EQ(PlayerFramePosition.y, 20.0f);
    // No marker of kind 300 has the number 99; it takes her to the object of kind 9 instead.
    Run("tt      po99");
    EXPECT_EQ(PlayerRecord.position.x, -5.0f);
    Run("tt      po05");  // no such marker: she stays
    EXPECT_EQ(PlayerRecord.position.x, -5.0f);
}

TEST_F(EventScript, FacingByDirectionDigit) {
    struct Case {
        char digit;
        Vec3 facing;
    };
    // Digits are directions as on a numeric keypad. 7 is not one of the four, so the facing set
    // before the command remains.
    for (const Case c : {Case{'8', {0, 0, 1}}, Case{'2', {0, 0, -1}}, Case{'4', {-1, 0, 0}}, Case{'6', {1, 0, 0}},
                         Case{'7', {0.5f, 0.0f, 0.5f}}}) {
        PlayerRecord.facing = Vec3{0.5f, 0.0f, 0.5f};
        Run(std::string("ttph") + c.digit);
        EXPECT_EQ(PlayerRecord.facing.x, c.facing.x) << c.digit;
        EXPECT_EQ(PlayerRecord.facing.z, c.facing.z) << c.digit;
    }
}

TEST_F(EventScript, MarkerCameraPans) {
    PutObject(0, 170, 1, Vec3{1000.0f, 500.0f, 0.0f}, Vec3{0.0f, 100.0f, 0.0f});
    PutObject(1, 170, 2, Vec3{0.0f, 500.0f, 1000.0f}, Vec3{0.0f, 0.0f, 0.0f});
    Run("tt      cam01 02 20");
    EXPECT_EQ(CameraMode, 8);
    EXPECT_EQ(EventCamera.panActive, 20);
    EXPECT_EQ(EventCamera.eye.x, 1000.0f);
    EXPECT_EQ(EventCamera.goalEye.z, 1000.0f);
    // The step is 0.0005 * (start - goal) * speed, so it points from the goal back to the start.
    // At speed 20 that is a hundredth of the distance: 10 in x for 1000.
    EXPECT_FLOAT_EQ(EventCamera.eyeStep.x, 0.0005f * 1000.0f * 20.0f);
    EXPECT_FLOAT_EQ(EventCamera.eyeStep.z, 0.0005f * -1000.0f * 20.0f);
    EXPECT_FLOAT_EQ(EventCamera.targetStep.y, 0.0005f * 100.0f * 20.0f);

    // A missing goal: the camera is put at the start marker and does not move.
    EventCamera = {};
    CameraMode = 0;
    Run("tt      cam01 07 20");
    EXPECT_EQ(CameraMode, 8);
    EXPECT_EQ(EventCamera.panActive, 0);
    EXPECT_EQ(EventCamera.eye.x, 1000.0f);

    // "camwa" waits for a pan from where the camera is to the goal marker.
    EventCamera = {};
    EventCamera.eye = Vec3{7.0f, 7.0f, 7.0f};
    Run("tt      camwa 02 10");
    EXPECT_EQ(EventCamera.panWait, 1);
    EXPECT_EQ(EventCamera.eye.x, 7.0f);
    EXPECT_EQ(EventCamera.panActive, 10);
    EXPECT_EQ(EventCamera.goalEye.z, 1000.0f);
}

TEST_F(EventScript, AWaitedPanThatCannotRunIsOverAtOnce) {
    PutObject(0, 170, 2, Vec3{0.0f, 500.0f, 1000.0f});
    struct Case {
        const char* line;
        std::int8_t wait;  // 1 waiting for the camera, 2 done
    };
    const Case cases[] = {
        {"tt      camwa 02 10", 1},
        {"tt      camwa 07 10", 2},  // no marker 7
        {"tt      camwa 02 00", 2},  // no speed: the camera would never move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EventCamera = {};
        EventCamera.eye = Vec3{7.0f, 7.0f, 7.0f};
        Run(c.line);
        EXPECT_EQ(EventCamera.panWait, c.wait);
        // panActive holds the speed while a pan runs and 0 otherwise, so a pan with speed 0 counts
        // as none and the wait has to end at once.
        EXPECT_EQ(EventCamera.panActive > 0, c.wait == 1);
        EXPECT_EQ(EventCamera.eye.x, 7.0f);
    }
}

TEST_F(EventScript, PresetPans) {
    Run("tt      dam01");
    EXPECT_EQ(CameraMode, 8);
    EXPECT_EQ(EventCamera.panActive, 20);
    // Preset 1 starts at x = 100 - 500 = -400. The step below is taken from a difference of -1000,
    // so the goal lies at x = 600, as far on her other side.
    EXPECT_EQ(EventCamera.eye.x, 100.0f - 500.0f);
    EXPECT_EQ(EventCamera.goalEye.y, 10.0f + 500.0f);
    EXPECT_FLOAT_EQ(EventCamera.eyeStep.x, 0.0005f * (-1000.0f) * 20.0f);

    // Preset 9 without a collectable changes nothing.
    EventCamera = {};
    CameraMode = 0;
    Run("tt      dam09");
    EXPECT_EQ(CameraMode, 0);
    EXPECT_EQ(EventCamera.panActive, 0);
    PutObject(5, 52, 3, Vec3{0.0f, 0.0f, 5000.0f});
    Run("tt      dam09");
    EXPECT_EQ(EventCamera.eye.z, 5000.0f - 300.0f);
}

TEST_F(EventScript, CollectablesGoIntoTheDeck) {
    // Number n goes to CardDeck[n - 1], so 3 fills index 2. 0 and 11 lie outside 1 to 10: those
    // objects still vanish with a particle each, but must not write to the deck.
    PutObject(0, 52, 3, Vec3{0.0f, 100.0f, 0.0f});
    PutObject(1, 52, 0, {});   // names no deck slot
    PutObject(2, 52, 11, {});  // names no deck slot
    Run("tt      getk");
    EXPECT_EQ(SoundIdRequest, 229);
    EXPECT_EQ(AreaObjects.wpp[0], 0);
    EXPECT_EQ(AreaObjects.wpp[1], 0);
    EXPECT_EQ(AreaObjects.wpp[2], 0);
    EXPECT_EQ(CardDeck[2], 3);
    EXPECT_EQ(LiveParticles(), 3);
    EXPECT_EQ(ParticlePool.y[0], 180.0f);
    for (int slot : {0, 1, 3, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(CardDeck[slot], 0);

    PutObject(8, 77, 0, {});
    PutObject(9, 77, 0, {});
    Run("tt      wppd077");
    EXPECT_EQ(AreaObjects.wpp[8], 0);
    EXPECT_EQ(AreaObjects.wpp[9], 0);
}

TEST_F(EventScript, MotionAndEffects) {
    // The three digits are added to 2000.
    Run("tt      pm012");
    EXPECT_EQ(PlayerRecord.sub, 2012);

    Run("tt      mv001 001d");
    EXPECT_EQ(ParticlePool.kind[0], 1);
    EXPECT_EQ(ParticlePool.y[0], 210.0f);
    EXPECT_EQ(SoundEffectRequest, 38);
    // The pool is emptied, or the particle of the first run would still be counted.
    ResetCombatState();
    SoundEffectRequest = 0;
    ScratchResult = -1;  // the gate is shut
    Run("tt      mv001 001d");
    EXPECT_EQ(LiveParticles(), 0);
    ScratchResult = 0;
    // 999 asks for sound 345 and spawns no particle of its own: the first slot of the empty pool
    // goes to the 190 of e190, which brings 191 along.
    Run("tt      mv001 999d               e190");
    EXPECT_EQ(SoundIdRequest, 345);
    EXPECT_EQ(ParticlePool.kind[0], 190);
    EXPECT_EQ(ParticlePool.kind[1], 191);
}

}  // namespace
