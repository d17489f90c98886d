// save/systemdata.svd: the game starts with it (language, volumes, last slot, camera options),
// shows the title and the first room, walks the configuration page that shows every setting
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
    constexpr int kConfigurationRows = 13;
    for (int row = 0; row < kConfigurationRows; ++row) {
        InputCooldown = 0;
        FuzzTap(row == 3 ? KeyRight : KeyDown);
    }
    SaveSystemData();
    return 0;
}
