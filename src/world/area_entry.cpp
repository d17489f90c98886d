// Entering an area: the room named by lmap and smap built from scratch.
#include "world/area_entry.h"

#include "core/cameras.h"

#include <cstdint>
#include <cstdio>

#include "combat/combat_state.h"
#include "combat/effect_model_spawn.h"
#include "combat/effect_models.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/popups.h"
#include "core/settings_state.h"
#include "core/sound_layer.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "heroine/player_stats.h"
#include "platform/kit_3d.h"
#include "platform/kit_collision.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "world/area_entry_table.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/room_definitions.h"
#include "world/room_files.h"
#include "world/scenery_models.h"
#include "world/surface_scroll.h"

namespace {

// Builds a room in one pass from lmap and smap, which the caller sets beforehand along with the
// arrival record. Leftovers of the previous room are cleared first, then defaults are laid down,
// and the room's definition and files overwrite them. The heroine is placed next, the collision
// frames are picked from the stage model, and the closing steps derive counts, grids and camera
// values from the result. Nearly everything passes through shared globals, so a step moved earlier
// reads the previous room's values.
constexpr float kFieldOfView = 1.0472f;  // 60 degrees
// Clears 160 by 160 cells whatever the size of the room, so tiles of a larger room do not remain
// beyond the edge of a smaller one.
constexpr int kGridCellsCleared = 160;
constexpr int kBoxSlotsCounted = kBoxVolumeFileSlots;  // every slot a room file can fill

// The collision grid every role frame gets.
void SetupFrameCollision(int model, int frame) { SetupModelCollision(model, frame, 32, 8, 32); }

// A frame that the model lacks has a negative index and is passed over, so results of
// FindModelFrame can be handed in unchecked.
void HideFrame(int model, int frame) {
    if (frame >= 0) SetModelFrameVisible(model, frame, 0);
}

// ---------------------------------------------------------------------------
// Resets and carry-overs.
// ---------------------------------------------------------------------------
void ResetTransientState() {
    CameraWallClearance = 115;
    PullState.counter = 0;
    PullState.lock = 0;
    PullState.heightFlag = 0;
    ResetSpecialSurfaces();
    InitSurfaceQuad(0);
    StepHeight = 60.0f;
    BattleTimer.frames = 0;
    BattleTimer.seconds = 0;
    AttackCountOverride = 0;
    SpecialModelMode = 0;

    // The retry snapshot, before anything below changes the story state.
    RandomCursorAtEntry = RandomCursor;
    // Taken before a pending progress step is applied and before room 39 changes its district
    // byte, so neither change is part of the snapshot. Of the 30 item counts only ids 0 to 9 are
    // kept.
    AreaEntrySnapshot.rpg = rpg;
    for (int i = 0; i < 20; ++i) AreaEntrySnapshot.srpg[i] = srpg[i];
    for (int i = 0; i < 10; ++i) AreaEntrySnapshot.itemCounts[i] = ItemCounts[i];

    BannerTextJp = kIdleBannerText;
    BannerTextEn = kIdleBannerText;
    BannerTimer = 0;
    for (int i = 0; i < kNoticeBannerSlots; ++i) {
        NoticeBanners.style[i] = 0;
        NoticeBanners.timer[i] = 0;
    }
    // The district byte decides here, not what the setup page or an earlier game left in
    // EpisodeChoice: 0 gives the main episode, any value from 1 up the short one.
    EpisodeChoice = srpg[kDistrictShortEpisode] >= 1 ? 1 : 0;

    // Area 30, room 39 is entered as room 0.
    if (AreaIs(AreaId::KomoriStreet) && smap == 39) {
        smap = 0;
        srpg[kDistrictShortEpisode] = 70;
        PlaySoundById(SoundId::Suzu1);
    }
    SetPlayerFaceTexture(WeaponStyleIs(WeaponMode::Melee) ? PlayerFace::Melee : PlayerFace::Ranged);
    if (AfterEventAction == 7) {
        StartTransition(TransitionKind::Curtain);
        TransitionCounter = 16;
    }
    // Cleared after the test above, so the curtain for action 7 plays for one entry only.
    AfterEventAction = 0;
    SetCameraPerspective(kFieldOfView);
    EntryLockTimer = -10;
    for (int& image : ZoneBackdropImages) {
        DeleteImage(image);
        // The handle is set to -1 as soon as its image is deleted, so no later code can use or
        // delete it by the old number.
        image = -1;
    }
    RoomNameEn = kUnknownRoomNameEn;
    RoomNameJp = kUnknownRoomNameJp;
    HintRotation = {};
    LockOnState = 0;
    LockOnTarget = -1;
    RoomDataFromFiles = 0;
    // Only 1 and 0 decide; any other value of the byte leaves mouse movement as it was in the
    // previous room.
    if (srpg[kDistrictMouseMove] == 1) MouseMoveEnabled = 1;
    if (srpg[kDistrictMouseMove] == 0) MouseMoveEnabled = 0;
    NextSpawnTag = 0;
    KnockbackSpeed = 0.0f;
    SwingTrail.active = 0;
    TriggerCooldown = 0;
    ItemInUse = -1;
    ClearEffectModelSlots();  // effect-model slots 4 to 9 freed
    CameraShakeTimer = 0;
    ZoneBackdropMode = 0;
    for (std::int32_t& timer : SwingTrail.timer) {
        if (timer > 0) timer = 0;
    }
    TownRoom = 0;
    CameraEase = {};
    LockedBoxId = -1;
    BattleTimerRun = 0;
    DeckEditWait = 0;
    RecomputePlayerStats();
    ApplyPlayerMaterialColors();
    PlayerRecord.verticalSpeed = 0.0f;
    RoomCameraLimit = {};
    GridCellOffset = {kGridCellOffsetAtEntry, kGridCellOffsetAtEntry};
    // The bow charge's step counter := 0 here when it exists.
    BowCharge = 0;
    CardCollect.stepTimer = 0;
    CardCollect.count = 0;
    CardCollect.carried = 0;
    EventCharacterFlag = -1;
    ShadowMap.mode = 1;
}

// A progress step left by the touch rules: 1..19 raise that district byte, 60 the story
// progress. 20..59 name no flag and are dropped; 0 and below, and 61 and up, stay pending.
void ApplyPendingProgressStep() {
    const std::int32_t step = PendingProgressStep;
    if (IsDistrictConditionType(step)) {
        // The step number is used directly as the index into srpg: a pending 12 raises srpg[12] by
        // one. Clearing the step afterwards keeps the next entry from raising it again.
        srpg[step] = static_cast<std::int8_t>(srpg[step] + 1);
        PendingProgressStep = 0;
    } else if (step == kConditionTypeProgress) {
        rpg += 1;
        PendingProgressStep = 0;
    } else if (step >= 20 && step <= 59) {
        PendingProgressStep = 0;
    }
}

void StartHeroineState() {
    // A stance other than 0 or 1 leaves her motion and state as they were.
    if (BattleStance == 0) {
        SetPlayerMotion(HeroineMotion::RelaxedIdle);
        SetPlayerState(PlayerStateId::RelaxedIdle);
    } else if (BattleStance == 1) {
        SetPlayerMotion(HeroineMotion::BattleIdle);
        SetPlayerState(PlayerStateId::BattleIdle);
    }
    FinishAnimBlend(-1);

    // A pending entry of 500..999 starts her falling into the room at that entry index; one
    // of 1000 and up takes effect one entry later.
    PendingEntry.entryIndex = -1;
    if (PendingEntry.pendingCode >= 500 && PendingEntry.pendingCode <= 999) {
        PendingEntry.entryIndex = PendingEntry.pendingCode - 500;
        // The code is used up here, so the next entry is an ordinary one. For example, 503 gives
        // entry index 3 and leaves -1.
        PendingEntry.pendingCode = -1;
        SetPlayerMotion(HeroineMotion::Jump);
        SetPlayerState(PlayerStateId::Rising);
        FinishAnimBlend(-1);
        pltime = 30;
        // ResetTransientState has already set this speed to 0, so it must run before this function
        // or the jump would lose its start.
        PlayerRecord.verticalSpeed = 10.0f;
    }
    // Comes after the range test on purpose: 1003 becomes 503 now and is used at the next entry as
    // index 3. Tested the other way round, it would be used at once.
    if (PendingEntry.pendingCode >= 1000) PendingEntry.pendingCode -= 500;
}

// Setting the kind to 0 is what frees a slot; most other fields keep old values until the slot is
// filled again. It has to run before the room's definition and files, which fill these tables.
void EmptyRoomTables() {
    ChainPool.kind = {};
    ClearAreaObjects();
    ParticlePool.kind = {};
    ShotSerialCounter = 0;
    for (int i = 0; i < kShotSlots; ++i) SetShotKind(i, ShotKind::Free);
    for (int i = 0; i < kBulletSlots; ++i) BulletPool.kind[i] = 0;
    EnemySlots.kind = {};
    EnemySlots.frameCounter = {};
    EnemySlots.attackIndex = {};
    MarkerPool.kind = {};
    DropPool.kind = {};
    for (int i = 0; i < kBoxVolumeFileSlots; ++i) BoxVolumes.kind[i] = 0;
    for (int i = 0; i < kPlacedPieceSlots; ++i) PlacedPieces.kind[i] = 0;
    PlacedPieces.count = 0;

    // ResetRoomDefaults sets MapSize to 0, so it must not run before this call.
    ClearRoomHeightGrids(MapSize);  // MapSize is still the one of the room being left
    for (int r = 0; r < kGridCellsCleared; ++r) {
        for (int c = 0; c < kGridCellsCleared; ++c) {
            TileKindGrid[r][c] = 0;
            TileTurnGrid[r][c] = 0;
        }
    }
}

// Gives each setting a value that holds unless the room's definition changes it. A setting added
// for some rooms only needs its reset here, or it would carry over into the next room.
void ResetRoomDefaults() {
    ArrivalRecord.doorCounter = 0;
    FootSoundTable = kFootSoundTableReset;
    RoomQuietMode = 0;
    NoMinimap = 0;
    RoomParticleMode = 0;
    RoomScreenOverlay = 0;
    EscapeLock = 0;
    EntrySpareByte = 0;
    // Only names the preset. PlaceHeroine applies it after the definition has had its chance to
    // choose another, so this default need not reach the renderer.
    SetRoomFogPreset(FogPresetId::PaleBlue);
    PlayerStatusBytes[PlayerStatusBytes.size() - 1] = 0;
    BlockGridPresent = 0;
    WallMethod = 0;
    RoomMarkerMode = 0;
    RoomLimits = kRoomLimitsReset;
    CameraZones.ccp = 0;
    CameraZones.cs = 0;
    FarViewPresent = 0;
    CameraDistance = 800.0f;
    MoveBasis.zoneEye = Vec3{0.0f, 0.0f, 1.0f};
    RequestMusic(MusicTrackId::Siren);
    LockOnTarget = -1;
    FieldEffect = 0;
    FieldEffectTimer = 0;
    EventFileLoaded = 0;

    DeleteModel(AreaModelHandles.stage);
    // A room that loads no stage model keeps -1 here, and no old handle can be taken for its own.
    AreaModelHandles.stage = -1;
    DeleteModel(AreaModelHandles.secondStage);
    AreaModelHandles.secondStage = -1;
    LoadItemBoxModel(1);
    MapSize = 0;
    MapOriginOffset = 0;
}

// ---------------------------------------------------------------------------
// Room definition, files and objects.
// ---------------------------------------------------------------------------
void RunRoomDefinition() {
    // Built-in rooms bring their own definition. Editor-made ones also get a door in a fixed place
    // and a switch of character: the third in OtherWorld and OwnRoom, the second in the remaining
    // areas.
    if (!InEditorMadeArea()) {
        DefineBuiltInRoom();
    } else {
        DefineEditorMadeRoom();
        SpawnEffectModel(EffectModelKind::Door, kEffectModelDoorSlot, 0.0f, 4000.0f, 1000.0f, 0);
        const bool third = AreaIs(AreaId::OtherWorld) || AreaIs(AreaId::OwnRoom);
        SwitchPlayableCharacter(PlayableCharacterNumber(third ? PlayableCharacterKind::ThirdCharacter
                                                              : PlayableCharacterKind::SecondCharacter));
    }
    // Can be tested only after the definition has set MapSize. Other sizes keep the offset 0 from
    // ResetRoomDefaults.
    if (MapSize == 20) MapOriginOffset = 10000;
}

void LoadRoomContents() {
    RoomDataFromFiles = 1;
    LoadRoomFiles(0);
    PlacedPieces.count = 0;
    AddFilePiecesToRoom();
    PrepareAreaObjectsAtEntry();

    // Ambient particles around where the heroine stood in the previous room.
    if (RoomParticleMode == 1) {
        for (int i = 0; i < 15; ++i) {
            RollRandomValue(24, 0);
            RollRandomValue(24, 1);
            RollRandomValue(24, 2);
            const Vec3 p = PlayerFramePosition;
            // Rolls in slots 0 and 2 spread to both sides of her: 12 is level with her and 14 lies
            // 1000 away in x or 400 in z. Slot 1 raises the mote in steps of 50, from 100 above
            // her position.
            SpawnParticle(ParticleKind::MoteFadingIn, static_cast<float>((RandomSlots[0] - 12) * 500) + p.x,
                          static_cast<float>(RandomSlots[1] * 50) + p.y + 100.0f,
                          static_cast<float>((RandomSlots[2] - 12) * 200) + p.z);
        }
    }
}

// ---------------------------------------------------------------------------
// Arrival.
// ---------------------------------------------------------------------------
void PlaceHeroine() {
    AreaEntryRecord.arrivalSide = ArrivalRecord.facing;
    // Both kinds turn her and the camera by the facing code, but only AtPoint moves her. With any
    // other kind her position, her facing and the camera are left alone.
    if (ArrivalIs(ArrivalKind::AtPoint) || ArrivalIs(ArrivalKind::KeepPosition)) {
        if (ArrivalIs(ArrivalKind::AtPoint)) {
            PlayerRecord.position = Vec3{ArrivalRecord.x, ArrivalRecord.y, ArrivalRecord.z};
        }
        // Cleared once the position is copied, so the next entry does not send her to the same
        // point. ArrivalRecord.facing is a separate field and is still read below.
        SetArrival(ArrivalKind::None);
        Vec3 facing = PlayerRecord.facing;
        // The camera yaw is the angle of the facing vector in the x-z plane: +x is 0, +z is 90, -x
        // is 180 and -z is 270. A code outside these four keeps the facing and yaw she had.
        switch (ArrivalRecord.facing) {
            case DirectionNumber(DirectionCode::Down):
                facing = Vec3{0.0f, 0.0f, -1.0f};
                SetCameraYawDegrees(270);
                UpdateFollowCamera();
                break;
            case DirectionNumber(DirectionCode::Up):
                facing = Vec3{0.0f, 0.0f, 1.0f};
                SetCameraYawDegrees(90);
                UpdateFollowCamera();
                break;
            case DirectionNumber(DirectionCode::Left):
                facing = Vec3{-1.0f, 0.0f, 0.0f};
                SetCameraYawDegrees(180);
                UpdateFollowCamera();
                break;
            case DirectionNumber(DirectionCode::Right):
                facing = Vec3{1.0f, 0.0f, 0.0f};
                SetCameraYawDegrees(0);
                UpdateFollowCamera();
                break;
            default: break;
        }
        if (ArrivalRecord.facing > 0) PlayerRecord.facing = facing;
        CameraYawPitch.pitch -= 0.15f;
    }
    ApplyAreaFog(RoomFogPreset);
    // Done for every arrival kind. From here on PlayerFramePosition belongs to the new room, and
    // FinishEntry copies it into AreaEntryRecord.
    PositionScratch = PlayerRecord.position;
    PlayerFramePosition = PositionScratch;
}

}  // namespace

// ---------------------------------------------------------------------------
// Role frames of the stage model.
// ---------------------------------------------------------------------------
void FindRoomModelFrames() {
    // The frames are looked up by name, and a negative index means that the stage has none of that
    // name. The room's definition must have loaded the stage model before this.
    const int stage = AreaModelHandles.stage;
    RoomModelFramesData& f = RoomModelFrames;
    f.collisionFrame = FindModelFrame(stage, "atari");
    f.mainFrame = FindModelFrame(stage, "main");
    f.camm_d = FindModelFrame(stage, "cam");
    f.lampFrame = FindModelFrame(stage, "lamp");
    f.gradeFrame = FindModelFrame(stage, "grade");
    f.ugaFrame = FindModelFrame(stage, "uga");
    f.ugbFrame = FindModelFrame(stage, "ugb");
    HideFrame(stage, FindModelFrame(stage, "toumei"));

    // Hidden from drawing but still given a collision grid; the camera and collision frames below
    // get the same treatment.
    if (f.lampFrame >= 0) {
        SetupFrameCollision(stage, f.lampFrame);
        HideFrame(stage, f.lampFrame);
    }

    // These cave rooms pick their frames by room number and progress instead of by the common
    // names.
    if (AreaIs(AreaId::Cave) && smap >= 10) {
        SetupStageModelFrames();
    } else {
        if (f.camm_d >= 0) {
            SetupFrameCollision(stage, f.camm_d);
            HideFrame(stage, f.camm_d);
        }
        // A "main" frame wins over "atari": with both present each gets a grid, but collisionFrame
        // ends up as "main". With neither, the grid is set up with frame -1. A missing "cam" frame
        // falls back to "main", then to "atari".
        if (f.collisionFrame >= 0) {
            SetupFrameCollision(stage, f.collisionFrame);
            HideFrame(stage, f.collisionFrame);
        } else if (f.mainFrame < 0) {
            SetupFrameCollision(stage, -1);
            f.collisionFrame = -1;
        }
        if (f.mainFrame >= 0) {
            SetupFrameCollision(stage, f.mainFrame);
            f.collisionFrame = f.mainFrame;
            if (f.camm_d < 0) f.camm_d = f.mainFrame;
        }
        if (f.camm_d < 0) f.camm_d = -1;
        if (f.collisionFrame < 0) f.collisionFrame = -1;
        if (f.collisionFrame >= 0 && f.camm_d < 0) f.camm_d = f.collisionFrame;
    }

    if (f.ugaFrame >= 0) {
        CopySurfaceTriangles(SurfaceKind::Uga);
        HideFrame(stage, f.ugaFrame);
    }
    if (f.ugbFrame >= 0) {
        CopySurfaceTriangles(SurfaceKind::Ugb);
        HideFrame(stage, f.ugbFrame);
    }
}

namespace {

// ---------------------------------------------------------------------------
// Closing steps.
// ---------------------------------------------------------------------------
bool IsRestingRoom() {
    // Area and room must both match, so other rooms of the same areas do not restore her health.
    return (AreaIs(AreaId::Shrine) && smap == 0) || (AreaIs(AreaId::DojoStoreroom) && smap == 0) || (AreaIs(AreaId::Konkondou) && smap == 0) ||
           (AreaIs(AreaId::TsukumoYokochou) && smap == 11);
}

// Box count and kind flags. Every slot a room file can fill is counted (the editor writes
// up to 50 boxes), so a saved room's boxes all take part in the walks over 0..count.
void CountBoxVolumes() {
    BoxKindFlags = {0, 0};
    std::int32_t count = 0;
    for (int i = 0; i < kBoxSlotsCounted; ++i) {
        const std::int32_t kind = BoxVolumes.kind[i];
        // A kind below 1 is an empty slot. With three boxes, one of them a pillar and none a wall
        // box, the count becomes 3 and the flags {1, 0}.
        if (kind < 1) continue;
        ++count;
        if (IsBoxVolumeKind(kind, BoxVolumeKind::Pillar)) BoxKindFlags[0] = 1;
        if (IsBoxVolumeKind(kind, BoxVolumeKind::WallBox)) BoxKindFlags[1] = 1;
    }
    BoxVolumes.count = count;
}

void FinishEntry() {
    // An upper limit of exactly -1 means that none was given, and the ordinary limit is used for
    // it: with a limit of 9000 and an upper limit of -1, both become 9000.
    if (RoomLimits[kLimitUpperX] == -1.0f) RoomLimits[kLimitUpperX] = RoomLimits[kLimitX];
    if (RoomLimits[kLimitUpperZ] == -1.0f) RoomLimits[kLimitUpperZ] = RoomLimits[kLimitZ];
    TerrainScanState = {0, 0};
    // Counted before the grid is built, which walks the boxes up to the count: counted later,
    // the first entry of a room would mark its area types with the previous room's count.
    CountBoxVolumes();
    BuildObjectHeightGrid();
    BuiltGridPage = PlayerGridPage;

    // A captured transition waits while another is running, such as the curtain after an event,
    // and stays pending until an entry finds none. Once started it is cleared, so it runs a single
    // time.
    if (TransitionType == 0 && CapturedTransitionType == TransitionNumber(TransitionKind::CaptureForStill)) {
        StartTransition(TransitionKind::CapturedStill);
        TransitionCounter = 3;
        CapturedTransitionType = 0;
    }
    if (TransitionType == 0 && CapturedTransitionType == TransitionNumber(TransitionKind::CaptureForSwirl)) {
        StartTransition(TransitionKind::Swirl);
        TransitionCounter = 16;
        CapturedTransitionType = 0;
    }
    // Base and target both take the distance the room settled on, 800 by default, so the camera
    // does not ease over from the previous room's distance.
    CameraDistanceBase = CameraDistance;
    CameraDistanceTarget = CameraDistance;

    // Recorded after room 39 may have become room 0, so the record names the room really built.
    AreaEntryRecord.lmap = lmap;
    AreaEntryRecord.smap = smap;
    AreaEntryRecord.x = PlayerFramePosition.x;
    AreaEntryRecord.y = PlayerFramePosition.y;
    AreaEntryRecord.z = PlayerFramePosition.z;

    // Entering with full health changes nothing and shows no popup.
    if (IsRestingRoom() && PlayerMaxHp > PlayerHp) {
        PlayerHp = PlayerMaxHp;
        SpawnPopup(280, 240, PlayerMaxHp, PopupKind::Gain);
    }

    const std::int8_t shadowType = SystemSettings[kSettingShadowType];
    // Shadow type 1 replaces only the standard mode 1, so a room that chose another mode keeps it.
    // Type 2 sets 0 whatever the room chose.
    if (shadowType == 1 && ShadowMap.mode == 1) ShadowMap.mode = -1;
    if (shadowType == 2) ShadowMap.mode = 0;

    if (AreaIs(AreaId::Approach)) {
        for (int i = 0; i < kPlacedPieceSlots; ++i) {
            if (PlacedPieces.kind[i] == 12 || PlacedPieces.kind[i] == 15) {
                PlacedPieces.noShadow[i] = -1;
            }
        }
    }
    SetPlayerFacing(PlayerFacingMode::Arrival);
}

}  // namespace

namespace {
// A room whose models or pictures are not installed, or cannot be read, shows little or
// nothing; a line on standard error says which files were not found while it was built, and
// another which could not be loaded and why.
void ReportEntryAssetFailures() {
    // Two full-size negative numbers make this text 34 characters long, so 64 bytes leave room to
    // spare.
    char when[64];
    std::snprintf(when, sizeof when, "area %d, room %d", static_cast<int>(lmap), static_cast<int>(smap));
    ReportAssetFailures(when);
}
}  // namespace

// Runs to the end within the call and reports no result. The caller sets lmap, smap and the
// arrival record first; anything that should outlast the resets, such as music or a transition, is
// set after it returns.
void EnterArea() {
    ResetTransientState();
    ApplyPendingProgressStep();
    StartHeroineState();
    SetShadowMapLightDirection(ShadowMap.handle, Vec3{0.25f, -0.5f, 0.25f});
    StaggerLatched = 0;
    StaggerGauge = 0;
    StaggerLockTimer = 0;
    FloorQueryResult.row = -1;
    EmptyRoomTables();
    ResetRoomDefaults();

    RunRoomDefinition();
    LoadRoomContents();

    PlaceHeroine();
    FindRoomModelFrames();
    FinishEntry();
    ReportEntryAssetFailures();
}

void ApplyAreaFog(int fogPreset) {
    const auto preset = static_cast<std::int8_t>(fogPreset);
    // Fog settings are touched only when the preset changes. Code that alters the fog directly
    // without updating FogPreset would therefore not be undone by entering a room with the same
    // preset.
    if (preset == FogPreset) return;
    if (preset == FogPresetNumber(FogPresetId::Off)) {
        SetFogEnabled(0);
        SetFogRange(0.0f, 35000.0f);
    } else {
        for (const FogPresetRow& row : FogPresetRows()) {
            if (row.preset != preset) continue;
            SetFogColor(row.r, row.g, row.b);
            SetFogRange(row.start, row.end);
            break;
        }
    }
    // Recorded even if no row carries the preset; colour and range then stay as they were.
    FogPreset = preset;
}

// Several cave rooms share the frame names of one stage model. This picks the collision frame by
// room number and progress, hides the parts that do not belong, and shows those listed for the
// present progress.
void SetupStageModelFrames() {
    const int stage = AreaModelHandles.stage;
    RoomModelFramesData& f = RoomModelFrames;
    const std::int32_t progress = srpg[kDistrictCave];

    const int meshes = GetModelMeshCount(stage);
    for (int m = 0; m < meshes; ++m) SetModelMeshBackfaceCulling(stage, m, 0);
    f.gradeFrame = FindModelFrame(stage, "grade");

    // Room 10 collides with "w10", rooms 11 to 39 with "w11", and rooms from 40 up with "w40".
    // Room 20 may replace its choice further down.
    if (smap == 10) {
        HideFrame(stage, FindModelFrame(stage, "m11"));
        f.collisionFrame = FindModelFrame(stage, "w10");
    } else if (smap < 40) {
        f.collisionFrame = FindModelFrame(stage, "w11");
    } else {
        f.collisionFrame = FindModelFrame(stage, "w40");
    }
    // Leaves "m40" visible in room 40 until progress reaches 50, and in rooms numbered above 40 at
    // any progress.
    if (smap < 40 || (smap == 40 && progress >= 50)) {
        HideFrame(stage, FindModelFrame(stage, "m40"));
    }
    for (const char* name : {"a20", "a21", "a22", "a23", "a24", "w20", "w21", "w22", "w23", "w24",
                             "w40"}) {
        HideFrame(stage, FindModelFrame(stage, name));
    }

    if (smap == 20) {
        CameraZones.ccp = 2;
        if (progress >= 20 && progress <= 34) {
            static constexpr const char* kBandFrames[] = {"w20", "w21", "w22", "w23", "w24"};
            // Five frames serve fifteen progress values in turn: 20 gives "w20", 24 gives "w24",
            // 25 starts again at "w20", and 34 ends on "w24". Outside 20 to 34 the frame chosen by
            // room number stays.
            f.collisionFrame = FindModelFrame(stage, kBandFrames[(progress - 20) % 5]);
        }
        if (progress >= 24) RequestMusic(MusicTrackId::Shougatu);
        TerrainScanState = {1, 0};  // the terrain map is rescanned column by column
    }
    // Copied after room 20 has made its choice, so the camera is held by the same walls as the
    // heroine.
    f.camm_d = f.collisionFrame;

    HideFrame(stage, FindModelFrame(stage, "w10"));
    HideFrame(stage, FindModelFrame(stage, "w11"));
    for (const StagePartRow& row : StagePartRows()) {
        const int frame = FindModelFrame(stage, row.frame);
        // Each listed part is hidden first and shown again only if the progress is among its
        // values; negative values are filler. When several parts match, all are shown and the last
        // one becomes gradeFrame.
        HideFrame(stage, frame);
        for (const std::int32_t value : row.shownAt) {
            if (value < 0 || value != progress) continue;
            if (frame >= 0) SetModelFrameVisible(stage, frame, 1);
            f.gradeFrame = frame;
        }
    }
    // Only the frame finally chosen gets a collision grid, so this has to stay after every
    // assignment to collisionFrame.
    SetupFrameCollision(stage, f.collisionFrame);
}

void DoNothing() {}
