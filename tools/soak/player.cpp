// The soak's player: one aim at a time (fight, use an object, leave, browse the menu), steered
// with the arrow keys against the camera's view, as a person would.
#include "player.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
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

// The arrow keys that walk her toward `to`, judged against the camera's view: up walks away
// from the camera, right to the right of its view (left-handed: +z is left of +x).
void SteerToward(const Vec3& to) {
    const Vec3& at = PlayerRecord.position;
    const float dx = to.x - at.x, dz = to.z - at.z;
    const float d = std::hypot(dx, dz);
    if (d < 1.0f) return;
    float fx = CameraTarget.x - CameraPosition.x, fz = CameraTarget.z - CameraPosition.z;
    const float f = std::hypot(fx, fz);
    if (f < 1e-3f) {
        fx = 0.0f;
        fz = 1.0f;
    } else {
        fx /= f;
        fz /= f;
    }
    const float ahead = (dx * fx + dz * fz) / d;
    const float right = (dx * fz - dz * fx) / d;
    if (ahead > 0.38f) Want(KeyUp);
    if (ahead < -0.38f) Want(KeyDown);
    if (right > 0.38f) Want(KeyRight);
    if (right < -0.38f) Want(KeyLeft);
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

void NoteMovement(long frame) {
    if (FlatDistance(PlayerRecord.position, Mind.lastPosition) > 60.0f) {
        Mind.lastPosition = PlayerRecord.position;
        Mind.lastMovedAt = frame;
    }
}

}  // namespace

void StepSoakPlayer(std::mt19937& random, long frame) {
    WantNow.fill(false);
    if (EventState != 0) {
        Mind.pageSince = -1;
        TapEvery(frame, 8, KeyZ);
    } else if (PageOpen != 0) {
        OnPage(random, frame);
    } else {
        Mind.pageSince = -1;
        NoteMovement(frame);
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
    for (std::size_t i = 0; i < kPlayerKeys.size(); ++i) {
        if (WantNow[i] != HeldNow[i]) KitScriptKey(kPlayerKeys[i], WantNow[i]);
        HeldNow[i] = WantNow[i];
    }
}

void ReleaseSoakPlayerKeys() {
    for (std::size_t i = 0; i < kPlayerKeys.size(); ++i) {
        if (HeldNow[i]) KitScriptKey(kPlayerKeys[i], false);
        HeldNow[i] = false;
    }
    Mind = PlayerMind{};
}

const SoakPlayerCounts& SoakPlayerTally() { return Tally; }
