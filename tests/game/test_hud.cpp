// The HUD on fixture sheets: every 4 x 4 block of a sheet has its own colour, so a pixel on
// screen names the sheet and the cell it was cut from.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/ui_images.h"
#include "game/hud.h"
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

namespace {

constexpr int kDigitTag = 0x11, kItemTag = 0x22, kButtonTag = 0x55, kGaugeTag = 0x66;

std::uint32_t SheetColour(int tag, int sx, int sy) {
    return (std::uint32_t(2 * (sx / 4) & 0xFF) << 16) | (std::uint32_t(2 * (sy / 4) & 0xFF) << 8) | std::uint32_t(tag);
}

// transparentTop: rows above it are fully transparent (the gauge frame's see-through middle).
void WriteSheet(const char* gamePath, int w, int h, int tag, int transparentTop = 0) {
    const int soft = CreateSoftImage(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = SheetColour(tag, x, y);
            if (y < transparentTop) SetSoftImagePixel(soft, x, y, 0, 0, 0, 255);  // black is see-through
            else SetSoftImagePixel(soft, x, y, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
        }
    }
    ASSERT_EQ(SaveSoftImagePng(gamePath, soft, 1), 0) << gamePath;
    DeleteSoftImage(soft);
}

// Card n is one flat colour (n, 200, 100).
std::uint32_t CardColour(int n) { return (std::uint32_t(n) << 16) | (200u << 8) | 100u; }

void WriteCardSheet() {
    const int soft = CreateSoftImage(320, 288);
    for (int y = 0; y < 288; ++y) {
        for (int x = 0; x < 320; ++x) SetSoftImagePixel(soft, x, y, (y / 48) * 10 + x / 32, 200, 100, 255);
    }
    ASSERT_EQ(SaveSoftImagePng(".\\menu\\card.png", soft, 1), 0);
    DeleteSoftImage(soft);
}


// The cell at (sx, sy) of the sheet lies with its top left at (x, y) on screen.
void ExpectCell(int x, int y, int tag, int sx, int sy, const std::string& what) {
    EXPECT_EQ(Pixel(x + 2, y + 2), SheetColour(tag, sx + 2, sy + 2)) << what << " at (" << x << ", " << y << ")";
}

// A small digit (12 x 16) of the digit sheet at (x, y).
void ExpectSmallDigit(int x, int y, int digit, const std::string& what) {
    ExpectCell(x, y, kDigitTag, digit * 12, 224, what + " digit " + std::to_string(digit));
}

class Hud : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        SystemSettings = {};
        SetGameFolder(folder.path().c_str());
        std::filesystem::create_directories(folder.path() / "menu");
        WriteSheet(".\\menu\\suuji.png", 512, 512, kDigitTag);
        WriteSheet(".\\menu\\menuitem.png", 512, 512, kItemTag);
        WriteSheet(".\\menu\\bo.png", 256, 256, kButtonTag);
        WriteSheet(".\\menu\\hpgage.png", 512, 256, kGaugeTag, 32);
        WriteCardSheet();
        LoadStartupImages();
        // Nothing of the terrain shows unless a test puts it there.
        for (auto& row : TerrainHeightMap) row.fill(-1);
        Clear();
    }
    void TearDown() override {
        DeleteAllImages();
        DeleteAllSoftImages();
        SetGameFolder(nullptr);
    }

    TempFolder folder;
};

// ---------------------------------------------------------------------------
// HP, money, combo.
// ---------------------------------------------------------------------------
TEST_F(Hud, HpGaugeFillsByTheShareOfMaxHpAndNeedsAMaximum) {
    PlayerHp = 50;
    PlayerMaxHp = 100;
    DrawPlayerHud();
    // Fill 160 of 320, drawn 4 px below (240, 564).
    EXPECT_EQ(Pixel(250, 580), SheetColour(kGaugeTag, 10, 44));
    EXPECT_EQ(Pixel(398, 580), SheetColour(kGaugeTag, 158, 44));
    EXPECT_EQ(Pixel(402, 580), 0u);
    ExpectCell(200, 576, kDigitTag, 320, 144, "HP label");
    ExpectSmallDigit(256, 576, 5, "HP");
    ExpectSmallDigit(272, 576, 0, "HP");

    // No maximum: no gauge at all, the number still shows; negative HP shows as 0, and the
    // drawing leaves it as it found it.
    Clear();
    PlayerHp = -7;
    PlayerMaxHp = 0;
    DrawPlayerHud();
    EXPECT_EQ(PlayerHp, -7);
    EXPECT_FALSE(AnythingIn(240, 568, 270, 600));
    EXPECT_FALSE(AnythingIn(290, 568, 560, 600));
    ExpectSmallDigit(272, 576, 0, "HP");
}

TEST_F(Hud, MoneyOrBattleTimeByTimerAndClockEquipment) {
    Money = 1234;
    DrawPlayerHud();
    ExpectCell(684, 32, kItemTag, 96, 160, "money icon");
    for (int i = 0; i < 4; ++i) ExpectSmallDigit(732 + 16 * i, 40, i + 1, "money");

    // A timed room without the clock equipment shows neither.
    Clear();
    BattleTimerRun = 1;
    DrawPlayerHud();
    EXPECT_FALSE(AnythingIn(660, 28, 800, 60));

    // With it: seconds and hundredths (30 frames = 50).
    Clear();
    EquipmentSets[1][2] = kBattleClockEquipment;
    BattleTimer.seconds = 7;
    BattleTimer.frames = 30;
    DrawPlayerHud();
    ExpectSmallDigit(738, 32, 7, "seconds");
    ExpectSmallDigit(762, 32, 5, "hundredths");
    ExpectSmallDigit(778, 32, 0, "hundredths");
    EXPECT_NE(Pixel(684 + 2, 32 + 2), SheetColour(kItemTag, 98, 162));

    // Under a page the money comes back.
    Clear();
    PageOpen = 1;
    DrawPlayerHud();
    ExpectCell(684, 32, kItemTag, 96, 160, "money icon under a page");
}

TEST_F(Hud, ComboShowsLargeDigitsAndAShrinkingBar) {
    ComboCount = 25;
    DrawPlayerHud();
    ExpectCell(692, 120, kDigitTag, 2 * 32, 48, "combo tens");
    ExpectCell(724, 120, kDigitTag, 5 * 32, 48, "combo units");
    ExpectCell(756, 128, kItemTag, 440, 48, "combo label");
    EXPECT_EQ(Pixel(762, 184), Rgb(255, 0, 0));

    struct Row { int idle; int redUntil; };  // the bar's last red column, 0 for none
    for (const Row r : {Row{100, 739}, Row{179, 720}, Row{180, 0}, Row{400, 0}}) {
        Clear();
        ComboIdleFrames = r.idle;
        DrawPlayerHud();
        if (r.redUntil > 0) {
            EXPECT_EQ(Pixel(r.redUntil, 184), Rgb(255, 0, 0)) << r.idle;
        }
        EXPECT_EQ(Pixel(r.redUntil > 0 ? r.redUntil + 1 : 720, 184), 0u) << r.idle;
        EXPECT_EQ(Pixel(715, 184), 0u) << r.idle;  // never grows back to the left
    }
}

// ---------------------------------------------------------------------------
// The deck fan and the weapon icon.
// ---------------------------------------------------------------------------
TEST_F(Hud, DeckFanPutsTheNextCardOnTop) {
    for (int s = 0; s < 10; ++s) CardDeck[s] = s + 1;
    DrawPlayerHud();
    // Slot 0 (card 1) is the last one drawn, at n 9: x 348, raised by AnimFrame 0 + 8.
    EXPECT_EQ(Pixel(348, 519), CardColour(1));
    // Slot 9 (card 10) is the first, at n 0, under the others except at its left edge.
    EXPECT_EQ(Pixel(220, 529), CardColour(10));

    // An empty slot 0 closes the fan up: slot 1 is on top at n 8, without the bob.
    Clear();
    CardDeck[0] = 0;
    DrawPlayerHud();
    EXPECT_EQ(Pixel(336, 524), CardColour(2));
    EXPECT_EQ(Pixel(368, 519), 0u);
}

TEST_F(Hud, WeaponIconFollowsStyleAndEnhancement) {
    struct Row {
        const char* name;
        int style, alternation, arousal, combo, charge;
        int firstX, firstY;   // source cell at (520, 520)
        int secondX, secondY; // source cell at (560, 520), -1 none
    };
    const Row rows[] = {
        {"card style", 2, 0, 0, 0, 0, 64, 64, -1, 0},
        {"bow", 1, 0, 0, 0, 0, 32, 64, -1, 0},
        {"second stance", 0, 1, 0, 0, 0, 96, 64, -1, 0},
        {"normal element, companion -1", 0, 0, 0, 9, 59, 96, 128, 96, 64},
        {"enhanced by combo", 0, 0, 0, 10, 0, 160, 128, 0, 64},
        {"enhanced by arousal", 0, 0, 1, 0, 0, 160, 128, 0, 64},
        {"enhanced by charge", 0, 0, 0, 0, 60, 160, 128, 0, 64},
    };
    for (const Row& r : rows) {
        Clear();
        WeaponStyle = static_cast<std::int8_t>(r.style);
        AttackAlternation = r.alternation;
        ArousalActive = r.arousal;
        ComboCount = r.combo;
        MeleeCharge = r.charge;
        WeaponParams = {3, -1, 5, 8, 10};
        DrawPlayerHud();
        ExpectCell(520, 520, kItemTag, r.firstX, r.firstY, r.name);
        if (r.secondX >= 0) ExpectCell(560, 520, kItemTag, r.secondX, r.secondY, r.name);
        else EXPECT_FALSE(AnythingIn(560, 520, 592, 552)) << r.name;
    }
    // A companion other than -1, 8 or 9 has no second icon.
    Clear();
    MeleeCharge = 0;
    WeaponParams = {3, 4, 5, 8, 10};
    DrawPlayerHud();
    EXPECT_FALSE(AnythingIn(560, 520, 592, 552));
}

// ---------------------------------------------------------------------------
// Bars, status and the item panel.
// ---------------------------------------------------------------------------
TEST_F(Hud, ArousalBarAndStatusBar) {
    ArousalGauge = 50;
    DrawPlayerHud();
    EXPECT_EQ(Pixel(398, 558), Rgb(255, 30, 30));
    EXPECT_EQ(Pixel(402, 558), Rgb(55, 55, 155));

    // Full at phase 0: s = 0; the active bar is drawn over it.
    Clear();
    ArousalGauge = 100;
    ArousalActive = 1;
    ArousalTimer = 100;  // 66 px
    DrawPlayerHud();
    EXPECT_EQ(Pixel(264, 558), Rgb(200, 200, 200));
    EXPECT_EQ(Pixel(270, 558), Rgb(255, 150, 150));

    // The status timer byte is read unsigned: 200 gives a bar to x 652.
    Clear();
    PlayerStatusBytes[4] = 3;
    PlayerStatusBytes[5] = static_cast<std::int8_t>(200);
    DrawPlayerHud();
    ExpectCell(516, 468, kItemTag, 96, 0, "status icon");
    EXPECT_EQ(Pixel(652, 503), Rgb(0, 127, 255));
    EXPECT_EQ(Pixel(653, 503), 0u);
}

TEST_F(Hud, ItemPanelSlidesInStaysAndLeavesIn180Frames) {
    ItemPanelSlide = -2;
    std::vector<int> widths;
    for (int frame = 0; frame < 181; ++frame) {
        Clear();
        DrawPlayerHud();
        // The panel's left edge: the first column showing its cell (UI sprite 80, cell 2).
        int w = 0;
        for (int x = 684; x < 800; ++x) {
            if (Pixel(x, 66) != 0) { w = 800 - x; break; }
        }
        widths.push_back(w);
    }
    EXPECT_EQ(widths[0], 4);
    EXPECT_EQ(widths[28], 116);
    EXPECT_EQ(widths[57], 116);
    EXPECT_EQ(widths[178], 2);
    EXPECT_EQ(widths[179], 0);
    EXPECT_EQ(ItemPanelSlide, 0);
    EXPECT_EQ(widths[180], 0);
}

// ---------------------------------------------------------------------------
// Level-up.
// ---------------------------------------------------------------------------
TEST_F(Hud, LevelUpOnPhase30UpToLevel50) {
    struct Row { const char* name; int level; int exp; float phase; bool up; };
    const Row rows[] = {
        {"enough at phase 30", 3, 3 * 3 * 16 - 10, 30.0f, true},
        {"one short", 3, 3 * 3 * 16 - 11, 30.0f, false},
        {"other phase", 3, 99999, 29.0f, false},
        {"level 49", 49, 99999, 30.0f, true},
        {"level 50 is the top", 50, 999999, 30.0f, false},
    };
    for (const Row& r : rows) {
        ResetFrameState();
        HudNotices = {};
        PlayerLevel = static_cast<std::int8_t>(r.level);
        PlayerExp = r.exp;
        FramePhase = r.phase;
        SkillPoints = 998;
        PlayerHp = 1;
        PlayerMaxHp = 80;
        // Drawing the HUD alone changes none of it.
        DrawPlayerHud();
        EXPECT_EQ(PlayerLevel, r.level) << r.name;
        EXPECT_EQ(PlayerHp, 1) << r.name;
        CheckPlayerLevelUp();
        EXPECT_EQ(PlayerLevel, r.up ? r.level + 1 : r.level) << r.name;
        EXPECT_EQ(SkillPoints, r.up ? 999 : 998) << r.name;
        // The stats are recomputed for the new level, and HP fills to the new maximum.
        EXPECT_EQ(PlayerHp, r.up ? PlayerMaxHp : 1) << r.name;
        EXPECT_EQ(SoundEffectRequest, r.up ? 13 : 0) << r.name;
        EXPECT_EQ(SkillPageCountdown, r.up ? 20 : 0) << r.name;
        EXPECT_EQ(HudNotices.id[0], r.up ? 300 : 0) << r.name;
        EXPECT_EQ(HudNotices.id[1], r.up ? 402 : 0) << r.name;
    }
    // On the skill page the reminder countdown is left alone; the level still comes, also
    // under pages that hide the HUD.
    ResetFrameState();
    PlayerLevel = 1;
    PlayerExp = 100;
    FramePhase = 30.0f;
    PageOpen = 1;
    CurrentPageId = 5;
    CheckPlayerLevelUp();
    EXPECT_EQ(PlayerLevel, 2);
    EXPECT_EQ(SkillPageCountdown, 0);
}

// ---------------------------------------------------------------------------
// Enemy icons and the lock-on panel.
// ---------------------------------------------------------------------------
TEST_F(Hud, EnemyIconsKeepTheirPlacesAndShakeWhileReeling) {
    EnemySlots.kind[0] = 5; EnemySlots.hp[0] = 10; EnemySlots.race[0] = 1;
    EnemySlots.kind[1] = 5; EnemySlots.hp[1] = 0; EnemySlots.race[1] = 2;
    EnemySlots.kind[3] = 5; EnemySlots.hp[3] = 3; EnemySlots.race[3] = 4;
    DrawHudEnemyPanel();
    ExpectCell(280, 4, kItemTag, 24, 320, "slot 0");
    EXPECT_FALSE(AnythingIn(304, 0, 328, 30));  // the dead slot's place stays empty
    ExpectCell(328, 4, kItemTag, 96, 320, "slot 3");

    // Reeling: two rolls of mode 4 move the icon from (278, 2).
    ResetRandomRoll();
    RollRandomValue(4, 0);
    RollRandomValue(4, 1);
    const int dx = RandomSlots[0], dy = RandomSlots[1];
    ResetRandomRoll();
    Clear();
    EnemySlots.holdTimer[0] = 11;
    DrawHudEnemyPanel();
    ExpectCell(278 + dx, 2 + dy, kItemTag, 24, 320, "reeling slot 0");
    EXPECT_EQ(RandomCursor, (std::array<std::int32_t, 2>{2, 2}));
}

TEST_F(Hud, LockOnPanelShowsCardsHpAndNames) {
    LockOnTarget = 2;
    EnemySlots.kind[2] = 7;
    EnemySlots.race[2] = 3;
    EnemySlots.hp[2] = 12345;
    EnemySlots.cardQueue[2][0][0] = 7;
    EnemySlots.cardQueue[2][0][3] = 9;
    TargetNameJp = "Jp";
    TargetNameEn = "En";
    DrawHudEnemyPanel();
    EXPECT_EQ(Pixel(290, 60), CardColour(7));
    EXPECT_EQ(Pixel(350, 60), CardColour(9));
    ExpectCell(12, 72, kItemTag, 72, 320, "locked icon");
    ExpectSmallDigit(92, 80, 1, "hp high");
    for (int i = 0; i < 4; ++i) ExpectSmallDigit(108 + 16 * i, 80, i + 2, "hp low");
    ExpectCell(52, 80, kDigitTag, 320, 144, "hp label");
    EXPECT_TRUE(AnythingIn(12, 104, 40, 122));
    EXPECT_FALSE(AnythingIn(12, 128, 40, 146));

    // 9999 from 84; in English both names, the English one on top.
    Clear();
    EnemySlots.hp[2] = 9999;
    SystemSettings[kSettingLanguage] = 1;
    DrawHudEnemyPanel();
    for (int i = 0; i < 4; ++i) ExpectSmallDigit(84 + 16 * i, 80, 9, "hp 9999");
    EXPECT_TRUE(AnythingIn(12, 104, 40, 122));
    EXPECT_TRUE(AnythingIn(12, 128, 40, 146));

    // A target outside the slots, a page or a skipped frame: no panel.
    for (int variant = 0; variant < 3; ++variant) {
        Clear();
        LockOnTarget = variant == 0 ? 12 : 2;
        PageOpen = variant == 1 ? 1 : 0;
        FrameSkip.skipFlag = variant == 2 ? 1 : 0;
        DrawHudEnemyPanel();
        EXPECT_FALSE(AnythingIn(0, 40, 270, 150)) << variant;
    }
}

TEST_F(Hud, AttackWheelSettlesBackToZero) {
    for (const auto& [start, steps] : std::vector<std::pair<int, std::vector<int>>>{
             {20, {12, 4, 0, 0}}, {-20, {-12, -4, 0, 0}}, {8, {0, 0, 0, 0}}}) {
        EnemySlots.drawValue[0] = start;
        for (int expected : steps) {
            DrawHudEnemyPanel();
            EXPECT_EQ(EnemySlots.drawValue[0], expected) << start;
        }
    }
}

// ---------------------------------------------------------------------------
// Minimap, room name, save hint, mouse buttons.
// ---------------------------------------------------------------------------
TEST_F(Hud, MinimapDrawsTerrainClassesAndDots) {
    TerrainHeightMap[20][20] = 5;
    TerrainHeightMap[21][20] = 90;  // no floor
    TerrainHeightMap[99][99] = 0;
    EnemySlots.kind[0] = 1; EnemySlots.x[0] = 10000.0f;  // x' 172: inside
    EnemySlots.kind[1] = 1; EnemySlots.x[1] = 11000.0f;  // x' 180: outside
    DrawHudMinimap();
    EXPECT_EQ(Pixel(624, 420), Rgb(100, 100, 100));
    EXPECT_EQ(Pixel(626, 420), 0u);
    EXPECT_EQ(Pixel(782, 578), Rgb(150, 150, 150));
    ExpectCell(700, 496, kItemTag, 0, 224, "heroine dot");
    ExpectCell(780, 496, kItemTag, 8, 224, "enemy dot");
    EXPECT_FALSE(AnythingIn(789, 490, 800, 510));

    // The heroine's dot has no range test (y 592 is outside the window); an enemy there is
    // left out. The terrain waits for MapSize 0.
    Clear();
    MapSize = 1;
    PlayerFramePosition.z = -12000.0f;
    EnemySlots.x[0] = 5000.0f;  // x' 132
    EnemySlots.z[0] = -12000.0f;
    DrawHudMinimap();
    EXPECT_EQ(Pixel(624, 420), 0u);
    ExpectCell(700, 592, kItemTag, 0, 224, "heroine dot below the window");
    EXPECT_FALSE(AnythingIn(740, 590, 750, 600));

    // No minimap under a page or in a room without one.
    for (int variant = 0; variant < 2; ++variant) {
        Clear();
        MapSize = 0;
        PageOpen = variant == 0 ? 1 : 0;
        NoMinimap = variant == 1 ? 1 : 0;
        DrawHudMinimap();
        EXPECT_FALSE(AnythingIn(600, 400, 800, 600)) << variant;
    }
}

// The terrain is drawn from a kept picture: the same pixels as its cells drawn one by one
// (grey by class, class 15 black, no cell for -1, 16..90 and beyond the grid), over a
// coloured screen, opaque and blended, and the picture follows every change of the map and
// of the window's corner.
TEST_F(Hud, MinimapTerrainPictureMatchesItsCellsAndFollowsChanges) {
    auto reference = [](std::int32_t offX, std::int32_t offZ) {
        for (std::int32_t r = offX; r < offX + 80; ++r) {
            if (r < 0 || r >= kHeightGridStride) continue;
            for (std::int32_t c = offZ; c < offZ + 80; ++c) {
                if (c < 0 || c >= kHeightGridStride) continue;
                const std::int32_t v = TerrainHeightMap[r][c];
                if (v < 0 || v > 15) continue;
                const int grey = 150 - 10 * v;
                const int x = 584 + 2 * r, y = 380 + 2 * c;
                DrawRectangle(x, y, x + 2, y + 2, Rgb(grey, grey, grey), 1);
            }
        }
    };
    auto screen = []() {
        std::vector<std::uint32_t> pixels(800 * 600);
        KitReadScreen(pixels.data());
        return pixels;
    };
    auto clear = []() {
        SetBackgroundColor(30, 60, 90);
        ClearDrawScreen();
    };
    for (int i = 0; i < kHeightGridStride; ++i)
        for (int j = 0; j < kHeightGridStride; ++j) TerrainHeightMap[i][j] = static_cast<std::int8_t>((i * 7 + j * 3) % 21 - 2);
    TerrainHeightMap[40][40] = 90;
    struct Case {
        std::int32_t offX, offZ;
        int blend, param;
        int changeI, changeJ, value;   // a cell changed before the case
    };
    const Case cases[] = {{20, 20, BlendNone, 255, -1, -1, 0}, {20, 20, BlendNone, 255, 50, 60, 3},
                          {20, 20, BlendAlpha, 128, 21, 22, 15}, {90, 85, BlendNone, 255, -1, -1, 0},
                          {90, 85, BlendNone, 255, 120, 100, -1}, {20, 20, BlendNone, 255, -1, -1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << k.offX << ", " << k.offZ << " cell " << k.changeI);
        if (k.changeI >= 0) TerrainHeightMap[k.changeI][k.changeJ] = static_cast<std::int8_t>(k.value);
        GridCellOffset.x = k.offX;
        GridCellOffset.z = k.offZ;
        SetBlendMode(k.blend, k.param);
        clear();
        reference(k.offX, k.offZ);
        const std::vector<std::uint32_t> expected = screen();
        clear();
        DrawHudMinimap();
        const std::vector<std::uint32_t> got = screen();
        // Everything but the heroine's dot (8 x 8, the heroine at the origin of page 0).
        const int dotX = 608 + 2 * k.offX + 52, dotY = 2 * k.offZ + 456;
        int differing = 0, terrain = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                if (x >= dotX && x < dotX + 8 && y >= dotY && y < dotY + 8) continue;
                differing += got[y * 800 + x] != expected[y * 800 + x] ? 1 : 0;
                terrain += (expected[y * 800 + x] & 0xFFFFFF) != Rgb(30, 60, 90) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(terrain, 1000);
        SetBlendMode(BlendNone, 255);
    }
}

TEST_F(Hud, RoomNameSitsTopRightByLanguage) {
    RoomNameJp = "Jp";
    RoomNameEn = "EnglishName";  // 11 bytes: from x 693
    DrawHudRoomName();
    EXPECT_TRUE(AnythingIn(640, 0, 660, 16));

    Clear();
    SystemSettings[kSettingLanguage] = 1;
    DrawHudRoomName();
    EXPECT_FALSE(AnythingIn(600, 0, 692, 18));
    EXPECT_TRUE(AnythingIn(692, 0, 800, 18));

    Clear();
    CurrentPageId = 11;
    DrawHudRoomName();
    EXPECT_FALSE(AnythingIn(600, 0, 800, 18));
}

TEST_F(Hud, SaveHintShortensWhereTheAreaCannotBeLeft) {
    SystemSettings[kSettingLanguage] = 1;
    MapPointFlags[1] = 1;
    DrawPlayerHud();
    EXPECT_TRUE(AnythingIn(200, 160, 300, 176));
    EXPECT_TRUE(AnythingIn(450, 192, 590, 208));

    Clear();
    EscapeLock = 2;
    DrawPlayerHud();
    EXPECT_TRUE(AnythingIn(200, 192, 400, 208));
    EXPECT_FALSE(AnythingIn(450, 192, 590, 208));

    Clear();
    EventState = 1;
    DrawPlayerHud();
    EXPECT_FALSE(AnythingIn(0, 0, 800, 600));
}

TEST_F(Hud, MouseMovementButtonsOnlyInPlay) {
    MouseMoveEnabled = 1;
    DrawHudMouseButtons();
    for (auto [x, y] : {std::pair{368, 80}, {288, 120}, {448, 120}, {368, 440}, {368, 120}}) {
        ExpectCell(x, y, kButtonTag, 32, 0, "movement button");
    }
    Clear();
    PageOpen = 1;
    DrawHudMouseButtons();
    EXPECT_FALSE(AnythingIn(0, 0, 800, 600));
}

}  // namespace
