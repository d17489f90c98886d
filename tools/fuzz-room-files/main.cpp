// Random-mutation driver for the two room-file readers: writes a full room with the
// editor's writers, then mutates, truncates and re-reads both files for a while.
// Usage: fuzz-room-files [seconds=60] [seed=1]. Run it in the sanitizer build.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/kit_files.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/room_paths.h"

namespace {

// Binary mode returns the bytes exactly as stored. A file that can't be opened gives an empty
// string, not an error.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every value comes from the caller's generator, so adding, removing or reordering a draw changes
// the rest of the room and all the mutations that follow for a given seed.
void FillRoom(std::mt19937& random) {
    ResetRoomData();
    for (int i = 0; i < kBoxVolumeFileSlots; ++i) {
        BoxVolumes.kind[i] = 1 + static_cast<int>(random() % 62);
        // The cast to int comes before the subtraction because the generator's result is unsigned:
        // a draw of 10 gives -30000, and the range is -40000 to 39999.
        BoxVolumes.x1[i] = static_cast<int>(random() % 80000) - 40000;
        BoxVolumes.z2[i] = static_cast<int>(random() % 80000) - 40000;
    }
    for (int i = 0; i < kAreaObjectRows; ++i) {
        AreaObjects.wpp[i] = static_cast<int>(random() % 330);
        AreaObjects.wpx[i] = static_cast<float>(static_cast<int>(random() % 80000) - 40000);
        AreaObjects.wjm[i] = static_cast<int>(random() % 9999);
        for (int k = 0; k < kConditionsPerObject; ++k) {
            AreaObjects.condType[i][k] = static_cast<int>(random() % 62);
            // Both bounds run from -1 to 98 and are drawn separately, so the minimum can be above
            // the maximum.
            AreaObjects.condMin[i][k] = static_cast<int>(random() % 100) - 1;
            AreaObjects.condMax[i][k] = static_cast<int>(random() % 100) - 1;
        }
    }
    for (int i = 0; i < kPlacedPieceSlots; ++i) {
        AddPlacedPiece(1 + static_cast<int>(random() % 60),
                       static_cast<float>(static_cast<int>(random() % 80000) - 40000), 0.0f, 0.0f,
                       static_cast<int>(random() % 360), 0, 0, 500.0f);
    }
    for (int r = 40; r < 80; ++r) {
        for (int c = 40; c < 80; ++c) {
            AreaGridLayers.kind[r][c] = static_cast<std::uint8_t>(random() % 20);
            // Gives 0, 2, 4 or 6, never an odd turn.
            AreaGridLayers.turn[r][c] = static_cast<std::uint8_t>((random() % 4) * 2);
        }
    }
    BlockGridPresent = 1;
    for (int r = 20; r < 40; ++r) {
        for (int c = 20; c < 40; ++c) {
            BlockGridKind[r][c] = static_cast<int>(random() % 40);
            BlockGridHeight[r][c] = static_cast<int>(random() % 10);
        }
    }
}

}  // namespace

// Writes one intact room, keeps both texts in memory, then damages fresh copies of them each
// round, so edits don't pile up from round to round. A failed write of the intact room ends the
// run with 1.
int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u;
    const auto folder = std::filesystem::temp_directory_path() / ("kelvane-fuzz-" + std::to_string(seed));
    std::filesystem::create_directories(folder / "hit");
    std::filesystem::create_directories(folder / "map");
    SetGameFolder(folder.c_str());
    lmap = 1;
    smap = 0;
    std::mt19937 random(seed);
    FillRoom(random);
    if (WriteAreaObjectFile() != 0) return 1;
    BuildAreaFilePath(1, lmap, smap);
    if (WriteAreaGrid() != 0) return 1;
    const auto objectPath = folder / "hit" / "tikei1_0.txt";
    const auto gridPath = folder / "map" / "komono1_0.txt";
    const std::string objectText = ReadAll(objectPath);
    const std::string gridText = ReadAll(gridPath);
    // A character added straight after a \x escape must not be a hex digit, or it becomes part of
    // that escape.
    const std::string alphabet = "kijlfpxyzabcwomshr<>ed*+-0123456789vn}\n\r \x83\x82\x96";

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long rounds = 0;
    // The clock is read only between rounds, so a round that has begun is finished. With 0 seconds
    // no round runs.
    while (std::chrono::steady_clock::now() < end) {
        for (int file = 0; file < 2; ++file) {
            std::string text = file == 0 ? objectText : gridText;
            // One text in four is cut. The + 1 lets the length be anything from 0 to the full
            // size, and avoids a modulo by zero.
            if (random() % 4 == 0) text.resize(random() % (text.size() + 1));
            const int edits = static_cast<int>(random() % 64);
            // A cut or an erase can leave nothing, and the modulo by text.size() below needs at
            // least one byte.
            for (int e = 0; e < edits && !text.empty(); ++e) {
                const std::size_t at = random() % text.size();
                switch (random() % 5) {
                    case 0: text[at] = static_cast<char>(random() % 256); break;
                    case 1: text[at] = alphabet[random() % alphabet.size()]; break;
                    case 2: text.insert(at, std::string(random() % 400, alphabet[random() % alphabet.size()])); break;
                    case 3: text.erase(at, random() % 64); break;
                    // substr returns a copy, clipped at the end of the text, so inserting it into
                    // the same string is well defined.
                    default: text.insert(at, text.substr(random() % text.size(), random() % 500)); break;
                }
            }
            WriteAll(file == 0 ? objectPath : gridPath, text);
        }
        // One round in eight takes any signed byte, so a draw of 28 gives -100; the others take 0
        // or 20.
        MapSize = static_cast<std::int8_t>(random() % 8 == 0 ? static_cast<int>(random() % 256) - 128
                                                              : (random() % 2) * 20);
        LoadRoomFiles(0);
        ClearAreaObjects();
        PrepareAreaObjectsAtEntry();
        AddFilePiecesToRoom();
        ++rounds;
    }
    std::printf("fuzz-room-files: %ld rounds, no fault\n", rounds);
    // Reached only when every round came through. After a crash the folder stays, holding the last
    // pair of files written.
    std::filesystem::remove_all(folder);
    return 0;
}
