// The object files of the village road (area 30, room 0) and the forest path (room 1): where
// a new game of the short episode starts, the road into the forest, the forest's edge where
// the field map opens, and the episode-clear object the end of the episode comes back to.
#include "make-starter-data/world/west/west.h"

namespace {

using namespace west;

// The event files of the village rooms.
constexpr std::int32_t kVillageEvents = 300, kForestEvents = 301;
// A skill chest of this amount gives one whole skill point.
constexpr std::int32_t kSkillPoint = 100;

RoomFileContents VillageRoad() {
    RoomFileContents r;
    // A new game arrives at the west end (-28500, -100, 0): the opening plays at once.
    r.objects.push_back(Story(kTriggerAnywhere, {-28500, 0, 0}, kVillageEvents, 1, 10, 1, 1));
    // The elder in front of her house, and the notice by the road.
    r.objects.push_back(Story(kConversation, {-23500, 0, 2000}, kVillageEvents, 2, 0, 10, 71));
    r.objects.push_back(Story(kConversation, {-21300, 0, 1200}, kVillageEvents, 3, 0, 1, 71));
    r.objects.push_back(SavePoint({-25000, 0, -1800}));
    r.objects.push_back(Chest(kItemChest, {-16500, 0, -2000}, 360, 0));
    // Her own shrine's offerings on the road out, and the elder's charm by the fork: a skill
    // point each.
    r.objects.push_back(Chest(kFragmentChest, {-26500, 0, 0}, 374, kSkillPoint));
    r.objects.push_back(Chest(kFragmentChest, {-22000, 0, 1000}, 375, kSkillPoint));
    // North from the fork into the forest path; east, once the story has opened the field map.
    r.objects.push_back(Exit({-20500, 0, 6300}, 30, 1, kFacePlusX, {-27500, 0, 0}));
    r.objects.push_back(FieldMapExit({9400, 0, -3000}, 14, {Progress(20, kOpen)}));
    // The end of the episode: back from the shrine (at 72) the episode is cleared.
    r.objects.push_back({kEpisodeClear, {2000, 0, -3500}, 0, 0, 0, 0, {}, {Progress(72, kOpen)}});
    r.settings = {0, 0, 1, 2, 1, 0, 4};
    return r;
}

RoomFileContents ForestPath() {
    RoomFileContents r;
    r.objects.push_back(Exit({-29000, 0, 0}, 30, 0, kFaceMinusZ, {-20500, 0, 5000}));
    // At the clearing the trees open onto the view of the town: the field map opens there.
    r.objects.push_back(Story(kTriggerAcrossX, {-23000, 0, 0}, kForestEvents, 1, 20, 10, 19));
    r.objects.push_back(FieldMapExit({-19500, 0, -600}, 14));
    r.objects.push_back(Chest(kMoneyChest, {-21000, 0, 3000}, 361, 200));
    // A wayside shrine's box on the path and one at the clearing's edge: a skill point each.
    r.objects.push_back(Chest(kFragmentChest, {-25500, 0, 0}, 376, kSkillPoint));
    r.objects.push_back(Chest(kFragmentChest, {-21200, 0, -300}, 377, kSkillPoint));
    // Deeper in, past the ghosts: a card.
    r.objects.push_back(Chest(kCardChest, {6000, 0, 0}, 362, 2));
    r.settings = {0, 0, 1, 0, 0, 0, 1};
    return r;
}

}  // namespace

RoomFileContents VillageRoomFile(std::int32_t room) {
    if (room == 0) return VillageRoad();
    if (room == 1) return ForestPath();
    return {};
}
