// The object files of the back-street quarter (area 31): the road from the entrance through
// the first block (shop, warehouse, the sealed courtyard), the endless street and its way
// out, the second and third blocks, the banquet hall and the fourth block, where the road
// to the shrine leaves. Chests use the box numbers 363-389.
#include "make-starter-data/world/west/west.h"

namespace {

using namespace west;

constexpr std::int32_t kArea = 31;
// Event files of the quarter.
constexpr std::int32_t kEntranceEvents = 310, kStreetEndEvents = 311, kCentreEvents = 312, kSecondBlockEvents = 313,
                       kWarehouseEvents = 317, kCourtyardEvents = 318, kEndlessEvents = 320, kOnmyojiEvents = 321,
                       kBanquetEvents = 322, kFourthBlockEvents = 323;
// The set piece of the centre: the sealed gate, open once the progress reaches 25.
constexpr std::int32_t kSealedGatePiece = 6;
// A skill chest of this amount gives one whole skill point; the warehouse keeps the Gold blade.
constexpr std::int32_t kSkillPoint = 100, kEquipmentChest = 44, kGoldBlade = 121;
// Landmarks of prop set 41 (pieces 41-60 draw its rows 1-20), solid to nothing: the stairs'
// arches of the first and second blocks, the quarter's entrance gate, the street's end's
// arch of sevens and the haze lying there. Rooms that share a stage are told apart by them.
constexpr std::int32_t kFirstBlockArch = 50, kSecondBlockArch = 52, kEntranceGate = 54, kSevensArch = 56,
                       kVioletHaze = 58;
// Enemies of the room's row stand in the dojo, the second block's west lane, the courtyard
// and the onmyoji's yard; the room definitions place them.

RoomFileContents Entrance() {
    RoomFileContents r;
    r.objects.push_back(Story(kTriggerAnywhere, {0, 0, -12000}, kEntranceEvents, 1, 21, 20, 20));
    r.objects.push_back(SavePoint({-3000, 0, -9000}));
    r.objects.push_back(FieldMapExit({3000, 0, -14000}, 6));
    r.objects.push_back(Chest(kFragmentChest, {5500, 0, -10500}, 378, kSkillPoint));
    // Through the east side of the lane into the first block.
    r.objects.push_back(Exit({5900, 0, -10500}, kArea, 2, kFacePlusZ, {0, 0, -4800}));
    r.pieces.push_back({kEntranceGate, {950, 0, -6500}, 0, 0});
    r.settings = {0, 0, 3, 0, 1, 0, 1};
    return r;
}

// Room 25 shares the entrance's stage: the street beyond the loop lets her out here.
RoomFileContents StreetEnd() {
    RoomFileContents r;
    r.objects.push_back(Story(kTriggerAnywhere, {500, 0, 0}, kStreetEndEvents, 1, 30, 26, 29));
    r.objects.push_back(SavePoint({-3000, 0, -6000}));
    r.objects.push_back(Chest(kItemChest, {5000, 0, -8000}, 363, 1));
    r.objects.push_back(Chest(kFragmentChest, {1000, 0, 1200}, 384, kSkillPoint));
    r.objects.push_back(Exit({1000, 0, 3800}, kArea, 13, kFacePlusZ, {0, 0, -6800}));
    r.pieces.push_back({kSevensArch, {950, 0, 3000}, 0, 0});
    r.pieces.push_back({kSevensArch, {950, 0, -4000}, 0, 0});
    for (float z : {2000.0f, -5500.0f, -10500.0f}) r.pieces.push_back({kVioletHaze, {1000, 0, z}, 0, 0});
    r.settings = {0, 0, 3, 2, 1, 0, 1};
    return r;
}

RoomFileContents FirstBlockCentre() {
    RoomFileContents r;
    // Back at the entrance she steps out south of the shop's door, off the line through the
    // skill chest before it, so that the camera behind her looks past the chest.
    r.objects.push_back(Exit({0, 0, -5600}, kArea, 0, kFaceMinusX, {4800, 0, -12000}));
    r.objects.push_back(Exit({-5600, 0, 0}, kArea, 3, kFaceMinusX, {1500, 0, 0}));
    r.objects.push_back(Exit({5600, 0, 0}, kArea, 5, kFacePlusZ, {0, 0, -4500}));
    r.objects.push_back(Exit({-3000, 0, 5600}, kArea, 7, kFacePlusX, {0, 0, 0}));
    // The courtyard gate: sealed until the warehouse's talisman (25).
    r.objects.push_back(Exit({3000, 0, 5600}, kArea, 8, kFacePlusZ, {-3000, 0, -5000}, {Progress(25, kOpen)}));
    r.objects.push_back({kSetPiece, {3000, 0, 5300}, 0, kSealedGatePiece, 0, 0, {}, {}});
    r.objects.push_back(Story(kTriggerAcrossZ, {0, 0, 4000}, kCentreEvents, 2, 26, 25, 25));
    // The lantern keeper: first the errand, then a reminder.
    r.objects.push_back(Story(kConversation, {4000, 0, -3500}, kCentreEvents, 1, 22, 21, 21));
    r.objects.push_back(Story(kConversation, {4000, 0, -3500}, kCentreEvents, 3, 0, 22, 71));
    r.objects.push_back({kShop, {-4000, 0, -3000}, 0, 0, 0, 0, {}, {}});
    r.objects.push_back(SavePoint({-1500, 0, -4000}));
    // The square's offering boxes: at the warehouse lane and before the courtyard gate.
    r.objects.push_back(Chest(kFragmentChest, {-3000, 0, 2800}, 379, kSkillPoint));
    r.objects.push_back(Chest(kFragmentChest, {0, 0, 4500}, 382, kSkillPoint));
    r.settings = {0, 0, 3, 0, 1, 0, 1};
    return r;
}

RoomFileContents FirstBlockWest() {
    RoomFileContents r;
    r.objects.push_back(Exit({2600, 0, 0}, kArea, 2, kFacePlusX, {-4500, 0, 0}));
    r.objects.push_back(Exit({-6600, 0, 0}, kArea, 6, kFaceMinusZ, {0, 0, 500}));
    r.objects.push_back(Chest(kCardChest, {-3000, 0, 2000}, 364, 4));
    r.settings = {0, 0, 3, 0, 1, 0, 1};
    return r;
}

RoomFileContents FirstBlockSouthWest() {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, 1600}, kArea, 3, kFacePlusX, {-5500, 0, 0}));
    r.objects.push_back(Chest(kItemChest, {0, 0, -5000}, 365, 2));
    r.settings = {0, 0, 3, 0, 1, 0, 1};
    return r;
}

// Rooms 5 and 9 share the stairs' stage: the lower lane south, the upper walk north; the
// block's arch stands over each.
RoomFileContents Stairs(std::int32_t below, WorldPoint belowArrival, std::int32_t belowFacing, std::int32_t above,
                        WorldPoint aboveArrival, std::int32_t aboveFacing, std::int32_t arch) {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, -5600}, kArea, below, belowFacing, belowArrival));
    r.objects.push_back(Exit({0, 1500, 7600}, kArea, above, aboveFacing, aboveArrival));
    r.pieces.push_back({arch, {0, 0, -500}, 0, 0});
    r.pieces.push_back({arch, {0, 1500, 3400}, 0, 0});
    r.settings = {0, 0, 3, 0, 0, 0, 1};
    return r;
}

RoomFileContents UpperFloor() {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, -3600}, kArea, 5, kFaceMinusZ, {0, 1500, 6500}));
    r.objects.push_back(Chest(kMoneyChest, {0, 0, 3000}, 366, 300));
    r.settings = {0, 0, 3, 0, 0, 0, 1};
    return r;
}

RoomFileContents Warehouse() {
    RoomFileContents r;
    r.objects.push_back(Exit({-900, 0, 0}, kArea, 2, kFaceMinusZ, {-3000, 0, 4400}));
    r.objects.push_back(Story(kTriggerAcrossX, {5000, 0, 0}, kWarehouseEvents, 1, 25, 22, 24));
    r.objects.push_back(Chest(kItemChest, {8000, 0, 3500}, 367, 4));
    // The Gold blade in its long box on the way to the charm, and a skill point beside it.
    r.objects.push_back({kEquipmentChest, {2500, 0, 0}, 0, 380, 0, kGoldBlade, {}, {}});
    r.objects.push_back(Chest(kFragmentChest, {4000, 0, 0}, 381, kSkillPoint));
    r.settings = {0, 0, 3, 0, 0, 0, 1};
    return r;
}

// The courtyard: the oni guards it while the progress is below 27. Beaten (the room clear),
// the way north opens by itself into the endless street and the progress steps on to 27; the
// north gate is open all along for one who slips past.
RoomFileContents Courtyard() {
    RoomFileContents r;
    r.objects.push_back(Exit({-3000, 0, -5600}, kArea, 2, kFaceMinusZ, {3000, 0, 4400}));
    r.objects.push_back(Exit({-3000, 0, 5600}, kArea, 20, kFacePlusZ, {0, 0, -4500}));
    r.objects.push_back({kStepExitOnceClear, {-3000, 0, 5200}, 0, kArea, 20, kFacePlusZ, {0, 0, -4500}, {Progress(26, 26)}});
    r.objects.push_back(Story(kTriggerAnywhere, {-3000, 0, -5000}, kCourtyardEvents, 1, 0, 26, 26));
    r.objects.push_back(Story(kTriggerAnywhere, {-3000, 0, -5000}, kCourtyardEvents, 2, 0, 27, 30));
    r.settings = {0, 0, 3, 0, 0, 0, 1};
    return r;
}

// The endless street: every way out leads back into it; the arrival point tells the loop
// rule which way she went (north: from the south end; west: from the east end; east: from
// the west end; south: from the north end). North, west, east, west lead out to room 25.
RoomFileContents EndlessStreet() {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, 6000}, kArea, 20, kFacePlusZ, {0, 0, -4500}));
    r.objects.push_back(Exit({-6000, 0, 0}, kArea, 20, kFaceMinusX, {4500, 0, 0}));
    r.objects.push_back(Exit({6000, 0, 0}, kArea, 20, kFacePlusX, {-4500, 0, 0}));
    r.objects.push_back(Exit({0, 0, -6000}, kArea, 20, kFaceMinusZ, {0, 0, 4500}));
    r.objects.push_back(Story(kConversation, {-1200, 0, -3500}, kEndlessEvents, 1, 0, 1, 71));
    r.objects.push_back(Chest(kFragmentChest, {0, 0, -2500}, 383, kSkillPoint));
    r.settings = {0, 0, 27, 0, 1, 0, 1};
    return r;
}

RoomFileContents SecondBlock() {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, -7600}, kArea, 25, kFaceMinusZ, {1000, 0, 2500}));
    r.objects.push_back(Exit({0, 0, 7600}, kArea, 16, kFacePlusZ, {0, 0, -6500}));
    r.objects.push_back(Exit({-2600, 0, -3000}, kArea, 12, kFaceMinusX, {3800, 0, 0}));
    r.objects.push_back(Exit({-2600, 0, 4000}, kArea, 14, kFaceMinusX, {1800, 0, 0}));
    r.objects.push_back(Exit({2600, 0, 4000}, kArea, 11, kFacePlusX, {-4800, 0, 0}));
    r.objects.push_back(Exit({2600, 0, -3000}, kArea, 9, kFacePlusZ, {0, 0, -4500}));
    r.objects.push_back(SavePoint({1500, 0, -5500}));
    r.objects.push_back(Story(kConversation, {-1500, 0, 6000}, kSecondBlockEvents, 1, 0, 30, 71));
    r.objects.push_back(Chest(kFragmentChest, {800, 0, -6200}, 385, kSkillPoint));
    r.objects.push_back(Chest(kFragmentChest, {0, 0, 7000}, 389, kSkillPoint));
    r.settings = {0, 0, 3, 0, 1, 0, 1};
    return r;
}

RoomFileContents Dojo() {
    RoomFileContents r;
    r.objects.push_back(Exit({4600, 0, 0}, kArea, 13, kFacePlusX, {-1000, 0, -3000}));
    r.objects.push_back(Chest(kFragmentChest, {-4000, 0, 5000}, 368, 30));
    r.settings = {0, 0, 3, 0, 0, 0, 1};
    return r;
}

RoomFileContents SecondBlockWest() {
    RoomFileContents r;
    r.objects.push_back(Exit({2600, 0, 0}, kArea, 13, kFacePlusX, {-1000, 0, 4000}));
    r.objects.push_back(Chest(kCardChest, {-7000, 0, 0}, 369, 5));
    r.settings = {0, 0, 3, 0, 1, 0, 1};
    return r;
}

// The onmyoji's yard: she waits in the middle. Beaten, the east gate takes her on to the
// fourth block; the west gate back is always open.
RoomFileContents OnmyojiYard() {
    RoomFileContents r;
    r.objects.push_back(Exit({-5600, 0, 0}, kArea, 13, kFaceMinusX, {1800, 0, 4000}));
    r.objects.push_back({kExitOnceClear, {5600, 0, 0}, 0, kArea, 18, kFacePlusZ, {0, 0, -8000}, {}});
    r.objects.push_back(Story(kTriggerAnywhere, {-4800, 0, 0}, kOnmyojiEvents, 1, 31, 30, 34));
    r.settings = {0, 0, 5, 0, 0, 0, 1};
    return r;
}

RoomFileContents LongCorridor() {
    RoomFileContents r;
    r.objects.push_back(Exit({-3900, 0, 0}, kArea, 9, kFaceMinusZ, {0, 1500, 6500}));
    r.objects.push_back(Exit({29500, 0, 0}, kArea, 15, kFacePlusZ, {0, 0, -7500}));
    r.objects.push_back(Chest(kMoneyChest, {15000, 0, 1000}, 370, 500));
    r.settings = {0, 0, 3, 0, 0, 0, 1};
    return r;
}

RoomFileContents ShortCorridor() {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, -8600}, kArea, 10, kFaceMinusX, {28500, 0, 0}));
    r.objects.push_back(Exit({0, 0, 8600}, kArea, 16, kFacePlusX, {-1800, 0, 3000}));
    r.objects.push_back(Chest(kItemChest, {1200, 0, 5000}, 371, 5));
    r.settings = {0, 0, 3, 0, 0, 0, 1};
    return r;
}

RoomFileContents ThirdBlock() {
    RoomFileContents r;
    // Back in the second block she stands well short of the skill chest before its north gate,
    // so that the camera behind her stands clear of it.
    r.objects.push_back(Exit({0, 0, -7600}, kArea, 13, kFaceMinusZ, {0, 0, 5500}));
    r.objects.push_back(Exit({0, 0, 7600}, kArea, 17, kFacePlusZ, {0, 0, -8500}));
    r.objects.push_back(Exit({-2600, 0, 3000}, kArea, 15, kFaceMinusZ, {0, 0, 7500}));
    r.objects.push_back(Chest(kMoneyChest, {2000, 0, 0}, 372, 400));
    r.objects.push_back(Chest(kFragmentChest, {0, 0, 2000}, 386, kSkillPoint));
    r.settings = {0, 0, 3, 0, 1, 0, 1};
    return r;
}

// The banquet of the old things: where the road to the shrine is told (35).
RoomFileContents BanquetHall() {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, -9500}, kArea, 16, kFaceMinusZ, {0, 0, 6500}));
    r.objects.push_back(Exit({0, 0, 1200}, kArea, 18, kFacePlusX, {-2500, 0, 5000}));
    r.objects.push_back(Story(kTriggerAcrossZ, {0, 0, -5500}, kBanquetEvents, 1, 35, 30, 34));
    r.objects.push_back(Story(kConversation, {-1000, 0, -2500}, kBanquetEvents, 2, 0, 35, 71));
    r.objects.push_back(Chest(kFragmentChest, {0, 0, -7000}, 387, kSkillPoint));
    r.settings = {0, 0, 3, 0, 0, 0, 1};
    return r;
}

// The fourth block: up the steps at its north end the road to the shrine leaves (from 35).
RoomFileContents FourthBlock() {
    RoomFileContents r;
    // The banquet hall's side gate in the west wall, near the steps.
    r.objects.push_back(Exit({-3850, 0, 5000}, kArea, 17, kFaceMinusZ, {0, 0, 0}));
    r.objects.push_back(Exit({3000, 500, 11800}, 32, 0, kFacePlusZ, {0, 0, -1200}, {Progress(35, kOpen)}));
    r.objects.push_back(Story(kConversation, {-2000, 500, 10500}, kFourthBlockEvents, 1, 0, 35, 71));
    r.objects.push_back(Story(kConversation, {-2000, 500, 10500}, kFourthBlockEvents, 2, 0, 1, 34));
    r.objects.push_back(Chest(kMoneyChest, {-3000, 0, -5000}, 373, 400));
    r.objects.push_back(Chest(kFragmentChest, {0, 0, 8000}, 388, kSkillPoint));
    r.objects.push_back(SavePoint({2500, 0, -7000}));
    r.settings = {0, 0, 3, 0, 1, 0, 1};
    return r;
}

}  // namespace

RoomFileContents BackstreetRoomFile(std::int32_t room) {
    switch (room) {
        case 0: return Entrance();
        case 2: return FirstBlockCentre();
        case 3: return FirstBlockWest();
        case 4: return UpperFloor();
        case 5: return Stairs(2, {4500, 0, 0}, kFaceMinusX, 4, {0, 0, -2500}, kFacePlusZ, kFirstBlockArch);
        case 6: return FirstBlockSouthWest();
        case 7: return Warehouse();
        case 8: return Courtyard();
        case 9: return Stairs(13, {1800, 0, -3000}, kFaceMinusX, 10, {-3000, 0, 0}, kFacePlusX, kSecondBlockArch);
        case 10: return LongCorridor();
        case 11: return OnmyojiYard();
        case 12: return Dojo();
        case 13: return SecondBlock();
        case 14: return SecondBlockWest();
        case 15: return ShortCorridor();
        case 16: return ThirdBlock();
        case 17: return BanquetHall();
        case 18: return FourthBlock();
        case 20: return EndlessStreet();
        case 25: return StreetEnd();
        default: return {};
    }
}
