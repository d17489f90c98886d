// Shot pool: eviction by serial and the serial wrap, the card use of the requests, the kind
// each request code leaves, lifetimes and motion of several kinds, the returning card, the
// scatter card's splits, bouncing off a wall and the thrown object's landing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "combat/combat_state.h"
#include "combat/pool_spawns.h"
#include "combat/shot_pool.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/terrain_queries.h"

namespace {

// A wall across the room at x 1000, facing -x.
constexpr const char* kWallText = R"(Metasequoia Document
Format Text Ver 1.0

Material 1 {
	"grey" shader(3) col(0.500 0.500 0.500 1.000) dif(0.800) amb(0.600) emi(0.000) spc(0.000) power(5.00)
}
Object "wall" {
	depth 0
	visible 15
	vertex 4 {
		1000.0000 -2000.0000 -5000.0000
		1000.0000 2000.0000 -5000.0000
		1000.0000 2000.0000 5000.0000
		1000.0000 -2000.0000 5000.0000
	}
	face 2 {
		3 V(0 1 2) M(0)
		3 V(0 2 3) M(0)
	}
}
Eof
)";

// Drives the shot pool through SpawnShot and UpdateShotPool and reads the result from its parallel
// arrays, where one index is one slot and kind 0 marks it free. In an empty pool the first shot
// takes slot 0, which is why most checks look there. A spawn reads shared globals such as the card
// deck, her heading ahhb, the frame phase and the serial counter, so a test sets these first.
// Loops that clear only ShotPool keep the other globals from the pass before.
class ShotPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loaded models are removed by a call of their own, before and after each test, so that a
        // wall loaded by one test cannot stop the shots of another.
        DeleteAllModels();
        ResetGameState();
        // A small card thrown at phase 10 goes back to the deck and one thrown at 20 does not.
        // Starting at 30 keeps that special case out of tests that do not ask for it.
        FramePhase = 30.0f;
        PlayerFramePosition = Vec3{0.0f, 0.0f, 50000.0f};  // out of the way
    }
    void TearDown() override {
        DeleteAllModels();
        // The temporary folder is a member and goes away with the fixture after this method, so
        // the game must stop pointing at it here.
        SetGameFolder(nullptr);
    }
    // The folder has to be set and the file written before the model is loaded by its game path. A
    // failed ASSERT_NE leaves only this helper; the calling test goes on.
    void LoadWall() {
        SetGameFolder(folder.path().string().c_str());
        folder.write("map/stage.mqo", kWallText);
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        // Loading alone gives a handle; collision is set up on the model separately, and the
        // bounce test needs it for its shots to meet the wall.
        SetupModelCollision(AreaModelHandles.stage, -1);
    }
    // Serials are left alone, so a test about eviction has to fill them in itself before it spawns
    // into the full pool.
    static void FillPool(std::int32_t kind) {
        for (int s = 0; s < kShotSlots; ++s) {
            ShotPool.kind[s] = kind;
            ShotPool.life[s] = 100.0f;
        }
    }
    static int Live(std::int32_t kind) {
        int n = 0;
        for (int s = 0; s < kShotSlots; ++s) n += ShotPool.kind[s] == kind ? 1 : 0;
        return n;
    }
    static bool HasParticle(std::int32_t kind) {
        for (int p = 0; p < kParticleSlots; ++p) {
            if (ParticlePool.kind[p] == kind) return true;
        }
        return false;
    }
    TempFolder folder;
};

TEST_F(ShotPoolTest, AFullPoolReplacesTheOldestShot) {
    struct Case {
        const char* name;
        std::array<std::int32_t, 4> serials;  // of slots 3, 9, 17 and 25
        bool restRecent;  // the other slots hold serial 1 (just thrown), else 5000 + slot
        int replaced;
    };
    // Serials run from 0 to 9999, and age is the distance back from the counter, here 2. Serial 40
    // is then 9962 back and older than 41 at 9961 or the others near 5000. After the wrap 9998 is
    // only 4 back, yet still the oldest, since 9999, 0 and 1 are 3, 2 and 1 back. Picking the
    // smallest number would choose wrongly there.
    const Case cases[] = {
        {"plain", {41, 40, 42, 43}, false, 9},
        // The counter (2) has wrapped: 9998 was handed out first, 1 just now.
        {"after the wrap", {9998, 9999, 0, 1}, true, 3},
        {"a tie takes the lower slot", {7, 7, 8, 9}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotPool = {};
        FillPool(45);
        for (int s = 0; s < kShotSlots; ++s) ShotPool.serial[s] = c.restRecent ? 1 : 5000 + s;
        const int slots[4] = {3, 9, 17, 25};
        for (int i = 0; i < 4; ++i) ShotPool.serial[slots[i]] = c.serials[i];
        ShotSerialCounter = 2;
        SpawnShot(150, 1.0f, 2.0f, 3.0f, 0, 0, 0);
        EXPECT_EQ(ShotPool.kind[c.replaced], 150);
        // The new shot takes the counter's value as it stood before the spawn, and exactly one of
        // the old shots may be gone.
        EXPECT_EQ(ShotPool.serial[c.replaced], 2);
        EXPECT_EQ(Live(45), kShotSlots - 1);
    }
}

TEST_F(ShotPoolTest, SerialsCountToTheLimitAndWrap) {
    // The counter holds the next serial to hand out. Three spawns take 9998, 9999 and 0, so it
    // ends at 1.
    ShotSerialCounter = 9998;
    SpawnShot(45, 0, 0, 0, 1, 0, 0);
    SpawnShot(45, 0, 0, 0, 1, 0, 0);
    SpawnShot(45, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(ShotPool.serial[0], 9998);
    EXPECT_EQ(ShotPool.serial[1], 9999);
    EXPECT_EQ(ShotPool.serial[2], 0);
    EXPECT_EQ(ShotSerialCounter, 1);
}

TEST_F(ShotPoolTest, SpawnClearsTheSlotsHitFlagsAndTakesTheFrontCard) {
    // Slot 0 is dirtied as an earlier shot would leave it. If a spawn did not clear the flags for
    // each enemy, the new shot would start out marked as having hit them.
    for (int e = 0; e < kEnemySlotCount; ++e) EnemySlots.shotHitFlags[e][0] = 1;
    ShotPool.hitRadius[0] = 900.0f;
    ShotPool.heroineTouched[0] = 1;
    CardDeck = {7, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    ahhb = 90;
    SpawnShot(201, 10.0f, 20.0f, 30.0f, 3, 0, 0);
    for (int e = 0; e < kEnemySlotCount; ++e) EXPECT_EQ(EnemySlots.shotHitFlags[e][0], 0);
    EXPECT_EQ(ShotPool.card[0], 7);
    EXPECT_EQ(ShotPool.aux[0], 7);
    EXPECT_FLOAT_EQ(ShotPool.hitRadius[0], 0.0f);
    EXPECT_EQ(ShotPool.heroineTouched[0], 0);
    EXPECT_FLOAT_EQ(ShotPool.angle[0], 90.0f);
    // Velocity is speed times the sine of the heading for x and minus speed times the cosine for
    // z. Heading 0 therefore points along -z, 90 along +x and 180 along +z.
    EXPECT_NEAR(ShotPool.vx[0], 60.0f, 1e-3);  // speed 60 along heading 90: +x
    EXPECT_NEAR(ShotPool.vz[0], 0.0f, 1e-3);
    EXPECT_EQ(CardDeck[0], 8);  // consumed
    EXPECT_EQ(CardDeck[1], 0);
}

TEST_F(ShotPoolTest, RequestsKeepConsumeOrReturnTheFrontCard) {
    struct Case {
        const char* name;
        std::int32_t kind, param, extra;
        float phase;
        std::array<std::int32_t, 4> deck;  // the first four entries afterwards
    };
    // The deck starts as 1, 2, 3. Consuming drops the front entry and moves the rest up; returning
    // also puts the dropped card in the first free entry, giving 2, 3, 1. The scatter card appears
    // twice because its extra value separates a child, which costs nothing, from the throw.
    const Case cases[] = {
        {"straight card consumes", 43, 0, 0, 30.0f, {2, 3, 0, 0}},
        {"small card early in the phase returns", 51, 0, 0, 10.0f, {2, 3, 1, 0}},
        {"small card later consumes", 51, 0, 0, 20.0f, {2, 3, 0, 0}},
        {"small card of extra 3 keeps", 51, 0, 3, 10.0f, {1, 2, 3, 0}},
        {"scatter child keeps", 55, 84, 8, 30.0f, {1, 2, 3, 0}},
        {"scatter throw consumes", 55, 130, 0, 30.0f, {2, 3, 0, 0}},
        {"attack area keeps", 45, 0, 0, 30.0f, {1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotPool = {};
        CardDeck = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
        FramePhase = c.phase;
        SpawnShot(c.kind, 0, 0, 0, 1, c.param, c.extra);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(CardDeck[i], c.deck[i]) << i;
    }
    // A small card returned to a full deck goes into the entry its shift emptied.
    CardDeck = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Phase 0 falls in the early part, where a small card returns. The deck is full, so this works
    // only if the front card is taken out before it is put back: 2 to 10 move up and 1 lands in
    // entry 9.
    FramePhase = 0.0f;
    SpawnShot(51, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(CardDeck[0], 2);
    EXPECT_EQ(CardDeck[9], 1);
}

// What each kind and request leaves in a fresh slot, and the deck's front afterwards, with her
// heading at 30, the phase at 30, magic 50, the last bow card 77 and the deck 1, 2, 3.
TEST_F(ShotPoolTest, EachKindAndRequestSetsUpItsSlot) {
    // The first field is the code requested, and the text starts with the kind stored. They differ
    // for request codes: 1051 leaves 51, and 1048 and 1049 both leave 49, though only 1049 uses up
    // a card.
    struct Case {
        std::int32_t kind, power, param, extra;
        bool aroused;
        const char* slot;  // kind, velocity, position, life, power, extra, aux, card, angle, pitch; deck
    };
    // Kind 43 has speed 80 at heading 30: 80 times sin 30 is 40.00 and minus 80 times cos 30 is
    // -69.28. Kind 53 adds its param of 10 to the heading for the velocity only, so 32 at 40
    // degrees gives 20.57 and -24.51 while angle stays 30. Request 1194 turns 45 degrees per step
    // of param, to 75, and starts two moves of 150 ahead, at x 389.78.
    const Case cases[] = {
        {43, 4, 0, 0, false,
         "43 v 40.00 0.00 -69.28 at 100.00 200.00 300.00 life 180 power 4 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 2 3 0"},
        {50, 4, 120, 0, false,
         "50 v 27.71 -28.00 16.00 at 100.00 200.00 300.00 life 180 power 4 extra 4 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {51, 4, 1, 1, false,
         "51 v 32.00 0.50 -55.43 at 132.00 200.00 244.57 life 180 power 8 extra 1 aux 0 card 0 angle 30.00 pitch 0.00; deck 2 3 0"},
        {51, 4, 0, 3, false,
         "51 v 8.00 0.50 -13.86 at 100.00 200.00 300.00 life 180 power 5 extra 3 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {1051, 4, 0, 0, false,
         "51 v 8.00 0.50 -13.86 at 100.00 200.00 300.00 life 30 power 10 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {44, 4, 90, 0, false,
         "44 v 60.00 0.00 90.00 at 100.00 200.00 300.00 life 24 power 1 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {49, 4, 90, 0, false,
         "49 v 24.00 2.00 90.00 at 100.00 200.00 300.00 life 180 power 4 extra 4 aux 0 card 0 angle 90.00 pitch 0.00; deck 1 2 3"},
        {1048, 4, 90, 0, false,
         "49 v 24.00 2.00 90.00 at 100.00 200.00 300.00 life 180 power 4 extra 4 aux 0 card 0 angle 90.00 pitch 0.00; deck 1 2 3"},
        {1049, 4, 90, 0, false,
         "49 v 24.00 2.00 90.00 at 100.00 200.00 300.00 life 180 power 4 extra 4 aux 0 card 0 angle 90.00 pitch 0.00; deck 2 3 0"},
        {45, 0, 0, 0, false,
         "45 v 0.00 0.00 0.00 at 100.00 200.00 300.00 life 20 power 1 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {46, 6, 0, 0, false,
         "46 v 0.00 0.00 0.00 at 100.00 200.00 300.00 life 20 power 6 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {53, 4, 10, 0, false,
         "53 v 20.57 0.00 -24.51 at 100.00 200.00 300.00 life 511 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 2 3 0"},
        {54, 4, 10, 0, true,
         "54 v 20.57 0.00 -24.51 at 100.00 200.00 300.00 life 511 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 2 3 0"},
        {953, 4, 10, 0, false,
         "53 v 2.57 32.00 -3.06 at 100.00 232.00 300.00 life 511 power 4 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {1953, 4, 0, 0, true,
         "54 v 0.00 0.00 0.00 at 100.00 200.00 300.00 life 511 power 1 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 1 2 3"},
        {55, 4, 130, 0, false,
         "55 v 80.00 0.00 -138.56 at 100.00 200.00 300.00 life 130 power 4 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 2 3 0"},
        {70, 4, 0, 0, false,
         "70 v 40.00 14.00 -69.28 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 0 card 1 angle 30.00 pitch 0.00; deck 1 2 3"},
        {150, 4, 0, 0, false,
         "150 v 0.00 0.00 0.00 at 100.00 200.00 300.00 life 90 power 4 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {151, 4, 0, 0, false,
         "151 v 0.00 0.00 0.00 at 100.00 200.00 300.00 life 90 power 4 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {152, 4, 0, 0, false,
         "152 v 0.00 0.00 0.00 at 100.00 200.00 300.00 life 90 power 4 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {186, 4, 0, 0, false,
         "186 v 100.00 0.00 -173.21 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 2 3 0"},
        {1186, 4, 0, 0, false,
         "186 v 100.00 0.00 -173.21 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 77 card 77 angle 30.00 pitch 0.00; deck 1 2 3"},
        {188, 4, 0, 0, false,
         "188 v 75.00 0.00 -129.90 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 2 3 0"},
        {190, 4, 0, 0, false,
         "190 v 75.00 0.00 -129.90 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 2 3 0"},
        {1189, 4, 0, 0, false,
         "189 v 75.00 0.00 -129.90 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 2 3 0"},
        {1194, 4, 1, 2, false,
         "194 v 144.89 0.00 -38.82 at 389.78 200.00 222.35 life 255 power 4 extra 0 aux 0 card 0 angle 75.00 pitch 15.00; deck 1 2 3"},
        {1202, 4, 2, 0, false,
         "202 v 21.79 -16.00 -33.55 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 1 card 1 angle 33.00 pitch 0.00; deck 2 3 0"},
        {230, 4, 0, 0, false,
         "230 v 8.00 0.10 -13.86 at 100.00 200.00 300.00 life 180 power 4 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 2 3 0"},
        {231, 4, 0, 0, false,
         "231 v 16.00 -4.00 -27.71 at 100.00 200.00 300.00 life 600 power 4 extra 0 aux 0 card 0 angle 30.00 pitch 0.00; deck 1 2 3"},
        {200, 4, 0, 0, false,
         "200 v 0.00 0.00 0.00 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 2 3 0"},
        {201, 4, 0, 0, false,
         "201 v 30.00 0.00 -51.96 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 2 3 0"},
        {202, 4, 0, 0, false,
         "202 v 19.32 0.00 5.18 at 100.00 200.00 300.00 life 255 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 2 3 0"},
        {1251, 4, 0, 0, false,
         "251 v 0.00 0.00 0.00 at 100.00 200.00 300.00 life 0 power 4 extra 0 aux 1 card 1 angle 30.00 pitch 0.00; deck 1 2 3"},
        {56, 4, 7, 8, false,
         "56 v 0.00 0.00 0.00 at 100.00 200.00 300.00 life 255 power 4 extra 8 aux 0 card 1 angle 30.00 pitch 0.00; deck 1 2 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Everything is reset for each row, then the inputs are written again, because the reset
        // would wipe them. No update follows, so the text shows only what the spawn wrote.
        ResetGameState();
        FramePhase = 30.0f;
        ahhb = 30;
        PlayerMag = 50;
        // This shows up only in the row for request 1186, which takes card and aux from here and
        // leaves the deck untouched.
        LastBowCard = 77;
        ArousalActive = c.aroused ? 1 : 0;
        CardDeck = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
        SpawnShot(c.kind, 100.0f, 200.0f, 300.0f, c.power, c.param, c.extra);
        const auto& p = ShotPool;
        char text[256];
        // Writing the slot as one line makes a failure show all its fields together, and two
        // decimals hide rounding noise. The comparison is textual, so a velocity of negative zero
        // would print as -0.00 and fail.
        std::snprintf(text, sizeof text,
                      "%d v %.2f %.2f %.2f at %.2f %.2f %.2f life %.0f power %d extra %d aux %d card %d angle %.2f "
                      "pitch %.2f; deck %d %d %d",
                      p.kind[0], p.vx[0], p.vy[0], p.vz[0], p.x[0], p.y[0], p.z[0], p.life[0], p.power[0], p.extra[0], p.aux[0],
                      p.card[0], p.angle[0], p.pitch[0], CardDeck[0], CardDeck[1], CardDeck[2]);
        EXPECT_STREQ(text, c.slot);
    }
}

TEST_F(ShotPoolTest, HeldBowCardFromADeckPositionOutsideTheSetCarriesNoCard) {
    // The set index travels in extra; param is the spread offset and turns the heading only.
    LeftDeck = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    RightDeck = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    // Set index 2 picks the third card of the left deck, 13. A param of -3 turns the heading by
    // -135 degrees, which is stored wrapped as 225. The index itself is not kept: extra ends up 0.
    SpawnShot(1194, 0, 0, 0, 0, -3, 2);
    EXPECT_EQ(ShotPool.kind[0], 194);
    EXPECT_EQ(ShotPool.card[0], 13);
    EXPECT_EQ(ShotPool.extra[0], 0);
    EXPECT_FLOAT_EQ(ShotPool.angle[0], 225.0f);
    // The same index now reads the right deck. The pool was not cleared, so this shot is in slot
    // 1.
    DeckSelector = 1;
    SpawnShot(1194, 0, 0, 0, 0, 0, 2);
    EXPECT_EQ(ShotPool.card[1], 23);
    // A deck has entries 0 to 9, so these lie just below, just above and far beyond it. The shot
    // must still appear, but with no card, rather than read outside the deck.
    for (std::int32_t bad : {-1, 10, 1000}) {
        ShotPool = {};
        SpawnShot(1194, 0, 0, 0, 0, 0, bad);
        EXPECT_EQ(ShotPool.kind[0], 194);
        EXPECT_EQ(ShotPool.card[0], 0) << bad;
        EXPECT_EQ(ShotPool.aux[0], 0) << bad;
    }
}

TEST_F(ShotPoolTest, EveryRequestCodeLeavesTheKindItStandsFor) {
    struct Case {
        ShotKind request, kind;
    };
    using enum ShotKind;
    // CardBlastRequest is applied to a kind and gives the code that asks for it, so a single rule
    // covers both blasts.
    const Case cases[] = {
        {BurstFollowUpRequest, BouncingCard},   {SparkRequest, SpiralSpark},
        {CardSparkRequest, SpiralSpark},        {ChargeCardRequest, SmallCard},
        {RepeatBowCardRequest, FastBowCard},    {ArcBowCardRequest, ArcBowCard},
        {WaveBowCardRequest, WaveBowCard},      {SpreadDropRequest, DroppedCard},
        {StillBouncingCardRequest, BouncingCard}, {CardBlastRequest(CardBlast), CardBlast},
        {CardBlastRequest(WallWindBlast), WallWindBlast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ShotKindNumber(c.request));
        ShotPool = {};
        // Some of these requests consume the front card, so the deck is dealt afresh for each
        // case.
        CardDeck = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
        SpawnShot(c.request, 0, 0, 0, 1, 0, 0);
        EXPECT_EQ(ShotPool.kind[0], ShotKindNumber(c.kind));
    }
    // The bouncing card requests give the Arousal kind while Arousal is on.
    ArousalActive = 1;
    ShotPool = {};
    SpawnShot(BurstFollowUpRequest, 0, 0, 0, 1, 0, 0);
    SpawnShot(StillBouncingCardRequest, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(ShotPool.kind[0], ShotKindNumber(ArousedBouncingCard));
    EXPECT_EQ(ShotPool.kind[1], ShotKindNumber(ArousedBouncingCard));
}

TEST_F(ShotPoolTest, LifetimesByKind) {
    struct Case {
        std::int32_t request, param;
        int frames;              // steps until the slot is free
        std::int32_t particle;   // left at the end, 0 none
    };
    // The counts equal the life each kind is given at spawn, 24, 180, 20, 600 and 90, since an
    // update takes one off and the slot is freed when it runs out.
    const Case cases[] = {
        {44, 0, 24, 11},   // circling card: 24 frames, then particle 11
        {49, 90, 180, 0},  // spiral spark: nothing left
        {45, 0, 20, 0},
        {231, 0, 600, 0},
        {150, 0, 90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        ShotPool = {};
        ParticlePool = {};
        BulletPool = {};
        // High above the ground, so that only the lifetime can end the shot.
        SpawnShot(c.request, 0.0f, 3000.0f, 0.0f, 1, c.param, 0);
        int frames = 0;
        // The update that frees the slot is counted too. The limit of 1000 lies above the longest
        // lifetime of 600 and stops the loop if a shot never ends.
        while (ShotPool.kind[0] != 0 && frames < 1000) {
            UpdateShotPool();
            ++frames;
            // Only the end particle counts: clear what the shot leaves on the way.
            if (ShotPool.kind[0] != 0) ParticlePool = {};
        }
        EXPECT_EQ(frames, c.frames);
        if (c.particle != 0) EXPECT_TRUE(HasParticle(c.particle));
        else EXPECT_FALSE(HasParticle(11));
    }
}

// The rings a fired card or a bow card leaves: the blast ring sets five attack areas of a
// quarter of her magic round it, 320 out, and a last one of half her magic where it stands
// (twice as strong under the magic potion); the spark ring drops a spiral spark of 8 from
// 400 above a point 640 out each time a roll falls below twice her magic.
TEST_F(ShotPoolTest, TheBlastAndSparkRingsSpawnTheirShotsOverTheirLife) {
    // The field spawned is the kind of shot the ring leaves behind, and powers and out list those
    // shots in the order they appear. Empty lists mean that the ring must spawn none of them.
    struct Case {
        const char* what;
        std::int32_t ring;
        std::int8_t mag;
        std::int8_t status;
        std::int32_t spawned;
        std::vector<std::int32_t> powers;  // in order
        std::vector<float> out;             // horizontal distance from the ring, in order
        float rise;
    };
    // The potion doubles her magic before it is divided. Magic 21 shows the order: 42 over 4
    // truncates to 10 and 42 over 2 is 21, while halving first and doubling after would give 20.
    // For the spark ring magic 16 sets the bar at 32, which each of the six rolls falls under, and
    // magic 0 lets none through.
    const Case cases[] = {
        {"blast ring", 151, 20, 0, 45, {5, 5, 5, 5, 5, 10}, {320, 320, 320, 320, 320, 0}, 0.0f},
        {"blast ring, magic potion", 151, 20, 6, 45, {10, 10, 10, 10, 10, 20}, {320, 320, 320, 320, 320, 0}, 0.0f},
        {"blast ring, ultimate potion", 151, 21, 9, 45, {10, 10, 10, 10, 10, 21}, {320, 320, 320, 320, 320, 0}, 0.0f},
        {"spark ring, every roll below", 152, 16, 0, 49, {8, 8, 8, 8, 8, 8}, {640, 640, 640, 640, 640, 640}, 400.0f},
        {"spark ring, no magic", 152, 0, 0, 49, {}, {}, 400.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PlayerMag = c.mag;
        PlayerStatusBytes[4] = c.status;
        SpawnShot(c.ring, 1000.0f, 3000.0f, 500.0f, 0, 0, 0);
        ASSERT_EQ(ShotPool.kind[0], c.ring);
        std::vector<std::int32_t> seen, powers;
        std::vector<float> out;
        int frames = 0;
        while (ShotPool.kind[0] == c.ring && frames < 200) {
            UpdateShotPool();
            ++frames;
            // The ring itself sits in slot 0, so the search for its shots begins at slot 1.
            for (int s = 1; s < kShotSlots; ++s) {
                if (ShotPool.kind[s] != c.spawned) continue;
                // A spawned shot lives for many frames and its slot may be used again, so neither
                // its presence nor its slot tells a new one. The serial does, and each shot is
                // recorded once, in the frame it first appears.
                if (std::find(seen.begin(), seen.end(), ShotPool.serial[s]) != seen.end()) continue;
                seen.push_back(ShotPool.serial[s]);
                powers.push_back(ShotPool.power[s]);
                out.push_back(std::hypot(ShotPool.x[s] - 1000.0f, ShotPool.z[s] - 500.0f));
                // A spark spawned into a later slot has already spiralled down one step.
                if (c.ring == 152) {
                    EXPECT_NEAR(ShotPool.y[s], 3000.0f + c.rise, 10.0f);
                }
            }
        }
        EXPECT_EQ(frames, 90);
        EXPECT_EQ(powers, c.powers);
        // The sizes must match before the loop below, which indexes both lists by the same
        // position.
        ASSERT_EQ(out.size(), c.out.size());
        for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.out[i], 1.0f) << i;
    }
}

TEST_F(ShotPoolTest, StraightCardFliesAlongTheHeadingAndFallsOut) {
    // At heading 180 the speed of 80 goes entirely into +z, so a single update moves the card to z
    // 80. The x check needs a tolerance because the sine of 180 degrees is not exactly zero in
    // floating point.
    ahhb = 180;  // along +z
    SpawnShot(43, 0.0f, 0.0f, 0.0f, 5, 0, 0);
    UpdateShotPool();
    EXPECT_NEAR(ShotPool.z[0], 80.0f, 1e-3);
    EXPECT_NEAR(ShotPool.x[0], 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(ShotPool.life[0], 179.0f);
    // Below the fall-out depth it ends at once.
    ShotPool.y[0] = -5001.0f;
    UpdateShotPool();
    EXPECT_EQ(ShotPool.kind[0], 0);
}

TEST_F(ShotPoolTest, ReturningCardEndsNearTheHeroineAndRefillsTheDeck) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        ShotPool = {};
        CardDeck = full ? std::array<std::int32_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                        : std::array<std::int32_t, 10>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
        const auto before = CardDeck;
        // She is moved from the far-off place SetUp gives her to the origin, so that the card at x
        // 1200 has someone within reach to return to.
        PlayerFramePosition = Vec3{0.0f, 0.0f, 0.0f};
        // The slot is written by hand instead of spawned, which leaves the deck as dealt and the
        // card without any speed. Its movement towards her must come from the update.
        ShotPool.kind[0] = 39;
        ShotPool.life[0] = 180.0f;
        ShotPool.x[0] = 1200.0f;
        ShotPool.y[0] = 200.0f;
        int frames = 0;
        // The limit is the card's own life of 180. Running out of life would free the slot as
        // well, so the deck check below is what shows that she caught it.
        while (ShotPool.kind[0] == 39 && frames < 180) {
            UpdateShotPool();
            ++frames;
        }
        EXPECT_EQ(ShotPool.kind[0], 0);
        EXPECT_LT(ShotPool.x[0], 1200.0f);  // it came back
        // A caught card comes back as 53 in the first empty entry, here index 2. A full deck has
        // none, so it must stay as it was rather than lose a card to make room.
        if (full) {
            EXPECT_EQ(CardDeck, before);
        } else {
            EXPECT_EQ(CardDeck[2], 53);
        }
    }
}

TEST_F(ShotPoolTest, ScatterCardSplitsIntoEightShotsWithoutTouchingTheDeck) {
    CardDeck = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
    ahhb = 0;
    // The param of 130 is the life of the throw, which the 140 updates below outlast. The height
    // of 20000 keeps the ground from ending any of the shots early.
    SpawnShot(55, 0.0f, 20000.0f, 0.0f, 0, 130, 0);
    EXPECT_EQ(CardDeck[0], 2);  // the throw itself consumed its card
    const auto afterThrow = CardDeck;
    int spawnedTotal = 1;
    int lastSerial = ShotSerialCounter;
    for (int frame = 0; frame < 140; ++frame) {
        UpdateShotPool();
        // Each spawn raises the serial counter by one, so its growth counts the children even when
        // they end or share slots. The total starts at 1 for the throw itself, so eight means
        // seven children. A wrap of the counter during the loop would upset this difference.
        spawnedTotal += ShotSerialCounter - lastSerial;
        lastSerial = ShotSerialCounter;
    }
    EXPECT_EQ(spawnedTotal, 8);
    // Children are spawned with the same kind as the throw. If they were taken for throws, each of
    // them would use up another card.
    EXPECT_EQ(CardDeck, afterThrow);
    EXPECT_EQ(Live(55), 0);
}

TEST_F(ShotPoolTest, BouncingCardRebouncesFromAWallAtHalfSpeedAndStopsWhenSlow) {
    LoadWall();
    struct Case { float vx; bool ends; float vxAfter; };
    for (const Case c : {Case{60.0f, false, -30.0f}, Case{1.5f, true, -0.75f}}) {
        SCOPED_TRACE(c.vx);
        ShotPool = {};
        ShotPool.kind[0] = 53;
        ShotPool.life[0] = 500.0f;
        // Starting half a step short of the wall makes a single move cross it: 970 plus 60 would
        // reach 1030. The card stays at 970 with its speed turned to -30. From 999.25 at speed 1.5
        // it rebounds at -0.75, which is too slow to go on, so the slot is freed.
        ShotPool.x[0] = 1000.0f - c.vx * 0.5f;
        ShotPool.vx[0] = c.vx;
        UpdateShotPool();
        EXPECT_FLOAT_EQ(ShotPool.vx[0], c.vxAfter);
        EXPECT_FLOAT_EQ(ShotPool.x[0], 1000.0f - c.vx * 0.5f);  // the move is undone
        EXPECT_EQ(ShotPool.kind[0] == 0, c.ends);
    }
}

TEST_F(ShotPoolTest, ThrownObjectLandsOnARaisedCellAndSkipsFiveFrames) {
    WallMethod = 20;
    for (auto& row : ObjectHeightGrid) row.fill(105);
    GetAreaGridHeight(0.0f, 0.0f);
    // The height query leaves its result in this global. Checking it first makes sure that the
    // grid value of 105 gives a cell height of 100, on which the numbers below rest.
    ASSERT_EQ(ScratchInt, 100);
    ShotPool.kind[0] = 70;
    ShotPool.life[0] = 100.0f;
    ShotPool.y[0] = 130.0f;
    // The fall brings the speed to -20, and the landing turns it into 16 upwards, four fifths of
    // it. The object is set at 150, which is 50 above the cell.
    ShotPool.vy[0] = -19.0f;  // -20 after this frame's fall
    UpdateShotPool();
    EXPECT_FLOAT_EQ(ShotPool.vy[0], 16.0f);
    EXPECT_FLOAT_EQ(ShotPool.y[0], 150.0f);
    EXPECT_EQ(SoundEffectRequest, 41);
    // Landing overwrites the remaining life of 100 with -30, and a negative life serves as a pause
    // counter. It runs through -31 to -35, five frames, and then the object goes on with a
    // positive life of 119. The kind stays 70 throughout, so a life below zero must not free this
    // slot.
    EXPECT_FLOAT_EQ(ShotPool.life[0], -30.0f);
    for (float expected : {-31.0f, -32.0f, -33.0f, -34.0f, -35.0f, 119.0f}) {
        UpdateShotPool();
        EXPECT_FLOAT_EQ(ShotPool.life[0], expected);
    }
    EXPECT_EQ(ShotPool.kind[0], 70);
}

TEST_F(ShotPoolTest, EventHazardStandsUntilEvicted) {
    SpawnShot(56, 5.0f, 6.0f, 7.0f, 0, 0, 0);
    // The hazard is spawned with a life of 255, so 400 updates would have ended it if that life
    // were counted down like the others. It must also stay exactly where it was put.
    for (int frame = 0; frame < 400; ++frame) UpdateShotPool();
    EXPECT_EQ(ShotPool.kind[0], 56);
    EXPECT_FLOAT_EQ(ShotPool.x[0], 5.0f);
}

}  // namespace
