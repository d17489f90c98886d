#pragma once
// What the GL driver, the window system, the font, sound and model libraries keep for their
// whole life is not a leak of ours: the leak checker's suppressions for every program that
// starts the kit under the sanitizers (the test executables and the fuzz targets), which
// return it from __lsan_default_suppressions.
inline constexpr const char kKitLeakSuppressions[] =
    "leak:libLLVM\n"
    "leak:libgallium\n"
    "leak:swrast_dri\n"
    "leak:libEGL\n"
    "leak:libGLX\n"
    "leak:libGL\n"
    "leak:libdrm\n"
    "leak:libfontconfig\n"
    "leak:libassimp\n"
    "leak:libdbus\n"
    "leak:libX11\n"
    "leak:libasound\n"
    "leak:libpulse\n"
    "leak:libglib\n"
    "leak:libepoxy\n"
    "leak:libexpat\n"
    "leak:libgbm\n"
    "leak:libEGL_mesa\n"
    "leak:libvulkan\n"
    "leak:libwayland\n"
    "leak:dri\n"
    "leak:libSDL2\n";
