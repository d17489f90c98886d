#pragma once
// Value types shared by the kit's operations.
#include <cstdint>

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Row-vector convention: a point p transforms as p * M, translation in row 3 (m[3][0..2]).
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

struct ColorF {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

struct ColorU8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
