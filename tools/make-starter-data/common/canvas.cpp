// The interface generator's canvas: shapes, gradients, kit text, PNG and BMP files.
#include "make-starter-data/common/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "make-starter-data/common/game_files.h"
#include "platform/kit.h"

namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Coverage of a pixel centre at signed distance d from an edge (negative inside).
float EdgeCover(float d) { return Clamp01(0.5f - d); }

// Signed distance from (px, py) to a rounded rectangle.
float RoundRectDistance(float px, float py, float x, float y, float w, float h, float r) {
    // Measures from an inner rectangle shrunk by r on each side, then takes r off, which rounds
    // the corners. For a 10 x 10 box at the origin with r = 2, the point (5, 0.5) has qy = 4.5 - 3
    // = 1.5 and comes out at -0.5, half a pixel inside. The radius must not exceed half the
    // shorter side; the callers cap it.
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float qx = std::fabs(px - cx) - (w * 0.5f - r);
    const float qy = std::fabs(py - cy) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Calls fn with the index and centre of each pixel in the box, widened by at least a pixel so that
// soft edges are not cut off. It stops at the canvas bounds, so a shape wholly outside costs
// nothing; the clip rectangle is applied later, in Canvas::Blend.
template <typename Fn>
void ForBox(const Canvas& c, float x0, float y0, float x1, float y1, Fn fn) {
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(c.width() - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(c.height() - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) fn(x, y, x + 0.5f, y + 0.5f);
    }
}

// ---- text through the kit ----
constexpr int kScratchW = 1024;
// Text that is wider or taller than the scratch image is cut off. TextMask needs size + size / 3 +
// 2 rows, so size 119 just fits with 160.
constexpr int kScratchH = 160;

// Handles at -1 mean closed, and TextMask then returns nothing. Fonts are kept by size and weight,
// so repeated text does not create them again.
struct TextKit {
    int scratch = -1;  // drawable image the glyphs are drawn on
    int soft = -1;     // memory image they are read back through
    std::map<std::pair<int, bool>, int> fonts;
};
// One set for the whole program, opened and closed by InterfaceKitSession. Text can be drawn only
// while such a session is alive.
TextKit Kit;

int FontFor(int size, bool bold) {
    const auto key = std::make_pair(size, bold);
    auto it = Kit.fonts.find(key);
    if (it != Kit.fonts.end()) return it->second;
    const int font = CreateFontToHandle(nullptr, size, bold ? 8 : 4, -1, -1, -1, 0, -1);
    // A failed handle is stored as well, so that size is not tried again until the text kit is
    // closed.
    Kit.fonts[key] = font;
    return font;
}

void OpenTextKit() {
    // The switch affects images made after it, so it is on just for the scratch image, which has
    // to be a drawing target, and off again straight after.
    SetCreateDrawableImages(1);
    Kit.scratch = MakeImage(kScratchW, kScratchH);
    SetCreateDrawableImages(0);
    Kit.soft = CreateSoftImage(kScratchW, kScratchH);
}

void CloseTextKit() {
    for (auto& [key, font] : Kit.fonts) {
        if (font >= 0) DeleteFontHandle(font);
    }
    Kit.fonts.clear();
    if (Kit.scratch >= 0) DeleteImage(Kit.scratch);
    if (Kit.soft >= 0) DeleteSoftImage(Kit.soft);
    // Back to the closed state, so text drawn later is skipped and a new session can open the kit
    // again.
    Kit.scratch = Kit.soft = -1;
}

// The glyph coverage (0..255) of the text, `w` x `h`, read back from the kit.
std::vector<std::uint8_t> TextMask(const std::string& utf8, int size, bool bold, int& w, int& h) {
    // Set before the checks, so a failure leaves the caller with an empty mask of size 0 x 0.
    w = h = 0;
    const int font = FontFor(size, bold);
    if (font < 0 || Kit.scratch < 0 || Kit.soft < 0) return {};
    w = std::min(kScratchW, GetTextWidth(utf8.c_str(), font) + 4);
    h = std::min(kScratchH, size + size / 3 + 2);
    // The caller's drawing target is put back once the pixels have been captured.
    const int previous = GetDrawScreen();
    SetDrawScreen(Kit.scratch);
    SetBlendMode(BlendNone, 0);
    // Wipes what an earlier text left behind. White on black makes the brightness of a pixel its
    // coverage, and starting at (1, 1) leaves a margin that DrawTextOn takes off again.
    DrawRectangle(0, 0, kScratchW, kScratchH, GetColorCode(0, 0, 0), 1);
    DrawTextWithFont(1, 1, utf8.c_str(), GetColorCode(255, 255, 255), font);
    CaptureScreenToSoftImage(0, 0, w, h, Kit.soft);
    SetDrawScreen(previous);
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = GetSoftImagePixel(Kit.soft, x, y);
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            mask[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(std::max({r, g, b}));
        }
    }
    return mask;
}

// The colour as it lands on black; never pure black once something was painted.
Rgba Flatten(Rgba p) {
    Rgba o;
    // Adding 127 before dividing rounds to the nearest value: 200 at alpha 128 becomes 100.
    o.r = static_cast<std::uint8_t>((p.r * p.a + 127) / 255);
    o.g = static_cast<std::uint8_t>((p.g * p.a + 127) / 255);
    o.b = static_cast<std::uint8_t>((p.b * p.a + 127) / 255);
    // Keeps painted black apart from the 0, 0, 0 of untouched pixels by raising it to 1, 1, 1.
    // Paint with an alpha below 96 can still end as pure black.
    if (p.a >= 96 && o.r == 0 && o.g == 0 && o.b == 0) o.r = o.g = o.b = 1;
    o.a = 255;
    return o;
}

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
    // A t outside 0..1 gives one of the end colours. Alpha is mixed like the other channels: 255
    // to 0 at t = 0.25 gives 191.
    t = Clamp01(t);
    auto m = [t](int u, int v) { return static_cast<std::uint8_t>(std::lround(u + (v - u) * t)); };
    return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Starts fully transparent, with the clip rectangle covering the whole canvas.
Canvas::Canvas(int w, int h)
    : w_(w), h_(h), cx0_(0), cy0_(0), cx1_(w), cy1_(h), px_(static_cast<std::size_t>(w) * h, Rgba{0, 0, 0, 0}) {}

void Canvas::Clip(int x, int y, int w, int h) {
    // Cut to the canvas but not to an earlier clip, which it replaces. The right edge uses the x
    // as given, so x = -10 with w = 30 leaves columns 0 to 19. A rectangle outside the canvas
    // leaves an empty clip, and nothing is painted.
    cx0_ = std::max(0, x);
    cy0_ = std::max(0, y);
    cx1_ = std::min(w_, x + w);
    cy1_ = std::min(h_, y + h);
}

void Canvas::ClearClip() {
    cx0_ = cy0_ = 0;
    cx1_ = w_;
    cy1_ = h_;
}

// Lays c over the pixel, with colours stored unmultiplied by alpha. The shape and text functions
// paint through here, which is where clip and bounds are enforced, so they may pass positions off
// the canvas.
void Canvas::Blend(int x, int y, Rgba c, float cover) {
    if (x < cx0_ || y < cy0_ || x >= cx1_ || y >= cy1_) return;
    const float sa = Clamp01(cover) * (c.a / 255.0f);
    // Also keeps oa above 0 for the division below.
    if (sa <= 0.0f) return;
    Rgba& d = px_[static_cast<std::size_t>(y) * w_ + x];
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    auto ch = [&](int s, int dst) {
        // Dividing by the resulting alpha keeps the colour at full strength: white at half
        // coverage on an empty pixel stays 255 with alpha 128, not a grey.
        const float v = (s * sa + dst * da * (1.0f - sa)) / oa;
        return static_cast<std::uint8_t>(std::lround(std::min(255.0f, v)));
    };
    d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255.0f))};
}

Rgba Canvas::At(int x, int y) const {
    // Outside the canvas reads as transparent. The clip does not apply to reading.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return Rgba{0, 0, 0, 0};
    return px_[static_cast<std::size_t>(y) * w_ + x];
}

void FillRect(Canvas& c, int x, int y, int w, int h, Rgba colour) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) c.Blend(i, j, colour);
    }
}

void FillGradient(Canvas& c, int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the last row exactly `bottom`; a single row takes `top`.
        const Rgba row = Mix(top, bottom, h > 1 ? static_cast<float>(j) / (h - 1) : 0.0f);
        for (int i = 0; i < w; ++i) c.Blend(x + i, y + j, row);
    }
}

void FillGradientH(Canvas& c, int x, int y, int w, int h, Rgba left, Rgba right) {
    for (int i = 0; i < w; ++i) {
        const Rgba col = Mix(left, right, w > 1 ? static_cast<float>(i) / (w - 1) : 0.0f);
        for (int j = 0; j < h; ++j) c.Blend(x + i, y + j, col);
    }
}

void FillRoundRect(Canvas& c, float x, float y, float w, float h, float radius, Rgba colour) {
    FillRoundRectGradient(c, x, y, w, h, radius, colour, colour);
}

void FillRoundRectGradient(Canvas& c, float x, float y, float w, float h, float radius, Rgba top, Rgba bottom) {
    // Capped at half the shorter side, so an oversized radius gives a pill shape: 20 x 10 with
    // radius 99 uses 5.
    radius = std::min({radius, w * 0.5f, h * 0.5f});
    ForBox(c, x, y, x + w, y + h, [&](int px, int py, float fx, float fy) {
        const float cover = EdgeCover(RoundRectDistance(fx, fy, x, y, w, h, radius));
        if (cover > 0.0f) c.Blend(px, py, Mix(top, bottom, (fy - y) / std::max(1.0f, h)), cover);
    });
}

void StrokeRoundRect(Canvas& c, float x, float y, float w, float h, float radius, float thickness, Rgba colour) {
    radius = std::min({radius, w * 0.5f, h * 0.5f});
    ForBox(c, x, y, x + w, y + h, [&](int px, int py, float fx, float fy) {
        const float d = RoundRectDistance(fx, fy, x, y, w, h, radius);
        // Inside the outer edge and outside an inner edge `thickness` further in, so the line lies
        // wholly within the rectangle. With thickness 2, a distance of -1 is fully covered and -3
        // not at all.
        const float cover = std::min(EdgeCover(d), EdgeCover(-d - thickness));
        if (cover > 0.0f) c.Blend(px, py, colour, cover);
    });
}

void FillDisc(Canvas& c, float cx, float cy, float r, Rgba colour) {
    ForBox(c, cx - r, cy - r, cx + r, cy + r, [&](int px, int py, float fx, float fy) {
        const float d = std::hypot(fx - cx, fy - cy) - r;
        const float cover = EdgeCover(d);
        if (cover > 0.0f) c.Blend(px, py, colour, cover);
    });
}

void StrokeCircle(Canvas& c, float cx, float cy, float r, float thickness, Rgba colour) {
    ForBox(c, cx - r - thickness, cy - r - thickness, cx + r + thickness, cy + r + thickness,
           [&](int px, int py, float fx, float fy) {
               // The band is centred on the radius, half to each side, unlike StrokeRoundRect: r =
               // 10 with thickness 2 covers 9 to 11.
               const float d = std::fabs(std::hypot(fx - cx, fy - cy) - r) - thickness * 0.5f;
               const float cover = EdgeCover(d);
               if (cover > 0.0f) c.Blend(px, py, colour, cover);
           });
}

void FillGlow(Canvas& c, float cx, float cy, float r, Rgba colour, float power) {
    ForBox(c, cx - r, cy - r, cx + r, cy + r, [&](int px, int py, float fx, float fy) {
        // Falls from 1 at the centre to 0 at the rim. A higher power draws the light inward:
        // halfway out, power 2 leaves 0.25.
        const float t = 1.0f - std::hypot(fx - cx, fy - cy) / r;
        if (t > 0.0f) c.Blend(px, py, colour, std::pow(t, power));
    });
}

void DrawLineAa(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour) {
    const float half = width * 0.5f;
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor avoids dividing by zero when both ends coincide; such a line comes out as a dot of
    // diameter `width`.
    const float len2 = std::max(1e-6f, dx * dx + dy * dy);
    ForBox(c, std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half,
           std::max(y0, y1) + half, [&](int px, int py, float fx, float fy) {
               // Position of the nearest point along the line. Clamping it to the ends gives the
               // line round caps.
               const float t = Clamp01(((fx - x0) * dx + (fy - y0) * dy) / len2);
               const float d = std::hypot(fx - (x0 + t * dx), fy - (y0 + t * dy)) - half;
               const float cover = EdgeCover(d);
               if (cover > 0.0f) c.Blend(px, py, colour, cover);
           });
}

void FillPolygon(Canvas& c, const std::vector<float>& xy, Rgba colour) {
    // The list holds x, y pairs, and a leftover single value is ignored. Fewer than three corners
    // paint nothing.
    const std::size_t n = xy.size() / 2;
    if (n < 3) return;
    float y0 = xy[1], y1 = xy[1], x0 = xy[0], x1 = xy[0];
    for (std::size_t i = 0; i < n; ++i) {
        x0 = std::min(x0, xy[2 * i]);
        x1 = std::max(x1, xy[2 * i]);
        y0 = std::min(y0, xy[2 * i + 1]);
        y1 = std::max(y1, xy[2 * i + 1]);
    }
    // Scan lines at 4 samples per pixel each way; even-odd spans between the crossings.
    constexpr int kSub = 4;
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int right = std::min(c.width() - 1, static_cast<int>(std::ceil(x1)));
    if (right < left) return;
    // Samples covered in each pixel of the current row, 0 to 16. Counting first and blending once
    // per pixel keeps translucent colours from building up along the edges.
    std::vector<int> hits(static_cast<std::size_t>(right - left + 1));
    std::vector<float> xs;
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int bottom = std::min(c.height() - 1, static_cast<int>(std::ceil(y1)));
    for (int py = top; py <= bottom; ++py) {
        std::fill(hits.begin(), hits.end(), 0);
        bool any = false;
        for (int sy = 0; sy < kSub; ++sy) {
            const float fy = py + (sy + 0.5f) / kSub;
            xs.clear();
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
                // The half-open test counts a corner shared by two edges correctly and skips
                // horizontal edges, so yj - yi is never 0 here and the crossings come in pairs.
                if ((yi > fy) != (yj > fy)) xs.push_back((xj - xi) * (fy - yi) / (yj - yi) + xi);
            }
            std::sort(xs.begin(), xs.end());
            // Fills between the first and second crossing, the third and fourth, and so on, so
            // parts where the outline overlaps itself twice stay empty.
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Sample columns s with left + (s + 0.5) / kSub inside [xs[k], xs[k + 1]).
                const int s0 = std::max(0, static_cast<int>(std::ceil((xs[k] - left) * kSub - 0.5f)));
                // The end is exclusive, so shapes sharing an edge do not both claim a sample. With
                // left = 0, a span from 1 to 2 gives s0 = 4 and s1 = 7, the four samples of pixel
                // 1.
                const int s1 = std::min(static_cast<int>(hits.size()) * kSub - 1,
                                        static_cast<int>(std::ceil((xs[k + 1] - left) * kSub - 0.5f)) - 1);
                for (int sx = s0; sx <= s1; ++sx) hits[static_cast<std::size_t>(sx / kSub)] += 1;
                any = any || s1 >= s0;
            }
        }
        if (!any) continue;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (hits[i] > 0) c.Blend(left + static_cast<int>(i), py, colour, hits[i] / static_cast<float>(kSub * kSub));
        }
    }
}

void FillStar(Canvas& c, float cx, float cy, float r, float ri, int points, Rgba colour) {
    std::vector<float> xy;
    for (int i = 0; i < points * 2; ++i) {
        // The first corner points straight up, since y grows downward. Outer and inner corners
        // alternate: 5 points make 10 corners, 36 degrees apart.
        const float a = -1.5707963f + 3.14159265f * i / points;
        const float rr = (i % 2 == 0) ? r : ri;
        xy.push_back(cx + rr * std::cos(a));
        xy.push_back(cy + rr * std::sin(a));
    }
    FillPolygon(c, xy, colour);
}

int TextWidth(const std::string& utf8, int size) {
    // A nominal width of half the size per Shift-JIS byte, not a measured one: at size 16, two
    // Latin letters take 16 pixels and so does one kanji. DrawTextOn aligns by this figure.
    return SjisByteLength(utf8) * std::max(1, size / 2);
}

void DrawTextOn(Canvas& c, int x, int y, const std::string& utf8, const TextStyle& style) {
    int w = 0, h = 0;
    const std::vector<std::uint8_t> mask = TextMask(utf8, style.size, style.bold, w, h);
    if (mask.empty()) return;
    const int textW = TextWidth(utf8, style.size);
    // Moves back by the one-pixel margin TextMask leaves, as `top` does, so the text starts at x,
    // y itself.
    int left = x - 1;
    if (style.align == Align::Centre) left = x - textW / 2 - 1;
    if (style.align == Align::Right) left = x - textW - 1;
    const int top = y - 1;
    auto m = [&](int i, int j) -> float {
        // Reading outside the mask gives 0, which lets the outline loop look past its edges.
        if (i < 0 || j < 0 || i >= w || j >= h) return 0.0f;
        return mask[static_cast<std::size_t>(j) * w + i] / 255.0f;
    };
    if (style.outline > 0) {
        // Drawn before the letters so that they cover its inner part, and one pixel beyond the
        // mask on each side to have room for the border.
        for (int j = -1; j <= h; ++j) {
            for (int i = -1; i <= w; ++i) {
                float around = 0.0f;
                for (int dj = -1; dj <= 1; ++dj) {
                    for (int di = -1; di <= 1; ++di) around = std::max(around, m(i + di, j + dj));
                }
                // The strongest coverage among the pixel and its eight neighbours, raised by half
                // so that soft edges still get a firm border: 0.5 becomes 0.75.
                if (around > 0.0f) c.Blend(left + i, top + j, style.outlineColour, std::min(1.0f, around * 1.5f));
            }
        }
    }
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const float v = m(i, j);
            if (v > 0.0f) c.Blend(left + i, top + j, style.colour, v);
        }
    }
}

void DrawTextCentred(Canvas& c, int x, int y, int w, int h, const std::string& utf8, TextStyle style) {
    // The style is a copy, so the caller's alignment is unchanged.
    style.align = Align::Centre;
    // The kit's glyphs sit in the upper part of their line; centre on the cap height.
    const int top = y + (h - style.size) / 2 - style.size / 10;
    DrawTextOn(c, x + w / 2, top, utf8, style);
}

bool SaveCanvasPng(const Canvas& c, const char* gamePath) {
    if (!MakeGameFoldersFor(gamePath)) return false;
    bool opaque = true;
    // A single pixel that is not fully opaque is enough to keep the alpha channel.
    for (const Rgba& p : c.pixels()) opaque = opaque && p.a == 255;
    // Fully painted pictures are written as RGB, the others with their alpha channel.
    const int soft = opaque ? CreateSoftImage(c.width(), c.height()) : CreateSoftImageWithAlpha(c.width(), c.height());
    if (soft < 0) {
        std::fprintf(stderr, "%s: could not write %s: %s (no picture to encode it from)\n", WriteFailureSpeakerName(),
                     gamePath, FileFailureText(FileFailure::NoResource));
        return false;
    }
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            Rgba p = c.At(x, y);
            // Clears colour left in fully transparent pixels, so unseen values do not reach the
            // file.
            if (p.a == 0) p = Rgba{0, 0, 0, 0};
            SetSoftImagePixel(soft, x, y, p.r, p.g, p.b, p.a);
        }
    }
    const bool ok = SaveSoftImagePng(gamePath, soft, 6) == 0;
    // Released whether or not the save worked; the result was taken beforehand.
    DeleteSoftImage(soft);
    return ok;
}

bool SaveCanvasBmp(const Canvas& c, const char* gamePath) {
    const int w = c.width(), h = c.height();
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 and takes 16.
    const int stride = (w * 3 + 3) & ~3;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(stride) * h;
    // 54 is the 14-byte file header plus the 40-byte info header. Filling with zeros also sets the
    // row padding and the header fields not written below.
    std::vector<std::uint8_t> b(54 + dataSize, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        // Low byte first, as BMP requires, whatever the machine's own order.
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto put16 = [&](std::size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    put16(26, 1);
    put16(28, 24);
    put32(34, dataSize);
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < h; ++y) {
        // A positive height means the rows are stored bottom up, so canvas row 0 goes last.
        std::uint8_t* row = &b[54 + static_cast<std::size_t>(h - 1 - y) * stride];
        for (int x = 0; x < w; ++x) {
            const Rgba p = Flatten(c.At(x, y));
            // BMP stores 24-bit pixels as blue, green, red.
            row[x * 3 + 0] = p.b;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.r;
        }
    }
    return WriteFileBytes(gamePath, b.data(), b.size(), true);
}

InterfaceKitSession::InterfaceKitSession() {
    // When the kit is already running it is used as it is, and the destructor leaves it running.
    if (!KitIsInitialized()) {
        // The generator draws its text off screen: no window opens, whatever the desktop.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // Copied because the pointer from getenv may no longer be valid once setenv changes the
        // variable.
        const std::string previous = driver ? driver : "";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        const bool started = InitializeLibrary() == 0;
        // SDL has picked its driver by now, so the environment is put back as it was, after a
        // failed start too.
        if (driver) setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
        if (!started) return;
        // Marks that this session started the library and must shut it down.
        started_ = true;
    }
    OpenTextKit();
    ok_ = Kit.scratch >= 0 && Kit.soft >= 0;
}

InterfaceKitSession::~InterfaceKitSession() {
    // Fonts and images are released while the library is still up. After a failed start the
    // handles are still -1 and nothing is deleted.
    CloseTextKit();
    if (started_) ShutdownLibrary();
}
