// The save slots: building a slot's record, writing it with its thumbnail, reading it back.
#include "story/save_slots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/frame_state.h"
#include "core/ui_images.h"
#include "heroine/player_facing.h"
#include "heroine/player_state.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/equipment_table.h"
#include "story/settings_files.h"
#include "story/skill_pages.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// Record layout (byte offsets). Every byte not named here is reserved and written as 0.
constexpr std::size_t kAtArea = 0;                 // int32 lmap
constexpr std::size_t kAtRoom = 4;                 // int32 smap
constexpr std::size_t kAtHp = 8;                   // int32
constexpr std::size_t kAtMaxHp = 12;               // int32
constexpr std::size_t kAtExp = 16;                 // int32
constexpr std::size_t kAtStr = 20;                 // byte
constexpr std::size_t kAtMag = 21;                 // byte
constexpr std::size_t kAtLevel = 22;               // byte, 0 = empty slot
constexpr std::size_t kAtRpg = 24;                 // int32
constexpr std::size_t kAtRightDeck = 28;           // int32 x 10
constexpr std::size_t kAtCardDeck = 124;           // int32 x 10
constexpr std::size_t kAtItemCounts = 220;         // int32 x 28
constexpr std::size_t kStoredItemCounts = 28;      // entries 28 and 29 are not stored
constexpr std::size_t kAtDifficultyChangeable = 332;  // int32
constexpr std::size_t kAtHardMode = 336;           // int32
constexpr std::size_t kAtDeckSelector = 340;       // int32, sign-extended; low byte restored
constexpr std::size_t kAtSrpg = 348;               // byte x 20
constexpr std::size_t kAtRoomFlags = 372;          // byte x 120
constexpr std::size_t kAtPunishCounts = 492;       // byte x 120
constexpr std::size_t kAtOwnedCards = 612;         // byte x 60
constexpr std::size_t kAtMoney = 676;              // int32
constexpr std::size_t kAtPosition = 724;           // float32 x 3
constexpr std::size_t kAtArrivalFacing = 736;      // byte, always written 0
constexpr std::size_t kAtSkillPoints = 740;        // int32
constexpr std::size_t kAtSkillFragments = 744;     // byte
constexpr std::size_t kAtSkillLevels = 745;        // byte x 50
constexpr std::size_t kAtPlayCounters = 800;       // int32 x 30
constexpr std::size_t kAtPlayCounterBytes = 928;   // byte x 80
constexpr std::size_t kAtCameraYaw = 1012;         // float32
constexpr std::size_t kAtCameraPitch = 1016;       // float32
constexpr std::size_t kAtWeaponStyle = 1020;       // float32 (0.0, 1.0 or 2.0)
constexpr std::size_t kAtArousalGauge = 1024;      // int32
constexpr std::size_t kAtAttackAlternation = 1032;  // int32
constexpr std::size_t kAtLeftDeck = 1036;          // int32 x 10
constexpr std::size_t kAtEquipmentSets = 1564;     // 3 sets of int32 x 10
constexpr std::size_t kEquipmentSetBytes = 40;
constexpr std::size_t kAtOwnedEquipment = 1684;    // int32 x 100
static_assert(kAtOwnedEquipment + 400 + 8 == kSaveSlotBytes);

constexpr std::int32_t kHighestCardId = 59;
// Beyond what her skills and equipment can give; a larger stored value is not hers.
constexpr std::int32_t kHighestMaxHp = 9999;
// Far beyond the limits of any room; a stored position past it (or not a number) is no place.
constexpr float kFarthestPosition = 1.0e6f;
constexpr std::int8_t kWeaponStyleCount = 3;
constexpr std::int8_t kDeckSetCount = 2;

// ---- little-endian fields of the image ----
void PutInt32(std::size_t at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    SaveFileBuffer[at] = static_cast<std::uint8_t>(u);
    SaveFileBuffer[at + 1] = static_cast<std::uint8_t>(u >> 8);
    SaveFileBuffer[at + 2] = static_cast<std::uint8_t>(u >> 16);
    SaveFileBuffer[at + 3] = static_cast<std::uint8_t>(u >> 24);
}

std::int32_t GetInt32(std::size_t at) {
    const std::uint32_t u = static_cast<std::uint32_t>(SaveFileBuffer[at]) |
                            (static_cast<std::uint32_t>(SaveFileBuffer[at + 1]) << 8) |
                            (static_cast<std::uint32_t>(SaveFileBuffer[at + 2]) << 16) |
                            (static_cast<std::uint32_t>(SaveFileBuffer[at + 3]) << 24);
    return static_cast<std::int32_t>(u);
}

void PutFloat(std::size_t at, float value) {
    std::uint32_t u = 0;
    std::memcpy(&u, &value, sizeof u);
    PutInt32(at, static_cast<std::int32_t>(u));
}

float GetFloat(std::size_t at) {
    const auto u = static_cast<std::uint32_t>(GetInt32(at));
    float value = 0.0f;
    std::memcpy(&value, &u, sizeof value);
    return value;
}

void PutByte(std::size_t at, std::int8_t value) { SaveFileBuffer[at] = static_cast<std::uint8_t>(value); }
std::int8_t GetByte(std::size_t at) { return static_cast<std::int8_t>(SaveFileBuffer[at]); }

template <std::size_t N>
void PutInt32s(std::size_t at, const std::array<std::int32_t, N>& values, std::size_t count = N) {
    for (std::size_t i = 0; i < count; ++i) PutInt32(at + 4 * i, values[i]);
}

template <std::size_t N>
void GetInt32s(std::size_t at, std::array<std::int32_t, N>& values, std::size_t count = N) {
    for (std::size_t i = 0; i < count; ++i) values[i] = GetInt32(at + 4 * i);
}

template <std::size_t N>
void PutBytes(std::size_t at, const std::array<std::int8_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) PutByte(at + i, values[i]);
}

template <std::size_t N>
void GetBytes(std::size_t at, std::array<std::int8_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) values[i] = GetByte(at + i);
}

// ---- checks of loaded values that select table rows ----
std::int32_t CheckedCardId(std::int32_t card) { return card >= 0 && card <= kHighestCardId ? card : 0; }

template <std::size_t N>
void CheckDeck(std::array<std::int32_t, N>& deck) {
    for (std::int32_t& card : deck) card = CheckedCardId(card);
}

// An equipment id is kept when the equipment table knows it (a row of its own or a garment
// range); anything else is an empty entry.
bool IsKnownEquipment(std::int32_t id) {
    for (const EquipmentRow& row : EquipmentRows) {
        if (row.id == id) return true;
    }
    for (const GarmentRangeRow& range : GarmentRanges) {
        if (id >= range.first && id <= range.last) return true;
    }
    return false;
}

template <std::size_t N>
void CheckEquipment(std::array<std::int32_t, N>& ids) {
    for (std::int32_t& id : ids) {
        if (id != 0 && !IsKnownEquipment(id)) id = 0;
    }
}

template <typename T, std::size_t N>
void CheckCounts(std::array<T, N>& counts, std::size_t count = N) {
    for (std::size_t i = 0; i < count; ++i) {
        if (counts[i] < 0) counts[i] = 0;
    }
}

// The stored weapon style is a float; anything but 0.0 to 2.x is the melee style.
std::int8_t CheckedWeaponStyle(float stored) {
    if (!(stored >= 0.0f && stored < static_cast<float>(kWeaponStyleCount))) return 0;
    return static_cast<std::int8_t>(stored);
}

std::int8_t CheckedFacing(std::int8_t code) {
    return code == 0 || code == 2 || code == 4 || code == 6 || code == 8 ? code : 0;
}

// Counters and gauges come back within what play itself can reach.
template <typename T>
T Clamped(T value, T low, T high) { return std::clamp(value, low, high); }

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

template <std::size_t N>
void CheckSkillLevels(std::array<std::int8_t, N>& levels) {
    for (std::int8_t& level : levels) level = std::max<std::int8_t>(level, 0);
}

// The rooms a save can stand in: every room an exit of a room file can lead to, whether or not
// a definition row describes it. An exit holds four digits; a negative area leads to the
// field map instead of a room.
constexpr std::int32_t kHighestEnterableArea = 9999;
constexpr std::int32_t kHighestEnterableRoom = 9999;
bool IsEnterableRoom(std::int32_t area, std::int32_t room) {
    return area >= 0 && area <= kHighestEnterableArea && room >= -kHighestEnterableRoom &&
           room <= kHighestEnterableRoom;
}

// A record the game can resume: its level marks a used slot, its area and room name a room
// the game can enter, and its position is a point near the rooms. Anything else is no saved
// game.
bool ImageHoldsPlayableRecord() {
    if (GetByte(kAtLevel) < 1) return false;
    if (!IsEnterableRoom(GetInt32(kAtArea), GetInt32(kAtRoom))) return false;
    for (std::size_t k = 0; k < 3; ++k)
        if (!(std::fabs(GetFloat(kAtPosition + 4 * k)) < kFarthestPosition)) return false;
    return true;
}

// ---- the image ----
void PlayStateIntoImage() {
    SaveFileBuffer.fill(0);
    PutInt32(kAtArea, lmap);
    PutInt32(kAtRoom, smap);
    PutInt32(kAtHp, PlayerHp);
    PutInt32(kAtMaxHp, PlayerMaxHp);
    PutInt32(kAtExp, PlayerExp);
    PutByte(kAtStr, PlayerStr);
    PutByte(kAtMag, PlayerMag);
    PutByte(kAtLevel, PlayerLevel);
    PutInt32(kAtRpg, rpg);
    PutInt32s(kAtRightDeck, RightDeck);
    PutInt32s(kAtCardDeck, CardDeck);
    PutInt32s(kAtItemCounts, ItemCounts, kStoredItemCounts);
    PutInt32(kAtDifficultyChangeable, DifficultyChangeable);
    PutInt32(kAtHardMode, HardMode);
    PutInt32(kAtDeckSelector, DeckSelector);  // sign-extended
    PutBytes(kAtSrpg, srpg);
    PutBytes(kAtRoomFlags, RoomFlagCodes);
    PutBytes(kAtPunishCounts, EnemyPunishCounts);
    PutBytes(kAtOwnedCards, OwnedCardCounts);
    PutInt32(kAtMoney, Money);
    PutFloat(kAtPosition, PlayerFramePosition.x);
    PutFloat(kAtPosition + 4, PlayerFramePosition.y);
    PutFloat(kAtPosition + 8, PlayerFramePosition.z);
    PutByte(kAtArrivalFacing, 0);  // keeps her facing on arrival
    PutByte(kSaveCostumeOffset, PlayerStatusBytes[kStatusCostume]);
    PutInt32(kAtSkillPoints, SkillPoints);
    PutByte(kAtSkillFragments, SkillFragments);
    PutBytes(kAtSkillLevels, SkillLevels);
    PutInt32s(kAtPlayCounters, PlayCounters);
    PutBytes(kAtPlayCounterBytes, PlayCounterBytes);
    PutFloat(kAtCameraYaw, CameraYawPitch.yaw);
    PutFloat(kAtCameraPitch, CameraYawPitch.pitch);
    PutFloat(kAtWeaponStyle, static_cast<float>(WeaponStyle));
    PutInt32(kAtArousalGauge, ArousalGauge);
    PutInt32(kAtAttackAlternation, AttackAlternation);
    PutInt32s(kAtLeftDeck, LeftDeck);
    for (std::size_t set = 0; set < EquipmentSets.size(); ++set) {
        PutInt32s(kAtEquipmentSets + kEquipmentSetBytes * set, EquipmentSets[set]);
    }
    PutInt32s(kAtOwnedEquipment, OwnedEquipment);
}

void PlayStateFromImage() {
    lmap = GetInt32(kAtArea);
    smap = GetInt32(kAtRoom);
    PlayerMaxHp = Clamped(GetInt32(kAtMaxHp), 1, kHighestMaxHp);
    PlayerHp = Clamped(GetInt32(kAtHp), 1, PlayerMaxHp);
    PlayerExp = std::max(GetInt32(kAtExp), 0);
    PlayerStr = GetByte(kAtStr);
    PlayerMag = GetByte(kAtMag);
    PlayerLevel = std::min<std::int8_t>(GetByte(kAtLevel), kMaxPlayerLevel);
    rpg = GetInt32(kAtRpg);
    GetInt32s(kAtRightDeck, RightDeck);
    CheckDeck(RightDeck);
    GetInt32s(kAtCardDeck, CardDeck);
    CheckDeck(CardDeck);
    GetInt32s(kAtItemCounts, ItemCounts, kStoredItemCounts);
    CheckCounts(ItemCounts, kStoredItemCounts);
    DifficultyChangeable = GetInt32(kAtDifficultyChangeable);
    HardMode = GetInt32(kAtHardMode);
    DeckSelector = GetByte(kAtDeckSelector);  // the low byte
    if (DeckSelector < 0 || DeckSelector >= kDeckSetCount) DeckSelector = 0;
    GetBytes(kAtSrpg, srpg);
    GetBytes(kAtRoomFlags, RoomFlagCodes);
    GetBytes(kAtPunishCounts, EnemyPunishCounts);
    CheckCounts(EnemyPunishCounts);
    GetBytes(kAtOwnedCards, OwnedCardCounts);
    CheckCounts(OwnedCardCounts);
    Money = Clamped(GetInt32(kAtMoney), 0, kMoneyCap);
    ArrivalRecord.x = GetFloat(kAtPosition);
    ArrivalRecord.y = GetFloat(kAtPosition + 4);
    ArrivalRecord.z = GetFloat(kAtPosition + 8);
    SaveArrivalFacing = CheckedFacing(GetByte(kAtArrivalFacing));
    SkillPoints = Clamped(GetInt32(kAtSkillPoints), 0, kSkillPointsMax);
    SkillFragments = static_cast<std::int8_t>(Clamped<std::int32_t>(GetByte(kAtSkillFragments), 0, kFragmentsPerSkillPoint));
    GetBytes(kAtSkillLevels, SkillLevels);
    CheckSkillLevels(SkillLevels);
    GetInt32s(kAtPlayCounters, PlayCounters);
    GetBytes(kAtPlayCounterBytes, PlayCounterBytes);
    CameraYawPitch.yaw = FiniteOrZero(GetFloat(kAtCameraYaw));
    CameraYawPitch.pitch = FiniteOrZero(GetFloat(kAtCameraPitch));
    WeaponStyle = CheckedWeaponStyle(GetFloat(kAtWeaponStyle));
    ArousalGauge = Clamped(GetInt32(kAtArousalGauge), 0, kArousalGaugeFull);
    AttackAlternation = GetInt32(kAtAttackAlternation);
    GetInt32s(kAtLeftDeck, LeftDeck);
    CheckDeck(LeftDeck);
    for (std::size_t set = 0; set < EquipmentSets.size(); ++set) {
        GetInt32s(kAtEquipmentSets + kEquipmentSetBytes * set, EquipmentSets[set]);
        CheckEquipment(EquipmentSets[set]);
    }
    GetInt32s(kAtOwnedEquipment, OwnedEquipment);
    CheckEquipment(OwnedEquipment);
}

// Reads the slot's file into the image. Only a whole, playable record counts: a missing or
// short file, one whose values do not name a room the game can enter (see ImageHoldsPlayableRecord),
// or a slot out of range leaves the image all zeros, that is an empty slot.
bool ReadSlotIntoImage(int slot) {
    SaveFileBuffer.fill(0);
    const char* path = SaveSlotPath(slot);
    if (path == nullptr) return false;
    std::size_t bytesRead = 0;
    if (!ReadFileBytes(path, SaveFileBuffer.data(), kSaveSlotBytes, &bytesRead) || bytesRead < kSaveSlotBytes ||
        !ImageHoldsPlayableRecord()) {
        SaveFileBuffer.fill(0);
        return false;
    }
    return true;
}

}  // namespace

const char* SaveSlotPath(int slot) {
    static char path[32];
    if (slot < 0 || slot >= kSaveSlotCount) return nullptr;
    std::snprintf(path, sizeof path, ".\\save\\data%02d.svd", slot + 1);
    return path;
}

bool SaveGameToSlot() {
    const char* slotPath = SaveSlotPath(CurrentSaveSlot);
    if (slotPath == nullptr) return false;
    PlayStateIntoImage();
    // The slot is replaced only by a record that reached the disk whole (through data01.tmp
    // and so on, renamed over the slot).
    return WriteWholeFile(slotPath, SaveFileBuffer.data(), kSaveSlotBytes, /*createFolder=*/true);
}

bool SaveGameWithThumbnail() {
    const int slot = CurrentSaveSlot;
    const char* picturePath = SaveThumbnailPath(slot);
    if (SaveSlotPath(slot) == nullptr || picturePath == nullptr) return false;
    // Another game saving into this folder meanwhile waits, so that neither pairs its record with
    // the other's picture. Where that game holds the folder past the writes' short wait (stopped
    // in the middle of its save), this save fails at once and touches nothing.
    if (!HoldFolderLock(SaveSlotPath(slot), /*createFolders=*/true)) return false;
    // The old picture goes before the record it shows is replaced, so that a game ended between
    // the two writes leaves the new record with no picture rather than beside the old one. It is
    // set aside, not read: when the record cannot be written, the very file that stood there is
    // put back beside the old record, and a link in its place is removed unread, never copied.
    // A picture the player made read-only stays until its new one is refused (WriteSaveThumbnail).
    const bool setAside = MayReplaceGameFile(picturePath) && SetGameFileAside(picturePath);
    const bool saved = SaveGameToSlot();
    if (setAside) EndGameFileSetAside(/*putBack=*/!saved);
    if (saved) WriteSaveThumbnail(slot);
    ReleaseFolderLock();
    return saved;
}

bool LoadGameFromSlot() {
    if (!ReadSlotIntoImage(CurrentSaveSlot)) return false;
    PlayStateFromImage();
    SkillPageCountdown = 0;
    ArousalActive = 0;
    ArousalTimer = 0;
    ComboCount = 0;
    ComboIdleFrames = 0;
    PreviousWeaponStyle = WeaponModeNumber(WeaponMode::Melee);
    BuffTimer = 0;
    BuffStateB = 0;
    FieldMapCursor = {320, 352};
    return true;
}

bool ContinueFromSlot() {
    if (!LoadGameFromSlot()) return false;
    RequestScene(SceneRequestKind::ChangeRoom);
    // The facing vector stays as it is; the model goes back to its neutral turn.
    ApplyPlayerModelRotation();
    StartTransition(TransitionKind::Curtain);
    TransitionCounter = 16;
    SetArrival(ArrivalKind::AtPoint);
    ArrivalRecord.facing = SaveArrivalFacing;
    PlayerControlLock = 32;
    PlayerStatusBytes[kStatusEffectItem] = 0;
    PlayerStatusBytes[kStatusEffectTimer] = 0;
    if (PlayerHp < 1) PlayerHp = 1;
    StaggerLockTimer = 0;
    ItemInUse = -1;
    return true;
}

void LoadSaveSlotSummaries() {
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        ReadSlotIntoImage(slot);
        SaveSlotSummaries.level[slot] = GetByte(kAtLevel);
        SaveSlotSummaries.maxHp[slot] = Clamped(GetInt32(kAtMaxHp), 0, kHighestMaxHp);
        SaveSlotSummaries.area[slot] = GetInt32(kAtArea);
        SaveSlotSummaries.difficulty[slot] = GetInt32(kAtHardMode);
        SaveSlotSummaries.district7[slot] = GetByte(kAtSrpg + 7);
    }
}

void ResetSaveSlots() {
    SaveFileBuffer.fill(0);
    SaveArrivalFacing = 0;
    JumpStartFlag = 0;
}
