// The message an import child sends back (what the importer read of a model file), as the game
// takes it in: decoded, finished and used as a loaded model. The child imports untrusted files
// with a library that can be led astray, so its message is outside input too; and the model
// targets cannot see the converter's paths, which run in the child.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/harness.h"
#include "fuzz/model_use.h"
#include "platform/internal/import_in_child.h"
#include "platform/internal/model_data.h"
#include "platform/kit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzResetGame();
    auto model = std::make_unique<kit_internal::ModelData>();
    if (!kit_internal::DecodeImportedModel(std::string_view(reinterpret_cast<const char*>(data), size), *model)) {
        return 0;
    }
    kit_internal::FinishModel(*model);
    UseLoadedModel(kit_internal::RegisterModel(std::move(model)));
    return 0;
}
