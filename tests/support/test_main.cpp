// Shared main for every test executable: headless SDL, and the sanitizer lists.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

#include "support/leak_suppressions.h"

// The sanitizer runtime reads these lists before main runs.
extern "C" const char* __lsan_default_suppressions() { return kKitLeakSuppressions; }

// The runtime's __tls_get_addr hook guesses whether a dynamic TLS block (the GL driver's, which
// is loaded with dlopen) starts with the header of glibc releases before 2.25 from the block's
// address alone; when a block lands at that offset by chance, the leak checker reads a bogus
// range at exit and dies ("Tracer caught signal 11") after every test has passed, depending on
// the folder and the arguments. Turning the hook off only stops the runtime from tracking those
// blocks itself: they are ordinary heap blocks reachable through the thread's own pointers, so
// they are still scanned, and a block our code leaks is reported as before.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

int main(int argc, char** argv) {
    // The tests run without a display or a sound card; a user's own settings never matter here.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Keep the GL driver mapped after the kit closes it, so that the leak checker can name
    // (and the suppression list can match) what the driver keeps for its whole life.
    for (const char* lib : {"libEGL_mesa.so.0", "libGLX_mesa.so.0",
                            "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                            "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
