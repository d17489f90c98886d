// The object records the west rooms are written with.
#include "make-starter-data/world/west/west.h"

namespace west {

// Builds the object records for exits, save points, chests and story events. All share one
// positional record whose numbers change meaning with the kind: a chest puts its box where an exit
// has its area, and its contents where an exit has its facing. A field-map exit is marked by area
// -1, with the spot in the room's place. Story attaches its range through Progress.
RoomObject Exit(WorldPoint at, std::int32_t area, std::int32_t room, std::int32_t facing, WorldPoint arrival,
                std::vector<RoomCondition> conditions) {
    return {kExit, at, 0, area, room, facing, arrival, std::move(conditions)};
}

RoomObject FieldMapExit(WorldPoint at, std::int32_t spot, std::vector<RoomCondition> conditions) {
    return {kExit, at, 0, -1, spot, 0, {}, std::move(conditions)};
}

RoomObject SavePoint(WorldPoint at) { return {kSavePoint, at, 0, 0, 0, 0, {}, {}}; }

RoomObject Chest(std::int32_t kind, WorldPoint at, std::int32_t box, std::int32_t contents) {
    return {kind, at, 0, box, 0, contents, {}, {}};
}

RoomObject Story(std::int32_t kind, WorldPoint at, std::int32_t file, std::int32_t entry, std::int32_t raiseTo,
                 std::int32_t from, std::int32_t to) {
    return {kind, at, 0, file, entry, raiseTo, {}, {Progress(from, to)}};
}

RoomCondition Progress(std::int32_t from, std::int32_t to) { return {kStory, from, to}; }

}  // namespace west
