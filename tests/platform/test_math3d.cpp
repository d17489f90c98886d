// Matrix and vector conventions the game relies on.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/kit_math3d.h"

namespace {

constexpr float Pi = 3.14159265f;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Math3dTest, RotationsTurnTheAxesTheDocumentedWay) {
    const float t = 0.3f;
    ExpectNear(TransformPoint(Vec3{1, 0, 0}, MakeRotationY(t)), Vec3{std::cos(t), 0, -std::sin(t)});
    ExpectNear(TransformPoint(Vec3{0, 1, 0}, MakeRotationX(t)), Vec3{0, std::cos(t), std::sin(t)});
    ExpectNear(TransformPoint(Vec3{1, 0, 0}, MakeRotationZ(t)), Vec3{std::cos(t), std::sin(t), 0});
    // A heading h moves along (sin h, 0, -cos h): heading 0 is -z, and a model turned by -h
    // about Y (as the game turns its models to a heading) faces that way.
    const float h = 0.7f;
    ExpectNear(TransformDirection(Vec3{0, 0, -1}, MakeRotationY(-h)), Vec3{std::sin(h), 0, -std::cos(h)});
}

TEST(Math3dTest, MultiplyAppliesTheFirstMatrixFirst) {
    const Mat4 rotateThenMove = MultiplyMatrix(MakeRotationY(Pi / 2), MakeTranslationMatrix(Vec3{10, 0, 0}));
    const Mat4 moveThenRotate = MultiplyMatrix(MakeTranslationMatrix(Vec3{10, 0, 0}), MakeRotationY(Pi / 2));
    ExpectNear(TransformPoint(Vec3{1, 0, 0}, rotateThenMove), Vec3{10, 0, -1});
    ExpectNear(TransformPoint(Vec3{1, 0, 0}, moveThenRotate), Vec3{0, 0, -11});
    const Mat4 s = MultiplyMatrix(MakeScaleMatrix(Vec3{2, 3, 4}), MakeIdentityMatrix());
    ExpectNear(TransformPoint(Vec3{1, 1, 1}, s), Vec3{2, 3, 4});
    const Mat4 m = MultiplyMatrix(MultiplyMatrix(MakeRotationX(0.4f), s), MakeTranslationMatrix(Vec3{1, 2, 3}));
    ExpectNear(TransformPoint(TransformPoint(Vec3{5, -2, 7}, m), InvertMatrix(m)), Vec3{5, -2, 7});
}

TEST(Math3dTest, VectorHelpers) {
    ExpectNear(NormalizeVector(Vec3{0, 0, 0}), Vec3{-1, -1, -1});
    ExpectNear(NormalizeVector(Vec3{0, 3, 4}), Vec3{0, 0.6f, 0.8f});
    EXPECT_FLOAT_EQ(VectorLength(Vec3{3, 4, 12}), 13.0f);
    ExpectNear(VectorCross(Vec3{1, 0, 0}, Vec3{0, 1, 0}), Vec3{0, 0, 1});
    const ColorU8 c = MakeColorU8(300, -5, 128, 255);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 128);
}

}  // namespace
