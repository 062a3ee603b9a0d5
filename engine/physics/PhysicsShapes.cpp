/*
 * Turns a collider's settings and its entry's scale into a Bullet shape owned by the entry. Build
 * picks the shape by collider kind and hands meshes to BuildMesh, which makes a convex hull with
 * its face planes or a triangle tree over data kept in the entry. The scale is worked into the
 * sizes and points, so a new scale needs a new build. The old shape is freed first, so pointers to
 * it are stale after a call.
 */
#include "engine/physics/PhysicsShapes.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

using namespace physics;

namespace {

// Bullet adds this margin around the hull's points, while hullPlanes lie on the faces themselves,
// so rays meet the hull without it.
constexpr float kHullMargin = 0.01f;

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

void PhysicsShapes::Build(ColliderEntry& e) {
    // The shape goes before meshArray because a triangle mesh shape points into that array.
    e.shape.reset();
    e.meshArray.reset();
    e.hullPlanes.clear();
    const Vector3& s = e.scale;
    switch (e.collider->kind()) {
        case Collider::Kind::Box: {
            auto* box = static_cast<BoxCollider*>(e.collider);
            // Half extents, with mirrored scales made positive: size 2 at scale -3 gives 3.
            btVector3 h(std::fabs(box->size().x * s.x) * 0.5f, std::fabs(box->size().y * s.y) * 0.5f,
                        std::fabs(box->size().z * s.z) * 0.5f);
            btVector3 safe = h;
            safe.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
            auto shape = std::make_unique<btBoxShape>(safe);
            // Bullet takes a box's margin out of its inside, so it must stay well below the
            // thinnest side: a half extent of 0.1 gets 0.025, not 0.04.
            shape->setMargin(std::min(0.04f, 0.25f * safe[safe.minAxis()]));
            e.shape = std::move(shape);
            break;
        }
        case Collider::Kind::Sphere: {
            auto* sphere = static_cast<SphereCollider*>(e.collider);
            // A sphere cannot stretch, so the largest scale decides: (1, -3, 2) triples the
            // radius.
            float r = std::fabs(sphere->radius()) * std::max(MaxAbs(s.x, s.y), std::fabs(s.z));
            e.shape = std::make_unique<btSphereShape>(std::max(r, 1e-4f));
            break;
        }
        case Collider::Kind::Capsule: {
            auto* capsule = static_cast<CapsuleCollider*>(e.collider);
            int axis = capsule->direction();
            float axisScale = std::fabs(s[axis]);
            float sideScale = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
            float r = std::max(std::fabs(capsule->radius()) * sideScale, 1e-4f);
            // The collider's height runs from tip to tip, while Bullet wants the distance between
            // the cap centres: height 2 with radius 0.5 gives 1. A height below the diameter gives
            // 0, which is a sphere.
            float straight = std::max(0.0f, std::fabs(capsule->height()) * axisScale - 2.0f * r);
            if (axis == 0)
                e.shape = std::make_unique<btCapsuleShapeX>(r, straight);
            else if (axis == 2)
                e.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
            else
                e.shape = std::make_unique<btCapsuleShape>(r, straight);
            break;
        }
        case Collider::Kind::Mesh: BuildMesh(e); break;
    }
}

void PhysicsShapes::BuildMesh(ColliderEntry& e) {
    auto* mc = static_cast<MeshCollider*>(e.collider);
    const std::shared_ptr<Mesh>& mesh = mc->sharedMesh();
    // Recorded before the early returns, so a mesh that yields no shape is tried again only when
    // it changes and not at each sync.
    e.meshChange = mesh ? mesh->changeCount() : 0;
    if (!mesh || mesh->vertexCount() == 0) {
        Log::Warning("[Physics] MeshCollider on '" + mc->name() + "' has no mesh to collide with.");
        return;
    }
    const Vector3& s = e.scale;
    if (mc->convex()) {
        std::vector<float> points;
        points.reserve(static_cast<size_t>(mesh->vertexCount()) * 3);
        for (const Vector3& v : mesh->vertices()) {
            points.push_back(v.x * s.x);
            points.push_back(v.y * s.y);
            points.push_back(v.z * s.z);
        }
        btConvexHullComputer hull;
        // The two zeros ask for no shrinking, so the hull keeps the full extent of the points.
        hull.compute(points.data(), 3 * sizeof(float), mesh->vertexCount(), 0, 0);
        if (hull.vertices.size() < 4 || hull.faces.size() < 4) {
            Log::Warning("[Physics] MeshCollider on '" + mc->name() + "' is too flat for a convex shape.");
            return;
        }
        btVector3 centroid(0, 0, 0);
        for (int i = 0; i < hull.vertices.size(); ++i) centroid += hull.vertices[i];
        centroid /= btScalar(hull.vertices.size());
        for (int f = 0; f < hull.faces.size(); ++f) {
            // Three corners in a row around the face fix its plane.
            const btConvexHullComputer::Edge* edge = &hull.edges[hull.faces[f]];
            btVector3 a = hull.vertices[edge->getSourceVertex()];
            edge = edge->getNextEdgeOfFace();
            btVector3 b = hull.vertices[edge->getSourceVertex()];
            edge = edge->getNextEdgeOfFace();
            btVector3 c = hull.vertices[edge->getSourceVertex()];
            btVector3 n = (b - a).cross(c - a);
            if (n.length2() < 1e-20f) continue;
            n.normalize();
            // The centroid is inside the hull, so a normal pointing towards it is turned round.
            // With -n.a as the last component, a point on the face gives 0.
            if (n.dot(centroid - a) > 0) n = -n;
            e.hullPlanes.emplace_back(n.x(), n.y(), n.z(), -n.dot(a));
        }
        auto shape = std::make_unique<btConvexHullShape>();
        // The false puts off the box calculation to the single recalcLocalAabb after the last
        // point.
        for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
        shape->setMargin(kHullMargin);
        shape->recalcLocalAabb();
        e.shape = std::move(shape);
        return;
    }
    std::vector<int> triangles = mesh->triangles();
    if (triangles.size() < 3) {
        Log::Warning("[Physics] MeshCollider on '" + mc->name() + "' has no triangles to collide with.");
        return;
    }
    // Bullet only points at the vertex and index memory, so these copies must live, unchanged, as
    // long as the shape does.
    e.meshVertices.clear();
    for (const Vector3& v : mesh->vertices()) {
        e.meshVertices.push_back(v.x * s.x);
        e.meshVertices.push_back(v.y * s.y);
        e.meshVertices.push_back(v.z * s.z);
    }
    e.meshIndices = std::move(triangles);
    e.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
        mesh->vertexCount(), e.meshVertices.data(), static_cast<int>(3 * sizeof(float)));
    e.shape = std::make_unique<btBvhTriangleMeshShape>(e.meshArray.get(), true);
}

// Measures the shape's box and not its true volume: a sphere of radius 1 counts as 8. The lower
// limit keeps the total that Rebuild divides by above zero.
btScalar PhysicsShapes::Volume(const btCollisionShape* s) {
    btVector3 lo, hi;
    s->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 d = hi - lo;
    return std::max(d.x() * d.y() * d.z(), btScalar(1e-9f));
}

}  // namespace engine
