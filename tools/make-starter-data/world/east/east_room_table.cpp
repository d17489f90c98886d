// The east rooms, one designated-initialiser block a room: the road north through the shrine
// (32/0, 32/1, 32/9002, 32/2, 32/9003, 32/3, 32/4), through its corrupted twin (33/0-4), onto the
// stage (35/0) and the last road (34/0, 34/1), and home to area 30 room 0. The story moves
// srpg[7] on from 35 to 72 by the triggers here (their raiseTo the value set); the ways on that
// depend on it carry conditions. Each room's objects and pieces are listed above its row, one a
// line; points are world units. Chests use the box numbers 390-419.
#include "make-starter-data/world/east/east.h"
#include "make-starter-data/world/room_table.h"

namespace {

using K = AreaObjectKind;
using D = DirectionCode;
constexpr std::int32_t kOpen = kOpenBound;
constexpr StoryCondition Progress(std::int32_t from, std::int32_t to) { return EpisodeProgress(from, to); }

// What the chests on the road hold: a whole skill point; the items that heal 50 and 100; the ice
// and exorcism cards the shrine's bosses are weak to.
constexpr std::int32_t kSkillPoint = 100, kHealFifty = 1, kHealHundred = 2, kFreezingCard = 5, kHamaCard = 9;
// Event files of the east: 350 the shrine, 351 its corrupted twin, 352 the stage and the road.
constexpr std::int32_t kShrineEvents = 350, kCorruptedEvents = 351, kLastEvents = 352;
// Placed pieces: 1-20 prop set A rows, 21-40 B, 41-60 C.
constexpr std::int32_t kOreCrystal = 4, kOtherOreCrystal = 5, kCherry = 21, kCedarClump = 22, kToriiPlaque = 23,
                       kPlaqueBar = 24, kSmallHall = 41;

// 32/0, the great torii, and the compound 32/9002 and 32/9003, which read this file too (a room
// number above 42 reads room 0's file): the two grounds never overlap where an object stands.
// The torii: she arrives from the west at (0, 0, -1200) facing north, where the room's fixed
// camera (high over the path's south end) looks down on her; the first sight of the shrine
// plays once (35 -> 36); the path runs north (z 5200) to the approach. The compound, a side
// court off approach two: its gate (z -9000) leads back there; a stone to read, and a chest.
constexpr RoomObjectRow kGreatTorii[] = {
    {.kind = K::TriggerAnywhere, .at = {0, 0, -1200}, .entry = 1, .raiseTo = 36, .when = Progress(35, 35)},
    {.kind = K::WalkInWarp, .at = {0, 0, 5200}, .to = {32, 1}, .facing = D::Up, .arrival = {0, 0, -15000}},
    {.kind = K::WalkInWarp, .at = {0, 0, -9000}, .to = {32, 2}, .facing = D::Up, .arrival = {0, 0, 1500}},
    {.kind = K::MoneyChest, .at = {1000, 0, 3800}, .box = 390, .contents = 500},
    {.kind = K::Conversation, .at = {-3000, 0, -8000}, .entry = 6},
    {.kind = K::ItemChest, .at = {3500, 0, -1000}, .box = 393, .contents = 1},
};

// 32/1, approach one: from the torii (and from the field map, which arrives at (0, 0, -15000))
// north to approach two; the notice board, and the chests on the path.
constexpr RoomObjectRow kApproachOne[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, 15000}, .to = {32, 2}, .facing = D::Up, .arrival = {0, 0, -15000}},
    {.kind = K::WalkInWarp, .at = {0, 0, -16000}, .to = {32, 0}, .facing = D::Down, .arrival = {0, 0, 4000}},
    {.kind = K::Conversation, .at = {-1100, 0, -13000}, .entry = 2},
    {.kind = K::ItemChest, .at = {1100, 0, 0}, .box = 391, .contents = 2},
    {.kind = K::FragmentChest, .at = {0, 0, 5000}, .box = 398, .contents = kSkillPoint},
    {.kind = K::ItemChest, .at = {0, 0, 9000}, .box = 403, .contents = kHealFifty},
    {.kind = K::CardChest, .at = {0, 0, 7000}, .box = 413, .contents = kHamaCard},
    {.kind = K::FragmentChest, .at = {0, 0, 11000}, .box = 408, .contents = kSkillPoint},
    {.kind = K::CardChest, .at = {0, 0, 12500}, .box = 406, .contents = kFreezingCard},
};

// 32/2, approach two: the air grows heavy (up to 36 -> 37); the side gates into the compound.
constexpr RoomObjectRow kApproachTwo[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, 15000}, .to = {32, 3}, .facing = D::Up, .arrival = {0, 0, -15000}},
    {.kind = K::WalkInWarp, .at = {0, 0, -16000}, .to = {32, 1}, .facing = D::Down, .arrival = {0, 0, 14000}},
    {.kind = K::WalkInWarp, .at = {-1300, 0, 0}, .to = {32, 9002}, .facing = D::Up, .arrival = {0, 0, -8000}},
    {.kind = K::WalkInWarp, .at = {1300, 0, 0}, .to = {32, 9003}, .facing = D::Up, .arrival = {0, 0, -8000}},
    {.kind = K::TriggerAnywhere, .at = {0, 0, -15000}, .entry = 3, .raiseTo = 37, .when = Progress(35, 36)},
    {.kind = K::CardChest, .at = {-1100, 0, 6000}, .box = 392, .contents = 1},
    {.kind = K::CardChest, .at = {0, 0, 4000}, .box = 407, .contents = kHamaCard},
    {.kind = K::FragmentChest, .at = {0, 0, 8000}, .box = 400, .contents = kSkillPoint},
    {.kind = K::ItemChest, .at = {0, 0, 12000}, .box = 404, .contents = kHealFifty},
    {.kind = K::FragmentChest, .at = {0, 0, 10000}, .box = 415, .contents = kSkillPoint},
};

// 32/3, approach three: the save point, then a band across the path where she sees someone on
// the stone stage (up to 39 -> 40); north the stone stage, or from 55 on the corrupted shrine.
constexpr RoomObjectRow kApproachThree[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, 15000}, .to = {32, 4}, .facing = D::Up, .arrival = {0, 0, -3000},
     .when = Progress(kOpen, 54)},
    {.kind = K::WalkInWarp, .at = {0, 0, 15000}, .to = {33, 0}, .facing = D::Up, .arrival = {0, 0, -15000},
     .when = Progress(55, kOpen)},
    {.kind = K::WalkInWarp, .at = {0, 0, -16000}, .to = {32, 2}, .facing = D::Down, .arrival = {0, 0, 14000}},
    {.kind = K::SavePoint, .at = {1000, 0, 8500}},
    {.kind = K::FragmentChest, .at = {1000, 0, 8000}, .box = 401, .contents = kSkillPoint},
    {.kind = K::ItemChest, .at = {700, 0, 6000}, .box = 405, .contents = kHealHundred},
    {.kind = K::CardChest, .at = {900, 0, 7000}, .box = 414, .contents = kHamaCard},
    {.kind = K::FragmentChest, .at = {500, 0, 10500}, .box = 402, .contents = kSkillPoint},
    {.kind = K::TriggerAcrossZ, .at = {0, 0, 11000}, .entry = 4, .raiseTo = 40, .when = Progress(35, 39)},
};

// 32/4, the stone stage: the guardian waits (its fight plays to music 27 at 40); once the room
// is clear the shrine turns (40 -> 55) and she is taken into its corrupted twin.
constexpr RoomObjectRow kStoneStage[] = {
    {.kind = K::TriggerOnceClear, .at = {0, 0, 0}, .entry = 5, .raiseTo = 55, .when = Progress(40, 40)},
    {.kind = K::ConditionalExit, .at = {0, 0, 0}, .to = {33, 0}, .facing = D::Up, .arrival = {0, 0, -15000},
     .when = Progress(55, 55)},
};

// 33/0, the corrupted approach (the same ground as 32/1-3, ore crystals where the cherries
// were): the twin's first sight (55 -> 60); back south to 32/3, on north.
constexpr RoomObjectRow kCorruptedApproach[] = {
    {.kind = K::TriggerAnywhere, .at = {0, 0, -15000}, .entry = 1, .raiseTo = 60, .when = Progress(55, 59)},
    {.kind = K::WalkInWarp, .at = {0, 0, 15000}, .to = {33, 1}, .facing = D::Up, .arrival = {0, 0, -15300}},
    {.kind = K::WalkInWarp, .at = {0, 0, -16000}, .to = {32, 3}, .facing = D::Down, .arrival = {0, 0, 13500}},
    {.kind = K::ItemChest, .at = {1100, 0, 4000}, .box = 394, .contents = 3},
    {.kind = K::ItemChest, .at = {0, 0, 6000}, .box = 409, .contents = kHealHundred},
};

// 33/1, the corrupted grounds.
constexpr RoomObjectRow kCorruptedGrounds[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, 8400}, .to = {33, 2}, .facing = D::Up, .arrival = {0, 0, -15300}},
    {.kind = K::WalkInWarp, .at = {0, 0, -16100}, .to = {33, 0}, .facing = D::Down, .arrival = {0, 0, 14000}},
    {.kind = K::Conversation, .at = {-1100, 0, -14000}, .entry = 5},
    {.kind = K::FragmentChest, .at = {0, 0, 3000}, .box = 410, .contents = kSkillPoint},
    {.kind = K::ItemChest, .at = {0, 0, 6000}, .box = 417, .contents = kHealFifty},
};

// 33/2, the corrupted pond: the voice of the shrine's goddess (60 -> 61).
constexpr RoomObjectRow kCorruptedPond[] = {
    {.kind = K::TriggerAnywhere, .at = {0, 0, -15300}, .entry = 2, .raiseTo = 61, .when = Progress(60, 60)},
    {.kind = K::WalkInWarp, .at = {0, 0, 8400}, .to = {33, 3}, .facing = D::Up, .arrival = {0, 0, -15300}},
    {.kind = K::WalkInWarp, .at = {0, 0, -16100}, .to = {33, 1}, .facing = D::Down, .arrival = {0, 0, 7500}},
    {.kind = K::CardChest, .at = {1500, 0, -6000}, .box = 395, .contents = 2},
    {.kind = K::ItemChest, .at = {0, 0, 3000}, .box = 411, .contents = kHealFifty},
    {.kind = K::ItemChest, .at = {0, 0, 6000}, .box = 418, .contents = kHealHundred},
};

// 33/3, the last corrupted ground: the save point, a band where the guardian's corrupted form
// calls her (61 -> 62); north its stage until the fight is won (62), then the way onto the
// goddess's stage (from 63), a chest beyond the stage's gate on the way up to it.
constexpr RoomObjectRow kLastCorruptedGround[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, 8400}, .to = {33, 4}, .facing = D::Up, .arrival = {0, 0, -3000},
     .when = Progress(kOpen, 62)},
    {.kind = K::WalkInWarp, .at = {0, 0, 8400}, .to = {35, 0}, .facing = D::Up, .arrival = {0, 0, -3800},
     .when = Progress(63, kOpen)},
    {.kind = K::WalkInWarp, .at = {0, 0, -16100}, .to = {33, 2}, .facing = D::Down, .arrival = {0, 0, 7500}},
    {.kind = K::SavePoint, .at = {1000, 0, 1000}},
    {.kind = K::ItemChest, .at = {0, 0, -2000}, .box = 412, .contents = kHealHundred},
    {.kind = K::ItemChest, .at = {0, 0, 7800}, .box = 416, .contents = kHealHundred},
    {.kind = K::TriggerAcrossZ, .at = {0, 0, 3000}, .entry = 3, .raiseTo = 62, .when = Progress(60, 61)},
};

// 33/4, the corrupted stone stage: the guardian in its corrupted form (present at 62, its fight
// to music 27); once the room is clear (62 -> 63) she is taken back to 33/3's save point, whose
// north gate now leads onto the stage.
constexpr RoomObjectRow kCorruptedStage[] = {
    {.kind = K::Enemy, .at = {0, 0, 3000}, .enemy = EnemyKind::Tokiha, .degrees = 180, .when = Progress(62, 62)},
    {.kind = K::TriggerOnceClear, .at = {0, 0, 0}, .entry = 4, .raiseTo = 63, .when = Progress(62, 62)},
    {.kind = K::ConditionalExit, .at = {0, 0, 0}, .to = {33, 3}, .facing = D::Down, .arrival = {0, 0, 6500},
     .when = Progress(63, 63)},
};

// 35/0, the stage: the goddess speaks (63 -> 64 on arrival), her standing figure (the story
// character 130, whom nothing reaches) is taken away by the event and her fighting form comes
// in where she stood: the summoner stands first in the file, so that its enemy is in the room
// before the clear trigger after it looks on the frame the event's own enemies are taken away.
// Once the room is clear (-> 65) row 3, the story exit of this room's progress value 65, takes
// her onto the last road. A retry after going down enters at 64: the talk plays again and
// brings the fight back.
constexpr RoomObjectRow kFinalStage[] = {
    {.kind = K::SummonA, .at = {0, 0, 2000}, .facing = D::Down, .enemy = EnemyKind::KagariTokiyomiHime},
    {.kind = K::TriggerAnywhere, .at = {0, 0, -3800}, .entry = 1, .raiseTo = 64, .when = Progress(63, 64)},
    {.kind = K::TriggerOnceClear, .at = {0, 0, 0}, .entry = 2, .raiseTo = 65, .when = Progress(63, 64)},
    {.kind = K::ExitBySrpg7, .at = {0, 0, 0}, .to = {34, 0}, .facing = D::Up, .arrival = {0, 0, -8000}},  // row 3
    {.kind = K::MoneyChest, .at = {2500, 0, -4300}, .box = 396, .contents = 1000},
};

// 34/0, the last road at dusk: the guardian and the onmyoji bar the way (65 -> 66 on arrival);
// both stand as story characters (129 and 125), whom nothing reaches: the event takes them away,
// the onmyoji leaves her to it and the guardian comes down to the road in her fighting form
// (the onmyoji has no fighting form). Once the road is clear (-> 70) row 3, the story exit of
// progress value 70, goes on; a retry enters at 66 and the talk brings the fight back.
constexpr RoomObjectRow kLastRoadFight[] = {
    {.kind = K::SummonA, .at = {0, 0, 1950}, .facing = D::Down, .enemy = EnemyKind::Tokiha},
    {.kind = K::TriggerAnywhere, .at = {0, 0, -8000}, .entry = 3, .raiseTo = 66, .when = Progress(65, 66)},
    {.kind = K::TriggerOnceClear, .at = {0, 0, 0}, .entry = 4, .raiseTo = 70, .when = Progress(65, 69)},
    {.kind = K::ExitBySrpg7, .at = {0, 0, 0}, .to = {34, 1}, .facing = D::Up, .arrival = {0, 0, -8000}},  // row 3
    {.kind = K::ItemChest, .at = {-5500, 0, -9000}, .box = 397, .contents = 4},
};

// 34/1, the road at the end of dusk: the parting (70 -> 72), then home to the village road,
// area 30 room 0, at (2000, 0, -6500) facing north, where the episode ends.
constexpr RoomObjectRow kLastRoadDawn[] = {
    {.kind = K::TriggerAnywhere, .at = {0, 0, -8000}, .entry = 5, .raiseTo = 72, .when = Progress(70, 71)},
    {.kind = K::ConditionalExit, .at = {0, 0, 0}, .to = {30, 0}, .facing = D::Up, .arrival = {2000, 0, -6500},
     .when = Progress(72, 72)},
};

// The placed pieces: the approaches are told apart by the bars of ink on the plaques under
// their torii (one, two, three) and by the trees leaning over their fences (cherries on the
// first, cedars on the second, none on the third); the corrupted twin has ore crystals.
// What stands beyond the fences of the three approaches alike: cherries, a small hall and a
// cedar clump.
constexpr RoomPiece kApproachSides[] = {
    {kCherry, {-3400, 0, -9000}, 0, 0},
    {kCherry, {3400, 0, -7000}, 90, 0},
    {kCherry, {-3400, 0, 1000}, 0, 0},
    {kCherry, {3400, 0, 3000}, 90, 0},
    {kCherry, {-3400, 0, 9000}, 0, 0},
    {kCherry, {3400, 0, 11000}, 90, 0},
    {kSmallHall, {-6500, 0, -2000}, 90, 0},
    {kCedarClump, {6500, 0, 6000}, 0, 0},
};
constexpr RoomPiece kApproachOnePieces[] = {
    // a plaque under the tie beam of each torii, with one bar of ink
    {kToriiPlaque, {0, 0, -13000}, 0, 0},
    {kPlaqueBar, {0, 3725, -13000}, 0, 0},
    {kToriiPlaque, {0, 0, -5000}, 0, 0},
    {kPlaqueBar, {0, 3725, -5000}, 0, 0},
    {kToriiPlaque, {0, 0, 3000}, 0, 0},
    {kPlaqueBar, {0, 3725, 3000}, 0, 0},
    {kToriiPlaque, {0, 0, 11000}, 0, 0},
    {kPlaqueBar, {0, 3725, 11000}, 0, 0},
    // cherries leaning over the fences
    {kCherry, {-2400, 0, -15000}, 0, 0},
    {kCherry, {2400, 0, -13000}, 0, 0},
    {kCherry, {-2400, 0, -11000}, 0, 0},
    {kCherry, {2400, 0, -9000}, 0, 0},
    {kCherry, {-2400, 0, -7000}, 0, 0},
    {kCherry, {2400, 0, -5000}, 0, 0},
    {kCherry, {-2400, 0, -3000}, 0, 0},
    {kCherry, {2400, 0, -1000}, 0, 0},
    {kCherry, {-2400, 0, 1000}, 0, 0},
    {kCherry, {2400, 0, 3000}, 0, 0},
    {kCherry, {-2400, 0, 5000}, 0, 0},
    {kCherry, {2400, 0, 7000}, 0, 0},
    {kCherry, {-2400, 0, 9000}, 0, 0},
    {kCherry, {2400, 0, 11000}, 0, 0},
    {kCherry, {-2400, 0, 13000}, 0, 0},
    {kCherry, {2400, 0, 15000}, 0, 0},
};
constexpr RoomPiece kApproachTwoPieces[] = {
    // a plaque under each torii, with two bars of ink
    {kToriiPlaque, {0, 0, -13000}, 0, 0},
    {kPlaqueBar, {0, 4050, -13000}, 0, 0},
    {kPlaqueBar, {0, 3400, -13000}, 0, 0},
    {kToriiPlaque, {0, 0, -5000}, 0, 0},
    {kPlaqueBar, {0, 4050, -5000}, 0, 0},
    {kPlaqueBar, {0, 3400, -5000}, 0, 0},
    {kToriiPlaque, {0, 0, 3000}, 0, 0},
    {kPlaqueBar, {0, 4050, 3000}, 0, 0},
    {kPlaqueBar, {0, 3400, 3000}, 0, 0},
    {kToriiPlaque, {0, 0, 11000}, 0, 0},
    {kPlaqueBar, {0, 4050, 11000}, 0, 0},
    {kPlaqueBar, {0, 3400, 11000}, 0, 0},
    // cedar clumps leaning over the fences
    {kCedarClump, {-2900, 0, -15000}, 0, 0},
    {kCedarClump, {2900, 0, -13000}, 0, 0},
    {kCedarClump, {-2900, 0, -11000}, 0, 0},
    {kCedarClump, {2900, 0, -9000}, 0, 0},
    {kCedarClump, {-2900, 0, -7000}, 0, 0},
    {kCedarClump, {2900, 0, -5000}, 0, 0},
    {kCedarClump, {-2900, 0, -3000}, 0, 0},
    {kCedarClump, {2900, 0, -1000}, 0, 0},
    {kCedarClump, {-2900, 0, 1000}, 0, 0},
    {kCedarClump, {2900, 0, 3000}, 0, 0},
    {kCedarClump, {-2900, 0, 5000}, 0, 0},
    {kCedarClump, {2900, 0, 7000}, 0, 0},
    {kCedarClump, {-2900, 0, 9000}, 0, 0},
    {kCedarClump, {2900, 0, 11000}, 0, 0},
    {kCedarClump, {-2900, 0, 13000}, 0, 0},
    {kCedarClump, {2900, 0, 15000}, 0, 0},
};
constexpr RoomPiece kApproachThreePieces[] = {
    // a plaque under each torii, with three bars of ink
    {kToriiPlaque, {0, 0, -13000}, 0, 0},
    {kPlaqueBar, {0, 4150, -13000}, 0, 0},
    {kPlaqueBar, {0, 3725, -13000}, 0, 0},
    {kPlaqueBar, {0, 3300, -13000}, 0, 0},
    {kToriiPlaque, {0, 0, -5000}, 0, 0},
    {kPlaqueBar, {0, 4150, -5000}, 0, 0},
    {kPlaqueBar, {0, 3725, -5000}, 0, 0},
    {kPlaqueBar, {0, 3300, -5000}, 0, 0},
    {kToriiPlaque, {0, 0, 3000}, 0, 0},
    {kPlaqueBar, {0, 4150, 3000}, 0, 0},
    {kPlaqueBar, {0, 3725, 3000}, 0, 0},
    {kPlaqueBar, {0, 3300, 3000}, 0, 0},
    {kToriiPlaque, {0, 0, 11000}, 0, 0},
    {kPlaqueBar, {0, 4150, 11000}, 0, 0},
    {kPlaqueBar, {0, 3725, 11000}, 0, 0},
    {kPlaqueBar, {0, 3300, 11000}, 0, 0},
};
constexpr RoomPiece kCorruptedApproachPieces[] = {
    // ore crystals between the fence and the lanterns, and the small hall
    {kOreCrystal, {-1950, 0, -9000}, 0, 0},
    {kOtherOreCrystal, {1950, 0, -7000}, 90, 0},
    {kOreCrystal, {-1950, 0, 1000}, 0, 0},
    {kOtherOreCrystal, {1950, 0, 3000}, 90, 0},
    {kOreCrystal, {-1950, 0, 9000}, 0, 0},
    {kOtherOreCrystal, {1950, 0, 11000}, 90, 0},
    {kSmallHall, {-6500, 0, -2000}, 90, 0},
};
constexpr RoomPiece kCorruptedGroundsPieces[] = {
    {kOreCrystal, {-2200, 0, -13000}, 0, 0},
    {kOtherOreCrystal, {2300, 0, -10500}, 45, 0},
    {kOreCrystal, {-2200, 0, -6000}, 0, 0},
    {kOtherOreCrystal, {2300, 0, -3500}, 45, 0},
    {kOreCrystal, {-2200, 0, 2000}, 0, 0},
    {kOtherOreCrystal, {2300, 0, 4500}, 45, 0},
};

// The floors inside the walls: the great torii's path, the approach between its fences and the
// compound inside its walls are their own; the arenas and the corrupted grounds are walled 50
// outside their room limits, the last stage at them; the last road is its own.
constexpr RoomFloor kGreatToriiPath{Span(-1500, 1500), Span(-3000, 5500)};
constexpr RoomFloor kApproachPath{Span(-1500, 1500), Span(-16500, 15500)};
constexpr RoomFloor kCompoundCourt{Span(-4300, 4300), Span(-9300, 4500)};
constexpr RoomFloor kLastRoad{Span(-6000, 6000), Span(-9500, 9500)};
constexpr float kArenaWalls = 50.0f, kWallHeight = 3000.0f;
// 33/0-4 are written with the escape lock open, as the editor left them.
constexpr EditorSettings kCorruptedSettings{.escapeLock = 0};

constexpr RoomRow kRows[] = {
    {.area = 32, .room = 0, .look = &kGreatToriiLook, .floor = kGreatToriiPath, .wallHeight = kWallHeight, .particles = true,
     .events = kShrineEvents, .objects = kGreatTorii},
    {.area = 32, .room = 1, .look = &kApproachLook, .floor = kApproachPath, .wallHeight = kWallHeight, .particles = true,
     .events = kShrineEvents, .objects = kApproachOne, .sharedPieces = kApproachSides,
     .pieces = kApproachOnePieces},
    {.area = 32, .room = 9002, .look = &kCompoundLook, .floor = kCompoundCourt, .wallHeight = kWallHeight, .particles = true},
    {.area = 32, .room = 2, .look = &kApproachLook, .floor = kApproachPath, .wallHeight = kWallHeight, .particles = true,
     .events = kShrineEvents, .objects = kApproachTwo, .sharedPieces = kApproachSides,
     .pieces = kApproachTwoPieces},
    {.area = 32, .room = 9003, .look = &kCompoundLook, .floor = kCompoundCourt, .wallHeight = kWallHeight, .particles = true},
    {.area = 32, .room = 3, .look = &kApproachLook, .floor = kApproachPath, .wallHeight = kWallHeight, .particles = true,
     .events = kShrineEvents, .objects = kApproachThree, .sharedPieces = kApproachSides,
     .pieces = kApproachThreePieces},
    {.area = 32, .room = 4, .look = &kStoneStageLook, .wallsOutside = kArenaWalls, .wallHeight = kWallHeight, .particles = true,
     .events = kShrineEvents, .objects = kStoneStage},
    {.area = 33, .room = 0, .look = &kApproachLook, .floor = kApproachPath, .wallHeight = kWallHeight, .particles = true,
     .events = kCorruptedEvents, .objects = kCorruptedApproach, .pieces = kCorruptedApproachPieces,
     .settings = kCorruptedSettings},
    {.area = 33, .room = 1, .look = &kCorruptedPathLook, .wallsOutside = kArenaWalls, .wallHeight = kWallHeight,
     .particles = true, .events = kCorruptedEvents, .objects = kCorruptedGrounds, .pieces = kCorruptedGroundsPieces,
     .settings = kCorruptedSettings},
    {.area = 33, .room = 2, .look = &kCorruptedPondLook, .wallsOutside = kArenaWalls, .wallHeight = kWallHeight,
     .particles = true, .events = kCorruptedEvents, .objects = kCorruptedPond, .settings = kCorruptedSettings},
    {.area = 33, .room = 3, .look = &kCorruptedPathLook, .wallsOutside = kArenaWalls, .wallHeight = kWallHeight,
     .particles = true, .events = kCorruptedEvents, .objects = kLastCorruptedGround, .pieces = kCorruptedGroundsPieces,
     .settings = kCorruptedSettings},
    {.area = 33, .room = 4, .look = &kStoneStageLook, .wallsOutside = kArenaWalls, .wallHeight = kWallHeight, .particles = true,
     .events = kCorruptedEvents, .objects = kCorruptedStage, .settings = kCorruptedSettings},
    {.area = 35, .room = 0, .look = &kFinalStageLook, .wallHeight = kWallHeight, .events = kLastEvents, .objects = kFinalStage},
    {.area = 34, .room = 0, .look = &kLastRoadLook, .floor = kLastRoad, .wallHeight = kWallHeight, .events = kLastEvents,
     .objects = kLastRoadFight},
    {.area = 34, .room = 1, .look = &kLastRoadLook, .floor = kLastRoad, .wallHeight = kWallHeight, .events = kLastEvents,
     .objects = kLastRoadDawn},
};

}  // namespace

std::span<const RoomRow> EastRoomRows() { return kRows; }
