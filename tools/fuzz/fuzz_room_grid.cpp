// The room's grid file: read at the size of room the first byte picks, the block edges derived
// from it, and the room's grid queries asked all over it.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"
#include "fuzz/room_probes.h"
#include "world/area_state.h"
#include "world/room_files.h"
#include "world/room_paths.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    FuzzResetGame();
    lmap = 1;
    smap = 10;
    // Room sizes the game uses (0 and 20), now and then any signed byte.
    MapSize = static_cast<std::int8_t>((data[0] & 0x80) != 0 ? static_cast<int>(data[0] & 0x7F) - 64
                                                             : (data[0] & 1) * 20);
    FuzzWriteFile(FuzzRelativePath(BuildAreaFilePath(1, lmap, smap)), data + 1, size - 1);
    LoadRoomGridFile();
    DeriveBlockGridEdges(lmap, smap);
    ProbeRoomEverywhere();
    return 0;
}
