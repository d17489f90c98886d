// Draws the game's icon, a paper charm with a red seal and lines of ink on a night-blue tile, and writes it as
// an RGBA PNG: make-icon OUTPUT.png [SIZE] (SIZE 16-1024, default 256). The build runs it.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Rgba {
    double r, g, b, a;
};

// Inside a rectangle with rounded corners, in units of the icon's size (0..1).
bool InRoundedRect(double x, double y, double left, double top, double right, double bottom, double radius) {
    if (x < left || x > right || y < top || y > bottom) return false;
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// The picture at one point of the unit square.
Rgba Sample(double x, double y) {
    Rgba c{0, 0, 0, 0};
    if (InRoundedRect(x, y, 0.03, 0.03, 0.97, 0.97, 0.18)) {
        const double t = y;  // night blue, lighter at the top
        c = {0.16 - 0.09 * t, 0.22 - 0.12 * t, 0.46 - 0.22 * t, 1.0};
    }
    if (InRoundedRect(x, y, 0.33, 0.12, 0.67, 0.88, 0.02)) c = {0.96, 0.93, 0.85, 1.0};
    const double dx = x - 0.5, dy = y - 0.36;
    if (dx * dx + dy * dy <= 0.1 * 0.1) c = {0.78, 0.13, 0.2, 1.0};
    // Three lines of ink below the seal.
    for (double line : {0.56, 0.66, 0.76}) {
        if (InRoundedRect(x, y, 0.4, line - 0.018, 0.6, line + 0.018, 0.018)) c = {0.15, 0.13, 0.16, 1.0};
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make-icon OUTPUT.png [SIZE]\n");
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "make-icon: SIZE must be 16 to 1024\n");
        return 2;
    }
    constexpr int kSub = 4;  // samples per pixel and axis, for smooth edges
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const Rgba c = Sample((px + (sx + 0.5) / kSub) / size, (py + (sy + 0.5) / kSub) / size);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            unsigned char* p = &pixels[(static_cast<std::size_t>(py) * size + px) * 4];
            const auto byte = [](double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            p[0] = byte(a > 0 ? r / a : 0);
            p[1] = byte(a > 0 ? g / a : 0);
            p[2] = byte(a > 0 ? b / a : 0);
            p[3] = byte(a / (kSub * kSub));
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, argv[1], 0, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "make-icon: cannot write %s: %s\n", argv[1], image.message);
        return 1;
    }
    return 0;
}
