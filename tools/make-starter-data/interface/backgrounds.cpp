// The full-screen pictures under ".\bg\": the title, the field maps and the event pictures.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "make-starter-data/interface/game_pictures.h"
#include "make-starter-data/interface/look.h"
#include "make-starter-data/interface/picture_table.h"
#include "make-starter-data/interface/pictures.h"
#include "story/field_map_table.h"

namespace {

// A small fixed sequence for star fields: the same stars on every run.
std::uint32_t NextStar(std::uint32_t& s) {
    // Unsigned overflow wraps, so the state steps modulo 2^32 and any seed, 0 included, is valid.
    s = s * 1664525u + 1013904223u;
    // The low 8 bits are dropped because in a generator modulo a power of two they repeat after
    // very few steps, and the callers' `%` would expose that. What remains is 0 to 16777215.
    return s >> 8;
}

// `seed` is taken by value, so the caller's own sequence doesn't move. Each star uses four numbers
// in the order x, y, radius, alpha; adding or reordering a draw changes every later star. `maxY`
// must be above 0, as it is a divisor.
void StarField(Canvas& c, int count, int maxY, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(NextStar(seed) % c.width());
        const float y = static_cast<float>(NextStar(seed) % maxY);
        // The radius runs from 0.6 to 1.59 and the alpha below from 150 to 249.
        const float r = 0.6f + (NextStar(seed) % 100) / 100.0f;
        FillDisc(c, x, y, r, Colour(255, 255, 230, 150 + static_cast<int>(NextStar(seed) % 100)));
    }
}

// A ridge of hills across the picture: baseline y, height, waviness.
void Hills(Canvas& c, float base, float height, float phase, Rgba colour) {
    // The outline is a flat list of x, y pairs, the ridge from left to right first.
    std::vector<float> p;
    // The bound is inclusive so that the ridge meets the right edge: a width of 800 gives 81
    // points, the last at x = 800. A width that is not a multiple of 10 would stop short of it.
    for (int x = 0; x <= c.width(); x += 10) {
        const float fx = static_cast<float>(x);
        p.push_back(fx);
        // The two sines add at most 0.5 either way, so the factor stays within 0 to 1 and the
        // ridge between `base - height` and `base`. With base 470 and height 120 that is y 350 to
        // 470.
        p.push_back(base - height * (0.5f + 0.3f * std::sin(fx * 0.011f + phase) + 0.2f * std::sin(fx * 0.031f + phase * 2)));
    }
    // The two bottom corners close the shape, so everything below the ridge is filled down to the
    // picture's edge.
    p.push_back(static_cast<float>(c.width()));
    p.push_back(static_cast<float>(c.height()));
    p.push_back(0.0f);
    p.push_back(static_cast<float>(c.height()));
    FillPolygon(c, p, colour);
}

// `cx` is the middle of the gate, `base` the y of its feet, and `s` scales every measure. At s =
// 1.3 and base 520 the pillars start at y 364.
void Torii(Canvas& c, float cx, float base, float s, Rgba colour) {
    FillRect(c, static_cast<int>(cx - 60 * s), static_cast<int>(base - 120 * s), static_cast<int>(12 * s),
             static_cast<int>(120 * s), colour);
    FillRect(c, static_cast<int>(cx + 48 * s), static_cast<int>(base - 120 * s), static_cast<int>(12 * s),
             static_cast<int>(120 * s), colour);
    FillPolygon(c, {cx - 92 * s, base - 136 * s, cx + 92 * s, base - 136 * s, cx + 84 * s, base - 122 * s,
                    cx - 84 * s, base - 122 * s},
                colour);
    FillRect(c, static_cast<int>(cx - 72 * s), static_cast<int>(base - 104 * s), static_cast<int>(144 * s),
             static_cast<int>(9 * s), colour);
}

// Everything is painted from back to front, so the order of the calls is the depth of the scene.
bool WriteTitle() {
    Canvas c(800, 600);
    FillGradient(c, 0, 0, 800, 600, Colour(12, 16, 52), Colour(70, 50, 110));
    // Stars reach down to y 379 while the first ridge can rise to 350, so they must be drawn
    // before the hills that cover the lowest of them.
    StarField(c, 160, 380, 7u);
    // The moon.
    FillGlow(c, 620.0f, 110.0f, 120.0f, Colour(255, 240, 200, 90));
    FillDisc(c, 620.0f, 110.0f, 46.0f, Colour(255, 246, 214));
    FillDisc(c, 604.0f, 100.0f, 8.0f, Colour(236, 226, 196));
    FillDisc(c, 634.0f, 126.0f, 6.0f, Colour(236, 226, 196));
    Hills(c, 470.0f, 120.0f, 0.3f, Colour(40, 36, 86));
    Hills(c, 520.0f, 90.0f, 2.1f, Colour(26, 22, 60));
    // A far torii, dark against the hills: the page texts run over this side of the picture.
    Torii(c, 150.0f, 520.0f, 1.3f, Colour(44, 26, 58));
    Hills(c, 590.0f, 50.0f, 4.0f, Colour(14, 12, 36));
    // Fireflies.
    std::uint32_t seed = 99u;
    // These come after the last ridge so that they glow over the hills, at y 420 to 589.
    for (int i = 0; i < 24; ++i) {
        const float x = static_cast<float>(NextStar(seed) % 800);
        const float y = 420.0f + static_cast<float>(NextStar(seed) % 170);
        FillGlow(c, x, y, 7.0f, Colour(210, 255, 140, 200));
    }
    // The name.
    TextStyle big;
    big.size = 84;
    big.bold = true;
    big.colour = Colour(255, 236, 180);
    big.outline = 1;
    big.outlineColour = Colour(90, 40, 30);
    big.align = Align::Centre;
    // The glow goes down before the text, or it would tint the letters.
    FillGlow(c, 400.0f, 170.0f, 260.0f, Colour(255, 200, 120, 40));
    DrawTextOn(c, 400, 118, "Kelvane", big);
    TextStyle sub;
    sub.size = 26;
    sub.bold = true;
    sub.colour = Colour(230, 210, 255);
    sub.outline = 1;
    sub.align = Align::Centre;
    DrawTextOn(c, 400, 228, "零　Tarvo版", sub);
    DrawLineAa(c, 250.0f, 266.0f, 550.0f, 266.0f, 1.5f, Colour(236, 200, 112, 200));
    // No plate behind the menu rows: the title's rows and every new-game step's rows, notes and
    // choices stand in different places over this picture, so a framed plate is crossed by them.
    return SaveCanvasPng(c, BackgroundFile(BackgroundImageId::Title));
}

// A field map: land, roads between the spots and a rim; `variant` 1 and 2 the main map,
// 3 the short episode's.
bool WriteFieldMap(int variant) {
    Canvas c(800, 600);
    // This picks both the palette and the spot table, while the output file is chosen from
    // `variant` itself at the end.
    const bool shortMap = variant == 3;
    FillGradient(c, 0, 0, 800, 600, shortMap ? Colour(60, 50, 90) : Colour(40, 90, 140),
                 shortMap ? Colour(30, 24, 50) : Colour(20, 50, 90));
    // Land.
    FillRoundRect(c, 30.0f, 70.0f, 740.0f, 500.0f, 120.0f, shortMap ? Colour(120, 100, 140) : Colour(160, 190, 120));
    FillRoundRect(c, 60.0f, 100.0f, 680.0f, 440.0f, 100.0f, shortMap ? Colour(140, 120, 160) : Colour(180, 205, 135));
    // The second main map is the first with an orange wash over its inner land, at alpha 50 of
    // 255, about a fifth.
    if (variant == 2) FillRoundRect(c, 60.0f, 100.0f, 680.0f, 440.0f, 100.0f, Colour(255, 150, 90, 50));
    for (int i = 0; i < 9; ++i) {
        // Multiplying and taking the remainder scatters the discs without a random sequence: i = 4
        // gives 692 % 560 = 132, so x = 252, and 388 % 330 = 58, so y = 208. With their radius of
        // 26 they stay inside the inner land.
        const float x = 120.0f + (i * 173 % 560), y = 150.0f + (i * 97 % 330);
        FillDisc(c, x, y, 26.0f, shortMap ? Colour(110, 90, 130) : Colour(120, 170, 100));
    }
    // Roads: the shortest network joining every spot (a minimum spanning tree).
    std::vector<std::array<float, 2>> spots;
    if (shortMap) {
        for (const FieldMapSpotPlaceRow& r : FieldMapShortSpots) spots.push_back({static_cast<float>(r.x), static_cast<float>(r.y)});
    } else {
        for (const FieldMapSpotPlaceRow& r : FieldMapMainSpots) spots.push_back({static_cast<float>(r.x), static_cast<float>(r.y)});
    }
    std::vector<bool> joined(spots.size(), false);
    // The network grows from spot 0, so the chosen table must hold at least one row.
    joined[0] = true;
    // Each pass joins one more spot by one road, so n spots get n - 1 roads and no loops.
    for (std::size_t added = 1; added < spots.size(); ++added) {
        std::size_t from = 0, to = 0;
        float best = 1e9f;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            if (!joined[i]) continue;
            for (std::size_t j = 0; j < spots.size(); ++j) {
                if (joined[j]) continue;
                const float d = std::hypot(spots[i][0] - spots[j][0], spots[i][1] - spots[j][1]);
                // The strict comparison keeps the first of equally short roads, in table order, so
                // the same tables give the same map.
                if (d < best) {
                    best = d;
                    from = i;
                    to = j;
                }
            }
        }
        joined[to] = true;
        // The wide dark line under the narrower light one leaves a 1.5-pixel edge on both sides.
        // The offset of 8 must match the one used for the dots below, or the roads would miss
        // them.
        DrawLineAa(c, spots[from][0] + 8, spots[from][1] + 8, spots[to][0] + 8, spots[to][1] + 8, 7.0f,
                   Colour(150, 120, 80));
        DrawLineAa(c, spots[from][0] + 8, spots[from][1] + 8, spots[to][0] + 8, spots[to][1] + 8, 4.0f,
                   Colour(236, 218, 170));
    }
    // Drawn after all the roads so that the dots cover their ends.
    for (const auto& s : spots) FillDisc(c, s[0] + 8, s[1] + 8, 9.0f, Colour(120, 90, 60, 160));
    StrokeRoundRect(c, 8.0f, 8.0f, 784.0f, 584.0f, 20.0f, 3.0f, kGold);
    const BackgroundImageId picture = variant == 1   ? BackgroundImageId::Field1
                                      : variant == 2 ? BackgroundImageId::Field2
                                                     : BackgroundImageId::Field3;
    return SaveCanvasPng(c, BackgroundFile(picture));
}


bool WriteEventPicture(const EventPictureRow& r) {
    Canvas c(800, 600);
    FillGradient(c, 0, 0, 800, 600, r.top, r.bottom);
    FillGlow(c, 400.0f, 280.0f, 260.0f, Colour(255, 255, 255, 50));
    TextStyle t;
    t.size = 40;
    t.bold = true;
    t.colour = kCream;
    t.outline = 1;
    // The text box spans y 240 to 320, so its middle, 280, is also the centre of the glow.
    DrawTextCentred(c, 0, 240, 800, 80, r.caption, t);
    return SaveCanvasPng(c, BackgroundFile(r.picture));
}

}  // namespace

bool WriteBackgroundPictures() {
    bool ok = WriteTitle();
    // The writer stands left of `&&` so that it still runs after an earlier failure; one picture
    // that can't be saved doesn't stop the rest, but the result is false.
    for (int v = 1; v <= 3; ++v) ok = WriteFieldMap(v) && ok;
    for (const EventPictureRow& r : EventPictureTable) ok = WriteEventPicture(r) && ok;
    return ok;
}
