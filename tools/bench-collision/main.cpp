// Times the line probes an area entry makes (about 563,000) against a 50,000-triangle stage
// on one core. Goal: under 0.3 s in a Release build.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/kit_collision.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "stage_fixture.h"

int main() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvane-bench-collision";
    std::filesystem::create_directories(folder);
    // 177 x 142 quads = 50,268 triangles over 40,000 x 40,000 units.
    if (!WriteText((folder / "stage.mqo").string(), MakeTerrainMqo(177, 142, 40000.0f))) return 1;
    SetGameFolder(folder.string().c_str());
    const int stage = LoadModelFile(".\\stage.mqo");
    if (stage < 0) { std::printf("stage failed to load\n"); return 1; }
    const auto t0 = std::chrono::steady_clock::now();
    SetupModelCollision(stage, -1, 32, 8, 32);
    const auto t1 = std::chrono::steady_clock::now();

    // Ground probes: vertical windows over the whole stage, as the height grids sweep them,
    // plus a share of slanted camera and movement lines.
    constexpr int Probes = 563000;
    int hits = 0;
    double sum = 0;
    for (int i = 0; i < Probes; ++i) {
        const float x = -19900.0f + static_cast<float>((i * 37) % 750) * 53.0f;
        const float z = -19900.0f + static_cast<float>((i / 750) % 750) * 53.0f;
        CollisionLineResult r;
        if (i % 8 == 7)
            r = CollideModelWithLine(stage, -1, Vec3{x, 800, z}, Vec3{x + 900, -200, z - 700});
        else
            r = CollideModelWithLine(stage, -1, Vec3{x, 1000, z}, Vec3{x, -1000, z});
        hits += r.hit;
        sum += r.position.y;
    }
    const auto t2 = std::chrono::steady_clock::now();
    const double setup = std::chrono::duration<double>(t1 - t0).count();
    const double probes = std::chrono::duration<double>(t2 - t1).count();
    std::printf("triangles: %d\n", 177 * 142 * 2);
    std::printf("grid set-up: %.3f s\n", setup);
    std::printf("%d line probes: %.3f s (%d hits, checksum %.1f)\n", Probes, probes, hits, sum);
    std::printf("goal under 0.3 s: %s\n", probes < 0.3 ? "met" : "NOT met");
    DeleteAllModels();
    std::filesystem::remove_all(folder);
    return 0;
}
