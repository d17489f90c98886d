// The short episode's road, one step a line: area, room, srpg[7] from and to, loop state, the
// step, its point (x, z), a fight's frame limit, taken once a run. Written from the episode's
// map: the village and the forest path to the field map, the back streets to the banquet hall
// and the fourth block's terrace, the shrine's approach to its stone stage, the corrupted twin,
// the stage, the last road and home to the episode-clear object.
#include "road.h"

#include <array>

namespace {

using S = RoadStep;

constexpr std::array kRoad{
    // 30/0 the village road: the elder, then the fork north; later the east end (the field map),
    // and at the end the episode-clear object.
    RoadRow{30, 0, 10, 19, -1, S::Walk, -24000.0f, 0.0f, 0, false},
    RoadRow{30, 0, 10, 19, -1, S::Talk, -23500.0f, 2000.0f, 0, false},
    RoadRow{30, 0, 10, 19, -1, S::Walk, -20500.0f, 0.0f, 0, false},
    RoadRow{30, 0, 10, 19, -1, S::Into, -20500.0f, 6500.0f, 0, false},
    RoadRow{30, 0, 20, 71, -1, S::Walk, -18000.0f, 0.0f, 0, false},
    RoadRow{30, 0, 20, 71, -1, S::Into, 9600.0f, -3000.0f, 0, false},
    RoadRow{30, 0, 72, 72, -1, S::Into, 2000.0f, -3500.0f, 0, false},
    // 30/1 the forest path: the band across x -23000, then the signpost onto the field map.
    RoadRow{30, 1, 10, 19, -1, S::Walk, -23800.0f, 0.0f, 0, false},
    RoadRow{30, 1, 10, 19, -1, S::UntilEvent, -22000.0f, 0.0f, 0, false},
    RoadRow{30, 1, 20, 71, -1, S::Into, -19500.0f, -600.0f, 0, false},
    // 31/0 the entrance: east to the first block.
    RoadRow{31, 0, 20, 34, -1, S::Walk, 4500.0f, -10500.0f, 0, false},
    RoadRow{31, 0, 20, 34, -1, S::Into, 6500.0f, -10500.0f, 0, false},
    // 31/2 the first block: the lantern keeper, the shop and the warehouse; the seal; the courtyard.
    RoadRow{31, 2, 21, 21, -1, S::Talk, 4000.0f, -3500.0f, 0, false},
    RoadRow{31, 2, 22, 24, -1, S::Shop, -4000.0f, -3000.0f, 0, true},
    RoadRow{31, 2, 22, 24, -1, S::Save, -1500.0f, -4000.0f, 0, true},
    RoadRow{31, 2, 22, 24, -1, S::Walk, -3000.0f, 3000.0f, 0, false},
    RoadRow{31, 2, 22, 24, -1, S::Into, -3000.0f, 6000.0f, 0, false},
    RoadRow{31, 2, 25, 25, -1, S::UntilEvent, -3000.0f, 4500.0f, 0, false},
    RoadRow{31, 2, 26, 34, -1, S::Walk, 3000.0f, 4500.0f, 0, false},
    RoadRow{31, 2, 26, 34, -1, S::Into, 3000.0f, 6000.0f, 0, false},
    // 31/7 the warehouse: the charm at the band, then back west.
    RoadRow{31, 7, 22, 24, -1, S::UntilEvent, 6000.0f, 0.0f, 0, false},
    RoadRow{31, 7, 25, 34, -1, S::Into, -1500.0f, 0.0f, 0, false},
    // 31/8 the courtyard: the oni fought for ten seconds, then slipped past through the north gate.
    RoadRow{31, 8, 26, 34, -1, S::Fight, 0.0f, 0.0f, 600, false},
    RoadRow{31, 8, 26, 34, -1, S::Into, -3000.0f, 6000.0f, 0, false},
    // 31/20 the endless street: from the crossroads north, west, east, west.
    RoadRow{31, 20, 26, 34, 1, S::Walk, 0.0f, 0.0f, 0, false},
    RoadRow{31, 20, 26, 34, 1, S::Into, 0.0f, 7000.0f, 0, false},
    RoadRow{31, 20, 26, 34, 2, S::Walk, 0.0f, 0.0f, 0, false},
    RoadRow{31, 20, 26, 34, 2, S::Into, -7000.0f, 0.0f, 0, false},
    RoadRow{31, 20, 26, 34, 3, S::Walk, 0.0f, 0.0f, 0, false},
    RoadRow{31, 20, 26, 34, 3, S::Into, 7000.0f, 0.0f, 0, false},
    RoadRow{31, 20, 26, 34, 4, S::Walk, 0.0f, 0.0f, 0, false},
    RoadRow{31, 20, 26, 34, 4, S::Into, -7000.0f, 0.0f, 0, false},
    // 31/25 the street's end: north to the second block.
    RoadRow{31, 25, 30, 34, -1, S::Walk, 1000.0f, 2500.0f, 0, false},
    RoadRow{31, 25, 30, 34, -1, S::Into, 1000.0f, 4000.0f, 0, false},
    // 31/13 the second block: a save, then north.
    RoadRow{31, 13, 30, 34, -1, S::Save, 1500.0f, -5500.0f, 0, true},
    RoadRow{31, 13, 30, 34, -1, S::Walk, 0.0f, 6000.0f, 0, false},
    RoadRow{31, 13, 30, 34, -1, S::Into, 0.0f, 8000.0f, 0, false},
    // 31/16 the third block: the save loaded once (back to the second block), then north.
    RoadRow{31, 16, 30, 34, -1, S::Load, 0.0f, 0.0f, 0, true},
    RoadRow{31, 16, 30, 34, -1, S::Into, 0.0f, 8000.0f, 0, false},
    // 31/17 the banquet hall: the band across z -5500, then north.
    RoadRow{31, 17, 30, 34, -1, S::UntilEvent, 0.0f, -4000.0f, 0, false},
    RoadRow{31, 17, 35, 35, -1, S::Into, 0.0f, 1600.0f, 0, false},
    // 31/18 the fourth block: up the ramp onto the terrace and into the shrine.
    RoadRow{31, 18, 35, 35, -1, S::Walk, 0.0f, 6500.0f, 0, false},
    RoadRow{31, 18, 35, 35, -1, S::Walk, 0.0f, 10000.0f, 0, false},
    RoadRow{31, 18, 35, 35, -1, S::Into, 3000.0f, 12000.0f, 0, false},
    // 32/0 the great torii, seen by a fixed camera: north through it.
    RoadRow{32, 0, 36, 54, -1, S::Into, 0.0f, 5200.0f, 0, false},
    // 32/1 and 32/2 the approach; the compound beside it once.
    RoadRow{32, 1, 35, 54, -1, S::Into, 0.0f, 15500.0f, 0, false},
    RoadRow{32, 2, 37, 54, -1, S::Walk, 0.0f, 0.0f, 0, false},
    RoadRow{32, 2, 37, 54, -1, S::Into, -1600.0f, 0.0f, 0, true},
    RoadRow{32, 2, 37, 54, -1, S::Into, 0.0f, 15500.0f, 0, false},
    RoadRow{32, 9002, 35, 54, -1, S::Fight, 0.0f, 0.0f, 900, false},
    RoadRow{32, 9002, 35, 54, -1, S::Into, 0.0f, -9500.0f, 0, false},
    // 32/3 the third approach: a save, the figure on the stage, north to the stone stage.
    RoadRow{32, 3, 37, 39, -1, S::Save, 1000.0f, 8500.0f, 0, true},
    RoadRow{32, 3, 37, 39, -1, S::UntilEvent, 0.0f, 12000.0f, 0, false},
    RoadRow{32, 3, 40, 54, -1, S::Into, 0.0f, 15500.0f, 0, false},
    // 32/4 the stone stage: the guardian.
    RoadRow{32, 4, 40, 54, -1, S::Fight, 0.0f, 3000.0f, 0, false},
    // 33 the corrupted twin: north through the approach, the grounds and the pond.
    RoadRow{33, 0, 60, 62, -1, S::Into, 0.0f, 15500.0f, 0, false},
    RoadRow{33, 1, 60, 62, -1, S::Into, 0.0f, 9000.0f, 0, false},
    RoadRow{33, 2, 61, 62, -1, S::Into, 0.0f, 9000.0f, 0, false},
    RoadRow{33, 3, 60, 61, -1, S::Save, 1000.0f, 1000.0f, 0, true},
    RoadRow{33, 3, 60, 61, -1, S::UntilEvent, 0.0f, 4000.0f, 0, false},
    RoadRow{33, 3, 62, 63, -1, S::Into, 0.0f, 9000.0f, 0, false},
    // 33/4 the corrupted stone stage, 35/0 the stage, 34/0 the last road: the bosses.
    RoadRow{33, 4, 62, 62, -1, S::Fight, 0.0f, 3000.0f, 0, false},
    RoadRow{35, 0, 64, 64, -1, S::Fight, 0.0f, 0.0f, 0, false},
    RoadRow{34, 0, 66, 69, -1, S::Fight, 0.0f, 0.0f, 0, false},
};

}  // namespace

std::span<const RoadRow> RoadRows() { return kRoad; }

RoadLeg FindRoadLeg(std::int32_t area, std::int32_t room, std::int32_t story, std::int32_t loop) {
    const auto matches = [&](const RoadRow& r) {
        return r.area == area && r.room == room && story >= r.storyFrom && story <= r.storyTo &&
               (r.loop < 0 || r.loop == loop);
    };
    const auto sameLeg = [](const RoadRow& a, const RoadRow& b) {
        return a.area == b.area && a.room == b.room && a.storyFrom == b.storyFrom && a.storyTo == b.storyTo &&
               a.loop == b.loop;
    };
    for (int i = 0; i < static_cast<int>(kRoad.size()); ++i) {
        if (!matches(kRoad[i])) continue;
        int end = i + 1;
        while (end < static_cast<int>(kRoad.size()) && sameLeg(kRoad[i], kRoad[end])) ++end;
        return {i, end - i};
    }
    return {};
}

// Below 35 the back streets' entrance (spot 6); from 35 the fourth block (spot 21), the road
// into the shrine.
FieldMapTarget RoadFieldMapSpot(std::int32_t story) { return story >= 35 ? FieldMapTarget{447, 170} : FieldMapTarget{447, 218}; }
