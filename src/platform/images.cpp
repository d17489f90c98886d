// Images: the image table, decoding, loading, drawable images, the draw screen.
#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/draw2d.h"
#include "platform/internal/images.h"
#include "platform/internal/screen.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_files.h"
#include "platform/kit_test.h"

// Turns PNG and BMP files, decoded pixels and blank sizes into OpenGL textures, and hands them out
// as integer handles that index one fixed table. A picture goes from file bytes through a size and
// budget check to RGBA pixels, then to a texture and a table slot. Images cut from one picture
// share the texture of a hidden entry, which goes when the last of them is deleted. The table, the
// settings and the count of held picture bytes are file-wide state. Queued 2D draws are flushed
// before the draw target changes or an image is deleted, since they may still depend on either.
void ShutdownDraw2D();  // draw2d.cpp

namespace {

using kit_internal::ImageEntry;
using kit_internal::Pixels;

constexpr int kMaxTextureSide = 16384;  // of blank images; pictures keep to kMaxImageSide

// Parallel arrays share one index, and that index is the public handle, so an entry must never
// move while it is in use. The storage is fixed, so pointers and references into entry stay valid
// as other slots are claimed.
struct ImageTableArrays {
    static constexpr int kCount = 8192;
    std::array<ImageEntry, kCount> entry{};
    std::array<bool, kCount> used{};
    std::array<bool, kCount> hidden{};  // a sheet shared by its cells; never handed out
    std::array<int, kCount> sheet{};    // for cells: the index of their sheet entry, else -1
    std::array<int, kCount> cells{};    // for sheets: the number of live cells
};
ImageTableArrays Images;

// drawScreen holds either BackBufferScreen or the handle of a drawable image. makeDrawable only
// affects later calls to MakeImage, not images that already exist.
struct ImageSettings {
    bool makeDrawable = false;
    int drawScreen = BackBufferScreen;
};
ImageSettings Settings;

// The bytes the pictures made from pixels hold (kit_internal::PictureBytesHeld), and the budget
// a test set in place of the game's own (0: none).
std::size_t PictureBytes = 0;
std::size_t PictureBudgetForTests = 0;

std::size_t DecodedPictureBudget() { return PictureBudgetForTests ? PictureBudgetForTests : kDecodedPictureBudgetBytes; }

// The product is taken in long long before the cast, so two int sides cannot overflow it. Four
// bytes per texel: 256 x 256 gives 262144.
std::size_t PixelBytes(long long width, long long height) { return static_cast<std::size_t>(width * height) * 4; }

// Returns the lowest unused index, or -1 when the table is full. A freed index is given out again,
// so a handle kept after its image is deleted may later name a different image.
int FreeSlot() {
    for (int i = 0; i < ImageTableArrays::kCount; ++i) {
        if (!Images.used[i]) return i;
    }
    return -1;
}

// Copies e into a free slot, and with it the duty to delete its GL objects. On -1 nothing is
// stored and those objects stay with the caller, which is why callers check for room before they
// create any.
int Claim(const ImageEntry& e, bool hidden = false) {
    int i = FreeSlot();
    if (i < 0) return -1;
    Images.used[i] = true;
    Images.hidden[i] = hidden;
    Images.entry[i] = e;
    Images.sheet[i] = -1;
    Images.cells[i] = 0;
    return i;
}

// Textures are kept in BGRA byte order, as the targets and the window are, so that drawing
// one onto another needs no reordering of the bytes.
GLuint MakeTexture(int w, int h, const std::uint8_t* rgba) {
    // The swap works on a copy because the caller's pixels stay RGBA: bytes 10, 20, 30, 255 become
    // 30, 20, 10, 255. With null rgba the texture gets storage but no defined contents, as a
    // render target needs before its first clear.
    std::vector<std::uint8_t> bgra;
    if (rgba) {
        std::size_t n = static_cast<std::size_t>(w) * h * 4;
        bgra.assign(rgba, rgba + n);
        for (std::size_t i = 0; i < n; i += 4) std::swap(bgra[i], bgra[i + 2]);
    }
    GLuint t = 0;
    glGenTextures(1, &t);
    kit_internal::DefineBgraTexture(t, w, h, rgba ? bgra.data() : nullptr);
    return t;
}

// The alpha facts of the w x h texels at (x, y) of an RGBA8 picture `stride` texels wide:
// whether every alpha is 255 and the rectangle of those that are not 0. `keyed`: pure black
// texels count as alpha 0 (as a picture without alpha is keyed).
void NoteAlphaFacts(ImageEntry& e, const std::uint8_t* rgba, int stride, int x, int y, int w, int h, bool keyed) {
    bool everyOne = true;
    // The rectangle starts inside out, with the minimums at the far edge and the maximums at 0, so
    // the first visible texel sets all four sides. The far sides are exclusive: one row with
    // alphas 0, 255, 255, 0 gives x0 = 1 and x1 = 3. Coordinates are relative to (x, y), not to
    // the whole picture.
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int j = 0; j < h; ++j) {
        const std::uint8_t* p = rgba + (static_cast<std::size_t>(y + j) * stride + x) * 4;
        for (int i = 0; i < w; ++i, p += 4) {
            const int a = keyed && p[0] == 0 && p[1] == 0 && p[2] == 0 ? 0 : p[3];
            everyOne = everyOne && a == 255;
            if (a == 0) continue;
            x0 = std::min(x0, i); x1 = std::max(x1, i + 1);
            y0 = std::min(y0, j); y1 = std::max(y1, j + 1);
        }
    }
    e.everyAlphaOne = everyOne;
    e.inkKnown = true;
    // If no texel was visible, x1 is still 0 and x0 still w, so the rectangle is reset to an empty
    // one at the origin.
    if (x1 <= x0) x0 = y0 = x1 = y1 = 0;   // nothing shows
    e.inkX0 = x0; e.inkY0 = y0; e.inkX1 = x1; e.inkY1 = y1;
}

// Deletes the GL objects an entry owns; the table slot itself is left to FreeEntry. Without a
// ready GL no call is made.
void ReleaseGl(ImageEntry& e) {
    if (!kit_internal::GlReady()) return;
    // A drawable image's texture is the same GL name as its target's colour texture, so the two
    // branches exclude each other and it is deleted once. Cells have ownsTexture false and leave
    // the shared texture alone.
    if (e.drawable) {
        if (e.target.fbo) kit_internal::ForgetTarget2D(e.target.fbo);
        if (e.target.fbo) glDeleteFramebuffers(1, &e.target.fbo);
        if (e.target.depthBuffer) glDeleteRenderbuffers(1, &e.target.depthBuffer);
        if (e.target.colorTexture) glDeleteTextures(1, &e.target.colorTexture);
    } else if (e.ownsTexture && e.texture) {
        glDeleteTextures(1, &e.texture);
    }
}

// Empties one slot and gives back its share of the picture budget. It does not lower the cell
// count of a sheet; DeleteImage does that, while the loops that clear the whole table don't need
// it.
void FreeEntry(int i) {
    ReleaseGl(Images.entry[i]);
    kit_internal::ReleasePictureBytes(Images.entry[i].pictureBytes);
    Images.entry[i] = {};
    Images.used[i] = false;
    Images.hidden[i] = false;
    Images.sheet[i] = -1;
    Images.cells[i] = 0;
}

bool SizeWithinLimit(long long width, long long height) {
    // The sides are checked before the product, so the multiplication only runs on values already
    // within kMaxImageSide.
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Whether a BMP's header asks for no more than the kit's limit (else TooLarge) and than
// mostBytes of pixels (else OverBudget) and, for uncompressed pixels, no more rows than the file
// holds (else RefusedHeader). The image library sizes the picture by the header alone, so this
// is decided before the bytes are handed to it.
FileFailure BmpHeaderCheck(const std::uint8_t* data, std::size_t size, std::size_t mostBytes) {
    // 26 bytes reach just past the bit count of the old header at offset 24, the last field read
    // in that branch. The newer header needs 34, to cover the compression field at offset 30.
    if (size < 26) return FileFailure::RefusedHeader;
    const std::uint32_t headerSize = Le32(data + 14);
    long long width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    if (headerSize == 12) {  // the old core header: 16-bit sizes
        width = Le16(data + 18);
        height = Le16(data + 20);
        bits = Le16(data + 24);
    } else {
        if (headerSize < 16 || size < 34) return FileFailure::RefusedHeader;
        // Sizes are signed here. A negative width is refused below, while a negative height only
        // marks the row order and is negated in long long, where even the lowest 32-bit value
        // fits.
        width = static_cast<std::int32_t>(Le32(data + 18));
        height = static_cast<std::int32_t>(Le32(data + 22));
        if (height < 0) height = -height;  // rows stored top first
        bits = Le16(data + 28);
        compression = headerSize >= 20 ? Le32(data + 30) : 0;
    }
    if (width <= 0 || height <= 0) return FileFailure::RefusedHeader;
    if (!SizeWithinLimit(width, height)) return FileFailure::TooLarge;
    if (PixelBytes(width, height) > mostBytes) return FileFailure::OverBudget;
    const bool runLength = compression == 1 || compression == 2;  // RLE8, RLE4
    if (runLength || bits == 0 || bits > 32) return FileFailure::None;  // the library judges the rest
    // Rows are padded to whole 32-bit units: 3 texels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // units, so 12 bytes.
    const long long rowBytes = (width * bits + 31) / 32 * 4;
    return rowBytes * height <= static_cast<long long>(size) ? FileFailure::None : FileFailure::RefusedHeader;
}

// Reads the header first and allocates only once the size and budget checks pass, so a small file
// that claims a huge picture costs no pixel memory. out is written only on success.
FileFailure DecodePng(const std::uint8_t* data, std::size_t size, Pixels& out, std::size_t mostBytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        png_image_free(&image);
        return FileFailure::RefusedHeader;
    }
    if (!SizeWithinLimit(image.width, image.height)) {
        png_image_free(&image);
        return image.width > 0 && image.height > 0 ? FileFailure::TooLarge : FileFailure::RefusedHeader;
    }
    if (PixelBytes(image.width, image.height) > mostBytes) {
        png_image_free(&image);
        return FileFailure::OverBudget;
    }
    // This must be read before the format is overwritten on the next line, as it tells whether the
    // file itself had alpha. Pictures without it are the ones that get black keyed out later.
    bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Asking for RGBA makes PNG_IMAGE_SIZE come to four bytes per texel and makes the library fill
    // in opaque alpha where the file has none. The stride of 0 passed below means tightly packed
    // rows, top row first.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return FileFailure::DecoderError;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.hasAlpha = alpha;
    out.rgba = std::move(rgba);
    png_image_free(&image);
    return FileFailure::None;
}

FileFailure DecodeBmp(const std::uint8_t* data, std::size_t size, Pixels& out, std::size_t mostBytes) {
    if (const FileFailure header = BmpHeaderCheck(data, size, mostBytes); header != FileFailure::None) return header;
    // The cast to int holds because DecodeImage refuses BMP data above 0x7FFFFFFF bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return FileFailure::NoResource;
    // The 1 makes SDL close rw itself, on failure as well, so it is not freed here.
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) return FileFailure::DecoderError;
    FileFailure failed = FileFailure::TooLarge;
    // The limits are tested again on the surface SDL really made, before it is converted and
    // copied. failed starts as TooLarge and so already holds the answer if neither branch is
    // taken.
    if (SizeWithinLimit(loaded->w, loaded->h) && PixelBytes(loaded->w, loaded->h) > mostBytes) {
        failed = FileFailure::OverBudget;
    } else if (SizeWithinLimit(loaded->w, loaded->h)) {
        failed = FileFailure::DecoderError;
        // RGBA32 names the order of the bytes in memory, so the result is R, G, B, A on either
        // endianness.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba) {
            out.width = rgba->w;
            out.height = rgba->h;
            out.hasAlpha = false;  // BMP pictures are opaque; black is their transparent colour
            out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                // Rows are copied one by one because a surface's pitch may be larger than width *
                // 4, while out.rgba is packed without gaps. Alpha is then forced to 255, whatever
                // the conversion left there.
                const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
                std::uint8_t* dst = &out.rgba[static_cast<std::size_t>(y) * rgba->w * 4];
                std::memcpy(dst, row, static_cast<std::size_t>(rgba->w) * 4);
                for (int x = 0; x < rgba->w; ++x) dst[x * 4 + 3] = 255;
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            failed = FileFailure::None;
        }
    }
    SDL_FreeSurface(loaded);
    return failed;
}

}  // namespace

// ---- internal ----

kit_internal::ImageEntry* kit_internal::FindImage(int handle) {
    if (handle < 0 || handle >= ImageTableArrays::kCount) return nullptr;
    if (!Images.used[handle] || Images.hidden[handle]) return nullptr;
    return &Images.entry[handle];
}

// Gives texture t its size and contents and leaves it bound to GL_TEXTURE_2D. With null bgra only
// the storage is made.
void kit_internal::DefineBgraTexture(GLuint t, int w, int h, const std::uint8_t* bgra) {
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    // The filter has to be set: GL's default minifying filter expects mipmaps, and without them
    // the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Picks the decoder by the leading bytes, not by a file name. Null or very short data gives
// RefusedHeader, and why may be null if the caller doesn't need the reason.
bool kit_internal::DecodeImage(const std::uint8_t* data, std::size_t size, Pixels& out, FileFailure* why,
                               std::size_t mostBytes) {
    static const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    FileFailure failed = FileFailure::RefusedHeader;  // neither a PNG nor a BMP
    if (data && size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) failed = DecodePng(data, size, out, mostBytes);
    else if (data && size >= 8 && data[0] == 'B' && data[1] == 'M')
        failed = size <= 0x7FFFFFFF ? DecodeBmp(data, size, out, mostBytes) : FileFailure::TooLarge;
    if (why) *why = failed;
    return failed == FileFailure::None;
}

bool kit_internal::LoadPixels(const char* gamePath, Pixels& out) {
    std::string bytes;
    FileFailure why = FileFailure::None;
    // The two steps share why, and the second runs only if the first succeeds, so the noted reason
    // belongs to the step that failed. The decoder gets the budget still left, not the whole of
    // it.
    if (!ReadWholeFileToString(gamePath, bytes, kMaxPictureFileBytes, &why) ||
        !DecodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out, &why, PictureBudgetLeft())) {
        NoteAssetFailure(gamePath, why);
        return false;
    }
    return true;
}

int kit_internal::CreateImageFromPixels(const Pixels& pixels, bool keyBlack) {
    if (!GlReady() || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        return -1;
    }
    // Room in the table and in the budget is checked before the texture is made, so a refusal
    // leaves nothing to undo.
    if (FreeSlot() < 0 || PixelBytes(pixels.width, pixels.height) > PictureBudgetLeft()) return -1;
    const std::uint8_t* data = pixels.rgba.data();
    std::vector<std::uint8_t> keyed;
    if (keyBlack && !pixels.hasAlpha) {
        // The keying is done on a copy because pixels is const and LoadImageFileDivided reads it
        // again for each cell. Only exact 0, 0, 0 is made transparent; 1, 0, 0 stays opaque.
        keyed = pixels.rgba;
        for (std::size_t i = 0; i + 3 < keyed.size(); i += 4) {
            if (keyed[i] == 0 && keyed[i + 1] == 0 && keyed[i + 2] == 0) keyed[i + 3] = 0;
        }
        data = keyed.data();
    }
    ImageEntry e;
    e.texture = MakeTexture(pixels.width, pixels.height, data);
    e.textureWidth = e.width = pixels.width;
    e.textureHeight = e.height = pixels.height;
    e.pictureBytes = PixelBytes(pixels.width, pixels.height);
    // This reads the unkeyed pixels and is told by the flag to treat black as alpha 0, so the
    // facts match the keyed texture.
    NoteAlphaFacts(e, pixels.rgba.data(), pixels.width, 0, 0, pixels.width, pixels.height, keyBlack && !pixels.hasAlpha);
    // The same number is stored in the entry, and FreeEntry gives it back from there, which keeps
    // the held total in step with the live pictures.
    HoldPictureBytes(e.pictureBytes);
    return Claim(e);
}

std::size_t kit_internal::PictureBytesHeld() { return PictureBytes; }

std::size_t kit_internal::PictureBudgetLeft() {
    const std::size_t budget = DecodedPictureBudget();
    // Compared before subtracting, since the held bytes can exceed a budget that was lowered later
    // and the unsigned difference would wrap.
    return PictureBytes < budget ? budget - PictureBytes : 0;
}

void kit_internal::HoldPictureBytes(std::size_t bytes) { PictureBytes += bytes; }

// Never takes off more than is held, so the unsigned total stops at 0.
void kit_internal::ReleasePictureBytes(std::size_t bytes) { PictureBytes -= std::min(bytes, PictureBytes); }

// Passing 0 returns to the game's own budget. Pictures already held stay; only later loads are
// measured against the new value.
void KitSetDecodedPictureBudget(std::size_t bytes) { PictureBudgetForTests = bytes; }
std::size_t KitDecodedPictureBytes() { return PictureBytes; }

// Frees hidden sheets along with the visible images, then shuts down the 2D drawing and puts the
// settings back to their defaults, in that order.
void kit_internal::ShutdownImages() {
    Flush2D();
    for (int i = 0; i < ImageTableArrays::kCount; ++i) {
        if (Images.used[i]) FreeEntry(i);
    }
    ShutdownDraw2D();
    Settings = {};
}

// ---- the draw screen ----

int SetDrawScreen(int screen) {
    if (screen == BackBufferScreen) {
        kit_internal::Flush2D();
        Settings.drawScreen = BackBufferScreen;
        kit_internal::SetCurrentTarget(kit_internal::BackBuffer());
        kit_internal::BindCurrentTarget();
        return 0;
    }
    ImageEntry* e = kit_internal::FindImage(screen);
    if (!e || !e->drawable) return -1;
    kit_internal::Flush2D();
    Settings.drawScreen = screen;
    kit_internal::SetCurrentTarget(e->target);
    kit_internal::BindCurrentTarget();
    return 0;
}

int GetDrawScreen() { return Settings.drawScreen; }

// ---- loading and making ----

int LoadImageFile(const char* path, int) {
    if (!kit_internal::GlReady()) return -1;
    Pixels pixels;
    if (!kit_internal::LoadPixels(path, pixels)) return -1;
    const int image = kit_internal::CreateImageFromPixels(pixels, true);
    if (image < 0) NoteAssetFailure(path, FileFailure::NoResource);  // the image table is full
    return image;
}

// Cuts one picture into count images, numbered left to right and then down, which share a single
// texture. Once handles and count are accepted, every handle is set to -1, so a later failure
// leaves no stale values in the array.
int LoadImageFileDivided(const char* path, int count, int columns, int rows, int cellW, int cellH, int* handles) {
    if (!handles || count <= 0) return -1;
    for (int i = 0; i < count; ++i) handles[i] = -1;
    if (columns <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 || count > columns * rows) return -1;
    if (!kit_internal::GlReady()) return -1;
    Pixels pixels;
    if (!kit_internal::LoadPixels(path, pixels)) return -1;
    // Rounds up: 10 cells in 4 columns take (10 + 3) / 4 = 3 rows. Only rows and columns that hold
    // cells must fit in the picture, so a sheet may be shorter than rows * cellH.
    int used = (count + columns - 1) / columns;  // rows that hold cells
    int usedColumns = std::min(count, columns);
    if (static_cast<long long>(usedColumns) * cellW > pixels.width || static_cast<long long>(used) * cellH > pixels.height) {
        return -1;
    }
    int free = 0;
    for (int i = 0; i < ImageTableArrays::kCount; ++i) free += Images.used[i] ? 0 : 1;
    // The sheet takes a slot too, so 16 cells need 17 free ones. With that checked up front, the
    // Claim calls in the loop can't fail halfway.
    int sheetHandle = free < count + 1 ? -1 : kit_internal::CreateImageFromPixels(pixels, true);
    if (sheetHandle < 0) {
        NoteAssetFailure(path, FileFailure::NoResource);  // the image table has no room for the cells
        return -1;
    }
    Images.hidden[sheetHandle] = true;
    const ImageEntry& sheet = Images.entry[sheetHandle];
    for (int i = 0; i < count; ++i) {
        ImageEntry cell;
        cell.texture = sheet.texture;
        cell.textureWidth = sheet.textureWidth;
        cell.textureHeight = sheet.textureHeight;
        // Cell 5 of a sheet with 4 columns and 32 x 32 cells is at column 1, row 1, so its corner
        // is (32, 32).
        cell.x = (i % columns) * cellW;
        cell.y = (i / columns) * cellH;
        cell.width = cellW;
        cell.height = cellH;
        cell.ownsTexture = false;
        // Each cell gets its own alpha facts from its part of the picture. Black counts as
        // transparent under the same condition as when the sheet was made with keyBlack on.
        NoteAlphaFacts(cell, pixels.rgba.data(), pixels.width, cell.x, cell.y, cellW, cellH, !pixels.hasAlpha);
        int h = Claim(cell);
        Images.sheet[h] = sheetHandle;
        ++Images.cells[sheetHandle];
        handles[i] = h;
    }
    return 0;
}

// Makes a blank opaque black image. By default that is a plain texture; after
// SetCreateDrawableImages it also gets a framebuffer with depth and stencil, so that SetDrawScreen
// accepts it. Neither kind is counted in the picture budget.
int MakeImage(int w, int h) {
    if (!kit_internal::GlReady() || w <= 0 || h <= 0 || w > kMaxTextureSide || h > kMaxTextureSide) return -1;
    if (FreeSlot() < 0) return -1;
    ImageEntry e;
    e.textureWidth = e.width = w;
    e.textureHeight = e.height = h;
    if (!Settings.makeDrawable) {
        std::vector<std::uint8_t> black(static_cast<std::size_t>(w) * h * 4, 0);
        for (std::size_t i = 3; i < black.size(); i += 4) black[i] = 255;
        e.texture = MakeTexture(w, h, black.data());
        e.everyAlphaOne = e.inkKnown = true;
        e.inkX1 = w;
        e.inkY1 = h;
        return Claim(e);
    }
    // The steps below change the bound framebuffer, so queued draws are sent to their own target
    // first.
    kit_internal::Flush2D();
    kit_internal::RenderTarget& t = e.target;
    t.width = w;
    t.height = h;
    t.colorTexture = MakeTexture(w, h, nullptr);
    glGenRenderbuffers(1, &t.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // glClear obeys the scissor box and the write masks, so both are opened up first;
        // otherwise leftover draw state could keep parts of the new target from being cleared.
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Puts the target that was current back in place of the new framebuffer, whether or not that
    // one was complete.
    kit_internal::BindCurrentTarget();
    e.texture = t.colorTexture;
    e.drawable = true;
    if (!complete) {
        // drawable is already set at this point, so ReleaseGl takes the branch that deletes the
        // framebuffer, the depth buffer and the colour texture together.
        ReleaseGl(e);
        return -1;
    }
    return Claim(e);
}

int SetCreateDrawableImages(int on) {
    Settings.makeDrawable = on != 0;
    return 0;
}

int DeleteImage(int image) {
    if (!kit_internal::FindImage(image)) return -1;
    kit_internal::Flush2D();  // queued draws may still sample it
    // If the image is being drawn to, the back buffer takes over first, so the current target
    // never refers to a deleted framebuffer.
    if (Settings.drawScreen == image) SetDrawScreen(BackBufferScreen);
    // Read before FreeEntry, which resets it to -1.
    int sheet = Images.sheet[image];
    FreeEntry(image);
    // The last cell takes the sheet with it: with 4 cells the count goes 3, 2, 1, 0, and at 0 the
    // shared texture and its budget bytes are released.
    if (sheet >= 0 && Images.used[sheet] && --Images.cells[sheet] <= 0) FreeEntry(sheet);
    return 0;
}

// Sheets are freed directly in the same pass as their cells, so no counts are followed. The
// setting for drawable images is kept.
int DeleteAllImages() {
    kit_internal::Flush2D();
    SetDrawScreen(BackBufferScreen);
    for (int i = 0; i < ImageTableArrays::kCount; ++i) {
        if (Images.used[i]) FreeEntry(i);
    }
    return 0;
}

// Copies the rectangle from (x1, y1) up to but not including (x2, y2) of the current target to the
// top left of the image. Drawing queued so far is flushed first, so it is part of the copy.
int CopyScreenToImage(int x1, int y1, int x2, int y2, int image) {
    ImageEntry* e = kit_internal::FindImage(image);
    if (!e || !kit_internal::GlReady()) return -1;
    const kit_internal::RenderTarget& src = kit_internal::CurrentTarget();
    // An image can't be copied from while it is the target itself: reading and writing one texture
    // in the same copy is undefined in GL.
    if (e->texture == src.colorTexture) return -1;
    kit_internal::Flush2D();
    kit_internal::NoteScreenRead(src);
    // The rectangle is clipped to the target and then to the image: x1 = -10 and x2 = 50 on a wide
    // target copy columns 0 to 49, which start at the image's left edge. An empty result counts as
    // success and changes nothing.
    int sx = std::max(x1, 0), sy = std::max(y1, 0);
    int ex = std::min(x2, src.width), ey = std::min(y2, src.height);
    int w = std::min(ex - sx, e->width), h = std::min(ey - sy, e->height);
    if (w <= 0 || h <= 0) return 0;
    e->everyAlphaOne = e->inkKnown = false;   // the target's alpha is not known here
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src.fbo);
    if (!src.bottomUp) {
        // Both keep the top row at GL row 0, so rows copy straight.
        glBindTexture(GL_TEXTURE_2D, e->texture);
        // e->x and e->y place the copy inside a shared texture, so copying into a cell stays
        // within that cell's rectangle.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, e->x, e->y, sx, sy, w, h);
    } else {
        // The window's rows count from the bottom: the copy turns them over on the way.
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e->texture, 0);
        // A blit is cut by the scissor box of the framebuffer it draws to, so the test is turned
        // off.
        glDisable(GL_SCISSOR_TEST);
        const int row = kit_internal::GlRowOf(src, sy, h);
        // The destination's y range is given from e->y + h down to e->y, which is what mirrors the
        // rows.
        glBlitFramebuffer(sx, row, sx + w, row + h, e->x, e->y + h, e->x + w, e->y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
    }
    kit_internal::BindCurrentTarget();
    return 0;
}

// For a cell this is the size of the cell, not of the shared texture. Either pointer may be null
// if that side isn't wanted.
int GetImageSize(int image, int* w, int* h) {
    const ImageEntry* e = kit_internal::FindImage(image);
    if (!e) return -1;
    if (w) *w = e->width;
    if (h) *h = e->height;
    return 0;
}
