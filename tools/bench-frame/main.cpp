// Runs the whole game headless for a number of frames and prints how long each frame takes
// on the wall clock, against the 15 ms pace the frame loop keeps.
//
// The tool writes a game folder of its own: the first room's object file (boxes, a few area
// objects, pieces) and grid file, and a generated stage model of the requested size under
// the first room's stage path. It starts the game there, closes the title page, spawns a few
// more enemies through the game's own spawner and then drives frames on the kit's virtual
// clock, 15 ms a frame, while scripted arrow keys walk the heroine around the room. Each
// RunOneFrame is timed with the real clock, up to the moment the renderer has finished the
// frame (glFinish), so that work the driver queues is charged to the frame that made it.
// Every other asset is missing and stays -1; the run must still complete.
//
//   bench-frame [--frames N] [--triangles N] [--warmup N]
//   bench-frame --entry N [--triangles N]
//   bench-frame --busy [--single-draws] [--whole-meshes] [--whole-shadow-maps] [--whole-shadow-clears] [--one-shadow-clear] [--scissored-shadow-clears] [--always-blend] [--image-alpha-unknown] [--shadow-lookups-everywhere] [--hashes] [--frames N] [--triangles N] [--warmup N]
//
// --busy makes the busiest scene: generated pictures for every start-up picture (so the
// HUD, bullets, shots and particles draw) and a generated skinned model (1,920 triangles)
// for each of ten enemies, kept at 10 enemies, about 120 bullets, 50 particles and 30 shots;
// it prints the time of the game logic, the 3D and 2D drawing calls, the presentation and
// the wait for the renderer, the frame's median and p95, and how often a glyph upload made
// the renderer finish the frame's drawing so far.
// --hashes prints, for each frame shown, a hash of its picture (the busy scene's pictures
// must not change when a saving of the renderer goes in: compare two builds' lists, or a
// run with --whole-shadow-clears, --one-shadow-clear, --scissored-shadow-clears, --always-blend,
// --whole-meshes, --whole-shadow-maps, --image-alpha-unknown or --shadow-lookups-everywhere,
// which switch the kit's savings off).
// --data-dir DIR plays in a game folder of its own (the starter data, say) instead of the
// tool's generated room, and leaves it as it is; --room AREA ROOM enters that room first, so
// that the frames or the entries (--entry N) are that room's. --entry-every-room (with
// --data-dir) times three entries into every room that has an object file there and fails
// (exit 1) when one took more than 100 ms. --import-each-load imports a model file in a child of
// its own at every load, as before the kit kept what the imports of unchanged files gave.
// --entry times N entries into the room instead of frames of play (the stage model loaded,
// its collision grid and the height grids built), and the height grids' build on its own.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "busy_scene.h"
#include "screen_hash.h"
#include "combat/combat_state.h"
#include "combat/enemy_data.h"
#include "combat/enemy_spawning.h"
#include "combat/pool_spawns.h"
#include "core/frame_state.h"
#include "core/ui_images_table.h"
#include "game/frame_loop.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/story_state.h"
#include "world/area_entry.h"
#include "world/area_state.h"
#include "world/room_catalogue.h"
#include "world/height_grids.h"

namespace {

using namespace bench_scene;

constexpr double kFrameBudgetMs = 15.0;

// CPU time of the whole process (every thread, the renderer's included) and of this thread.
double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

struct Options {
    int frames = 600;
    int triangles = 20000;
    int warmup = 0;
    int entries = 0;   // --entry: time this many area entries instead of frames
    bool busy = false;
    bool singleDraws = false;   // 3D stream primitives drawn one at a time (the kit's test hook)
    bool wholeMeshes = false;   // large meshes drawn whole, not by the runs the view can see
    bool wholeShadowMaps = false;   // shadow passes draw the whole map, not the texels the view can sample
    bool wholeShadowClears = false;   // shadow passes clear all they may draw, not what the casters covered
    bool oneShadowClear = false;   // what the casters covered is cleared as one rectangle spanning them all
    bool scissoredShadowClears = false;   // ... and by its rectangles however much of the map it is
    bool alwaysBlend = false;   // every draw blends, 3D and 2D, those of alpha 1 too
    bool imageAlphaUnknown = false;   // pictures of alpha 255 throughout drawn with their alpha when asked
    bool shadowLookupsEverywhere = false;   // every lit draw looks up each shadow map it samples
    bool hashes = false;   // print each shown frame's picture hash instead of the times
    std::string dataDir;   // a game folder to play in instead of the tool's own (left as it is)
    int roomArea = -1, roomNumber = -1;   // --room: the room to enter first
    bool everyRoom = false;   // --entry-every-room: time the entry into each room of the folder
    bool importEachLoad = false;   // every model load imports its file, unchanged ones too
};

bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--busy") {
            o.busy = true;
            continue;
        }
        if (a == "--whole-shadow-maps") {
            o.wholeShadowMaps = true;
            continue;
        }
        if (a == "--whole-shadow-clears") {
            o.wholeShadowClears = true;
            continue;
        }
        if (a == "--one-shadow-clear") {
            o.oneShadowClear = true;
            continue;
        }
        if (a == "--scissored-shadow-clears") {
            o.scissoredShadowClears = true;
            continue;
        }
        if (a == "--always-blend") {
            o.alwaysBlend = true;
            continue;
        }
        if (a == "--image-alpha-unknown") {
            o.imageAlphaUnknown = true;
            continue;
        }
        if (a == "--shadow-lookups-everywhere") {
            o.shadowLookupsEverywhere = true;
            continue;
        }
        if (a == "--hashes") {
            o.hashes = true;
            continue;
        }
        if (a == "--single-draws") {
            o.singleDraws = true;
            continue;
        }
        if (a == "--whole-meshes") {
            o.wholeMeshes = true;
            continue;
        }
        if (a == "--data-dir" && i + 1 < argc) {
            o.dataDir = argv[++i];
            continue;
        }
        if (a == "--entry-every-room") {
            o.everyRoom = true;
            continue;
        }
        if (a == "--import-each-load") {
            o.importEachLoad = true;
            continue;
        }
        if (a == "--room") {
            if (i + 2 >= argc || !ParseInt(argv[i + 1], o.roomArea) || !ParseInt(argv[i + 2], o.roomNumber)) {
                std::fprintf(stderr, "bench-frame: --room takes an area and a room number\n");
                return false;
            }
            i += 2;
            continue;
        }
        int* target = nullptr;
        if (a == "--frames") target = &o.frames;
        else if (a == "--triangles") target = &o.triangles;
        else if (a == "--warmup") target = &o.warmup;
        else if (a == "--entry") target = &o.entries;
        if (target == nullptr || i + 1 >= argc || !ParseInt(argv[i + 1], *target)) {
            std::fprintf(stderr, "usage: bench-frame [--data-dir DIR] [--room AREA ROOM] [--busy] [--single-draws] [--whole-meshes] [--whole-shadow-maps] [--whole-shadow-clears] [--one-shadow-clear] [--scissored-shadow-clears] [--always-blend] [--image-alpha-unknown] [--shadow-lookups-everywhere] [--import-each-load] [--hashes] [--frames N] [--triangles N] [--warmup N] | [--data-dir DIR] [--room AREA ROOM] --entry N [--triangles N] [--import-each-load] | --data-dir DIR --entry-every-room [--import-each-load]\n");
            return false;
        }
        ++i;
    }
    if (o.frames < 1) o.frames = 1;
    if (o.everyRoom && o.dataDir.empty()) {
        std::fprintf(stderr, "bench-frame: --entry-every-room needs --data-dir\n");
        return false;
    }
    return true;
}

double Percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0.0;
    std::sort(sorted.begin(), sorted.end());
    const double rank = p * (sorted.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(rank);
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (rank - lo);
}

double Mean(const std::vector<double>& v) {
    if (v.empty()) return 0.0;
    double sum = 0.0;
    for (double x : v) sum += x;
    return sum / v.size();
}

void PrintSummary(const char* label, const std::vector<double>& ms) {
    if (ms.empty()) {
        std::printf("%s: none\n", label);
        return;
    }
    const auto over = std::count_if(ms.begin(), ms.end(), [](double t) { return t > kFrameBudgetMs; });
    std::printf("%s: %zu frames, mean %.2f ms, median %.2f ms, p95 %.2f ms, worst %.2f ms, over 15 ms %.1f%%\n",
                label, ms.size(), Mean(ms), Percentile(ms, 0.5), Percentile(ms, 0.95),
                *std::max_element(ms.begin(), ms.end()), 100.0 * over / ms.size());
}

// " (N triangles)" for the tool's own stage; nothing for a given folder's.
std::string TrianglesNote(bool ownFolder, int triangles) {
    return ownFolder ? " (" + std::to_string(triangles) + " triangles)" : std::string();
}

// The entry into every room of the folder that has an object file (hit\\tikei<area>_<room>.txt),
// three times each; prints each room's median and slowest and the slowest of all, and
// returns 0 when every entry took at most 100 ms, else 1 (1 too when the folder has none).
int TimeEveryRoomsEntry(const std::filesystem::path& folder) {
    std::vector<std::pair<int, int>> rooms;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "hit", ec)) {
        const std::string name = entry.path().filename().string();
        int a = -1, r = -1;
        char tail[8] = {};
        if (std::sscanf(name.c_str(), "tikei%d_%d.%4s", &a, &r, tail) == 3 && std::string(tail) == "txt" && a >= 0 && r >= 0)
            rooms.emplace_back(a, r);
    }
    std::sort(rooms.begin(), rooms.end());
    if (rooms.empty()) {
        std::printf("no room object files (hit\\tikei<area>_<room>.txt) under %s\n", folder.string().c_str());
        return 1;
    }
    double loadAverage[1] = {0.0};
    if (getloadavg(loadAverage, 1) == 1)
        std::printf("load average (1 min) %.2f on %ld cores\n", loadAverage[0], sysconf(_SC_NPROCESSORS_ONLN));
    double slowest = 0.0;
    std::pair<int, int> slowestRoom{-1, -1};
    for (const auto& [a, r] : rooms) {
        std::vector<double> ms;
        for (int n = 0; n < 3; ++n) {
            lmap = a;
            smap = r;
            const auto t0 = std::chrono::steady_clock::now();
            EnterArea();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        const double worst = *std::max_element(ms.begin(), ms.end());
        std::printf("room %d-%d: entry median %.1f ms, slowest %.1f ms, stage %s\n", a, r, Percentile(ms, 0.5), worst,
                    AreaModelHandles.stage >= 0 ? "loaded" : "MISSING");
        if (worst > slowest) {
            slowest = worst;
            slowestRoom = {a, r};
        }
    }
    std::printf("%zu rooms; the slowest entry %.1f ms (room %d-%d)\n", rooms.size(), slowest, slowestRoom.first,
                slowestRoom.second);
    return slowest <= 100.0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a driver the caller chose is kept
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The game folder: the tool's own, written now and removed at the end, or the one given.
    const bool ownFolder = options.dataDir.empty();
    const std::filesystem::path folder =
        ownFolder ? std::filesystem::temp_directory_path() / ("kelvane-bench-frame-" + std::to_string(getpid()))
                  : std::filesystem::path(options.dataDir);
    std::error_code ec;
    if (ownFolder) std::filesystem::remove_all(folder, ec);
    int stageTriangles = 0;
    if (ownFolder && !WriteBenchRoom(folder, options.triangles, stageTriangles)) {
        std::fprintf(stderr, "cannot write the game folder %s\n", folder.string().c_str());
        return 1;
    }
    if (!ownFolder && !std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "bench-frame: no game folder at %s\n", folder.string().c_str());
        return 1;
    }
    auto removeOwnFolder = [&] {
        if (ownFolder) std::filesystem::remove_all(folder, ec);
    };

    SetGameFolder(folder.string().c_str());
    if (ownFolder && options.busy && (!WriteBusyPictures(folder) || !WriteBusyEnemyModels(folder))) {
        std::fprintf(stderr, "cannot write the busy scene's files under %s\n", folder.string().c_str());
        SetGameFolder(nullptr);
        return 1;
    }
    if (options.importEachLoad) KitKeepImports(false);
    KitUseVirtualClock(true);
    KitSetTicks(1000);
    KitScriptInput(true);
    if (RunStartup() != 0) {
        std::fprintf(stderr, "the game could not start (no video?)\n");
        KitScriptInput(false);
        KitUseVirtualClock(false);
        SetGameFolder(nullptr);
        removeOwnFolder();
        return 1;
    }
    if (options.everyRoom) {
        const int worst = TimeEveryRoomsEntry(folder);
        RunShutdown();
        KitScriptInput(false);
        KitUseVirtualClock(false);
        SetGameFolder(nullptr);
        return worst;
    }
    if (options.roomArea >= 0) {
        // The room asked for, entered as a door into it would enter it.
        lmap = options.roomArea;
        smap = options.roomNumber;
        EnterArea();
    }
    const std::int32_t area = lmap, room = smap;
    const bool stageLoaded = AreaModelHandles.stage >= 0;

    if (options.entries > 0) {
        // Entries into the same room, as a door back into it would make them, then the
        // height grids' build alone (the terrain map included, as at entry).
        std::vector<double> entry, grids;
        for (int n = 0; n < options.entries; ++n) {
            const auto t0 = std::chrono::steady_clock::now();
            EnterArea();
            const auto t1 = std::chrono::steady_clock::now();
            entry.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        const std::int8_t noMinimap = NoMinimap;
        for (int n = 0; n < options.entries; ++n) {
            TerrainScanState = {0, 0};
            NoMinimap = 0;
            const auto t0 = std::chrono::steady_clock::now();
            BuildObjectHeightGrid();
            const auto t1 = std::chrono::steady_clock::now();
            grids.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        NoMinimap = noMinimap;
        // The stage model's own share: its file read, and its collision grid.
        std::vector<double> load, collision;
        for (int n = 0; n < options.entries; ++n) {
            const auto t0 = std::chrono::steady_clock::now();
            const BuiltInRoomRow* row = FindBuiltInRoomRow(area, room);
            const int model = LoadModelFile(row && row->stage ? row->stage : ".\\mmap\\mati\\mati_10.mqo");
            const auto t1 = std::chrono::steady_clock::now();
            SetupModelCollision(model, -1, 32, 8, 32);
            const auto t2 = std::chrono::steady_clock::now();
            DeleteModel(model);
            load.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            collision.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        }
        std::printf("room %d-%d, stage %s%s, minimap %s\n", static_cast<int>(area), static_cast<int>(room),
                    AreaModelHandles.stage >= 0 ? "loaded" : "MISSING", TrianglesNote(ownFolder, stageTriangles).c_str(),
                    noMinimap == 0 ? "on" : "off");
        // The machine's load beside the figures: entry times on a shared machine follow it.
        double loadAverage[1] = {0.0};
        if (getloadavg(loadAverage, 1) == 1)
            std::printf("load average (1 min) %.2f on %ld cores\n", loadAverage[0], sysconf(_SC_NPROCESSORS_ONLN));
        std::printf("area entry: median %.1f ms, fastest %.1f ms, slowest %.1f ms (%d entries)\n",
                    Percentile(entry, 0.5), *std::min_element(entry.begin(), entry.end()),
                    *std::max_element(entry.begin(), entry.end()), options.entries);
        std::printf("of which the height grids: median %.1f ms, fastest %.1f ms\n", Percentile(grids, 0.5),
                    *std::min_element(grids.begin(), grids.end()));
        std::printf("of which the stage model's file: median %.1f ms; its collision grid: median %.1f ms\n",
                    Percentile(load, 0.5), Percentile(collision, 0.5));
        RunShutdown();
        KitScriptInput(false);
        KitUseVirtualClock(false);
        SetGameFolder(nullptr);
        removeOwnFolder();
        return stageLoaded ? 0 : 1;
    }

    // Into the room: the title page closed, a few more enemies about the heroine (in the
    // tool's own room).
    PageOpen = 0;
    CurrentPageId = 0;
    const Vec3 start = PlayerRecord.position;
    const int ringEnemies = ownFolder && options.roomArea < 0 ? 4 : 0;
    const float ring[4][2] = {{1500.0f, 1500.0f}, {-1500.0f, 1500.0f}, {1500.0f, -1500.0f}, {-1800.0f, -1200.0f}};
    const std::int32_t kinds[4] = {1, 6, 21, 1};
    int spawned = 0;
    for (int i = 0; i < ringEnemies; ++i) {
        if (SpawnEnemy(kinds[i], start.x + ring[i][0], start.y, start.z + ring[i][1], 180) >= 0) ++spawned;
    }
    int enemies = 0;
    for (int s = 0; s < kEnemySlotCount; ++s) enemies += EnemySlots.kind[s] > 0 ? 1 : 0;

    struct Parts {
        std::vector<double> logic, submit3d, submit2d, present, wait, frame, cpu, mainCpu;
        double enemies = 0, bullets = 0, particles = 0, shots = 0, streamDraws = 0, atlasWaits = 0;
        double meshTriangles = 0, shadowFreeTriangles = 0;
    } parts;
    if (options.busy) KitTimeDrawing(true);
    if (options.singleDraws) KitBatch3DStream(false);
    if (options.wholeMeshes) KitCullMeshChunks(false);
    if (options.wholeShadowMaps) KitClipShadowPass(false);
    if (options.wholeShadowClears) KitClearShadowCastersOnly(false);
    if (options.oneShadowClear) KitShadowClearRectangles(1);
    if (options.scissoredShadowClears) KitClearWholeShadowMaps(false);
    if (options.alwaysBlend) {
        KitDrawOpaqueUnblended(false);
        KitDraw2DOpaqueUnblended(false);
    }
    if (options.imageAlphaUnknown) KitUseImageAlphaFacts(false);
    if (options.shadowLookupsEverywhere) KitLeaveOutShadowFreeLookups(false);
    auto frame = [&](int n) {
        ApplyWalk(WalkAt(n));
        // The benchmark measures frames of play: the heroine is kept alive.
        if (PlayerMaxHp > 0) PlayerHp = PlayerMaxHp;
        if (options.busy) KeepBusy(PlayerRecord.position, n);
        KitAdvanceTicks(15);
        while (!TryStartFrame()) KitAdvanceTicks(1);
        const bool skipAtStart = FrameSkip.skipFlag != 0;
        const int flips = KitFlipCount();
        const int streamDraws = KitStream3DDrawCalls();
        const int atlasWaits = KitTextAtlasWaits();
        const long long meshTriangles = KitMeshTrianglesDrawn(), shadowFreeTriangles = KitShadowFreeTrianglesDrawn();
        const bool worldRuns = PageOpen == 0 && PauseFlag == 0;
        KitTakeDrawTimes();
        const double cpu0 = ProcessCpuMs(), main0 = ThreadCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        RunOneFrame();
        const auto returned = std::chrono::steady_clock::now();
        glFinish();
        const auto t1 = std::chrono::steady_clock::now();
        const double cpuMs = ProcessCpuMs() - cpu0, mainCpuMs = ThreadCpuMs() - main0;
        struct Sample {
            double ms;
            double finishMs;
            bool skipped;
            bool worldRuns;
        };
        const Sample sample{std::chrono::duration<double, std::milli>(t1 - t0).count(),
                            std::chrono::duration<double, std::milli>(t1 - returned).count(),
                            skipAtStart && KitFlipCount() == flips, worldRuns};
        if (options.busy && n >= options.warmup) {
            const KitDrawTimes d = KitTakeDrawTimes();
            const double run = std::chrono::duration<double, std::milli>(returned - t0).count();
            parts.logic.push_back(run - d.submit3dMs - d.submit2dMs - d.presentMs);
            parts.submit3d.push_back(d.submit3dMs);
            parts.submit2d.push_back(d.submit2dMs);
            parts.present.push_back(d.presentMs);
            parts.wait.push_back(sample.finishMs);
            parts.frame.push_back(sample.ms);
            parts.cpu.push_back(cpuMs);
            parts.mainCpu.push_back(mainCpuMs);
            for (int s = 0; s < kEnemySlotCount; ++s) parts.enemies += EnemySlots.kind[s] > 0 ? 1 : 0;
            for (int s = 0; s < kBulletSlots; ++s) parts.bullets += BulletPool.kind[s] != 0 ? 1 : 0;
            for (int s = 0; s < kParticleSlots; ++s) parts.particles += ParticlePool.kind[s] != 0 ? 1 : 0;
            for (int s = 0; s < kShotSlots; ++s) parts.shots += ShotPool.kind[s] != 0 ? 1 : 0;
            parts.streamDraws += KitStream3DDrawCalls() - streamDraws;
            parts.atlasWaits += KitTextAtlasWaits() - atlasWaits;
            parts.meshTriangles += static_cast<double>(KitMeshTrianglesDrawn() - meshTriangles);
            parts.shadowFreeTriangles += static_cast<double>(KitShadowFreeTrianglesDrawn() - shadowFreeTriangles);
        }
        return sample;
    };

    for (int n = 0; n < options.warmup; ++n) frame(n);
    double loadBefore[1] = {-1.0};
    getloadavg(loadBefore, 1);

    std::vector<double> all, drawn, skipped, finishing;
    all.reserve(options.frames);
    int worldFrames = 0, worst = 0;
    float farthest = 0.0f;
    for (int n = 0; n < options.frames; ++n) {
        const int flipsBefore = KitFlipCount();
        const auto s = frame(options.warmup + n);
        if (options.hashes && KitFlipCount() != flipsBefore)
            std::printf("frame %d hash %016llx\n", n, static_cast<unsigned long long>(ScreenHash()));
        const float dx = PlayerRecord.position.x - start.x, dz = PlayerRecord.position.z - start.z;
        farthest = std::max(farthest, std::sqrt(dx * dx + dz * dz));
        if (s.worldRuns) ++worldFrames;
        if (!all.empty() && s.ms > all[worst]) worst = static_cast<int>(all.size());
        all.push_back(s.ms);
        finishing.push_back(s.finishMs);
        (s.skipped ? skipped : drawn).push_back(s.ms);
    }
    const Vec3 end = PlayerRecord.position;
    int enemiesAtEnd = 0;
    for (int s = 0; s < kEnemySlotCount; ++s) enemiesAtEnd += EnemySlots.kind[s] > 0 ? 1 : 0;

    std::printf("room %d-%d, stage %s%s, %d enemies (%d spawned by the tool), %d at the end\n",
                static_cast<int>(area), static_cast<int>(room), stageLoaded ? "loaded" : "MISSING",
                TrianglesNote(ownFolder, stageTriangles).c_str(), enemies, spawned, enemiesAtEnd);
    std::printf("renderer: %s; heroine walked from (%.0f, %.0f, %.0f) to (%.0f, %.0f, %.0f), %.0f units out at most; world ran %d of %d frames\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), start.x, start.y, start.z, end.x, end.y,
                end.z, farthest, worldFrames, options.frames);
    double loadAfter[1] = {-1.0};
    getloadavg(loadAfter, 1);
    std::printf("machine load (1-minute average): %.1f before, %.1f after, on %ld cores\n", loadBefore[0], loadAfter[0],
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("warm-up frames (not counted): %d\n", options.warmup);
    std::printf("frames: %d\n", options.frames);
    std::printf("mean: %.2f ms\n", Mean(all));
    std::printf("median: %.2f ms\n", Percentile(all, 0.5));
    std::printf("p95: %.2f ms\n", Percentile(all, 0.95));
    std::printf("worst: %.2f ms (frame %d)\n", all[worst], worst);
    const auto over = std::count_if(all.begin(), all.end(), [](double t) { return t > kFrameBudgetMs; });
    std::printf("over 15 ms: %.1f%% (%ld of %d)\n", 100.0 * over / all.size(), static_cast<long>(over), options.frames);
    std::printf("of which waiting for the renderer to finish: mean %.2f ms\n", Mean(finishing));
    PrintSummary("drawn frames", drawn);
    if (skipped.empty()) {
        std::printf("skipped frames (no 3D passes): none\n");
    } else {
        std::printf("skipped frames (no 3D passes): %zu, mean %.2f ms\n", skipped.size(), Mean(skipped));
    }

    if (options.busy && !parts.frame.empty()) {
        const double n = static_cast<double>(parts.frame.size());
        std::printf("busy scene, on average a frame: %.1f enemies, %.1f bullets, %.1f particles, %.1f shots; "
                    "%.1f 3D stream draws\n",
                    parts.enemies / n, parts.bullets / n, parts.particles / n, parts.shots / n, parts.streamDraws / n);
        auto line = [](const char* what, const std::vector<double>& v) {
            std::printf("  %-12s median %6.2f ms, p95 %6.2f ms, mean %6.2f ms\n", what, Percentile(v, 0.5),
                        Percentile(v, 0.95), Mean(v));
        };
        std::printf("  screen drawn straight into the window: %s\n", KitScreenInWindow() ? "yes" : "no");
        std::printf("  mesh triangles sent a frame (shadow passes too): %.0f, of them lit without the shadow lookups: %.0f\n",
                    parts.meshTriangles / n, parts.shadowFreeTriangles / n);
        std::printf("  glyph uploads into a text atlas the frame had drawn from: %.0f in %zu frames\n", parts.atlasWaits,
                    parts.frame.size());
        line("logic", parts.logic);
        line("3D submit", parts.submit3d);
        line("2D submit", parts.submit2d);
        line("present", parts.present);
        line("wait", parts.wait);
        line("frame", parts.frame);
        line("CPU, all", parts.cpu);
        line("CPU, main", parts.mainCpu);
        std::printf("frame p50 %.2f ms, p95 %.2f ms\n", Percentile(parts.frame, 0.5), Percentile(parts.frame, 0.95));
    }

    RunShutdown();
    KitScriptInput(false);
    KitUseVirtualClock(false);
    SetGameFolder(nullptr);
    removeOwnFolder();
    return 0;
}
