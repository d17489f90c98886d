// The playable character's motions (attach, cross-fade, clocks with their per-state holds),
// the face texture, the material colours and the mesh visibility of the weapon style.
#include "heroine/player_motions.h"

#include <cmath>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_model_table.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/equipment_ids.h"
#include "story/story_state.h"

using enum PlayerStateId;

namespace {

// t wrapped into the motion's length. A motion without length (one key, or nothing attached)
// stays at its start instead of taking the remainder of a division by zero.
float WrapTime(float t, float total) {
    if (!(total > 0.0f)) return 0.0f;
    return std::fmod(t, total);
}

// Each rule below that takes time off pltime calls this afterwards, so that a skip cannot push it
// below 1.
void FloorPltime() {
    if (pltime < 1) pltime = 1;
}

// The per-state holds, loops and speed-ups of the current motion's clock, in order; each
// rule sees the time the rules before it left.
float ApplyMotionRules(float t) {
    const std::int32_t sub = PlayerRecord.sub;
    const PlayerStateId state = CurrentPlayerState();
    const bool arousal = ArousalActive == 1;
    // The result is stored as motionTime, so the next frame brings in 91 and cuts it to 90 again:
    // the pose holds until the sub-state changes. This needs a motion longer than 90, because
    // UpdatePlayerMotion wraps the time after these rules.
    if (sub == kSubScriptedKept && t >= 90.0f) t = 90.0f;
    if (sub == kSubScriptedMotion + 14 && t >= 18.0f) t = 18.0f;
    if (sub == kSubScriptedMotion + 5 && t >= 28.0f) t = 28.0f;
    // 88 becomes 10, so frames 10 to 87 repeat and the opening before them plays once.
    if (state == BattleIdle && sub == kSubLongIdle && t >= 88.0f) t = 10.0f;
    if (state == Lunge && t > 25.0f) t = 25.0f;
    // The held charge loops its motion while Attack stays held. Only the heroine charges: the
    // second character's state 31 is a swipe that must play out, the third has none.
    const bool heroine = IsPlayableCharacter(PlayableCharacter, PlayableCharacterKind::Heroine);
    // The clock and pltime move by the same amount in opposite directions, so their sum survives
    // the jump: 31 becomes 11 and pltime gains 20.
    if (state == HeldCharge && heroine && t > 30.0f) {
        t -= 20.0f;
        pltime += 20;
    }
    // A time of 6 becomes 26, which lies past the window, so the skip happens once per play of the
    // motion.
    if (state == AirBowShot && t > 5.0f && t < 10.0f) {
        t += 20.0f;
        pltime -= 20;
        FloorPltime();
    }
    // 15 becomes 1, so the opening frames repeat while the knock-back is fast; at a speed of 40 or
    // less the rest plays out.
    if (state == ThrownBack && KnockbackSpeed > 40.0f && t > 14.0f) {
        t -= 14.0f;
        pltime += 14;
    }
    // Arousal adds 2 to the normal step, so the clock gains 3 per frame until it reaches 28. The
    // next rule still stops it at 30.
    if (state == BowDraw && t < 28.0f && arousal) {
        t += 2.0f;
        pltime -= 2;
        FloorPltime();
    }
    // 31 goes back to 30 and pltime regains the frame, so the pose holds for as long as the state
    // lasts.
    if (state == BowDraw && t > 30.0f) {
        t -= 1.0f;
        pltime += 1;
    }
    if (state == CollectingCards && t > 30.0f) {
        t -= 1.0f;
        pltime += 1;
    }
    // With Arousal the speed-up further down still applies in the same call, so this jump ends at
    // 32 instead of 31.
    if (state == AirStrike && t > 5.0f && t < 30.0f) {
        t = 31.0f;
        pltime = arousal ? 15 : 29;
    }
    // SetPlayerMotion starts the clock at 0, so the first update arrives with 1 and jumps to 31.
    // The next frame brings 32, which no longer matches, so pltime is set once.
    if (state == ChargedSlash && t < 31.0f) {
        t = 31.0f;
        pltime = 29;
    }
    if (state == ChargedSpin && t < 31.0f) {
        t = 31.0f;
        pltime = 29;
    }
    if (state == LungeWindUp) {
        t += 1.0f;
        pltime -= 1;
        // Starting from 0, the fast wind-up gives 5, 10 and so on up to 30. Then 31 plus 1 is 32,
        // the extra 3 stop, and the clock gains 2 per frame.
        if (t < 32.0f && (SkillLevels[kSkillRushLunge] >= 6 || arousal)) {
            t += 3.0f;
            pltime -= 3;
        }
        FloorPltime();
    }
    // pltime is left alone here: the motion plays faster but its timer is not shortened, unlike in
    // the RepeatedThrust rule below.
    if (arousal &&
        (state == Strike || state == ChainStrike || state == AirStrikeFollowUp ||
         state == AirStrike)) t += 1.0f;
    if (arousal && state == RepeatedThrust) {
        t += 1.0f;
        pltime -= 1;
        FloorPltime();
    }
    // Each remaining thrust replays part of the motion: 21 becomes 11 and ThrustCount drops by
    // one. With Arousal the clock moves in steps of 2, so 22 becomes 12. At a count of 0 the
    // motion runs on.
    if (state == RepeatedThrust && t > 20.0f && ThrustCount > 0) {
        t -= 10.0f;
        pltime += 10;
        ThrustCount = static_cast<std::int8_t>(ThrustCount - 1);
    }
    return t;
}

// The equipment set of the weapon style now in use (set 0 for a style outside 0..2).
const std::array<std::int32_t, 10>& CurrentStyleSet() {
    const int style = WeaponStyle;
    return EquipmentSets[(style >= 0 && style < static_cast<int>(EquipmentSets.size())) ? style : 0];
}

// The outfit colour set 1..6 of an outfit material class.
int OutfitSetFor(std::int8_t materialClass) {
    const std::array<std::int32_t, 10>& set = CurrentStyleSet();
    for (const OutfitClassRow& row : OutfitClassRows) {
        if (row.materialClass != materialClass) continue;
        const std::int32_t id = set[row.equipSlot];
        // Six consecutive ids map onto sets 1 to 6, so firstId + 2 gives set 3. Ids outside that
        // run are looked up in the alias rows before the fallback applies.
        if (id >= row.firstId && id <= row.firstId + 5) return id - row.firstId + 1;
        for (const OutfitAliasRow& alias : OutfitAliasRows) {
            if (alias.materialClass == materialClass && alias.id == id) return alias.set;
        }
        // The caller indexes the colour rows with the set minus 1, so the alias and fallback sets
        // in the tables must be at least 1.
        return row.fallbackSet;
    }
    return 1;
}

ColorF Grey(float v, float a) { return MakeColorF(v, v, v, a); }

}  // namespace

void SetPlayerMotion(int motion) {
    PlayerRecordData& p = PlayerRecord;
    UpdatePlayerPropVisibility(motion, 0);
    // At most two motions stay attached. One still fading out from an earlier switch is dropped
    // before the current one takes its place.
    if (p.prevMotionAttach != -1) {
        DetachModelAnim(p.model, p.prevMotionAttach);
        p.prevMotionAttach = -1;
    }
    p.prevMotionAttach = p.motionAttach;
    p.prevMotionTime = p.motionTime;
    p.motionAttach = AttachModelAnim(p.model, motion, -1, 1);
    p.motionTime = 0.0f;
    // With no outgoing motion there is nothing to blend against, so the new one starts at full
    // weight.
    p.motionBlend = p.prevMotionAttach == -1 ? 1.0f : 0.0f;
    // A caller that wants a sub-state must set it after this call.
    p.sub = kSubNone;
}

void UpdatePlayerMotion() {
    PlayerRecordData& p = PlayerRecord;
    if (p.motionBlend < 1.0f) {
        p.motionBlend += 0.1f;
        if (p.motionBlend > 1.0f) p.motionBlend = 1.0f;
    }
    if (p.motionAttach != -1) {
        const float total = GetModelAnimTotalTime(p.model, p.motionAttach);
        float t = ApplyMotionRules(p.motionTime + 1.0f);
        // Wrapping comes after the rules, so holds and loops are judged on the unwrapped time. In
        // a motion of length 60, a time of 60 becomes 0.
        if (t >= total) t = WrapTime(t, total);
        p.motionTime = t;
        SetModelAnimTime(p.model, p.motionAttach, t);
        SetModelAnimBlendRate(p.model, p.motionAttach, p.motionBlend);
    }
    // The outgoing motion runs on without the per-state rules. When the blend reaches 1 its weight
    // is 0, but it stays attached until the next SetPlayerMotion.
    if (p.prevMotionAttach != -1) {
        const float total = GetModelAnimTotalTime(p.model, p.prevMotionAttach);
        p.prevMotionTime += 1.0f;
        if (p.prevMotionTime > total) p.prevMotionTime = WrapTime(p.prevMotionTime, total);
        SetModelAnimTime(p.model, p.prevMotionAttach, p.prevMotionTime);
        SetModelAnimBlendRate(p.model, p.prevMotionAttach, 1.0f - p.motionBlend);
    }
}

bool PlayerMotionMissing() {
    const PlayerRecordData& p = PlayerRecord;
    // The negated comparison makes a zero, negative or NaN length count as missing.
    return p.motionAttach == -1 || !(GetModelAnimTotalTime(p.model, p.motionAttach) > 0.0f);
}

bool PlayerMotionIsOrMissing(int motion) {
    return PlayerMotionMissing() ||
           GetModelAttachedAnimIndex(PlayerRecord.model, PlayerRecord.motionAttach) == motion;
}

int FinishAnimBlend(int slot) {
    if (slot == -1) {
        // Only the field changes here; the model receives the weight in the next
        // UpdatePlayerMotion. Call this after SetPlayerMotion, which resets the blend.
        PlayerRecord.motionBlend = 1.0f;
    } else if (SlotIn(slot, kCharacterSlotCount)) {
        CharacterSlots.blendRate[slot] = 1.0f;
    }
    return slot;
}

void SetPlayerFaceTexture(int face) {
    // Setting the same face again loads nothing. Every value is recorded below, so going from
    // Melee to some other kind and back loads the image again.
    if (face != PlayerFaceKind && IsPlayerFaceIn(face, {PlayerFace::Melee, PlayerFace::Ranged})) {
        // The image last put on the face goes first, whichever face it was.
        if (PlayerFaceImage >= 0) DeleteImage(PlayerFaceImage);
        PlayerFaceImage = LoadImageFile(FaceTextureFiles[static_cast<std::size_t>(face)]);
        const int model = PlayerRecord.model;
        SetModelTextureImage(model, GetModelMaterialDiffuseTexture(model, 4), PlayerFaceImage, 0);
    }
    PlayerFaceKind = static_cast<std::int8_t>(face);
}

void ApplyPlayerMaterialColors() {
    const int model = PlayerRecord.model;
    const ColorF noSpecular = MakeColorF(0.0f, 0.0f, 0.0f, 0.0f);
    int count = GetModelMaterialCount(model);
    // Materials beyond the end of the class table keep the colours they have.
    if (count > static_cast<int>(PlayerMaterialClass.size())) count = static_cast<int>(PlayerMaterialClass.size());
    for (int m = 0; m < count; ++m) {
        const std::int8_t c = PlayerMaterialClass[m];
        switch (c) {
            case kMatDefault:
                SetModelMaterialAmbient(model, m, Grey(0.2f, 0.0f));
                break;
            case kMatSkin:
                SetModelMaterialDiffuse(model, m, Grey(0.8f, 1.0f));
                SetModelMaterialEmissive(model, m, Grey(0.5f, 0.0f));
                SetModelMaterialAmbient(model, m, Grey(0.5f, 0.0f));
                SetModelMaterialSpecular(model, m, noSpecular);
                break;
            case kMatHair:
            case kMatMomi:
                if (ArousalActive != 1) {
                    SetModelMaterialDiffuse(model, m, Grey(0.8f, 1.0f));
                    SetModelMaterialEmissive(model, m, Grey(0.5f, 0.0f));
                    SetModelMaterialAmbient(model, m, Grey(0.5f, 0.0f));
                } else {
                    SetModelMaterialDiffuse(model, m, MakeColorF(1.0f, 0.0f, 1.0f, 1.0f));
                    SetModelMaterialEmissive(model, m, Grey(0.8f, 0.0f));
                    SetModelMaterialAmbient(model, m, Grey(0.8f, 0.0f));
                }
                break;
            case kMatSpiritSword:
            case kMatGlow:
                SetModelMaterialSpecular(model, m, noSpecular);
                break;
            case kMatChihaya:
                SetModelMaterialDiffuse(model, m, Grey(0.8f, 0.8f));
                SetModelMaterialEmissive(model, m, Grey(0.4f, 0.5f));
                SetModelMaterialSpecular(model, m, noSpecular);
                break;
            case kMatCheek:
                SetModelMaterialDiffuse(model, m, MakeColorF(1.0f, 0.4f, 0.7f, 1.0f));
                SetModelMaterialEmissive(model, m, MakeColorF(0.5f, 0.2f, 0.35f, 0.5f));
                SetModelMaterialSpecular(model, m, noSpecular);
                break;
            case kMatClothesA:
            case kMatClothesB:
            case kMatShoes:
            case kMatLoincloth: {
                const int set = OutfitSetFor(c);
                const OutfitColourRow& row = OutfitColourRows[set - 1];
                const float red = (c == kMatClothesA && set == 3) ? kClothesAYellowRed : row.dr;
                SetModelMaterialDiffuse(model, m, MakeColorF(red, row.dg, row.db, row.da));
                SetModelMaterialEmissive(model, m, MakeColorF(row.er, row.eg, row.eb, row.ea));
                SetModelMaterialSpecular(model, m, noSpecular);
                SetModelMaterialAmbient(model, m, Grey(0.2f, 0.0f));
                break;
            }
            default:
                break;
        }
    }
}

void UpdatePlayerPropVisibility(int, int) {
    if (PlayerMeshIndex != 0) return;  // the developer mesh viewer shows one mesh alone
    const int model = PlayerRecord.model;
    SetModelMeshVisible(model, 11, 0);
    // Mesh 12 is the default weapon worn on the body.
    const bool swordOnBody = AttackAlternation != 1 && WeaponStyleIs(WeaponMode::Melee) &&
                             IsEquipment(EquippedWeapon(WeaponMode::Melee), EquipmentId::Maigami);
    SetModelMeshVisible(model, 12, swordOnBody ? 1 : 0);
    const int cardStyle = WeaponStyleIs(WeaponMode::CardStyle) ? 1 : 0;
    // These two meshes and the four in the loop below are opposites: one group shows exactly when
    // the other is hidden.
    SetModelMeshVisible(model, PlayerMeshSlots[9], 1 - cardStyle);
    SetModelMeshVisible(model, PlayerMeshSlots[13], 1 - cardStyle);
    for (int role : {3, 2, 1, 4}) SetModelMeshVisible(model, PlayerMeshSlots[role], cardStyle);
    // A style that is none of the three tested here leaves this mesh as it was.
    if (WeaponStyleIs(WeaponMode::Melee)) SetModelMeshVisible(model, PlayerMeshSlots[7], 1);
    if (WeaponStyleIs(WeaponMode::Bow) || WeaponStyleIs(WeaponMode::CardStyle))
        SetModelMeshVisible(model, PlayerMeshSlots[7], 0);
}
