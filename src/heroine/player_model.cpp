// The heroine's model and assets: start-up loading, the character and costume switches, the
// accessories on her bones and the drawing of the model.
#include "heroine/player_model.h"

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/ranges_and_angles.h"
#include "heroine/player_model_table.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/story_state.h"
#include "world/area_state.h"

using enum PlayerStateId;

namespace {

// The same factor goes on all three axes, so the model keeps its proportions. The caller owns the
// returned handle.
int LoadScaled(const char* path, float scale) {
    const int model = LoadModelFile(path);
    SetModelScale(model, Vec3{scale, scale, scale});
    return model;
}

// The playable character's model row; nullptr for a kind without one.
const PlayableModelRow* FindPlayableModel(int character) {
    for (const PlayableModelRow& row : PlayableModelRows)
        if (row.character == character) return &row;
    return nullptr;
}

// Works on the caller's own variable: a negative handle is skipped and the variable ends at -1, so
// a second call on it does nothing.
void DeleteModelHandle(int& handle) {
    if (handle >= 0) DeleteModel(handle);
    handle = -1;
}

// What follows every model replacement: the idle state with no motion attached, then idle.
void RestartIdleState() {
    // The attach indices belong to the model that was just deleted. They go back to -1, and the
    // blend to 1, before SetPlayerMotion starts the idle motion on the new model.
    SetPlayerState(BattleIdle);
    BattleStance = 1;
    RunStepFrames = 0;
    pltime = 0;
    PlayerRecord.motionBlend = 1.0f;
    PlayerRecord.motionAttach = -1;
    PlayerRecord.prevMotionAttach = -1;
    SetPlayerMotion(HeroineMotion::BattleIdle);
}

// The equipment set of the weapon style now in use (set 0 for a style outside 0..2).
const std::array<std::int32_t, 10>& CurrentStyleSet() {
    const int style = WeaponStyle;
    return EquipmentSets[(style >= 0 && style < static_cast<int>(EquipmentSets.size())) ? style : 0];
}

void Add(std::array<AccessoryDraw, kMaxAccessoryDraws>& out, int& n, int model, int slot, int part,
         int isFrame) {
    // A draw beyond the capacity is dropped silently. The fullest case fits exactly: head
    // ornament, bow, nocked arrow and quiver make 4. An accessory added to the bow style needs a
    // larger kMaxAccessoryDraws.
    if (n >= kMaxAccessoryDraws) return;
    out[n++] = AccessoryDraw{model, slot, part, isFrame};
}

// The melee weapon held in the hand on accessory slot `slot`.
void AddHeldWeapon(std::array<AccessoryDraw, kMaxAccessoryDraws>& out, int& n, int weapon, int slot) {
    // The first row with the id decides, and an id without a row adds nothing. Weapon 114 gives
    // mesh 5 of bowModelA, while weapon 122 gives frame 0 of bowModelB, which is why the last
    // argument differs between the two branches.
    for (const WeaponAccessoryRow& row : WeaponAccessoryRows) {
        if (row.id != weapon) continue;
        if (row.model == kBowModelA) {
            Add(out, n, PlayerRecord.bowModelA, slot, row.part, 0);
        } else {
            Add(out, n, PlayerRecord.bowModelB, slot, row.part, 1);
        }
        return;
    }
}

}  // namespace

void LoadPlayerAssets() {
    PlayerPointLight = CreatePointLight(Vec3{0.0f, 500.0f, 0.0f}, 1000.0f, 0.0f, 0.002f, 0.0f);
    SetLightEnabled(PlayerPointLight, 0);

    PlayerStatusBytes[kStatusSpare] = 0;
    PlayerStatusBytes[kStatusCostume] = 0;
    PlayerRecord.position = Vec3{0.0f, 0.0f, 0.0f};
    PlayerRecord.modelYaw = 0.0f;
    PlayerRecord.verticalSpeed = 0.0f;

    // The common models of the pickups, cards and markers, and the effect models.
    AreaModelHandles.coin = LoadScaled(".\\map\\obj\\coin.mqo", 0.25f);
    TiModel = LoadModelFile(".\\efect\\ti.mqo");
    AreaModelHandles.card = LoadModelFile(".\\efect\\ofuda.mqo");
    AreaModelHandles.cardBurst = LoadModelFile(".\\efect\\fudabaku.mqo");
    MarkerModel = LoadModelFile(".\\efect\\eki01.mqo");
    PlayerRecord.handModel = LoadScaled(".\\efect\\hand.mqo", 2.0f);
    PlayerRecord.buki2Model = LoadScaled(".\\efect\\buki2.mqo", 0.4f);
    SetModelZBufferWrite(PlayerRecord.buki2Model, 0);
    PlayerRecord.buki3Model = LoadScaled(".\\efect\\buki3.mqo", 0.4f);
    PlayerRecord.buki4Model = LoadScaled(".\\efect\\buki4.mqo", 0.4f);

    // The heroine and what she carries.
    const PlayableModelRow& heroine = PlayableModelRows[0];
    // Row 0 is the heroine, which the table asserts at compile time. PlayableCharacter is taken
    // from the same row, so SwitchPlayableCharacter can tell which model is loaded.
    PlayerRecord.model = LoadScaled(heroine.file, heroine.scale);
    PlayableCharacter = heroine.character;
    PlayerRecord.wazaModel = LoadScaled(".\\efect\\waza_m.mqo", 0.4f);
    // The defaults are copied into AttachmentParams because the drawing code reads the slots from
    // there, not from the table. The table has rows for slots 0 to 6 only; later slots are not set
    // here.
    for (std::size_t k = 0; k < AttachmentDefaultRows.size(); ++k) {
        const AttachmentDefaultRow& row = AttachmentDefaultRows[k];
        AttachmentParams.boneFrame[k] = row.boneFrame;
        AttachmentParams.x[k] = row.x;
        AttachmentParams.y[k] = row.y;
        AttachmentParams.z[k] = row.z;
        AttachmentParams.ha[k] = row.ha;
        AttachmentParams.hb[k] = row.hb;
        AttachmentParams.hc[k] = row.hc;
    }
    PlayerRecord.ribbonModel = LoadModelFile(kRibbonModelFile);
    PlayerRecord.bowModelA = LoadModelFile(BowModelFiles[kBowModelA]);
    PlayerRecord.bowModelB = LoadModelFile(BowModelFiles[kBowModelB]);
    for (std::size_t m = 0; m < DefaultMaterialClassRows.size(); ++m) {
        PlayerMaterialClass[m] = DefaultMaterialClassRows[m];
    }
    for (const PlayerMeshSlotRow& row : PlayerMeshSlotRows) PlayerMeshSlots[row.role] = row.mesh;
    // Reads the role table filled by the loop just above, so it must stay after it: role 3 is mesh
    // 3. With culling off, that mesh shows from both sides.
    SetModelMeshBackfaceCulling(PlayerRecord.model, PlayerMeshSlots[3], 0);
    ApplyPlayerMaterialColors();

    // The collision data and the material count go with the model handle, so both switch functions
    // repeat these two steps after loading a replacement.
    SetupModelCollision(PlayerRecord.model, -1, 8, 8, 8);
    PlayerRecord.materialCount = GetModelMaterialCount(PlayerRecord.model);
    UpdatePlayerPropVisibility(0, 0);
    PlayerRecord.shadowImage = LoadImageFile(kShadowPictureFile);

    SetPlayerState(BattleIdle);
    BattleStance = 1;
    PlayerRecord.facing = Vec3{0.0f, 0.0f, 1.0f};
    MoveBasis.forward = Vec3{0.0f, 0.0f, -1.0f};
    MoveBasis.zoneEye = Vec3{0.0f, 0.0f, 1.0f};
    PlayerRecord.motionBlend = 1.0f;
    PlayerRecord.motionAttach = -1;
    PlayerRecord.prevMotionAttach = -1;
    SetPlayerMotion(HeroineMotion::BattleIdle);
}

// The list holds pointers so that each variable itself is reset. With every handle at -1 and every
// loadedModelKind at 0 afterwards, a second call frees nothing. The models kept in
// AreaModelHandles are not part of it.
void FreePlayerAndEnemyModels() {
    for (int* handle : {&PlayerRecord.model, &PlayerRecord.ribbonModel, &PlayerRecord.bowModelA,
                        &PlayerRecord.bowModelB, &PlayerRecord.buki2Model, &PlayerRecord.handModel,
                        &PlayerRecord.wazaModel, &PlayerRecord.buki3Model, &PlayerRecord.buki4Model,
                        &TiModel, &MarkerModel}) {
        DeleteModelHandle(*handle);
    }
    PlayerRecord.motionAttach = -1;
    PlayerRecord.prevMotionAttach = -1;
    for (int* image : {&PlayerRecord.shadowImage, &PlayerFaceImage}) {
        if (*image >= 0) DeleteImage(*image);
        *image = -1;
    }
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        // A loadedModelKind above 0 marks a slot that holds a model of its own; it is cleared
        // together with the handle so that the two keep agreeing.
        if (EnemySlots.loadedModelKind[slot] > 0) {
            DeleteModelHandle(CharacterSlots.model[slot]);
            EnemySlots.loadedModelKind[slot] = 0;
        }
    }
}

void SwitchPlayableCharacter(int kind) {
    if (PlayableCharacter == kind) return;
    // The row is looked up before anything is deleted, so an unknown kind leaves the current model
    // and state intact.
    const PlayableModelRow* row = FindPlayableModel(kind);
    if (row == nullptr) return;  // no such character: the current one stays
    // A PlayableCharacter of 0 stands for no character, in which case there is no model to free.
    if (PlayableCharacter > 0) DeleteModelHandle(PlayerRecord.model);
    PlayerRecord.model = LoadScaled(row->file, row->scale);
    SetupModelCollision(PlayerRecord.model, -1, 8, 8, 8);
    PlayerRecord.materialCount = GetModelMaterialCount(PlayerRecord.model);
    PlayableCharacter = static_cast<std::uint8_t>(kind);
    RestartIdleState();
}

void SwitchHeroineCostume(int costume) {
    if (costume != 0 && costume != 1) return;  // only two costumes exist
    // Asking for the costume already worn returns here, so the model is not reloaded and her
    // current state is not interrupted.
    if (PlayerStatusBytes[kStatusCostume] == costume) return;
    PlayerStatusBytes[kStatusCostume] = static_cast<std::int8_t>(costume);
    DeleteModelHandle(PlayerRecord.model);
    if (costume == 0) {
        PlayerRecord.model = LoadScaled(".\\voviva\\voviva004x.x", 0.2f);
        // Mesh numbers belong to the model file, so each costume hides its own pair: 24 and 21
        // here, 23 and 25 in the other. A different file needs its own numbers.
        SetModelMeshVisible(PlayerRecord.model, 24, 0);
        SetModelMeshVisible(PlayerRecord.model, 21, 0);
    } else {
        PlayerRecord.model = LoadScaled(".\\voviva\\sifukux.x", 0.2f);
        SetModelMeshVisible(PlayerRecord.model, 23, 0);
        SetModelMeshVisible(PlayerRecord.model, 25, 0);
    }
    SetupModelCollision(PlayerRecord.model, -1, 8, 8, 8);
    PlayerRecord.materialCount = GetModelMaterialCount(PlayerRecord.model);
    RestartIdleState();
}

void ResetPlayerPosition(float, float, float) { PlayerRecord.position = Vec3{0.0f, 0.0f, 1.0f}; }

void RebuildAttachmentMatrices() {
    // ha, hb and hc are in half turns, hence the factor pi, with fixed quarter turns added to hb
    // and taken from ha. For slot 0 the angles are 0.4 * 180 = 72 degrees about X, -133.2 + 90 =
    // -43.2 about Y, then 180 - 90 = 90 about X. The factors apply from left to right, so changing
    // their order changes the pose.
    for (std::size_t k = 0; k < AttachmentMatrices.size(); ++k) {
        const float ha = AttachmentParams.ha[k];
        const float hb = AttachmentParams.hb[k];
        const float hc = AttachmentParams.hc[k];
        Mat4 m = MultiplyMatrix(MakeRotationX(hc * kPi), MakeRotationY(hb * kPi + kPi / 2.0f));
        m = MultiplyMatrix(m, MakeRotationX(ha * kPi - kPi / 2.0f));
        m = MultiplyMatrix(m, MakeTranslationMatrix(
                                  Vec3{AttachmentParams.x[k], AttachmentParams.y[k], AttachmentParams.z[k]}));
        // The scale comes last and so shrinks the offset as well as the mesh: the 60 of slot 4
        // becomes 0.6 in the bone's space.
        AttachmentMatrices[k] = MultiplyMatrix(m, MakeScaleMatrix(Vec3{0.01f, 0.01f, 0.01f}));
    }
}

void GetPlayerFramePosition(int model, int slot, float& x, float& y, float& z) {
    // The outputs are cleared first so that a slot out of range still leaves defined values. Of
    // the slot's parameters only the bone number is used; its offset and rotations do not enter
    // the result.
    x = y = z = 0.0f;
    if (slot < 0 || slot >= kAttachmentSlots) return;
    const Mat4 bone = GetModelFrameMatrix(model, AttachmentParams.boneFrame[slot]);
    const Vec3 p = TransformPoint(Vec3{1.0f, 1.0f, 1.0f}, bone);
    x = p.x;
    y = p.y;
    z = p.z;
}

int ChoosePlayerAccessories(std::array<AccessoryDraw, kMaxAccessoryDraws>& out) {
    int n = 0;
    const std::array<std::int32_t, 10>& set = CurrentStyleSet();

    if (set[kEquipHead] > 0) {
        // Mesh 0 stays for an ornament id that has no row.
        int mesh = 0;
        for (const OrnamentMeshRow& row : OrnamentMeshRows) {
            if (row.id == set[kEquipHead]) mesh = row.mesh;
        }
        Add(out, n, PlayerRecord.ribbonModel, 0, mesh, 0);
    }

    if (WeaponStyleIs(WeaponMode::CardStyle)) {
        Add(out, n, PlayerRecord.bowModelA, 4, 9, 0);  // the card holder
    } else if (WeaponStyleIs(WeaponMode::Melee)) {
        const std::int32_t weapon = EquippedWeapon(WeaponMode::Melee);
        // Weapon 100 has no row in WeaponAccessoryRows and is handled apart: it shows mesh 4 of
        // bowModelA while AttackAlternation is 1, and nothing otherwise. Other weapons show in
        // both grips, through slot 4 or slot 6, which follow the same bone with different
        // rotations.
        if (weapon != 100) {
            if (AttackAlternation == 0) AddHeldWeapon(out, n, weapon, 4);
            if (AttackAlternation == 1) AddHeldWeapon(out, n, weapon, 6);
        } else if (AttackAlternation == 1) {
            Add(out, n, PlayerRecord.bowModelA, 4, 4, 0);
        }
    } else if (WeaponStyleIs(WeaponMode::Bow)) {
        const std::int32_t bow = EquippedWeapon(WeaponMode::Bow);
        const int bowModel = bow >= 203 ? PlayerRecord.bowModelB : PlayerRecord.bowModelA;
        const PlayerStateId state = CurrentPlayerState();
        // The bow counts as drawn only in these three states and with pltime strictly between 20
        // and 50. The flag swaps the bow's part and adds the arrow.
        const bool drawing = (state == BowShot || state == BowDraw ||
                              state == AirBowShot) && pltime > 20 && pltime < 50;
        // The id picks a pair of parts, at rest and drawn: 17 and 1 up to 200, 13 and 14 for 201
        // and 202, frames 3 and 4 of bowModelB for 203. Bow 203 in BowDraw at pltime 30 thus gives
        // frame 4, then the arrow and the quiver. The last two come from bowModelA whatever the
        // bow is.
        if (bow <= 200) {
            Add(out, n, bowModel, 1, drawing ? 1 : 17, 0);
        } else if (bow == 201 || bow == 202) {
            Add(out, n, bowModel, 1, drawing ? 14 : 13, 0);
        } else if (bow == 203) {
            Add(out, n, bowModel, 1, drawing ? 4 : 3, 1);
        }
        if (drawing) Add(out, n, PlayerRecord.bowModelA, 2, 3, 0);  // the nocked arrow
        Add(out, n, PlayerRecord.bowModelA, 3, 2, 0);               // the quiver
    }
    return n;
}

void DrawPlayerModel(int model) {
    // The melee style draws the body before the glow meshes, the bow and card styles after them,
    // so only one of the two DrawModel calls runs for a style.
    if (WeaponStyleIs(WeaponMode::Melee)) DrawModel(model);

    // The glow meshes, drawn one by one under a warm ambient light and hidden again.
    SetGlobalAmbientLight(MakeColorF(0.45f, 0.3f, 0.3f, 0.0f));
    PlayerGlowMeshClass[5] = 10;
    PlayerGlowMeshClass[17] = 13;
    const int meshes = GetModelMeshCount(model);
    // Bounded by the model's mesh count and by the class array, since a model may have fewer or
    // more meshes than the array has entries.
    for (int mesh = 0; mesh < meshes && mesh < static_cast<int>(PlayerGlowMeshClass.size()); ++mesh) {
        if (PlayerGlowMeshClass[mesh] != 10 && PlayerGlowMeshClass[mesh] != 13) continue;
        // Glow meshes are kept hidden so that DrawModel leaves them out; each is visible only for
        // its own draw.
        SetModelMeshVisible(model, mesh, 1);
        DrawModelMesh(model, mesh);
        SetModelMeshVisible(model, mesh, 0);
    }
    // Sets the ambient light to black, so the warm tint does not reach the body of the later
    // styles or the accessories.
    SetGlobalAmbientLight(MakeColorF(0.0f, 0.0f, 0.0f, 0.0f));

    if (WeaponStyleIs(WeaponMode::Bow) || WeaponStyleIs(WeaponMode::CardStyle)) DrawModel(model);

    RebuildAttachmentMatrices();
    std::array<AccessoryDraw, kMaxAccessoryDraws> draws{};
    const int count = ChoosePlayerAccessories(draws);
    for (int i = 0; i < count; ++i) {
        const AccessoryDraw& d = draws[i];
        const Mat4 bone = GetModelFrameMatrix(model, AttachmentParams.boneFrame[d.slot]);
        // The attachment matrix applies first, then the bone carries the result to its place. The
        // matrix is set right before each draw because one model can serve several slots in a
        // frame, as bowModelA does for the arrow and the quiver.
        SetModelMatrix(d.model, MultiplyMatrix(AttachmentMatrices[d.slot], bone));
        if (d.isFrame) {
            DrawModelFrame(d.model, d.part);
        } else {
            DrawModelMesh(d.model, d.part);
        }
    }
}
