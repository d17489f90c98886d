// The frame drawing: its layer order (a pop-up over the 3D scene, the curtain over
// everything), the frame skip leaving out the 3D passes, the frame counters, the battle timer,
// the fixed-camera zones, the wall outlines and the overlays. Drawn headless into the back
// buffer and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/maths.h"
#include "core/settings_state.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "devtools/editor_state.h"
#include "game/frame_drawing.h"
#include "game/scene_passes.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "support/drawing_fixture.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/surface_scroll.h"

namespace {

bool IsRed(std::uint32_t c) { return ((c >> 16) & 0xFF) > 100 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 60; }

// A quad of `half` world units either side of the origin, facing the camera at -z, glowing in
// its own colour so that the lights do not matter.
std::string QuadModel(float half, float r, float g, float b) {
    const std::string h = std::to_string(half);
    return "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 1 {\n\t\"m\" col(" + std::to_string(r) + " " +
           std::to_string(g) + " " + std::to_string(b) + " 1.000) dif(0.0) amb(0.0) emi(1.000)\n}\n" +
           "Object \"o\" {\n\tdepth 0\n\tvisible 15\n\tvertex 4 {\n\t\t-" + h + " -" + h + " 0.0\n\t\t-" + h + " " + h +
           " 0.0\n\t\t" + h + " " + h + " 0.0\n\t\t" + h + " -" + h + " 0.0\n\t}\n\tface 1 {\n\t\t4 V(0 1 2 3) M(0)\n\t}\n}\nEof\n";
}

class FrameDrawing : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        SystemSettings = {};
        ShadowMap.mode = 0;
        NoMinimap = 1;
        SetGameFolder(folder.path().c_str());
        folder.write("map/stage.mqo", QuadModel(3000.0f, 1.0f, 0.0f, 0.0f));
        AreaModelHandles.stage = LoadModelFile(".\\map\\stage.mqo");
        ASSERT_NE(AreaModelHandles.stage, -1);
        SetModelMeshBackfaceCulling(AreaModelHandles.stage, 0, 0);
        // The digit sheet is one flat green.
        const int soft = CreateSoftImage(512, 512);
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) SetSoftImagePixel(soft, x, y, 0, 200, 0, 255);
        }
        folder.write("menu/.keep", "");  // makes the folder
        ASSERT_EQ(SaveSoftImagePng(".\\menu\\suuji.png", soft, 1), 0);
        DeleteSoftImage(soft);
        UiSheets.digit = LoadImageFile(".\\menu\\suuji.png");
        LookAtTheOrigin();
        CameraPosition = Vec3{0.0f, 0.0f, -1000.0f};
        CameraTarget = Vec3{0.0f, 0.0f, 0.0f};
        Clear();
    }
    void TearDown() override {
        DeleteAllModels();
        DeleteAllImages();
        SetGameFolder(nullptr);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Clear();
            DrawFrame();
        }
    }
    TempFolder folder;
};

// ---------------------------------------------------------------------------
// Layer order and the frame skip.
// ---------------------------------------------------------------------------
TEST_F(FrameDrawing, PopupLiesOverTheSceneAndTheCurtainOverEverything) {
    PopupPool.life[0] = 1;
    PopupPool.kind[0] = 0;
    PopupPool.value[0] = 5;
    PopupPool.x[0] = 300;
    PopupPool.y[0] = 300;
    DrawFrame();
    EXPECT_TRUE(IsRed(Pixel(200, 200)));          // the stage
    EXPECT_EQ(Pixel(400, 310), Rgb(0, 200, 0));   // the units digit at x + 96

    Clear();
    PopupPool.y[0] = 300;
    TransitionType = 1;
    TransitionCounter = 20;
    DrawFrame();
    EXPECT_EQ(Pixel(200, 200), 0u);
    EXPECT_EQ(Pixel(400, 310), 0u);
}

TEST_F(FrameDrawing, BacklogLiesOverTheNoticesAndTheRoomName) {
    // The greenest pixel of a box: white text shows 255, under the backlog's shade far less.
    const auto greenest = [](int x0, int y0, int x1, int y1) {
        std::uint32_t most = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) most = std::max(most, (Pixel(x, y) >> 8) & 0xFF);
        }
        return most;
    };
    RoomNameJp = "Jp";  // at (640, 0)
    HudNotices.id[0] = 19;  // the money notice, its text at (x - 64, y)
    HudNotices.x[0] = 364.0f;
    HudNotices.y[0] = 300.0f;
    DrawFrame();
    ASSERT_GT(greenest(640, 0, 670, 20), 200u);
    ASSERT_GT(greenest(300, 300, 400, 324), 100u);

    Clear();
    HudNotices.y[0] = 300.0f;
    PageOpen = 1;
    CurrentPageId = 24;
    DrawFrame();
    EXPECT_LT((Pixel(200, 200) >> 16) & 0xFF, 120u) << "the shade over the stage";
    EXPECT_LT(greenest(640, 0, 670, 20), 120u);
    EXPECT_LT(greenest(300, 300, 400, 324), 120u);

    // It is the page itself: the cancel key closes it.
    PageCursor = 3;
    ActionState[kActionCancel] = kActionPressed;
    DrawFrame();
    EXPECT_EQ(CurrentPageId, 0);
    EXPECT_EQ(PageCursor, 0);
    EXPECT_EQ(SoundEffectRequest, 16);
}

TEST_F(FrameDrawing, SkippedFrameLeavesOutTheSceneButKeepsTheBookkeeping) {
    FrameSkip.skipFlag = 1;
    PlayerRecord.position = Vec3{10.0f, 20.0f, 30.0f};
    CameraPosition = Vec3{0.0f, 0.0f, -999.0f};
    DrawFrame();
    EXPECT_EQ(Pixel(200, 200), 0u);
    EXPECT_EQ(FramePhase, 1.0f);
    EXPECT_EQ(PlayerFramePosition.z, 30.0f);
    EXPECT_EQ(PieceCullEye.z, -999.0f);
    EXPECT_NEAR(ScrollOffset, 0.001f, 1e-6f);

    // A map point (or a transition) never skips.
    Clear();
    MapPointFlags[0] = 1;
    DrawFrame();
    EXPECT_EQ(FrameSkip.skipFlag, 0);
    EXPECT_TRUE(IsRed(Pixel(200, 200)));
}

// ---------------------------------------------------------------------------
// The centre banner.
// ---------------------------------------------------------------------------
// A banner with only its Japanese line, raised while one with an English line still shows
// (the slime over the ether wave), shows in either language just as it does raised alone: the
// English line of the banner before it is gone.
TEST_F(FrameDrawing, CentreBannerWithOnlyAJapaneseLineKeepsNoEnglishLineOfTheOneBefore) {
    // The banner's place: its text is drawn on y = 96, centred on x = 384.
    const auto bannerPixels = [] {
        std::vector<std::uint32_t> out;
        for (int y = 88; y < 128; ++y) {
            for (int x = 160; x < 620; ++x) out.push_back(Pixel(x, y));
        }
        return out;
    };
    const auto drawn = [&] {
        Clear();
        DrawFrame();
        return bannerPixels();
    };
    for (const LanguageId language : {LanguageId::Japanese, LanguageId::English}) {
        SCOPED_TRACE(language == LanguageId::English ? "English" : "Japanese");
        SetLanguage(language);
        BannerTimer = 0;
        BannerTextJp = BannerTextEn = kIdleBannerText;
        ShowCentreBanner("粘液");
        const std::vector<std::uint32_t> alone = drawn();

        ShowCentreBanner("　　エーテルウエーブ　");
        BannerTextEn = "Ether wave";
        const std::vector<std::uint32_t> wave = drawn();
        ASSERT_TRUE(wave != alone) << "the two banners look alike: the check below would see nothing";
        Frames(2);
        ShowCentreBanner("粘液");
        EXPECT_EQ(BannerTimer, 90);
        EXPECT_TRUE(drawn() == alone) << "the banner shows a line of the one before it";
        // It runs its 90 frames and leaves both lines idle.
        Frames(89);
        EXPECT_EQ(BannerTimer, 0);
        EXPECT_STREQ(BannerTextJp, kIdleBannerText);
        EXPECT_STREQ(BannerTextEn, kIdleBannerText);
    }
}

// ---------------------------------------------------------------------------
// Counters.
// ---------------------------------------------------------------------------
TEST_F(FrameDrawing, CountersRunUnderAPageAndStandWhilePaused) {
    PageOpen = 1;
    CurrentPageId = 99;  // no page of that number: the driver draws nothing
    Frames(5);
    EXPECT_EQ(FramePhase, 5.0f);
    EXPECT_EQ(AnimFrame, 0);
    Frames(1);
    EXPECT_EQ(AnimFrame, 1);  // every sixth unpaused frame

    PauseFlag = 1;
    Frames(10);
    EXPECT_EQ(FramePhase, 6.0f);
    EXPECT_EQ(AnimFrame, 1);

    PauseFlag = 0;
    PageOpen = 0;
    FramePhase = 59.0f;
    AnimFrame = 3;
    AnimSubCounter = 5;
    Frames(1);
    EXPECT_EQ(FramePhase, 0.0f);
    EXPECT_EQ(AnimFrame, 0);
}

TEST_F(FrameDrawing, BattleTimerCountsWhileAnEnemyOfTheFirstEightSlotsIsPresent) {
    BattleTimerRun = 1;
    EnemySlots.kind[8] = 3;  // slots 8 and 9 do not count
    for (int i = 0; i < 60; ++i) RunBattleTimer();
    EXPECT_EQ(BattleTimer.frames, 0);
    EXPECT_EQ(BattleTimer.seconds, 0);

    EnemySlots.kind[2] = 3;
    EnemySlots.hp[2] = 0;  // HP exactly 0 still counts
    for (int i = 0; i < 61; ++i) RunBattleTimer();
    EXPECT_EQ(BattleTimer.seconds, 1);
    EXPECT_EQ(BattleTimer.frames, 1);

    BattleTimer = {59, 999};
    RunBattleTimer();
    EXPECT_EQ(BattleTimer.seconds, 999);
    EXPECT_EQ(BattleTimer.frames, 0);

    struct Stop {
        const char* what;
        void (*set)();
    };
    const Stop stops[] = {
        {"paused", [] { PauseFlag = 1; }},
        {"page", [] { PageOpen = 1; }},
        {"event", [] { EventState = 1; }},
        {"untimed room", [] { BattleTimerRun = 0; }},
        {"enemy below 0 HP", [] { EnemySlots.hp[2] = -1; }},
    };
    for (const Stop& s : stops) {
        PauseFlag = 0, PageOpen = 0, EventState = 0, BattleTimerRun = 1;
        EnemySlots.hp[2] = 0;
        BattleTimer = {10, 5};
        s.set();
        RunBattleTimer();
        EXPECT_EQ(BattleTimer.frames, 10) << s.what;
    }
}

// ---------------------------------------------------------------------------
// Fixed-camera zones.
// ---------------------------------------------------------------------------
TEST_F(FrameDrawing, ZoneRoomsChooseTheirZoneAtTheBorders) {
    lmap = 5;
    smap = 3;
    CameraZones.ccp = 1;
    const struct {
        float x;
        int zone;
    } cases[] = {{-1000.0f, 0}, {1000.0f, 0}, {-1000.5f, 2}, {1000.5f, 1}, {0.0f, 0}};
    for (const auto& c : cases) {
        CameraZones.cs = 3;
        PlayerFramePosition.x = c.x;
        UpdateCameraZones();
        EXPECT_EQ(CameraZones.cs, c.zone) << "x " << c.x;
    }
}

TEST_F(FrameDrawing, ZoneCameraRoomDrawsNoStageAndTakesItsViewFromZoneZero) {
    lmap = 10;
    smap = 0;
    CameraZones.ccp = 1;
    CameraZones.ccx[0] = 100.0f, CameraZones.ccy[0] = 200.0f, CameraZones.ccz[0] = 300.0f;
    // Zone 0 looks along +z, zone 1 along +x.
    CameraZones.crx[0] = 100.0f, CameraZones.crz[0] = 1300.0f;
    CameraZones.ccx[1] = 0.0f, CameraZones.crx[1] = 1000.0f;
    PlayerRecord.position = Vec3{-5000.0f, 0.0f, 0.0f};
    PlayerFramePosition = PlayerRecord.position;  // zone 1
    PlayerHeadingLatched = 90;
    DrawFrame();
    EXPECT_EQ(CameraZones.cs, 1);
    EXPECT_EQ(MoveBasis.forward.x, -1.0f);
    EXPECT_EQ(Pixel(200, 200), 0u);
    EXPECT_EQ(PieceCullCentre.x, 100.0f);
    EXPECT_EQ(PieceCullCentre.z, 300.0f);
    // a = atan2(0, 1000) = 0 (the zero x taken as 0.002): 90 - (180 - 0).
    EXPECT_NEAR(CameraRelativeHeading, -90.0f, 0.01f);
}

// ---------------------------------------------------------------------------
// Wall outlines.
// ---------------------------------------------------------------------------
TEST_F(FrameDrawing, WallOutlinesShowInGridRoomsAndBlinkForTheSelectedBox) {
    AreaModelHandles.stage = -1;
    BoxVolumes.count = 0;
    BoxVolumes.kind[0] = 1;
    BoxVolumes.x1[0] = -300, BoxVolumes.x2[0] = 300;
    BoxVolumes.z1[0] = -100, BoxVolumes.z2[0] = 100;
    const auto colourAtCentre = [] {
        for (int y = 290; y <= 310; ++y) {
            if (Pixel(400, y) != 0) return Pixel(400, y);
        }
        return 0u;
    };
    struct Case {
        int wallMethod, overlay, page, selected;
        float phase;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {20, 1, 0, -1, 0.0f, Rgb(255, 255, 0)},   // colour kind 4
        {19, 1, 0, -1, 0.0f, 0u},                 // not a grid room
        {20, 0, 0, -1, 0.0f, 0u},                 // no read-outs
        {0, 0, 40, -1, 0.0f, Rgb(255, 255, 0)},   // an editor page
        {0, 0, 40, 0, 10.0f, Rgb(255, 0, 0)},     // selected: 1 below 20
        {0, 0, 40, 0, 30.0f, Rgb(255, 105, 105)}, // 5 in between
        {0, 0, 40, 0, 50.0f, Rgb(125, 125, 255)}, // 2 above 40
    };
    for (const Case& c : cases) {
        Clear();
        WallMethod = static_cast<std::int8_t>(c.wallMethod);
        DebugOverlayMode = static_cast<std::uint8_t>(c.overlay);
        CurrentPageId = static_cast<std::int8_t>(c.page);
        EditorSelectedPiece = c.selected;
        FramePhase = c.phase;
        DrawWallOutlines();
        EXPECT_EQ(colourAtCentre(), c.colour) << "method " << c.wallMethod << " page " << c.page << " phase " << c.phase;
    }
}

TEST_F(FrameDrawing, WallOutlineWalkStaysInsideTheBoxTable) {
    // A count past the table is held to its last entry: the box there is still drawn.
    AreaModelHandles.stage = -1;
    CurrentPageId = 40;
    BoxVolumes.count = 100000;
    const int last = kBoxVolumeSlots - 1;
    BoxVolumes.kind[last] = 1;
    BoxVolumes.x1[last] = -300, BoxVolumes.x2[last] = 300;
    BoxVolumes.z1[last] = -100, BoxVolumes.z2[last] = 100;
    DrawWallOutlines();
    bool drawn = false;
    for (int y = 290; y <= 310; ++y) drawn = drawn || Pixel(400, y) == Rgb(255, 255, 0);
    EXPECT_TRUE(drawn);
}

// ---------------------------------------------------------------------------
// Overlays.
// ---------------------------------------------------------------------------
TEST_F(FrameDrawing, RoomOverlayShowsForItsZoneOnly) {
    folder.write("bg/.keep", "");
    const int soft = CreateSoftImage(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) SetSoftImagePixel(soft, x, y, 0, 0, 200, 255);
    }
    ASSERT_EQ(SaveSoftImagePng(".\\bg\\overlay.png", soft, 1), 0);
    DeleteSoftImage(soft);
    ZoneBackdropImages[2] = LoadImageFile(".\\bg\\overlay.png");
    AreaModelHandles.stage = -1;
    struct Case {
        int overlay, zone;
        bool shown;
    };
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {2, 1, true}, {2, 0, false}, {0, 0, false}};
    for (const Case& c : cases) {
        Clear();
        RoomScreenOverlay = static_cast<std::int8_t>(c.overlay);
        CameraZones.cs = static_cast<std::int8_t>(c.zone);
        DrawFrame();
        EXPECT_EQ(Pixel(400, 100) == Rgb(0, 0, 200), c.shown) << "overlay " << c.overlay << " zone " << c.zone;
    }
}

TEST_F(FrameDrawing, BlockGridOfAnOversizedMapStaysInsideTheGrid) {
    // A map size reaching past the grid is held to it: the grid's last cell is still drawn.
    AreaModelHandles.stage = -1;
    folder.write("map/box.mqo", QuadModel(200.0f, 0.0f, 0.0f, 1.0f));
    AreaModelHandles.box = LoadModelFile(".\\map\\box.mqo");
    ASSERT_NE(AreaModelHandles.box, -1);
    SetModelMeshBackfaceCulling(AreaModelHandles.box, 0, 0);
    const int last = kBlockGridStride - 1;
    MapOriginOffset = last * 1000 + 500 - 30000;  // the last cell centred on the origin
    BlockGridPresent = 1;
    MapSize = 127;
    BlockGridKind[last][last] = 20;
    DrawBlockGrid();
    EXPECT_EQ(Pixel(400, 300) & 0xFF, 255u) << std::hex << Pixel(400, 300);
}

}  // namespace
