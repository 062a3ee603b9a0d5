// The physics colliders of navigation builds: every enabled, solid collider on an active object,
// posed and sized as the physics world holds it. Boxes are their eight corners, mesh colliders
// their mesh's triangles, spheres and capsules faceted stand-ins (twelve sides, four bands a
// half sphere). Triggers are left out: they stop nothing and carry nothing.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshSources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr int kSides = 12;
constexpr int kBands = 4;  // from a pole to the equator

Vector3 Abs(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// A capsule of `radius` whose half spheres' centres lie `half` either side of `center` along
// `axis` (0 x, 1 y, 2 z), turned by `rotation`; a sphere when `half` is 0. Faces point out.
NavMeshBuildSource Capsule(GameObject* object, const Vector3& center, const Quaternion& rotation, int axis, float radius,
                           float half) {
    Vector3 along, u, v;
    along[axis] = 1.0f;
    u[(axis + 1) % 3] = 1.0f;
    v[(axis + 2) % 3] = 1.0f;
    NavMeshBuildSource source;
    source.object = object;
    // Rings from the lower pole to the upper one; the equator twice, once for each end.
    int rings = 0;
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k <= kBands; ++k, ++rings) {
            const float lat = Mathf::PI * 0.5f * (end == 0 ? static_cast<float>(k - kBands) : static_cast<float>(k)) / kBands;
            const float offset = end == 0 ? -half : half;
            for (int i = 0; i < kSides; ++i) {
                const float phi = 2.0f * Mathf::PI * static_cast<float>(i) / kSides;
                const Vector3 p = along * (std::sin(lat) * radius + offset) +
                                  (u * std::cos(phi) + v * std::sin(phi)) * (std::cos(lat) * radius);
                source.vertices.push_back(center + rotation * p);
            }
        }
    for (int r = 0; r + 1 < rings; ++r)
        for (int i = 0; i < kSides; ++i) {
            const int a = r * kSides + i, b = r * kSides + (i + 1) % kSides;
            const int c = a + kSides, d = b + kSides;
            const int pair[2][3] = {{a, c, b}, {b, c, d}};
            for (const auto& t : pair) {
                int tri[3] = {t[0], t[1], t[2]};
                const Vector3& p0 = source.vertices[static_cast<size_t>(tri[0])];
                const Vector3& p1 = source.vertices[static_cast<size_t>(tri[1])];
                const Vector3& p2 = source.vertices[static_cast<size_t>(tri[2])];
                const Vector3 n = Vector3::Cross(p1 - p0, p2 - p0);
                if (n.SqrMagnitude() <= 0.0f) continue;  // at a pole
                if (Vector3::Dot(n, (p0 + p1 + p2) / 3.0f - center) < 0.0f) std::swap(tri[1], tri[2]);
                source.triangles.insert(source.triangles.end(), tri, tri + 3);
            }
        }
    return source;
}

void Provide(const NavMeshSourceQuery& query, std::vector<NavMeshBuildSource>& out) {
    for (Collider* c : Object::FindObjectsOfType<Collider>()) {
        if (!c->enabled() || c->isTrigger() || !query.Accepts(c->gameObject())) continue;
        const Transform* t = c->transform();
        const Vector3 scale = Abs(t->lossyScale());
        switch (c->kind()) {
            case Collider::Kind::Box: {
                const auto* box = static_cast<const BoxCollider*>(c);
                // As the physics world sizes it: the lossy scale's lengths, the transform's turn.
                const Matrix4x4 pose = Matrix4x4::TRS(t->TransformPoint(box->center()), t->rotation(), scale);
                out.push_back(NavMeshBuildSource::FromMesh(*Mesh::Box(Abs(box->size())), pose, c->gameObject()));
                break;
            }
            case Collider::Kind::Mesh: {
                const auto* mesh = static_cast<const MeshCollider*>(c);
                if (mesh->sharedMesh())
                    out.push_back(NavMeshBuildSource::FromMesh(*mesh->sharedMesh(), t->localToWorldMatrix(), c->gameObject()));
                break;
            }
            case Collider::Kind::Sphere: {
                const auto* sphere = static_cast<const SphereCollider*>(c);
                const float r = std::fabs(sphere->radius()) * std::max({scale.x, scale.y, scale.z});
                if (r > 0.0f) out.push_back(Capsule(c->gameObject(), t->TransformPoint(sphere->center()), t->rotation(), 1, r, 0.0f));
                break;
            }
            case Collider::Kind::Capsule: {
                const auto* capsule = static_cast<const CapsuleCollider*>(c);
                const int axis = capsule->direction();
                const float side = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
                const float r = std::fabs(capsule->radius()) * side;
                const float straight = std::max(0.0f, std::fabs(capsule->height()) * scale[axis] - 2.0f * r);
                if (r > 0.0f)
                    out.push_back(Capsule(c->gameObject(), t->TransformPoint(capsule->center()), t->rotation(), axis, r,
                                          0.5f * straight));
                break;
            }
        }
    }
}

const bool kColliders = NavMeshSources::Add("Collider", NavMeshCollectGeometry::PhysicsColliders, Provide);

}  // namespace
}  // namespace engine
