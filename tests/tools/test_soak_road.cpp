// The soak's own pieces that its figures rest on: the road's legs found for a room, a story
// value and the looping street's state, the field map's spot by the story, the arrow keys it
// steers by, how it grows her (the skill points, the strongest blade, the healing items), and
// the HP the enemies lost in a frame counted slot by slot.
#include <gtest/gtest.h>

#include <cstdint>

#include "../../tools/soak/enemy_hp.h"
#include "../../tools/soak/road.h"
#include "../../tools/soak/road_table.cpp"
#include "../../tools/soak/steering.cpp"
#include "../../tools/soak/growth.cpp"
#include "story/equipment_ids.h"
#include "story/story_state.h"
#include "game/game_reset.h"

namespace {

TEST(SoakRoad, EachRoomAndStoryValueFindsItsLegAndItsFirstStep) {
    struct Case {
        std::int32_t area, room, story, loop;
        int count;  // steps of the leg, 0: the road does not pass there
        RoadStep first;
        float x, z;
    };
    const Case cases[] = {
        {30, 0, 10, 0, 4, RoadStep::Walk, -24000.0f, 0.0f},   // the elder first
        {30, 0, 1, 0, 0, RoadStep::Walk, 0.0f, 0.0f},          // the opening still to play
        {30, 0, 72, 0, 1, RoadStep::Into, 2000.0f, -3500.0f},  // home: the episode-clear object
        {31, 2, 21, 0, 1, RoadStep::Talk, 4000.0f, -3500.0f},
        {31, 2, 24, 0, 4, RoadStep::Shop, -4000.0f, -3000.0f},
        {31, 20, 26, 1, 2, RoadStep::Walk, 0.0f, 0.0f},
        {31, 20, 26, 2, 2, RoadStep::Walk, 0.0f, 0.0f},
        {31, 20, 26, 0, 0, RoadStep::Walk, 0.0f, 0.0f},  // no leg for a loop state the street never has
        {31, 12, 30, 0, 0, RoadStep::Walk, 0.0f, 0.0f},  // the dojo is off the road
        {32, 0, 36, 0, 1, RoadStep::Into, 0.0f, 5200.0f},  // the torii's fixed camera: steered like any room
        {32, 4, 40, 0, 1, RoadStep::Fight, 0.0f, 3000.0f},
        {34, 0, 66, 0, 1, RoadStep::Fight, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area << "/" << c.room << " story " << c.story << " loop " << c.loop);
        const RoadLeg leg = FindRoadLeg(c.area, c.room, c.story, c.loop);
        ASSERT_EQ(leg.count, c.count);
        if (c.count == 0) continue;
        const RoadRow& row = RoadRows()[static_cast<std::size_t>(leg.first)];
        EXPECT_EQ(row.step, c.first);
        EXPECT_EQ(row.x, c.x);
        EXPECT_EQ(row.z, c.z);
    }
    // The endless street's four turns, north, west, east, west, one leg each.
    const float turns[][2] = {{0.0f, 7000.0f}, {-7000.0f, 0.0f}, {7000.0f, 0.0f}, {-7000.0f, 0.0f}};
    for (int loop = 1; loop <= 4; ++loop) {
        const RoadLeg leg = FindRoadLeg(31, 20, 28, loop);
        ASSERT_EQ(leg.count, 2);
        const RoadRow& out = RoadRows()[static_cast<std::size_t>(leg.first + 1)];
        EXPECT_EQ(out.step, RoadStep::Into);
        EXPECT_EQ(out.x, turns[loop - 1][0]);
        EXPECT_EQ(out.z, turns[loop - 1][1]);
    }
    EXPECT_EQ(RoadFieldMapSpot(20).y, 218);  // the back streets' entrance
    EXPECT_EQ(RoadFieldMapSpot(35).y, 170);  // the fourth block
}

TEST(SoakRoad, EveryRowKeepsItsStoryRangeInOrderAndItsLegTogether) {
    const auto rows = RoadRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_LE(rows[i].storyFrom, rows[i].storyTo);
        // A leg's rows stand together: the same key does not come back after another leg.
        for (std::size_t j = i + 2; j < rows.size(); ++j) {
            const bool same = rows[j].area == rows[i].area && rows[j].room == rows[i].room &&
                              rows[j].storyFrom == rows[i].storyFrom && rows[j].storyTo == rows[i].storyTo &&
                              rows[j].loop == rows[i].loop;
            const bool nextSame = rows[i + 1].area == rows[i].area && rows[i + 1].room == rows[i].room &&
                                  rows[i + 1].storyFrom == rows[i].storyFrom && rows[i + 1].storyTo == rows[i].storyTo &&
                                  rows[i + 1].loop == rows[i].loop;
            if (!nextSame) {
                EXPECT_FALSE(same) << "row " << j;
            }
        }
    }
}

TEST(SoakSteering, TheArrowsFollowTheAxesTheGameHoldsNotTheCamerasView) {
    ResetGameState();
    // The camera looks toward -z; she came in from the last room running along +x, the arrow
    // still held, so the game keeps that room's axes.
    CameraPosition = {0.0f, 500.0f, 1000.0f};
    CameraTarget = {0.0f, 300.0f, 0.0f};
    keyx = 1.0f;
    keyz = 0.0f;
    struct Case {
        const char* what;
        std::int8_t hold;
        float dx, dz;
        std::array<int, 2> keys;
    };
    const Case cases[] = {
        {"held: +z is the held axes' left", 2, 0.0f, 500.0f, {KeyLeft, 0}},
        {"held: -x is back along them", 1, -800.0f, 10.0f, {KeyDown, 0}},
        {"held: between ahead and right", 2, 600.0f, -600.0f, {KeyUp, KeyRight}},
        {"let go: +z is toward the camera", 0, 0.0f, 500.0f, {KeyDown, 0}},
        {"let go: +x is the view's left", 0, 700.0f, 0.0f, {KeyLeft, 0}},
        {"already there", 0, 0.5f, 0.0f, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraZones.basisHold = c.hold;
        EXPECT_EQ(ArrowKeysToward(SteeringForward(), c.dx, c.dz), c.keys);
    }
    // A fixed camera zone moves her along its eye direction once the hold has run out.
    CameraZones.basisHold = 0;
    CameraZones.ccp = 1;
    MoveBasis.zoneEye = {0.0f, 0.0f, 1.0f};
    EXPECT_EQ(ArrowKeysToward(SteeringForward(), 0.0f, 900.0f), (std::array<int, 2>{KeyUp, 0}));
    ResetGameState();
}

TEST(SoakGrowth, PointsGoInTurnToHpStrengthAndMagicAndNonePastACap) {
    struct Case {
        std::array<int, 3> levels, caps;
        int row;
    };
    const Case cases[] = {
        {{0, 0, 0}, {32, 24, 24}, 0},   // HP first
        {{1, 0, 0}, {32, 24, 24}, 1},   // then strength
        {{1, 1, 0}, {32, 24, 24}, 2},   // then magic
        {{1, 1, 1}, {32, 24, 24}, 0},   // and round again
        {{3, 2, 3}, {32, 24, 24}, 1},   // the one behind catches up
        {{32, 5, 6}, {32, 24, 24}, 1},  // HP at its cap: the others go on in turn
        {{32, 24, 9}, {32, 24, 24}, 2},
        {{32, 24, 24}, {32, 24, 24}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levels[0] << " " << c.levels[1] << " " << c.levels[2]);
        EXPECT_EQ(SkillRowToRaise(c.levels, c.caps), c.row);
    }
    // The caps are the skill table's.
    ResetGameState();
    SkillLevels[0] = 32;
    SkillLevels[1] = 3;
    SkillLevels[2] = 2;
    EXPECT_EQ(SkillRowToRaiseNow(), 2);
    ResetGameState();
}

TEST(SoakGrowth, SheEatsAtHalfHerHpTheSmallestItemThatHealsWhatSheLacks) {
    struct Case {
        const char* what;
        std::int32_t hp, maxHp;
        std::array<std::int32_t, 4> held;
        int item;
    };
    const Case cases[] = {
        {"above half", 21, 40, {10, 1, 1, 1}, -1},
        {"at half a snack heals all", 20, 40, {10, 1, 1, 1}, 0},
        {"a snack is too small: the next", 40, 80, {10, 1, 1, 1}, 1},
        {"the rice ball for a large lack", 10, 100, {10, 1, 1, 0}, 2},
        {"none large enough: the largest held", 10, 100, {10, 2, 0, 0}, 1},
        {"only the one that heals to full", 5, 200, {0, 0, 0, 1}, 3},
        {"nothing held", 5, 100, {0, 0, 0, 0}, -1},
        {"no HP to judge by", 0, 0, {1, 1, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HealingItemToEat(c.hp, c.maxHp, c.held), c.item);
    }
}

TEST(SoakGrowth, TheStrongestBladeSheOwnsIsFoundAmongHerEquipment) {
    ResetGameState();
    OwnedEquipment[0] = EquipmentNumber(EquipmentId::Maigami);
    OwnedEquipment[1] = EquipmentNumber(EquipmentId::MaigamiBow);   // a bow adds no blade's strength
    OwnedEquipment[4] = EquipmentNumber(EquipmentId::PoleHammer);  // +5
    OwnedEquipment[12] = EquipmentNumber(EquipmentId::GoldBlade);  // +10
    EquippedWeapon(WeaponMode::Melee) = EquipmentNumber(EquipmentId::Maigami);
    EXPECT_EQ(StrongestMeleeEntryNow(), 12);
    EquippedWeapon(WeaponMode::Melee) = EquipmentNumber(EquipmentId::GoldBlade);
    EXPECT_EQ(StrongestMeleeEntryNow(), -1);  // in her hand already
    OwnedEquipment[12] = 0;
    EquippedWeapon(WeaponMode::Melee) = EquipmentNumber(EquipmentId::Maigami);
    EXPECT_EQ(StrongestMeleeEntryNow(), 4);
    ResetGameState();
}

TEST(SoakEnemyHp, OnlyADropOfTheSameEnemyInItsSlotCounts) {
    struct Case {
        const char* what;
        std::int32_t kindBefore, hpBefore, kindAfter, hpAfter;
        long lost;
    };
    const Case cases[] = {
        {"a hit", 4, 20, 4, 15, 5},
        {"a kill past zero counts the HP it had", 4, 3, 4, -2, 3},
        {"the slot emptied as she leaves the room", 4, 20, 0, 0, 0},
        {"the slot emptied with its HP kept", 4, 20, 0, 20, 0},
        {"a new enemy in an empty slot", 0, 0, 22, 40, 0},
        {"another enemy in the slot", 4, 20, 22, 5, 0},
        {"a heal", 4, 10, 4, 18, 0},
        {"a dead enemy hit again", 4, 0, 4, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyHpSnapshot before, after;
        before.kind[3] = c.kindBefore;
        before.hp[3] = c.hpBefore;
        after.kind[3] = c.kindAfter;
        after.hp[3] = c.hpAfter;
        // A second slot that is hit for 2 in the same frame adds to each case.
        before.kind[7] = after.kind[7] = 6;
        before.hp[7] = 9;
        after.hp[7] = 7;
        EXPECT_EQ(EnemyHpLost(before, after), c.lost + 2);
    }
}

}  // namespace
