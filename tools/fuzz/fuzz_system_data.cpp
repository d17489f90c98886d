// save/systemdata.svd: the game starts with it (language, volumes, last slot, camera options),
// shows the title and the first room, and writes the settings back.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"
#include "platform/kit.h"
#include "story/settings_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWriteFile(FuzzRelativePath(kSystemDataPath), data, size);
    FuzzStartGame();
    FuzzFrame();
    FuzzTap(KeyDown);
    FuzzEnterPlay();
    FuzzFrames(2);
    SaveSystemData();
    return 0;
}
