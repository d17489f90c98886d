// Loading PNG and BMP pictures and drawing them, read back from the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_test.h"
#include "platform/sdl_allocation_watch.h"
#include "support/temp_folder.h"

namespace {

// 4 x 2 RGBA: red, green, blue, white / transparent, yellow at alpha 128, red, green.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7f, 0xa8, 0x7d, 0x63, 0x00,
    0x00, 0x00, 0x19, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x19,
    0xfe, 0x83, 0x01, 0x03, 0x08, 0x00, 0xa9, 0x06, 0x98, 0x04, 0x00, 0x1b, 0x99, 0x10, 0x71, 0x12, 0x9d,
    0x84, 0x8a, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00, kGrey = 0x323232;

std::string PngBytes() { return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng); }

// A 24-bit bottom-up BMP, 2 x 2: top row black, magenta; bottom row cyan, white.
std::string BmpBytes() {
    auto u32 = [](std::string& s, std::uint32_t v) { for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 255)); };
    auto u16 = [](std::string& s, std::uint16_t v) { s.push_back(char(v & 255)); s.push_back(char(v >> 8)); };
    std::string s = "BM";
    u32(s, 54 + 16); u32(s, 0); u32(s, 54);
    u32(s, 40); u32(s, 2); u32(s, 2); u16(s, 1); u16(s, 24); u32(s, 0); u32(s, 16);
    u32(s, 2835); u32(s, 2835); u32(s, 0); u32(s, 0);
    const unsigned char rows[2][8] = {{255, 255, 0, 255, 255, 255, 0, 0},   // bottom: cyan, white (BGR)
                                      {0, 0, 0, 255, 0, 255, 0, 0}};        // top: black, magenta
    for (auto& r : rows) s.append(reinterpret_cast<const char*>(r), 8);
    return s;
}

// A BMP whose header claims width x height at `bits` per pixel (an info header, uncompressed),
// followed by `pixelBytes` bytes of pixel rows (what the file really holds).
std::string ClaimingBmp(std::int32_t width, std::int32_t height, std::uint16_t bits, std::size_t pixelBytes) {
    auto u32 = [](std::string& s, std::uint32_t v) { for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 255)); };
    auto u16 = [](std::string& s, std::uint16_t v) { s.push_back(char(v & 255)); s.push_back(char(v >> 8)); };
    std::string s = "BM";
    u32(s, static_cast<std::uint32_t>(54 + pixelBytes)); u32(s, 0); u32(s, 54);
    u32(s, 40); u32(s, static_cast<std::uint32_t>(width)); u32(s, static_cast<std::uint32_t>(height));
    u16(s, 1); u16(s, bits); u32(s, 0); u32(s, 0);
    u32(s, 2835); u32(s, 2835); u32(s, 0); u32(s, 0);
    s.append(pixelBytes, '\x40');
    return s;
}

// A w x h opaque grey PNG, written with stored (uncompressed) deflate blocks.
std::string BlankPng(std::uint32_t w, std::uint32_t h) {
    auto be32 = [](std::string& s, std::uint32_t v) { for (int i = 3; i >= 0; --i) s.push_back(char((v >> (8 * i)) & 255)); };
    auto crc = [](const std::string& bytes) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (unsigned char b : bytes) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<std::uint32_t>(data.size()));
        const std::string body = std::string(type, 4) + data;
        out += body;
        be32(out, crc(body));
    };
    std::string raw;
    for (std::uint32_t y = 0; y < h; ++y) {
        raw.push_back('\0');  // no filter
        raw.append(static_cast<std::size_t>(w) * 4, '\x80');
    }
    std::string z = "\x78\x01";
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + n >= raw.size() ? '\x01' : '\x00');
        z.push_back(char(n & 255)); z.push_back(char(n >> 8));
        z.push_back(char(~n & 255)); z.push_back(char((~n >> 8) & 255));
        z.append(raw, at, n);
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) { a = (a + c) % 65521; b = (b + a) % 65521; }
    be32(z, (b << 16) | a);
    std::string ihdr;
    be32(ihdr, w); be32(ihdr, h);
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

class Images : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override {
        SetGraphicsMode(800, 600, 32, 60);
        SetWindowedMode(1);
        ASSERT_EQ(InitializeLibrary(), 0);
        SetGameFolder(folder.path().c_str());
        SetDrawScreen(BackBufferScreen);
        SetBlendMode(BlendNone, 255);
        SetCreateDrawableImages(0);
        SetBackgroundColor(50, 50, 50);
        ClearDrawScreen();
        folder.write("Menu/Sheet.PNG", PngBytes());
        folder.write("efect/fudaefc.bmp", BmpBytes());
    }
    void TearDown() override {
        ShutdownLibrary();
        SetGameFolder(nullptr);
        SetBackgroundColor(0, 0, 0);
    }
    static std::uint32_t Px(int x, int y) { return KitReadScreenPixel(x, y) & 0xFFFFFF; }
    static void ExpectNear(std::uint32_t got, std::uint32_t want, int tolerance = 2) {
        for (int shift : {16, 8, 0}) {
            int g = (got >> shift) & 255, w = (want >> shift) & 255;
            EXPECT_LE(std::abs(g - w), tolerance) << std::hex << "got " << got << " want " << want;
        }
    }
};

TEST_F(Images, PngDrawsWholeWithItsTransparencyOrOpaque) {
    int h = LoadImageFile(".\\menu\\sheet.png");  // found ignoring letter case
    ASSERT_GE(h, 0);
    int w = 0, hh = 0;
    EXPECT_EQ(GetImageSize(h, &w, &hh), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(hh, 2);

    DrawImage(10, 20, h, 1);
    EXPECT_EQ(Px(10, 20), kRed);
    EXPECT_EQ(Px(11, 20), kGreen);
    EXPECT_EQ(Px(12, 20), kBlue);
    EXPECT_EQ(Px(13, 20), kWhite);
    EXPECT_EQ(Px(10, 21), kGrey);                // fully transparent
    ExpectNear(Px(11, 21), 0x999919);            // yellow at 128 over grey
    EXPECT_EQ(Px(14, 20), kGrey);                // nothing beyond the picture
    EXPECT_EQ(Px(10, 22), kGrey);

    DrawImage(30, 20, h, 0);
    EXPECT_EQ(Px(30, 21), 0x000000u);            // opaque: its black shows
    EXPECT_EQ(Px(31, 21), kYellow);
}

TEST_F(Images, RegionMirroredStretchedAndRotated) {
    int h = LoadImageFile(".\\Menu\\Sheet.PNG");
    ASSERT_GE(h, 0);
    DrawImageRegion(100, 100, 1, 0, 2, 2, h, 0);
    EXPECT_EQ(Px(100, 100), kGreen);
    EXPECT_EQ(Px(101, 100), kBlue);
    EXPECT_EQ(Px(101, 101), kRed);
    EXPECT_EQ(Px(102, 100), kGrey);

    DrawImageRegion(120, 100, 1, 0, 2, 2, h, 0, 1);  // mirrored
    EXPECT_EQ(Px(120, 100), kBlue);
    EXPECT_EQ(Px(121, 100), kGreen);
    EXPECT_EQ(Px(120, 101), kRed);

    DrawImageStretched(200, 200, 208, 204, h, 0);  // twice the size, edges exclusive
    EXPECT_EQ(Px(200, 200), kRed);
    EXPECT_EQ(Px(201, 201), kRed);
    EXPECT_EQ(Px(202, 200), kGreen);
    EXPECT_EQ(Px(207, 201), kWhite);
    EXPECT_EQ(Px(207, 203), kGreen);
    EXPECT_EQ(Px(208, 200), kGrey);
    EXPECT_EQ(Px(200, 204), kGrey);

    // A quarter turn clockwise about the centre (300, 300): the top row becomes the right column.
    DrawImageRotated(300, 300, 1.0, 3.14159265358979 / 2, h, 0);
    EXPECT_EQ(Px(300, 298), kRed);
    EXPECT_EQ(Px(300, 301), kWhite);
    EXPECT_EQ(Px(299, 299), kYellow);
    EXPECT_EQ(Px(299, 298), 0x000000u);
    EXPECT_EQ(Px(301, 299), kGrey);
    EXPECT_EQ(Px(298, 300), kGrey);

    DrawImageRotated(400, 400, 2.0, 0.0, h, 1);  // scaled about its centre
    EXPECT_EQ(Px(396, 398), kRed);
    EXPECT_EQ(Px(403, 399), kWhite);
    EXPECT_EQ(Px(404, 398), kGrey);
}

TEST_F(Images, AlphaBlendAtNOutOf255AndOff) {
    int h = LoadImageFile(".\\menu\\sheet.png");
    ASSERT_GE(h, 0);
    SetBlendMode(BlendAlpha, 128);
    DrawRectangle(0, 0, 10, 10, GetColorCode(255, 255, 255), 1);
    ExpectNear(Px(5, 5), 0x999999);       // 255 * 128/255 + 50 * 127/255
    DrawImage(20, 0, h, 1);
    ExpectNear(Px(20, 0), 0x991919);
    ExpectNear(Px(21, 1), 0x666625);      // the picture's own alpha multiplies in: 0.25
    SetBlendMode(BlendAlpha, 0);
    DrawRectangle(40, 0, 50, 10, GetColorCode(255, 0, 0), 1);
    EXPECT_EQ(Px(45, 5), kGrey);
    SetBlendMode(BlendNone, 0);           // off: the parameter does not matter
    DrawRectangle(60, 0, 70, 10, GetColorCode(255, 0, 0), 1);
    EXPECT_EQ(Px(65, 5), kRed);
}

TEST_F(Images, RectangleRightAndBottomEdgesAreExclusive) {
    DrawRectangle(10, 10, 20, 15, GetColorCode(0, 0, 255), 1);
    EXPECT_EQ(Px(10, 10), kBlue);
    EXPECT_EQ(Px(19, 14), kBlue);
    EXPECT_EQ(Px(20, 10), kGrey);
    EXPECT_EQ(Px(10, 15), kGrey);
    EXPECT_EQ(Px(9, 10), kGrey);

    DrawRectangle(30, 30, 40, 40, GetColorCode(0, 255, 0), 0);  // outline
    for (auto [x, y] : {std::pair{30, 30}, {39, 30}, {30, 39}, {39, 39}, {35, 30}, {30, 35}, {39, 35}, {35, 39}}) {
        EXPECT_EQ(Px(x, y), kGreen) << x << "," << y;
    }
    EXPECT_EQ(Px(35, 35), kGrey);
    EXPECT_EQ(Px(40, 35), kGrey);
    EXPECT_EQ(Px(35, 40), kGrey);

    DrawRectangle(50, 50, 50, 60, GetColorCode(255, 0, 0), 1);  // empty
    EXPECT_EQ(Px(50, 50), kGrey);
}

// Filled rectangles drawn one after another, overlapping and past the edges, leave exactly
// their colours in the order drawn, on the back buffer and in a drawable image.
TEST_F(Images, OpaqueRectanglesLeaveTheirExactColoursInOrder) {
    struct Rect {
        int x1, y1, x2, y2, r, g, b;
    };
    const Rect rects[] = {
        {-30, -20, 120, 90, 13, 200, 77},     // past the top left corner
        {100, 60, 300, 200, 254, 1, 128},     // over the first one
        {250, 150, 260, 151, 7, 7, 250},      // one row
        {700, 550, 900, 700, 129, 64, 32},    // past the bottom right corner
        {400, 0, 401, 600, 255, 255, 1},      // one column, top to bottom
        {-10, 300, 810, 310, 90, 91, 92},     // across the whole width
    };
    auto expected = [&](int w, int h) {
        std::vector<std::uint32_t> want(static_cast<std::size_t>(w) * h, kGrey);
        for (const Rect& r : rects)
            for (int y = std::max(0, r.y1); y < std::min(h, r.y2); ++y)
                for (int x = std::max(0, r.x1); x < std::min(w, r.x2); ++x)
                    want[static_cast<std::size_t>(y) * w + x] = (r.r << 16) | (r.g << 8) | r.b;
        return want;
    };
    auto drawAll = [&]() {
        for (const Rect& r : rects) DrawRectangle(r.x1, r.y1, r.x2, r.y2, GetColorCode(r.r, r.g, r.b), 1);
    };
    auto differing = [](const std::vector<std::uint32_t>& got, const std::vector<std::uint32_t>& want) {
        int n = 0;
        for (std::size_t p = 0; p < want.size(); ++p) n += (got[p] & 0xFFFFFF) != want[p] ? 1 : 0;
        return n;
    };
    std::vector<std::uint32_t> screen(800 * 600);
    for (int mode : {BlendNone, BlendAlpha}) {
        SetBlendMode(mode, 255);
        ClearDrawScreen();
        drawAll();
        KitReadScreen(screen.data());
        EXPECT_EQ(differing(screen, expected(800, 600)), 0) << "blend mode " << mode;
    }
    SetBlendMode(BlendNone, 255);

    // In a drawable image of 300 x 200, shown at the top left of the back buffer.
    SetCreateDrawableImages(1);
    const int image = MakeImage(300, 200);
    SetCreateDrawableImages(0);
    ASSERT_GE(image, 0);
    ASSERT_EQ(SetDrawScreen(image), 0);
    ClearDrawScreen();
    drawAll();
    SetDrawScreen(BackBufferScreen);
    ClearDrawScreen();
    DrawImage(0, 0, image, 0);
    KitReadScreen(screen.data());
    const std::vector<std::uint32_t> inImage = expected(300, 200);
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) wrong += (screen[y * 800 + x] & 0xFFFFFF) != inImage[y * 300 + x] ? 1 : 0;
    EXPECT_EQ(wrong, 0);
}

TEST_F(Images, BmpLoadsWithBlackAsItsTransparentColour) {
    int h = LoadImageFile(".\\efect\\fudaefc.bmp");
    ASSERT_GE(h, 0);
    DrawImage(0, 0, h, 1);
    EXPECT_EQ(Px(0, 0), kGrey);        // black is transparent
    EXPECT_EQ(Px(1, 0), 0xFF00FFu);
    EXPECT_EQ(Px(0, 1), 0x00FFFFu);
    EXPECT_EQ(Px(1, 1), kWhite);
    DrawImage(10, 0, h, 0);
    EXPECT_EQ(Px(10, 0), 0x000000u);
}

TEST_F(Images, DividedSheetGivesCellsRowByRow) {
    int cells[4] = {7, 7, 7, 7};
    ASSERT_EQ(LoadImageFileDivided(".\\menu\\sheet.png", 4, 2, 2, 2, 1, cells), 0);
    const std::uint32_t firstPixel[4] = {kRed, kBlue, kGrey, kRed};
    for (int i = 0; i < 4; ++i) {
        ASSERT_GE(cells[i], 0);
        DrawImage(10 * i, 50, cells[i], 1);
        EXPECT_EQ(Px(10 * i, 50), firstPixel[i]) << "cell " << i;
        EXPECT_EQ(Px(10 * i + 2, 50), kGrey);
    }
    // Deleting one cell leaves its neighbours (which share the sheet) drawable.
    EXPECT_EQ(DeleteImage(cells[0]), 0);
    EXPECT_EQ(DrawImage(0, 60, cells[0], 1), -1);
    DrawImage(0, 60, cells[1], 1);
    EXPECT_EQ(Px(0, 60), kBlue);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(DeleteImage(cells[i]), 0);

    // Cells that do not fit the picture: nothing is loaded.
    int tooWide[2] = {7, 7};
    EXPECT_EQ(LoadImageFileDivided(".\\menu\\sheet.png", 2, 2, 1, 3, 1, tooWide), -1);
    EXPECT_EQ(tooWide[0], -1);
    EXPECT_EQ(tooWide[1], -1);
}

TEST_F(Images, MissingCorruptOrTruncatedPicturesGiveMinusOne) {
    std::string png = PngBytes();
    std::string badCrc = png;
    badCrc[45] = static_cast<char>(badCrc[45] ^ 0x55);  // inside the compressed data
    std::string bmp = BmpBytes();
    const std::pair<const char*, std::string> cases[] = {
        {"truncated.png", png.substr(0, 40)},
        {"halfdata.png", png.substr(0, 60)},
        {"badcrc.png", badCrc},
        {"garbage.png", std::string(300, 'x')},
        {"empty.png", ""},
        {"truncated.bmp", bmp.substr(0, 30)},
        {"shortpixels.bmp", bmp.substr(0, 58)},
    };
    for (const auto& [name, bytes] : cases) {
        folder.write(name, bytes);
        std::string path = std::string(".\\") + name;
        EXPECT_EQ(LoadImageFile(path.c_str()), -1) << name;
        EXPECT_EQ(LoadSoftImageFile(path.c_str()), -1) << name;
        int cells[2] = {5, 5};
        EXPECT_EQ(LoadImageFileDivided(path.c_str(), 2, 2, 1, 1, 1, cells), -1) << name;
        EXPECT_EQ(cells[0], -1);
    }
    EXPECT_EQ(LoadImageFile(".\\menu\\missing.png"), -1);
    // Every call given -1 does nothing.
    EXPECT_EQ(DrawImage(0, 0, -1, 1), -1);
    EXPECT_EQ(DrawImageRegion(0, 0, 0, 0, 4, 4, -1, 1), -1);
    EXPECT_EQ(DrawImageStretched(0, 0, 10, 10, -1, 1), -1);
    EXPECT_EQ(DrawImageRotated(5, 5, 1.0, 0.0, -1, 1), -1);
    EXPECT_EQ(DeleteImage(-1), -1);
    EXPECT_EQ(SetDrawScreen(-1), -1);
    EXPECT_EQ(Px(0, 0), kGrey);
}

TEST_F(Images, PicturesPastTheSizeLimitAreRefusedBeforeTheyAreDecoded) {
    // Within the limit a picture of any shape loads.
    const std::size_t row = (kMaxImageSide * 3 + 3) / 4 * 4;
    folder.write("wide.bmp", ClaimingBmp(kMaxImageSide, 1, 24, row));
    const int wide = LoadImageFile(".\\wide.bmp");
    EXPECT_GE(wide, 0);
    DeleteImage(wide);
    folder.write("wide.png", BlankPng(kMaxImageSide, 1));
    const int widePng = LoadImageFile(".\\wide.png");
    EXPECT_GE(widePng, 0);
    DeleteImage(widePng);
    const struct { const char* name; std::string bytes; } cases[] = {
        // Whole pictures one pixel wider or taller than the limit.
        {"wider.png", BlankPng(kMaxImageSide + 1, 1)},
        {"taller.png", BlankPng(2, kMaxImageSide + 1)},
        {"wider.bmp", ClaimingBmp(kMaxImageSide + 1, 1, 24, row + 4)},
        {"taller.bmp", ClaimingBmp(1, -(kMaxImageSide + 1), 32, std::size_t{4} * (kMaxImageSide + 1))},
        // About 100 bytes that claim 60000 x 60000 (14 GB of pixels) or more pixels than the
        // limit in all, or a modest size whose rows the file does not hold.
        {"huge.bmp", ClaimingBmp(60000, 60000, 32, 46)},
        {"toomany.bmp", ClaimingBmp(kMaxImageSide, kMaxImageSide, 32, 46)},
        {"unheld.bmp", ClaimingBmp(2000, 2000, 24, 46)},
    };
    for (const auto& c : cases) {
        folder.write(c.name, c.bytes);
        const std::string path = std::string(".\\") + c.name;
        SdlAllocationWatch watch;
        EXPECT_EQ(LoadImageFile(path.c_str()), -1) << c.name;
        EXPECT_EQ(LoadSoftImageFile(path.c_str()), -1) << c.name;
        EXPECT_LT(SdlAllocationWatch::LargestRequest(), std::size_t{1} << 20) << c.name;
    }
    // A file larger than any picture, though a whole picture starts it (zeros follow it, sparse
    // where the folder's file system allows), is refused unread.
    const auto vast = folder.write("vast.png", PngBytes());
    std::filesystem::resize_file(vast, std::uintmax_t{kMaxPictureFileBytes} + 1);
    EXPECT_EQ(LoadImageFile(".\\vast.png"), -1);
    EXPECT_EQ(LoadSoftImageFile(".\\vast.png"), -1);
}

// Pictures each within the size limit whose pixels together pass the budget of decoded
// pictures (a budget of the test's own, so that it is small): those that fit load, as images,
// memory images or the cells of a sheet; the others are refused by their headers and noted as
// past the budget, what the loaded ones take stays within it, a small picture that fits still
// loads and draws, and a deleted picture's room takes the next.
TEST_F(Images, PicturesPastTheBudgetOfDecodedPicturesAreRefusedAndTheRestDraw) {
    constexpr std::size_t kEach = std::size_t{512} * 512 * 4;
    KitSetDecodedPictureBudget(4 * kEach + kEach / 2);
    for (int i = 0; i < 8; ++i) folder.write("big/" + std::to_string(i) + ".png", BlankPng(512, 512));
    const auto name = [](int i) { return ".\\big\\" + std::to_string(i) + ".png"; };
    std::vector<int> images;
    for (int i = 0; i < 3; ++i) images.push_back(LoadImageFile(name(i).c_str()));
    const int soft = LoadSoftImageFile(name(3).c_str());
    EXPECT_GE(soft, 0);
    for (int image : images) EXPECT_GE(image, 0);
    EXPECT_EQ(KitDecodedPictureBytes(), 4 * kEach);
    int cells[4] = {};
    EXPECT_EQ(LoadImageFile(name(4).c_str()), -1);
    EXPECT_EQ(LoadSoftImageFile(name(5).c_str()), -1);
    EXPECT_EQ(LoadImageFileDivided(name(6).c_str(), 4, 2, 2, 256, 256, cells), -1);
    EXPECT_EQ(CreateImageFromSoftImage(soft), -1) << "a memory image made into an image is counted too";
    for (int i : {4, 5, 6}) EXPECT_EQ(AssetFailureOf(name(i).c_str()), FileFailure::OverBudget) << name(i);
    EXPECT_LE(KitDecodedPictureBytes(), 4 * kEach + kEach / 2);
    const int small = LoadImageFile(".\\Menu\\Sheet.PNG");
    ASSERT_GE(small, 0) << "a small picture within what is left";
    DrawImage(10, 10, small, 0);
    EXPECT_EQ(Px(10, 10), kRed);
    EXPECT_EQ(DeleteImage(images[0]), 0);
    EXPECT_EQ(LoadImageFileDivided(name(6).c_str(), 4, 2, 2, 256, 256, cells), 0) << "the room a deleted picture left";
    EXPECT_EQ(DeleteSoftImage(soft), 0);
    EXPECT_LE(KitDecodedPictureBytes(), 4 * kEach + kEach / 2);
    DeleteAllImages();
    EXPECT_EQ(KitDecodedPictureBytes(), 0u);
    KitSetDecodedPictureBudget(0);
    ResetMissingAssets();
}

TEST_F(Images, DrawableImageIsATargetAndAnImage) {
    int plain = MakeImage(8, 8);
    ASSERT_GE(plain, 0);
    EXPECT_EQ(SetDrawScreen(plain), -1);  // not made as drawable

    SetCreateDrawableImages(1);
    int screen = MakeImage(50, 40);
    SetCreateDrawableImages(0);
    ASSERT_GE(screen, 0);
    ASSERT_EQ(SetDrawScreen(screen), 0);
    EXPECT_EQ(GetDrawScreen(), screen);
    SetBackgroundColor(0, 255, 0);
    ClearDrawScreen();
    DrawRectangle(0, 0, 10, 10, GetColorCode(255, 0, 0), 1);
    SetDrawScreen(BackBufferScreen);
    EXPECT_EQ(Px(0, 0), kGrey);  // the back buffer was not touched

    DrawImage(100, 100, screen, 0);
    EXPECT_EQ(Px(100, 100), kRed);
    EXPECT_EQ(Px(109, 109), kRed);
    EXPECT_EQ(Px(115, 100), kGreen);
    EXPECT_EQ(Px(149, 139), kGreen);
    EXPECT_EQ(Px(150, 100), kGrey);

    // Deleting the image drawn into puts drawing back on the back buffer.
    SetDrawScreen(screen);
    DeleteImage(screen);
    EXPECT_EQ(GetDrawScreen(), BackBufferScreen);
    DrawRectangle(0, 0, 1, 1, GetColorCode(0, 0, 255), 1);
    EXPECT_EQ(Px(0, 0), kBlue);
}

TEST_F(Images, CopyScreenToImageKeepsWhatWasDrawnSoFar) {
    SetCreateDrawableImages(1);
    int work = MakeImage(800, 600);
    SetCreateDrawableImages(0);
    ASSERT_GE(work, 0);
    DrawRectangle(700, 500, 710, 510, GetColorCode(255, 0, 0), 1);
    ASSERT_EQ(CopyScreenToImage(0, 0, 800, 600, work), 0);
    SetBackgroundColor(0, 0, 0);
    ClearDrawScreen();
    EXPECT_EQ(Px(705, 505), 0u);
    DrawImage(0, 0, work, 0);
    EXPECT_EQ(Px(705, 505), kRed);
    EXPECT_EQ(Px(0, 0), kGrey);
    EXPECT_EQ(Px(711, 505), kGrey);
}

}  // namespace
