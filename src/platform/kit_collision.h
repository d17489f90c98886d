#pragma once
// Collision queries against models and plain geometric tests.
//
// SetupModelCollision builds a world-space triangle grid of a frame and its children (frame -1:
// the whole model, hidden parts included) from the pose and the model transform of that moment;
// calling it again rebuilds it. A query on a frame without a grid first builds one of 32 x 8 x 32
// cells.
#include "platform/kit_types.h"

int SetupModelCollision(int model, int frame = -1, int divX = 32, int divY = 8, int divZ = 32);
int TerminateModelCollision(int model, int frame = -1);

struct CollisionPolygon {
    Vec3 position[3];   // world vertices
    Vec3 normal;        // unit normal (the side the polygon faces)
    Vec3 hitPosition;   // the nearest point of the polygon to the query
    int frame = -1;
    int mesh = -1;
    int material = -1;
    int polygonIndex = -1;
};

// The polygons a sphere touches, in a fixed order (ascending mesh, then polygon index).
// Free with FreeCollisionResultList.
struct CollisionResultList {
    int count = 0;
    CollisionPolygon* polygons = nullptr;
};

struct CollisionLineResult {
    int hit = 0;                // 1 when the segment hits a polygon
    Vec3 position;              // the hit nearest the segment's start
    Vec3 normal;
    Vec3 vertex[3];
    int frame = -1;
    int mesh = -1;
    int material = -1;
    int polygonIndex = -1;
};

CollisionLineResult CollideModelWithLine(int model, int frame, Vec3 start, Vec3 end);
// Segments starts[k]..ends[k] tried in order, k from 0, until one hits: its index, with out as
// CollideModelWithLine answers for it; -1 when none hits (out then holds no hit). For sweeps
// of many probes against one model.
int CollideModelWithFirstLine(int model, int frame, const Vec3* starts, const Vec3* ends, int count,
                              CollisionLineResult& out);
CollisionResultList CollideModelWithSphere(int model, int frame, Vec3 centre, float radius);
// The capsule between a and b of the radius (the game's enemy and heroine bodies).
CollisionResultList CollideModelWithCapsule(int model, int frame, Vec3 a, Vec3 b, float radius);
int FreeCollisionResultList(CollisionResultList* list);

struct HitResult {
    int hit = 0;
    Vec3 position;
};
// Segment start..end against triangle (a, b, c), both faces.
HitResult HitLineTriangle(Vec3 start, Vec3 end, Vec3 a, Vec3 b, Vec3 c);
// 1 when the capsule (segment a..b swept by the radius) touches triangle (p, q, r), else 0.
int HitCapsuleTriangle(Vec3 a, Vec3 b, float radius, Vec3 p, Vec3 q, Vec3 r);
// 1 when the sphere touches triangle (p, q, r), else 0.
int HitSphereTriangle(Vec3 centre, float radius, Vec3 p, Vec3 q, Vec3 r);
