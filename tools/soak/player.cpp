// The soak's player: one aim at a time (fight, use an object, leave, browse the menu), steered
// with the arrow keys along the axes the game moves her by (steering.h), as a person would.
#include "player.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "enemy_hp.h"
#include "growth.h"
#include "menu_errands.h"
#include "road.h"
#include "steering.h"
#include "story/pause_menu.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

enum class Aim { None, Fight, UseObject, Leave, Browse, Wander };

// The keys the player uses; each is either held this frame or not.
constexpr std::array<int, 15> kPlayerKeys{KeyUp, KeyDown, KeyLeft, KeyRight, KeyZ, KeyX, KeyC, KeyS,
                                          KeyA, KeyQ, KeyV, KeyF, KeyD, KeyW, KeyE};
std::array<bool, kPlayerKeys.size()> HeldNow{};
std::array<bool, kPlayerKeys.size()> WantNow{};

struct PlayerMind {
    Aim aim = Aim::None;
    long aimUntil = 0;
    int enemySlot = -1;
    int objectRow = -1;
    Vec3 target{};
    Vec3 lastPosition{};
    long lastMovedAt = 0;
    int bowDrawLeft = 0;  // frames the attack key stays held for a bow shot
    long pageSince = -1;  // the frame a page was first seen open in this run of pages
};
PlayerMind Mind;
SoakPlayerCounts Tally;

void Want(int key) {
    for (std::size_t i = 0; i < kPlayerKeys.size(); ++i) {
        if (kPlayerKeys[i] == key) WantNow[i] = true;
    }
}

// Presses on the frames where `frame` counts to a multiple of `every` (a tap, let go between).
void TapEvery(long frame, long every, int key) {
    if (frame % every == 0) Want(key);
}

float FlatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// In the bow's stance the arrow keys aim instead of walking: before she walks anywhere she
// changes back to the blade (a tap of the change key every 20 frames until it takes).
void LeaveTheBowStance() {
    static int calls = 0;
    if (IsWeaponMode(WeaponStyle, WeaponMode::Bow) && ++calls % 20 == 0) Want(KeyV);
}

// The arrow keys that walk her toward `to`, judged against the axes the game moves her along
// (steering.h).
void SteerToward(const Vec3& to) {
    LeaveTheBowStance();
    for (int key : ArrowKeysToward(SteeringForward(), to.x - PlayerRecord.position.x, to.z - PlayerRecord.position.z)) {
        if (key != 0) Want(key);
    }
}

int NearestLiveEnemy() {
    int best = -1;
    float bestDistance = 0.0f;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (EnemySlots.kind[slot] == 0 || EnemySlots.hp[slot] <= 0) continue;
        const float d = FlatDistance(PlayerRecord.position, {EnemySlots.x[slot], EnemySlots.y[slot], EnemySlots.z[slot]});
        if (best < 0 || d < bestDistance) {
            best = slot;
            bestDistance = d;
        }
    }
    return best;
}

bool IsUsableObject(std::int32_t kind) {
    return IsObjectKindIn(kind, {AreaObjectKind::Conversation, AreaObjectKind::Shop, AreaObjectKind::SavePoint,
                                 AreaObjectKind::EventObject, AreaObjectKind::OldEventObject, AreaObjectKind::Door,
                                 AreaObjectKind::OpenDoor}) ||
           IsChestKind(kind);
}
bool IsExitObject(std::int32_t kind) {
    return IsObjectKindIn(kind, {AreaObjectKind::WalkInWarp, AreaObjectKind::Warp, AreaObjectKind::StagedWarp,
                                 AreaObjectKind::ConditionalExit, AreaObjectKind::StepConditionalExit,
                                 AreaObjectKind::ExitByRpg, AreaObjectKind::ExitBySrpg2, AreaObjectKind::ExitBySrpg7,
                                 AreaObjectKind::EpisodeClear});
}

// A random object row of the wanted sort that is shown in this room, or -1.
int PickObject(std::mt19937& random, bool exits) {
    std::array<int, kAreaObjectRows> rows{};
    int count = 0;
    for (int row = 0; row < kAreaObjectRows; ++row) {
        const std::int32_t kind = AreaObjects.wpp[row];
        if (kind == 0 || AreaObjects.conditionFailed[row] != 0) continue;
        if (exits ? IsExitObject(kind) : IsUsableObject(kind)) rows[count++] = row;
    }
    return count == 0 ? -1 : rows[random() % static_cast<unsigned>(count)];
}

void ChooseAim(std::mt19937& random, long frame) {
    Mind.enemySlot = -1;
    Mind.objectRow = -1;
    Mind.aimUntil = frame + 300 + static_cast<long>(random() % 600);
    const unsigned roll = random() % 100;
    const int enemy = NearestLiveEnemy();
    if (enemy >= 0 && roll < 55) {
        Mind.aim = Aim::Fight;
        Mind.enemySlot = enemy;
        ++Tally.fights;
        return;
    }
    if (roll < 80) {
        const int row = PickObject(random, false);
        if (row >= 0) {
            Mind.aim = Aim::UseObject;
            Mind.objectRow = row;
            Mind.target = {AreaObjects.wpx[row], AreaObjects.wpy[row], AreaObjects.wpz[row]};
            ++Tally.talks;
            return;
        }
    }
    if (roll < 92) {
        const int row = PickObject(random, true);
        if (row >= 0) {
            Mind.aim = Aim::Leave;
            Mind.objectRow = row;
            Mind.target = {AreaObjects.wpx[row], AreaObjects.wpy[row], AreaObjects.wpz[row]};
            ++Tally.exits;
            return;
        }
    }
    if (roll < 97) {
        Mind.aim = Aim::Browse;
        Mind.aimUntil = frame + 30;
        ++Tally.menus;
        return;
    }
    Mind.aim = Aim::Wander;
    Mind.target = {PlayerRecord.position.x + static_cast<float>(static_cast<int>(random() % 6001) - 3000),
                   PlayerRecord.position.y,
                   PlayerRecord.position.z + static_cast<float>(static_cast<int>(random() % 6001) - 3000)};
}

// A boss is fought from a distance with the bow, where her blows reach least: out of reach she
// closes in, too near she runs back out (along a wall when one is behind her), in between she
// shoots from the bow's stance, locked on, held shots and a card now and then, the deck taken
// up again when it is empty. False for the last stretch of every 1,200 frames, when the
// ordinary fight with every weapon has its turn.
bool FightBossFromAfar(long frame, const Vec3& at, float d) {
    if (frame % 1200 >= 900) return false;
    ++Tally.bowFrames;
    const Vec3& p = PlayerRecord.position;
    if (d < 600.0f) {
        const float ax = (p.x - at.x) / std::max(d, 1.0f), az = (p.z - at.z) / std::max(d, 1.0f);
        const bool stuck = frame - Mind.lastMovedAt > 30;
        const float turn = stuck ? ((frame / 150) % 2 == 0 ? 1.0f : -1.0f) : 0.0f;  // a quarter turn along the wall
        SteerToward({p.x + (ax - turn * az) * 800.0f, p.y, p.z + (az + turn * ax) * 800.0f});
        return true;
    }
    if (d > 1400.0f) {
        SteerToward(at);
        return true;
    }
    Want(KeyF);
    if (!IsWeaponMode(WeaponStyle, WeaponMode::Bow)) {
        TapEvery(frame, 20, KeyV);
        return true;
    }
    if (CardDeck[0] == 0) TapEvery(frame, 2, KeyE);
    if (frame % 240 == 0) {
        Want(KeyS);
        ++Tally.cardThrows;
    } else if (frame % 40 < 25) {
        Want(KeyZ);
    }
    return true;
}

// Fighting the enemy of the aim: lock on, close in, and strike, shoot or throw by turns.
void Fight(std::mt19937& random, long frame) {
    const int slot = Mind.enemySlot;
    if (slot < 0 || EnemySlots.kind[slot] == 0 || EnemySlots.hp[slot] <= 0) {
        Mind.aim = Aim::None;
        return;
    }
    const Vec3 at{EnemySlots.x[slot], EnemySlots.y[slot], EnemySlots.z[slot]};
    const float d = FlatDistance(PlayerRecord.position, at);
    if (Mind.bowDrawLeft > 0) {  // a bow shot: hold, then let go
        --Mind.bowDrawLeft;
        Want(KeyZ);
        return;
    }
    if (IsBossKind(EnemySlots.kind[slot]) && FightBossFromAfar(frame, at, d)) return;
    if (d > 450.0f) SteerToward(at);
    if (d > 1800.0f) return;
    TapEvery(frame, 90, KeyF);
    const unsigned pick = random() % 200;
    if (pick == 0) {
        Want(KeyV);  // the other weapon
        ++Tally.weaponChanges;
    } else if (pick < 4) {
        Want(KeyS);  // a card
        ++Tally.cardThrows;
    } else if (pick < 6) {
        Want(KeyC);
    } else if (pick < 8) {
        Want(KeyX);
    } else if (pick == 8) {
        Want(KeyA);
    } else if (pick == 9) {
        Want(KeyD);
    } else if (pick == 10) {
        Want(random() % 2 == 0 ? KeyW : KeyE);
    } else if (pick < 14) {
        Mind.bowDrawLeft = 10 + static_cast<int>(random() % 30);
    } else if (d < 700.0f) {
        TapEvery(frame, 6, KeyZ);
    }
}

void UseOrLeave(long frame) {
    const int row = Mind.objectRow;
    if (row < 0 || AreaObjects.wpp[row] == 0) {
        Mind.aim = Aim::None;
        return;
    }
    if (FlatDistance(PlayerRecord.position, Mind.target) > 250.0f) {
        SteerToward(Mind.target);
        return;
    }
    if (Mind.aim == Aim::UseObject) {
        TapEvery(frame, 10, KeyZ);
        if (IsObjectKind(AreaObjects.wpp[row], AreaObjectKind::SavePoint)) TapEvery(frame, 25, KeyQ);
    } else {
        SteerToward(Mind.target);  // walk on through it
    }
}

// Pages: a little browsing with the arrows and decide, then cancel until they close. The
// title and the new-game pages are answered with decide, so a game starts again.
void OnPage(std::mt19937& random, long frame) {
    if (Mind.pageSince < 0) Mind.pageSince = frame;
    const long open = frame - Mind.pageSince;
    if (frame % 4 != 0) return;
    const unsigned pick = random() % 10;
    const bool title = CurrentPageId == 60 || CurrentPageId == 61;
    // The load page is left at once: a decide there would take her back to the road's last
    // save, and the run would play the same stretch again.
    if (PageIs(PageId::LoadFromPause)) {
        Want(KeyX);
        return;
    }
    if (title || open < 240) {
        if (pick < 2) Want(KeyDown);
        else if (pick < 3) Want(KeyUp);
        else if (pick < 4) Want(random() % 2 == 0 ? KeyLeft : KeyRight);
        else if (pick < 8) Want(KeyZ);
        else if (!title) Want(KeyX);
    } else {
        Want(pick < 8 ? KeyX : KeyQ);
    }
}

// ---- The road: the episode's legs from road_table.cpp, steered by the view's heading. ----

// A run of taps on pages: each key pressed for one frame and let go for one, each press
// waiting until the page's input cooldown has run out. `page` is the page the press at
// `checkAt` must find open (the save or the load page), or -1.
enum class MacroKind { None, Save, Load, Title, NewGame, Shop };
struct Macro {
    MacroKind kind = MacroKind::None;
    std::array<int, 8> keys{};
    int count = 0, index = 0;
    bool pressed = false;
    long startedAt = 0;
    int checkAt = -1, page = -1;
    bool pageSeen = false;
    std::int32_t moneyBefore = 0;
};
Macro Running;

struct RoadMind {
    bool on = false;
    // The leg being walked: what it was chosen for, and the step reached.
    std::int32_t area = -1, room = -1, story = -1, loop = -1;
    RoadLeg leg;
    int step = 0;
    long stepSince = 0;
    long legSince = 0;
    float best = 1e30f;  // nearest she came to the step's point in this stretch
    long bestCheckAt = 0;
    long asideUntil = 0;
    long detourUntil = 0, detourCooldownUntil = 0;
    int detoursThisStep = 0;
    long lostUntil = 0;    // falling back to the aims until this frame
    long titleRetryAt = 0, newGameRetryAt = 0;
    long nextBrowseAt = 0;
    long talkPressedAt = -1;
    long fightQuietSince = -1;
    Vec3 lastFramePosition{};
    bool stepStarted = false;
    int tracedPage = -2;
    std::int32_t beatenArea = -1, beatenRoom = -1;  // the room she was last beaten in
    bool trace = false;  // KELVANE_SOAK_TRACE set: each step of the road said on stderr
    std::vector<bool> onceDone;
    std::filesystem::path saveFile;
    // The menu's errand under way, when the next may begin, until when she stands still for
    // the item she chose; what the pages held last frame (to count what an errand did).
    Errand errand = Errand::None;
    long nextErrandAt = 0, eatUntil = 0;
    std::int32_t lastPoints = 0, lastBlade = 0;
    std::int8_t lastItemInUse = -1;
    // The chest walked to on the way (an object row, -1 none) and until when; the rows tried in
    // this room.
    int chestRow = -1;
    long chestUntil = 0;
    std::int32_t chestArea = -1, chestRoom = -1;
    std::array<bool, kAreaObjectRows> chestTried{};
};
RoadMind Road;

void StartMacro(MacroKind kind, std::initializer_list<int> keys, long frame, int checkAt = -1, int page = -1) {
    Running = Macro{};
    Running.kind = kind;
    for (int key : keys) Running.keys[static_cast<std::size_t>(Running.count++)] = key;
    Running.startedAt = frame;
    Running.checkAt = checkAt;
    Running.page = page;
    Running.moneyBefore = Money;
}

std::filesystem::file_time_type SaveFileTime() {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(Road.saveFile, ec);
    return ec ? std::filesystem::file_time_type::min() : t;
}
std::filesystem::file_time_type SaveTimeBefore = std::filesystem::file_time_type::min();

// What a finished run of taps did, counted only when the game shows it happened.
void FinishMacro() {
    switch (Running.kind) {
        case MacroKind::Save:
            if (Running.pageSeen && SaveFileTime() != SaveTimeBefore) ++Tally.saves;
            break;
        case MacroKind::Load:
            if (Running.pageSeen) ++Tally.loads;
            break;
        case MacroKind::Shop:
            if (Money < Running.moneyBefore) ++Tally.purchases;
            break;
        case MacroKind::NewGame: ++Tally.newGames; break;
        default: break;
    }
    Running.kind = MacroKind::None;
}

// One frame of the running taps; false when none runs.
bool StepMacro(long frame) {
    if (Running.kind == MacroKind::None) return false;
    if (frame - Running.startedAt > 600) {  // the page never came: give up, the pages close
        Running.kind = MacroKind::None;
        return false;
    }
    if (Running.pressed) {
        Running.pressed = false;
        ++Running.index;
        return true;
    }
    if (Running.index >= Running.count) {
        // A load ends once its page has closed; the others at once.
        if (Running.kind == MacroKind::Load && PageOpen != 0) return true;
        FinishMacro();
        return false;
    }
    if (InputCooldown > 0) return true;
    if (Running.index == Running.checkAt) {
        if (CurrentPageId != Running.page || PageOpen == 0) {  // not the page meant: stop here
            Running.kind = MacroKind::None;
            return false;
        }
        Running.pageSeen = true;
    }
    Want(Running.keys[static_cast<std::size_t>(Running.index)]);
    Running.pressed = true;
    return true;
}

void HeadToward(float x, float z) { SteerToward({x, PlayerRecord.position.y, z}); }

// Toward (x, z); when she has not come 100 nearer in 40 frames (a post or an enemy in the
// way) she steps aside to the right of the line for 25 frames, now and then with a jump.
// True when she is within `near`.
bool RoadSteer(std::mt19937& random, long frame, float x, float z, float near) {
    const float dx = x - PlayerRecord.position.x, dz = z - PlayerRecord.position.z;
    const float distance = std::hypot(dx, dz);
    if (distance < near) return true;
    if (frame < Road.asideUntil) {
        HeadToward(PlayerRecord.position.x + dz / distance * 600.0f, PlayerRecord.position.z - dx / distance * 600.0f);
        return false;
    }
    if (frame >= Road.bestCheckAt) {
        if (distance > Road.best - 100.0f) {
            Road.asideUntil = frame + 25;
            if (random() % 3 == 0) Want(KeyC);
        }
        Road.best = std::min(Road.best, distance);
        Road.bestCheckAt = frame + 40;
    }
    HeadToward(x, z);
    return false;
}

const RoadRow& CurrentRow() { return RoadRows()[static_cast<std::size_t>(Road.leg.first + Road.step)]; }

void NextStep(long frame) {
    ++Road.step;
    Road.stepSince = frame;
    Road.best = 1e30f;
    Road.bestCheckAt = frame + 40;
    Road.talkPressedAt = -1;
    Road.fightQuietSince = -1;
    Road.stepStarted = false;
    Road.detoursThisStep = 0;
}

// Picks the leg again when the room, the story value or the loop's state changed, or when she
// was moved across the room (the looping street's arrival).
void ChooseLeg(long frame) {
    const bool jumped = FlatDistance(PlayerRecord.position, Road.lastFramePosition) > 1500.0f;
    Road.lastFramePosition = PlayerRecord.position;
    const std::int32_t story = srpg[kDistrictShortEpisode];
    if (!jumped && lmap == Road.area && smap == Road.room && story == Road.story && LoopRoomState == Road.loop) return;
    Road.area = lmap;
    Road.room = smap;
    Road.story = story;
    Road.loop = LoopRoomState;
    Road.leg = FindRoadLeg(lmap, smap, story, LoopRoomState);
    Road.step = -1;
    Road.legSince = frame;
    NextStep(frame);
    if (Road.leg.count > 0) ++Tally.legs;
}

// The fight of a step or a detour: the nearest live enemy, fought as the aims fight it.
bool FightNearest(std::mt19937& random, long frame, float within) {
    const int enemy = NearestLiveEnemy();
    if (enemy < 0) return false;
    const Vec3 at{EnemySlots.x[enemy], EnemySlots.y[enemy], EnemySlots.z[enemy]};
    if (FlatDistance(PlayerRecord.position, at) > within) return false;
    if (Mind.enemySlot != enemy) ++Tally.fights;
    Mind.enemySlot = enemy;
    Fight(random, frame);
    if (IsBossKind(EnemySlots.kind[enemy])) ++Tally.bossFightFrames;
    return true;
}

// On the way: the nearest chest of the room within 5000 that she has not tried yet is walked
// onto (a chest opens at a touch and leaves the room), for 500 frames at most. False when no
// chest is being walked to.
bool WalkToChest(std::mt19937& random, long frame) {
    if (Road.chestArea != lmap || Road.chestRoom != smap) {
        Road.chestArea = lmap;
        Road.chestRoom = smap;
        Road.chestTried.fill(false);
        Road.chestRow = -1;
    }
    if (Road.chestRow >= 0) {
        const int row = Road.chestRow;
        const bool opened = !IsChestKind(AreaObjects.wpp[row]);
        if (opened || frame >= Road.chestUntil) {
            if (opened) ++Tally.chestsOpened;
            Road.chestRow = -1;
            Road.best = 1e30f;
            return false;
        }
        RoadSteer(random, frame, AreaObjects.wpx[row], AreaObjects.wpz[row], 1.0f);
        return true;
    }
    int nearest = -1;
    float nearestDistance = 5000.0f;
    for (int row = 0; row < kAreaObjectRows; ++row) {
        const std::int32_t kind = AreaObjects.wpp[row];
        // The medal chests and those that ask first (a mission's chest) are left alone.
        if (!IsChestKind(kind) || IsObjectKind(kind, AreaObjectKind::MedalChest) || AreaObjects.conditionFailed[row] != 0 ||
            AreaObjects.floorX[row] == 30.0f || Road.chestTried[static_cast<std::size_t>(row)]) {
            continue;
        }
        const float d = FlatDistance(PlayerRecord.position, {AreaObjects.wpx[row], 0.0f, AreaObjects.wpz[row]});
        if (d < nearestDistance) {
            nearest = row;
            nearestDistance = d;
        }
    }
    if (nearest < 0) return false;
    Road.chestTried[static_cast<std::size_t>(nearest)] = true;
    Road.chestRow = nearest;
    Road.chestUntil = frame + 500;
    Road.best = 1e30f;
    return true;
}

// One frame on the road; false when the road has nothing for this room (the aims take over).
bool StepRoad(std::mt19937& random, long frame) {
    ChooseLeg(frame);
    if (frame < Road.lostUntil) return false;
    if (Road.leg.count == 0) return false;
    if (Road.step >= Road.leg.count) {  // the leg is walked: the aims until something changes
        return false;
    }
    // Lost on a step for 36 seconds: the aims for a time, then the leg from its start.
    if (frame - Road.stepSince > 2400) {
        ++Tally.lost;
        Road.lostUntil = frame + 900;
        Road.area = -1;  // chosen again after that
        Mind.aim = Aim::None;
        return false;
    }
    const RoadRow& row = CurrentRow();
    const std::size_t rowIndex = static_cast<std::size_t>(Road.leg.first + Road.step);
    if (row.once && !Road.stepStarted) {
        if (Road.onceDone[rowIndex]) {
            NextStep(frame);
            return true;
        }
        Road.onceDone[rowIndex] = true;
    }
    if (!Road.stepStarted && Road.trace) {
        int live = 0;
        for (int slot = 0; slot < kEnemySlotCount; ++slot) live += EnemySlots.kind[slot] != 0 && EnemySlots.hp[slot] > 0;
        const int near = NearestLiveEnemy();
        std::fprintf(stderr, "soak road: frame %ld  %d enemies, nearest %.0f away\n", frame, live,
                     near < 0 ? -1.0 : static_cast<double>(FlatDistance(PlayerRecord.position, {EnemySlots.x[near], 0.0f, EnemySlots.z[near]})));
        std::fprintf(stderr, "soak road: frame %ld  %d/%d  story %d  loop %d  step %d of %d (row %zu)  at %.0f, %.0f\n", frame,
                     static_cast<int>(lmap), static_cast<int>(smap), static_cast<int>(srpg[kDistrictShortEpisode]),
                     static_cast<int>(LoopRoomState), Road.step + 1, Road.leg.count, rowIndex,
                     static_cast<double>(PlayerRecord.position.x), static_cast<double>(PlayerRecord.position.z));
    }
    Road.stepStarted = true;

    // On the way: an enemy near the road is fought for a while, then the road again.
    // Not in the endless street, where a step off the line after a foe can be a turn.
    const bool walking = (row.step == RoadStep::Walk || row.step == RoadStep::Into || row.step == RoadStep::UntilEvent) &&
                         LoopRoomState == 0;
    if (walking && WalkToChest(random, frame)) {
        Road.stepSince = frame;  // the chest's frames do not count toward being lost
        return true;
    }
    if (walking && frame >= Road.detourCooldownUntil) {
        if (Road.detourUntil == 0 && Road.detoursThisStep < 2) {
            const int enemy = NearestLiveEnemy();
            if (enemy >= 0 &&
                FlatDistance(PlayerRecord.position, {EnemySlots.x[enemy], 0.0f, EnemySlots.z[enemy]}) < 2500.0f) {
                Road.detourUntil = frame + 300 + static_cast<long>(random() % 400);
                ++Road.detoursThisStep;
                ++Tally.detours;
            }
        }
        if (Road.detourUntil != 0) {
            // Two fights a step at most, and their frames count toward being lost: an enemy she
            // cannot reach (on a roof, across a wall) does not hold her there for good.
            if (frame < Road.detourUntil && FightNearest(random, frame, 3500.0f)) return true;
            Road.detourUntil = 0;
            Road.detourCooldownUntil = frame + 400;
            Road.best = 1e30f;
        }
    }

    switch (row.step) {
        case RoadStep::Walk:
            if (RoadSteer(random, frame, row.x, row.z, 150.0f)) NextStep(frame);
            break;
        case RoadStep::Into:
            RoadSteer(random, frame, row.x, row.z, 1.0f);
            break;
        case RoadStep::UntilEvent:
            RoadSteer(random, frame, row.x, row.z, 1.0f);
            break;
        case RoadStep::Talk:
            if (RoadSteer(random, frame, row.x, row.z, 120.0f)) {
                if (Road.talkPressedAt < 0) Road.talkPressedAt = frame;
                if (frame - Road.talkPressedAt > 40) NextStep(frame);  // nobody answered
                else if ((frame - Road.talkPressedAt) % 2 == 0) Want(KeyZ);
            }
            break;
        case RoadStep::Shop:
            if (RoadSteer(random, frame, row.x, row.z, 120.0f)) {
                // Decide opens the shop; decide buys the first item of the stock; cancel leaves.
                StartMacro(MacroKind::Shop, {KeyZ, KeyZ, KeyX}, frame, 1, PageNumber(PageId::ItemShop));
                ++Tally.shopVisits;
                NextStep(frame);
            }
            break;
        case RoadStep::Save:
            // On the save point's ground as soon as the game says so (walking onto an exact
            // point with eight headings can circle it).
            if (AtSavePoint() || RoadSteer(random, frame, row.x, row.z, 150.0f)) {
                if (Road.talkPressedAt < 0) Road.talkPressedAt = frame;
                if (!AtSavePoint()) {
                    if (frame - Road.talkPressedAt > 30) NextStep(frame);
                    break;
                }
                // The pause menu's save cell, the save page's first slot, then back.
                SaveTimeBefore = SaveFileTime();
                StartMacro(MacroKind::Save, {KeyQ, KeyDown, KeyDown, KeyZ, KeyZ, KeyX}, frame, 4,
                           PageNumber(PageId::Save));
                NextStep(frame);
            }
            break;
        case RoadStep::Load:
            if (frame - Road.stepSince < 60) break;  // settled in the room first: a menu key while she arrives is lost
            if (std::filesystem::exists(Road.saveFile)) {
                StartMacro(MacroKind::Load, {KeyQ, KeyDown, KeyDown, KeyRight, KeyZ, KeyZ}, frame, 5,
                           PageNumber(PageId::LoadFromPause));
            }
            NextStep(frame);
            break;
        case RoadStep::Fight: {
            if (row.frames > 0 && Road.beatenArea == lmap && Road.beatenRoom == smap) {
                NextStep(frame);
                break;
            }
            const bool fought = FightNearest(random, frame, 1e9f);
            if (fought) {
                Road.stepSince = frame;
                Road.fightQuietSince = -1;
            } else {
                if (Road.fightQuietSince < 0) Road.fightQuietSince = frame;
                RoadSteer(random, frame, row.x, row.z, 300.0f);  // the middle of the room
                if (row.frames > 0 && frame - Road.fightQuietSince > 120) NextStep(frame);
            }
            if (row.frames > 0 && frame - Road.legSince > row.frames) NextStep(frame);
            break;
        }
    }
    return true;
}

// On the field map the road's spot: the cursor moved by the arrows until it hovers there, then
// decide.
void OnFieldMap(long frame) {
    const FieldMapTarget spot = RoadFieldMapSpot(srpg[kDistrictShortEpisode]);
    const int dx = spot.x - FieldMapCursor.x, dy = spot.y - FieldMapCursor.y;
    if (dx < -2) Want(KeyLeft);
    if (dx > 2) Want(KeyRight);
    if (dy < -2) Want(KeyUp);
    if (dy > 2) Want(KeyDown);
    if (std::abs(dx) <= 2 && std::abs(dy) <= 2 && frame % 2 == 0) Want(KeyZ);
}

void NoteMovement(long frame) {
    if (FlatDistance(PlayerRecord.position, Mind.lastPosition) > 60.0f) {
        Mind.lastPosition = PlayerRecord.position;
        Mind.lastMovedAt = frame;
    }
}

// What the pages did since the last frame: the points spent, a blade taken, an item chosen.
void CountGrowth() {
    if (PageOpen != 0 && PageIs(PageId::SkillPoints) && SkillPoints < Road.lastPoints) {
        Tally.pointsSpent += Road.lastPoints - SkillPoints;
    }
    if (PageOpen != 0 && PageIs(PageId::Equipment) && EquippedWeapon(WeaponMode::Melee) != Road.lastBlade) ++Tally.bladesTaken;
    if (ItemInUse >= 0 && Road.lastItemInUse < 0) ++Tally.itemsEaten;
    Road.lastPoints = SkillPoints;
    Road.lastBlade = EquippedWeapon(WeaponMode::Melee);
    Road.lastItemInUse = ItemInUse;
}

}  // namespace

void StepSoakPlayer(std::mt19937& random, long frame) {
    WantNow.fill(false);
    CountGrowth();
    if (Road.trace) {
        const int page = PageOpen != 0 ? CurrentPageId : -1;
        if (page != Road.tracedPage) {
            std::fprintf(stderr, "soak road: frame %ld  page %d  hp %d  %d/%d\n", frame, page, static_cast<int>(PlayerHp),
                         static_cast<int>(lmap), static_cast<int>(smap));
            Road.tracedPage = page;
        }
    }
    if (StepMacro(frame)) {
        // taps on a page run to their end
    } else if (EventState != 0) {
        if ((frame / 2) % 2 == 0) Want(KeyZ);
    } else if (PageOpen != 0) {
        // The title and the new-game steps: START, then the language, the short episode and the
        // first row of the other steps; tried again after a while if the page is still there.
        if (PageIs(PageId::Title) && frame >= Road.titleRetryAt) {
            Road.titleRetryAt = frame + 400;
            StartMacro(MacroKind::Title, {KeyUp, KeyZ}, frame);
        } else if (PageIs(PageId::NewGame) && frame >= Road.newGameRetryAt) {
            Road.newGameRetryAt = frame + 400;
            StartMacro(MacroKind::NewGame, {KeyZ, KeyDown, KeyZ, KeyZ, KeyZ, KeyZ}, frame);
        } else if (PageIs(PageId::FieldMap)) {
            OnFieldMap(frame);
        } else if (PageIs(PageId::Continue)) {
            // Beaten: the room again (the first row); a fight she may slip past is not tried again.
            Road.beatenArea = lmap;
            Road.beatenRoom = smap;
            if (InputCooldown == 0 && frame % 3 == 0) Want(PageCursor != 0 ? KeyUp : KeyZ);
        } else if (Road.errand != Errand::None || PageIs(PageId::SkillPoints)) {
            // An errand's key (the skill page a level-up opens spends its points the same way).
            if (InputCooldown == 0 && frame % 2 == 0) {
                const int key = ErrandKey(Road.errand);
                if (key != 0) Want(key);
            }
        } else {
            OnPage(random, frame);
        }
    } else {
        Mind.pageSince = -1;
        NoteMovement(frame);
        const int enemy = NearestLiveEnemy();
        const float foeDistance =
            enemy < 0 ? 1e30f : FlatDistance(PlayerRecord.position, {EnemySlots.x[enemy], 0.0f, EnemySlots.z[enemy]});
        const bool foeNear = foeDistance < 3000.0f;
        if (Road.errand != Errand::None) {  // the pages closed: the errand is over
            if (Road.errand == Errand::Eat) Road.eatUntil = frame + 150;
            Road.errand = Errand::None;
        }
        const bool free = InputCooldown == 0 && PlayerControlLock == 0 && TransitionType == 0 && QueuedEvent == 0;
        Errand due = Errand::None;
        if (free && frame >= Road.nextErrandAt) {
            // Eating away from the foes (the eating is hit and knocked out of her hand up close);
            // the skills and the blade only where no foe is near.
            if (!ErrandDone(Errand::Eat) && foeDistance > 700.0f) due = Errand::Eat;
            else if (!foeNear && !ErrandDone(Errand::Skills)) due = Errand::Skills;
            else if (!foeNear && !ErrandDone(Errand::Blade)) due = Errand::Blade;
        }
        if (ItemInUse >= 0 && frame < Road.eatUntil) {
            // Standing still until she has eaten what she chose.
        } else if (due != Errand::None) {
            Road.errand = due;
            Road.nextErrandAt = frame + 120;
            Want(KeyQ);
        } else if (frame >= Road.nextBrowseAt && !foeNear && free) {
            // Now and then the menu, its pages looked through and left.
            Road.nextBrowseAt = frame + 2000 + static_cast<long>(random() % 3000);
            Want(KeyQ);
            ++Tally.menus;
        } else if (StepRoad(random, frame)) {
            Mind.lastMovedAt = frame;
        } else {
            if (Mind.aim == Aim::None || frame >= Mind.aimUntil) ChooseAim(random, frame);
            // Held against a wall for three seconds: a jump and a new aim.
            if (Mind.aim != Aim::Browse && frame - Mind.lastMovedAt > 200) {
                Mind.lastMovedAt = frame;
                ++Tally.unstuck;
                Want(KeyC);
                Mind.aim = Aim::Wander;
                Mind.aimUntil = frame + 120;
                Mind.target = {PlayerRecord.position.x + static_cast<float>(static_cast<int>(random() % 4001) - 2000),
                               PlayerRecord.position.y,
                               PlayerRecord.position.z + static_cast<float>(static_cast<int>(random() % 4001) - 2000)};
            }
            switch (Mind.aim) {
                case Aim::Fight: Fight(random, frame); break;
                case Aim::UseObject:
                case Aim::Leave: UseOrLeave(frame); break;
                case Aim::Browse: TapEvery(frame, 30, KeyQ); break;
                case Aim::Wander: SteerToward(Mind.target); break;
                case Aim::None: break;
            }
        }
    }
    for (std::size_t i = 0; i < kPlayerKeys.size(); ++i) {
        if (WantNow[i] != HeldNow[i]) KitScriptKey(kPlayerKeys[i], WantNow[i]);
        HeldNow[i] = WantNow[i];
    }
}

void StartSoakPlayer(const std::filesystem::path& saveFolder) {
    Road = RoadMind{};
    Road.onceDone.assign(RoadRows().size(), false);
    Road.saveFile = saveFolder / "data01.svd";
    Road.nextBrowseAt = 3000;
    const char* trace = std::getenv("KELVANE_SOAK_TRACE");
    Road.trace = trace != nullptr && *trace != '\0';
}

void ReleaseSoakPlayerKeys() {
    for (std::size_t i = 0; i < kPlayerKeys.size(); ++i) {
        if (HeldNow[i]) KitScriptKey(kPlayerKeys[i], false);
        HeldNow[i] = false;
    }
    Mind = PlayerMind{};
    Running = Macro{};
}

const SoakPlayerCounts& SoakPlayerTally() { return Tally; }
