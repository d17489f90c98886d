// The west rooms, one designated-initialiser block a room: the village road and the forest
// path (area 30: where a new game of the short episode starts, the road into the forest, the
// clearing where the field map opens and the episode-clear object the end comes back to) and
// the back-street quarter (area 31: the entrance, the first block with the shop, the warehouse
// and the sealed courtyard, the endless street and its way out, the second and third blocks,
// the banquet hall and the fourth block, where the road to the shrine leaves). Each room's
// objects are listed above its row, one a line; points are world units. Chests use the box
// numbers 360-389 (groups 60-69 of RoomFlagCodes).
#include "make-starter-data/world/room_table.h"
#include "make-starter-data/world/west/west.h"

namespace {

using K = AreaObjectKind;
using D = DirectionCode;
constexpr std::int32_t kOpen = kOpenBound;
constexpr StoryCondition Progress(std::int32_t from, std::int32_t to) { return EpisodeProgress(from, to); }

// A skill chest of this amount gives one whole skill point; the warehouse keeps the Gold blade.
constexpr std::int32_t kSkillPoint = 100, kGoldBlade = 121;
// The set piece of the first block's centre: the sealed gate, open once the progress reaches 25.
constexpr std::int32_t kSealedGatePiece = 6;
// Landmarks of prop set 41 (pieces 41-60 draw its rows 1-20), solid to nothing: the stairs'
// arches of the first and second blocks, the quarter's entrance gate, the street's end's arch
// of sevens and the haze lying there. Rooms that share a stage are told apart by them.
constexpr std::int32_t kFirstBlockArch = 50, kSecondBlockArch = 52, kEntranceGate = 54, kSevensArch = 56,
                       kVioletHaze = 58;

// 30/0, the village road: a new game arrives at the west end (-28500, -100, 0), where the
// opening plays at once; the elder in front of her house and the notice by the road; her own
// shrine's offerings on the road out and the elder's charm by the fork, a skill point each;
// north from the fork into the forest path, east once the story has opened the field map; the
// end of the episode, back from the shrine at 72.
constexpr RoomObjectRow kVillageRoad[] = {
    {.kind = K::TriggerAnywhere, .at = {-28500, 0, 0}, .entry = 1, .raiseTo = 10, .when = Progress(1, 1)},
    {.kind = K::Conversation, .at = {-23500, 0, 2000}, .entry = 2, .when = Progress(10, 71)},
    {.kind = K::Conversation, .at = {-21300, 0, 1200}, .entry = 3, .when = Progress(1, 71)},
    {.kind = K::SavePoint, .at = {-25000, 0, -1800}},
    {.kind = K::ItemChest, .at = {-16500, 0, -2000}, .box = 360, .contents = 0},
    {.kind = K::FragmentChest, .at = {-26500, 0, 0}, .box = 374, .contents = kSkillPoint},
    {.kind = K::FragmentChest, .at = {-22000, 0, 1000}, .box = 375, .contents = kSkillPoint},
    {.kind = K::WalkInWarp, .at = {-20500, 0, 6300}, .to = {30, 1}, .facing = D::Right, .arrival = {-27500, 0, 0}},
    {.kind = K::WalkInWarp, .at = {9400, 0, -3000}, .to = FieldMapSpot(14), .when = Progress(20, kOpen)},
    {.kind = K::EpisodeClear, .at = {2000, 0, -3500}, .when = Progress(72, kOpen)},
};

// 30/1, the forest path: at the clearing the trees open onto the view of the town and the
// field map opens there; a wayside shrine's box on the path and one at the clearing's edge, a
// skill point each; deeper in, past the ghosts, a card.
constexpr RoomObjectRow kForestPath[] = {
    {.kind = K::WalkInWarp, .at = {-29000, 0, 0}, .to = {30, 0}, .facing = D::Down, .arrival = {-20500, 0, 5000}},
    {.kind = K::TriggerAcrossX, .at = {-23000, 0, 0}, .entry = 1, .raiseTo = 20, .when = Progress(10, 19)},
    {.kind = K::WalkInWarp, .at = {-19500, 0, -600}, .to = FieldMapSpot(14)},
    {.kind = K::MoneyChest, .at = {-21000, 0, 3000}, .box = 361, .contents = 200},
    {.kind = K::FragmentChest, .at = {-25500, 0, 0}, .box = 376, .contents = kSkillPoint},
    {.kind = K::FragmentChest, .at = {-21200, 0, -300}, .box = 377, .contents = kSkillPoint},
    {.kind = K::CardChest, .at = {6000, 0, 0}, .box = 362, .contents = 2},
};

// 31/0, the entrance; through the east side of the lane into the first block.
constexpr RoomObjectRow kEntrance[] = {
    {.kind = K::TriggerAnywhere, .at = {0, 0, -12000}, .entry = 1, .raiseTo = 21, .when = Progress(20, 20)},
    {.kind = K::SavePoint, .at = {-3000, 0, -9000}},
    {.kind = K::WalkInWarp, .at = {3000, 0, -14000}, .to = FieldMapSpot(6)},
    {.kind = K::FragmentChest, .at = {5500, 0, -10500}, .box = 378, .contents = kSkillPoint},
    {.kind = K::WalkInWarp, .at = {5900, 0, -10500}, .to = {31, 2}, .facing = D::Up, .arrival = {0, 0, -4800}},
};
constexpr RoomPiece kEntrancePieces[] = {
    {kEntranceGate, {950, 0, -6500}, 0, 0},
};

// 31/25, the street's end, on the entrance's stage: the street beyond the loop lets her out here.
constexpr RoomObjectRow kStreetEnd[] = {
    {.kind = K::TriggerAnywhere, .at = {500, 0, 0}, .entry = 1, .raiseTo = 30, .when = Progress(26, 29)},
    {.kind = K::SavePoint, .at = {-3000, 0, -6000}},
    {.kind = K::ItemChest, .at = {5000, 0, -8000}, .box = 363, .contents = 1},
    {.kind = K::FragmentChest, .at = {1000, 0, 1200}, .box = 384, .contents = kSkillPoint},
    {.kind = K::WalkInWarp, .at = {1000, 0, 3800}, .to = {31, 13}, .facing = D::Up, .arrival = {0, 0, -6800}},
};
constexpr RoomPiece kStreetEndPieces[] = {
    {kSevensArch, {950, 0, 3000}, 0, 0},
    {kSevensArch, {950, 0, -4000}, 0, 0},
    {kVioletHaze, {1000, 0, 2000}, 0, 0},
    {kVioletHaze, {1000, 0, -5500}, 0, 0},
    {kVioletHaze, {1000, 0, -10500}, 0, 0},
};

// 31/2, the first block's centre. Back at the entrance she steps out south of the shop's door,
// off the line through the skill chest before it, so that the camera behind her looks past
// the chest. The courtyard gate is sealed until the warehouse's talisman (25); the lantern
// keeper gives the errand, then a reminder; the square's offering boxes stand at the
// warehouse lane and before the courtyard gate.
constexpr RoomObjectRow kFirstBlockCentre[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -5600}, .to = {31, 0}, .facing = D::Left, .arrival = {4800, 0, -12000}},
    {.kind = K::WalkInWarp, .at = {-5600, 0, 0}, .to = {31, 3}, .facing = D::Left, .arrival = {1500, 0, 0}},
    {.kind = K::WalkInWarp, .at = {5600, 0, 0}, .to = {31, 5}, .facing = D::Up, .arrival = {0, 0, -4500}},
    {.kind = K::WalkInWarp, .at = {-3000, 0, 5600}, .to = {31, 7}, .facing = D::Right, .arrival = {0, 0, 0}},
    {.kind = K::WalkInWarp, .at = {3000, 0, 5600}, .to = {31, 8}, .facing = D::Up, .arrival = {-3000, 0, -5000},
     .when = Progress(25, kOpen)},
    {.kind = K::SetPiece, .at = {3000, 0, 5300}, .setPiece = kSealedGatePiece},
    {.kind = K::TriggerAcrossZ, .at = {0, 0, 4000}, .entry = 2, .raiseTo = 26, .when = Progress(25, 25)},
    {.kind = K::Conversation, .at = {4000, 0, -3500}, .entry = 1, .raiseTo = 22, .when = Progress(21, 21)},
    {.kind = K::Conversation, .at = {4000, 0, -3500}, .entry = 3, .when = Progress(22, 71)},
    {.kind = K::Shop, .at = {-4000, 0, -3000}},
    {.kind = K::SavePoint, .at = {-1500, 0, -4000}},
    {.kind = K::FragmentChest, .at = {-3000, 0, 2800}, .box = 379, .contents = kSkillPoint},
    {.kind = K::FragmentChest, .at = {0, 0, 4500}, .box = 382, .contents = kSkillPoint},
};

// 31/3, the first block's west lane, and 31/6, its south-west lane.
constexpr RoomObjectRow kFirstBlockWest[] = {
    {.kind = K::WalkInWarp, .at = {2600, 0, 0}, .to = {31, 2}, .facing = D::Right, .arrival = {-4500, 0, 0}},
    {.kind = K::WalkInWarp, .at = {-6600, 0, 0}, .to = {31, 6}, .facing = D::Down, .arrival = {0, 0, 500}},
    {.kind = K::CardChest, .at = {-3000, 0, 2000}, .box = 364, .contents = 4},
};
constexpr RoomObjectRow kFirstBlockSouthWest[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, 1600}, .to = {31, 3}, .facing = D::Right, .arrival = {-5500, 0, 0}},
    {.kind = K::ItemChest, .at = {0, 0, -5000}, .box = 365, .contents = 2},
};

// 31/5 and 31/9 share the stairs' stage: the lower lane south, the upper walk north; the
// block's arch stands over each.
constexpr RoomObjectRow kFirstBlockStairs[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -5600}, .to = {31, 2}, .facing = D::Left, .arrival = {4500, 0, 0}},
    {.kind = K::WalkInWarp, .at = {0, 1500, 7600}, .to = {31, 4}, .facing = D::Up, .arrival = {0, 0, -2500}},
};
constexpr RoomPiece kFirstBlockStairsPieces[] = {
    {kFirstBlockArch, {0, 0, -500}, 0, 0},
    {kFirstBlockArch, {0, 1500, 3400}, 0, 0},
};
constexpr RoomObjectRow kSecondBlockStairs[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -5600}, .to = {31, 13}, .facing = D::Left, .arrival = {1800, 0, -3000}},
    {.kind = K::WalkInWarp, .at = {0, 1500, 7600}, .to = {31, 10}, .facing = D::Right, .arrival = {-3000, 0, 0}},
};
constexpr RoomPiece kSecondBlockStairsPieces[] = {
    {kSecondBlockArch, {0, 0, -500}, 0, 0},
    {kSecondBlockArch, {0, 1500, 3400}, 0, 0},
};

// 31/4, the upper floor over the stairs.
constexpr RoomObjectRow kUpperFloor[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -3600}, .to = {31, 5}, .facing = D::Down, .arrival = {0, 1500, 6500}},
    {.kind = K::MoneyChest, .at = {0, 0, 3000}, .box = 366, .contents = 300},
};

// 31/7, the warehouse: the charm; the Gold blade in its long box on the way to it, and a
// skill point beside it.
constexpr RoomObjectRow kWarehouse[] = {
    {.kind = K::WalkInWarp, .at = {-900, 0, 0}, .to = {31, 2}, .facing = D::Down, .arrival = {-3000, 0, 4400}},
    {.kind = K::TriggerAcrossX, .at = {5000, 0, 0}, .entry = 1, .raiseTo = 25, .when = Progress(22, 24)},
    {.kind = K::ItemChest, .at = {8000, 0, 3500}, .box = 367, .contents = 4},
    {.kind = K::EquipmentChest, .at = {2500, 0, 0}, .box = 380, .contents = kGoldBlade},
    {.kind = K::FragmentChest, .at = {4000, 0, 0}, .box = 381, .contents = kSkillPoint},
};

// 31/8, the courtyard: the oni guards it while the progress is below 27. Beaten (the room
// clear), the way north opens by itself into the endless street and the progress steps on to
// 27; the north gate is open all along for one who slips past.
constexpr RoomObjectRow kCourtyard[] = {
    {.kind = K::WalkInWarp, .at = {-3000, 0, -5600}, .to = {31, 2}, .facing = D::Down, .arrival = {3000, 0, 4400}},
    {.kind = K::WalkInWarp, .at = {-3000, 0, 5600}, .to = {31, 20}, .facing = D::Up, .arrival = {0, 0, -4500}},
    {.kind = K::StepExitOnceClear, .at = {-3000, 0, 5200}, .to = {31, 20}, .facing = D::Up, .arrival = {0, 0, -4500},
     .when = Progress(26, 26)},
    {.kind = K::TriggerAnywhere, .at = {-3000, 0, -5000}, .entry = 1, .when = Progress(26, 26)},
    {.kind = K::TriggerAnywhere, .at = {-3000, 0, -5000}, .entry = 2, .when = Progress(27, 30)},
};

// 31/20, the endless street: every way out leads back into it; the arrival point tells the
// loop rule which way she went (north: from the south end; west: from the east end; east: from
// the west end; south: from the north end). North, west, east, west lead out to room 25.
constexpr RoomObjectRow kEndlessStreet[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, 6000}, .to = {31, 20}, .facing = D::Up, .arrival = {0, 0, -4500}},
    {.kind = K::WalkInWarp, .at = {-6000, 0, 0}, .to = {31, 20}, .facing = D::Left, .arrival = {4500, 0, 0}},
    {.kind = K::WalkInWarp, .at = {6000, 0, 0}, .to = {31, 20}, .facing = D::Right, .arrival = {-4500, 0, 0}},
    {.kind = K::WalkInWarp, .at = {0, 0, -6000}, .to = {31, 20}, .facing = D::Down, .arrival = {0, 0, 4500}},
    {.kind = K::Conversation, .at = {-1200, 0, -3500}, .entry = 1, .when = Progress(1, 71)},
    {.kind = K::FragmentChest, .at = {0, 0, -2500}, .box = 383, .contents = kSkillPoint},
};

// 31/13, the second block: a lane with six gates.
constexpr RoomObjectRow kSecondBlock[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -7600}, .to = {31, 25}, .facing = D::Down, .arrival = {1000, 0, 2500}},
    {.kind = K::WalkInWarp, .at = {0, 0, 7600}, .to = {31, 16}, .facing = D::Up, .arrival = {0, 0, -6500}},
    {.kind = K::WalkInWarp, .at = {-2600, 0, -3000}, .to = {31, 12}, .facing = D::Left, .arrival = {3800, 0, 0}},
    {.kind = K::WalkInWarp, .at = {-2600, 0, 4000}, .to = {31, 14}, .facing = D::Left, .arrival = {1800, 0, 0}},
    {.kind = K::WalkInWarp, .at = {2600, 0, 4000}, .to = {31, 11}, .facing = D::Right, .arrival = {-4800, 0, 0}},
    {.kind = K::WalkInWarp, .at = {2600, 0, -3000}, .to = {31, 9}, .facing = D::Up, .arrival = {0, 0, -4500}},
    {.kind = K::SavePoint, .at = {1500, 0, -5500}},
    {.kind = K::Conversation, .at = {-1500, 0, 6000}, .entry = 1, .when = Progress(30, 71)},
    {.kind = K::FragmentChest, .at = {800, 0, -6200}, .box = 385, .contents = kSkillPoint},
    {.kind = K::FragmentChest, .at = {0, 0, 7000}, .box = 389, .contents = kSkillPoint},
};

// 31/12, the dojo, and 31/14, the second block's west lane: their enemies come from the
// room rows.
constexpr RoomObjectRow kDojo[] = {
    {.kind = K::WalkInWarp, .at = {4600, 0, 0}, .to = {31, 13}, .facing = D::Right, .arrival = {-1000, 0, -3000}},
    {.kind = K::FragmentChest, .at = {-4000, 0, 5000}, .box = 368, .contents = 30},
};
constexpr RoomObjectRow kSecondBlockWest[] = {
    {.kind = K::WalkInWarp, .at = {2600, 0, 0}, .to = {31, 13}, .facing = D::Right, .arrival = {-1000, 0, 4000}},
    {.kind = K::CardChest, .at = {-7000, 0, 0}, .box = 369, .contents = 5},
};

// 31/11, the onmyoji's yard: she waits in the middle. Beaten, the east gate takes her on to
// the fourth block; the west gate back is always open.
constexpr RoomObjectRow kOnmyojiYard[] = {
    {.kind = K::WalkInWarp, .at = {-5600, 0, 0}, .to = {31, 13}, .facing = D::Left, .arrival = {1800, 0, 4000}},
    {.kind = K::ExitOnceClear, .at = {5600, 0, 0}, .to = {31, 18}, .facing = D::Up, .arrival = {0, 0, -8000}},
    {.kind = K::TriggerAnywhere, .at = {-4800, 0, 0}, .entry = 1, .raiseTo = 31, .when = Progress(30, 34)},
};

// 31/10 and 31/15, the corridors.
constexpr RoomObjectRow kLongCorridor[] = {
    {.kind = K::WalkInWarp, .at = {-3900, 0, 0}, .to = {31, 9}, .facing = D::Down, .arrival = {0, 1500, 6500}},
    {.kind = K::WalkInWarp, .at = {29500, 0, 0}, .to = {31, 15}, .facing = D::Up, .arrival = {0, 0, -7500}},
    {.kind = K::MoneyChest, .at = {15000, 0, 1000}, .box = 370, .contents = 500},
};
constexpr RoomObjectRow kShortCorridor[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -8600}, .to = {31, 10}, .facing = D::Left, .arrival = {28500, 0, 0}},
    {.kind = K::WalkInWarp, .at = {0, 0, 8600}, .to = {31, 16}, .facing = D::Right, .arrival = {-1800, 0, 3000}},
    {.kind = K::ItemChest, .at = {1200, 0, 5000}, .box = 371, .contents = 5},
};

// 31/16, the third block. Back in the second block she stands well short of the skill chest
// before its north gate, so that the camera behind her stands clear of it.
constexpr RoomObjectRow kThirdBlock[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -7600}, .to = {31, 13}, .facing = D::Down, .arrival = {0, 0, 5500}},
    {.kind = K::WalkInWarp, .at = {0, 0, 7600}, .to = {31, 17}, .facing = D::Up, .arrival = {0, 0, -8500}},
    {.kind = K::WalkInWarp, .at = {-2600, 0, 3000}, .to = {31, 15}, .facing = D::Down, .arrival = {0, 0, 7500}},
    {.kind = K::MoneyChest, .at = {2000, 0, 0}, .box = 372, .contents = 400},
    {.kind = K::FragmentChest, .at = {0, 0, 2000}, .box = 386, .contents = kSkillPoint},
};

// 31/17, the banquet of the old things: where the road to the shrine is told (35).
constexpr RoomObjectRow kBanquetHall[] = {
    {.kind = K::WalkInWarp, .at = {0, 0, -9500}, .to = {31, 16}, .facing = D::Down, .arrival = {0, 0, 6500}},
    {.kind = K::WalkInWarp, .at = {0, 0, 1200}, .to = {31, 18}, .facing = D::Right, .arrival = {-2500, 0, 5000}},
    {.kind = K::TriggerAcrossZ, .at = {0, 0, -5500}, .entry = 1, .raiseTo = 35, .when = Progress(30, 34)},
    {.kind = K::Conversation, .at = {-1000, 0, -2500}, .entry = 2, .when = Progress(35, 71)},
    {.kind = K::FragmentChest, .at = {0, 0, -7000}, .box = 387, .contents = kSkillPoint},
};

// 31/18, the fourth block: the banquet hall's side gate in the west wall, near the steps; up
// the steps at its north end the road to the shrine leaves (from 35).
constexpr RoomObjectRow kFourthBlock[] = {
    {.kind = K::WalkInWarp, .at = {-3850, 0, 5000}, .to = {31, 17}, .facing = D::Down, .arrival = {0, 0, 0}},
    {.kind = K::WalkInWarp, .at = {3000, 500, 11800}, .to = {32, 0}, .facing = D::Up, .arrival = {0, 0, -1200},
     .when = Progress(35, kOpen)},
    {.kind = K::Conversation, .at = {-2000, 500, 10500}, .entry = 1, .when = Progress(35, 71)},
    {.kind = K::Conversation, .at = {-2000, 500, 10500}, .entry = 2, .when = Progress(1, 34)},
    {.kind = K::MoneyChest, .at = {-3000, 0, -5000}, .box = 373, .contents = 400},
    {.kind = K::FragmentChest, .at = {0, 0, 8000}, .box = 388, .contents = kSkillPoint},
    {.kind = K::SavePoint, .at = {2500, 0, -7000}},
};

// The stairs rooms' raised walk and the fourth block's stone terrace.
constexpr Terrace kStairsWalk{-2500, 2500, 3000, 8000, 1500, 3000};
constexpr Terrace kFourthBlockTerrace{-4250, 4250, 9000, 12250, 500, 2000};

// Every room: the floor inside its walls (an axis the row leaves out is the room's limit in the
// catalogue), the wall height, the block whose lanterns' colour it takes, and whether its stage
// has a grade frame.
constexpr RoomRow kRows[] = {
    {.area = 30, .room = 0, .look = &kVillageRoadLook, .wallHeight = 4000, .particles = true, .events = 300,
     .objects = kVillageRoad, .settings = {.fog = 4}},
    {.area = 30, .room = 1, .look = &kForestPathLook, .wallHeight = 4000, .events = 301, .objects = kForestPath},
    {.area = 31, .room = 0, .look = &kLaneLook, .wallHeight = 4800, .particles = true, .events = 310,
     .objects = kEntrance, .pieces = kEntrancePieces},
    {.area = 31, .room = 2, .look = &kLaneLook, .floor = {Span(-6000, 6000), Span(-6000, 6000)}, .wallHeight = 5200,
     .particles = true, .events = 312, .objects = kFirstBlockCentre},
    {.area = 31, .room = 3, .look = &kLaneLook, .floor = {Span(-7000, 3000), Span(-2500, 2500)}, .wallHeight = 4400,
     .particles = true, .objects = kFirstBlockWest},
    {.area = 31, .room = 4, .look = &kUpstairsLook, .floor = {Span(-4000, 4000), Span(-4000, 4000)}, .wallHeight = 3200,
     .objects = kUpperFloor},
    {.area = 31, .room = 5, .look = &kStairsLook, .floor = {Span(-2500, 2500), Span(-6000, 8000)}, .wallHeight = 5000,
     .terrace = kStairsWalk, .objects = kFirstBlockStairs, .pieces = kFirstBlockStairsPieces},
    {.area = 31, .room = 6, .look = &kLaneLook, .floor = {Span(-3000, 3000), Span(-6000, 2000)}, .wallHeight = 4400,
     .particles = true, .objects = kFirstBlockSouthWest},
    {.area = 31, .room = 7, .look = &kWarehouseLook, .floor = {.z = Span(-5000, 5000)}, .wallHeight = 5000,
     .events = 317, .objects = kWarehouse},
    {.area = 31, .room = 8, .look = &kCourtyardLook, .floor = {.z = Span(-6000, 6000)}, .wallHeight = 3000,
     .events = 318, .objects = kCourtyard},
    {.area = 31, .room = 9, .look = &kStairsLook, .floor = {Span(-2500, 2500), Span(-6000, 8000)}, .wallHeight = 5000,
     .terrace = kStairsWalk, .objects = kSecondBlockStairs, .pieces = kSecondBlockStairsPieces},
    // The corridor runs along x: its catalogue row bounds z at the corridor's length too.
    {.area = 31, .room = 10, .look = &kCorridorLook, .floor = {.z = Span(-3350, 1650)}, .wallHeight = 3200,
     .objects = kLongCorridor},
    {.area = 31, .room = 11, .look = &kStreetSquareLook, .variant = 2, .floor = {Span(-6000, 6000), Span(-6000, 6000)},
     .wallHeight = 3000, .events = 321, .objects = kOnmyojiYard},
    {.area = 31, .room = 12, .look = &kDojoLook, .variant = 2, .floor = {Span(-5000, 5000), Span(-6000, 6000)},
     .wallHeight = 3600, .objects = kDojo},
    {.area = 31, .room = 13, .look = &kLaneLook, .variant = 2, .floor = {Span(-3000, 3000), Span(-8000, 8000)},
     .wallHeight = 4800, .particles = true, .events = 313, .objects = kSecondBlock},
    {.area = 31, .room = 14, .look = &kLaneLook, .variant = 2, .floor = {Span(-8000, 3000), Span(-2500, 2500)},
     .wallHeight = 4400, .particles = true, .objects = kSecondBlockWest},
    {.area = 31, .room = 15, .look = &kCorridorLook, .floor = {Span(-2000, 2000), Span(-9000, 9000)}, .wallHeight = 3200,
     .objects = kShortCorridor},
    {.area = 31, .room = 16, .look = &kLaneLook, .variant = 3, .floor = {Span(-3000, 3000), Span(-8000, 8000)},
     .wallHeight = 4800, .particles = true, .objects = kThirdBlock},
    {.area = 31, .room = 17, .look = &kBanquetLook, .variant = 3, .floor = {.x = Span(-5000, 5000)}, .wallHeight = 3600,
     .events = 322, .objects = kBanquetHall},
    {.area = 31, .room = 18, .look = &kLaneLook, .variant = 4, .wallHeight = 5200, .terrace = kFourthBlockTerrace,
     .particles = true, .events = 323, .objects = kFourthBlock},
    {.area = 31, .room = 20, .look = &kEndlessStreetLook, .floor = {Span(-6500, 6500), Span(-6500, 6500)},
     .wallHeight = 4800, .particles = true, .events = 320, .objects = kEndlessStreet},
    {.area = 31, .room = 25, .look = &kLaneLook, .wallHeight = 4800, .particles = true, .events = 311,
     .objects = kStreetEnd, .pieces = kStreetEndPieces},
};

}  // namespace

std::span<const RoomRow> WestRoomRows() { return kRows; }
