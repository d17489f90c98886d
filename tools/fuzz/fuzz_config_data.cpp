// configdata.svd: the game starts with it (keys, screen mode, pad assignment), shows the pad
// assignment page, plays a few frames with keys and a pad held, and writes it back.
#include <cstddef>
#include <cstdint>

#include "core/frame_state.h"
#include "fuzz/harness.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/pages.h"
#include "story/settings_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWriteFile(FuzzRelativePath(kConfigDataPath), data, size);
    FuzzStartGame();
    PageOpen = 1;
    ShowPage(PageId::PadAssignment);
    FuzzFrame();
    FuzzEnterPlay();
    PadDirectInputState pad{};
    pad.x = 1000;
    pad.buttons[0] = 128;
    pad.buttons[3] = 128;
    KitScriptPadDirectInput(&pad);
    KitScriptKey(KeyUp, true);
    FuzzFrames(2);
    KitScriptKey(KeyUp, false);
    FuzzTap(KeyC);
    SaveConfigData();
    return 0;
}
