#pragma once
// Shared state of the enemies, bosses and combat objects: the ten enemy slots, their
// character models, the object pools, the effect-model slots and the values the hits
// write for the heroine and the HUD. Kind 0 marks a free slot everywhere.
// ResetCombatState puts everything here back to its program-start value.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "combat/enemy_states.h"
#include "combat/shot_kinds.h"
#include "platform/kit_types.h"
#include "core/value_sets.h"

// The enemy kinds, as EnemySlots.kind holds them (0 is a free slot): named after the English
// names of the enemy rows; 81 to 99 are bosses and large enemies, 121 to 135 story characters.
enum class EnemyKind : std::int32_t {
    ToySnake = 1,
    RidgeEndTile = 2,
    Kokeshi = 3,
    SpotOfAFluorescentLight = 4,
    Unnamed5 = 5,
    GreenGel = 6,
    IceGel = 7,
    GoldGel = 8,
    DaughterOfCrescent = 11,
    WanderedEvilSword = 12,
    TimeCounter = 13,
    YggdrasillFruit = 14,
    IllusionOfGreenwich = 15,
    GoldenRipper = 16,
    Nightmare = 17,
    MetalRabbit = 18,
    ElderSisterOfCrescent = 19,
    LittleDryad = 21,
    Treant = 22,
    MaikoNid = 23,
    BigWorm = 25,
    BlackWorm = 26,
    Ghost = 31,
    Unnamed32 = 32,
    Unnamed33 = 33,
    Undine = 35,
    Unnamed36 = 36,
    AvatarOfVepar = 41,
    AvatarOfDecarabia = 42,
    AvatarOfBune = 46,
    AvatarOfAmon = 47,
    FafnirMare = 50,
    OnisBarrier = 51,
    Oni = 61,
    Oni62 = 62,
    Banshee = 65,
    Unnamed66 = 66,
    Unnamed71 = 71,
    Unnamed72 = 72,
    Unnamed73 = 73,
    Unnamed74 = 74,
    Unnamed75 = 75,
    Unnamed78 = 78,
    PrincessOfCrescent = 81,
    MasterTreant = 82,
    GakutoHatsushima = 83,
    Nagi = 84,
    GlasyaLabolas = 85,
    Bune = 86,
    DarkHatsushima = 87,
    Gomory = 88,
    MugenGomory = 89,
    Tokiha = 91,
    KagariTokiyomiHime = 92,
    StoneOgreOfIzuArea = 94,
    BiggestMonsterBird = 95,
    MikoMatagi = 96,
    BigRidgeEndTileOfZazezaZodozi = 97,
    GlasyaLabolasHead = 98,
    Sitri = 99,
    KagariKomoriHime = 121,
    YoungLady = 122,
    OldMan = 123,
    Nagi124 = 124,
    Yoya = 125,
    KagariKomoriHime126 = 126,
    GakutoHatsushima127 = 127,
    Unnamed128 = 128,
    Tokiha129 = 129,
    KagariTokiyomiHime130 = 130,
    WomanWithTheInsight = 133,
    Banshee134 = 134,
    Unnamed135 = 135,
};
inline constexpr std::int32_t EnemyKindNumber(EnemyKind kind) { return static_cast<std::int32_t>(kind); }
// Kinds from here on are bosses and large enemies; from kFirstStoryCharacterKind on, story characters.
inline constexpr std::int32_t kFirstBossKind = 81;
inline constexpr std::int32_t kFirstStoryCharacterKind = 120;
// Whether an EnemySlots.kind value is the given kind.
inline constexpr bool IsEnemyKind(std::int32_t kind, EnemyKind is) { return kind == EnemyKindNumber(is); }
inline constexpr bool IsEnemyKindIn(std::int32_t kind, std::initializer_list<EnemyKind> kinds) {
    return IsValueIn(kind, kinds);
}

// The element positions of an enemy's affinity bytes, and the element a hit carries.
// 1 to 7 are the card elements; 8 and 9 are two further categories some hits are also judged
// by. Positions 10 to 17 exist in the affinity text but have no effect.
enum class ElementId : std::int32_t {
    Physical = 0,  // no element
    Fire = 1,
    Ice = 2,
    Thunder = 3,
    Wind = 4,
    Earth = 5,
    Hama = 6,  // the exorcising element
    Dark = 7,
    Unnamed8 = 8,
    Unnamed9 = 9,
};
inline constexpr std::int32_t ElementNumber(ElementId element) { return static_cast<std::int32_t>(element); }

// The race of an enemy, as its table row and EnemySlots.race hold it: it picks the race mark,
// the race name and the death effect. Named after the English class words of the rows.
enum class EnemyRaceId : std::int32_t {
    Slime = 0,  // soft bodies: no wall or slide damage
    Mugen = 1,
    Tsukumogami = 2,
    Plant = 3,
    Worm = 4,
    Beast = 5,
    Elemental = 6,
    Soul = 7,
    Fairy = 8,
    Siki = 9,
    Demihuman = 10,
    Human = 11,
    GenYoku = 12,
    GenOu = 13,
    KamiOfTheDarkness = 14,
    Kami = 15,
    LanternOfIllusion = 16,
    MachineSoldier = 17,
};
inline constexpr std::int32_t EnemyRaceNumber(EnemyRaceId race) { return static_cast<std::int32_t>(race); }
inline constexpr bool IsEnemyRace(std::int32_t race, EnemyRaceId is) { return race == EnemyRaceNumber(is); }
inline constexpr bool IsEnemyRaceIn(std::int32_t race, std::initializer_list<EnemyRaceId> races) {
    return IsValueIn(race, races);
}

inline constexpr int kEnemySlotCount = 10;
// Every live slot's attack cycle: frameCounter counts its frames, and past the last one the
// cycle steps to its next attack-table entry.
inline constexpr std::int32_t kAttackCycleFrames = 120;
inline constexpr std::int32_t kLastAttackCycleFrame = kAttackCycleFrames - 1;

// The ten enemy slots; slot 0 is the boss or main enemy.
struct EnemySlotArrays {
    template <typename T> using PerSlot = std::array<T, kEnemySlotCount>;
    PerSlot<float> x{}, y{}, z{};
    PerSlot<std::int32_t> kind{};  // EnemyKind, 0 free
    PerSlot<std::int32_t> hp{};
    PerSlot<std::int32_t> maxHp{};
    PerSlot<std::int32_t> holdTimer{};
    PerSlot<std::int32_t> attackPower{};
    PerSlot<std::int32_t> motionTimer{};
    PerSlot<std::int32_t> frameCounter{};
    PerSlot<std::int32_t> race{};  // also the icon cell and the death effect
    PerSlot<std::int32_t> hitLatch{};
    PerSlot<std::int32_t> hitFrameOffset{};
    PerSlot<std::int32_t> hidden{};
    PerSlot<std::int32_t> skillTimer{};
    PerSlot<std::int32_t> namedAttackActive{};
    PerSlot<std::int32_t> targetedTimer{};
    PerSlot<std::uint8_t> airborne{};
    PerSlot<std::uint8_t> contactHit{};  // the heroine landed on the slot
    PerSlot<std::int32_t> pendingDamage{};
    PerSlot<std::int32_t> turnCooldown{};
    PerSlot<std::uint8_t> pullTimer{};
    PerSlot<float> angle{};
    PerSlot<float> pushAngle{};
    PerSlot<float> radius{};
    PerSlot<float> height{};
    PerSlot<float> attackValues{};
    PerSlot<float> approachSpeed{};
    PerSlot<float> pushSpeed{};
    PerSlot<std::uint8_t> hitThisSwing{};
    PerSlot<std::int32_t> cardIndex{};
    PerSlot<std::array<std::uint8_t, 35>> shotHitFlags{};
    PerSlot<std::array<std::array<std::int32_t, 12>, 6>> cardQueue{};  // row 0 the cards
    PerSlot<std::array<std::uint8_t, 12>> cardLevels{};
    PerSlot<std::array<std::int32_t, 12>> attackTable{};
    PerSlot<std::uint8_t> attackUsed{};
    PerSlot<std::uint8_t> sealedThisCycle{};
    PerSlot<std::array<std::uint8_t, 20>> affinity{};
    PerSlot<std::int32_t> sealTimer{};  // also the seal marker the actor pass shows
    PerSlot<std::int32_t> flinchTimer{};
    PerSlot<std::uint8_t> storyCharacter{};
    PerSlot<std::uint8_t> attackMode{};
    PerSlot<std::uint8_t> attackIndex{};
    PerSlot<std::uint8_t> turnHold{};
    PerSlot<std::array<std::int32_t, 20>> motionFrames{};
    PerSlot<std::int32_t> exp{};
    PerSlot<std::int32_t> money{};
    PerSlot<std::int32_t> modelKind{};
    PerSlot<std::int32_t> loadedModelKind{};
    PerSlot<std::uint8_t> spawnTag{};
    PerSlot<float> dashAngle{};
    PerSlot<std::int32_t> drawValue{};  // slot 0: the attack wheel's rotation offset
};
inline EnemySlotArrays EnemySlots;
// The length in frames of one motion state of the slot (its motionFrames entry).
inline std::int32_t MotionLength(int slot, EnemyMotionState m) {
    return EnemySlots.motionFrames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(EnemyMotionNumber(m))];
}

// Character models: entries 0..9 belong to the enemy slots.
inline constexpr int kCharacterSlotCount = 22;
struct CharacterSlotArrays {
    template <typename T> using PerSlot = std::array<T, kCharacterSlotCount>;
    PerSlot<int> model{};
    PerSlot<std::int32_t> motionState{};
    PerSlot<float> yaw{};
    PerSlot<float> verticalSpeed{};
    PerSlot<std::int32_t> motionAttach{};
    PerSlot<float> motionTime{};
    PerSlot<std::int32_t> prevMotionAttach{};
    PerSlot<float> prevMotionTime{};
    PerSlot<float> blendRate{};
    PerSlot<std::int32_t> subState{};
};
inline CharacterSlotArrays MakeEmptyCharacterSlots() {
    CharacterSlotArrays s;
    s.model.fill(-1);
    s.motionAttach.fill(-1);
    s.prevMotionAttach.fill(-1);
    return s;
}
inline CharacterSlotArrays CharacterSlots = MakeEmptyCharacterSlots();

struct CharacterTransformArrays {
    std::array<Vec3, kEnemySlotCount> position{};
    std::array<Vec3, kEnemySlotCount> walkDirection{};
};
inline CharacterTransformArrays CharacterTransforms;

// Shots: 30 used, room for 35.
inline constexpr int kShotSlots = 30;
struct ShotPoolArrays {
    template <typename T> using PerSlot = std::array<T, 35>;
    PerSlot<std::int32_t> kind{};  // ShotKind, 0 free
    PerSlot<std::int32_t> power{};
    PerSlot<std::int32_t> extra{};
    PerSlot<float> life{};
    PerSlot<float> hitRadius{};
    PerSlot<std::int32_t> card{};
    PerSlot<std::int32_t> serial{};
    PerSlot<std::int32_t> aux{};
    PerSlot<float> x{}, y{}, z{};
    PerSlot<float> angle{};
    PerSlot<float> pitch{};
    PerSlot<float> vx{}, vy{}, vz{};
    PerSlot<float> spread{};
    PerSlot<std::uint8_t> heroineTouched{};
    PerSlot<std::int32_t> depthBucket{};
    PerSlot<std::uint8_t> drawnThisFrame{};
};
inline ShotPoolArrays ShotPool;
// Whether shot slot s holds the given kind; setting ShotKind::Free ends the shot.
inline bool ShotKindIs(int s, ShotKind kind) { return IsShotKind(ShotPool.kind[s], kind); }
inline void SetShotKind(int s, ShotKind kind) { ShotPool.kind[s] = ShotKindNumber(kind); }
inline std::int32_t ShotSerialCounter = 0;
inline std::int32_t LastBowCard = 0;
inline std::int32_t BurstFollowUpCard = 0;

// Enemy bullets: 120 used, room for 125.
inline constexpr int kBulletSlots = 120;
struct BulletPoolArrays {
    template <typename T> using PerSlot = std::array<T, 125>;
    PerSlot<std::int32_t> kind{};
    PerSlot<std::int32_t> life{};
    PerSlot<std::int32_t> damage{};
    PerSlot<std::int32_t> subKind{};
    PerSlot<std::int32_t> timer{};
    PerSlot<std::int32_t> angle2{};
    PerSlot<float> x{}, y{}, z{};
    PerSlot<float> vx{}, vy{}, vz{};
    PerSlot<std::int32_t> shotDown{};
    PerSlot<std::int32_t> depthBucket{};
    PerSlot<std::uint8_t> drawnThisFrame{};
};
inline BulletPoolArrays BulletPool;

inline constexpr int kMarkerSlots = 30;
struct MarkerPoolArrays {
    std::array<std::int32_t, kMarkerSlots> kind{};
    std::array<std::int32_t, kMarkerSlots> age{};
    std::array<float, kMarkerSlots> x{}, y{}, z{};
};
inline MarkerPoolArrays MarkerPool;

inline constexpr int kDropSlots = 50;
struct DropPoolArrays {
    std::array<std::int32_t, kDropSlots> kind{};  // 1, 2 coins; 11, 12 fragments; 21, 22 boxes
    std::array<std::int32_t, kDropSlots> frame{};  // spin counter 0..15
    std::array<std::int32_t, kDropSlots> item{};
    std::array<float, kDropSlots> x{}, y{}, z{};
    std::array<float, kDropSlots> vx{}, vy{}, vz{};
};
inline DropPoolArrays DropPool;

inline constexpr int kParticleSlots = 50;
struct ParticlePoolArrays {
    std::array<std::int32_t, kParticleSlots> kind{};
    std::array<std::int32_t, kParticleSlots> age{};
    std::array<float, kParticleSlots> x{}, y{}, z{};
    std::array<float, kParticleSlots> vx{}, vy{}, vz{};
    std::array<std::int32_t, kParticleSlots> depthBucket{};
    std::array<std::uint8_t, kParticleSlots> drawnThisFrame{};
};
inline ParticlePoolArrays ParticlePool;

inline constexpr int kChainSlots = 16;
inline constexpr int kChainPoints = 20;
inline constexpr int kChainTip = kChainPoints - 1;  // the link at the free end; link 0 is at her hand
// What a chain slot is doing, as ChainPoolArrays.kind holds it.
enum class ChainKind : std::int32_t {
    Free = 0,
    ThrowAtEnemy = 2,   // thrown at its bound enemy
    ThrowAtBullet = 3,  // thrown at a bullet the aim ray shot down
    Collapsing = 9,     // pulled back into the hand
    HookedEnemy = 11,
    HookedBullet = 13,
    Idle = 40,      // floating above the playable character; the only kind a new chain takes over
    Released = 59,  // no motion of its own; ends with its timer
};
inline constexpr std::int32_t ChainKindNumber(ChainKind kind) { return static_cast<std::int32_t>(kind); }
inline constexpr bool IsChainKind(std::int32_t kind, ChainKind is) { return kind == ChainKindNumber(is); }
struct ChainPoint {
    Vec3 position, velocity, angles;
    std::array<Vec3, 4> ribbon{};
};
struct ChainPoolArrays {
    std::array<std::int32_t, kChainSlots> kind{};
    std::array<std::int32_t, kChainSlots> timer{};
    std::array<std::int32_t, kChainSlots> startFrame{};
    std::array<std::int32_t, kChainSlots> boundEnemy{};
    std::array<std::int32_t, kChainSlots> boundBullet{};
    std::array<Vec3, kChainSlots> anchor{};
    std::array<std::array<ChainPoint, kChainPoints>, kChainSlots> points{};
};
inline ChainPoolArrays ChainPool;

// Effect-model slots 0..10 (slot 10 holds the door model).
inline constexpr int kEffectModelSlots = 11;
struct EffectModelSlotArrays {
    template <typename T> using PerSlot = std::array<T, kEffectModelSlots>;
    PerSlot<std::int32_t> state{};  // the active kind, 0 not active
    PerSlot<std::int32_t> kind{};   // the kind whose model the slot holds
    PerSlot<int> model{};
    PerSlot<std::int32_t> motion{};
    PerSlot<std::int32_t> anim{};
    PerSlot<float> animTime{};
    PerSlot<std::int32_t> prevAnim{};
    PerSlot<float> prevAnimTime{};
    PerSlot<float> blend{};
    PerSlot<std::uint8_t> hold{};
    PerSlot<Vec3> position{};
};
inline EffectModelSlotArrays MakeEmptyEffectModelSlots() {
    EffectModelSlotArrays s;
    s.model.fill(-1);
    s.anim.fill(-1);
    s.prevAnim.fill(-1);
    return s;
}
inline EffectModelSlotArrays EffectModelSlots = MakeEmptyEffectModelSlots();

// Values the hits write for the heroine, the HUD and the frame.
struct CardHitResultData {
    std::int32_t effectCode = 0;  // 1 to 3 a lift or push, a CardId number, or minus one for its particle
    std::int32_t fired = 0;
    std::int32_t damageAmount = 0;
    std::int32_t effectiveness = 0;  // 1 weak, -1 resisted, -2 null, -3 absorbed
    std::int32_t cardValue = 0;
};
inline CardHitResultData CardHitResult;
inline std::int32_t FieldEffect = 0;
inline std::int32_t FieldEffectTimer = 0;
inline std::int32_t HitScore = 0;
inline std::int8_t PoolSoundGuard = 0;
inline std::array<std::int32_t, 4> SkillUseCounters{};
inline const char* TargetNameJp = "";
inline const char* TargetNameEn = "";
inline std::uint8_t NextSpawnTag = 0;
inline std::int8_t AttackCountOverride = 0;
inline Vec3 EnemyTargetPoint;
struct AimRayData {
    Vec3 nearPoint, farPoint;
};
inline AimRayData AimRay;

inline void ResetCombatState() {
    EnemySlots = {};
    CharacterSlots = MakeEmptyCharacterSlots();
    CharacterTransforms = {};
    ShotPool = {};
    ShotSerialCounter = 0;
    LastBowCard = 0;
    BurstFollowUpCard = 0;
    BulletPool = {};
    MarkerPool = {};
    DropPool = {};
    ParticlePool = {};
    ChainPool = {};
    EffectModelSlots = MakeEmptyEffectModelSlots();
    CardHitResult = {};
    FieldEffect = 0;
    FieldEffectTimer = 0;
    HitScore = 0;
    PoolSoundGuard = 0;
    SkillUseCounters = {};
    TargetNameJp = "";
    TargetNameEn = "";
    NextSpawnTag = 0;
    AttackCountOverride = 0;
    EnemyTargetPoint = {};
    AimRay = {};
}
