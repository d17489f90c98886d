// Vector and matrix maths (row vectors, see kit_math3d.h).
#include "platform/kit_math3d.h"

#include <algorithm>
#include <cmath>

// Builds, combines and applies 4x4 matrices and small vectors, all by value and without shared
// state. A default Mat4 is the identity, so the builders fill in only the cells that may differ
// from it. Because points are rows, MultiplyMatrix(a, b) gives a transform that applies a first
// and b second, so scale, rotation and translation are multiplied in that order to place an
// object.
Mat4 MakeIdentityMatrix() { return Mat4{}; }

// The angle is in radians. A quarter turn takes (0, 1, 0) to row 1, (0, 0, 1), so y turns toward
// z.
Mat4 MakeRotationX(float a) {
    Mat4 m;
    const float c = std::cos(a), s = std::sin(a);
    m.m[1][1] = c;  m.m[1][2] = s;
    m.m[2][1] = -s; m.m[2][2] = c;
    return m;
}

// The minus sign sits in row 0 here, unlike the other two axes: a quarter turn takes z to x, and x
// to -z.
Mat4 MakeRotationY(float a) {
    Mat4 m;
    const float c = std::cos(a), s = std::sin(a);
    m.m[0][0] = c; m.m[0][2] = -s;
    m.m[2][0] = s; m.m[2][2] = c;
    return m;
}

Mat4 MakeRotationZ(float a) {
    Mat4 m;
    const float c = std::cos(a), s = std::sin(a);
    m.m[0][0] = c;  m.m[0][1] = s;
    m.m[1][0] = -s; m.m[1][1] = c;
    return m;
}

Mat4 MakeScaleMatrix(Vec3 s) {
    Mat4 m;
    m.m[0][0] = s.x; m.m[1][1] = s.y; m.m[2][2] = s.z;
    return m;
}

Mat4 MakeTranslationMatrix(Vec3 t) {
    Mat4 m;
    m.m[3][0] = t.x; m.m[3][1] = t.y; m.m[3][2] = t.z;
    return m;
}

Mat4 MultiplyMatrix(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

Mat4 TransposeMatrix(const Mat4& m) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m.m[j][i];
    return r;
}

Mat4 InvertMatrix(const Mat4& src) {
    // Gauss-Jordan with partial pivoting, in double.
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = src.m[i][j];
            a[i][j + 4] = (i == j) ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // A matrix with no usable pivot has no inverse; the caller gets the identity and no other
        // sign of failure.
        if (std::fabs(a[pivot][col]) < 1e-20) return Mat4{};
        if (pivot != col)
            for (int j = 0; j < 8; ++j) std::swap(a[col][j], a[pivot][j]);
        const double inv = 1.0 / a[col][col];
        for (int j = 0; j < 8; ++j) a[col][j] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const double f = a[r][col];
            // Column col is cleared above and below the pivot, so no back substitution is needed
            // afterwards.
            if (f == 0.0) continue;
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[col][j];
        }
    }
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(a[i][j + 4]);
    return r;
}

Vec3 TransformPoint(Vec3 p, const Mat4& m) {
    const float x = p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0];
    const float y = p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1];
    const float z = p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2];
    const float w = p.x * m.m[0][3] + p.y * m.m[1][3] + p.z * m.m[2][3] + m.m[3][3];
    // Affine matrices give w = 1 and skip the division. A w of 0 has no finite point, so the
    // undivided values are returned.
    if (w != 1.0f && w != 0.0f) return Vec3{x / w, y / w, z / w};
    return Vec3{x, y, z};
}

// Row 3 is left out, so translation has no effect. The length follows the matrix's scale; callers
// that need a unit vector normalise the result.
Vec3 TransformDirection(Vec3 d, const Mat4& m) {
    return Vec3{d.x * m.m[0][0] + d.y * m.m[1][0] + d.z * m.m[2][0],
                d.x * m.m[0][1] + d.y * m.m[1][1] + d.z * m.m[2][1],
                d.x * m.m[0][2] + d.y * m.m[1][2] + d.z * m.m[2][2]};
}

Vec3 MakeVector(float x, float y, float z) { return Vec3{x, y, z}; }
Vec3 VectorAdd(Vec3 a, Vec3 b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 VectorSub(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 VectorScale(Vec3 a, float s) { return Vec3{a.x * s, a.y * s, a.z * s}; }
float VectorDot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 VectorCross(Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float VectorLength(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vec3 NormalizeVector(Vec3 v) {
    const float len = VectorLength(v);
    // A zero vector has no direction and yields (-1, -1, -1), which is not of unit length.
    if (len == 0.0f) return Vec3{-1.0f, -1.0f, -1.0f};
    return Vec3{v.x / len, v.y / len, v.z / len};
}

ColorF MakeColorF(float r, float g, float b, float a) { return ColorF{r, g, b, a}; }

ColorU8 MakeColorU8(int r, int g, int b, int a) {
    // Clamping comes before the cast, which would otherwise wrap: 256 becomes 255, not 0.
    auto c = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return ColorU8{c(r), c(g), c(b), c(a)};
}
