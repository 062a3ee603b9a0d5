#pragma once
// A box collider: `size` (full lengths, default 1, 1, 1) around `center` in local space.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}

    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const { return _size; }
    // Negative lengths count as their size.
    void SetSize(const Vector3& size);

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

}  // namespace engine
