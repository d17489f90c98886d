#pragma once
// A picture in memory that the interface generator paints on: shapes with smooth edges,
// gradients and text drawn by the kit's own fonts, saved as PNG (through the kit) or BMP.
//
// A canvas starts transparent and keeps its coverage per pixel. A PNG keeps it as its alpha
// channel (a fully painted canvas is written as RGB). A BMP has no alpha: the canvas is laid
// onto black, and as the game keys pure black out of such pictures, painted pixels are
// lifted to (1, 1, 1) at the darkest.
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
constexpr Rgba Colour(int r, int g, int b, int a = 255) {
    return Rgba{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                static_cast<std::uint8_t>(a)};
}
// a mixed into b by t (0..1).
Rgba Mix(Rgba a, Rgba b, float t);

class Canvas {
public:
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }
    // Lays colour c over pixel (x, y) at coverage `cover` (0..1); outside the canvas nothing.
    void Blend(int x, int y, Rgba c, float cover = 1.0f);
    Rgba At(int x, int y) const;
    // Everything clipped to the rectangle until ClearClip.
    void Clip(int x, int y, int w, int h);
    void ClearClip();
    const std::vector<Rgba>& pixels() const { return px_; }

private:
    int w_, h_;
    int cx0_, cy0_, cx1_, cy1_;
    std::vector<Rgba> px_;
};

// ---- shapes (coordinates in pixels; float shapes are anti-aliased) ----
void FillRect(Canvas& c, int x, int y, int w, int h, Rgba colour);
void FillGradient(Canvas& c, int x, int y, int w, int h, Rgba top, Rgba bottom);
void FillGradientH(Canvas& c, int x, int y, int w, int h, Rgba left, Rgba right);
void FillRoundRect(Canvas& c, float x, float y, float w, float h, float radius, Rgba colour);
// A rounded rectangle filled with a vertical gradient.
void FillRoundRectGradient(Canvas& c, float x, float y, float w, float h, float radius, Rgba top, Rgba bottom);
void StrokeRoundRect(Canvas& c, float x, float y, float w, float h, float radius, float thickness, Rgba colour);
void FillDisc(Canvas& c, float cx, float cy, float r, Rgba colour);
void StrokeCircle(Canvas& c, float cx, float cy, float r, float thickness, Rgba colour);
// A soft glow: full colour at the centre fading to nothing at radius r.
void FillGlow(Canvas& c, float cx, float cy, float r, Rgba colour, float power = 1.5f);
void DrawLineAa(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour);
// A filled polygon (any winding), 4 x 4 samples per pixel.
void FillPolygon(Canvas& c, const std::vector<float>& xy, Rgba colour);
// A star with n points, outer radius r, inner radius ri, first point straight up.
void FillStar(Canvas& c, float cx, float cy, float r, float ri, int points, Rgba colour);

// ---- text (the kit's default face; needs the kit started, see InterfaceKitSession) ----
enum class Align { Left, Centre, Right };
struct TextStyle {
    int size = 16;
    bool bold = false;
    Rgba colour = Colour(255, 255, 255);
    Align align = Align::Left;
    // A one-pixel dark outline around the glyphs (shadow 0 none, 1 outline).
    int outline = 0;
    Rgba outlineColour = Colour(20, 16, 24);
};
// Draws UTF-8 text with its top left (or centre or right end) at x and its top at y.
void DrawTextOn(Canvas& c, int x, int y, const std::string& utf8, const TextStyle& style);
// Text centred in the box (x, y, w, h) on both axes.
void DrawTextCentred(Canvas& c, int x, int y, int w, int h, const std::string& utf8, TextStyle style);
// The width the text takes in the style's size.
int TextWidth(const std::string& utf8, int size);

// ---- files ----
// Writes the canvas as a PNG at the game path (".\dir\file", under the game folder,
// folders created). False when it could not be written.
bool SaveCanvasPng(const Canvas& c, const char* gamePath);
// The same as a 24-bit bottom-up BMP.
bool SaveCanvasBmp(const Canvas& c, const char* gamePath);

// Starts the kit off screen for the text when it is not running, and ends it again on
// destruction; keeps the caller's kit (and draw screen) otherwise. ok() false when the kit
// could not be started.
class InterfaceKitSession {
public:
    InterfaceKitSession();
    ~InterfaceKitSession();
    InterfaceKitSession(const InterfaceKitSession&) = delete;
    InterfaceKitSession& operator=(const InterfaceKitSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
    bool started_ = false;
};
