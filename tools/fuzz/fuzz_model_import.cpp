// A model in one of the other formats the importer reads (the first byte picks the ending:
// .gltf, .glb, .fbx or .obj), found as the game finds one: the converted copy beside a .x that
// the game asks for and that is not there; then used as the game uses a model.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/harness.h"
#include "fuzz/model_use.h"
#include "platform/kit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const char* const kEndings[4] = {"gltf", "glb", "fbx", "obj"};
    FuzzResetGame();
    for (const char* ending : kEndings) FuzzRemoveFile(std::string("model/fuzz.") + ending);
    FuzzWriteFile(std::string("model/fuzz.") + kEndings[data[0] % 4], data + 1, size - 1);
    UseLoadedModel(LoadModelFile(".\\model\\fuzz.x"));
    return 0;
}
