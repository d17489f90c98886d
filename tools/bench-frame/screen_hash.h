#pragma once
// A hash of the screen's picture, so that runs of a bench can be compared frame by frame.
#include <cstdint>
#include <vector>

#include "platform/kit_test.h"

namespace bench_scene {

// FNV-1a over every pixel of the screen as drawn so far (0xAARRGGBB each): pictures that are
// the same pixel for pixel give the same hash.
inline std::uint64_t ScreenHash() {
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(800) * 600);
    KitReadScreen(picture.data());
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t p : picture)
        for (int k = 0; k < 32; k += 8) h = (h ^ ((p >> k) & 255u)) * 1099511628211ull;
    return h;
}

}  // namespace bench_scene
