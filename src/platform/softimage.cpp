// Memory images: pixels in main memory, captured from the screen, saved as PNG.
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/internal/draw2d.h"
#include "platform/internal/images.h"
#include "platform/internal/screen.h"
#include "platform/kit_files.h"
#include "platform/kit_softimage.h"

namespace {

// Keeps up to 64 images in main memory, each named by a small integer handle that is its index in
// one shared table. Creating, loading and deleting change which slots are taken; the other calls
// look the handle up through FindSoft first and fail on one that is out of range or free. Pixels
// stay as four bytes each, R, G, B, A, top row first, even for an image without alpha. A screen
// capture writes into an image that already exists, and saving encodes to memory before the file
// is written.
struct SoftImageArrays {
    static constexpr int kCount = 64;
    std::array<bool, kCount> used{};
    std::array<kit_internal::Pixels, kCount> pixels{};
    std::array<std::size_t, kCount> pictureBytes{};  // counted in the budget of decoded pictures
};
SoftImageArrays SoftImages;

// The pointer leads into the static table, so it goes on naming the slot after a delete and must
// not be kept across one.
kit_internal::Pixels* FindSoft(int handle) {
    if (handle < 0 || handle >= SoftImageArrays::kCount || !SoftImages.used[handle]) return nullptr;
    return &SoftImages.pixels[handle];
}

// Takes the lowest free slot, so a deleted handle's number comes back with a later image: after
// deleting 2 with 0 and 1 in use, the next claim returns 2. With all slots taken it returns -1 and
// p is not moved from.
int ClaimSoft(kit_internal::Pixels&& p) {
    for (int i = 0; i < SoftImageArrays::kCount; ++i) {
        if (SoftImages.used[i]) continue;
        SoftImages.used[i] = true;
        SoftImages.pixels[i] = std::move(p);
        return i;
    }
    return -1;
}

// The PNG is made in memory and written whole (WriteFileBytes), so that a kill while saving
// never leaves a cut picture behind.
void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}
// WriteData appends straight to the vector, so there is nothing to flush.
void FlushData(png_structp) {}

// Encodes the PNG with libpng's own error handling; false on any failure.
bool EncodePng(std::vector<std::uint8_t>& bytes, const kit_internal::Pixels& p, int level) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    int channels = p.hasAlpha ? 4 : 3;
    // Built before setjmp, so that the jump back from a libpng error does not skip its
    // construction and the vector is freed on that return too.
    std::vector<png_byte> row(static_cast<std::size_t>(p.width) * channels);
    // A libpng error in any call below lands here a second time with a nonzero value; bytes may
    // then hold part of a PNG, which the caller drops.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, WriteData, FlushData);
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), 8,
                 p.hasAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* src = &p.rgba[static_cast<std::size_t>(y) * p.width * 4];
        for (int x = 0; x < p.width; ++x) {
            // Packs four stored bytes into three when there is no alpha: for x = 2, c = 1 it
            // copies src[9] to row[7].
            for (int c = 0; c < channels; ++c) row[static_cast<std::size_t>(x) * channels + c] = src[x * 4 + c];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

int CreateSoftImage(int w, int h) {
    // The largest size, 16384 by 16384, takes 1 GiB of pixels.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return -1;
    kit_internal::Pixels p;
    p.width = w;
    p.height = h;
    p.hasAlpha = false;
    p.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    // Starts as opaque black: the alpha bytes are at 3, 7, 11 and so on.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return ClaimSoft(std::move(p));
}

int CreateSoftImageWithAlpha(int w, int h) {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return -1;
    kit_internal::Pixels p;
    p.width = w;
    p.height = h;
    p.hasAlpha = true;
    // Starts fully transparent, with zero in the alpha byte as well.
    p.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    return ClaimSoft(std::move(p));
}

int LoadSoftImageFile(const char* path) {
    kit_internal::Pixels p;
    if (!kit_internal::LoadPixels(path, p)) return -1;
    // Read before the move below, which hands the pixel buffer to the slot.
    const std::size_t bytes = p.rgba.size();
    const int soft = ClaimSoft(std::move(p));
    if (soft < 0) return -1;
    SoftImages.pictureBytes[soft] = bytes;
    // Counted only once a slot is claimed, so a load that finds the table full holds nothing;
    // DeleteSoftImage gives back the same amount.
    kit_internal::HoldPictureBytes(bytes);
    return soft;
}

int CreateImageFromSoftImage(int soft) {
    const kit_internal::Pixels* p = FindSoft(soft);
    if (!p) return -1;
    return kit_internal::CreateImageFromPixels(*p, true);
}

int CaptureScreenToSoftImage(int x1, int y1, int x2, int y2, int soft) {
    kit_internal::Pixels* p = FindSoft(soft);
    if (!p || !kit_internal::GlReady()) return -1;
    kit_internal::Flush2D();
    const kit_internal::RenderTarget& src = kit_internal::CurrentTarget();
    kit_internal::NoteScreenRead(src);
    int sx = std::max(x1, 0), sy = std::max(y1, 0);
    // x2 and y2 are exclusive. Clipping at the left or top moves the content: with x1 = -5 and x2
    // = 20, screen columns 0 to 19 land in image columns 0 to 19.
    int w = std::min({x2, src.width}) - sx, h = std::min({y2, src.height}) - sy;
    // Nothing is scaled: a smaller image crops the capture, and a larger one keeps its old pixels
    // outside the copied area.
    w = std::min(w, p->width);
    h = std::min(h, p->height);
    // An empty area counts as success and leaves the image as it was.
    if (w <= 0 || h <= 0) return 0;
    std::vector<std::uint8_t> read(static_cast<std::size_t>(w) * h * 4);
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src.fbo);
    // Rows must come back with no padding, since the copy below steps by w * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(sx, kit_internal::GlRowOf(src, sy, h), w, h, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    kit_internal::BindCurrentTarget();
    // Off-screen targets keep the top row first, like the memory image; the window's
    // framebuffer keeps it last.
    for (int y = 0; y < h; ++y) {
        std::uint8_t* dst = &p->rgba[static_cast<std::size_t>(y) * p->width * 4];
        // With h = 3 and bottomUp, image row 0 comes from read row 2.
        const int readRow = src.bottomUp ? h - 1 - y : y;
        const std::uint8_t* row = &read[static_cast<std::size_t>(readRow) * w * 4];
        for (int x = 0; x < w; ++x) {
            dst[x * 4 + 0] = row[x * 4 + 0];
            dst[x * 4 + 1] = row[x * 4 + 1];
            dst[x * 4 + 2] = row[x * 4 + 2];
            dst[x * 4 + 3] = p->hasAlpha ? row[x * 4 + 3] : 255;
        }
    }
    return 0;
}

int SaveSoftImagePng(const char* path, int soft, int compressionLevel) {
    const kit_internal::Pixels* p = FindSoft(soft);
    if (!p || !path) return -1;
    std::vector<std::uint8_t> bytes;
    // Room for the stored (level 0) picture, so that the encoder does not grow it row by row.
    bytes.reserve(static_cast<std::size_t>(p->width) * p->height * (p->hasAlpha ? 4 : 3) + p->height * 8 + 4096);
    if (!EncodePng(bytes, *p, std::clamp(compressionLevel, 0, 9))) return -1;
    return WriteFileBytes(path, bytes.data(), bytes.size()) ? 0 : -1;
}

int DeleteSoftImage(int soft) {
    if (!FindSoft(soft)) return -1;
    SoftImages.used[soft] = false;
    SoftImages.pixels[soft] = {};
    kit_internal::ReleasePictureBytes(SoftImages.pictureBytes[soft]);
    // ClaimSoft does not reset this count, so a leftover would be released again when a created
    // image later used the slot.
    SoftImages.pictureBytes[soft] = 0;
    return 0;
}

int DeleteAllSoftImages() {
    for (int i = 0; i < SoftImageArrays::kCount; ++i) {
        if (SoftImages.used[i]) DeleteSoftImage(i);
    }
    return 0;
}

int GetSoftImageSize(int soft, int* w, int* h) {
    const kit_internal::Pixels* p = FindSoft(soft);
    if (!p) return -1;
    if (w) *w = p->width;
    if (h) *h = p->height;
    return 0;
}

// Packs the pixel as 0xAARRGGBB: R 255, G 128, B 0, A 255 gives 0xFFFF8000. A bad handle or
// position gives 0, the same as a transparent black pixel.
std::uint32_t GetSoftImagePixel(int soft, int x, int y) {
    const kit_internal::Pixels* p = FindSoft(soft);
    if (!p || x < 0 || y < 0 || x >= p->width || y >= p->height) return 0;
    const std::uint8_t* c = &p->rgba[(static_cast<std::size_t>(y) * p->width + x) * 4];
    return (std::uint32_t(c[3]) << 24) | (std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | c[2];
}

int SetSoftImagePixel(int soft, int x, int y, int r, int g, int b, int a) {
    kit_internal::Pixels* p = FindSoft(soft);
    if (!p || x < 0 || y < 0 || x >= p->width || y >= p->height) return -1;
    std::uint8_t* c = &p->rgba[(static_cast<std::size_t>(y) * p->width + x) * 4];
    c[0] = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
    c[1] = static_cast<std::uint8_t>(std::clamp(g, 0, 255));
    c[2] = static_cast<std::uint8_t>(std::clamp(b, 0, 255));
    // Without alpha the a argument is ignored and the pixel stays opaque.
    c[3] = static_cast<std::uint8_t>(p->hasAlpha ? std::clamp(a, 0, 255) : 255);
    return 0;
}
