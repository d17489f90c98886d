// The imports of model files kept by the files' bytes: a file loaded again unchanged is decoded
// from the message its first import sent, not imported in a child again.
#include "platform/internal/import_cache.h"

#include <list>
#include <string_view>

#include "platform/internal/import_in_child.h"
#include "platform/kit_test.h"

namespace kit_internal {

namespace {

struct KeptImport {
    std::string realPath;
    std::string fileBytes;
    bool (*import)(const std::string&, ModelData&) = nullptr;
    std::string message;   // as EncodeImportedModel wrote it
};

// The most recently used first.
std::list<KeptImport> Kept;
std::size_t KeptBytes = 0;
bool Keeping = true;

std::size_t CostOf(const KeptImport& k) { return k.realPath.size() + k.fileBytes.size() + k.message.size(); }

}  // namespace

bool FindKeptImport(const std::string& realPath, const std::string& fileBytes,
                    bool (*import)(const std::string&, ModelData&), ModelData& out) {
    for (auto it = Kept.begin(); it != Kept.end(); ++it) {
        if (it->import != import || it->realPath != realPath || it->fileBytes != fileBytes) continue;
        if (!DecodeImportedModel(it->message, out)) return false;
        Kept.splice(Kept.begin(), Kept, it);
        return true;
    }
    return false;
}

void KeepImport(const std::string& realPath, const std::string& fileBytes,
                bool (*import)(const std::string&, ModelData&), const ModelData& model) {
    KeptImport k{realPath, fileBytes, import, EncodeImportedModel(model)};
    const std::size_t cost = CostOf(k);
    if (cost > kImportCacheBytes) return;
    // An older import of the same path is of other bytes now: it is dropped.
    for (auto it = Kept.begin(); it != Kept.end();) {
        if (it->realPath == realPath && it->import == import) {
            KeptBytes -= CostOf(*it);
            it = Kept.erase(it);
        } else {
            ++it;
        }
    }
    while (!Kept.empty() && KeptBytes + cost > kImportCacheBytes) {
        KeptBytes -= CostOf(Kept.back());
        Kept.pop_back();
    }
    KeptBytes += cost;
    Kept.push_front(std::move(k));
}

void ForgetKeptImports() {
    Kept.clear();
    KeptBytes = 0;
}

bool KeepingImports() { return Keeping; }

}  // namespace kit_internal

void KitKeepImports(bool on) {
    kit_internal::Keeping = on;
    if (!on) kit_internal::ForgetKeptImports();
}
