// The effect sheets and pictures under ".\efect\" the game loads at start-up. They are drawn
// as billboards and sprites, mostly added to the scene, so their black is transparent.
#include <array>
#include <cmath>
#include <string>

#include "make-starter-data/interface/look.h"
#include "make-starter-data/interface/pictures.h"

namespace {

constexpr float kPi = 3.14159265f;

// A sheet of columns x rows cells of `cell` px; paint(canvas, x, y, index, count) draws each.
template <typename Paint>
bool Sheet(const char* path, int columns, int rows, int cell, Paint paint) {
    Canvas c(columns * cell, rows * cell);
    for (int i = 0; i < columns * rows; ++i) {
        const int x = (i % columns) * cell, y = (i / columns) * cell;
        c.Clip(x, y, cell, cell);
        paint(c, static_cast<float>(x), static_cast<float>(y), i, columns * rows);
    }
    c.ClearClip();
    return SaveCanvasPng(c, path);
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

bool WriteAnchors() {
    constexpr std::array<const char*, 6> files = {".\\efect\\ancer.png", ".\\efect\\ancerb.png", ".\\efect\\ancerc.png",
                                                  ".\\efect\\ancerd.png", ".\\efect\\ancere.png", ".\\efect\\ancget.png"};
    constexpr std::array<Rgba, 6> colours = {Colour(255, 220, 120), Colour(120, 200, 255), Colour(140, 255, 160),
                                             Colour(255, 140, 200), Colour(200, 150, 255), Colour(255, 255, 200)};
    bool ok = true;
    for (int i = 0; i < 6; ++i) {
        Canvas c(64, 64);
        FillGlow(c, 32.0f, 32.0f, 30.0f, WithAlpha(colours[i], 160));
        StrokeCircle(c, 32.0f, 32.0f, 20.0f, 3.0f, colours[i]);
        FillStar(c, 32.0f, 32.0f, 12.0f, 4.0f, i == 5 ? 8 : 4, Mix(colours[i], kWhite, 0.5f));
        ok = SaveCanvasPng(c, files[i]) && ok;
    }
    return ok;
}

bool WriteSinglePictures() {
    bool ok = true;
    {
        Canvas c(64, 64);  // the cancel flash
        FillGlow(c, 32.0f, 32.0f, 30.0f, Colour(200, 230, 255, 200));
        DrawLineAa(c, 16.0f, 16.0f, 48.0f, 48.0f, 5.0f, kWhite);
        DrawLineAa(c, 48.0f, 16.0f, 16.0f, 48.0f, 5.0f, kWhite);
        ok = SaveCanvasPng(c, ".\\efect\\sousai.png") && ok;
    }
    {
        Canvas c(256, 64);  // the sword trail: bright along its middle, fading to the ends
        for (int x = 0; x < 256; ++x) {
            const float fade = std::sin(kPi * x / 255.0f);
            for (int y = 0; y < 64; ++y) {
                const float across = 1.0f - std::fabs(y - 31.5f) / 32.0f;
                c.Blend(x, y, Colour(200, 230, 255), std::pow(across, 1.5f) * fade);
            }
        }
        ok = SaveCanvasPng(c, ".\\efect\\sword05.png") && ok;
    }
    {
        Canvas c(256, 256);  // water surface: soft ripples that tile
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const float v = 0.5f + 0.25f * std::sin(x * 2 * kPi / 64.0f + std::sin(y * 2 * kPi / 128.0f) * 2.0f) +
                                0.25f * std::sin(y * 2 * kPi / 32.0f);
                c.Blend(x, y, Mix(Colour(30, 90, 160), Colour(150, 210, 250), v));
            }
        }
        ok = SaveCanvasPng(c, ".\\efect\\umizu5.png") && ok;
    }
    {
        Canvas c(256, 256);  // wind surface: streaks
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const float v = 0.5f + 0.5f * std::sin(x * 2 * kPi / 256.0f * 3 + y * 2 * kPi / 256.0f * 2) *
                                           std::sin(y * 2 * kPi / 64.0f);
                c.Blend(x, y, Colour(220, 255, 230), v * 0.7f);
            }
        }
        ok = SaveCanvasPng(c, ".\\efect\\ukaze1.png") && ok;
    }
    {
        Canvas c(800, 600);  // the sea overlay: waves along the bottom, clear above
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
        ok = SaveCanvasPng(c, ".\\efect\\umizu0.png") && ok;
    }
    {
        Canvas c(32, 32);  // a firefly
        FillGlow(c, 16.0f, 16.0f, 15.0f, Colour(210, 255, 140), 2.0f);
        FillDisc(c, 16.0f, 16.0f, 2.5f, Colour(250, 255, 220));
        ok = SaveCanvasPng(c, ".\\efect\\hotalu2.png") && ok;
    }
    {
        Canvas c(32, 32);  // a spark
        FillStar(c, 16.0f, 16.0f, 15.0f, 3.0f, 4, Colour(255, 230, 150));
        FillGlow(c, 16.0f, 16.0f, 8.0f, kWhite);
        ok = SaveCanvasPng(c, ".\\efect\\hibana.png") && ok;
    }
    {
        Canvas c(64, 64);  // the heroine's shadow: a soft dark disc
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const float d = std::hypot(x - 31.5f, y - 31.5f) / 31.0f;
                if (d < 1.0f) c.Blend(x, y, Colour(40, 40, 48), 1.0f - d * d);
            }
        }
        ok = SaveCanvasPng(c, ".\\efect\\shadow.png") && ok;
    }
    for (int face = 1; face <= 2; ++face) {
        // The heroine's face textures (skin material): eyes open, and closed for the second face.
        Canvas c(64, 64);
        FillRect(c, 0, 0, 64, 64, Colour(250, 222, 200));
        for (const float x : {22.0f, 42.0f}) {
            if (face == 1) {
                FillDisc(c, x, 30.0f, 5.0f, Colour(60, 30, 40));
                FillDisc(c, x + 1.5f, 28.5f, 1.5f, Colour(255, 255, 255));
            } else {
                DrawLineAa(c, x - 5.0f, 31.0f, x + 5.0f, 31.0f, 2.0f, Colour(60, 30, 40));
            }
            FillDisc(c, x, 40.0f, 3.5f, Colour(245, 170, 170, 160));
        }
        DrawLineAa(c, 29.0f, 46.0f, 35.0f, 46.0f, 1.5f, Colour(170, 70, 80));
        ok = SaveCanvasPng(c, face == 1 ? ".\\voviva\\newm\\mtx2.png" : ".\\voviva\\newm\\mtx2b.png") && ok;
    }
    {
        // The card flashes: kinds 1 and 2 in rows of 48 x 64 frames 0-6.
        Canvas c(384, 128);
        for (int kind = 0; kind < 2; ++kind) {
            const Rgba col = kind == 0 ? Colour(255, 220, 120) : Colour(140, 200, 255);
            for (int f = 0; f < 8; ++f) {
                const float t = f / 7.0f;
                const float x = f * 48.0f, y = kind * 64.0f;
                c.Clip(static_cast<int>(x), static_cast<int>(y), 48, 64);
                // Drawn keyed, not added: solid strokes that widen and lighten.
                StrokeRoundRect(c, x + 24 - 12 - 10 * t, y + 32 - 18 - 12 * t, 24 + 20 * t, 36 + 24 * t, 4.0f,
                                3.0f * (1.0f - t) + 1.0f, Mix(col, kWhite, t * 0.6f));
                if (f < 3) FillStar(c, x + 24, y + 32, 12.0f - 3.0f * f, 4.0f, 4, kWhite);
            }
        }
        c.ClearClip();
        ok = SaveCanvasBmp(c, ".\\efect\\fudaefc.bmp") && ok;
    }
    return ok;
}

bool WriteEffectSheets() {
    bool ok = true;
    // Bullets and shots. The enemy bullets of an element are drawn from the cells by element:
    // earth 2, dark 3, ice 5, thunder 6, wind 7 (0 and 1 the plain and the others).
    ok = Sheet(".\\efect\\tama01.png", 4, 2, 64, [](Canvas& c, float x, float y, int i, int) {
        constexpr std::array<Rgba, 8> cols = {Colour(255, 90, 90), Colour(90, 160, 255), Colour(215, 160, 80),
                                              Colour(175, 90, 255), Colour(255, 140, 60), Colour(140, 220, 255),
                                              Colour(255, 235, 90), Colour(110, 255, 150)};
        Bullet(c, x + 32, y + 32, 26.0f, cols[i]);
    }) && ok;
    // The fire bullets, pulsing: a flame-coloured ball in a ring.
    ok = Sheet(".\\efect\\tama02.png", 5, 1, 96, [](Canvas& c, float x, float y, int i, int) {
        Bullet(c, x + 48, y + 48, 30.0f + i * 3.0f, Colour(255, 120, 50));
        StrokeCircle(c, x + 48, y + 48, 30.0f + i * 3.0f, 2.0f, Colour(255, 190, 110, 180));
    }) && ok;
    ok = Sheet(".\\efect\\tama03.png", 4, 2, 64, [](Canvas& c, float x, float y, int i, int) {
        const float a = i * kPi / 4.0f;
        Bullet(c, x + 32, y + 32, 22.0f, Colour(160, 255, 230));
        FillStar(c, x + 32 + std::cos(a) * 2, y + 32 + std::sin(a) * 2, 20.0f, 6.0f, 4, Colour(220, 255, 250, 200));
    }) && ok;
    ok = Sheet(".\\efect\\koudan.png", 4, 4, 64, [](Canvas& c, float x, float y, int i, int) {
        const Rgba col = Mix(Colour(255, 120, 60), Colour(255, 240, 150), (i % 4) / 3.0f);
        Bullet(c, x + 32, y + 32, 16.0f + (i / 4) * 4.0f, col);
    }) && ok;
    // Hits and bursts.
    // Each row is one hit of four frames: in hit02l the card blast, then the plain, fire, ice,
    // thunder, wind and earth hits (kinds 10-16, 20-26 and 30-36); in hit04 kinds 60-63.
    constexpr std::array<Rgba, 7> hitColours = {Colour(255, 200, 120), Colour(255, 250, 230), Colour(255, 120, 90),
                                                Colour(140, 200, 255), Colour(250, 230, 90), Colour(130, 240, 150),
                                                Colour(210, 150, 100)};
    constexpr std::array<Rgba, 4> smallHitColours = {Colour(255, 200, 120), Colour(255, 120, 90), Colour(140, 200, 255),
                                                     Colour(250, 230, 90)};
    ok = Sheet(".\\efect\\hit02l.png", 4, 7, 96, [&](Canvas& c, float x, float y, int i, int) {
        Burst(c, x + 48, y + 48, 46.0f, (i % 4) / 4.0f, hitColours[static_cast<std::size_t>(i / 4)], 8);
    }) && ok;
    ok = Sheet(".\\efect\\hit03.png", 4, 1, 128, [](Canvas& c, float x, float y, int i, int n) {
        Burst(c, x + 64, y + 64, 62.0f, static_cast<float>(i) / n, Colour(150, 210, 255), 12);
    }) && ok;
    ok = Sheet(".\\efect\\hit04.png", 4, 4, 64, [&](Canvas& c, float x, float y, int i, int) {
        Burst(c, x + 32, y + 32, 30.0f, (i % 4) / 4.0f, smallHitColours[static_cast<std::size_t>(i / 4)], 6);
    }) && ok;
    ok = Sheet(".\\efect\\yuge.png", 3, 4, 96, [](Canvas& c, float x, float y, int i, int n) {
        // Rising steam: puffs that grow and fade.
        const float t = static_cast<float>(i) / (n - 1);
        for (int k = 0; k < 3; ++k) {
            FillGlow(c, x + 36 + k * 12, y + 70 - t * 30 - k * 12, 16 + t * 14, Colour(230, 230, 240, static_cast<int>(200 * (1 - t * 0.8f))));
        }
    }) && ok;
    ok = Sheet(".\\efect\\hibana1.png", 4, 1, 32, [](Canvas& c, float x, float y, int i, int) {
        FillStar(c, x + 16, y + 16, 14.0f - i * 2.0f, 3.0f, 4, Colour(255, 230, 140));
        FillGlow(c, x + 16, y + 16, 7.0f, kWhite);
    }) && ok;
    ok = Sheet(".\\efect\\kihon01.png", 5, 5, 128, [](Canvas& c, float x, float y, int i, int) {
        // Basic particles: glows, rings, stars, petals and smoke, five tints each.
        constexpr std::array<Rgba, 5> tints = {Colour(255, 255, 255), Colour(255, 200, 120), Colour(140, 200, 255),
                                               Colour(160, 255, 160), Colour(255, 150, 220)};
        const Rgba col = tints[i % 5];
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

}  // namespace

bool WriteEffectPictures() {
    bool ok = WriteAnchors();
    ok = WriteSinglePictures() && ok;
    ok = WriteEffectSheets() && ok;
    return ok;
}
