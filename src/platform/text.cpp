// Fonts and text drawing: FreeType glyphs cached in one atlas texture per font.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/internal/draw2d.h"
#include "platform/internal/images.h"
#include "platform/internal/screen.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_test.h"
#include "platform/kit_text.h"

namespace {

constexpr int kAtlasSize = 1024;
constexpr int kLatePageSize = 256;   // the least side of a page of late glyphs
constexpr int kDefaultSize = 16;
constexpr int kDefaultHalfAdvance = 9;
constexpr int kDefaultThickness = 6;
constexpr char32_t kProbeGlyph = U'\u3042';  // a face must have Japanese glyphs
// The IPA Gothic face of the setup script's font package, opened by its path when fontconfig
// offers no face with Japanese glyphs.
constexpr const char* kInstalledGothicFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Where glyphs go on a page: left to right in rows, a texel apart and from the edges.
struct Shelf {
    int x = 1, y = 1, rowH = 0;
    // Moves to the next row when w does not fit in this one; false when h does not fit there.
    bool Fits(int w, int h, int width, int height) {
        if (x + w + 1 > width) {
            x = 1;
            y += rowH + 1;
            rowH = 0;
        }
        return y + h + 1 <= height;
    }
    void Take(int w, int h) {
        x += w + 1;
        rowH = std::max(rowH, h);
    }
};

struct Glyph {
    int atlasX = 0, atlasY = 0, w = 0, h = 0;
    int left = 0, top = 0, advance = 0;
    std::uint32_t uploadRound = 0;   // the atlas's upload round it was placed in
    std::size_t pendingRect = 0;     // its rectangle among the pending ones while that round is open
};

// Glyphs placed in an atlas whose texels are not uploaded yet: they go up together just
// before the atlas is next drawn from, so that a frame's new glyphs cost one upload and the
// renderer need not finish the frame's drawing so far for each of them.
struct PendingGlyphs {
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        std::size_t offset = 0;   // into texels, w * h * 4 bytes
    };
    std::vector<Rect> rects;
    std::vector<std::uint8_t> texels;
};

// Glyphs first drawn after their font's atlas was drawn from in the frame. Uploading them into
// the atlas then would make the renderer finish the frame's drawing so far, so for the rest
// of the frame they draw from small pages of their own, made for the frame and deleted when
// it is presented; the atlas gets them before it is first drawn from in the next frame.
struct LatePages {
    struct Place {
        GLuint texture = 0;
        int x = 0, y = 0, pageW = 0, pageH = 0;
    };
    std::unordered_map<char32_t, Place> placed;   // the frame's late glyphs
    std::vector<GLuint> textures;                 // the frame's pages, the last one open while `open`
    bool open = false;                            // the last page is not drawn from yet: glyphs can still go in
    int pageW = 0, pageH = 0;
    Shelf shelf;                                  // the open page's
    std::vector<std::uint8_t> texels;             // the open page's
};

struct FontArrays {
    static constexpr int kCount = 32;
    std::array<bool, kCount> used{};
    std::array<FT_Face, kCount> face{};
    std::array<int, kCount> size{};
    std::array<int, kCount> halfAdvance{};
    std::array<bool, kCount> bold{};
    std::array<GLuint, kCount> atlas{};
    std::array<Shelf, kCount> shelf{};
    std::array<std::unordered_map<char32_t, Glyph>, kCount> glyphs{};
    std::array<bool, kCount> drawnThisFrame{};   // the atlas was drawn from since the last presentation
    std::array<PendingGlyphs, kCount> pending{};
    std::array<std::uint32_t, kCount> uploadRound{};   // counts the atlas's uploads of pending glyphs
    std::array<LatePages, kCount> late{};
};
FontArrays Fonts;

struct TextState {
    FT_Library library = nullptr;
    bool libraryFailed = false;
    int defaultFont = -1;
    bool defaultTried = false;
    bool fontconfigUsed = false;
    int atlasWaits = 0;   // uploads into an atlas the frame had drawn from (a test hook)
};
TextState Text;

// Where faces come from (kept over a shutdown of the kit).
struct FontSourceState {
    bool useFontconfig = true;
    std::string fallbackFile = kInstalledGothicFile;
    bool lackSaid = false;  // "no font" has been said on standard error
};
FontSourceState FontSources;

FT_Library Library() {
    if (!Text.library && !Text.libraryFailed) {
        if (FT_Init_FreeType(&Text.library) != 0) {
            Text.library = nullptr;
            Text.libraryFailed = true;
        }
    }
    return Text.library;
}

// The file of a face with Japanese glyphs: the named family when it has them, else the
// IPA Gothic face, else any face for Japanese. "" when none is installed.
std::string FindFontFile(const char* family) {
    if (!FcInit()) return {};
    Text.fontconfigUsed = true;
    std::string found;
    const char* tries[3] = {family && *family ? family : nullptr, "IPAGothic", nullptr};
    for (int t = 0; t < 3 && found.empty(); ++t) {
        if (t == 0 && !tries[0]) continue;
        FcPattern* pattern = FcPatternCreate();
        if (tries[t]) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(tries[t]));
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        if (match) {
            FcCharSet* chars = nullptr;
            FcChar8* file = nullptr;
            if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                FcCharSetHasChar(chars, kProbeGlyph) &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                found = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    return found;
}

void ResetAtlas(int f) {
    Fonts.glyphs[f].clear();
    Fonts.pending[f] = {};
    ++Fonts.uploadRound[f];
    Fonts.shelf[f] = {};
    if (Fonts.atlas[f] && kit_internal::GlReady()) {
        if (Fonts.drawnThisFrame[f]) ++Text.atlasWaits;
        std::vector<std::uint8_t> clear(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
        glBindTexture(GL_TEXTURE_2D, Fonts.atlas[f]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kAtlasSize, kAtlasSize, GL_BGRA, GL_UNSIGNED_BYTE, clear.data());
    }
}

// The atlas holds white texels with the glyph's coverage as alpha, so RGBA and BGRA bytes are
// the same; it is stored as BGRA like every other texture of the 2D path.
bool EnsureAtlas(int f) {
    if (Fonts.atlas[f]) return true;
    if (!kit_internal::GlReady()) return false;
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
    glGenTextures(1, &Fonts.atlas[f]);
    kit_internal::DefineBgraTexture(Fonts.atlas[f], kAtlasSize, kAtlasSize, clear.data());
    Fonts.shelf[f] = {};
    return true;
}

// The cached glyph of code point cp, rasterized into the atlas on first use; nullptr when the
// glyph cannot be had.
const Glyph* GetGlyph(int f, char32_t cp) {
    auto& cache = Fonts.glyphs[f];
    auto it = cache.find(cp);
    if (it != cache.end()) return &it->second;
    FT_Face face = Fonts.face[f];
    if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    if (Fonts.bold[f] && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Embolden(&face->glyph->outline, Fonts.size[f] * 2);  // 26.6: size/32 px
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
    const FT_Bitmap& bm = face->glyph->bitmap;
    Glyph g;
    g.w = static_cast<int>(bm.width);
    g.h = static_cast<int>(bm.rows);
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.advance = static_cast<int>(face->glyph->advance.x >> 6);
    if (g.w > 0 && g.h > 0) {
        if (g.w + 2 > kAtlasSize || g.h + 2 > kAtlasSize) return nullptr;
        if (!Fonts.shelf[f].Fits(g.w, g.h, kAtlasSize, kAtlasSize)) {
            // The atlas is full: start it again (queued text still uses the old glyphs).
            kit_internal::Flush2D();
            ResetAtlas(f);
        }
        g.atlasX = Fonts.shelf[f].x;
        g.atlasY = Fonts.shelf[f].y;
        // Texels no queued or drawn quad uses yet: they go up before the atlas is next drawn from.
        PendingGlyphs& pending = Fonts.pending[f];
        const std::size_t offset = pending.texels.size();
        g.uploadRound = Fonts.uploadRound[f];
        g.pendingRect = pending.rects.size();
        pending.rects.push_back({g.atlasX, g.atlasY, g.w, g.h, offset});
        pending.texels.resize(offset + static_cast<std::size_t>(g.w) * g.h * 4);
        for (int y = 0; y < g.h; ++y) {
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < g.w; ++x) {
                std::uint8_t* d = &pending.texels[offset + (static_cast<std::size_t>(y) * g.w + x) * 4];
                d[0] = d[1] = d[2] = 255;
                d[3] = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : src[x];
            }
        }
        Fonts.shelf[f].Take(g.w, g.h);
    }
    return &cache.emplace(cp, g).first->second;
}

// The atlas gets the glyphs placed in it since it was last drawn from.
void UploadPendingGlyphs(int f) {
    PendingGlyphs& pending = Fonts.pending[f];
    if (pending.rects.empty()) return;
    if (Fonts.atlas[f] && kit_internal::GlReady()) {
        if (Fonts.drawnThisFrame[f]) ++Text.atlasWaits;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, Fonts.atlas[f]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const PendingGlyphs::Rect& r : pending.rects)
            glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_BGRA, GL_UNSIGNED_BYTE, &pending.texels[r.offset]);
    }
    pending.rects.clear();
    pending.texels.clear();
    ++Fonts.uploadRound[f];
}

bool Uploaded(int f, const Glyph& g) {
    return g.uploadRound != Fonts.uploadRound[f] || g.pendingRect >= Fonts.pending[f].rects.size();
}

void DeleteLatePages(int f) {
    LatePages& late = Fonts.late[f];
    if (!late.textures.empty() && kit_internal::GlReady())
        glDeleteTextures(static_cast<GLsizei>(late.textures.size()), late.textures.data());
    late.textures.clear();
    late.placed.clear();
    late.open = false;
}

// The open page goes up, as it is about to be drawn from; later glyphs take a new one.
void CloseLatePage(int f) {
    LatePages& late = Fonts.late[f];
    if (!late.open) return;
    late.open = false;
    glActiveTexture(GL_TEXTURE0);
    kit_internal::DefineBgraTexture(late.textures.back(), late.pageW, late.pageH, late.texels.data());
}

// Where the pending glyph `g` of code point cp draws from for the rest of the frame.
const LatePages::Place* PlaceLate(int f, char32_t cp, const Glyph& g) {
    LatePages& late = Fonts.late[f];
    if (auto it = late.placed.find(cp); it != late.placed.end()) return &it->second;
    if (!late.open || !late.shelf.Fits(g.w, g.h, late.pageW, late.pageH)) {
        CloseLatePage(f);   // a full page no queued quad uses yet goes up as it is
        GLuint texture = 0;
        glGenTextures(1, &texture);
        if (!texture) return nullptr;
        late.textures.push_back(texture);
        late.open = true;
        late.pageW = std::max(kLatePageSize, g.w + 2);
        late.pageH = std::max(kLatePageSize, g.h + 2);
        late.shelf = {};
        late.texels.assign(static_cast<std::size_t>(late.pageW) * late.pageH * 4, 0);
    }
    const PendingGlyphs& pending = Fonts.pending[f];
    const std::uint8_t* src = &pending.texels[pending.rects[g.pendingRect].offset];
    for (int y = 0; y < g.h; ++y)
        std::copy_n(src + static_cast<std::size_t>(y) * g.w * 4, static_cast<std::size_t>(g.w) * 4,
                    &late.texels[(static_cast<std::size_t>(late.shelf.y + y) * late.pageW + late.shelf.x) * 4]);
    const LatePages::Place place{late.textures.back(), late.shelf.x, late.shelf.y, late.pageW, late.pageH};
    late.shelf.Take(g.w, g.h);
    return &late.placed.emplace(cp, place).first->second;
}

// Next code point of UTF-8 text; bad bytes give U+FFFD and advance one byte.
char32_t NextCodePoint(const char*& p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    auto cont = [](const char* q) { return (static_cast<unsigned char>(*q) & 0xC0) == 0x80; };
    if (c < 0x80) {
        ++p;
        return c;
    }
    if ((c >> 5) == 6 && cont(p + 1)) {
        char32_t cp = ((c & 0x1Fu) << 6) | (p[1] & 0x3Fu);
        p += 2;
        return cp;
    }
    if ((c >> 4) == 14 && cont(p + 1) && cont(p + 2)) {
        char32_t cp = ((c & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        p += 3;
        return cp;
    }
    if ((c >> 3) == 30 && cont(p + 1) && cont(p + 2) && cont(p + 3)) {
        char32_t cp = ((c & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
        p += 4;
        return cp;
    }
    ++p;
    return 0xFFFD;
}

int SjisUnits(char32_t cp) { return (cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F)) ? 1 : 2; }

// A face with Japanese glyphs: fontconfig's choice, else the installed IPA Gothic file opened by
// its path. With neither, nullptr, and the first time one line on standard error says why
// text stays blank.
FT_Face OpenFace(FT_Library lib, const char* family) {
    FT_Face face = nullptr;
    const std::string found = FontSources.useFontconfig ? FindFontFile(family) : std::string();
    if (!found.empty() && FT_New_Face(lib, found.c_str(), 0, &face) == 0) return face;
    face = nullptr;
    if (FT_New_Face(lib, FontSources.fallbackFile.c_str(), 0, &face) == 0) return face;
    if (!FontSources.lackSaid) {
        FontSources.lackSaid = true;
        std::fprintf(stderr, "no font with Japanese characters was found (not even %s): text is not drawn\n",
                     FontSources.fallbackFile.c_str());
    }
    return nullptr;
}

int MakeFont(const char* face, int size, int thickness, int halfAdvance) {
    FT_Library lib = Library();
    if (!lib) return -1;
    int slot = -1;
    for (int i = 0; i < FontArrays::kCount && slot < 0; ++i) {
        if (!Fonts.used[i]) slot = i;
    }
    if (slot < 0) return -1;
    FT_Face ftFace = OpenFace(lib, face);
    if (!ftFace) return -1;
    if (FT_Set_Pixel_Sizes(ftFace, 0, static_cast<FT_UInt>(size)) != 0) {
        FT_Done_Face(ftFace);
        return -1;
    }
    Fonts.used[slot] = true;
    Fonts.face[slot] = ftFace;
    Fonts.size[slot] = size;
    Fonts.halfAdvance[slot] = halfAdvance;
    Fonts.bold[slot] = thickness >= 7;
    Fonts.atlas[slot] = 0;
    Fonts.glyphs[slot].clear();
    Fonts.drawnThisFrame[slot] = false;
    return slot;
}

void FreeFont(int f) {
    if (Fonts.face[f]) FT_Done_Face(Fonts.face[f]);
    if (Fonts.atlas[f] && kit_internal::GlReady()) glDeleteTextures(1, &Fonts.atlas[f]);
    DeleteLatePages(f);
    Fonts.used[f] = false;
    Fonts.face[f] = nullptr;
    Fonts.atlas[f] = 0;
    Fonts.glyphs[f].clear();
    Fonts.pending[f] = {};
}

bool LiveFont(int f) { return f >= 0 && f < FontArrays::kCount && Fonts.used[f]; }

int DefaultFont() {
    if (!Text.defaultTried) {
        Text.defaultTried = true;
        Text.defaultFont = MakeFont(nullptr, kDefaultSize, kDefaultThickness, kDefaultHalfAdvance);
    }
    return Text.defaultFont;
}

int Draw(int x, int y, const char* text, std::uint32_t color, int f) {
    if (!text || !LiveFont(f) || !kit_internal::GlReady() || !EnsureAtlas(f)) return -1;
    FT_Face face = Fonts.face[f];
    int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    int unit = Fonts.halfAdvance[f];
    std::uint32_t tint = kit_internal::BlendTint(color);
    int penX = x, baseline = y + ascender;
    const char* p = text;
    while (*p) {
        char32_t cp = NextCodePoint(p);
        if (cp == '\n') {
            penX = x;
            baseline += lineHeight;
            continue;
        }
        int cell = SjisUnits(cp) * unit;
        const Glyph* g = cp == ' ' || cp == U'\u3000' ? nullptr : GetGlyph(f, cp);
        if (g && g->w > 0) {
            // Each glyph sits centred in its cell of Shift-JIS width.
            int gx = penX + (cell - g->advance) / 2 + g->left;
            int gy = baseline - g->top;
            GLuint texture = Fonts.atlas[f];
            int tx = g->atlasX, ty = g->atlasY;
            float pageW = kAtlasSize, pageH = kAtlasSize;
            if (Fonts.drawnThisFrame[f] && !Uploaded(f, *g)) {
                if (const LatePages::Place* late = PlaceLate(f, cp, *g)) {
                    texture = late->texture;
                    tx = late->x;
                    ty = late->y;
                    pageW = static_cast<float>(late->pageW);
                    pageH = static_cast<float>(late->pageH);
                }
            }
            kit_internal::Quad2D q{};
            float x0 = static_cast<float>(gx), y0 = static_cast<float>(gy);
            float x1 = x0 + g->w, y1 = y0 + g->h;
            float u0 = static_cast<float>(tx) / pageW, v0 = static_cast<float>(ty) / pageH;
            float u1 = static_cast<float>(tx + g->w) / pageW, v1 = static_cast<float>(ty + g->h) / pageH;
            q.x[0] = x0; q.y[0] = y0; q.u[0] = u0; q.v[0] = v0;
            q.x[1] = x1; q.y[1] = y0; q.u[1] = u1; q.v[1] = v0;
            q.x[2] = x1; q.y[2] = y1; q.u[2] = u1; q.v[2] = v1;
            q.x[3] = x0; q.y[3] = y1; q.u[3] = u0; q.v[3] = v1;
            q.argb = tint;
            kit_internal::QueueQuad(texture, kit_internal::QuadFill::Transparent, q);
        }
        penX += cell;
    }
    return 0;
}

}  // namespace

void kit_internal::BeforeDrawingWith(GLuint texture) {
    if (texture == 0) return;
    for (int f = 0; f < FontArrays::kCount; ++f) {
        if (!Fonts.used[f]) continue;
        LatePages& late = Fonts.late[f];
        if (late.open && late.textures.back() == texture) CloseLatePage(f);
        if (Fonts.atlas[f] != texture) continue;
        // Glyphs still pending once the atlas was drawn from in the frame draw from late pages.
        if (!Fonts.drawnThisFrame[f]) UploadPendingGlyphs(f);
        Fonts.drawnThisFrame[f] = true;
    }
}

void kit_internal::TextFrameEnded() {
    Fonts.drawnThisFrame = {};
    for (int f = 0; f < FontArrays::kCount; ++f) DeleteLatePages(f);
}

int KitTextAtlasWaits() { return Text.atlasWaits; }
int KitTextLatePages() {
    int pages = 0;
    for (const LatePages& late : Fonts.late) pages += static_cast<int>(late.textures.size());
    return pages;
}

void kit_internal::ShutdownText() {
    Flush2D();
    for (int f = 0; f < FontArrays::kCount; ++f) {
        if (Fonts.used[f]) FreeFont(f);
    }
    if (Text.library) FT_Done_FreeType(Text.library);
    if (Text.fontconfigUsed) FcFini();  // fontconfig's caches go with the kit
    Text = {};
}

void KitSetFontSources(bool useFontconfig, const char* fallbackFile) {
    FontSources.useFontconfig = useFontconfig;
    FontSources.fallbackFile = fallbackFile ? fallbackFile : kInstalledGothicFile;
    FontSources.lackSaid = false;
}

int CreateFontToHandle(const char* face, int size, int thickness, int, int, int, int, int) {
    if (size <= 0) size = kDefaultSize;
    size = std::min(size, 256);
    if (thickness < 0) thickness = kDefaultThickness;
    return MakeFont(face, size, thickness, std::max(1, size / 2));
}

int DeleteFontHandle(int font) {
    if (!LiveFont(font) || font == Text.defaultFont) return -1;
    kit_internal::Flush2D();
    FreeFont(font);
    return 0;
}

int DrawText(int x, int y, const char* text, std::uint32_t color, std::uint32_t) {
    return Draw(x, y, text, color, DefaultFont());
}

int DrawTextWithFont(int x, int y, const char* text, std::uint32_t color, int font, std::uint32_t) {
    return Draw(x, y, text, color, font);
}

int DrawFormattedText(int x, int y, std::uint32_t color, const char* format, ...) {
    if (!format) return -1;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return Draw(x, y, buffer, color, DefaultFont());
}

int DrawFormattedTextWithFont(int x, int y, std::uint32_t color, int font, const char* format, ...) {
    if (!format) return -1;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return Draw(x, y, buffer, color, font);
}

int GetFontHalfAdvance(int font) {
    if (font < 0) return kDefaultHalfAdvance;
    return LiveFont(font) ? Fonts.halfAdvance[font] : kDefaultHalfAdvance;
}

int GetFontSize(int font) {
    if (font < 0) return kDefaultSize;
    return LiveFont(font) ? Fonts.size[font] : kDefaultSize;
}

int GetTextWidth(const char* text, int font) {
    if (!text) return 0;
    return SjisByteLength(text) * GetFontHalfAdvance(font);
}
