// Runs the real frame loop headless for a long time with random keys and pads from a seeded
// generator, and now and then a new game, a save, a load or a return to the title, to find
// crashes and memory growth that short tests do not reach.
//
// The tool writes a game folder of its own (the first room's stage, a save point and a few
// objects where she arrives); every other asset is missing and stays -1. With --data-dir it
// plays a copy of that game folder instead (the starter data, say), so that what the run
// writes (saves, settings) never lands in the folder itself. Frames run on the
// kit's virtual clock, 15 ms apart. Every 10,000 frames it prints the frame count, the crashes
// (a crash ends the run, so the count is 0 while it runs) and the resident memory. Run it in the
// sanitizer build for the memory checks. With --player the keys come from the soak's player
// (tools/soak/player.h) instead of from random presses: it starts the short episode from the
// title and follows its road room by room, fighting the enemies on the way and the bosses with
// every weapon, talking, opening the pages, buying, saving and loading, all by keys; the
// scenarios below do not cut in then. At the end it names the rooms, the highest story value
// of the episode reached, the HP lost on both sides and what the player did.
//
// With --fewer-draws the game's own frame skip runs as on a slow machine (it draws only some
// frames; every frame's game logic still runs), which makes a long run several times quicker.
//
//   soak [--frames N] [--seed S] [--data-dir DIR] [--player] [--fewer-draws]
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <utility>
#include <sstream>
#include <string>
#include <system_error>

#include <dlfcn.h>
#include <unistd.h>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "heroine/player_state.h"
#include "game/frame_loop.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "enemy_hp.h"
#include "player.h"
#include "story/new_game.h"
#include "story/save_slots.h"
#include "story/story_state.h"
#include "story/title_pages.h"
#include "world/area_state.h"

namespace {

struct Options {
    long frames = 100000;
    unsigned seed = 1;
    std::string dataDir;   // empty: the tool's own small folder
    bool player = false;   // keys from the soak's player instead of random presses
    bool fewerDraws = false;  // the game's own frame skip, as on a slow machine
};

volatile long CurrentFrame = 0;
volatile std::sig_atomic_t StopAsked = 0;  // SIGTERM or SIGINT: the run ends after this frame, with its report
void OnStop(int) { StopAsked = 1; }
unsigned CurrentSeed = 0;

bool ParseLong(const char* text, long& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data-dir" && i + 1 < argc) {
            o.dataDir = argv[++i];
            continue;
        }
        if (a == "--player") {
            o.player = true;
            continue;
        }
        if (a == "--fewer-draws") {
            o.fewerDraws = true;
            continue;
        }
        long value = 0;
        if ((a != "--frames" && a != "--seed") || i + 1 >= argc || !ParseLong(argv[i + 1], value)) {
            std::fprintf(stderr, "usage: soak [--frames N] [--seed S] [--data-dir DIR] [--player] [--fewer-draws]\n");
            return false;
        }
        if (a == "--frames") o.frames = value;
        else o.seed = static_cast<unsigned>(value);
        ++i;
    }
    return true;
}

double ResidentMb() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Where the crash happened, written with async-signal-safe calls only.
void SayCrash(const char* what) {
    char line[160];
    const int n = std::snprintf(line, sizeof line, "soak: crash (%s) at frame %ld, seed %u\n", what,
                                static_cast<long>(CurrentFrame), CurrentSeed);
    if (n > 0) (void)!write(2, line, static_cast<std::size_t>(n));
}

[[maybe_unused]] void OnSignal(int signal) {
    SayCrash(signal == SIGSEGV ? "SIGSEGV" : signal == SIGABRT ? "SIGABRT" : signal == SIGFPE ? "SIGFPE" : "signal");
    _exit(1);
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The first room's stage: a floor of 3000 x 3000 model units at height 350 (the room loads it
// at scale 10) around the arrival point, with a low wall on one side, as the collision frame.
std::string StageMqo() {
    std::ostringstream s;
    s << "Metasequoia Document\nFormat Text Ver 1.0\n\n"
      << "Material 1 {\n\t\"grey\" shader(3) col(0.5 0.5 0.5 1.0) dif(0.8) amb(0.6) emi(0.0) "
         "spc(0.0) power(5.00)\n}\n"
      << "Object \"atari\" {\n\tdepth 0\n\tvisible 15\n\tvertex 8 {\n"
      << "\t\t-1500 350 -1500\n\t\t-1500 350 1500\n\t\t1500 350 1500\n\t\t1500 350 -1500\n"
      << "\t\t-700 350 1500\n\t\t-700 650 1500\n\t\t-700 650 -1500\n\t\t-700 350 -1500\n\t}\n"
      << "\tface 2 {\n\t\t4 V(0 1 2 3) M(0)\n\t\t4 V(4 5 6 7) M(0)\n\t}\n}\nEof\n";
    return s.str();
}

// A save point where she arrives, a chest, a jump pad and a shop keeper's spot.
const char* const kRoomObjects =
    "i\n"
    "w+0003x-0900y+0350z-0950o+0000m+0000s+0000h+0000e\n"
    "w+0040x-0800y+0350z-0800o+0000m+0000s+0000h+0000e\n"
    "w+0070x-1000y+0350z-0700o+0000m+0000s+0000h+0000e\n"
    "w+0014x-0700y+0350z-1100o+0000m+0000s+0000h+0000e\n"
    "f\n";

// Keys the random player uses (never Esc, which ends the loop). Movement keys are held more.
constexpr int kKeys[] = {KeyUp, KeyDown, KeyLeft, KeyRight, KeyZ, KeyX, KeyC, KeyS, KeyA, KeyQ,
                         KeyEnter, KeyLeftShift, KeyF2, KeyD, KeyW, KeySpace};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];

struct Input {
    bool down[kKeyCount] = {};
    int holdLeft[kKeyCount] = {};
    bool padOn = false;
    PadXInputState pad{};
};

void StepInput(std::mt19937& random, Input& in) {
    for (int k = 0; k < kKeyCount; ++k) {
        if (in.holdLeft[k] > 0) {
            if (--in.holdLeft[k] == 0) {
                in.down[k] = false;
                KitScriptKey(kKeys[k], false);
            }
            continue;
        }
        const bool move = k < 4;
        // The pause key rarely, the menu key now and then (it opens a page), the rest often.
        const unsigned chance = kKeys[k] == KeyF2 ? 4000u : kKeys[k] == KeyQ ? 400u : move ? 30u : 60u;
        if (random() % chance == 0) {
            in.down[k] = true;
            in.holdLeft[k] = 1 + static_cast<int>(random() % (move ? 60u : 8u));
            KitScriptKey(kKeys[k], true);
        }
    }
    if (random() % 400 == 0) {
        in.padOn = !in.padOn;
        KitScriptPadXInput(in.padOn ? &in.pad : nullptr);
    }
    if (in.padOn && random() % 10 == 0) {
        for (auto& b : in.pad.buttons) b = random() % 12 == 0 ? 1 : 0;
        in.pad.thumbLX = static_cast<std::int16_t>(static_cast<int>(random() % 65536) - 32768);
        in.pad.thumbLY = static_cast<std::int16_t>(static_cast<int>(random() % 65536) - 32768);
        in.pad.thumbRX = static_cast<std::int16_t>(static_cast<int>(random() % 65536) - 32768);
        in.pad.leftTrigger = static_cast<std::uint8_t>(random() % 256);
        KitScriptPadXInput(&in.pad);
    }
}

struct Counts {
    long newGames = 0, saves = 0, loads = 0, titles = 0, quits = 0;
    unsigned savedSlots = 0;  // bit n: slot n holds a save of this run
};

// Now and then something the random keys reach only rarely: a new game, a save or a load of
// one of four slots, or a return to the title. A save or a load waits until she is in play
// (no page or event) and falls back to a new game after 600 frames of waiting.
struct Scenario {
    long nextAt = 0;
    long spacing = 1;  // the gap between scenarios is this many times 300 to 1300 frames
    int waiting = -1;  // the save (1) or load (2) waiting for play
    long waitedSince = 0;
};

void StepScenario(std::mt19937& random, long frame, Scenario& scenario, Counts& counts) {
    int pick = scenario.waiting;
    if (pick < 0) {
        if (frame < scenario.nextAt) return;
        pick = static_cast<int>(random() % 4);
        scenario.nextAt = frame + scenario.spacing * (300 + static_cast<long>(random() % 1000));
        scenario.waitedSince = frame;
    }
    const bool playing = PageOpen == 0 && EventState == 0;
    if ((pick == 1 || pick == 2) && !playing) {
        scenario.waiting = frame - scenario.waitedSince < 600 ? pick : -1;
        if (scenario.waiting >= 0) return;
        pick = 0;
    }
    scenario.waiting = -1;
    if (pick == 2 && counts.savedSlots == 0) pick = 1;  // nothing to load yet: save first
    switch (pick) {
        case 0:
            StartConfiguredNewGame();
            ++counts.newGames;
            break;
        case 1:
            CurrentSaveSlot = static_cast<std::int8_t>(random() % 4);
            if (SaveGameToSlot() == 1) {
                ++counts.saves;
                counts.savedSlots |= 1u << CurrentSaveSlot;
            }
            break;
        case 2: {
            int slot = static_cast<int>(random() % 4);
            while ((counts.savedSlots & (1u << slot)) == 0) slot = (slot + 1) % 4;
            CurrentSaveSlot = static_cast<std::int8_t>(slot);
            if (ContinueFromSlot()) ++counts.loads;
            break;
        }
        default:
            InitNewGame();  // back to the title page over the first room
            ++counts.titles;
            break;
    }
}

// A boss of the episode in the room it was met in.
struct BossSeen {
    int area = 0, room = 0, kind = 0;
    auto operator<=>(const BossSeen&) const = default;
};

// The bosses that lost HP this frame (fought) and those whose HP ran out (beaten).
void NoteBosses(const EnemyHpSnapshot& before, const EnemyHpSnapshot& after, std::set<BossSeen>& fought,
                std::set<BossSeen>& beaten) {
    for (std::size_t slot = 0; slot < before.kind.size(); ++slot) {
        const std::int32_t kind = before.kind[slot];
        if (!IsBossKind(kind) || after.kind[slot] != kind || before.hp[slot] <= 0) continue;
        const BossSeen seen{static_cast<int>(lmap), static_cast<int>(smap), static_cast<int>(kind)};
        if (after.hp[slot] < before.hp[slot]) fought.insert(seen);
        if (after.hp[slot] <= 0) beaten.insert(seen);
    }
}

}  // namespace

// What the GL driver, the window system and the font library keep for their whole life is not
// a leak of the game's (read by the leak checker of the sanitizer build).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:libgallium\nleak:swrast_dri\nleak:libEGL\nleak:libGLX\nleak:libGL\n"
           "leak:libdrm\nleak:libfontconfig\nleak:libassimp\nleak:libdbus\nleak:libX11\n"
           "leak:libasound\nleak:libpulse\nleak:libglib\nleak:libepoxy\nleak:libexpat\nleak:libgbm\n"
           "leak:libEGL_mesa\nleak:libvulkan\nleak:libwayland\nleak:dri\nleak:libSDL2\n";
}

// Called by the address sanitizer before its report.
extern "C" void __asan_on_error() { SayCrash("sanitizer"); }

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    CurrentSeed = options.seed;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Keep the GL driver mapped after the kit closes it, so that the leak checker can name what
    // the driver keeps.
    for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0",
                            "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                            "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
#if !defined(__SANITIZE_ADDRESS__)
    std::signal(SIGSEGV, OnSignal);
    std::signal(SIGFPE, OnSignal);
    std::signal(SIGABRT, OnSignal);
#endif

    std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-soak-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("soak: mkdtemp");
        return 2;
    }
    const std::filesystem::path folder = pattern;
    if (options.dataDir.empty()) {
        WriteFile(folder / "mmap/mati/mati_10.mqo", StageMqo());
        WriteFile(folder / "hit/tikei1_10.txt", kRoomObjects);
    } else {
        std::error_code copied;
        std::filesystem::copy(options.dataDir, folder, std::filesystem::copy_options::recursive, copied);
        if (copied) {
            std::fprintf(stderr, "soak: cannot copy %s: %s\n", options.dataDir.c_str(), copied.message().c_str());
            std::filesystem::remove_all(folder, copied);
            return 2;
        }
    }
    std::filesystem::create_directories(folder / "save");
    SetGameFolder(folder.c_str());

    KitUseVirtualClock(true);
    KitSetTicks(1000);
    KitScriptInput(true);
    if (RunStartup() != 0) {
        std::fprintf(stderr, "soak: the game cannot start (no offscreen GL?)\n");
        return 2;
    }
    // After start-up, so that the video library's own handler (which only queues a quit the
    // soak never reads) does not swallow them.
    std::signal(SIGTERM, OnStop);
    std::signal(SIGINT, OnStop);
    const double startMb = ResidentMb();
    std::printf("soak: seed %u, %ld frames, rss at start %.1f MB\n", options.seed, options.frames, startMb);
    std::fflush(stdout);

    std::mt19937 random(options.seed);
    Input input;
    Counts counts;
    const auto begin = std::chrono::steady_clock::now();
    Scenario scenario;
    std::set<std::pair<int, int>> roomsSeen;  // (area, room) of every room played in
    long dealt = 0, taken = 0;                // HP the enemies lost, HP she lost
    scenario.nextAt = 300 + static_cast<long>(random() % 1000);
    if (options.player) StartSoakPlayer(folder / "save");
    std::int32_t highestStory = 0;  // srpg[7], the short episode's story value
    long bossRoomDealt = 0;         // HP the enemies lost in the rooms of the bosses
    std::set<BossSeen> bossesFought, bossesBeaten;
    long firstEpisodeClearAt = 0;
    const auto inBossRoom = [] {
        const int area = lmap, room = smap;
        return (area == 31 && (room == 8 || room == 11)) || (area == 32 && room == 4) || (area == 33 && room == 4) ||
               area == 34 || area == 35;
    };
    long framesRun = 0;
    for (long frame = 1; frame <= options.frames && StopAsked == 0; ++frame) {
        framesRun = frame;
        CurrentFrame = frame;
        if (options.player) StepSoakPlayer(random, frame);
        else StepInput(random, input);
        if (!options.player) StepScenario(random, frame, scenario, counts);
        if (options.fewerDraws) FpsThreshold = 1000;  // a new game sets it back
        KitAdvanceTicks(15);
        FrameLoopShouldEnd();  // pumps the window messages
        const EnemyHpSnapshot enemiesBefore = TakeEnemyHpSnapshot();
        const long heroineHpBefore = PlayerHp;
        if (TryStartFrame()) RunOneFrame();
        const EnemyHpSnapshot enemiesAfter = TakeEnemyHpSnapshot();
        const long lost = PageOpen == 0 ? EnemyHpLost(enemiesBefore, enemiesAfter) : 0;
        if (PageOpen == 0) NoteBosses(enemiesBefore, enemiesAfter, bossesFought, bossesBeaten);
        dealt += lost;
        if (inBossRoom()) bossRoomDealt += lost;
        if (PageOpen == 0 && EpisodeChoice == 1) highestStory = std::max<std::int32_t>(highestStory, srpg[kDistrictShortEpisode]);
        if (firstEpisodeClearAt == 0 && highestStory >= 72 && PageOpen != 0 && PageIs(PageId::Title)) {
            firstEpisodeClearAt = frame;
        }
        if (PageOpen == 0 && PlayerHp < heroineHpBefore && PlayerHp >= 0) taken += heroineHpBefore - PlayerHp;
        if (PageOpen == 0) roomsSeen.insert({static_cast<int>(lmap), static_cast<int>(smap)});
        if (SceneRequest == 21) {  // the title's quit: start over on the title instead
            SceneRequest = 0;
            InitNewGame();
            ++counts.quits;
        }
        if (frame % 10000 == 0) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            std::printf("soak: frames %ld  crashes 0  rss %.1f MB  (%.0f s)  area %d room %d\n", frame,
                        ResidentMb(), seconds, static_cast<int>(lmap), static_cast<int>(smap));
            std::fflush(stdout);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double endMb = ResidentMb();
    RunShutdown();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (framesRun < options.frames) std::printf("soak: stopped by a signal after frame %ld\n", framesRun);
    std::printf("soak: done: %ld frames in %.0f s, 0 crashes; rss at start %.1f MB, at end %.1f MB; ", framesRun,
                seconds, startMb, endMb);
    if (options.player) {
        std::printf("no scenarios (the player begins, saves and loads by keys)\n");
    } else {
        std::printf("%ld new games, %ld saves, %ld loads, %ld returns to the title, %ld quits\n", counts.newGames,
                    counts.saves, counts.loads, counts.titles, counts.quits);
    }
    std::printf("soak: %zu rooms played in:", roomsSeen.size());
    for (const auto& [area, room] : roomsSeen) std::printf(" %d/%d", area, room);
    std::printf("\n");
    std::printf("soak: enemies lost %ld HP (%ld of it in the rooms of the bosses), the heroine %ld\n", dealt,
                bossRoomDealt, taken);
    std::printf("soak: bosses fought %zu:", bossesFought.size());
    for (const BossSeen& b : bossesFought) std::printf(" kind %d in %d/%d", b.kind, b.area, b.room);
    std::printf("; beaten %zu:", bossesBeaten.size());
    for (const BossSeen& b : bossesBeaten) std::printf(" kind %d in %d/%d", b.kind, b.area, b.room);
    std::printf("\n");
    if (options.player) {
        const SoakPlayerCounts& p = SoakPlayerTally();
        std::printf("soak: the short episode's story value reached %d", static_cast<int>(highestStory));
        if (firstEpisodeClearAt > 0) std::printf(", the episode cleared at frame %ld", firstEpisodeClearAt);
        std::printf("\nsoak: the player began %ld new games, took %ld legs of the road (lost %ld times), fought "
                    "%ld times on the way, %ld frames at a boss; %ld saves, %ld loads, %ld purchases in %ld shop "
                    "visits\n",
                    p.newGames, p.legs, p.lost, p.detours, p.bossFightFrames, p.saves, p.loads, p.purchases,
                    p.shopVisits);
        std::printf("soak: the player aimed at %ld fights, %ld objects, %ld exits, %ld menus; %ld weapon "
                    "changes, %ld cards, %ld times unstuck\n",
                    p.fights, p.talks, p.exits, p.menus, p.weaponChanges, p.cardThrows, p.unstuck);
        std::printf("soak: the player opened %ld chests, spent %ld skill points, took %ld stronger blades, ate %ld "
                    "healing items, fought %ld frames from afar with the bow; at the end level %d, HP %d, "
                    "strength %d, magic %d\n",
                    p.chestsOpened, p.pointsSpent, p.bladesTaken, p.itemsEaten, p.bowFrames,
                    static_cast<int>(PlayerLevel), static_cast<int>(PlayerMaxHp), static_cast<int>(PlayerStr),
                    static_cast<int>(PlayerMag));
    }
    std::fflush(stdout);
    return 0;
}
