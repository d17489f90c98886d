// voviva/rdata.svd, the developer record, with an access code configured: the game starts with
// it, and when it turns developer mode on the frames press the developer keys; the record is
// written back.
#include <cstddef>
#include <cstdint>

#include "core/frame_state.h"
#include "fuzz/harness.h"
#include "platform/kit.h"
#include "story/settings_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    FuzzWriteText(FuzzRelativePath(kDeveloperAccessCodePath), "4321\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWriteFile(FuzzRelativePath(kDeveloperRecordReadPath), data, size);
    FuzzStartGame();
    FuzzEnterPlay();
    FuzzFrame();
    // Each developer key acts only once its cooldown has run out: F5 turns the readouts on, F1
    // opens the editor's page.
    FuzzTap(KeyF5);
    InputCooldown = 0;
    FuzzTap(KeyF1);
    FuzzFrame();
    SaveDeveloperRecord(0);
    return 0;
}
