// The object files of the east rooms: the road north through the shrine (32/0, 32/1, 32/9002,
// 32/2, 32/9003, 32/3, 32/4), through its corrupted twin (33/0-4), onto the stage (35/0) and the
// last road (34/0, 34/1), and home to area 30 room 0. The story moves srpg[7] on from 35 to 72
// by the triggers here (their `h` the value set); exits that depend on it carry conditions.
#include "make-starter-data/world/east/east_rooms.h"

#include <set>

#include "make-starter-data/world/east/east_kit.h"
#include "make-starter-data/world/east/east_scenery.h"
#include "make-starter-data/world/east/east_events.h"
#include "core/frame_state.h"
#include "story/story_state.h"
#include "world/room_data.h"

namespace {

constexpr std::int32_t Kind(AreaObjectKind kind) { return ObjectKindNumber(kind); }
constexpr std::int32_t Facing(DirectionCode d) { return DirectionNumber(d); }
constexpr std::int32_t kPillar = BoxVolumeKindNumber(BoxVolumeKind::Pillar);
// What the chests on the road hold: a whole skill point; the items that heal 50 and 100; the ice and
// exorcism cards the shrine's bosses are weak to.
constexpr std::int32_t kSkillPoint = 100, kHealFifty = 1, kHealHundred = 2, kFreezingCard = 5, kHamaCard = 9;
constexpr std::int32_t kStory = kDistrictShortEpisode;  // condition type: the short episode's story value
constexpr std::int32_t kOpen = -1;
// Placed pieces: 1-20 prop set A rows, 21-40 B, 41-60 C.
constexpr std::int32_t kOreCrystal = 4, kCherry = 21, kCedarClump = 22, kToriiPlaque = 23, kPlaqueBar = 24,
                       kSmallHall = 41;
// Event files of the east: 350 the shrine, 351 its corrupted twin, 352 the stage and the road.
constexpr std::int32_t kShrineEvents = 350, kCorruptedEvents = 351, kLastEvents = 352;

RoomObject Exit(WorldPoint at, std::int32_t area, std::int32_t room, std::int32_t facing, WorldPoint arrival,
                std::vector<RoomCondition> conditions = {}) {
    return {Kind(AreaObjectKind::WalkInWarp), at, 0, area, room, facing, arrival, std::move(conditions)};
}
RoomObject Story(std::int32_t kind, WorldPoint at, std::int32_t file, std::int32_t entry, std::int32_t value,
                 std::int32_t min, std::int32_t max) {
    return {kind, at, 0, file, entry, value, {}, {{kStory, min, max}}};
}
RoomBox Pillar(float x, float z, float half, float height) {
    return {kPillar, {x - half, 0, z - half}, {x + half, height, z + half}};
}
RoomSettings ShrineSettings(std::int32_t music) { return {0, 0, music, 0, 1, 0, 1}; }

}  // namespace

// 32/0, the great torii, and the compound 32/9002 and 32/9003, which read this file too (a
// room number above 42 reads room 0's files): the two grounds never overlap where an object
// stands. The torii: she arrives from the west at (0, 0, -1200) facing north, where the
// room's fixed camera (high over the path's south end) looks down on her; the first sight
// of the shrine plays once (35 -> 36); the path runs north (z 5200) to the approach. The
// compound, a side court off approach two: its gate (z -9000) leads back there.
RoomFileContents GreatToriiFile();
namespace {
void CompoundBoxes(RoomFileContents& r);
}
RoomFileContents GreatToriiFile() {
    RoomFileContents r;
    CompoundBoxes(r);
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerAnywhere), {0, 0, -1200}, kShrineEvents, 1, 36, 35, 35));
    r.objects.push_back(Exit({0, 0, 5200}, 32, 1, Facing(DirectionCode::Up), {0, 0, -15000}));
    r.objects.push_back(Exit({0, 0, -9000}, 32, 2, Facing(DirectionCode::Up), {0, 0, 1500}));
    r.objects.push_back({Kind(AreaObjectKind::MoneyChest), {1000, 0, 3800}, 0, 390, 0, 500, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::Conversation), {-3000, 0, -8000}, 0, kShrineEvents, 6, 0, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {3500, 0, -1000}, 0, 393, 0, 1, {}, {}});
    r.settings = ShrineSettings(8);
    return r;
}

namespace {
// The lanterns and torii of the approach stand outside its limits: no boxes needed. Cherries
// and small halls beyond the fences.
void ApproachPieces(RoomFileContents& r, bool corrupted) {
    for (float z : {-9000.0f, 1000.0f, 9000.0f}) {
        const float x = corrupted ? 1950.0f : 3400.0f;  // the crystals between the fence and the lanterns
        r.pieces.push_back({corrupted ? kOreCrystal : kCherry, {-x, 0, z}, 0, 0});
        r.pieces.push_back({corrupted ? kOreCrystal + 1 : kCherry, {x, 0, z + 2000}, 90, 0});
    }
    r.pieces.push_back({kSmallHall, {-6500, 0, -2000}, 90, 0});
    if (!corrupted) r.pieces.push_back({kCedarClump, {6500, 0, 6000}, 0, 0});
}
// The approach's own: a plaque under the tie beam of each of its four torii with `count` bars
// (one, two, three: the approach's number), and the trees leaning over its fences, cherries
// on the first, cedars on the second, none on the third.
void ApproachLandmarks(RoomFileContents& r, int count) {
    constexpr float kBarHeights[3][3] = {{3725, 0, 0}, {4050, 3400, 0}, {4150, 3725, 3300}};
    for (float z : {-13000.0f, -5000.0f, 3000.0f, 11000.0f}) {
        r.pieces.push_back({kToriiPlaque, {0, 0, z}, 0, 0});
        for (int k = 0; k < count; ++k) r.pieces.push_back({kPlaqueBar, {0, kBarHeights[count - 1][k], z}, 0, 0});
    }
    if (count == 3) return;
    for (float z = -15000.0f; z <= 13000.0f; z += 4000.0f) {
        const float x = count == 1 ? 2400.0f : 2900.0f;
        r.pieces.push_back({count == 1 ? kCherry : kCedarClump, {-x, 0, z}, 0, 0});
        r.pieces.push_back({count == 1 ? kCherry : kCedarClump, {x, 0, z + 2000}, 0, 0});
    }
}
}  // namespace

// 32/1, approach one: from the torii (and from the field map, which arrives at (0, 0, -15000))
// north to the compound.
RoomFileContents ApproachOneFile() {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, 15000}, 32, 2, Facing(DirectionCode::Up), {0, 0, -15000}));
    r.objects.push_back(Exit({0, 0, -16000}, 32, 0, Facing(DirectionCode::Down), {0, 0, 4000}));
    r.objects.push_back({Kind(AreaObjectKind::Conversation), {-1100, 0, -13000}, 0, kShrineEvents, 2, 0, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {1100, 0, 0}, 0, 391, 0, 2, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::FragmentChest), {0, 0, 5000}, 0, 398, 0, kSkillPoint, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {0, 0, 9000}, 0, 403, 0, kHealFifty, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::CardChest), {0, 0, 7000}, 0, 413, 0, kHamaCard, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::FragmentChest), {0, 0, 11000}, 0, 408, 0, kSkillPoint, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::CardChest), {0, 0, 12500}, 0, 406, 0, kFreezingCard, {}, {}});
    ApproachPieces(r, false);
    ApproachLandmarks(r, 1);
    r.settings = ShrineSettings(8);
    return r;
}

// 32/2, approach two: the air grows heavy (up to 36 -> 37).
RoomFileContents ApproachTwoFile() {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, 15000}, 32, 3, Facing(DirectionCode::Up), {0, 0, -15000}));
    r.objects.push_back(Exit({0, 0, -16000}, 32, 1, Facing(DirectionCode::Down), {0, 0, 14000}));
    r.objects.push_back(Exit({-1300, 0, 0}, 32, 9002, Facing(DirectionCode::Up), {0, 0, -8000}));
    r.objects.push_back(Exit({1300, 0, 0}, 32, 9003, Facing(DirectionCode::Up), {0, 0, -8000}));
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerAnywhere), {0, 0, -15000}, kShrineEvents, 3, 37, 35, 36));
    r.objects.push_back({Kind(AreaObjectKind::CardChest), {-1100, 0, 6000}, 0, 392, 0, 1, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::CardChest), {0, 0, 4000}, 0, 407, 0, kHamaCard, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::FragmentChest), {0, 0, 8000}, 0, 400, 0, kSkillPoint, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {0, 0, 12000}, 0, 404, 0, kHealFifty, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::FragmentChest), {0, 0, 10000}, 0, 415, 0, kSkillPoint, {}, {}});
    ApproachPieces(r, false);
    ApproachLandmarks(r, 2);
    r.settings = ShrineSettings(8);
    return r;
}

// 32/3, approach three: the save point, then a band across the path where she sees someone on
// the stone stage (up to 39 -> 40); north the stone stage, or from 55 on the corrupted shrine.
RoomFileContents ApproachThreeFile() {
    RoomFileContents r;
    r.objects.push_back(Exit({0, 0, 15000}, 32, 4, Facing(DirectionCode::Up), {0, 0, -3000}, {{kStory, kOpen, 54}}));
    r.objects.push_back(Exit({0, 0, 15000}, 33, 0, Facing(DirectionCode::Up), {0, 0, -15000}, {{kStory, 55, kOpen}}));
    r.objects.push_back(Exit({0, 0, -16000}, 32, 2, Facing(DirectionCode::Down), {0, 0, 14000}));
    r.objects.push_back({Kind(AreaObjectKind::SavePoint), {1000, 0, 8500}, 0, 0, 0, 0, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::FragmentChest), {1000, 0, 8000}, 0, 401, 0, kSkillPoint, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {700, 0, 6000}, 0, 405, 0, kHealHundred, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::CardChest), {900, 0, 7000}, 0, 414, 0, kHamaCard, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::FragmentChest), {500, 0, 10500}, 0, 402, 0, kSkillPoint, {}, {}});
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerAcrossZ), {0, 0, 11000}, kShrineEvents, 4, 40, 35, 39));
    ApproachPieces(r, false);
    ApproachLandmarks(r, 3);
    r.settings = ShrineSettings(8);
    return r;
}

namespace {
// The compound's lanterns, halls, basin and torii pillars keep her out (all beyond the
// torii's path, |x| > 1500).
void CompoundBoxes(RoomFileContents& r) {
    for (float z = -8000.0f; z <= 4000.0f; z += 4000.0f) {
        r.boxes.push_back(Pillar(-1900, z, 360, 2100));
        r.boxes.push_back(Pillar(1900, z, 360, 2100));
    }
    r.boxes.push_back({kPillar, {-4700, 0, 1200}, {-2400, 4000, 4100}});
    r.boxes.push_back({kPillar, {2400, 0, -4500}, {4700, 4000, -1500}});
    r.boxes.push_back({kPillar, {2250, 0, -8550}, {4150, 2700, -6650}});  // the basin under its roof
    r.boxes.push_back(Pillar(-1750, -6500, 260, 5500));
    r.boxes.push_back(Pillar(1750, -6500, 260, 5500));
}
}  // namespace

// 32/4, the stone stage: the guardian waits (its fight plays to music 11 at 40); once the room
// is clear the shrine turns (40 -> 55) and she is taken into its corrupted twin.
RoomFileContents StoneStageFile() {
    RoomFileContents r;
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerOnceClear), {0, 0, 0}, kShrineEvents, 5, 55, 40, 40));
    r.objects.push_back({Kind(AreaObjectKind::ConditionalExit), {0, 0, 0}, 0, 33, 0, Facing(DirectionCode::Up), {0, 0, -15000}, {{kStory, 55, 55}}});
    r.settings = ShrineSettings(27);
    return r;
}

// 33/0, the corrupted approach (the same ground as 32/1-3, ore crystals where the cherries
// were): the twin's first sight (55 -> 60); back south to 32/3, on north.
RoomFileContents CorruptedOneFile() {
    RoomFileContents r;
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerAnywhere), {0, 0, -15000}, kCorruptedEvents, 1, 60, 55, 59));
    r.objects.push_back(Exit({0, 0, 15000}, 33, 1, Facing(DirectionCode::Up), {0, 0, -15300}));
    r.objects.push_back(Exit({0, 0, -16000}, 32, 3, Facing(DirectionCode::Down), {0, 0, 13500}));
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {1100, 0, 4000}, 0, 394, 0, 3, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {0, 0, 6000}, 0, 409, 0, kHealHundred, {}, {}});
    ApproachPieces(r, true);
    r.settings = ShrineSettings(8);
    return r;
}

namespace {
// The broken torii's pillars and the lanterns of the corrupted grounds.
void CorruptedPathBoxes(RoomFileContents& r) {
    for (float z : {-11000.0f, -3000.0f, 5000.0f}) {
        r.boxes.push_back(Pillar(-3000, z, 260, 5500));
        r.boxes.push_back(Pillar(3000, z, 260, 5500));
    }
    for (float z = -14000.0f; z <= 7000.0f; z += 4200.0f) {
        r.boxes.push_back(Pillar(-3900, z, 360, 2100));
        r.boxes.push_back(Pillar(3900, z, 360, 2100));
    }
}
void CorruptedPieces(RoomFileContents& r) {
    for (float z : {-13000.0f, -6000.0f, 2000.0f}) {
        r.pieces.push_back({kOreCrystal, {-2200, 0, z}, 0, 0});
        r.pieces.push_back({kOreCrystal + 1, {2300, 0, z + 2500}, 45, 0});
    }
}
}  // namespace

// 33/1, the corrupted grounds.
RoomFileContents CorruptedTwoFile() {
    RoomFileContents r;
    CorruptedPathBoxes(r);
    r.objects.push_back(Exit({0, 0, 8400}, 33, 2, Facing(DirectionCode::Up), {0, 0, -15300}));
    r.objects.push_back(Exit({0, 0, -16100}, 33, 0, Facing(DirectionCode::Down), {0, 0, 14000}));
    r.objects.push_back({Kind(AreaObjectKind::Conversation), {-1100, 0, -14000}, 0, kCorruptedEvents, 5, 0, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::FragmentChest), {0, 0, 3000}, 0, 410, 0, kSkillPoint, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {0, 0, 6000}, 0, 417, 0, kHealFifty, {}, {}});
    CorruptedPieces(r);
    r.settings = ShrineSettings(8);
    return r;
}

// 33/2, the corrupted pond: the voice of the shrine's goddess (60 -> 61).
RoomFileContents CorruptedThreeFile() {
    RoomFileContents r;
    for (float z = -14000.0f; z <= 7000.0f; z += 3500.0f) {
        r.boxes.push_back(Pillar(-3500, z, 360, 2100));
        r.boxes.push_back(Pillar(3500, z, 360, 2100));
    }
    r.boxes.push_back(Pillar(-2300, 0, 260, 6000));
    r.boxes.push_back(Pillar(2300, 0, 260, 6000));
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerAnywhere), {0, 0, -15300}, kCorruptedEvents, 2, 61, 60, 60));
    r.objects.push_back(Exit({0, 0, 8400}, 33, 3, Facing(DirectionCode::Up), {0, 0, -15300}));
    r.objects.push_back(Exit({0, 0, -16100}, 33, 1, Facing(DirectionCode::Down), {0, 0, 7500}));
    r.objects.push_back({Kind(AreaObjectKind::CardChest), {1500, 0, -6000}, 0, 395, 0, 2, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {0, 0, 3000}, 0, 411, 0, kHealFifty, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {0, 0, 6000}, 0, 418, 0, kHealHundred, {}, {}});
    r.settings = ShrineSettings(8);
    return r;
}

// 33/3, the last corrupted ground: the save point, a band where the guardian's corrupted form
// calls her (61 -> 62); north its stage until the fight is won (62), then the way onto the
// goddess's stage (from 63).
RoomFileContents CorruptedFourFile() {
    RoomFileContents r;
    CorruptedPathBoxes(r);
    r.objects.push_back(Exit({0, 0, 8400}, 33, 4, Facing(DirectionCode::Up), {0, 0, -3000}, {{kStory, kOpen, 62}}));
    r.objects.push_back(Exit({0, 0, 8400}, 35, 0, Facing(DirectionCode::Up), {0, 0, -3800}, {{kStory, 63, kOpen}}));
    r.objects.push_back(Exit({0, 0, -16100}, 33, 2, Facing(DirectionCode::Down), {0, 0, 7500}));
    r.objects.push_back({Kind(AreaObjectKind::SavePoint), {1000, 0, 1000}, 0, 0, 0, 0, {}, {}});
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {0, 0, -2000}, 0, 412, 0, kHealHundred, {}, {}});
    // Beyond the stage's gate, on the way up to the last stage.
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {0, 0, 7800}, 0, 416, 0, kHealHundred, {}, {}});
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerAcrossZ), {0, 0, 3000}, kCorruptedEvents, 3, 62, 60, 61));
    CorruptedPieces(r);
    r.settings = ShrineSettings(8);
    return r;
}

// 33/4, the corrupted stone stage: the guardian in its corrupted form (present at 62, its fight
// to music 12); once the room is clear (62 -> 63) she is taken back to 33/3's save point, whose
// north gate now leads onto the stage.
RoomFileContents CorruptedStageFile() {
    RoomFileContents r;
    r.objects.push_back({Kind(AreaObjectKind::Enemy), {0, 0, 3000}, 0, 91, 0, 180, {}, {{kStory, 62, 62}}});
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerOnceClear), {0, 0, 0}, kCorruptedEvents, 4, 63, 62, 62));
    r.objects.push_back({Kind(AreaObjectKind::ConditionalExit), {0, 0, 0}, 0, 33, 3, Facing(DirectionCode::Down), {0, 0, 6500}, {{kStory, 63, 63}}});
    r.settings = ShrineSettings(27);
    return r;
}

namespace {
// A summoner the event script wakes: the enemy `kind` comes in at `at` facing her arrival (-z).
// It stands first in its file, so that its enemy is in the room before the clear trigger
// after it looks on the frame the event's own enemies are taken away (and the story exit
// stays in row 3, where the room's definition puts its progress value).
RoomObject Summoner(std::int32_t kind, WorldPoint at) { return {Kind(AreaObjectKind::SummonA), at, 0, kind, 0, Facing(DirectionCode::Down), {}, {}}; }
}  // namespace

// 35/0, the stage: the goddess speaks (63 -> 64 on arrival), her standing figure (the story
// character 130, whom nothing reaches) is taken away by the event and her fighting form 92
// comes in where she stood; once the room is clear (-> 65) row 3, the story exit of this
// room's progress value 65, takes her onto the last road. A retry after going down enters at
// 64: the talk plays again and brings the fight back.
RoomFileContents FinalStageFile() {
    RoomFileContents r;
    r.objects.push_back(Summoner(92, {0, 0, 2000}));
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerAnywhere), {0, 0, -3800}, kLastEvents, 1, 64, 63, 64));
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerOnceClear), {0, 0, 0}, kLastEvents, 2, 65, 63, 64));
    r.objects.push_back({Kind(AreaObjectKind::ExitBySrpg7), {0, 0, 0}, 0, 34, 0, Facing(DirectionCode::Up), {0, 0, -8000}, {}});  // row 3
    r.objects.push_back({Kind(AreaObjectKind::MoneyChest), {2500, 0, -4300}, 0, 396, 0, 1000, {}, {}});
    r.settings = {0, 3, 5, 0, 0, 0, 1};
    return r;
}

namespace {
// The crag the guardian stands on at the road's east verge (the stage's, its top at 3200).
RoomBox GuardiansCragPillar() { return Pillar(2300, 1950, 650, 3200); }
}  // namespace

// 34/0, the last road at dusk: the guardian and the onmyoji bar the way (65 -> 66 on arrival);
// both stand as story characters (129 and 125), whom nothing reaches: the event takes them away,
// the onmyoji leaves her to it and the guardian comes down to the road in her fighting form 91
// (the onmyoji has no fighting form). Once the road is clear (-> 70) row 3, the story exit of
// progress value 70, goes on; a retry enters at 66 and the talk brings the fight back.
RoomFileContents LastRoadFightFile() {
    RoomFileContents r;
    r.objects.push_back(Summoner(91, {0, 0, 1950}));
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerAnywhere), {0, 0, -8000}, kLastEvents, 3, 66, 65, 66));
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerOnceClear), {0, 0, 0}, kLastEvents, 4, 70, 65, 69));
    r.objects.push_back({Kind(AreaObjectKind::ExitBySrpg7), {0, 0, 0}, 0, 34, 1, Facing(DirectionCode::Up), {0, 0, -8000}, {}});  // row 3
    r.objects.push_back({Kind(AreaObjectKind::ItemChest), {-5500, 0, -9000}, 0, 397, 0, 4, {}, {}});
    r.boxes.push_back(GuardiansCragPillar());
    r.settings = {0, 0, 5, 0, 0, 0, 1};
    return r;
}

// 34/1, the road at the end of dusk: the parting (70 -> 72), then home to the village road,
// area 30 room 0, at (2000, 0, -6500) facing north, where the episode ends.
RoomFileContents LastRoadDawnFile() {
    RoomFileContents r;
    r.objects.push_back(Story(Kind(AreaObjectKind::TriggerAnywhere), {0, 0, -8000}, kLastEvents, 5, 72, 70, 71));
    r.objects.push_back({Kind(AreaObjectKind::ConditionalExit), {0, 0, 0}, 0, 30, 0, Facing(DirectionCode::Up), {2000, 0, -6500}, {{kStory, 72, 72}}});
    r.boxes.push_back(GuardiansCragPillar());
    r.settings = {0, 0, 5, 0, 0, 0, 1};
    return r;
}

RoomFileContents EastRoomFile(std::int32_t area, std::int32_t room) {
    for (const EastRoomRow& row : EastRooms()) {
        if (row.area == area && row.room == room) return row.file();
    }
    return {};
}

namespace {
std::string FolderOf(const std::string& gamePath) { return gamePath.substr(0, gamePath.rfind('\\')); }
// A `.mv1` stage is written as the `.mqo` the loader falls back to beside it.
std::string WrittenPath(const std::string& stagePath) {
    const std::string ending = ".mv1";
    if (stagePath.size() > ending.size() && stagePath.compare(stagePath.size() - ending.size(), ending.size(), ending) == 0) {
        return stagePath.substr(0, stagePath.size() - ending.size()) + ".mqo";
    }
    return stagePath;
}
}  // namespace

bool WriteEastWorld(const std::string& folder) {
    bool ok = true;
    std::set<std::string> stages, folders;
    for (const EastRoomRow& row : EastRooms()) {
        if (stages.insert(row.stagePath).second) ok = WriteWorldFile(folder, WrittenPath(row.stagePath), row.stage()) && ok;
        if (folders.insert(FolderOf(row.stagePath)).second) ok = WriteEastTextures(folder, FolderOf(row.stagePath)) && ok;
        ok = WriteWorldFile(folder, RoomObjectFilePath(row.area, row.room), RoomObjectFileText(row.file())) && ok;
        ok = WriteWorldFile(folder, RoomGridFilePath(row.area, row.room), EmptyRoomGridFileText()) && ok;
    }
    ok = WriteEastScenery(folder) && ok;
    ok = WriteEastEvents(folder) && ok;
    return ok;
}
