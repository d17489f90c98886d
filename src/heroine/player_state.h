#pragma once
// Shared state of the playable characters: the player record, her stats, combat values,
// lock-on and the per-frame counters of her control routines.
// ResetPlayerState puts everything here back to its program-start value.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "heroine/guard_modes.h"
#include "heroine/player_state_id.h"
#include "platform/kit_types.h"
#include "core/value_sets.h"

// The one record of the playable character.
struct PlayerRecordData {
    Vec3 position;  // the feet
    Vec3 facing{0.0f, 0.0f, -1.0f};
    std::array<float, 3> controlFloats{};  // the second character's saved facing
    float modelYaw = 0.0f;
    int model = -1;
    int shadowImage = -1;
    std::int32_t pl_State = 0;  // a PlayerStateId, stored as its number
    std::int32_t sub = 0;
    float verticalSpeed = 0.0f;  // positive upward
    std::int32_t motionAttach = -1;
    float motionTime = 0.0f;
    std::int32_t prevMotionAttach = -1;
    float prevMotionTime = 0.0f;
    float motionBlend = 1.0f;
    std::int32_t materialCount = 0;
    int ribbonModel = -1;
    int bowModelA = -1;
    int buki2Model = -1;
    int handModel = -1;
    int wazaModel = -1;
    int buki3Model = -1;
    int buki4Model = -1;
    int bowModelB = -1;
};
inline PlayerRecordData PlayerRecord;
static_assert(std::is_same_v<std::underlying_type_t<PlayerStateId>, decltype(PlayerRecordData::pl_State)>);
inline PlayerStateId CurrentPlayerState() { return static_cast<PlayerStateId>(PlayerRecord.pl_State); }
inline bool PlayerStateIs(PlayerStateId state) { return PlayerRecord.pl_State == StateNumber(state); }
inline void SetPlayerState(PlayerStateId state) { PlayerRecord.pl_State = StateNumber(state); }
inline std::int32_t pltime = 0;  // frames LEFT in the current pl_State
// Who the player controls, as PlayableCharacter holds it. The second and third characters
// are those of editor-made areas.
enum class PlayableCharacterKind : std::uint8_t {
    Heroine = 1,
    SecondCharacter = 5,  // the one with the wire
    ThirdCharacter = 10,
};
inline constexpr std::uint8_t PlayableCharacterNumber(PlayableCharacterKind kind) {
    return static_cast<std::uint8_t>(kind);
}
inline constexpr bool IsPlayableCharacter(std::int32_t character, PlayableCharacterKind is) {
    return character == PlayableCharacterNumber(is);
}
inline std::uint8_t PlayableCharacter = 1;  // PlayableCharacterKind
inline Vec3 PlayerFramePosition;  // the heroine's position published for this frame
inline Vec3 PositionScratch;      // her position at the start of the frame
inline std::int32_t ahhb = 0;     // heading in whole degrees
inline std::int32_t PlayerTargetHeading = 0;
inline std::int32_t PlayerTurnHeading = 0;
inline std::int32_t PlayerHeadingLatched = 0;
inline float TargetAngle = 0.0f;
inline std::int8_t PlayerDirectionCode = 0;

// The heroine's weapon style, as WeaponStyle holds it. Card style is taken in the air and
// only with the card-style item.
enum class WeaponMode : std::int8_t {
    Melee = 0,
    Bow = 1,
    CardStyle = 2,  // thrown cards, card strikes, card wave, card collect
};
inline constexpr std::int8_t WeaponModeNumber(WeaponMode mode) { return static_cast<std::int8_t>(mode); }
inline constexpr bool IsWeaponMode(std::int32_t style, WeaponMode is) { return style == WeaponModeNumber(is); }

inline std::int8_t WeaponStyle = 0;          // WeaponMode
inline std::int8_t PreviousWeaponStyle = 0;  // the style to return to from card style
inline bool WeaponStyleIs(WeaponMode mode) { return WeaponStyle == WeaponModeNumber(mode); }
inline std::uint8_t BattleStance = 0;
inline std::int32_t AttackAlternation = 0;
// [0] normal element, [1] its companion, [2] enhanced element, [3] its companion,
// [4] ComboThreshold.
inline std::array<std::int32_t, 5> WeaponParams{};

// Stats.
inline std::int32_t PlayerHp = 0;
inline std::int32_t PlayerMaxHp = 0;
inline std::int8_t PlayerStr = 0;
inline std::int8_t PlayerMag = 0;
inline std::int32_t PlayerExp = 0;
inline std::int8_t PlayerLevel = 0;
inline constexpr std::int32_t kMaxPlayerLevel = 50;  // the level-up stops here
inline std::int32_t PlayerPoints = 0;
inline std::int32_t PlayerPointsMax = 0;
inline std::int32_t PlayerDamage = 0;
// Bytes of her status, by the indices below: the costume variant, the extra jumps and air
// hovers of the current jump, and the consumable whose effect lasts (the status code, a
// ConsumableId) with its timer.
inline std::array<std::int8_t, 8> PlayerStatusBytes{};
inline constexpr int kStatusSpare = 0;        // cleared with the costume; nothing reads it
inline constexpr int kStatusCostume = 1;      // the costume variant, saved with the game
inline constexpr int kStatusExtraJumps = 2;   // extra jumps of the current jump, at most 99
inline constexpr int kStatusHoversUsed = 3;   // air hovers used in the current jump
inline constexpr int kStatusEffectItem = 4;   // the consumable whose effect lasts, 0 none
inline constexpr int kStatusEffectTimer = 5;  // its frames left (read as an unsigned byte)
inline std::int8_t BuffTimer = 0;
inline std::int8_t BuffStateB = 0;

// Lock-on.
inline std::int32_t LockOnTarget = -1;  // enemy slot, -1 none

// Melee, bow, Arousal, combo.
inline std::int8_t MeleeHitMode = 0;  // a GuardMode, stored as its number
// The live move by its name; setting GuardMode::None ends it.
inline GuardMode CurrentGuardMode() { return static_cast<GuardMode>(MeleeHitMode); }
inline void SetGuardMode(GuardMode mode) { MeleeHitMode = GuardModeNumber(mode); }
inline std::int32_t MeleeHitTimer = 0;
inline Vec3 PlayerAttackPoint;
inline std::int32_t MeleeCharge = 0;
inline std::int8_t ThrustCount = 0;
inline std::int8_t ThrustBudget = 0;
inline std::int32_t BowCharge = 0;
inline std::int32_t ArousalActive = 0;
inline std::int32_t ArousalTimer = 0;
inline std::int32_t ArousalGauge = 0;  // 0..kArousalGaugeFull, filled by hits
inline constexpr std::int32_t kArousalGaugeFull = 100;
inline std::int32_t ComboCount = 0;
inline std::int32_t ComboIdleFrames = 0;

// Hits taken and per-frame countdowns.
inline float KnockbackAngle = 0.0f;
inline float KnockbackSpeed = 0.0f;
inline std::int32_t StaggerGauge = 0;
inline std::int8_t StaggerLatched = 0;
inline std::int32_t StaggerLockTimer = 0;
inline std::int32_t PlayerHitReactionKind = 0;
inline std::int32_t GuardBreakFrames = 0;
inline std::int32_t PlayerControlLock = 0;
inline std::int32_t InvulnerableTimer = 0;
inline std::int8_t DodgeCooldown = 0;
inline std::int32_t AttackSuppressFrames = 0;
inline std::int8_t WallKickPushFrames = 0;
inline std::int32_t WallKickHeading = 0;
inline std::uint8_t JumpRising = 0;
inline std::uint8_t AirDashUsed = 0;
inline std::uint8_t LandingSpinArmed = 0;
inline std::int8_t RunStepFrames = 0;
inline float ModelSpinAngle = 0.0f;
inline float ModelFlipAngle = 0.0f;
inline Vec3 ActionSlideVector;
inline Vec3 GroundFacing;
inline float keyx = 0.0f, keyy = 0.0f, keyz = 0.0f;
struct MoveBasisData {
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Vec3 zoneEye{0.0f, 0.0f, 1.0f};
};
inline MoveBasisData MoveBasis;
inline std::int32_t PlayerMeshShowTimer = 0;

struct PullStateData {
    std::int8_t counter = 0;
    std::int8_t lock = 0;
    std::int8_t heightFlag = 0;
    Vec3 PullTarget;
};
inline PullStateData PullState;

// Second playable character: the wire.
inline std::int32_t WireTargetState = 0;
inline std::int32_t WireTimer = 0;

// Touch rules.
inline std::int32_t TouchedObjectCode = -1;  // TouchCode, -1 none
inline std::int32_t TouchedObjectRow = -1;

// Swing trail and Wish ring.
struct SwingTrailData {
    std::int8_t active = 0;
    std::int32_t lastIndex = 0;
    std::array<std::int32_t, 10> timer{};
    std::array<Vec3, 10> point{};
};
inline SwingTrailData SwingTrail;
// The wish's ring: step 0 ready, 1 and up its growth (one step every five frames), -1 resting
// until its counter comes back up to 0.
struct WishRingData {
    std::int32_t step = 0;
    std::int32_t counter = 0;
    float radius = 0.0f;
};
inline WishRingData WishRing;

// Card deck working values (the decks themselves live with the inventory).
struct CardPasteWindowData {
    std::int32_t timer = 0;
    std::int32_t slot = 0;
};
inline CardPasteWindowData CardPasteWindow;
struct CardCollectData {
    std::int32_t stepTimer = 0;
    std::int32_t count = 0;
    std::int32_t carried = 0;
    std::array<std::int32_t, 10> collected{};
    std::array<std::int32_t, 10> released{};
};
inline CardCollectData CardCollect;
inline std::int32_t ActiveDeckSlot = 0;
inline std::int8_t DeckReloadCooldown = 0;
inline std::int8_t AirCardCooldown = 0;
inline std::int8_t CardStrikeWindow = 0;

// Model attachments: per slot a bone frame, offsets and rotations (half turns).
inline constexpr int kAttachmentSlots = 9;
struct AttachmentParamsArrays {
    std::array<std::int32_t, kAttachmentSlots> boneFrame{};
    std::array<float, kAttachmentSlots> x{}, y{}, z{};
    std::array<float, kAttachmentSlots> ha{}, hb{}, hc{};
};
inline AttachmentParamsArrays AttachmentParams;
inline std::array<Mat4, 7> AttachmentMatrices{};
inline Mat4 FrameLocalWorldMatrix;
inline constexpr int kPlayerMaterialSlots = 64;
inline std::array<std::int8_t, kPlayerMaterialSlots> PlayerMaterialClass{};
inline std::array<std::int8_t, 14> PlayerMeshSlots{};
inline std::array<std::int8_t, 64> PlayerGlowMeshClass{};
// The face textures of the heroine model, as PlayerFaceKind holds them.
enum class PlayerFace : std::int8_t {
    None = 0,
    Melee = 1,   // mtx2.png, worn in melee style
    Ranged = 2,  // mtx2b.png, worn in the other styles
};
inline constexpr std::int8_t PlayerFaceNumber(PlayerFace face) { return static_cast<std::int8_t>(face); }
inline constexpr bool IsPlayerFace(std::int32_t face, PlayerFace is) { return face == PlayerFaceNumber(is); }
inline constexpr bool IsPlayerFaceIn(std::int32_t face, std::initializer_list<PlayerFace> faces) {
    return IsValueIn(face, faces);
}
inline std::int8_t PlayerFaceKind = 0;  // a PlayerFace, stored as its number
inline int PlayerFaceImage = -1;
inline int PlayerPointLight = -1;

inline void ResetPlayerState() {
    PlayerRecord = {};
    pltime = 0;
    PlayableCharacter = PlayableCharacterNumber(PlayableCharacterKind::Heroine);
    PlayerFramePosition = {};
    PositionScratch = {};
    ahhb = 0;
    PlayerTargetHeading = 0;
    PlayerTurnHeading = 0;
    PlayerHeadingLatched = 0;
    TargetAngle = 0.0f;
    PlayerDirectionCode = 0;
    WeaponStyle = WeaponModeNumber(WeaponMode::Melee);
    PreviousWeaponStyle = WeaponModeNumber(WeaponMode::Melee);
    BattleStance = 0;
    AttackAlternation = 0;
    WeaponParams = {};
    PlayerHp = 0;
    PlayerMaxHp = 0;
    PlayerStr = 0;
    PlayerMag = 0;
    PlayerExp = 0;
    PlayerLevel = 0;
    PlayerPoints = 0;
    PlayerPointsMax = 0;
    PlayerDamage = 0;
    PlayerStatusBytes = {};
    BuffTimer = 0;
    BuffStateB = 0;
    LockOnTarget = -1;
    MeleeHitMode = 0;
    MeleeHitTimer = 0;
    PlayerAttackPoint = {};
    MeleeCharge = 0;
    ThrustCount = 0;
    ThrustBudget = 0;
    BowCharge = 0;
    ArousalActive = 0;
    ArousalTimer = 0;
    ArousalGauge = 0;
    ComboCount = 0;
    ComboIdleFrames = 0;
    KnockbackAngle = 0.0f;
    KnockbackSpeed = 0.0f;
    StaggerGauge = 0;
    StaggerLatched = 0;
    StaggerLockTimer = 0;
    PlayerHitReactionKind = 0;
    GuardBreakFrames = 0;
    PlayerControlLock = 0;
    InvulnerableTimer = 0;
    DodgeCooldown = 0;
    AttackSuppressFrames = 0;
    WallKickPushFrames = 0;
    WallKickHeading = 0;
    JumpRising = 0;
    AirDashUsed = 0;
    LandingSpinArmed = 0;
    RunStepFrames = 0;
    ModelSpinAngle = 0.0f;
    ModelFlipAngle = 0.0f;
    ActionSlideVector = {};
    GroundFacing = {};
    keyx = keyy = keyz = 0.0f;
    MoveBasis = {};
    PlayerMeshShowTimer = 0;
    PullState = {};
    WireTargetState = 0;
    WireTimer = 0;
    TouchedObjectCode = -1;
    TouchedObjectRow = -1;
    SwingTrail = {};
    WishRing = {};
    CardPasteWindow = {};
    CardCollect = {};
    ActiveDeckSlot = 0;
    DeckReloadCooldown = 0;
    AirCardCooldown = 0;
    CardStrikeWindow = 0;
    AttachmentParams = {};
    AttachmentMatrices = {};
    FrameLocalWorldMatrix = {};
    PlayerMaterialClass = {};
    PlayerMeshSlots = {};
    PlayerGlowMeshClass = {};
    PlayerFaceKind = 0;
    PlayerFaceImage = -1;
    PlayerPointLight = -1;
}
