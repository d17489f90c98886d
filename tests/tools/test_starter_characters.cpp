// The generated characters through the game's own loading, motions and control: the heroine
// loads in place of her unreadable model with the frames, meshes and motions the game uses,
// her moves run on the model's motion timing and hand control back, her weapon frames swing
// with a strike, she is drawn in visibly different poses, and the files come out the same
// every time (the enemy stand-ins: test_starter_stand_ins.cpp).
//
// Setting KELVANE_POSE_PICTURES to a folder makes the drawing test leave its pictures there
// (binary PPM), to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "combat/melee_hits.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/ranges_and_angles.h"
#include "heroine/heroine_control.h"
#include "heroine/player_model.h"
#include "heroine/player_model_table.h"
#include "heroine/player_motions.h"
#include "heroine/player_state.h"
#include "heroine/second_character.h"
#include "heroine/third_character.h"
#include "make-starter-data/characters/characters.h"
#include "make-starter-data/characters/bosses.h"
#include "make-starter-data/characters/heroine.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/new_game.h"
#include "story/story_state.h"
#include "support/fixtures.h"
#include "support/game_state.h"
#include "support/heroine_frames.h"
#include "support/heroine_moves.h"
#include "support/temp_folder.h"
#include "world/area_state.h"

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Vec3 FramePoint(int model, int frame) { return TransformPoint(Vec3{0, 0, 0}, GetModelFrameMatrix(model, frame)); }

float Distance(Vec3 a, Vec3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

TEST(StarterCharacters, GeneratingTwiceWritesTheSameBytes) {
    TempFolder a, b;
    ASSERT_TRUE(WriteStarterCharacters(a.path().string()));
    ASSERT_TRUE(WriteStarterCharacters(b.path().string()));
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(a.path())) {
        if (!entry.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(entry.path(), a.path());
        SCOPED_TRACE(relative.string());
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(b.path() / relative));
        ++files;
    }
    EXPECT_GT(files, 0);
}

// The corners of the named mesh of a written .x text, in file order (none when it is absent).
std::vector<Vec3> MeshCorners(const std::string& text, const std::string& mesh) {
    std::vector<Vec3> corners;
    const std::string head = "Mesh " + mesh + " {\n";
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return corners;
    std::istringstream in(text.substr(at + head.size()));
    int count = 0;
    char sep = 0;
    in >> count >> sep;
    for (int i = 0; i < count && in; ++i) {
        Vec3 p{};
        in >> p.x >> sep >> p.y >> sep >> p.z >> sep >> sep;
        if (in) corners.push_back(p);
    }
    return corners;
}

// Tokiha's clock ring, seen from in front of her along the face's normal (z), reads as a
// clock: the face is a round disc (every corner within the circle its bounding square holds,
// the outline reaching that circle all the way round), the rim runs round it, and in
// front of the face stand twelve hour marks, one every 30 degrees, and two hands from the
// middle.
TEST(StarterCharacters, TokihasClockRingIsARoundFaceWithARimTwelveMarksAndTwoHands) {
    TempFolder folder;
    ASSERT_TRUE(WriteStarterCharacters(folder.path().string()));
    const std::string text = ReadBytes(folder.path() / "menemy/bossc/tokiha.x");
    const std::vector<Vec3> face = MeshCorners(text, "clockFace"), rim = MeshCorners(text, "clockRim");
    ASSERT_FALSE(face.empty());
    ASSERT_FALSE(rim.empty());
    Vec3 lo = face[0], hi = face[0];
    for (const Vec3& p : face) {
        lo = Vec3{std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
        hi = Vec3{std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
    }
    const float cx = 0.5f * (lo.x + hi.x), cy = 0.5f * (lo.y + hi.y), radius = 0.5f * (hi.x - lo.x);
    ASSERT_GT(radius, 0.0f);
    EXPECT_NEAR(hi.y - lo.y, hi.x - lo.x, 0.02f * radius);
    auto reach = [&](const Vec3& p) { return std::hypot(p.x - cx, p.y - cy) / radius; };
    auto angle = [&](const Vec3& p) {
        const float a = std::atan2(p.y - cy, p.x - cx) * kRadToDeg;
        return a < 0 ? a + 360.0f : a;
    };
    std::set<int> outline;  // 15-degree sectors the face's edge reaches
    int outside = 0;
    for (const Vec3& p : face) {
        if (reach(p) > 1.01f) ++outside;
        if (reach(p) > 0.97f) outline.insert(static_cast<int>(angle(p) / 15.0f) % 24);
    }
    EXPECT_EQ(outside, 0) << "corners of the face outside its circle";
    EXPECT_EQ(outline.size(), 24u) << "the face's edge leaves the circle";
    std::set<int> ring, hours;
    int offTheHours = 0;
    std::vector<float> hands;
    bool handsMeet = false;
    for (const Vec3& p : rim) {
        if (reach(p) >= 1.0f) ring.insert(static_cast<int>(angle(p) / 15.0f) % 24);
        if (p.z >= lo.z) continue;  // behind the face's front, or in it
        const float r = reach(p), a = angle(p);
        if (r < 0.1f) handsMeet = true;
        if (r >= 0.7f && r < 0.9f) {
            const int hour = static_cast<int>(std::lround(a / 30.0f)) % 12;
            if (std::fabs(std::remainder(a - 30.0f * static_cast<float>(hour), 360.0f)) >= 5.0f) ++offTheHours;
            hours.insert(hour);
        } else if (r >= 0.25f && r < 0.7f) {
            hands.push_back(a);
        }
    }
    EXPECT_EQ(ring.size(), 24u) << "the rim does not run all round the face";
    EXPECT_EQ(hours.size(), 12u);
    EXPECT_EQ(offTheHours, 0) << "corners of the marks off the hours";
    EXPECT_TRUE(handsMeet);
    // The hands are the runs of corners with more than 20 degrees between them.
    std::sort(hands.begin(), hands.end());
    int runs = 0;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const float next = i + 1 < hands.size() ? hands[i + 1] : hands[0] + 360.0f;
        if (next - hands[i] > 20.0f) ++runs;
    }
    EXPECT_EQ(runs, 2) << "hands";
}

// The heroine loaded as the game loads her, idle in battle stance on a flat floor.
class StarterHeroine : public HeroineFramesTest {
protected:
    static void SetUpTestSuite() {
        folder = new TempFolder;
        ASSERT_TRUE(WriteStarterCharacters(folder->path().string()));
        folder->write("map/stage.mqo", kFloorStageMqo);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override {
        HeroineFramesTest::SetUp();
        DeleteAllModels();
        SetGameFolder(folder->path().string().c_str());
        LoadPlayerAssetsAndNewGame();
        // Back to the fixture's heroine after the new-game numbers the load sets, keeping
        // what the load made of her model.
        const PlayerRecordData loaded = PlayerRecord;
        const auto attachments = AttachmentParams;
        const auto slots = PlayerMeshSlots;
        const auto classes = PlayerMaterialClass;
        HeroineFramesTest::SetUp();
        PlayerRecord = loaded;
        AttachmentParams = attachments;
        PlayerMeshSlots = slots;
        PlayerMaterialClass = classes;
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        SetupModelCollision(AreaModelHandles.stage, -1);
        ASSERT_NE(PlayerRecord.model, -1);
        RightDeck = {4, 5, 6, 7, 8, 9, 39, 53, 54, 57};
        CardDeck = RightDeck;
        EquipmentSets[1][0] = 200;
        EquipmentSets[2][0] = 301;
        PlayerMag = 5;
        PlayerStr = 5;
        PlayerPointsMax = 40;
        PlayerPoints = 40;
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // A few steps forward and back to the idle, so that her facing is where she is turned.
    static void FaceForward() {
        InputCodes[1] = 8;
        MoveDirV = 8;
        Watch(10);
        ReleaseAllInputs();
        Watch(40);
    }
    // One frame of the character's control routine.
    static void Watch(int frames = 1) { MoveFrames(frames); }
    static inline TempFolder* folder = nullptr;
};

TEST_F(StarterHeroine, LoadsWithTheFramesMeshesAndMotionsTheGameUses) {
    const int model = PlayerRecord.model;
    EXPECT_EQ(GetModelFrameCount(model), kHeroineFrameCount);
    EXPECT_EQ(GetModelMeshCount(model), kHeroineMeshCount);
    EXPECT_EQ(GetModelMaterialCount(model), kHeroineMaterialCount);
    EXPECT_EQ(GetModelAnimCount(model), kHeroineMotionCount);
    // The accessory and hit frames: the hand at the end of the right arm, the tip along the blade.
    const Vec3 feet = FramePoint(model, 0);
    const Vec3 hand = FramePoint(model, AttachmentDefaultRows[4].boneFrame);
    const Vec3 tip = FramePoint(model, AttachmentDefaultRows[5].boneFrame);
    const Vec3 head = FramePoint(model, AttachmentDefaultRows[0].boneFrame);
    EXPECT_STREQ(GetModelFrameName(model, AttachmentDefaultRows[5].boneFrame), "WeaponTip");
    EXPECT_STREQ(GetModelFrameName(model, AttachmentDefaultRows[1].boneFrame), "LeftHand");
    EXPECT_STREQ(GetModelFrameName(model, 175), "ChainHand175");
    EXPECT_GT(head.y - feet.y, 170.0f);
    EXPECT_NEAR(Distance(hand, tip), 124.0f, 4.0f);
    // Motion lengths the state machine relies on: idle reaches 58 before it wraps, the long
    // idle passes 88, the charge, bow draws and air strikes pass 31, going down passes 90.
    struct Length {
        int motion;
        float atLeast;
    };
    for (const Length& l : {Length{11, 59}, Length{0, 59}, Length{51, 89}, Length{31, 31}, Length{34, 31},
                            Length{36, 31}, Length{46, 32}, Length{16, 91}, Length{14, 19}, Length{5, 29}}) {
        EXPECT_GE(GetModelAnimTotalTimeByIndex(model, l.motion), l.atLeast) << "motion " << l.motion;
    }
    // Melee style with weapon 100: the blade in the hand shows, the card-style coat does not.
    EXPECT_EQ(GetModelMeshVisible(model, 12), 1);
    for (int mesh : {1, 2, 3, 8, 11}) EXPECT_EQ(GetModelMeshVisible(model, mesh), 0) << "mesh " << mesh;
    EXPECT_EQ(GetModelMeshBackfaceCulling(model, PlayerMeshSlots[3]), 0);
}

TEST_F(StarterHeroine, MovesRunOnTheModelsMotionsAndHandControlBack) {
    const PlayerMove moves[] = {
        {"walk", {2}, [] { BattleStance = 0; PlayerRecord.pl_State = 0; InputCodes[1] = 8; Watch(30); }},
        {"run", {8}, [] { InputCodes[1] = 8; Watch(30); }},
        {"jump", {4, 7}, [] { HoldAction(kActionJump, 3); }},
        {"strike chain", {10, 12}, [] {
            HoldAction(kActionDecide, 1); Watch(14);
            HoldAction(kActionDecide, 1); Watch(19);
            HoldAction(kActionDecide, 1); }},
        {"held charge released", {31, 131}, [] {
            HoldAction(kActionDecide, 40); Release(kActionDecide); Watch(); }},
        {"bow draw", {134, 34}, [] { WeaponStyle = 1; HoldAction(kActionDecide, 20); }},
        {"card throw", {26}, [] { HoldAction(kActionCard, 1); }},
        {"back dodge", {524}, [] { InputCodes[2] = kButtonCancel; MoveDirV = 2; Watch(); }},
        {"forward dodge", {35}, [] { InputCodes[2] = kButtonCancel; MoveDirV = 8; Watch(); }},
        {"thrown by a heavy hit", {6}, [] { StaggerGauge = 80; PlayerHp = 60; Watch(); }},
        {"down and retry", {16}, [] { PlayerHp = 0; Watch(); }},
    };
    for (const PlayerMove& move : moves) {
        SCOPED_TRACE(move.name);
        TearDown();
        SetUp();
        const MoveRun run = RunMove(move, 900);
        EXPECT_EQ(run.framesWithoutMotion, 0);
        ASSERT_TRUE(run.controlBack) << "still in state " << State();
        ReleaseAllInputs();
    }
}

TEST_F(StarterHeroine, AStrikeHitsThroughTheWeaponTipOnlyWhatIsInFrontOfHer) {
    // Two toy snakes, one a step in front of her and one a step behind.
    FaceForward();
    const Vec3 f = PlayerRecord.facing;
    const float along[3] = {0.0f, 150.0f, -250.0f};
    for (int slot : {1, 2}) {
        EnemySlots.kind[slot] = 1;
        EnemySlots.hp[slot] = 100;
        EnemySlots.radius[slot] = 100.0f;
        EnemySlots.height[slot] = 200.0f;
        EnemySlots.x[slot] = PlayerRecord.position.x + f.x * along[slot];
        EnemySlots.y[slot] = PlayerRecord.position.y;
        EnemySlots.z[slot] = PlayerRecord.position.z + f.z * along[slot];
    }
    Press(kActionDecide);
    int frames = 0;
    do {
        Watch();
        for (int slot : {1, 2}) {
            if (MeleeHitMode <= 0) continue;
            ApplyPlayerHitToEnemy(slot, -1, static_cast<std::int32_t>(EnemySlots.x[slot]),
                                  static_cast<std::int32_t>(EnemySlots.y[slot]),
                                  static_cast<std::int32_t>(EnemySlots.z[slot]), 0, 0.0f, nullptr, nullptr);
        }
    } while (State() == 10 && ++frames < 60);
    EXPECT_LT(EnemySlots.hp[1], 100);
    EXPECT_EQ(EnemySlots.hp[2], 100);
}

TEST_F(StarterHeroine, EachStrikeReachesAnEnemyOfFullSizeWhereSheStopsBeforeIt) {
    // She stops a step short of a body of radius 250, so each strike of the chain has to reach
    // one standing 260 to 290 in front of her, and none reaches behind her; the held charge
    // lands in front as well.
    struct Case {
        const char* name;
        int presses;  // 0: the held charge
        float along;  // the enemy's centre along her facing
        bool hit;
    };
    const Case cases[] = {
        {"first strike", 1, 260.0f, true},  {"first strike", 1, 290.0f, true},
        {"first strike", 1, -260.0f, false}, {"second strike", 2, 260.0f, true},
        {"second strike", 2, 290.0f, true},  {"second strike", 2, -260.0f, false},
        {"third strike", 3, 260.0f, true},  {"third strike", 3, 290.0f, true},
        {"third strike", 3, -260.0f, false}, {"held charge", 0, 260.0f, true},
        {"held charge", 0, 290.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.along));
        TearDown();
        SetUp();
        FaceForward();
        const Vec3 f = PlayerRecord.facing;
        EnemySlots.kind[1] = 1;
        EnemySlots.hp[1] = 100;
        EnemySlots.radius[1] = 250.0f;
        EnemySlots.height[1] = 200.0f;
        EnemySlots.x[1] = PlayerRecord.position.x + f.x * c.along;
        EnemySlots.y[1] = PlayerRecord.position.y;
        EnemySlots.z[1] = PlayerRecord.position.z + f.z * c.along;
        // The strike's own hit frames: from the moment it arms the hit until it ends.
        const int state = c.presses == 0 ? 131 : c.presses == 2 ? 12 : 10;
        int entered = 0, previous = State();
        bool armed = false;
        for (int frame = 0; frame < 150; ++frame) {
            const bool press = frame == 0 || (frame == 15 && c.presses >= 2) || (frame == 35 && c.presses >= 3);
            if (press) {
                HoldAction(kActionDecide, 1);
            } else if (c.presses == 0 && frame < 40) {
                KeepHolding(kActionDecide, 1);
            } else {
                if (c.presses == 0 && frame == 40) Release(kActionDecide);
                Watch();
            }
            const bool strike = c.presses == 0 ? State() == 131 : State() == 10 || State() == 12;
            if (State() != previous && strike) ++entered;
            previous = State();
            const int wanted = c.presses == 0 ? 1 : c.presses;
            if (entered == wanted && State() == state && pltime <= 26) armed = true;
            if (entered > wanted || (armed && State() != state)) break;
            if (armed && MeleeHitMode > 0) {
                ApplyPlayerHitToEnemy(1, -1, static_cast<std::int32_t>(EnemySlots.x[1]),
                                      static_cast<std::int32_t>(EnemySlots.y[1]),
                                      static_cast<std::int32_t>(EnemySlots.z[1]), 0, 0.0f, nullptr, nullptr);
            }
        }
        EXPECT_TRUE(armed);
        EXPECT_EQ(EnemySlots.hp[1] < 100, c.hit);
        ReleaseAllInputs();
    }
}

TEST_F(StarterHeroine, TheOtherPlayableCharactersSwitchInAtTheHeroinesSize) {
    const int heroine = PlayerRecord.model;
    const float heroineHead = FramePoint(heroine, AttachmentDefaultRows[0].boneFrame).y;
    for (int kind : {5, 10}) {
        SCOPED_TRACE(kind);
        SwitchPlayableCharacter(kind);
        const int model = PlayerRecord.model;
        ASSERT_NE(model, -1);
        EXPECT_EQ(GetModelFrameCount(model), kHeroineFrameCount);
        EXPECT_EQ(GetModelMeshCount(model), kHeroineMeshCount);
        EXPECT_EQ(GetModelAnimCount(model), kHeroineMotionCount);
        EXPECT_FALSE(PlayerMotionMissing());
        const float head = FramePoint(model, AttachmentDefaultRows[0].boneFrame).y;
        EXPECT_NEAR(head, heroineHead, heroineHead * 0.1f);
    }
}

TEST_F(StarterHeroine, TheOtherCharactersMovesRunOnTheirMotionsAndHandControlBack) {
    struct CharacterMove {
        int character;
        PlayerMove move;
    };
    static const auto hold = [](std::int8_t code, int frames) {
        for (int i = 0; i < frames; ++i) {
            InputCodes[2] = code;
            Watch();
        }
        InputCodes[2] = 0;
    };
    const CharacterMove moves[] = {
        {5, {"jump", {3, 4, 7}, [] { hold(kButtonJump, 1); }}},
        {5, {"strike and follow-ups", {10, 12, 31}, [] {
            hold(kButtonDecide, 1); Watch(10); InputCodes[10] = 4; Watch(); InputCodes[10] = 0;
            Watch(60); hold(kButtonDecide, 1); Watch(10); InputCodes[10] = 6; Watch(); }}},
        {5, {"side dashes", {18, 19}, [] {
            InputCodes[10] = 4; hold(kButtonCancel, 1); InputCodes[10] = 0; Watch(40);
            InputCodes[10] = 6; hold(kButtonCancel, 1); }}},
        {5, {"spinning form", {108}, [] { InputCodes[11] = 8; hold(kButtonCancel, 1); }}},
        {10, {"jump", {3, 4, 7}, [] { hold(kButtonJump, 1); }}},
        {10, {"run jump", {8, 4, 7}, [] { InputCodes[1] = 8; Watch(5); hold(kButtonJump, 1); }}},
    };
    for (const CharacterMove& row : moves) {
        SCOPED_TRACE(row.move.name);
        TearDown();
        SetUp();
        SwitchPlayableCharacter(row.character);
        ASSERT_NE(PlayerRecord.model, -1);
        const MoveRun run = RunMove(row.move, 900);
        EXPECT_EQ(run.framesWithoutMotion, 0);
        ASSERT_TRUE(run.controlBack) << "still in state " << State();
    }
}

TEST_F(StarterHeroine, TheIdleTurnsIntoTheLongIdleAtItsMotionTime) {
    // The long idle starts once the battle idle's own time reaches 58: a motion that wrapped
    // earlier would never get there.
    int frames = 0;
    while (PlayerRecord.sub != 51 && frames < 200) {
        Watch();
        ++frames;
    }
    EXPECT_EQ(PlayerRecord.sub, 51);
    EXPECT_EQ(GetModelAttachedAnimIndex(PlayerRecord.model, PlayerRecord.motionAttach), 51);
}

TEST_F(StarterHeroine, TheWeaponTipSwingsInFrontOfHerDuringAStrike) {
    FaceForward();
    std::vector<Vec3> tips;
    Press(kActionDecide);
    do {
        Watch();
        float x, y, z;
        GetPlayerFramePosition(PlayerRecord.model, 5, x, y, z);
        tips.push_back(Vec3{x - PlayerRecord.position.x, y - PlayerRecord.position.y, z - PlayerRecord.position.z});
    } while (State() == 10 && tips.size() < 60);
    ASSERT_GT(tips.size(), 10u);
    float lowest = 1e9f, highest = -1e9f, ahead = -1e9f;
    for (const Vec3& t : tips) {
        lowest = std::fmin(lowest, t.y);
        highest = std::fmax(highest, t.y);
        ahead = std::fmax(ahead, t.x * PlayerRecord.facing.x + t.z * PlayerRecord.facing.z);
    }
    EXPECT_GT(highest - lowest, 60.0f);  // raised over the head and brought down
    EXPECT_GT(ahead, 30.0f);             // in front of her, where the hit test probes
}

// The heroine drawn by the game's own drawing in a row of poses, from the front and from her
// right, with what she carries.
class StarterHeroinePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetGraphicsMode(1400, 360, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
    }
    static void TearDownTestSuite() { ShutdownLibrary(); }
    void SetUp() override {
        ResetGameState();
        ASSERT_TRUE(WriteStarterCharacters(folder.path().string()));
        SetGameFolder(folder.path().string().c_str());
        LoadPlayerAssetsAndNewGame();
        ASSERT_NE(PlayerRecord.model, -1);
        // Each pose below is attached alone.
        DetachModelAnim(PlayerRecord.model, PlayerRecord.motionAttach);
        EquipmentSets[0][2] = 512;  // a head ornament
        EquipmentSets[1][2] = 512;
        EquipmentSets[2][2] = 512;
        EquipmentSets[1][0] = 200;  // a bow
    }
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }

    struct Pose {
        int motion;
        float time;
        int style = 0;  // WeaponStyle
        int state = 11;
        int timer = 0;  // pltime
    };
    // Draws the poses side by side seen from `eye` (relative to each figure), returns the screen.
    static std::vector<std::uint32_t> Draw(const std::vector<Pose>& poses, Vec3 eyeOffset) {
        const int model = PlayerRecord.model;
        BeginPicture(Vec3{eyeOffset.x, 110.0f + eyeOffset.y, eyeOffset.z}, Vec3{0.0f, 100.0f, 0.0f});
        SetCameraNearFar(50.0f, 20000.0f);
        const float spacing = 150.0f;
        const float span = spacing * static_cast<float>(poses.size() - 1);
        const Vec3 across = std::fabs(eyeOffset.x) > std::fabs(eyeOffset.z) ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
        for (std::size_t i = 0; i < poses.size(); ++i) {
            const float along = static_cast<float>(i) * spacing - span / 2.0f;
            SetModelPosition(model, Vec3{across.x * along, 0.0f, across.z * along});
            WeaponStyle = static_cast<std::int8_t>(poses[i].style);
            PlayerRecord.pl_State = poses[i].state;
            pltime = poses[i].timer;
            UpdatePlayerPropVisibility(0, 0);
            const int attach = AttachModelAnim(model, poses[i].motion, -1, 1);
            SetModelAnimTime(model, attach, poses[i].time);
            SetGlobalAmbientLight(MakeColorF(0.5f, 0.5f, 0.5f, 0.0f));
            DrawPlayerModel(model);
            DetachModelAnim(model, attach);
        }
        return EndPicture();
    }
    // A cleared screen seen from `eye` toward `target`, lit for the figures.
    static void BeginPicture(Vec3 eye, Vec3 target) {
        SetDrawScreen(BackBufferScreen);
        SetBackgroundColor(40, 40, 60);
        ClearDrawScreen();
        SetCameraPerspective(0.5f);
        SetCameraPositionAndTarget(eye, target);
        SetGlobalAmbientLight(MakeColorF(0.5f, 0.5f, 0.5f, 0.0f));
    }
    // What was drawn since BeginPicture, read back before the screen is shown.
    static std::vector<std::uint32_t> EndPicture() {
        std::vector<std::uint32_t> screen(static_cast<std::size_t>(ScreenWidth() * ScreenHeight()));
        KitReadScreen(screen.data());
        FlipScreen();
        return screen;
    }
    static void Keep(const std::vector<std::uint32_t>& screen, const char* name) {
        const char* dir = std::getenv("KELVANE_POSE_PICTURES");
        if (!dir || !*dir) return;
        std::ofstream out(std::filesystem::path(dir) / name, std::ios::binary);
        out << "P6\n" << ScreenWidth() << " " << ScreenHeight() << "\n255\n";
        for (std::uint32_t c : screen) {
            const char rgb[3] = {static_cast<char>((c >> 16) & 255), static_cast<char>((c >> 8) & 255),
                                 static_cast<char>(c & 255)};
            out.write(rgb, 3);
        }
    }
    // Pixels not of the background colour.
    static int Covered(const std::vector<std::uint32_t>& screen) {
        int n = 0;
        for (std::uint32_t c : screen) n += (c & 0xFFFFFF) != 0x28283C ? 1 : 0;
        return n;
    }
    TempFolder folder;
};

TEST_F(StarterHeroinePictures, HerPosesLookDifferent) {
    // Idle, walk, strike raised and brought down, jump crouch, bow drawn, card throw in card
    // style, roll, recoil, lying down.
    const std::vector<Pose> poses = {{11, 0}, {2, 10}, {10, 9}, {10, 16}, {4, 3}, {34, 30, 1, 34, 30},
                                     {26, 15, 2, 26, 10}, {35, 15}, {45, 4}, {16, 100}};
    const std::vector<std::uint32_t> front = Draw(poses, Vec3{0.0f, 0.0f, -1500.0f});
    const std::vector<std::uint32_t> side = Draw(poses, Vec3{-1500.0f, 0.0f, 0.0f});
    Keep(front, "heroine_front.ppm");
    Keep(side, "heroine_side.ppm");
    EXPECT_GT(Covered(front), 2000);
    // The same pose ten times covers the same pixels ten times over; the poses do not.
    const std::vector<std::uint32_t> still = Draw(std::vector<Pose>(poses.size(), Pose{11, 0}), Vec3{0.0f, 0.0f, -1500.0f});
    EXPECT_GT(std::abs(Covered(front) - Covered(still)), 200);
}

}  // namespace
