// The program's start-up, its one frame loop and its shutdown.
#include "core/key_code_defaults.h"
#include "game/frame_loop.h"

#include <numbers>
#include <thread>

#include "combat/aim_reticle.h"
#include "combat/combat_state.h"
#include "combat/effect_models.h"
#include "combat/enemies.h"
#include "combat/object_pools.h"
#include "core/cameras.h"
#include "core/frame_state.h"
#include "core/game_version.h"
#include "core/hud_notices.h"
#include "core/maths.h"
#include "core/music_tracks_table.h"
#include "core/sound_layer.h"
#include "core/text_drawing.h"
#include "core/transitions.h"
#include "core/ui_images.h"
#include "core/ui_images_table.h"
#include "game/control_hints_table.h"
#include "game/field_hot_keys.h"
#include "game/frame_drawing.h"
#include "heroine/heroine_control.h"
#include "heroine/player_model.h"
#include "heroine/player_state.h"
#include "heroine/second_character.h"
#include "heroine/third_character.h"
#include "platform/kit.h"
#include "story/equipment_ids.h"
#include "story/field_map.h"
#include "story/message_window.h"
#include "story/new_game.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "world/area_entry.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

constexpr std::uint32_t kFramePeriodMs = 15;
// How long before the next frame is due the wait stops sleeping and polls: the tick count
// moves in whole milliseconds and a sleeping thread can wake late on a busy machine (with 1 ms
// the interval's spread doubled, bench-pacing).
constexpr std::uint32_t kPollBeforeFrameMs = 2;
constexpr int kHintPeriodFrames = 210;
constexpr float kPi = std::numbers::pi_v<float>;

bool OnEditorPage() { return PageIn(PageId::EditorModeSelect, PageId::EditorLast); }

bool SlotHoldsEnemy(std::int32_t slot) {
    return slot >= 0 && slot < kEnemySlotCount && EnemySlots.kind[slot] > 0;
}

void ApplyScreenMode() {
    switch (ScreenModeSetting) {
        case 0: SetWindowedMode(1); break;
        case 1: SetFullScreenResolutionMode(2); break;
        case 2:
            SetFullScreenResolutionMode(2);
            SetFullScreenScalingMode(1);
            break;
        default: break;  // the kit's default full screen
    }
}

// Step 3: the mouse; right wins when both buttons are held.
void ReadMouse() {
    int x = 0, y = 0;
    GetMousePosition(&x, &y);
    MouseState.x = x;
    MouseState.y = y;
    const int held = GetMouseButtons();
    MouseState.buttons = -1;
    if (held & MouseButtonLeft) MouseState.buttons = 1;
    if (held & MouseButtonRight) MouseState.buttons = 2;
}

void RunPlayStep() {
    const float tx = CameraTarget.x, ty = CameraTarget.y, tz = CameraTarget.z;
    const float ex = CameraPosition.x, ey = CameraPosition.y, ez = CameraPosition.z;
    switch (PlayableCharacter) {
        case PlayableCharacterNumber(PlayableCharacterKind::Heroine):
            UpdateHeroineControl(tx, ty, tz, ex, ey, ez);
            break;
        case PlayableCharacterNumber(PlayableCharacterKind::SecondCharacter):
            UpdateCharacterType5Control(tx, ty, tz, ex, ey, ez);
            break;
        case PlayableCharacterNumber(PlayableCharacterKind::ThirdCharacter):
            UpdateCharacterType10Control(tx, ty, tz, ex, ey, ez);
            break;
        default: break;
    }
    // What the character's frame changed in the settings is written in the same frame.
    SaveSystemDataWhenRequested();
    UpdateLockOnCamera();
    // A lock-on whose enemy is gone picks the nearest live one.
    if (LockOnTarget < 0 && LockOnState == 1) FindNearestEnemy(RandomSlots[0]);
}

void RunWorldStep() {
    UpdateObjectPools();
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (EnemySlots.kind[slot] > 0) UpdateEnemySlot(slot);
    }
    for (int slot = 0; slot < kEffectModelSlots; ++slot) {
        int report = 0;
        UpdateEffectModel(slot, report);
        if (report == 60) CameraShakeTimer = 24;
    }
}

// Step 15: the developer read-out of the locked or first live enemy.
void DrawDeveloperReadout() {
    int slot = 9;
    if (LockOnTarget >= 0) {
        slot = LockOnTarget;
    } else {
        for (int s = 0; s <= 8; ++s) {
            if (EnemySlots.kind[s] > 0) {
                slot = s;
                break;
            }
        }
    }
    if (!SlotHoldsEnemy(slot)) return;
    if (EventState != 0 || PageOpen != 0 || TransitionType != 0) return;
    if (!DebugOverlayIs(DebugOverlay::Readouts)) return;
    const std::uint32_t white = GetColorCode(255, 255, 255);
    DrawFormattedText(600, 260, white, "ahhb:　%d demotim:%d", ahhb, DemoState.demotim);
    const float yaw = CameraYawPitch.yaw;
    DrawFormattedText(600, 240, white, "atankai 　%f[%f]　%f[%f]", ScratchAngle / kPi, ScratchAngle,
                      yaw / kPi, yaw);
}

template <std::size_t N>
void DrawTutorialHint(const std::array<ControlHintRow, N>& rows) {
    if (HintRotation.index > static_cast<int>(N)) HintRotation.index = 1;
    const int position = HintRotation.index;
    if (position < 1) return;  // position 0 shows nothing
    const ControlHintRow& row = rows[position - 1];
    DrawShadowTextYellow(200, 40, row.jp);
    if (row.second != nullptr) DrawShadowTextYellow(200, 72, row.second);
}

void PlayRequestedMusic() {
    if (BgmPlaying == BgmRequest) return;
    if (BgmPlaying >= 1) StopMusicFile();
    if (SystemSettings[kSettingMusicOff] == 1) {
        BgmRequest = 0;
        BgmPlaying = 0;
    }
    if (const MusicTrackRow* row = FindMusicTrack(BgmRequest)) PlayMusicFile(row->file, row->playType);
    // Taken even when the file fails, so a failed or finished track is not retried.
    BgmPlaying = BgmRequest;
}

bool WearsClockOrnament() {
    for (const auto& set : EquipmentSets) {
        if (IsEquipment(set[2], EquipmentId::ClockRabbitHairOrnament)) return true;
    }
    return false;
}

void OpenFieldMap(int request) {
    FieldMapVariant = (lmap >= 30 && lmap <= 36) ? 1 : 0;
    if (FieldMapVariant == 0) {
        LoadBackgroundImage(rpg >= 70 ? BackgroundImageId::Field2 : BackgroundImageId::Field1);
    } else {
        LoadBackgroundImage(BackgroundImageId::Field3);
    }
    PageOpen = 1;
    ShowPage(PageId::FieldMap);
    RequestSound(BaseSoundId::Decide1);
    InputCooldown = 24;
    StartTransition(TransitionKind::CountingOnly);
    TransitionCounter = 20;
    RequestMusic(MusicTrackId::Kibounomati);
    if (rpg < 50) RequestMusic(MusicTrackId::Houkago);
    if (FieldMapVariant == 1) RequestMusic(MusicTrackId::Mura1);
    if (request == 5) {
        // The exit the heroine used; rows outside the object table name no exit.
        const int row = MapPointFlags[kMapPointExitRow];
        if (row >= 0 && row < kAreaObjectRows && AreaObjects.wjs[row] > 0) {
            int pageCode = 0;
            GetFieldMapSpot(AreaObjects.wjs[row], pageCode, FieldMapCursor.x, FieldMapCursor.y);
            FieldMapCursor.y += 8;
        }
    }
    RequestScene(SceneRequestKind::None);
}

void DeleteModelHandle(int& handle) {
    if (handle >= 0) DeleteModel(handle);
    handle = -1;
}

}  // namespace

int RunStartup() {
    // 1. Screen.
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowTitle(kGameTitle);
    SetWindowIconResource(101);
    // 2-3. System settings.
    ApplySystemSettingsDefaults();
    LoadSystemData();
    const std::int8_t lastSlot = SystemSettings[kSettingLastSaveSlot];
    CurrentSaveSlot = (lastSlot >= 0 && lastSlot < kSaveSlotCount) ? lastSlot : 0;
    // 4-6. Configuration, screen mode, developer record.
    ApplyPadAssignmentDefaults();
    SetDefaultKeyCodeTable();
    LoadConfigData();
    ApplyScreenMode();
    LoadDeveloperRecord();
    // 7. Frame skip.
    FpsThreshold = 40;
    FrameSkip.skipFlag = 0;
    FrameSkip.skipBudget = 0;
    // 8. The kit.
    if (InitializeLibrary() < 0) return -1;
    // 9-12. Resident resources.
    LoadBaseSounds();
    // The saved effect volume holds from the first sound on, not only once the options page
    // has been opened.
    ApplySeVolume(SystemSettings[kSettingSeVolume]);
    LoadStartupImages();
    GameFont = CreateFontToHandle(nullptr, 24, 8, -1, -1, -1, 0, -1);
    LoadedBackgroundId = 255;
    DebugOverlayMode = 0;
    SetBackgroundColor(0, 0, 0);
    // 13. The player's assets and the new-game state (title page over the first room).
    LoadPlayerAssetsAndNewGame();
    // 14-16. The first room, the camera, the fog.
    ahhb = 0;
    RequestScene(SceneRequestKind::None);
    ReportAssetFailures("start-up");  // what steps 1-13 could not load; the room reports its own
    EnterArea();
    ResetCameraYaw();
    SetFogEnabled(1);
    SetFogRange(0.0f, 35000.0f);
    FogPreset = static_cast<std::int8_t>(255);  // no preset: the next one always applies
    ApplyAreaFog(FogPresetNumber(FogPresetId::PaleBlue));
    // 17. Images of the frame drawing and the title picture.
    FireflyImage = LoadImageFile(kFireflyPicturePath);
    LoadBackgroundImage(BackgroundImageId::Title);
    CursorImage = LoadImageFile(kCursorPicturePath);
    SparkImage = LoadImageFile(kSparkPicturePath);
    ReportAssetFailures("start-up");
    return 0;
}

bool FrameLoopShouldEnd() {
    if (ProcessWindowMessages() != 0) return true;
    if (IsKeyDown(KeyEscape) == 1) return true;
    return SceneRequestIs(SceneRequestKind::Quit);
}

bool TryStartFrame() {
    // Measured as a difference so that the wrap of the 32-bit tick count cannot stall the loop.
    if (GetTickCountMs() - LastFrameTick < kFramePeriodMs) return false;
    LastFrameTick = GetTickCountMs();
    return true;
}

void RunOneFrame() {
    // 1-5.
    SetDrawScreen(BackBufferScreen);
    ClearDrawScreen();
    if (OnEditorPage()) {
        if (CameraModeIs(CameraModeKind::Follow)) {
            UpdateEditorCamera();
        } else {
            UpdateCamera();
        }
    }
    ReadMouse();
    ViewHeading = CameraYawPitch.yaw * 180.0f / kPi + 90.0f;
    if (ViewHeading >= 360.0f) ViewHeading -= 360.0f;
    for (int i = 0; i < 4; ++i) InputCodes[i] = 0;
    // 6. Input and the field hot keys.
    RunFieldHotKeys();
    // 7. Play step.
    if (PageOpen == 0 && PauseFlag == 0) RunPlayStep();
    // 8. Camera.
    if (!OnEditorPage()) UpdateCamera();
    // 9. World step.
    if (PageOpen == 0 && PauseFlag == 0) RunWorldStep();
    // 10. A pan advances two steps per frame.
    if (!OnEditorPage() && EventState > 0 && CameraModeIs(CameraModeKind::Pan)) UpdateCamera();
    // 11-13. Drawing. A capture for a transition reads this frame once it is flipped: it is
    // drawn even in a window nobody sees.
    if (TransitionIs(TransitionKind::CaptureForSwirl) || TransitionIs(TransitionKind::CaptureForStill)) KeepScreenDrawn();
    FillFogBackground(FogPreset);
    DrawFrame();
    CheckReticleRayTargets();
    // 14. A lock-on whose slot holds no enemy is dropped.
    if (LockOnTarget >= 0 && !SlotHoldsEnemy(LockOnTarget)) LockOnTarget = -1;
    // 15-18.
    DrawDeveloperReadout();
    if (PageOpen == 0 && EventState == 0 && TransitionType == 0) RunControlHints();
    RunFrameSkipAndPresent();
    ServeEndOfFrameRequests();
}

void RunControlHints() {
    HintRotation.counter += 1;
    if (HintRotation.counter >= kHintPeriodFrames) {
        HintRotation.counter = 0;
        HintRotation.index = static_cast<std::int8_t>(HintRotation.index + 1);
    }
    const bool fieldRoom = (AreaIs(AreaId::MainStreet) && (smap == 0 || smap == 10)) ||
                           (AreaIs(AreaId::KomoriStreet) && srpg[kDistrictShortEpisode] < 61);
    if (fieldRoom) {
        if (HintRotation.index > static_cast<int>(FieldControlHints.size())) HintRotation.index = 1;
        if (HintRotation.index < 1) return;
        const ControlHintRow& row = FieldControlHints[HintRotation.index - 1];
        DrawShadowTextYellowLocalized(224, 24, row.jp, row.en);
        return;
    }
    if (!AreaIs(AreaId::QuietTown)) return;
    switch (smap) {
        case 0: DrawTutorialHint(TutorialHintsRoom0); break;
        case 1: DrawTutorialHint(TutorialHintsRoom1); break;
        case 2: DrawTutorialHint(TutorialHintsRoom2); break;
        case 3: DrawTutorialHint(TutorialHintsRoom3); break;
        case 4: DrawTutorialHint(TutorialHintsRoom4); break;
        case 5:
            if (EnemySlots.kind[0] == 0) DrawTutorialHint(TutorialHintsRoom5);
            break;
        default: break;
    }
}

void RunFrameSkipAndPresent() {
    const auto neverSkip = [] { return TransitionType > 0 || MapPointFlags[kMapPointNoSkip] == 1; };
    if (neverSkip()) FrameSkip.skipFlag = 0;
    if (FrameSkip.skipFlag == 0) FlipScreen();
    if (MeasuredFps < FpsThreshold && FrameSkip.skipBudget < 60) FrameSkip.skipBudget += 4;
    if (FrameSkip.skipBudget > 0) {
        FrameSkip.skipFlag += 1;
        if (FrameSkip.skipFlag >= 2) {
            FrameSkip.skipFlag = 0;
            FrameSkip.skipBudget -= 1;
        }
    }
    if (neverSkip()) FrameSkip.skipFlag = 0;
}

void ServeEndOfFrameRequests() {
    // 1-2. Sounds: the request word's ranges are in core/sound_ids.h (50 to 99 are dropped).
    if (SoundIdRequest > 0) {
        if (IsBaseSoundByIdRequest(SoundIdRequest)) {
            SoundEffectRequest = SoundIdRequest;
        } else if (IsOnDemandSoundId(SoundIdRequest)) {
            PlaySoundById(SoundIdRequest);
        }
        SoundIdRequest = 0;
    }
    if (SoundEffectRequest > 0) {
        PlayBaseSound(SoundEffectRequest);
        SoundEffectRequest = 0;
    }
    // 3. Music.
    PlayRequestedMusic();
    // 4. Transition capture.
    if (TransitionIs(TransitionKind::CaptureForSwirl) || TransitionIs(TransitionKind::CaptureForStill)) {
        RunScreenTransition(TransitionType, 20);
        CapturedTransitionType = TransitionType;
        TransitionType = 0;
    }
    // 5. Room change.
    if (SceneRequestIs(SceneRequestKind::ChangeRoom)) {
        if (WearsClockOrnament() && BattleTimerRun == 1) SpawnHudNotice(HudNoticeId::BattleTime, 0.0f, 0.0f, 0);
        RequestScene(SceneRequestKind::None);
        CameraZones.cs = 0;
        DoNothing();
        EnterArea();
    }
    // 6. The field map; Quit is left for the loop test.
    if (SceneRequestIs(SceneRequestKind::ExitToFieldMap) || SceneRequestIs(SceneRequestKind::LeaveArea)) {
        OpenFieldMap(SceneRequest);
    }
}

void WaitForNextFrame() {
    const std::uint32_t elapsed = GetTickCountMs() - LastFrameTick;
    if (elapsed < kFramePeriodMs - kPollBeforeFrameMs) {
        SleepMs(kFramePeriodMs - kPollBeforeFrameMs - elapsed);
    } else {
        std::this_thread::yield();
    }
}

void RunFrameLoop() {
    while (!FrameLoopShouldEnd()) {
        if (!TryStartFrame()) {
            WaitForNextFrame();
            continue;
        }
        RunOneFrame();
    }
}

int RunShutdown() {
    DoNothing();
    DeleteAllSounds();
    FreePlayerAndEnemyModels();
    FreeStartupImages();
    DeleteAllLights();
    // The per-area models held by a cached loader, and the common models.
    if (CachedModelId(ModelCacheEntry::FarView) > 0) DeleteModelHandle(AreaModelHandles.farView);
    if (CachedModelId(ModelCacheEntry::ItemBox) > 0) DeleteModelHandle(AreaModelHandles.itemBox);
    if (CachedModelId(ModelCacheEntry::PropSetA) > 0) DeleteModelHandle(AreaModelHandles.propSetA);
    if (CachedModelId(ModelCacheEntry::LargeObject) > 0) DeleteModelHandle(AreaModelHandles.largeObject);
    if (CachedModelId(ModelCacheEntry::Box) > 0) DeleteModelHandle(AreaModelHandles.box);
    DeleteModelHandle(AreaModelHandles.coin);
    DeleteModelHandle(AreaModelHandles.card);
    DeleteModelHandle(AreaModelHandles.cardBurst);
    if (ShadowMap.handle >= 0) DeleteShadowMap(ShadowMap.handle);
    ShadowMap.handle = -1;
    FreeEffectModels();
    FreeDialogueModel(0);
    FreeDialogueModel(1);
    ShutdownLibrary();
    // Every kit handle died with the kit.
    GameFont = CursorImage = FireflyImage = SparkImage = BackgroundImage = -1;
    return 0;
}

int RunGame() {
    if (RunStartup() < 0) return -1;
    RunFrameLoop();
    return RunShutdown();
}
