// Memory images: PNG saving and loading, screen captures.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/kit.h"
#include "platform/kit_test.h"
#include "support/temp_folder.h"

namespace {

// Checks in-memory images through the kit's integer handles: pixels set and read, PNG files
// written and loaded back, screen areas captured, and images turned into drawable ones. Colours
// read back are packed as alpha, red, green, blue from the top byte down. Every test starts with
// no images and a game folder of its own, so paths such as .\save\a.png land there. The tests that
// draw choose the graphics mode and start the library first, then shut it down themselves.
class SoftImages : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override {
        DeleteAllSoftImages();
        SetGameFolder(folder.path().c_str());
    }
    void TearDown() override {
        DeleteAllSoftImages();
        // TearDown runs before the fixture's members are destroyed, so the kit lets go of the
        // folder while it still exists.
        SetGameFolder(nullptr);
    }
};

TEST_F(SoftImages, PngSavedAndLoadedAgainIsTheSame) {
    int soft = CreateSoftImage(3, 2);
    ASSERT_GE(soft, 0);
    EXPECT_EQ(GetSoftImagePixel(soft, 2, 1), 0xFF000000u);  // starts opaque black
    SetSoftImagePixel(soft, 0, 0, 255, 0, 0, 255);
    SetSoftImagePixel(soft, 1, 0, 1, 2, 3, 255);
    SetSoftImagePixel(soft, 2, 1, 200, 100, 50, 10);        // no alpha channel: stays opaque
    // 42 lies outside zlib's levels 0 to 9 and must still give a good file.
    for (int level : {0, 6, 9, 42}) {
        // This has to come before the folder is made: saving does not create it. Removing the
        // folder at the end of each pass makes the check hold again for the next level.
        ASSERT_EQ(SaveSoftImagePng(".\\save\\svimg01.png", soft, level), -1);  // no folder yet
        std::filesystem::create_directories(folder.path() / "save");
        ASSERT_EQ(SaveSoftImagePng(".\\save\\svimg01.png", soft, level), 0) << level;
        int back = LoadSoftImageFile(".\\save\\svimg01.png");
        ASSERT_GE(back, 0);
        int w = 0, h = 0;
        GetSoftImageSize(back, &w, &h);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) EXPECT_EQ(GetSoftImagePixel(back, x, y), GetSoftImagePixel(soft, x, y));
        }
        DeleteSoftImage(back);
        std::filesystem::remove_all(folder.path() / "save");
    }
    // 200, 100, 50 are C8, 64, 32 in hex; the alpha of 10 was dropped for FF.
    EXPECT_EQ(GetSoftImagePixel(soft, 2, 1), 0xFFC86432u);
    // Opaque black would read 0xFF000000, so 0 cannot be mistaken for a pixel of this image.
    EXPECT_EQ(GetSoftImagePixel(soft, 3, 0), 0u);  // outside
    EXPECT_EQ(SetSoftImagePixel(soft, -1, 0, 0, 0, 0, 0), -1);
}

// A picture is replaced whole or not at all: a save that cannot finish (here past the largest
// file the process may write) keeps the earlier picture byte for byte and leaves no part of the
// new one, and a link planted in its place is replaced, not written through.
TEST_F(SoftImages, APictureIsReplacedWholeOrNotAtAll) {
    const int soft = CreateSoftImage(120, 90);
    ASSERT_GE(soft, 0);
    const auto picture = folder.write("save/svimg01.png", "the earlier picture");
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    rlimit small = kept;
    small.rlim_cur = 1000;  // far short of a stored 120 x 90 picture
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with an error the save can report.
    const auto keptSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Level 0 stores without compressing. A blank picture squeezed at a higher level could slip
    // under 1000 bytes and the save would succeed.
    const int cut = SaveSoftImagePng(".\\save\\svimg01.png", soft, 0);
    // Only the soft limit was lowered, so it can be raised again without privileges.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &kept), 0);
    std::signal(SIGXFSZ, keptSignal);
    EXPECT_EQ(cut, -1);
    std::ifstream in(picture, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the earlier picture");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "save/svimg01.tmp"));

    const auto victim = folder.write("victim.txt", "precious");
    std::filesystem::remove(picture);
    std::filesystem::create_symlink(victim, picture);
    ASSERT_EQ(SaveSoftImagePng(".\\save\\svimg01.png", soft, 0), 0);
    // symlink_status looks at the path itself. Following a surviving link would find victim.txt,
    // also a regular file, and prove nothing.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(picture)));
    // Still the 8 bytes of "precious".
    EXPECT_EQ(std::filesystem::file_size(victim), 8u);
    const int back = LoadSoftImageFile(".\\save\\svimg01.png");
    EXPECT_GE(back, 0);
    DeleteSoftImage(back);
}

TEST_F(SoftImages, AnImageWithAlphaKeepsItThroughAPngAndDrawsBlended) {
    int soft = CreateSoftImageWithAlpha(4, 1);
    ASSERT_GE(soft, 0);
    EXPECT_EQ(GetSoftImagePixel(soft, 0, 0), 0x00000000u);  // starts transparent
    SetSoftImagePixel(soft, 1, 0, 255, 255, 255, 255);
    SetSoftImagePixel(soft, 2, 0, 200, 100, 50, 128);
    std::filesystem::create_directories(folder.path() / "save");
    ASSERT_EQ(SaveSoftImagePng(".\\save\\a.png", soft, 6), 0);
    const int back = LoadSoftImageFile(".\\save\\a.png");
    ASSERT_GE(back, 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(GetSoftImagePixel(back, x, 0), GetSoftImagePixel(soft, x, 0)) << x;
    // Alpha 128 is the leading 80, and the colour comes back as it was set, not scaled by its
    // alpha.
    EXPECT_EQ(GetSoftImagePixel(back, 2, 0), 0x80C86432u);
    // Drawn with transparency over red: the clear pixel leaves red, the half one mixes.
    SetGraphicsMode(800, 600, 32, 60);
    // The image calls above worked without the library running; drawing and reading the screen
    // follow its start.
    ASSERT_EQ(InitializeLibrary(), 0);
    const int image = LoadImageFile(".\\save\\a.png");
    ASSERT_GE(image, 0);
    SetDrawScreen(BackBufferScreen);
    DrawRectangle(0, 0, 8, 8, GetColorCode(255, 0, 0), 1);
    DrawImage(0, 0, image, 1);
    EXPECT_EQ(KitReadScreenPixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(KitReadScreenPixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
    const std::uint32_t half = KitReadScreenPixel(2, 0);
    // Red is 200 * 128/255 + 255 * 127/255, about 227.4; green has nothing beneath it, so 100 *
    // 128/255 gives about 50.2. The margin of 3 allows for rounding.
    EXPECT_NEAR(static_cast<int>((half >> 16) & 255), 228, 3);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 255), 50, 3);
    ShutdownLibrary();
    EXPECT_EQ(CreateSoftImageWithAlpha(0, 1), -1);
}

TEST_F(SoftImages, BadHandlesAndSizesDoNothing) {
    EXPECT_EQ(CreateSoftImage(0, 5), -1);
    EXPECT_EQ(CreateSoftImage(5, -1), -1);
    EXPECT_EQ(SaveSoftImagePng(".\\x.png", -1, 0), -1);
    EXPECT_EQ(CaptureScreenToSoftImage(0, 0, 10, 10, -1), -1);
    EXPECT_EQ(CreateImageFromSoftImage(-1), -1);
    int soft = CreateSoftImage(2, 2);
    EXPECT_EQ(DeleteSoftImage(soft), 0);
    EXPECT_EQ(DeleteSoftImage(soft), -1);
    EXPECT_EQ(GetSoftImagePixel(soft, 0, 0), 0u);
    // The game folder itself exists, so a file could have been made here; the bad handle must fail
    // without leaving one.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.png"));
}

TEST_F(SoftImages, CaptureOfTheDrawScreenSavesAndDrawsBack) {
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    ASSERT_EQ(InitializeLibrary(), 0);
    SetDrawScreen(BackBufferScreen);
    SetBlendMode(BlendNone, 255);
    SetBackgroundColor(0, 0, 80);
    ClearDrawScreen();
    // The right and bottom edges are left out: columns 10 and 11 are filled, and column 12 still
    // shows the background.
    DrawRectangle(10, 20, 12, 22, GetColorCode(255, 128, 0), 1);

    int shot = CreateSoftImage(800, 600);
    ASSERT_EQ(CaptureScreenToSoftImage(0, 0, 800, 600, shot), 0);
    EXPECT_EQ(GetSoftImagePixel(shot, 10, 20), 0xFFFF8000u);
    EXPECT_EQ(GetSoftImagePixel(shot, 12, 20), 0xFF000050u);
    int thumb = CreateSoftImage(4, 4);  // a smaller image takes the top left part
    // Starting at (9, 19) puts screen pixel (10, 20), the rectangle's corner, at (1, 1) and plain
    // background at (0, 0).
    ASSERT_EQ(CaptureScreenToSoftImage(9, 19, 800, 600, thumb), 0);
    EXPECT_EQ(GetSoftImagePixel(thumb, 1, 1), 0xFFFF8000u);
    EXPECT_EQ(GetSoftImagePixel(thumb, 0, 0), 0xFF000050u);

    ASSERT_EQ(SaveSoftImagePng(".\\shot.png", shot, 0), 0);
    int image = LoadImageFile(".\\shot.png");
    ASSERT_GE(image, 0);
    // With the screen cleared to black, the blue 0x50 read at (300, 300) can only come from the
    // loaded picture.
    SetBackgroundColor(0, 0, 0);
    ClearDrawScreen();
    DrawImage(0, 0, image, 0);
    EXPECT_EQ(KitReadScreenPixel(11, 21) & 0xFFFFFF, 0xFF8000u);
    EXPECT_EQ(KitReadScreenPixel(300, 300) & 0xFFFFFF, 0x000050u);
    int fromSoft = CreateImageFromSoftImage(thumb);
    ASSERT_GE(fromSoft, 0);
    DrawImage(500, 500, fromSoft, 0);
    EXPECT_EQ(KitReadScreenPixel(501, 501) & 0xFFFFFF, 0xFF8000u);
    ShutdownLibrary();
    // TearDown does not reset the background colour, so it is put back to black here.
    SetBackgroundColor(0, 0, 0);
}

}  // namespace
