// Commands of an event's command lines ("tt" in bytes 0-1).
#include "story/event_script.h"

#include <array>
#include <cstring>

#include "combat/combat_state.h"
#include "combat/effect_model_spawn.h"
#include "combat/enemy_motion.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/sound_layer.h"
#include "core/ui_images.h"
#include "heroine/player_facing.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/event_files.h"
#include "story/event_script_table.h"
#include "story/story_state.h"
#include "world/area_entry.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// Carries out the command line of an event page. ExecuteScriptFieldCommand copies the line into a
// zero-padded buffer and passes it through nine command groups in a fixed order. The groups look
// for letters at fixed bytes, mostly 2 or 8, and read digits at fixed places behind them, so one
// line can trigger several commands and unmatched letters change nothing. Their results go
// straight into shared game state such as the camera, area objects, enemies and the heroine's
// record. Objects are found by kind and marker number, and a marker that is not found usually
// means the command does nothing.
constexpr int kDyingEnemyKind = EnemyKindNumber(EnemyKind::LittleDryad);

// The command line, zero past its end, so every fixed column can be read.
using ScriptLine = std::array<unsigned char, kEventLineBytes>;

// Compares a prefix only, so "cam" also matches a line holding "camwa". There is no bounds check:
// the column plus the letter count must stay inside the buffer. On a short line the zero padding
// makes the comparison fail.
bool Has(const ScriptLine& line, int at, const char* letters) {
    const int count = static_cast<int>(std::strlen(letters));
    for (int i = 0; i < count; ++i) {
        if (line[at + i] != static_cast<unsigned char>(letters[i])) return false;
    }
    return true;
}

// The bytes are not checked to be digits: "007" gives 7, but three zero bytes past the end of a
// short line give -5328. Callers that need a range test it themselves.
std::int32_t Number3(const ScriptLine& line, int at) {
    std::int32_t n = 0;
    ParseDigitField(line[at], line[at + 1], line[at + 2], n);
    return n;
}

// The -1 marks the missing hundreds digit. A buffer byte is unsigned and lies in 0..255, so it can
// never be mistaken for that marker.
std::int32_t Number2(const ScriptLine& line, int at) {
    std::int32_t n = 0;
    ParseDigitField(-1, line[at], line[at + 1], n);
    return n;
}

std::int32_t Number1(const ScriptLine& line, int at) {
    std::int32_t n = 0;
    ParseDigitField(-1, -1, line[at], n);
    return n;
}

// The row is used unchecked, so a -1 from LastObject has to be ruled out first.
Vec3 ObjectPosition(int row) { return Vec3{AreaObjects.wpx[row], AreaObjects.wpy[row], AreaObjects.wpz[row]}; }
// For a fixed event camera this is the point it looks at. WakeSummoners reads the same jx column
// as a state value, so the meaning depends on the object's kind.
Vec3 ObjectSecondPoint(int row) { return Vec3{AreaObjects.jx[row], AreaObjects.jy[row], AreaObjects.jz[row]}; }

// The last area object of the kind (whose wjm is the marker when one is given), -1 none.
int LastObject(AreaObjectKind kind, bool byMarker = false, std::int32_t marker = 0) {
    int found = -1;
    for (int row = 0; row < kAreaObjectRows; ++row) {
        if (AreaObjects.wpp[row] != ObjectKindNumber(kind)) continue;
        if (byMarker && AreaObjects.wjm[row] != marker) continue;
        // The scan goes on after a match, so with matches in rows 3 and 9 the result is 9. Leaving
        // early would change which object a script addresses when markers repeat.
        found = row;
    }
    return found;
}

Vec3 Add(Vec3 a, const float (&b)[3]) { return Vec3{a.x + b[0], a.y + b[1], a.z + b[2]}; }

// The per-frame steps of a pan from the eye and target toward their goals.
void ComputePanSteps() {
    // The mode changes before the speed test, so a speed of 0 still enters pan mode and leaves the
    // previous steps in place.
    SetCameraMode(CameraModeKind::Pan);
    const float speed = static_cast<float>(EventCamera.panActive);
    if (speed <= 0.0f) return;
    // Speed 20 gives k = 0.01, a hundredth of the distance per step. The difference is start minus
    // goal: from 300 to 100 the step is +2, so it has to be subtracted to approach the goal.
    const float k = 0.0005f * speed;
    const auto step = [k](Vec3 from, Vec3 to) {
        return Vec3{k * (from.x - to.x), k * (from.y - to.y), k * (from.z - to.z)};
    };
    EventCamera.eyeStep = step(EventCamera.eye, EventCamera.goalEye);
    EventCamera.targetStep = step(EventCamera.target, EventCamera.goalTarget);
}

void RunPanPreset(std::int32_t preset) {
    for (const PanPresetRow& row : PanPresetRows) {
        if (row.preset != preset) continue;
        Vec3 base = PlayerFramePosition;
        if (row.base != PanBase::Heroine) {
            const AreaObjectKind kind =
                row.base == PanBase::LastCollectable ? AreaObjectKind::Collectable : AreaObjectKind::CameraMarker;
            const int object = LastObject(kind);
            // Leaves before any camera field is written, so a missing base object keeps the
            // current view and pan.
            if (object < 0) return;
            base = ObjectPosition(object);
        }
        EventCamera.eye = Add(base, row.eye);
        EventCamera.target = Add(base, row.target);
        EventCamera.goalEye = Add(base, row.goalEye);
        EventCamera.goalTarget = Add(base, row.goalTarget);
        // Has to be set before ComputePanSteps, which reads panActive as the speed.
        EventCamera.panActive = static_cast<std::int8_t>(kPanPresetSpeed);
        ComputePanSteps();
        return;
    }
    // Reached for a preset without a row: the steps are recomputed from the eye, target, goals and
    // speed already stored.
    ComputePanSteps();
}

void RunMarkerPan(std::int32_t startMarker, std::int32_t goalMarker, std::int32_t speed) {
    // Cleared first so that a missing goal marker leaves 0 behind, which RunCameraCommands takes
    // as a pan that cannot run.
    EventCamera.panActive = 0;
    bool panning = false;
    for (int row = 0; row < kAreaObjectRows; ++row) {
        if (AreaObjects.wpp[row] != ObjectKindNumber(AreaObjectKind::FixedEventCamera)) continue;
        // A start marker without a goal cuts to a still view. A goal without a start pans from
        // wherever the camera is.
        if (AreaObjects.wjm[row] == startMarker) {
            SetCameraMode(CameraModeKind::Pan);
            EventCamera.eye = ObjectPosition(row);
            EventCamera.target = ObjectSecondPoint(row);
        }
        if (AreaObjects.wjm[row] == goalMarker) {
            EventCamera.panActive = static_cast<std::int8_t>(speed);
            EventCamera.goalEye = ObjectPosition(row);
            EventCamera.goalTarget = ObjectSecondPoint(row);
            panning = true;
        }
    }
    // Waits until the loop is done because the goal's row may come before the start's row, and the
    // steps need both ends.
    if (panning) ComputePanSteps();
}

void PlaySoundAtOnce(std::int32_t n) {
    // 99 still goes to the base sounds, 100 is the first number looked up by id.
    if (n < 100) {
        PlayBaseSound(n);
    } else {
        PlaySoundById(n);
    }
}

void WakeSummoners(AreaObjectKind kind) {
    for (int row = 0; row < kAreaObjectRows; ++row) {
        // Rows whose jx is anything but exactly 0 are left alone, so repeating the command does
        // not signal them again.
        const bool waiting = AreaObjects.wpp[row] == ObjectKindNumber(kind) && AreaObjects.jx[row] == 0.0f;
        if (waiting) AreaObjects.floorY[row] = 1.0f;
    }
}

void PutHeroineAt(Vec3 position) {
    // The position is kept in three places, the frame copy, the record and the model, and they
    // have to move together.
    PlayerFramePosition = position;
    PlayerRecord.position = position;
    SetModelPosition(PlayerRecord.model, position);
}

// The effects of an "mv" number around a point.
void RunMoveEffect(std::int32_t number, bool byD, Vec3 p) {
    // byD tells which field of the "mv" line the number came from: 41 and 755 act only from the
    // "d" field, 190 only from the "e" field, the others from both.
    switch (number) {
        case 1:
            SpawnParticle(ParticleKind::Burst, p.x, p.y + 200.0f, p.z);
            RequestSound(BaseSoundId::TamaW);
            break;
        case 41:
            if (!byD) break;
            SpawnEffectModel(EffectModelKind::ScriptCue41, -1, p.x, p.y + 2.0f, p.z, 0);
            PlaySoundById(SoundId::Unlisted356);
            break;
        case 75:
        case 76:
            // Here the number itself is the particle kind, so 75 and 76 share the code but spawn
            // different particles.
            SpawnParticle(number, p.x, p.y + 200.0f, p.z);
            RequestSound(BaseSoundId::TamaW);
            break;
        case 190:
            if (byD) break;
            RequestSound(SoundId::Unlisted345);
            SpawnParticle(ParticleKind::Freezing, p.x, p.y + 32.0f, p.z);
            SpawnParticle(ParticleKind::MudWall, p.x, p.y + 250.0f, p.z);
            break;
        case 191:
            SpawnParticle(ParticleKind::MudWall, p.x, p.y + 200.0f, p.z);
            SpawnParticle(ParticleKind::Puff, p.x, p.y + 100.0f, p.z);
            SpawnParticle(ParticleKind::MudWall, p.x, p.y + 150.0f, p.z);
            RequestSound(SoundId::Unlisted345);
            break;
        case 755:
            if (!byD) break;
            SpawnShot(ShotKind::EventHazard, p.x - 50.0f, p.y + 200.0f, p.z, 0, 0, 10);
            RequestSound(SoundId::Unlisted290);
            SpawnShot(ShotKind::EventHazard, p.x, p.y + 150.0f, p.z, 0, 0, 10);
            SpawnShot(ShotKind::EventHazard, p.x + 50.0f, p.y + 50.0f, p.z, 0, 0, 10);
            SpawnParticle(ParticleKind::Sparkle, p.x, p.y + 175.0f, p.z);
            break;
        case 800:
            SpawnParticle(ParticleKind::Burst, p.x, p.y + 200.0f, p.z);
            RequestSound(BaseSoundId::Bajyogon2);
            break;
        default:
            break;
    }
}

// "getk": every collectable is taken, and its card goes into its deck slot.
void RunCollectCommand(const ScriptLine& line) {
    if (Has(line, 8, "getk")) {
        RequestSound(SoundId::Unlisted229);
        for (int row = 0; row < kAreaObjectRows; ++row) {
            if (AreaObjects.wpp[row] != ObjectKindNumber(AreaObjectKind::Collectable)) continue;
            // Clearing the kind is what removes the object; its position and wjm columns stay and
            // are still read below.
            AreaObjects.wpp[row] = 0;
            SpawnParticle(ParticleKind::Sparkle, AreaObjects.wpx[row], AreaObjects.wpy[row] + 80.0f,
                          AreaObjects.wpz[row]);
            // wjm names one of the ten deck slots (1-10); any other value has no slot.
            const std::int32_t card = AreaObjects.wjm[row];
            // Slots count from 0 and cards from 1, so card 3 goes into CardDeck[2], replacing what
            // was there.
            if (card >= 1 && card <= static_cast<std::int32_t>(CardDeck.size())) CardDeck[card - 1] = card;
        }
    }
}

// "dam" runs a pan preset, "cam" a pan between two camera markers; "camwa" waits for it.
void RunCameraCommands(const ScriptLine& line) {
    if (Has(line, 8, "dam")) RunPanPreset(Number2(line, 11));
    const bool panAwaited = Has(line, 8, "camwa");
    if (panAwaited) EventCamera.panWait = 1;
    // "camwa" passes this test too. Its letters "wa" are then read as the start marker, 10 * (119
    // - 48) + (97 - 48) = 759, which two digits cannot spell, so such a pan normally starts from
    // the current view and takes its goal from bytes 14-15 and its speed from 17-18.
    if (Has(line, 8, "cam")) RunMarkerPan(Number2(line, 11), Number2(line, 14), Number2(line, 17));
    // A pan that cannot run (no object carries the goal marker, or no speed) is over at once,
    // so the window turns its page instead of waiting for a camera that never moves.
    if (panAwaited && EventCamera.panActive <= 0) EventCamera.panWait = 2;
}

// "tu"/"gi", "mm" music, "ww" a sound, "sha" a shake, "ugcd" stops the third surface.
void RunSoundAndScreenCommands(const ScriptLine& line) {
    if (Has(line, 8, "tu") || Has(line, 10, "gi")) EventCharacterFlag = 0;
    // Commands at bytes 2 and 8 fit in one line: "ttmm012 ww045" requests music 12 and plays base
    // sound 45.
    if (Has(line, 2, "mm")) BgmRequest = Number3(line, 4);
    if (Has(line, 8, "ww")) PlaySoundAtOnce(Number3(line, 10));
    if (Has(line, 8, "sha")) CameraShakeTimer = 32;
    if (Has(line, 2, "ugcd")) RoomModelFrames.surfaceFrames[2] = -1;
}

// "eney" fells the dying enemies, "enea"/"enei"/"enej"/"eneb" wake the summoners, "enedel"
// clears every enemy.
void RunEnemyCommands(const ScriptLine& line) {
    if (Has(line, 2, "eney")) {
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
            if (EnemySlots.kind[slot] != kDyingEnemyKind) continue;
            EnemySlots.hp[slot] = 0;
            // The hold time is the frame count of motion 5, the motion started just below.
            EnemySlots.holdTimer[slot] = EnemySlots.motionFrames[slot][5];
            CharacterSlots.motionState[slot] = 5;
            SetEnemyMotion(5, slot);
            RequestSound(BaseSoundId::Gekiha1);
            EnemySlots.kind[slot] = 0;
        }
    }
    // These words share byte 2 and differ in the fourth letter, so one line wakes at most one
    // kind.
    if (Has(line, 2, "enea")) WakeSummoners(AreaObjectKind::SummonA);
    if (Has(line, 2, "enei")) WakeSummoners(AreaObjectKind::SummonI);
    if (Has(line, 2, "enej")) WakeSummoners(AreaObjectKind::SummonJ);
    if (Has(line, 2, "eneb")) WakeSummoners(AreaObjectKind::SummonB);
    if (Has(line, 2, "enedel")) {
        for (auto& kind : EnemySlots.kind) {
            // Unlike "eney", this drops the enemies without a motion or sound; zero and negative
            // kinds stay as they are.
            if (kind > 0) kind = 0;
        }
    }
}

// "jn": a flash at a place marker.
void RunPlaceMarkerCommand(const ScriptLine& line) {
    // "kmo" (bytes 11-13) is read by the script format but sets nothing.
    if (Has(line, 8, "jn")) {
        const int row = LastObject(AreaObjectKind::WalkTarget, true, Number2(line, 10));
        // An unknown marker gives no flash and no sound.
        if (row >= 0) {
            SpawnParticle(ParticleKind::Unnamed120, AreaObjects.wpx[row], AreaObjects.wpy[row], AreaObjects.wpz[row]);
            RequestSound(SoundId::Unlisted220);
        }
    }
}

// "ph": the heroine's facing by direction code; 5 leaves it to SetPlayerFacing.
void RunFacingCommand(const ScriptLine& line) {
    if (Has(line, 2, "ph")) {
        // A single digit at byte 4. The switch changes just the stored direction; the model is
        // turned afterwards.
        const std::int32_t direction = Number1(line, 4);
        switch (direction) {
            case DirectionNumber(DirectionCode::Up): PlayerRecord.facing = Vec3{0.0f, 0.0f, 1.0f}; break;
            case DirectionNumber(DirectionCode::Down): PlayerRecord.facing = Vec3{0.0f, 0.0f, -1.0f}; break;
            case DirectionNumber(DirectionCode::Left): PlayerRecord.facing = Vec3{-1.0f, 0.0f, 0.0f}; break;
            case DirectionNumber(DirectionCode::Right): PlayerRecord.facing = Vec3{1.0f, 0.0f, 0.0f}; break;
            default: break;
        }
        if (direction == 5) {
            SetPlayerFacing(PlayerFacingMode::ScriptStep);
        } else {
            // Also runs for a digit without a case, which re-applies the old facing.
            ApplyPlayerModelRotation();
        }
    }
}

// "kbg"/"dbg" the event background, "vvv" the special model mode, "oni" the stage frames.
void RunBackgroundCommands(const ScriptLine& line) {
    if (Has(line, 8, "kbg")) {
        // Three digits are folded into one byte, so 300 loads picture 44. The signed store below
        // turns 200 into -56, and 256 becomes 0, the value "dbg" sets.
        const std::int32_t picture = Number3(line, 11);
        LoadBackgroundImage(picture & 255);
        EventBackground = static_cast<std::int8_t>(picture & 255);
    }
    if (Has(line, 8, "vvv")) SpecialModelMode = static_cast<std::int8_t>(Number2(line, 11));
    if (Has(line, 8, "dbg")) EventBackground = 0;
    if (Has(line, 8, "oni")) {
        SetupStageModelFrames();
        PlayBaseSound(BaseSoundId::Hama);
    }
}

// "pm" the heroine's motion, "po" her place at a marker (99: the first object).
void RunHeroineCommands(const ScriptLine& line) {
    if (Has(line, 8, "pm")) {
        const std::int32_t motion = Number3(line, 10);
        SetPlayerMotion(motion);
        // "pm012" starts motion 12 and stores 2012 here.
        PlayerRecord.sub = motion + 2000;
        FinishAnimBlend(-1);
    }
    if (Has(line, 8, "po")) {
        const std::int32_t marker = Number2(line, 10);
        if (marker == 99) {
            // Uses row 0 whatever its kind is, while smaller numbers need a WalkTarget with that
            // marker.
            PutHeroineAt(ObjectPosition(0));
        } else if (marker < 99) {
            const int row = LastObject(AreaObjectKind::WalkTarget, true, marker);
            if (row >= 0) PutHeroineAt(ObjectPosition(row));
        }
    }
}

// "em" an effect model, "wppd" removes the objects of a kind, "mv" move effects.
void RunEffectAndObjectCommands(const ScriptLine& line, Vec3 p) {
    if (Has(line, 8, "em")) {
        const std::int32_t effect = Number3(line, 10);
        // The number alone is not enough: "em040" needs the "a" at byte 13.
        if (line[13] == 'a' && effect > 0) {
            SpawnEffectModel(effect, -1, p.x, p.y + 2.0f, p.z, 0);
            if (IsEffectModelKindIn(effect, {EffectModelKind::ScriptCue40, EffectModelKind::ScriptCue41})) {
                PlaySoundById(SoundId::Unlisted356);
            }
        }
    }
    if (Has(line, 8, "wppd")) {
        const std::int32_t kind = Number3(line, 12);
        for (auto& objectKind : AreaObjects.wpp) {
            if (objectKind == kind) objectKind = 0;
        }
    }
    if (Has(line, 8, "mv")) {
        // This first number is just a gate: it must be above 0, and its size has no other effect.
        // In "mv001 075d" the effect is 75.
        const std::int32_t a = Number3(line, 10);
        const std::int32_t b = Number3(line, 14);
        if (a > 0 && ScratchResult >= 0) {
            // The effects are placed around the heroine.
            if (line[17] == 'd' && b >= 0 && b <= 998) RunMoveEffect(b, true, p);
            // The second effect stands at bytes 33-36 and is independent of the first, so one line
            // can run both.
            const std::int32_t e = Number3(line, 34);
            if (line[33] == 'e' && e >= 0 && e <= 998) RunMoveEffect(e, false, p);
        }
    }
}

}  // namespace

// Converts character codes, '0' being 48: 49, 50, 51 give 100 + 20 + 3 = 123. Passing -1 for the
// hundreds, or for hundreds and tens, selects the shorter forms. The result goes out through the
// reference and the return value is 0 for any input.
int ParseDigitField(int hundreds, int tens, int units, std::int32_t& out) {
    if (hundreds != -1) {
        out = 100 * (hundreds - 48) + 10 * (tens - 48) + (units - 48);
    } else if (tens != -1) {
        out = 10 * (tens - 48) + (units - 48);
    } else {
        out = units - 48;
    }
    return 0;
}

// Does not test for "tt" itself, so the caller decides that the line is a command line. Every call
// runs the commands again.
int ExecuteScriptFieldCommand() {
    ScriptLine line{};
    const char* source = EventPageRecord.scriptLine != nullptr ? EventPageRecord.scriptLine : "";
    // Stops at the terminator or at 126 bytes, whichever comes first, and a null line counts as
    // empty.
    const std::size_t length = strnlen(source, kEventLineKeep);
    std::memcpy(line.data(), source, length);
    // Taken before the groups run, so effects appear where the heroine stood when the call began.
    const Vec3 p = PlayerFramePosition;

    RunCollectCommand(line);
    RunCameraCommands(line);
    RunSoundAndScreenCommands(line);
    RunEnemyCommands(line);
    RunPlaceMarkerCommand(line);
    RunFacingCommand(line);
    RunBackgroundCommands(line);
    RunHeroineCommands(line);
    RunEffectAndObjectCommands(line, p);
    return 0;
}
