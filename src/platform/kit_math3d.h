#pragma once
// Vector and matrix maths of the kit.
//
// Conventions:
// - Row vectors: a point p transforms as p * M; the translation sits in row 3 (m[3][0..2]).
// - MultiplyMatrix(A, B) = A * B, so A acts first and B after it.
// - Rotations are in radians. (1, 0, 0) * MakeRotationY(t) = (cos t, 0, -sin t);
//   (0, 1, 0) * MakeRotationX(t) = (0, cos t, sin t); (1, 0, 0) * MakeRotationZ(t) = (cos t, sin t, 0).
// - The world is Y up; a heading h moves along (sin h, 0, -cos h).
#include "platform/kit_types.h"

Mat4 MakeIdentityMatrix();
Mat4 MakeRotationX(float radians);
Mat4 MakeRotationY(float radians);
Mat4 MakeRotationZ(float radians);
Mat4 MakeScaleMatrix(Vec3 scale);
Mat4 MakeTranslationMatrix(Vec3 offset);
Mat4 MultiplyMatrix(const Mat4& first, const Mat4& second);
// Inverse of an affine or projective matrix; the identity when it is singular.
Mat4 InvertMatrix(const Mat4& m);
Mat4 TransposeMatrix(const Mat4& m);

// p * M for a point (w = 1, divided by w when the matrix is projective) and a direction (w = 0).
Vec3 TransformPoint(Vec3 p, const Mat4& m);
Vec3 TransformDirection(Vec3 d, const Mat4& m);

Vec3 MakeVector(float x, float y, float z);
Vec3 VectorAdd(Vec3 a, Vec3 b);
Vec3 VectorSub(Vec3 a, Vec3 b);
Vec3 VectorScale(Vec3 a, float s);
float VectorDot(Vec3 a, Vec3 b);
Vec3 VectorCross(Vec3 a, Vec3 b);
float VectorLength(Vec3 v);
// Unit vector along v; a zero vector gives (-1, -1, -1).
Vec3 NormalizeVector(Vec3 v);

ColorF MakeColorF(float r, float g, float b, float a);
ColorU8 MakeColorU8(int r, int g, int b, int a);   // each clamped to 0..255
