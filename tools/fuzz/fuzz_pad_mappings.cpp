// The pad mapping database, gamecontrollerdb.txt in the game folder: the kit reads it under the
// text files' limit and hands it to SDL's mapping parser, as the first look for a pad does; then
// a look for a pad, and the game's frames with what SDL made of it.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"
#include "platform/kit.h"
#include "platform/kit_test.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWriteFile("gamecontrollerdb.txt", data, size);
    KitReloadPadMappings();
    GetPadCount();
    GetPadInputState(0);
    return 0;
}
