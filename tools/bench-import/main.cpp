// Times the import of every imported model (.x) under a game folder, three runs each, and
// gives the size of what each child sends back against its file: the figures behind the
// stalled-import limit and the message limit of platform/internal/import_in_child.h. Then the
// memory the .mqo reader keeps after the largest stage (the sizes of model_data.h it keeps).
// Usage: bench-import GAME_DIR [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/internal/import_in_child.h"
#include "platform/internal/model_data.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-import GAME_DIR [runs]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::vector<std::filesystem::path> files, stages;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1])) {
        std::string ending = entry.path().extension().string();
        std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
        if (entry.is_regular_file() && ending == ".x") files.push_back(entry.path());
        if (entry.is_regular_file() && ending == ".mqo") stages.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return std::filesystem::file_size(a) > std::filesystem::file_size(b); });
    double slowest = 0, largestRatio = 0;
    std::printf("%-48s %10s %10s %6s  ms per run\n", "file", "bytes", "message", "ratio");
    for (const auto& file : files) {
        const auto bytes = std::filesystem::file_size(file);
        std::size_t message = 0;
        std::printf("%-48s %10ju", file.lexically_relative(argv[1]).string().c_str(), static_cast<std::uintmax_t>(bytes));
        std::string times;
        bool ok = true;
        for (int run = 0; run < runs; ++run) {
            kit_internal::ModelData model;
            const auto t0 = std::chrono::steady_clock::now();
            ok = kit_internal::LoadModelWithImporter(file.string(), model) && ok;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            slowest = std::max(slowest, ms);
            message = kit_internal::EncodeImportedModel(model).size();
            char t[32];
            std::snprintf(t, sizeof t, " %.1f", ms);
            times += t;
        }
        const double ratio = bytes ? static_cast<double>(message) / static_cast<double>(bytes) : 0;
        largestRatio = std::max(largestRatio, ratio);
        std::printf(" %10zu %6.2f %s%s\n", message, ratio, times.c_str(), ok ? "" : "  (failed)");
    }
    std::printf("%zu models; slowest import %.1f ms; largest message / file %.2f\n", files.size(), slowest, largestRatio);
    std::size_t largestStage = 0, mostKept = 0;
    for (const auto& stage : stages) {
        kit_internal::ModelData model;
        kit_internal::LoadMqoFile(stage.string(), model);
        largestStage = std::max<std::size_t>(largestStage, std::filesystem::file_size(stage));
        mostKept = std::max(mostKept, kit_internal::MqoScratchBytes());
    }
    std::printf("%zu stages; largest %zu bytes; the reader keeps at most %zu bytes after one\n", stages.size(), largestStage,
                mostKept);
    return 0;
}
