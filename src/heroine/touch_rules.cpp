// The area-object rules of the movement step: one walk over the 60 rows, then the save
// point, the decide requirement of warps and the warp itself.
#include "heroine/touch_rules.h"

#include <cmath>
#include <cstdint>

#include "combat/collected_drops.h"
#include "combat/combat_state.h"
#include "combat/effect_model_kinds.h"
#include "combat/enemy_spawning.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/ranges_and_angles.h"
#include "core/settings_state.h"
#include "core/sound_layer.h"
#include "core/ui_images.h"
#include "heroine/heroine_control.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_ids.h"

using enum PlayerStateId;

namespace {

// Lies just past the last row number, 59, so it can't be mistaken for a row. It still fits the
// signed byte, where -1 stands for no exit.
constexpr std::int8_t kWarpBack = 60;  // MapPointFlags[kMapPointExitRow]: back to the previous location

AreaObjectArrays& Obj() { return AreaObjects; }

// A slot with kind 0 is empty; one occupied slot is enough to keep the room from counting as
// clear.
bool RoomClear() {
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (EnemySlots.kind[slot] != 0) return false;
    }
    return true;
}

bool AnyEnemy() { return !RoomClear(); }

bool NoTransitionOrEventCurtain() {
    return TransitionIs(TransitionKind::None) || TransitionIs(TransitionKind::EventCurtain);
}

// A box test around the object's position, edges included. A player in KnockedUp touches nothing,
// so being thrown across a warp or a chest doesn't set it off.
bool Touched(int row, Vec3 p) {
    return std::fabs(p.x - Obj().wpx[row]) <= kTouchReachXZ &&
           std::fabs(p.z - Obj().wpz[row]) <= kTouchReachXZ &&
           std::fabs(p.y - Obj().wpy[row]) <= kTouchReachY && !PlayerStateIs(KnockedUp);
}

// The result starts at 0 and must come back as exactly 1, so a check that leaves it alone counts
// as failed.
bool ConditionsHold(int row) {
    std::int32_t out = 0;
    CheckTriggerConditions(row, out);
    return out == 1;
}

// A later call in the same pass replaces an earlier one, so between rows that set it
// unconditionally the highest row wins.
void SetWarpRow(int row) { MapPointFlags[kMapPointExitRow] = static_cast<std::int8_t>(row); }

void SetObjectKind(int row, AreaObjectKind kind) { Obj().wpp[row] = ObjectKindNumber(kind); }

// ---- A. Rules that run whether or not the object is touched (first part) ----

void RunMovingFloor(int row) {
    AreaObjectArrays& o = Obj();
    float sx = 0.005f * (o.jx[row] - o.wpx[row]);
    float sy = 0.005f * (o.jy[row] - o.wpy[row]);
    float sz = 0.005f * (o.jz[row] - o.wpz[row]);
    if (o.floorState[row] == 1) {
        sx = -sx;
        sy = -sy;
        sz = -sz;
    }
    o.floorX[row] += sx;
    o.floorY[row] += sy;
    o.floorZ[row] += sz;
    // Publishes this frame's step when the floor query names this row. The main pass zeroes the
    // step beforehand, so a floor that has stopped being processed leaves no old motion behind.
    if (FloorQueryResult.row == row) {
        FloorQueryResult.moveX = sx;
        FloorQueryResult.moveY = sy;
        FloorQueryResult.moveZ = sz;
    }
    const bool out = o.floorState[row] == 0;
    // Arrival is judged in whole hundreds because summed float steps may miss the exact end. A
    // floor returning from 1000 to 0 moves 5 a frame and turns as soon as it is below 100, a
    // little before the end itself.
    const auto bucket = [](float v) { return static_cast<std::int32_t>(v * 0.01f); };
    bool atEnd = false;
    if (IsObjectKind(o.wpp[row], AreaObjectKind::VerticalMovingFloor)) {
        atEnd = bucket(o.floorY[row]) == bucket(out ? o.jy[row] : o.wpy[row]);
    } else {
        atEnd = bucket(o.floorX[row]) == bucket(out ? o.jx[row] : o.wpx[row]) &&
                bucket(o.floorZ[row]) == bucket(out ? o.jz[row] : o.wpz[row]);
    }
    if (atEnd) o.floorState[row] = out ? 1 : 0;
}

// For these pads floorX is a counter and floorY its direction. It climbs to 121, turns, and falls
// back to 0, a cycle of 242 frames. RunTouched lets the pad take the player from 80 upwards, which
// holds for 83 of those frames.
void RunTimedPad(int row, Vec3 p) {
    AreaObjectArrays& o = Obj();
    if (o.floorY[row] == 0.0f) {
        o.floorX[row] += 1.0f;
        if (o.floorX[row] > 120.0f) o.floorY[row] = 1.0f;
    } else if (o.floorY[row] == 1.0f) {
        o.floorX[row] -= 1.0f;
        if (o.floorX[row] <= 0.0f) o.floorY[row] = 0.0f;
    }
    // After a pad has been used, its counter is held at 0 until the player is more than 1000 away
    // along x or z. Without this, someone standing on it could be taken again as soon as the
    // counter had climbed back.
    if (PendingEntry.entryIndex == row) {
        o.floorX[row] = 0.0f;
        o.floorY[row] = 0.0f;
        if (std::fabs(p.x - o.wpx[row]) > 1000.0f || std::fabs(p.z - o.wpz[row]) > 1000.0f) {
            PendingEntry.entryIndex = -1;
        }
    }
}

void RunUntouchedFirst(int row, Vec3 p) {
    using enum AreaObjectKind;
    AreaObjectArrays& o = Obj();
    const auto kind = static_cast<AreaObjectKind>(o.wpp[row]);
    if (kind == OpeningDoor) {
        // RunTouched starts doorCounter at 1 when the door is opened. Once it passes 57 the row
        // becomes OpenDoor, and the touch rules of the same pass already see the new kind.
        if (ArrivalRecord.doorCounter > 57) SetObjectKind(row, OpenDoor);
    } else if (IsEventSummonerKind(o.wpp[row])) {
        // Here floorY is a one-shot request. It is cleared before the spawn, so one request yields
        // one enemy.
        if (o.floorY[row] == 1.0f) {
            o.floorY[row] = 0.0f;
            const std::int32_t side = o.wjh[row];
            // Direction codes follow the number pad: 8 is 0 degrees, 6 is 90 and 4 is 270. Any
            // other value, 2 included, gives 180.
            const std::int32_t facing = side == 8 ? 0 : side == 6 ? 90 : side == 4 ? 270 : 180;
            SpawnEnemy(o.wjm[row], o.wpx[row], o.wpy[row], o.wpz[row], facing);
        }
    } else if (kind == MovingFloor || kind == VerticalMovingFloor) {
        RunMovingFloor(row);
    } else if (kind == GraspingHand || kind == WhirlingHand) {
        RunTimedPad(row, p);
    }
}

// ---- B. Chests ----

void GiveSkill(std::int32_t amount) {
    if (amount == 100) {
        SkillPoints += 1;
        SpawnHudNotice(HudNoticeId::GotSkillPoint, 320.0f, 200.0f, 0);
        SpawnHudNotice(HudNoticeId::SkillPointMark, 320.0f, 200.0f, 0);
    } else if (amount < 100) {
        SpawnHudNotice(HudNoticeId::GotFragments, 320.0f, 200.0f, amount);
        // Counted wide: a full gauge plus a large find must not wrap the byte.
        std::int32_t fragments = SkillFragments + amount;
        if (fragments > 100) {
            fragments -= 100;
            SkillPoints += 1;
            SpawnHudNotice(HudNoticeId::FragmentsMadeSkillPoint, 320.0f, 200.0f, 0);
            SpawnHudNotice(HudNoticeId::SkillPointMark, 320.0f, 200.0f, 0);
        }
        if (fragments > 127) fragments = 127;
        if (fragments < -128) fragments = -128;
        SkillFragments = static_cast<std::int8_t>(fragments);
    }
    if (SkillPoints > 999) SkillPoints = 999;
    ItemPanelSlide = -2;
}

void GiveChestContents(std::int32_t kind, std::int32_t what) {
    switch (static_cast<AreaObjectKind>(kind)) {
        case AreaObjectKind::ItemChest:
            // An item number outside the table gives nothing and shows no notice, which keeps the
            // write inside the array.
            if (what < 0 || what >= static_cast<std::int32_t>(ItemCounts.size())) return;
            // The count stops at 10. The notice appears even when the count was already there.
            ItemCounts[what] = ItemCounts[what] + 1 > 10 ? 10 : ItemCounts[what] + 1;
            SpawnHudNotice(HudNoticeId::GotItem, 320.0f, 200.0f, what);
            return;
        case AreaObjectKind::CardChest:
            if (what < 0 || what >= static_cast<std::int32_t>(OwnedCardCounts.size())) return;
            SpawnHudNotice(HudNoticeId::GotCard, 320.0f, 200.0f, what);
            if (OwnedCardCounts[what] < 99) OwnedCardCounts[what] += 1;
            return;
        case AreaObjectKind::MoneyChest:
            SpawnHudNotice(HudNoticeId::GotMoney, 320.0f, 200.0f, what);
            Money = Money + what > 999999 ? 999999 : Money + what;
            if (PlayCounterBytes[4] < 99) PlayCounterBytes[4] += 1;
            return;
        case AreaObjectKind::FragmentChest:
            GiveSkill(what);
            return;
        case AreaObjectKind::EquipmentChest: {
            SpawnHudNotice(HudNoticeId::GotEquipment, 320.0f, 200.0f, what);
            // An entry of 0 marks a free place. The search for a duplicate covers the whole list
            // before the second loop fills the first free place, so a piece that is already owned
            // is never stored twice.
            for (std::int32_t owned : OwnedEquipment) {
                if (owned == what) return;
            }
            for (std::int32_t& entry : OwnedEquipment) {
                if (entry == 0) {
                    entry = what;
                    return;
                }
            }
            return;
        }
        default:
            return;
    }
}

// Opens a chest at most once, using the saved room flags. A locked box, or one whose floorX is 30,
// returns early and stays in place unopened.
void TouchChest(int row, Vec3 p) {
    AreaObjectArrays& o = Obj();
    const bool lockedBox = LockedBoxId >= 1 && o.wpno[row] == LockedBoxId;
    if (lockedBox || o.floorX[row] == 30.0f) {
        // The push starts only when no knockback is running, so standing against the box doesn't
        // restart it and its sound each frame.
        if (KnockbackSpeed == 0.0f && o.wpno[row] < 30 && o.wpno[row] == LockedBoxId) {
            SpawnHudNotice(HudNoticeId::Flicked, 320.0f, 200.0f, 0);
            float angle = 0.0f;
            DirectionToAngle(o.wpx[row] - p.x, -(o.wpz[row] - p.z), angle);
            KnockbackAngle = angle * kRadToDeg + 90.0f;
            KnockbackSpeed = 60.0f;
            PlayBaseSound(BaseSoundId::Daisword);
            CameraShakeTimer = 24;
        }
        if (o.floorX[row] == 30.0f) {
            TouchedObjectCode = -8;
            TouchedObjectRow = row;
        }
        return;
    }
    if (IsObjectKind(o.wpp[row], AreaObjectKind::MedalChest)) return;
    std::int32_t group = 0, flag = 0;
    // A chest whose number names no flag cannot remember being opened: it gives nothing.
    if (ChestFlagIndex(o.wjm[row], group, flag)) {
        // Several flags are packed into one room code, so the whole group is unpacked, one flag is
        // set, and the group is packed again. The flag is set before the contents are handed out.
        OpenedBoxGroup = group;
        UnpackFlagTriples(RoomFlagCodes[group], OpenedBoxFlags);
        if (OpenedBoxFlags[flag] == 0) {
            PlayBaseSound(BaseSoundId::Toru1);
            OpenedBoxFlags[flag] = 1;
            PackFlagTriples(OpenedBoxFlags, RoomFlagCodes[group]);
            GiveChestContents(o.wpp[row], o.wjh[row]);
        }
    }
    // The row is emptied even if the flag was already set, so a chest opened on an earlier visit
    // disappears on touch without giving anything.
    SetObjectKind(row, AreaObjectKind::None);
}

// ---- B. Rules while the object is touched ----

void RunTouched(int row, Vec3 p) {
    using enum AreaObjectKind;
    AreaObjectArrays& o = Obj();
    const auto kind = static_cast<AreaObjectKind>(o.wpp[row]);
    PlayerRecordData& pr = PlayerRecord;
    switch (kind) {
        case OpenDoor:
            SetWarpRow(row);
            // Fills in a decide press only when no button is down, so a real press is not
            // overwritten.
            if (InputCodes[kInputButton] == 0) InputCodes[kInputButton] = kButtonDecide;
            return;
        case Door:
            // doorCounter must be 0, so a second door can't start while one is opening. The other
            // tests keep doors shut during control locks, open pages, events and transitions.
            if (InputCodes[kInputButton] == kButtonDecide && ArrivalRecord.doorCounter == 0 &&
                PlayerControlLock == 0 && PageOpen == 0 && EventState == 0 &&
                TransitionType == 0) {
                ArrivalRecord.doorCounter = 1;
                SetObjectKind(row, OpeningDoor);
                RequestSound(SoundId::Door00M);
                if (IsHeldEffectModel(EffectModelSlots.state[10])) EffectModelSlots.hold[10] = 0;
            }
            return;
        case SavePoint:
            // Cleared at the start of each pass, so it is 1 only while the player stands on a save
            // point. RunSavePoint compares it with the saved mark.
            MapPointFlags[kMapPointNoSkip] = 1;
            return;
        case Warp:
        case StagedWarp:
            SetWarpRow(row);
            // Choosing the row is not enough for this kind: RunWarp drops the choice unless decide
            // is pressed in the same frame.
            MapPointFlags[kMapPointWarpNeedsDecide] = 1;
            AttackSuppressFrames = 16;
            return;
        case WalkInWarp:
            if (EventState == 0 && QueuedEvent == 0) SetWarpRow(row);
            return;
        case GraspingHand:
        case WhirlingHand:
            // The pad must have counted up to 80. Recording the row in entryIndex makes
            // RunTimedPad hold the counter at 0 from the next pass on.
            if (EventState == 0 && QueuedEvent == 0 && o.floorX[row] >= 80.0f &&
                PendingEntry.entryIndex != row) {
                SetWarpRow(row);
                PendingEntry.entryIndex = row;
                PendingEntry.pendingCode = row + 1000;
                if (AreaIs(AreaId::Ulvaren) && smap == kUlvarenThirdFloorCorridorB) {
                    SpawnHudNotice(HudNoticeId::ReturnedToEntrance, 320.0f, 240.0f, 0);
                }
            }
            return;
        case OldEventObject:
        case EventObject:
            // An exit chosen by a row before this one takes precedence, and the event object is
            // then not offered.
            if (MapPointFlags[kMapPointExitRow] < 0) {
                TouchedObjectCode = row;
                AttackSuppressFrames = 16;
            }
            return;
        case JumpPad:
            // Landing counts only in its last frames, with pltime below 20. Rising isn't in the
            // list, so the launch doesn't repeat while the player is still inside the touch box.
            if (PlayerStateIs(Running) || PlayerStateIs(BattleIdle) ||
                (PlayerStateIs(Landing) && pltime < 20)) {
                SetPlayerState(Rising);
                pr.verticalSpeed = 120.0f;
                SetPlayerMotion(HeroineMotion::Jump);
                pltime = 30;
                PlaySoundById(SoundId::Puu76M);
            }
            return;
        case ItemChest:
        case CardChest:
        case MoneyChest:
        case FragmentChest:
        case EquipmentChest:
        case MedalChest:
            TouchChest(row, p);
            return;
        case Shop:
            TouchedObjectCode = -5;
            AttackSuppressFrames = 16;
            return;
        case StoryChoice:
            AttackSuppressFrames = 16;
            if (AreaIs(AreaId::Shrine) && smap == kShrineEnding) TouchedObjectCode = -14;
            return;
        default:
            return;
    }
}

// ---- C. Rules that run whether or not the object is touched (second part) ----

void RunSpawner(int row, Vec3 p, bool tagged) {
    AreaObjectArrays& o = Obj();
    if (!(o.floorState[row] > 0 && std::fabs(p.x - o.wpx[row]) <= 3250.0f &&
          std::fabs(p.z - o.wpz[row]) <= 3250.0f && std::fabs(p.y - o.wpy[row]) <= 700.0f)) {
        return;
    }
    if (tagged) NextSpawnTag = 1;
    SpawnEnemy(o.wjm[row], o.wpx[row], o.wpy[row], o.wpz[row], o.wjh[row]);
    o.floorState[row] = static_cast<std::uint8_t>(o.floorState[row] - 1);
    RequestSound(BaseSoundId::TamaW);
    SpawnParticle(ParticleKind::SpinningRing, o.wpx[row], o.wpy[row], o.wpz[row]);
    if (tagged) CameraShakeTimer = 12;
}

void RunConditionalExit(int row) {
    AreaObjectArrays& o = Obj();
    SetWarpRow(row);
    if (IsObjectKind(o.wpp[row], AreaObjectKind::StepConditionalExit)) {
        const std::int32_t type = o.condType[row][0];
        const bool bounded = o.condMin[row][0] >= 0 && o.condMax[row][0] >= 0;
        const bool named = IsDistrictConditionType(type) || type == kConditionTypeProgress;
        // The step is recorded only when the row's first condition has both bounds set and refers
        // to a district or to the main progress. Other conditions leave PendingProgressStep as it
        // was.
        if (bounded && named) PendingProgressStep = type;
    }
    ApplyCollectedDrops();
}

void RunEpisodeClear() {
    SystemSettings[kSettingShortEpisodeClear] = 1;
    SystemSettingsSaveRequested = true;
    ReturnToTitle(1);
}

// Queues the event and raises the progress value named by the row's first condition. Progress is
// never lowered: a row value of 20 lifts 15 to 20 but leaves 30 alone. District values are capped
// at 127 to fit their signed byte.
void StartTriggeredEvent(int row) {
    AreaObjectArrays& o = Obj();
    QueuedEvent = 1;
    EventFileNumber = o.wjm[row];
    EventEntryNumber = o.wjs[row];
    const std::int32_t k = o.condType[row][0];
    const std::int32_t value = o.wjh[row];
    if (IsDistrictConditionType(k) && value > 0 && srpg[k] < value) {
        srpg[k] = static_cast<std::int8_t>(value > 127 ? 127 : value);
    } else if (k == kConditionTypeProgress && value > 0 && value > rpg) {
        rpg = value;
    }
    if (ObjectKindIn(o.wpp[row], AreaObjectKind::TriggerAnywhere, AreaObjectKind::TriggerAcrossZ)) {
        // Emptying the row keeps the trigger from firing again in later passes.
        SetObjectKind(row, AreaObjectKind::None);
    }
    RefreshAreaObjectVisibility();
}

void RunEventTrigger(int row, Vec3 p) {
    AreaObjectArrays& o = Obj();
    // StartTriggeredEvent sets QueuedEvent, so once one row has fired this test turns away the
    // remaining triggers of the pass.
    if (!(QueuedEvent == 0 && PageOpen == 0 && EventState == 0 && NoTransitionOrEventCurtain())) return;
    const bool nearX = std::fabs(p.x - o.wpx[row]) <= 400.0f;
    const bool nearZ = std::fabs(p.z - o.wpz[row]) <= 400.0f;
    switch (static_cast<AreaObjectKind>(o.wpp[row])) {
        case AreaObjectKind::TriggerAnywhere:
            // A row without a first condition is ignored. It has no position test either, so it
            // would otherwise fire at once wherever the player stood.
            if (o.condType[row][0] != 0 && ConditionsHold(row)) StartTriggeredEvent(row);
            return;
        case AreaObjectKind::TriggerAcrossX:
            // Only x is compared, so the trigger is a band 800 wide that reaches across the room
            // at any z or height.
            if (nearX && ConditionsHold(row)) StartTriggeredEvent(row);
            return;
        case AreaObjectKind::TriggerAcrossZ:
            if (nearZ && ConditionsHold(row)) StartTriggeredEvent(row);
            return;
        case AreaObjectKind::Conversation:
            if (nearX && nearZ && std::fabs(p.y - o.wpy[row]) <= 200.0f && TriggerCooldown <= 0 &&
                ConditionsHold(row)) {
                // Attacks are held back as soon as the player is in reach, before decide is
                // pressed, so that the press can start the talk.
                AttackSuppressFrames = 16;
                if (InputCodes[kInputButton] == kButtonDecide) StartTriggeredEvent(row);
            }
            return;
        default:
            return;
    }
}

// The kind is read once at the top, so a row that changes kind here is handled under its new kind
// in the next pass. TriggerOnceEnemy thus waits for an enemy, becomes TriggerOnceClear, waits for
// an empty room, and becomes TriggerAnywhere, one step per pass.
void RunUntouchedSecond(int row, Vec3 p) {
    using enum AreaObjectKind;
    AreaObjectArrays& o = Obj();
    const auto kind = static_cast<AreaObjectKind>(o.wpp[row]);
    if (IsLockedObjectKind(o.wpp[row])) {
        // Locked kinds lie a fixed step above their open forms, so one subtraction unlocks the row
        // whatever it holds.
        if (RoomClear()) o.wpp[row] -= kLockedKindStep;
    } else if (kind == TriggerOnceClear) {
        if (EventState == 0 && QueuedEvent == 0 && RoomClear()) SetObjectKind(row, TriggerAnywhere);
    } else if (kind == TriggerOnceEnemy) {
        if (EventState == 0 && QueuedEvent == 0 && AnyEnemy()) SetObjectKind(row, TriggerOnceClear);
    } else if (kind == DoorOnceClear) {
        if (RoomClear()) SetObjectKind(row, Door);
    } else if (kind == BackOnceClear) {
        if (RoomClear()) {
            MapPointFlags[kMapPointExitRow] = kWarpBack;
            ApplyCollectedDrops();
        }
    } else if (kind == ExitOnceClear) {
        if (RoomClear()) SetWarpRow(row);
    } else if (kind == StepExitOnceClear) {
        if (RoomClear()) SetObjectKind(row, StepConditionalExit);
    } else if (kind == EnemyWhenNear) {
        RunSpawner(row, p, true);
    } else if (kind == EnemyOnSteppingStones) {
        if (o.wpno[row] == srpg[kDistrictCave]) RunSpawner(row, p, false);
    } else if (kind == ExitByRpg) {
        // This exit opens at or above its progress value, as does ExitBySrpg2. ExitBySrpg7 needs
        // an exact match and closes again once progress moves on.
        if (o.progressParam[row] <= rpg && EventState == 0) {
            SetWarpRow(row);
            TouchedObjectCode = -1;
        }
    } else if (kind == ExitBySrpg2) {
        if (srpg[kDistrictBlue] >= o.progressParam[row] && EventState == 0) SetWarpRow(row);
    } else if (kind == ExitBySrpg7) {
        if (srpg[kDistrictShortEpisode] == o.progressParam[row] && EventState == 0) SetWarpRow(row);
    } else if (kind == ConditionalExit || kind == StepConditionalExit || kind == EpisodeClear) {
        // Requires that no exit has been chosen yet, so among several conditional exits that hold,
        // the first row wins.
        if (QueuedEvent == 0 && EventState == 0 && MapPointFlags[kMapPointExitRow] < 0 && NoTransitionOrEventCurtain() &&
            ConditionsHold(row)) {
            if (kind == EpisodeClear) {
                RunEpisodeClear();
            } else {
                RunConditionalExit(row);
            }
        }
    } else if (IsEventTriggerKind(o.wpp[row])) {
        RunEventTrigger(row, p);
    }
}

// ---- D. After the loop ----

void RunSavePoint() {
    if (MapPointFlags[kMapPointNoSkip] == 0 && MapPointFlags[kMapPointSaved] == 1) {
        RequestSound(BaseSoundId::Nonocan);
        MapPointFlags[kMapPointSaved] = 0;
    }
    if (MapPointFlags[kMapPointNoSkip] >= 1 && MapPointFlags[kMapPointSaved] == 0) {
        RequestSound(BaseSoundId::Decide1);
        MapPointFlags[kMapPointSaved] = 1;
        if (PlayerHp < PlayerMaxHp && HardMode == 0) {
            PlayerHp = PlayerMaxHp;
            SpawnPopup(280, 240, PlayerMaxHp, PopupKind::Gain);
        }
    }
}

Vec3 FacingFromCode(std::int8_t code) {
    switch (code) {
        case 8: return Vec3{0.0f, 0.0f, 1.0f};
        case 2: return Vec3{0.0f, 0.0f, -1.0f};
        case 6: return Vec3{1.0f, 0.0f, 0.0f};
        case 4: return Vec3{-1.0f, 0.0f, 0.0f};
        // An unknown code keeps the direction the player already has.
        default: return PlayerRecord.facing;
    }
}

// Returns to the place stored by the last WarpThroughRow. PreviousLocation is read but not
// replaced, so the way back doesn't become a new place to return to.
void WarpBack() {
    lmap = PreviousLocation.area;
    smap = PreviousLocation.room;
    RequestScene(SceneRequestKind::ChangeRoom);
    FacingScratch = FacingFromCode(PreviousLocation.directionCode);
    PlayerRecord.facing = FacingScratch;
    ApplyPlayerModelRotation();
    if (TransitionType == 0) {
        StartTransition(TransitionKind::Curtain);
        TransitionCounter = 16;
    }
    CameraYawPitch.yaw = PreviousLocation.cameraYaw;
    CameraYawPitch.pitch = PreviousLocation.cameraPitch;
    SetArrival(ArrivalKind::AtPoint);
    ArrivalRecord.x = static_cast<float>(PreviousLocation.x);
    ArrivalRecord.y = static_cast<float>(PreviousLocation.y);
    ArrivalRecord.z = static_cast<float>(PreviousLocation.z);
    ArrivalRecord.facing = PreviousLocation.directionCode;
    // RunWarp does nothing while this lock is above 0, so the player can't be sent on again
    // straight after arriving.
    PlayerControlLock = 32;
}

// The table entry may belong to either of two number ranges, each with its own request variable. A
// number in neither range makes no sound.
void RequestDoorSound() {
    const std::int32_t sound = FootSoundTable[kFootDoor];
    if (IsBaseSoundNumber(sound)) {
        SoundEffectRequest = sound;
    } else if (IsOnDemandSoundId(sound)) {
        SoundIdRequest = sound;
    }
}

void WarpThroughRow(int r, Vec3 p) {
    AreaObjectArrays& o = Obj();
    // Must come before lmap and smap are overwritten below, since WarpBack relies on the room
    // being left. Positions lose their fractions: 123.9 is kept as 123.
    PreviousLocation.area = lmap;
    PreviousLocation.room = smap;
    PreviousLocation.x = static_cast<std::int32_t>(p.x);
    PreviousLocation.y = static_cast<std::int32_t>(p.y);
    PreviousLocation.z = static_cast<std::int32_t>(p.z);
    PreviousLocation.directionCode = PlayerDirectionCode;
    PreviousLocation.cameraYaw = CameraYawPitch.yaw;
    PreviousLocation.cameraPitch = CameraYawPitch.pitch;
    // A negative area number means the exit leads to the field map, so no room or arrival point is
    // set.
    if (o.wjm[r] < 0) {
        SetArrival(ArrivalKind::None);
        RequestScene(SceneRequestKind::ExitToFieldMap);
        return;
    }
    using enum AreaObjectKind;
    const auto kind = static_cast<AreaObjectKind>(o.wpp[r]);
    const bool conditional = kind == ConditionalExit || kind == StepConditionalExit;
    // Looks at the room being left, so it has to run before smap changes. Leaving with at most 150
    // seconds on the battle timer moves the castle progress from 50 to 55.
    if (AreaIs(AreaId::UlvarenInnermost) && smap == 1 && kind == StepConditionalExit && srpg[kDistrictCastle] == 50 &&
        BattleTimer.seconds <= 150) {
        srpg[kDistrictCastle] = 55;
    }
    lmap = o.wjm[r];
    smap = o.wjs[r];
    RequestScene(SceneRequestKind::ChangeRoom);
    const bool padCurtain = kind == GraspingHand || kind == WhirlingHand || (conditional && o.wpno[r] == 9);
    if (padCurtain) {
        if (TransitionType == 0) {
            StartTransition(TransitionKind::CaptureForSwirl);
            TransitionCounter = 20;
        }
        RequestSound(SoundId::Encount);
    } else {
        if (!conditional) RequestDoorSound();
        if (TransitionType == 0) {
            if (kind == StagedWarp) {
                StartTransition(TransitionKind::CaptureForStill);
                TransitionCounter = 20;
                CameraBlendStart = CameraBlendStartRecord{CameraYawPitch.yaw, CameraYawPitch.pitch, 24};
            } else {
                StartTransition(TransitionKind::Curtain);
                TransitionCounter = 16;
            }
        }
    }
    SetArrival(ArrivalKind::AtPoint);
    ArrivalRecord.x = o.jx[r];
    ArrivalRecord.y = o.jy[r];
    ArrivalRecord.z = o.jz[r];
    ArrivalRecord.facing = static_cast<std::int8_t>(o.wjh[r]);
    PlayerControlLock = 32;
    if (kind == StagedWarp) {
        // Carries over the player's offset from the warp. Standing at x 130 on a warp at 100 that
        // leads to 500 means arriving at 530. Height is taken from the row alone.
        ArrivalRecord.x += p.x - o.wpx[r];
        ArrivalRecord.z += p.z - o.wpz[r];
    }
}

void RunWarp(Vec3 p) {
    // Drops the chosen exit when a touched warp asked for decide and it wasn't pressed this frame.
    if (MapPointFlags[kMapPointWarpNeedsDecide] == 1 && ActionState[kActionDecide] != kActionPressed &&
        MapPointFlags[kMapPointExitRow] >= 0) {
        MapPointFlags[kMapPointExitRow] = -1;
    }
    // A choice blocked here isn't kept, because the next pass starts again from -1 and the rows
    // must choose once more.
    if (!(PlayerControlLock == 0 && PageOpen == 0 && EventState == 0 && TransitionType == 0)) return;
    const std::int8_t target = MapPointFlags[kMapPointExitRow];
    if (target == kWarpBack) {
        WarpBack();
    } else if (target >= 0 && target < kAreaObjectRows) {
        WarpThroughRow(target, p);
    } else {
        return;
    }
    // Reached only after a warp, so guard and melee timing don't carry over into the next room.
    SetGuardMode(GuardMode::None);
    MeleeHitTimer = 0;
}

}  // namespace

// Resets the results of the last pass, runs the rows in order, and then settles the save point and
// the warp, which depend on what the rows left behind.
void ApplyAreaObjectTouchRules() {
    const Vec3 p = PositionScratch;
    MapPointFlags[kMapPointNoSkip] = 0;
    MapPointFlags[kMapPointExitRow] = -1;
    MapPointFlags[kMapPointWarpNeedsDecide] = -1;
    TouchedObjectCode = -1;
    FloorQueryResult.moveX = 0.0f;
    FloorQueryResult.moveY = 0.0f;
    FloorQueryResult.moveZ = 0.0f;
    for (int row = 0; row < kAreaObjectRows; ++row) {
        if (Obj().wpp[row] < 1) continue;
        RunUntouchedFirst(row, p);
        // The kind is tested again between the stages because a stage may empty the row, as an
        // opened chest does.
        if (Obj().wpp[row] >= 1 && Touched(row, p)) RunTouched(row, p);
        if (Obj().wpp[row] >= 1) RunUntouchedSecond(row, p);
    }
    RunSavePoint();
    RunWarp(p);
}
