// save/systemdata.svd: the game starts with it (language, volumes, last slot, camera options),
// shows the title and the first room, then the configuration page that shows every setting
// (stepping the volume on its row), and writes the settings back.
#include <cstddef>
#include <cstdint>

#include "core/frame_state.h"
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
    PageOpen = 1;
    ShowPage(PageId::Configuration);
    FuzzFrame();
    // Every row is drawn each frame; the cursor goes down to the volume row and steps it.
    constexpr int kVolumeRow = 3;
    for (int row = 0; row <= kVolumeRow; ++row) {
        InputCooldown = 0;
        FuzzTap(row == kVolumeRow ? KeyRight : KeyDown);
    }
    SaveSystemData();
    return 0;
}
