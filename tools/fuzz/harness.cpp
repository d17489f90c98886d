#include "fuzz/harness.h"

#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/frame_state.h"
#include "core/ui_images.h"
#include "game/frame_loop.h"
#include "platform/kit.h"
#include "platform/kit_test.h"
#include "story/pages.h"
#include "story/story_state.h"
#include "support/game_state.h"
#include "support/leak_suppressions.h"

// The sanitizer runtime reads these lists before main runs.
extern "C" const char* __lsan_default_suppressions() { return kKitLeakSuppressions; }

// As in the test executables: the runtime's guess at the dynamic TLS layout of the GL driver
// can make the leak checker read a bogus range; the blocks are still scanned as heap blocks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

namespace {

std::filesystem::path Folder;

// What the game's start-up creates whatever the files say (the font, the shadow map, the work
// screens): made by the first start-up and kept for every later input, so that an input pays
// only for what it changes (the font's glyphs stay rasterised, the big targets stay allocated).
struct Residents {
    bool taken = false;
    int font = -1, shadowMap = -1, workA = -1, workB = -1, thumbnail = -1;
    int thumbnailSoft = -1, screenshotSoft = -1;
};
Residents Kept;

void TakeResidents() {
    Kept = {true, GameFont, ShadowMap.handle, WorkScreenA, WorkScreenB, ThumbnailScreen,
            UiSheets.thumbnailSoft, UiSheets.screenshotSoft};
}

// Puts the kept handles back over the ones a later start-up made (deleting those).
void RestoreResidents() {
    auto swapImage = [](int& handle, int kept) {
        if (handle >= 0 && handle != kept) DeleteImage(handle);
        handle = kept;
    };
    if (GameFont >= 0 && GameFont != Kept.font) DeleteFontHandle(GameFont);
    GameFont = Kept.font;
    ShadowMap.handle = Kept.shadowMap;
    swapImage(WorkScreenA, Kept.workA);
    swapImage(WorkScreenB, Kept.workB);
    swapImage(ThumbnailScreen, Kept.thumbnail);
    auto swapSoft = [](int& handle, int kept) {
        if (handle >= 0 && handle != kept) DeleteSoftImage(handle);
        handle = kept;
    };
    swapSoft(UiSheets.thumbnailSoft, Kept.thumbnailSoft);
    swapSoft(UiSheets.screenshotSoft, Kept.screenshotSoft);
}

void RemoveFolder() {
    std::error_code ec;
    if (!Folder.empty()) std::filesystem::remove_all(Folder, ec);
}

}  // namespace

void FuzzStartKit() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software rasterizer draws on this thread: several targets share the machine.
    setenv("LP_NUM_THREADS", "0", 0);
    for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0",
                            "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                            "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    // The saves and settings each input writes need not reach the disk.
    SetWriteFlushes(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    Folder = pattern;
    std::atexit(RemoveFolder);
    __sanitizer_set_death_callback(RemoveFolder);  // a crash or an out-of-memory end, too
    for (const char* dir : {"save", "voviva", "event", "hit", "map", "mmap", "menu", "efect", "bg",
                            "wave", "music", "mmusic", "ikenie", "menemy", "model"}) {
        std::filesystem::create_directories(Folder / dir);
    }
    SetGameFolder(Folder.c_str());
    KitUseVirtualClock(true);
    KitSetTicks(1000);
    KitScriptInput(true);
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    if (InitializeLibrary() != 0) {
        std::fprintf(stderr, "fuzz: the kit cannot start (no offscreen GL?)\n");
        std::exit(2);
    }
}

void FuzzWriteFile(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = Folder / relative;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (size > 0) out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void FuzzWriteText(const std::string& relative, const std::string& text) {
    FuzzWriteFile(relative, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void FuzzRemoveFile(const std::string& relative) {
    std::error_code ec;
    std::filesystem::remove(Folder / relative, ec);
}

std::string FuzzRelativePath(const std::string& gamePath) {
    std::string path = gamePath;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    if (path.rfind("./", 0) == 0) path.erase(0, 2);
    return path;
}

std::string FuzzGamePath(const std::string& relative) {
    std::string path = ".\\" + relative;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

void FuzzResetGame() {
    StopMusicFile();
    DeleteAllSounds();
    DeleteAllModels();
    DeleteAllLights();
    SetDrawScreen(BackBufferScreen);
    if (!Kept.taken) {
        DeleteAllImages();
        if (ShadowMap.handle >= 0) DeleteShadowMap(ShadowMap.handle);
        if (GameFont >= 0) DeleteFontHandle(GameFont);
    }
    KitScriptClearKeys();
    KitScriptPadDirectInput(nullptr);
    KitScriptPadXInput(nullptr);
    ResetGameState();
    // The start-up makes its shadow map only when there is none.
    if (Kept.taken) ShadowMap.handle = Kept.shadowMap;
}

void FuzzStartGame() {
    FuzzResetGame();
    if (RunStartup() != 0) {
        std::fprintf(stderr, "fuzz: the game's start-up failed\n");
        std::exit(2);
    }
    if (Kept.taken) {
        RestoreResidents();
    } else {
        TakeResidents();
    }
}

void FuzzEnterPlay() {
    PageOpen = 0;
    CurrentPageId = 0;
    TransitionType = 0;
    TransitionCounter = 0;
    InputCooldown = 0;
}

void FuzzFrame() {
    KitAdvanceTicks(15);
    if (TryStartFrame()) RunOneFrame();
}

void FuzzFrames(int count) {
    for (int i = 0; i < count; ++i) FuzzFrame();
}

void FuzzTap(int keyCode) {
    KitScriptKey(keyCode, true);
    FuzzFrame();
    KitScriptKey(keyCode, false);
}
