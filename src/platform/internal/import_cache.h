#pragma once
// Internal to the kit: what the imports of model files gave, kept by the files' bytes, so that
// a file loaded again unchanged (a second foe of the same kind, a room entered again) is
// decoded from memory instead of imported again in a new child process.
#include <cstddef>
#include <string>

#include "platform/internal/model_data.h"

namespace kit_internal {

// Files larger than this are imported each time (their bytes are not read to be compared),
// and the kept imports together hold at most kImportCacheBytes (the oldest are dropped first).
// Every imported starter model together keeps about 5 MB (tools/bench-import).
constexpr std::size_t kImportCacheFileBytes = std::size_t{16} << 20;
constexpr std::size_t kImportCacheBytes = std::size_t{64} << 20;

// True, with `out` filled as the import of those bytes filled it, when `fileBytes` are the
// bytes of a file at realPath that was imported by `import` before.
bool FindKeptImport(const std::string& realPath, const std::string& fileBytes,
                    bool (*import)(const std::string&, ModelData&), ModelData& out);
// Keeps what the import of `fileBytes` gave (the model as it came from the child).
void KeepImport(const std::string& realPath, const std::string& fileBytes,
                bool (*import)(const std::string&, ModelData&), const ModelData& model);
void ForgetKeptImports();
// Off (KitKeepImports): nothing is kept and every load imports.
bool KeepingImports();

}  // namespace kit_internal
