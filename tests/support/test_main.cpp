// Shared main for every test executable: headless SDL and a fixed locale.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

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
