// The built-in room definitions. A room's regular set-up is its row in the catalogue
// tables; what depends on the story, on chance, on the title page or on where the heroine
// came from is done here, around the row, in the order the steps run: first the rules that
// may turn the room into another one (area 20 room 40, area 31 room 20), then the row of
// the room that results, its starting enemies, and last the story and chance steps that
// overwrite what the row set.
#include "world/room_definitions.h"

#include <cstdint>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "platform/kit_draw2d.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_catalogue.h"
#include "world/room_data.h"
#include "world/scenery_models.h"

namespace {

constexpr int kProgressRow = 3;
constexpr std::int32_t kWrongTurnSound = SoundNumber(SoundId::Puu23M);

void SetShadowLight(float x, float y, float z) {
    SetShadowMapLightDirection(ShadowMap.handle, Vec3{x, y, z});
}

void SetBackdrop(int index, const char* path) {
    int& image = ZoneBackdropImages[index];
    DeleteImage(image);
    image = LoadImageFile(path, 0);
}

// ---------------------------------------------------------------------------
// Rules that turn the room into another before it is built.
// ---------------------------------------------------------------------------

// Area 20, room 40: coming from the furnace (area 22) or the glass corridor (area 21) the
// seal room opens as the monster room of that wing.
bool RedirectSealRoom() {
    if (!AreaIs(AreaId::Ulvaren) || smap != 40) return false;
    if (PreviousLocation.area == AreaNumber(AreaId::UlvarenGoldFurnace)) {
        smap = 38;
        return true;
    }
    if (PreviousLocation.area == AreaNumber(AreaId::UlvarenGlassCorridor)) {
        smap = 39;
        return true;
    }
    return false;
}

// Area 31, room 20: the looping street. LoopRoomState counts the right turns taken since
// the courtyard; the exit's arrival point tells which way she went. The tests run in this
// order and each sees what the earlier ones wrote. Returns true when the street let her out
// into another room (25 ahead, 8 back to the courtyard).
bool RunLoopingStreet() {
    if (!AreaIs(AreaId::TsukumoYokochou) || smap != 20) return false;
    std::int8_t& s = LoopRoomState;
    float& ax = ArrivalRecord.x;
    float& az = ArrivalRecord.z;
    const auto wrongTurn = [&] {
        s = 1;
        SoundIdRequest = kWrongTurnSound;
        ax = 3000.0f;
        az = 0.0f;
        ArrivalRecord.facing = 4;
    };
    if (s == 4) {
        if (ax > 2000.0f) {
            s = 0;
            smap = 25;
            ax = 500.0f;
        } else {
            wrongTurn();
        }
    }
    if (s == 3) {
        if (ax < -2000.0f) s = 4;
        else wrongTurn();
    }
    if (s == 2) {
        if (ax > 2000.0f) s = 3;
        else wrongTurn();
    }
    if (s == 1) {
        if (ax < -2000.0f) {
            s = 0;
            smap = 8;
            ax = -3500.0f;
            az = 4500.0f;
        } else if (az < -2000.0f) {
            s = 2;
        } else {
            wrongTurn();
        }
    }
    if (s == 0 && smap == 20) s = 1;
    return smap != 20;
}

// A room reached through one of the rules above skips the scenery that the earlier steps
// of its area withheld from the room it was entered as.
void AdjustRedirectedRow(BuiltInRoomRow& row) {
    if (AreaIs(AreaId::Ulvaren)) {
        // Only the monster room's own scenery: far view, and prop set A 55 in room 39.
        if (smap != 39) row.propA = kNotLoaded;
        row.propB = kNotLoaded;
        row.propC = kNotLoaded;
    } else if (AreaIs(AreaId::TsukumoYokochou) && smap == 25) {
        row.propA = 43;  // the street's prop set A stays
    }
}

// ---------------------------------------------------------------------------
// Story and chance steps, after the room's row.
// ---------------------------------------------------------------------------

// Area 2, rooms 0 and 30: the shrine by day or at dusk, and who waits at the gate.
void FinishShrine() {
    if (smap != 0 && smap != 30) return;
    if (smap == 30 || rpg >= 65 || srpg[kDistrictBlue] >= 50) {
        LoadFarViewModel(20);
        SetRoomFogPreset(FogPresetId::PaleBlue);
        SetShadowLight(-0.2f, -0.9f, 0.4f);
        if (srpg[kDistrictCastle] > 104) srpg[kDistrictCastle] = 100;
    } else {
        LoadFarViewModel(10);
        SetRoomFogPreset(FogPresetId::Dusk);
        SetShadowLight(1.1f, -0.8f, 0.4f);
    }
    if (srpg[kDistrictForest] >= 50 && srpg[kDistrictSchool] >= 50) {
        SpawnRoomEnemy(126, 0.0f, 0.0f, -1000.0f, 180);
    } else if (rpg > 32) {
        SpawnRoomEnemy(121, 0.0f, 0.0f, -1000.0f, 180);
    }
}

// Area 3, room 0: the dojo's music, once training has started, by the phase of entry.
void FinishDojo() {
    if (smap != 0) return;
    RequestMusic(MusicTrackId::Boss01);
    if (srpg[kDistrictTraining] >= 1) {
        if (FramePhase >= 36.0f) RequestMusic(MusicTrackId::Hyakki);
        if (FramePhase >= 48.0f) RequestMusic(MusicTrackId::Oumafuuin);
    }
}

// Area 7: the rooftop guards until the story moves on; the monster room by the phase.
void FinishBlueMaze() {
    if (smap == 17 && srpg[kDistrictBlue] < 8) {
        SpawnRoomEnemy(84, 1500.0f, 0.0f, 0.0f, 270);
        SpawnRoomEnemy(62, 1000.0f, 0.0f, -250.0f, 0);
        AreaObjects.progressParam[kProgressRow] = 9;
    }
    if (smap == 18 && srpg[kDistrictBlue] < 10) {
        SpawnRoomEnemy(84, 1500.0f, 0.0f, 0.0f, 270);
        SpawnRoomEnemy(62, 2500.0f, 0.0f, 0.0f, 270);
        AreaObjects.progressParam[kProgressRow] = 10;
    }
    if (smap == 20) SpawnChanceEnemies(AreaNumber(AreaId::BluePalace), 20, 0, FramePhase);
}

// Area 17, room 1: the back of the storeroom opens to the strong or to the developer.
void FinishDojoStoreroom() {
    if (smap != 1) return;
    RoomLimits[6] = (PlayerLevel >= 20 || DebugOverlayOn()) ? 9400.0f : 6400.0f;
}

// Area 20: the monster rooms roll their enemies; the treasure storage shows what was taken.
void FinishCastle() {
    if (smap >= 38 && smap <= 40) {
        RollRandomValue(16, 5);
        std::int32_t v = RandomSlots[5];
        if (v == 3 && PreviousLocation.area == AreaNumber(AreaId::UlvarenGoldFurnace)) {
            v = 10;
            RandomSlots[5] = 10;
        }
        SpawnChanceEnemies(AreaNumber(AreaId::Ulvaren), 40, v, FramePhase);
    }
    if (smap == 41) {
        const bool left = srpg[kDistrictGlass] >= 30;
        const bool right = srpg[kDistrictGold] >= 30;
        const char* path = ".\\bg\\mugen_02a.png";
        if (left && !right) path = ".\\bg\\mugen_02l.png";
        if (!left && right) path = ".\\bg\\mugen_02r.png";
        if (left && right) path = ".\\bg\\mugen_02b.png";
        SetBackdrop(0, path);
    }
}

// Area 25, room 0: the story value 13 falls back to 60.
void FinishQueensEnd() {
    if (smap == 0 && srpg[kDistrictCastle] > 69) srpg[kDistrictCastle] = 60;
}

// Area 30: the village road. Entering room 0 with the episode at 70 starts it over.
void FinishVillage() {
    if (smap == 0) {
        if (srpg[kDistrictShortEpisode] == 70) {
            srpg[kDistrictShortEpisode] = 0;
            srpg[kDistrictEpisodeRestart] = 1;
            AreaEntrySnapshot.srpg[kDistrictShortEpisode] = 0;
            AreaEntrySnapshot.srpg[kDistrictEpisodeRestart] = 1;
            for (int i = 60; i <= 69; ++i) RoomFlagCodes[i] = 0;
        }
        if (srpg[kDistrictShortEpisode] >= 60 && srpg[kDistrictShortEpisode] != 61) {
            RequestMusic(MusicTrackId::Houkago);
            SkillPageCountdown = 0;
        }
        if (srpg[kDistrictShortEpisode] < 72) {
            SetRoomFogPreset(FogPresetId::Dusk);
            LoadFarViewModel(1);
        } else {
            LoadFarViewModel(11);
            SetRoomFogPreset(FogPresetId::PaleBlue);
        }
    }
    if (smap == 1 && srpg[kDistrictShortEpisode] < 20) SkillUseCounters[0] = 4;
}

// Area 31: the courtyard's guards by story; the street's enemies by a roll.
void FinishAlley() {
    if (smap == 8) {
        LoopRoomState = 0;
        if (srpg[kDistrictShortEpisode] < 27) {
            SpawnRoomEnemy(62, 0.0f, 0.0f, 0.0f, 180);
            BattleTimerRun = 1;
            if (srpg[kDistrictShortEpisode] == 26) RequestMusic(MusicTrackId::Boss01);
        } else if (srpg[kDistrictShortEpisode] > 30) {
            SpawnRoomEnemy(62, 2600.0f, 0.0f, -2500.0f, 90);
            SpawnRoomEnemy(21, 0.0f, 0.0f, 0.0f, 180);
            SpawnRoomEnemy(1, 1000.0f, 0.0f, 500.0f, 180);
            SpawnRoomEnemy(1, -1000.0f, 0.0f, -2500.0f, 180);
        }
    }
    if (smap == 20) {
        RollRandomValue(8, 4);
        SpawnChanceEnemies(AreaNumber(AreaId::TsukumoYokochou), 20, RandomSlots[4], FramePhase);
    }
}

// Areas 32 and 33, room 4: the stone stage's music follows the episode.
void FinishStoneStage() {
    if (smap != 4) return;
    if (AreaIs(AreaId::TokiyomiShrine) && srpg[kDistrictShortEpisode] == 40) RequestMusic(MusicTrackId::Boss01);
    if (AreaIs(AreaId::MagatsuShrine)) {
        if (srpg[kDistrictShortEpisode] == 62) RequestMusic(MusicTrackId::Boss02);
        if (srpg[kDistrictShortEpisode] > 62) RequestMusic(MusicTrackId::Mangetu);
    }
}

void RunStoryAndChanceSteps() {
    switch (static_cast<AreaId>(lmap)) {
        case AreaId::Shrine: FinishShrine(); break;
        case AreaId::Dojo: FinishDojo(); break;
        case AreaId::BluePalace: FinishBlueMaze(); break;
        case AreaId::School:
            if (smap == 25) SpawnChanceEnemies(AreaNumber(AreaId::School), 25, 0, FramePhase);
            break;
        case AreaId::DojoStoreroom: FinishDojoStoreroom(); break;
        case AreaId::Ulvaren: FinishCastle(); break;
        case AreaId::UlvarenInnermostB: FinishQueensEnd(); break;
        case AreaId::KomoriStreet: FinishVillage(); break;
        case AreaId::TsukumoYokochou: FinishAlley(); break;
        case AreaId::TokiyomiShrine:
        case AreaId::MagatsuShrine: FinishStoneStage(); break;
        default: break;
    }
}

}  // namespace

void DefineBuiltInRoom() {
    DefinitionSpawns = {};
    const bool redirected = RedirectSealRoom() || RunLoopingStreet();

    const BuiltInRoomRow* found = FindBuiltInRoomRow(lmap, smap);
    if (found == nullptr) return;
    BuiltInRoomRow row = *found;
    if (redirected) AdjustRedirectedRow(row);
    ApplyBuiltInRoomRow(row);

    SpawnRoomEnemies(BuiltInRoomEnemyRowsLow(), lmap, smap);
    SpawnRoomEnemies(BuiltInRoomEnemyRowsHigh(), lmap, smap);
    RunStoryAndChanceSteps();
}
