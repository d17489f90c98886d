#pragma once
// The picture files of the UI: start-up pictures in load order, portrait sets, menu pictures,
// backgrounds, and the fog presets' background colours.
#include <array>
#include <cstdint>

// One start-up picture: a whole picture into *handles (count 0), or a sheet cut into count
// cells of cellW x cellH, `columns` per row, into handles[0 .. count-1].
struct StartupImageRow {
    const char* path;
    int* handles;
    int count;
    int columns;
    int rows;
    int cellW;
    int cellH;
};
extern const std::array<StartupImageRow, 34> StartupImageTable;
// Loaded after the table as a memory image and a drawable picture made from it (UI sprite 77).
inline constexpr const char* kSeaPicturePath = ".\\efect\\umizu0.png";
// Loaded with the frame drawing's pictures at the end of the start-up: the fireflies, the mouse
// cursor (with the field map's pointer and the backlog's speaker icons) and the sparks.
inline constexpr const char* kFireflyPicturePath = ".\\efect\\hotalu2.png";
inline constexpr const char* kCursorPicturePath = ".\\menu\\m_casol.png";
inline constexpr const char* kSparkPicturePath = ".\\efect\\hibana.png";

// The three files (picture 1, b, c) of portrait sets 1 to 3.
extern const std::array<std::array<const char*, 3>, 3> PortraitSetFiles;

struct PictureNameRow {
    std::int32_t id;
    const char* path;
};
// Menu pictures by PortraitId.
extern const std::array<PictureNameRow, 11> MenuPictureTable;
// Full-screen backgrounds by BackgroundImageId.
extern const std::array<PictureNameRow, 15> BackgroundTable;

// Background fill colours by FogPresetId.
struct FogFillRow {
    std::int32_t preset;
    std::uint8_t r, g, b;
};
extern const std::array<FogFillRow, 8> FogFillTable;
