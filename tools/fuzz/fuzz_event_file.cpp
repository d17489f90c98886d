// An event file: the game starts an event of the first room from it (the entry label the first
// byte picks), and frames page through it with the decide key while its commands run.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/frame_state.h"
#include "fuzz/harness.h"
#include "platform/kit.h"
#include "story/event_files.h"
#include "story/story_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    FuzzStartGame();
    FuzzEnterPlay();
    EventFileNumber = 1;
    EventEntryNumber = data[0] % 24;
    FuzzWriteFile(FuzzRelativePath(BuildEventFilePath(EventFileNumber)), data + 1, size - 1);
    QueuedEvent = 1;
    for (int frame = 0; frame < 12 && SceneRequest != 21; ++frame) {
        // Shortened waits, so that a few frames reach several pages.
        InputCooldown = std::min(InputCooldown, 1);
        if (frame % 2 == 1) {
            FuzzTap(KeyZ);
        } else {
            FuzzFrame();
        }
    }
    return 0;
}
