// Every move of the three playable characters with no model loaded (so no motion is ever
// attached): each one must end and hand control back, as the game's own data does when a
// model file cannot be read. Each row starts a move through the real control routine on a flat
// floor and checks the states it must pass through, lets go of every input and waits for the
// idle state; then a forward push must make the character run (walk when relaxed).
#include <gtest/gtest.h>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "heroine/heroine_control.h"
#include "heroine/player_state.h"
#include "heroine/second_character.h"
#include "heroine/third_character.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "support/fixtures.h"
#include "support/heroine_frames.h"
#include "support/heroine_moves.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

// The bound is shared by the three tables, so it has to exceed their longest move; a move that
// gets stuck then fails with its last state in the message.
constexpr int kSettleLimit = 900;  // frames a move may take to hand control back

// Gives the character a floor to stand on while PlayerRecord.model stays -1. Each test walks a
// table of moves, calling Restart and then ExpectControlReturns for each row, so a row can change
// skills, decks, stance or weapon without affecting the next.
class MovesWithoutAModel : public HeroineFramesTest {
protected:
    // The order matters: the base state comes first, the game folder must point at the temporary
    // one before the relative stage path is loaded, and collision needs the handle that load
    // returns.
    void SetUp() override {
        HeroineFramesTest::SetUp();
        DeleteAllModels();
        SetGameFolder(folder.path().string().c_str());
        folder.write("map/stage.mqo", kFloorStageMqo);
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        SetupModelCollision(AreaModelHandles.stage, -1);
        // The stage is the one model this setup loads. The whole suite rests on the character
        // having none, so that is checked before a move runs.
        ASSERT_EQ(PlayerRecord.model, -1);
        RightDeck = {4, 5, 6, 7, 8, 9, 39, 53, 54, 57};
        LeftDeck = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0};
        CardDeck = RightDeck;
        // The first index matches the WeaponStyle the rows switch to: 1 for the bow rows, 2 for
        // the card-style rows.
        EquipmentSets[1][0] = 200;  // a bow
        EquipmentSets[2][0] = 301;  // the card-style item
        PlayerMag = 5;
        PlayerStr = 5;
        PlayerPointsMax = 40;
        PlayerPoints = 40;
    }
    // Runs between rows through Restart as well as at the end of a test, so it has to leave a
    // state from which SetUp can start again.
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    // Whichever control routine the character kind uses, one frame at a time.
    static void Frame(int frames = 1) { MoveFrames(frames); }
    // A button code held for `frames` frames.
    static void HoldButton(std::int8_t code, int frames) {
        // The code is written again before each frame, so the hold does not depend on it surviving
        // the frame before.
        for (int i = 0; i < frames; ++i) {
            InputCodes[2] = code;
            Frame();
        }
    }
    // State 7 is the falling state, entered here from rest at 1500. Rows that need another height
    // must set it after this call, which would overwrite it.
    static void Airborne() {
        PlayerRecord.pl_State = 7;
        PlayerRecord.position.y = 1500.0f;
        PlayerRecord.verticalSpeed = 0.0f;
    }
    // Releases everything, waits for the idle state, then checks that a push forward runs.
    void ExpectControlReturns(const PlayerMove& move) {
        // All rows of a table share one test body, so the trace is what names the failing move.
        SCOPED_TRACE(move.name);
        const MoveRun run = RunMove(move, kSettleLimit);
        // A fatal assertion leaves only this function: the push check below is skipped for a stuck
        // move, but the caller's loop goes on to the next row.
        ASSERT_TRUE(run.controlBack) << "still in state " << State() << " after " << kSettleLimit << " frames";
        InputCodes[1] = 8;
        MoveDirV = 8;
        Frame();
        // The stance is read after the move, not assumed: the walk row sets stance 0 and so
        // expects 2, while a row ending in stance 1 expects 8.
        EXPECT_EQ(State(), BattleStance == 1 ? 8 : 2);
        ReleaseAllInputs();
    }
    // The framework prepares the fixture once per test, not per row, so the full cycle is repeated
    // by hand. The character is chosen last, on top of the fresh state.
    void Restart(int character) {
        TearDown();
        SetUp();
        PlayableCharacter = static_cast<std::uint8_t>(character);
    }
    // As a member it outlives TearDown, which lets go of the game folder before the directory
    // object is destroyed.
    TempFolder folder;
};

// A row holds a name, the states the move must pass through, and the input that starts it. The
// lambdas capture nothing, which is why Frame, HoldButton and Airborne are static.
TEST_F(MovesWithoutAModel, EveryHeroineMoveHandsControlBack) {
    const PlayerMove moves[] = {
        {"walk", {2}, [] { BattleStance = 0; PlayerRecord.pl_State = 0; InputCodes[1] = 8; Frame(30); }},
        {"run", {8}, [] { InputCodes[1] = 8; Frame(30); }},
        {"jump", {4, 7}, [] { HoldAction(kActionJump, 3); }},
        {"air jump", {4, 7}, [] {
            // The frame after the release makes the second jump a new press. It needs a jump card:
            // the deck from SetUp has 7 at index 3 and 39 at index 6, and slot order takes the 7
            // first.
            HoldAction(kActionJump, 8); Release(kActionJump); Frame(); HoldAction(kActionJump, 2); }},
        {"strike chain", {10, 12}, [] {
            HoldAction(kActionDecide, 1); Frame(14);
            HoldAction(kActionDecide, 1); Frame(19);
            HoldAction(kActionDecide, 1); }},
        {"stance attack", {14}, [] { AttackAlternation = 1; HoldAction(kActionDecide, 1); }},
        {"rising slash", {25}, [] {
            // The same AttackAlternation as the stance attack, but eight frames of forward push
            // before the press lead to state 25 instead of 14.
            AttackAlternation = 1; InputCodes[1] = 8; MoveDirV = 8; Frame(8);
            HoldAction(kActionDecide, 1); }},
        {"upper slash", {112}, [] {
            SkillLevels[12] = 1; HoldAction(kActionDecide, 1); Frame(5);
            MoveDirV = 2; HoldAction(kActionDecide, 2); }},
        {"repeated thrust", {44}, [] {
            SkillLevels[16] = 2; HoldAction(kActionDecide, 1); Frame(2);
            MoveDirV = 8; HoldAction(kActionDecide, 1); MoveDirV = 0; Frame(4);
            HoldAction(kActionDecide, 1); }},
        {"lunge", {118, 113}, [] { SkillLevels[11] = 1; MoveDirV = 8; HoldAction(kActionDecide, 1); }},
        {"air strikes", {146, 47}, [] {
            // The height is raised after Airborne because the second press comes 46 frames after
            // the first and must still find her in the air.
            Airborne(); PlayerRecord.position.y = 8000.0f; HoldAction(kActionDecide, 1); Frame(45);
            HoldAction(kActionDecide, 1); }},
        {"landing spin", {28}, [] {
            SkillLevels[17] = 1; Airborne(); PlayerRecord.position.y = 300.0f;
            HoldAction(kActionCancel, 40); }},
        {"held charge released", {31, 131}, [] {
            // The release is part of this move and leads to 131. The next row holds for 250 frames
            // without letting go, so it lists 31 alone.
            HoldAction(kActionDecide, 40); Release(kActionDecide); Frame(); }},
        {"held charge kept", {31}, [] { HoldAction(kActionDecide, 250); }},
        {"charged spin", {31, 531}, [] {
            // Forward is added only after 30 frames of charging; held from the first press it
            // would be the lunge's input. KeepHolding carries the hold on.
            SkillLevels[15] = 4; CardDeck[0] = 7; HoldAction(kActionDecide, 30); MoveDirV = 8;
            KeepHolding(kActionDecide, 2); }},
        {"air dash", {631}, [] {
            SkillLevels[15] = 8; CardDeck[0] = 7; Airborne(); MoveDirV = 8; HoldAction(kActionCancel, 1); }},
        {"stance switch", {21}, [] { HoldAction(kActionReverse, 1); }},
        {"bow draw released early", {134, 34}, [] { WeaponStyle = 1; HoldAction(kActionDecide, 20); }},
        // Released with no time left, the shot state ends in the frame it starts.
        {"bow draw held past its end", {134}, [] { WeaponStyle = 1; HoldAction(kActionDecide, 90); }},
        {"air bow", {36}, [] { WeaponStyle = 1; SkillLevels[22] = 1; Airborne(); HoldAction(kActionDecide, 1); }},
        {"card throw", {26}, [] { HoldAction(kActionCard, 1); }},
        {"air card throw", {27}, [] { Airborne(); HoldAction(kActionCard, 1); }},
        {"card strikes, dash and wave", {141, 241, 43, 42}, [] {
            // Four separate presses with growing gaps, the forward push coming two frames after
            // the last one.
            WeaponStyle = 2; SkillLevels[31] = 4; HoldAction(kActionDecide, 1); Frame(3);
            HoldAction(kActionDecide, 1); Frame(45); HoldAction(kActionDecide, 1); Frame(70);
            HoldAction(kActionDecide, 1); Frame(2); MoveDirV = 8; Frame(2); }},
        {"card collect", {336, 436}, [] {
            WeaponStyle = 2; SkillLevels[32] = 8; Airborne(); HoldAction(kActionDecide, 45);
            Release(kActionDecide); Frame(); }},
        {"back dodge", {524}, [] { InputCodes[2] = kButtonCancel; MoveDirV = 2; Frame(); }},
        {"side steps", {32, 33}, [] {
            // The wait must outlast the first step and the dodge cooldown. For a ground dodge at
            // AGI 0 those take 19 and 29 frames, 48 in all, so 60 leaves a margin.
            InputCodes[2] = kButtonCancel; MoveDirH = 6; Frame(60); InputCodes[2] = kButtonCancel;
            MoveDirH = 4; Frame(); }},
        {"forward dodge", {35}, [] { InputCodes[2] = kButtonCancel; MoveDirV = 8; Frame(); }},
        {"air back dodge", {124}, [] { Airborne(); InputCodes[2] = kButtonCancel; MoveDirV = 2; Frame(); }},
        {"item", {17}, [] { ItemInUse = 0; Frame(); }},
        {"wish", {15}, [] { HoldAction(kActionWish, 1); }},
        {"thrown by a heavy hit", {6}, [] { StaggerGauge = 80; PlayerHp = 60; Frame(); }},
        {"knocked back by a counter", {45}, [] {
            // As a boss's counter leaves her: the knock-back motion and its countdown.
            PlayerRecord.pl_State = 45; pltime = 29; KnockbackSpeed = 80.0f; Frame(); }},
        {"down and retry", {16}, [] { PlayerHp = 0; Frame(); }},
    };
    for (const PlayerMove& move : moves) {
        Restart(1);
        ExpectControlReturns(move);
    }
}

// These rows write raw codes into InputCodes, mostly through HoldButton, where the heroine's table
// mainly uses action helpers. A standing jump must pass through state 3 before 4; the run jump
// goes from 8.
TEST_F(MovesWithoutAModel, EverySecondCharacterMoveHandsControlBack) {
    const PlayerMove moves[] = {
        {"walk", {2}, [] { BattleStance = 0; PlayerRecord.pl_State = 0; InputCodes[1] = 8; Frame(30); }},
        {"run", {8}, [] { InputCodes[1] = 8; Frame(30); }},
        {"jump", {3, 4, 7}, [] { HoldButton(kButtonJump, 1); }},
        {"double jump", {3, 4, 7}, [] { HoldButton(kButtonJump, 1); Frame(40); HoldButton(kButtonJump, 1); }},
        {"run jump", {8, 4, 7}, [] { InputCodes[1] = 8; Frame(5); HoldButton(kButtonJump, 1); }},
        {"strike and follow-ups", {10, 12, 31}, [] {
            // The side code is given for a single frame, ten frames after the strike. The 60
            // frames between separate the two strikes, so each side gets its own follow-up.
            HoldButton(kButtonDecide, 1); Frame(10); InputCodes[10] = 4; Frame(); InputCodes[10] = 0;
            Frame(60); HoldButton(kButtonDecide, 1); Frame(10); InputCodes[10] = 6; Frame(); }},
        {"rising attack", {25}, [] { InputCodes[1] = 8; Frame(33); HoldButton(kButtonDecide, 1); }},
        {"mouse shot", {126}, [] { HoldButton(56, 1); }},
        {"side dashes", {18, 19}, [] {
            InputCodes[10] = 4; HoldButton(kButtonCancel, 1); InputCodes[10] = 0; Frame(40);
            InputCodes[10] = 6; HoldButton(kButtonCancel, 1); }},
        {"spinning form", {108}, [] { InputCodes[11] = 8; HoldButton(kButtonCancel, 1); }},
        {"hover", {13}, [] { Airborne(); HoldButton(kButtonCancel, 20); }},
        {"back steps", {24}, [] {
            // Once from the ground and once from the air. The direction is cleared in between so
            // the 60 frames of waiting are not spent moving back.
            InputCodes[1] = 2; HoldButton(kButtonCancel, 1); InputCodes[1] = 0; Frame(60);
            Airborne(); InputCodes[1] = 2; HoldButton(kButtonCancel, 1); }},
        {"stomp", {77}, [] { Airborne(); HoldButton(56, 1); }},
        {"wire", {26}, [] {
            // No button starts this move: the lock-on values are set directly, with the point 3000
            // units away along -z, and one frame lets the control routine act on them.
            LockOnLookAt = Vec3{0.0f, 200.0f, -3000.0f}; LockOnState = 5; WireTargetState = -1; Frame(); }},
        {"wish", {15}, [] { HoldButton(kButtonWish, 1); }},
        {"item", {27}, [] { ItemInUse = 0; Frame(); }},
        {"aim-ray reaction", {29}, [] { RayCuePlayed = 1; Frame(); }},
        {"thrown by a heavy hit", {6}, [] { StaggerGauge = 80; Frame(); }},
        {"knocked back by a counter", {45}, [] {
            PlayerRecord.pl_State = 45; pltime = 29; KnockbackSpeed = 80.0f; Frame(); }},
        {"field effect knock", {5}, [] { FieldEffect = 30; FieldEffectTimer = 24; Frame(2); }},
        // Going down ends on the title page; closing it hands her back.
        {"down", {16}, [] { PlayerHp = 0; Frame(); Frame(130); PageOpen = 0; }},
    };
    for (const PlayerMove& move : moves) {
        Restart(5);
        ExpectControlReturns(move);
    }
}

// Uses the same button codes and the same jump states as the second character's table, with kind
// 10 selected.
TEST_F(MovesWithoutAModel, EveryThirdCharacterMoveHandsControlBack) {
    const PlayerMove moves[] = {
        {"walk", {2}, [] { BattleStance = 0; PlayerRecord.pl_State = 0; InputCodes[1] = 8; Frame(30); }},
        {"run", {8}, [] { InputCodes[1] = 8; Frame(30); }},
        {"jump", {3, 4, 7}, [] { HoldButton(kButtonJump, 1); }},
        {"run jump", {8, 4, 7}, [] { InputCodes[1] = 8; Frame(5); HoldButton(kButtonJump, 1); }},
        {"thrown by a heavy hit", {6}, [] { StaggerGauge = 80; Frame(); }},
        {"knocked back by a counter", {45}, [] {
            PlayerRecord.pl_State = 45; pltime = 29; KnockbackSpeed = 80.0f; Frame(); }},
    };
    for (const PlayerMove& move : moves) {
        Restart(10);
        ExpectControlReturns(move);
    }
}

}  // namespace
