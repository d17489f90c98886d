#pragma once
// The short episode's road as the soak's player follows it: for a room, a range of the story
// value srpg[7] and (in the endless street) the loop's state, the steps a player takes there in
// order — walk to a point, talk, shop, save, load, fight the room's enemies, walk on until an
// event starts or through an exit (steered by the axes the game moves her along, which in a room
// seen by a fixed camera are the camera zone's). The rows are in road_table.cpp, one step a line; the rows of
// one leg stand together.
#include <cstdint>
#include <span>

enum class RoadStep : std::int8_t {
    Walk,        // to within 150 of (x, z)
    Talk,        // walk up to (x, z), press decide until the conversation starts
    UntilEvent,  // walk toward (x, z) until an event starts
    Into,        // walk toward (x, z) until the room changes (an exit there)
    Shop,        // walk up to the shop at (x, z), buy the first item, leave
    Save,        // walk onto the save point at (x, z), save into slot 1 from the pause menu
    Load,        // load slot 1 from the pause menu
    Fight,       // fight the room's enemies; `frames` frames at most, 0: until the room is left
};

struct RoadRow {
    std::int16_t area, room;
    std::int16_t storyFrom, storyTo;  // srpg[7] within [storyFrom, storyTo]
    std::int8_t loop;                 // LoopRoomState, or -1 for any
    RoadStep step;
    float x, z;
    std::int16_t frames;  // Fight: a limit (0 none); other steps: unused
    bool once;            // taken once a run (a side visit, a load), skipped after that
};

// Where a leg starts in the table and how many steps it has; count 0 when the road does not
// pass through this room at this story value.
struct RoadLeg {
    int first = 0, count = 0;
};

std::span<const RoadRow> RoadRows();
// The leg for this room, story value and loop state: the first run of rows that matches.
RoadLeg FindRoadLeg(std::int32_t area, std::int32_t room, std::int32_t story, std::int32_t loop);

// The field map's spot the road takes at this story value: the cursor's target (x, y).
struct FieldMapTarget {
    int x, y;
};
FieldMapTarget RoadFieldMapSpot(std::int32_t story);
