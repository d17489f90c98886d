// The effect sheets and pictures the game loads at start-up and with the heroine, at the files
// and in the grids of its own tables. They are drawn as billboards and sprites, mostly added to
// the scene, so their black is transparent.
#include <array>
#include <cmath>
#include <string>

#include "heroine/player_model_table.h"
#include "heroine/player_state.h"
#include "make-starter-data/interface/effect_table.h"
#include "make-starter-data/interface/game_pictures.h"
#include "make-starter-data/interface/look.h"
#include "make-starter-data/interface/pictures.h"

namespace {

constexpr float kPi = 3.14159265f;

// A sheet the start-up cuts into a grid; paint(canvas, x, y, index, count) draws each cell.
template <typename Paint>
bool Sheet(const StartupImageRow& sheet, Paint paint) {
    const int count = sheet.columns * sheet.rows;
    Canvas c(sheet.columns * sheet.cellW, sheet.rows * sheet.cellH);
    for (int i = 0; i < count; ++i) {
        const CellBox cell = GridCell(sheet, i);
        c.Clip(cell.x, cell.y, cell.w, cell.h);
        paint(c, static_cast<float>(cell.x), static_cast<float>(cell.y), i, count);
    }
    c.ClearClip();
    return SaveCanvasPng(c, sheet.path);
}

Rgba WithAlpha(Rgba c, int a) { return Colour(c.r, c.g, c.b, a); }

// A glowing bullet: a bright core in a coloured halo.
void Bullet(Canvas& c, float cx, float cy, float r, Rgba colour) {
    FillGlow(c, cx, cy, r, WithAlpha(colour, 230), 1.6f);
    FillDisc(c, cx, cy, r * 0.35f, Mix(colour, kWhite, 0.6f));
    FillDisc(c, cx, cy, r * 0.2f, kWhite);
}

// A burst at phase t (0..1): an expanding ring and rays that fade.
void Burst(Canvas& c, float cx, float cy, float r, float t, Rgba colour, int rays) {
    const int a = static_cast<int>(255 * (1.0f - t));
    FillGlow(c, cx, cy, r * (0.3f + 0.6f * t), WithAlpha(Mix(colour, kWhite, 0.5f), a), 1.2f);
    StrokeCircle(c, cx, cy, r * (0.2f + 0.7f * t), 2.0f + 4.0f * (1.0f - t), WithAlpha(colour, a));
    for (int k = 0; k < rays; ++k) {
        const float ang = 2.0f * kPi * k / rays + t;
        const float r0 = r * (0.1f + 0.5f * t), r1 = r * (0.4f + 0.55f * t);
        DrawLineAa(c, cx + std::cos(ang) * r0, cy + std::sin(ang) * r0, cx + std::cos(ang) * r1,
                   cy + std::sin(ang) * r1, 2.5f * (1.0f - t) + 0.8f, WithAlpha(Mix(colour, kWhite, 0.3f), a));
    }
}

// The anchors: a glowing ring round a star, eight-pointed for the anchor got (the last).
bool WriteAnchors() {
    bool ok = true;
    for (std::size_t i = 0; i < AnchorImages.size(); ++i) {
        const Rgba colour = AnchorColours[i];
        Canvas c(64, 64);
        FillGlow(c, 32.0f, 32.0f, 30.0f, WithAlpha(colour, 160));
        StrokeCircle(c, 32.0f, 32.0f, 20.0f, 3.0f, colour);
        FillStar(c, 32.0f, 32.0f, 12.0f, 4.0f, i + 1 == AnchorImages.size() ? 8 : 4, Mix(colour, kWhite, 0.5f));
        ok = SaveCanvasPng(c, StartupPicture(&AnchorImages[i]).path) && ok;
    }
    return ok;
}

bool WriteCancelFlash() {
    Canvas c(64, 64);
    FillGlow(c, 32.0f, 32.0f, 30.0f, Colour(200, 230, 255, 200));
    DrawLineAa(c, 16.0f, 16.0f, 48.0f, 48.0f, 5.0f, kWhite);
    DrawLineAa(c, 48.0f, 16.0f, 16.0f, 48.0f, 5.0f, kWhite);
    return SaveCanvasPng(c, StartupPicture(&UiSheets.cancel).path);
}

// The sword trail: bright along its middle, fading to the ends.
bool WriteSwordTrail() {
    Canvas c(256, 64);
    for (int x = 0; x < 256; ++x) {
        const float fade = std::sin(kPi * x / 255.0f);
        for (int y = 0; y < 64; ++y) {
            const float across = 1.0f - std::fabs(y - 31.5f) / 32.0f;
            c.Blend(x, y, Colour(200, 230, 255), std::pow(across, 1.5f) * fade);
        }
    }
    return SaveCanvasPng(c, StartupPicture(&UiSheets.swordTrail).path);
}

// The water surface: soft ripples that tile.
bool WriteWaterSurface() {
    Canvas c(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float v = 0.5f + 0.25f * std::sin(x * 2 * kPi / 64.0f + std::sin(y * 2 * kPi / 128.0f) * 2.0f) +
                            0.25f * std::sin(y * 2 * kPi / 32.0f);
            c.Blend(x, y, Mix(Colour(30, 90, 160), Colour(150, 210, 250), v));
        }
    }
    return SaveCanvasPng(c, StartupPicture(&WaterSurfaceImage).path);
}

// The wind surface: streaks.
bool WriteWindSurface() {
    Canvas c(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float v = 0.5f + 0.5f * std::sin(x * 2 * kPi / 256.0f * 3 + y * 2 * kPi / 256.0f * 2) *
                                       std::sin(y * 2 * kPi / 64.0f);
            c.Blend(x, y, Colour(220, 255, 230), v * 0.7f);
        }
    }
    return SaveCanvasPng(c, StartupPicture(&WindSurfaceImage).path);
}

// The sea overlay: waves along the bottom of the screen, clear above.
bool WriteSeaOverlay() {
    Canvas c(800, 600);
    for (int band = 0; band < 4; ++band) {
        std::vector<float> p;
        const float base = 480.0f + band * 30.0f;
        for (int x = 0; x <= 800; x += 8) {
            p.push_back(static_cast<float>(x));
            p.push_back(base + 8.0f * std::sin(x * 0.02f + band));
        }
        p.insert(p.end(), {800.0f, 600.0f, 0.0f, 600.0f});
        FillPolygon(c, p, Colour(40 + band * 10, 110 + band * 15, 180 + band * 15, 120 + band * 30));
    }
    return SaveCanvasPng(c, kSeaPicturePath);
}

bool WriteFirefly() {
    Canvas c(32, 32);
    FillGlow(c, 16.0f, 16.0f, 15.0f, Colour(210, 255, 140), 2.0f);
    FillDisc(c, 16.0f, 16.0f, 2.5f, Colour(250, 255, 220));
    return SaveCanvasPng(c, kFireflyPicturePath);
}

bool WriteSpark() {
    Canvas c(32, 32);
    FillStar(c, 16.0f, 16.0f, 15.0f, 3.0f, 4, Colour(255, 230, 150));
    FillGlow(c, 16.0f, 16.0f, 8.0f, kWhite);
    return SaveCanvasPng(c, kSparkPicturePath);
}

// The heroine's shadow: a soft dark disc.
bool WriteShadow() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot(x - 31.5f, y - 31.5f) / 31.0f;
            if (d < 1.0f) c.Blend(x, y, Colour(40, 40, 48), 1.0f - d * d);
        }
    }
    return SaveCanvasPng(c, kShadowPictureFile);
}

// The heroine's face textures (her skin material): eyes open for the melee face, closed for the
// other.
bool WriteFaceTexture(PlayerFace face) {
    Canvas c(64, 64);
    FillRect(c, 0, 0, 64, 64, Colour(250, 222, 200));
    for (const float x : {22.0f, 42.0f}) {
        if (face == PlayerFace::Melee) {
            FillDisc(c, x, 30.0f, 5.0f, Colour(60, 30, 40));
            FillDisc(c, x + 1.5f, 28.5f, 1.5f, Colour(255, 255, 255));
        } else {
            DrawLineAa(c, x - 5.0f, 31.0f, x + 5.0f, 31.0f, 2.0f, Colour(60, 30, 40));
        }
        FillDisc(c, x, 40.0f, 3.5f, Colour(245, 170, 170, 160));
    }
    DrawLineAa(c, 29.0f, 46.0f, 35.0f, 46.0f, 1.5f, Colour(170, 70, 80));
    return SaveCanvasPng(c, FaceTextureFiles[static_cast<std::size_t>(PlayerFaceNumber(face))]);
}
bool WriteFaceTextures() {
    const bool melee = WriteFaceTexture(PlayerFace::Melee);
    return WriteFaceTexture(PlayerFace::Ranged) && melee;
}

// The card flashes: kinds 1 and 2 in the cells the card-effect drawer cuts, eight frames each.
// Drawn keyed, not added: solid strokes that widen and lighten.
bool WriteCardFlashes() {
    constexpr int kFrames = 8;
    const CellBox first = CellOf(CardEffectCells, 1);
    Canvas c(first.w * kFrames, first.h * 2);
    for (int kind = 1; kind <= 2; ++kind) {
        const Rgba col = kind == 1 ? Colour(255, 220, 120) : Colour(140, 200, 255);
        for (int f = 0; f < kFrames; ++f) {
            const float t = f / 7.0f;
            const CellBox cell = CellOf(CardEffectCells, kind, f);
            const float x = static_cast<float>(cell.x), y = static_cast<float>(cell.y);
            c.Clip(cell.x, cell.y, cell.w, cell.h);
            StrokeRoundRect(c, x + 24 - 12 - 10 * t, y + 32 - 18 - 12 * t, 24 + 20 * t, 36 + 24 * t, 4.0f,
                            3.0f * (1.0f - t) + 1.0f, Mix(col, kWhite, t * 0.6f));
            if (f < 3) FillStar(c, x + 24, y + 32, 12.0f - 3.0f * f, 4.0f, 4, kWhite);
        }
    }
    c.ClearClip();
    return SaveCanvasBmp(c, StartupPicture(&UiSheets.cardEffect).path);
}

// Bullets and shots.
bool WriteBulletSheets() {
    bool ok = Sheet(StartupPicture(EffectCells.tama01.data()), [](Canvas& c, float x, float y, int i, int) {
        Bullet(c, x + 32, y + 32, 26.0f, BulletColours[static_cast<std::size_t>(i)]);
    });
    // The fire bullets, pulsing: a flame-coloured ball in a ring.
    ok = Sheet(StartupPicture(EffectCells.tama02.data()), [](Canvas& c, float x, float y, int i, int) {
        Bullet(c, x + 48, y + 48, 30.0f + i * 3.0f, Colour(255, 120, 50));
        StrokeCircle(c, x + 48, y + 48, 30.0f + i * 3.0f, 2.0f, Colour(255, 190, 110, 180));
    }) && ok;
    ok = Sheet(StartupPicture(EffectCells.tama03.data()), [](Canvas& c, float x, float y, int i, int) {
        const float a = i * kPi / 4.0f;
        Bullet(c, x + 32, y + 32, 22.0f, Colour(160, 255, 230));
        FillStar(c, x + 32 + std::cos(a) * 2, y + 32 + std::sin(a) * 2, 20.0f, 6.0f, 4, Colour(220, 255, 250, 200));
    }) && ok;
    ok = Sheet(StartupPicture(EffectCells.koudan.data()), [](Canvas& c, float x, float y, int i, int) {
        const Rgba col = Mix(Colour(255, 120, 60), Colour(255, 240, 150), (i % 4) / 3.0f);
        Bullet(c, x + 32, y + 32, 16.0f + (i / 4) * 4.0f, col);
    }) && ok;
    return ok;
}

// Hits and bursts: each row one hit of four frames (hit02l kinds 10-16, 20-26 and 30-36, hit04
// kinds 60-63).
bool WriteHitSheets() {
    bool ok = Sheet(StartupPicture(EffectCells.hit02l.data()), [](Canvas& c, float x, float y, int i, int) {
        Burst(c, x + 48, y + 48, 46.0f, (i % 4) / 4.0f, HitColours[static_cast<std::size_t>(i / 4)], 8);
    });
    ok = Sheet(StartupPicture(EffectCells.hit03.data()), [](Canvas& c, float x, float y, int i, int n) {
        Burst(c, x + 64, y + 64, 62.0f, static_cast<float>(i) / n, Colour(150, 210, 255), 12);
    }) && ok;
    ok = Sheet(StartupPicture(EffectCells.hit04.data()), [](Canvas& c, float x, float y, int i, int) {
        Burst(c, x + 32, y + 32, 30.0f, (i % 4) / 4.0f, SmallHitColours[static_cast<std::size_t>(i / 4)], 6);
    }) && ok;
    return ok;
}

// Steam, sparks and the basic particles.
bool WriteParticleSheets() {
    bool ok = Sheet(StartupPicture(EffectCells.yuge.data()), [](Canvas& c, float x, float y, int i, int n) {
        // Rising steam: puffs that grow and fade.
        const float t = static_cast<float>(i) / (n - 1);
        for (int k = 0; k < 3; ++k) {
            FillGlow(c, x + 36 + k * 12, y + 70 - t * 30 - k * 12, 16 + t * 14, Colour(230, 230, 240, static_cast<int>(200 * (1 - t * 0.8f))));
        }
    });
    ok = Sheet(StartupPicture(EffectCells.hibana1.data()), [](Canvas& c, float x, float y, int i, int) {
        FillStar(c, x + 16, y + 16, 14.0f - i * 2.0f, 3.0f, 4, Colour(255, 230, 140));
        FillGlow(c, x + 16, y + 16, 7.0f, kWhite);
    }) && ok;
    ok = Sheet(StartupPicture(EffectCells.kihon01.data()), [](Canvas& c, float x, float y, int i, int) {
        // Basic particles: glows, rings, stars, petals and smoke, five tints each.
        const Rgba col = ParticleTints[static_cast<std::size_t>(i % 5)];
        const float cx = x + 64, cy = y + 64;
        switch (i / 5) {
            case 0: FillGlow(c, cx, cy, 60.0f, col, 1.8f); break;
            case 1: StrokeCircle(c, cx, cy, 44.0f, 8.0f, WithAlpha(col, 220)); FillGlow(c, cx, cy, 50.0f, WithAlpha(col, 80)); break;
            case 2: FillStar(c, cx, cy, 56.0f, 14.0f, 4, col); FillGlow(c, cx, cy, 30.0f, kWhite); break;
            case 3: FillStar(c, cx, cy, 50.0f, 26.0f, 5, WithAlpha(col, 220)); break;
            default: FillGlow(c, cx, cy, 60.0f, WithAlpha(Mix(col, Colour(120, 120, 130), 0.6f), 200), 1.0f); break;
        }
    }) && ok;
    return ok;
}

using PictureWriter = bool (*)();
constexpr std::array<PictureWriter, 14> kEffectWriters = {
    WriteAnchors,  WriteCancelFlash, WriteSwordTrail,  WriteWaterSurface, WriteWindSurface,
    WriteSeaOverlay, WriteFirefly,   WriteSpark,       WriteShadow,       WriteFaceTextures,
    WriteCardFlashes, WriteBulletSheets, WriteHitSheets, WriteParticleSheets,
};

}  // namespace

bool WriteEffectPictures() {
    bool ok = true;
    for (PictureWriter write : kEffectWriters) ok = write() && ok;
    return ok;
}
