#pragma once
// Shared state of the frame loop, input, sound requests, cameras, drawing and HUD.
// Every value lives for the whole run; ResetFrameState puts all of it back to its
// program-start value (tests call it in SetUp).
#include <array>
#include <cstdint>

#include "core/sound_ids.h"
#include "core/transition_kind.h"
#include "platform/kit_types.h"

// The game's screen, in pixels; every 2D position is on it.
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

// ---------------------------------------------------------------------------
// Request words, served once at the end of the frame (the last writer wins).
// ---------------------------------------------------------------------------
// What the end of the frame serves. Written by the exits, the prompts, the pause menu, the
// field map, the saves, the title, bullet captures and the heroine's defeat.
enum class SceneRequestKind : std::int8_t {
    None = 0,
    ChangeRoom = 1,
    ExitToFieldMap = 5,
    LeaveArea = 6,
    Quit = 21,
};
inline std::int8_t SceneRequest = 0;  // a SceneRequestKind, stored as its number
inline bool SceneRequestIs(SceneRequestKind kind) { return SceneRequest == static_cast<std::int8_t>(kind); }
inline void RequestScene(SceneRequestKind kind) { SceneRequest = static_cast<std::int8_t>(kind); }
inline std::int32_t SoundEffectRequest = 0;  // base sound 1..59
inline std::int32_t SoundIdRequest = 0;      // on-demand sound, 100 and up
inline void RequestSound(BaseSoundId sound) { SoundEffectRequest = SoundNumber(sound); }
inline void RequestSound(SoundId sound) { SoundIdRequest = SoundNumber(sound); }
// The music tracks of MusicTrackTable (core/music_tracks_table.cpp), named after their files.
enum class MusicTrackId : std::int32_t {
    Siren = 1,
    Shuuren = 2,
    Hyakki = 3,
    Seiten = 4,
    Houkago = 5,
    Mangetu = 6,
    Mugenjyou = 7,
    Ayasii = 8,
    Kibounomati = 9,
    Kaikou2 = 10,
    Boss01 = 11,
    Boss02 = 12,
    Raimei2 = 13,
    Mititarita2 = 14,
    Oumafuuin = 15,
    Shougatu = 16,
    Boss03 = 17,
    Kakenukete = 18,
    Maou = 21,
    Jinari = 22,
    Wind = 23,
    Seirei16 = 25,
    Mura1 = 27,
    Igame = 50,
    Kawase = 51,
    Nemune = 52,
    Kazan = 56,
    JMugen = 60,
    Winwintime = 61,
    Genou = 62,
};
inline std::int32_t BgmRequest = 0;          // MusicTrackId wanted
inline void RequestMusic(MusicTrackId track) { BgmRequest = static_cast<std::int32_t>(track); }
inline std::int32_t BgmPlaying = 0;          // MusicTrackId last switched to
inline std::int8_t TransitionType = 0;  // a TransitionKind, stored as its number
inline bool TransitionIs(TransitionKind kind) { return TransitionType == TransitionNumber(kind); }
inline void StartTransition(TransitionKind kind) { TransitionType = TransitionNumber(kind); }
inline std::int8_t TransitionCounter = 0;
inline std::int8_t CapturedTransitionType = 0;  // the capture kind the next room opens from
inline std::int8_t BlackScreenFlag = 0;
inline std::int8_t AfterEventAction = 0;  // 7 keeps the screen black after the event

// ---------------------------------------------------------------------------
// Page bytes (the pages run while PageOpen is 1).
// ---------------------------------------------------------------------------
inline std::int8_t PageOpen = 0;
// The pages the page driver runs, by the number CurrentPageId holds. The order matters in
// places: the pages from FieldMap on hide the HUD, those from Title on draw the title picture.
enum class PageId : std::int8_t {
    PauseMenu = 0,
    DeckView = 1,
    Equipment = 2,
    EnemyLibrary = 3,
    SkillPoints = 5,
    Configuration = 6,
    Save = 7,
    LoadFromPause = 8,
    PadManual = 11,
    ItemUse = 20,
    CardChoice = 21,
    CardShop = 22,
    ShopCounter = 23,
    MessageBacklog = 24,
    ItemShop = 25,
    EquipmentShop = 26,
    MissionChest = 29,
    Continue = 35,
    Pond = 36,
    EditorModeSelect = 40,  // the editor pages are 40..49
    EditorBoxes = 41,
    EditorGrid = 42,
    EditorPieces = 43,
    EditorObjects = 44,
    EditorEventFile = 46,
    EditorEventText = 47,
    EditorLast = 49,
    FieldMap = 50,
    Title = 60,
    NewGame = 61,
    ScreenMode = 63,
    LoadFromTitle = 68,
    PadAssignment = 70,
};
inline std::int8_t CurrentPageId = 0;  // a PageId, stored as its number
inline constexpr std::int8_t PageNumber(PageId page) { return static_cast<std::int8_t>(page); }
inline bool PageIs(PageId page) { return CurrentPageId == PageNumber(page); }
inline bool PageIn(PageId first, PageId last) {
    return CurrentPageId >= PageNumber(first) && CurrentPageId <= PageNumber(last);
}
inline void ShowPage(PageId page) { CurrentPageId = PageNumber(page); }
inline std::int8_t PageStep = 0;
inline std::int8_t PageCursor = 0;
inline std::int8_t PageAuxA = 0;  // on the editor pages: the fixed editor view
inline std::int8_t PageAuxB = 0;
inline std::int8_t PageAuxC = 0;

// ---------------------------------------------------------------------------
// Field keys, cooldowns, developer overlay, demo.
// ---------------------------------------------------------------------------
inline std::int8_t PauseFlag = 0;
inline std::int32_t InputCooldown = 0;
inline std::int32_t TriggerCooldown = 0;
inline std::int8_t SkillPageCountdown = 0;
// What the developer overlay shows; a hot key steps through them while developer mode is on.
enum class DebugOverlay : std::uint8_t {
    Off = 0,
    Readouts = 1,
    Panel = 2,
    AccessoryPage = 3,
    MaterialPage = 4,
    MeshPage = 5,
};
inline std::uint8_t DebugOverlayMode = 0;  // a DebugOverlay, stored as its number
inline bool DebugOverlayIs(DebugOverlay overlay) { return DebugOverlayMode == static_cast<std::uint8_t>(overlay); }
inline bool DebugOverlayOn() { return DebugOverlayMode != 0; }
inline void SetDebugOverlay(DebugOverlay overlay) { DebugOverlayMode = static_cast<std::uint8_t>(overlay); }
inline std::int8_t PlayerMeshIndex = 0;

struct DemoStateRecord {
    std::int8_t demoOn = 0;
    std::int32_t demoCycle = 0;  // 0..499
    std::int32_t demotim = 0;    // demo phase timer
};
inline DemoStateRecord DemoState;
inline std::array<std::int32_t, 2> DemoCursorDrift{};
inline std::array<std::int32_t, 2> DemoHeldDirection{};
inline std::array<std::int32_t, 2> DemoLastDirection{};

// Shop stock: list 0 cards (0 empty), list 1 consumables (-1 empty), list 2 equipment (0 empty).
inline std::array<std::array<std::int32_t, 20>, 3> ShopStock{};

// ---------------------------------------------------------------------------
// The frame loop's own state.
// ---------------------------------------------------------------------------
inline std::uint32_t LastFrameTick = 0;
struct FrameSkipRecord {
    std::int8_t skipFlag = 0;    // 1: this frame draws no 3D and is not presented
    std::int8_t skipBudget = 0;  // grows by 4 while the rate is low, drains by 1 every 2 frames
};
inline FrameSkipRecord FrameSkip;
inline std::int32_t MeasuredFps = 0;   // frames in the last completed period of over 1000 ms
inline std::int32_t FpsThreshold = 40;

struct HintRotationRecord {
    std::int8_t index = 0;
    std::int32_t counter = 0;
};
inline HintRotationRecord HintRotation;

struct MouseStateRecord {
    std::int32_t buttons = -1;  // -1 none, 1 left, 2 right (right wins)
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t click = 0;  // result of the last DrawButtonWithMouse
};
inline MouseStateRecord MouseState;

inline float ViewHeading = 0.0f;  // camera yaw in degrees + 90, below 360

inline int GameFont = -1;
inline int CursorImage = -1;
inline int FireflyImage = -1;
inline int SparkImage = -1;
inline int BackgroundImage = -1;
inline std::uint8_t LoadedBackgroundId = 255;  // 255: none loaded

// Frame counters advanced by the frame drawing.
inline float FramePhase = 0.0f;  // 0..59
inline std::int32_t AnimFrame = 0;  // 0..3
inline std::int8_t AnimSubCounter = 0;  // 0..5
inline std::int32_t HpGaugeCycle = 0;  // 0..319
inline float CameraRelativeHeading = 0.0f;

struct BattleTimerRecord {
    std::int8_t frames = 0;     // 0..59
    std::int32_t seconds = 0;   // 0..999
};
inline BattleTimerRecord BattleTimer;

// ---------------------------------------------------------------------------
// Input settings (moved by the configuration file) and the per-frame input summary.
// ---------------------------------------------------------------------------
inline std::array<std::int8_t, 19> KeyCodeTable{};
inline std::int8_t ScreenModeSetting = 0;  // 0 windowed, 1 full screen, 2 full screen scaled
// The game functions a pad code can be bound to, as PadAssignment and PadFunctionHeld are indexed
// (0 and the numbers not named here bind nothing the game reads).
enum class GameFunctionId : std::int8_t {
    Wish = 1,
    Attack = 2,
    Jump = 3,
    Avoid = 4,
    Change = 5,
    LockOn = 6,
    Card = 7,
    Arousal = 8,
    Pause = 9,
    LeftDeck = 20,
    RightDeck = 21,
    Menu = 22,
    Reverse = 23,
    Camera = 24,
    SecondCamera = 25,
};
inline constexpr int GameFunctionNumber(GameFunctionId function) { return static_cast<int>(function); }
inline std::array<std::int8_t, 30> PadAssignment{};  // GameFunctionId -> PadCode
inline std::array<std::int8_t, 30> PadOptions{};     // [0] pad off, [29] pad type

// The numeric-keypad directions: of the stick or keys (InputCodes[kInputHorizontal] left and
// right, InputCodes[kInputVertical] up and down) and of facings in the world (8 toward +z, 2 toward -z, 4 toward
// -x, 6 toward +x).
enum class DirectionCode : std::int8_t {
    None = 0,
    Down = 2,
    Left = 4,
    Right = 6,
    Up = 8,
};
inline constexpr std::int8_t DirectionNumber(DirectionCode d) { return static_cast<std::int8_t>(d); }
inline std::array<std::int8_t, 14> InputCodes{};
// The entries of InputCodes, written by the poll each frame.
inline constexpr int kInputHorizontal = 0;        // stick or keys: DirectionCode Left / Right
inline constexpr int kInputVertical = 1;          // stick or keys: DirectionCode Up / Down
inline constexpr int kInputButton = 2;            // the button code of the frame (input_poll.h)
inline constexpr int kInputDeck = 3;              // the deck code of a deck key (5 or 23), 0 none
inline constexpr int kInputDeckKeys = 4;          // deck keys held this frame (two: the camera button)
inline constexpr int kInputMouseButton = 5;       // kMouseButtonNone / Left / Right
inline constexpr int kInputLeftRamp = 6;          // climbs to 8 while the left button is held
inline constexpr int kInputRightRamp = 7;         // climbs to 8 while the right button is held
inline constexpr int kInputPadHorizontal = 10;    // the pad's second direction source
inline constexpr int kInputPadVertical = 11;
inline constexpr int kInputCameraHorizontal = 12; // the pad's camera stick
inline constexpr int kInputCameraVertical = 13;
// Whether an entry of InputCodes holds that direction.
inline bool InputCodeIs(int entry, DirectionCode d) { return InputCodes[entry] == DirectionNumber(d); }
inline void SetInputCode(int entry, DirectionCode d) { InputCodes[entry] = DirectionNumber(d); }
// Values of InputCodes[kInputMouseButton].
inline constexpr std::int8_t kMouseButtonNone = -1;
inline constexpr std::int8_t kMouseButtonLeft = 1;
inline constexpr std::int8_t kMouseButtonRight = 2;
// Whether the stick or keys point that way this frame (left and right in kInputHorizontal, up
// and down in kInputVertical).
inline bool DirectionHeld(DirectionCode d) {
    const bool across = d == DirectionCode::Left || d == DirectionCode::Right;
    return InputCodeIs(across ? kInputHorizontal : kInputVertical, d);
}
// The same of the stick or keys or of the pad's second direction source.
inline bool DirectionHeldOnEither(DirectionCode d) {
    const bool across = d == DirectionCode::Left || d == DirectionCode::Right;
    return DirectionHeld(d) || InputCodeIs(across ? kInputPadHorizontal : kInputPadVertical, d);
}
inline std::array<std::int8_t, 30> PadCodeHeld{};
inline std::array<std::int8_t, 30> PadFunctionHeld{};
inline std::array<std::int8_t, 30> ActionState{};  // 0 up, 1 pressed, 2 held, -3 released
inline std::array<std::int8_t, 30> ActionHoldFrames{};
struct MoveInputRecord {
    float heading = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};
inline MoveInputRecord MoveInput;
inline std::int8_t MoveDirH = 0;
inline std::int8_t MoveDirV = 0;
inline std::array<std::int8_t, 2> JumpDirectionCodes{};
struct ReticleRecord {
    std::int32_t x = 0, y = 0, prevX = 0, prevY = 0;
};
inline ReticleRecord Reticle;
inline std::int8_t RayCueEnabled = 0;
inline std::int8_t RayCuePlayed = 0;

// ---------------------------------------------------------------------------
// Cameras.
// ---------------------------------------------------------------------------
struct CameraYawPitchRecord {
    float yaw = 4.71238898f;  // 3π/2
    float pitch = 0.0f;
};
inline CameraYawPitchRecord CameraYawPitch;
inline Vec3 CameraPosition;
inline Vec3 CameraTarget;
inline float CameraDistance = 500.0f;
inline float CameraDistanceTarget = 500.0f;
inline float CameraDistanceBase = 500.0f;
inline std::int32_t CameraDistanceTimer = 0;
inline std::int32_t CameraWallClearance = 115;
struct CameraRecentreRecord {
    std::int32_t active = 0;
    float heading = 0.0f;
};
inline CameraRecentreRecord CameraRecentre;
struct CameraBlendStartRecord {
    float yaw = 0.0f;
    float pitch = 0.0f;
    std::int8_t count = 0;
};
inline CameraBlendStartRecord CameraBlendStart;
inline std::int32_t CameraShakeTimer = 0;
struct RoomCameraLimitRecord {
    float floor = 0.0f;    // 0: no limit
    float ceiling = 0.0f;  // 0: no limit
};
inline RoomCameraLimitRecord RoomCameraLimit;
inline std::int8_t LockOnState = 0;  // 0 off, 1 enemy, 5 wire target
inline Vec3 LockOnLookAt;
inline Vec3 LockOnCameraPos;
// Modes of the scripted camera.
enum class CameraModeKind : std::int8_t {
    Follow = 0,
    FixedEvent = 1,
    Pan = 8,
};
inline std::int8_t CameraMode = 0;  // a CameraModeKind, stored as its number
inline bool CameraModeIs(CameraModeKind mode) { return CameraMode == static_cast<std::int8_t>(mode); }
inline void SetCameraMode(CameraModeKind mode) { CameraMode = static_cast<std::int8_t>(mode); }
struct EventCameraRecord {
    std::int8_t lineCameraFlag = 0;
    std::int8_t panActive = 0;
    Vec3 eye, target, goalEye, goalTarget, eyeStep, targetStep;
    std::int8_t panWait = 0;  // 1 waiting for a pan, 2 pan done
};
inline EventCameraRecord EventCamera;
struct LineCameraRecord {
    Vec3 eye, target;
};
inline LineCameraRecord LineCamera;

// ---------------------------------------------------------------------------
// HUD: pop-ups, notices, banners.
// ---------------------------------------------------------------------------
// The pop-up kinds, as PopupPool.kind holds them: 0-3 numbers in digit-sheet rows 0-3, 5 a
// word cell per digit, 6-10 one word cell each, 30-32 the bouncing card-pasting marks.
enum class PopupKind : std::int32_t {
    Number = 0,
    Damage = 1,
    Gain = 2,  // healing or another gain
    NumberSecondColour = 3,
    WordPerDigit = 5,
    Weak = 6,
    Absorbed = 7,
    Word = 8,
    Resisted = 9,
    Null = 10,
    CardPasted = 30,
    CardPastedExcellent = 31,
    CardNotPasted = 32,  // the front card cannot be thrown
};
inline constexpr std::int32_t PopupKindNumber(PopupKind kind) { return static_cast<std::int32_t>(kind); }
inline constexpr int kPopupSlots = 30;
struct PopupPoolArrays {
    std::array<std::int32_t, kPopupSlots> value{}, x{}, y{}, kind{};
    std::array<std::int32_t, kPopupSlots> life{};  // 0 free, else frames lived from 1
    std::array<std::int32_t, kPopupSlots> startY{}, extraTimer{};
};
inline PopupPoolArrays PopupPool;

inline constexpr int kHudNoticeSlots = 20;
struct HudNoticeArrays {
    std::array<std::int32_t, kHudNoticeSlots> id{};  // 0 free
    std::array<std::int32_t, kHudNoticeSlots> age{};
    std::array<std::int32_t, kHudNoticeSlots> param{};
    std::array<float, kHudNoticeSlots> x{}, y{};
};
inline HudNoticeArrays HudNotices;

inline constexpr int kNoticeBannerSlots = 3;
struct NoticeBannerArrays {
    std::array<const char*, kNoticeBannerSlots> text{"", "", ""};
    std::array<std::int8_t, kNoticeBannerSlots> timer{};  // 0 free
    std::array<std::int8_t, kNoticeBannerSlots> style{};
};
inline NoticeBannerArrays NoticeBanners;

inline constexpr const char* kIdleBannerText = "        ";
inline const char* BannerTextJp = kIdleBannerText;
inline const char* BannerTextEn = kIdleBannerText;
inline std::int32_t BannerTimer = 0;
inline std::array<const char*, 4> LocationTextSlots{"", "", "", ""};
inline constexpr int kLocationName = 0;         // the location's name in Japanese
inline constexpr int kLocationDescription = 1;  // its description line in Japanese
inline constexpr int kLocationNameEnglish = 3;  // its name in English
inline std::int8_t ItemPanelSlide = 0;
inline std::int32_t LastUnitsDigit = 0;

// ---------------------------------------------------------------------------
// Drawing resources made at start-up, and shared scratch values.
// ---------------------------------------------------------------------------
struct ShadowMapRecord {
    int handle = -1;
    std::int32_t mode = 1;  // the room's shadow mode word: -1, 1 or 2
};
inline ShadowMapRecord ShadowMap;
inline int WorkScreenA = -1;
inline int WorkScreenB = -1;
inline int ThumbnailScreen = -1;

inline Vec3 WorkVector;
inline std::int32_t ScratchResult = 0;
inline std::int8_t ScratchFlag = 0;
inline float ScratchAngle = 0.0f;
inline std::array<char, 256> FormatWorkBuffer{};
inline std::array<char, 256> FormatResultBuffer{};

// Request words.
inline void ResetRequestWords() {
    SceneRequest = 0;
    SoundEffectRequest = 0;
    SoundIdRequest = 0;
    BgmRequest = 0;
    BgmPlaying = 0;
    TransitionType = 0;
    TransitionCounter = 0;
    CapturedTransitionType = 0;
    BlackScreenFlag = 0;
    AfterEventAction = 0;
}

// Page bytes.
inline void ResetPageBytes() {
    PageOpen = 0;
    CurrentPageId = 0;
    PageStep = 0;
    PageCursor = 0;
    PageAuxA = 0;
    PageAuxB = 0;
    PageAuxC = 0;
}

// Field keys, cooldowns, developer overlay, demo.
inline void ResetFieldKeys() {
    PauseFlag = 0;
    InputCooldown = 0;
    TriggerCooldown = 0;
    SkillPageCountdown = 0;
    DebugOverlayMode = 0;
    PlayerMeshIndex = 0;
    DemoState = {};
    DemoCursorDrift = {};
    DemoHeldDirection = {};
    DemoLastDirection = {};
    ShopStock = {};
}

// The frame loop's own state.
inline void ResetFrameLoopState() {
    LastFrameTick = 0;
    FrameSkip = {};
    MeasuredFps = 0;
    FpsThreshold = 40;
    HintRotation = {};
    MouseState = {};
    ViewHeading = 0.0f;
    GameFont = -1;
    CursorImage = -1;
    FireflyImage = -1;
    SparkImage = -1;
    BackgroundImage = -1;
    LoadedBackgroundId = 255;
    FramePhase = 0.0f;
    AnimFrame = 0;
    AnimSubCounter = 0;
    HpGaugeCycle = 0;
    CameraRelativeHeading = 0.0f;
    BattleTimer = {};
}

// Input settings and the per-frame input summary.
inline void ResetInputState() {
    KeyCodeTable = {};
    ScreenModeSetting = 0;
    PadAssignment = {};
    PadOptions = {};
    InputCodes = {};
    PadCodeHeld = {};
    PadFunctionHeld = {};
    ActionState = {};
    ActionHoldFrames = {};
    MoveInput = {};
    MoveDirH = 0;
    MoveDirV = 0;
    JumpDirectionCodes = {};
    Reticle = {};
    RayCueEnabled = 0;
    RayCuePlayed = 0;
}

// Cameras.
inline void ResetCameraState() {
    CameraYawPitch = {};
    CameraPosition = {};
    CameraTarget = {};
    CameraDistance = 500.0f;
    CameraDistanceTarget = 500.0f;
    CameraDistanceBase = 500.0f;
    CameraDistanceTimer = 0;
    CameraWallClearance = 115;
    CameraRecentre = {};
    CameraBlendStart = {};
    CameraShakeTimer = 0;
    RoomCameraLimit = {};
    LockOnState = 0;
    LockOnLookAt = {};
    LockOnCameraPos = {};
    CameraMode = 0;
    EventCamera = {};
    LineCamera = {};
}

// HUD: pop-ups, notices, banners.
inline void ResetHudState() {
    PopupPool = {};
    HudNotices = {};
    NoticeBanners = {};
    BannerTextJp = kIdleBannerText;
    BannerTextEn = kIdleBannerText;
    BannerTimer = 0;
    LocationTextSlots = {"", "", "", ""};
    ItemPanelSlide = 0;
    LastUnitsDigit = 0;
}

// Drawing resources and shared scratch values.
inline void ResetDrawingResources() {
    ShadowMap = {};
    WorkScreenA = -1;
    WorkScreenB = -1;
    ThumbnailScreen = -1;
    WorkVector = {};
    ScratchResult = 0;
    ScratchFlag = 0;
    ScratchAngle = 0.0f;
    FormatWorkBuffer = {};
    FormatResultBuffer = {};
}

inline void ResetFrameState() {
    ResetRequestWords();
    ResetPageBytes();
    ResetFieldKeys();
    ResetFrameLoopState();
    ResetInputState();
    ResetCameraState();
    ResetHudState();
    ResetDrawingResources();
}
