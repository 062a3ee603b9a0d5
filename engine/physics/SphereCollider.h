#pragma once
// A sphere collider: `radius` (default 0.5) around `center`; the largest axis of the lossy scale
// scales the radius.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}

    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace engine
