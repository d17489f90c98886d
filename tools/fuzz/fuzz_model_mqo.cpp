// A .mqo model through the kit's model loader, then used as the game uses a model.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"
#include "fuzz/model_use.h"
#include "platform/kit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzResetGame();
    FuzzWriteFile("model/fuzz.mqo", data, size);
    UseLoadedModel(LoadModelFile(".\\model\\fuzz.mqo"));
    return 0;
}
