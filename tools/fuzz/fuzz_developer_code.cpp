// voviva/devcode.txt, the developer access code, beside a developer record of 4321: the game
// starts with it, and when the code turns developer mode on the frames press the developer
// keys (the readouts, the editor's page) and the editor panel's record is written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/frame_state.h"
#include "core/settings_state.h"
#include "fuzz/harness.h"
#include "platform/kit.h"
#include "story/settings_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    const std::uint8_t record[8] = {0xE1, 0x10, 0, 0, 0, 0, 0, 0};  // 4321, little-endian
    FuzzWriteFile(FuzzRelativePath(kDeveloperRecordReadPath), record, sizeof record);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWriteFile(FuzzRelativePath(kDeveloperAccessCodePath), data, size);
    FuzzStartGame();
    FuzzEnterPlay();
    FuzzFrame();
    if (IsDeveloperMode()) {
        FuzzTap(KeyF5);
        InputCooldown = 0;
        FuzzTap(KeyF1);
        FuzzFrame();
    }
    SaveDeveloperRecord(1);
    return 0;
}
