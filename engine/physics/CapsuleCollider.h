#pragma once
// A capsule collider: a cylinder with half-sphere ends along a local axis (`direction` 0 x, 1 y,
// 2 z; default y), `height` the whole length end to end (default 2), `radius` (default 0.5). A
// height below twice the radius makes a sphere.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Kind::Capsule) {}

    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    // 0, 1 or 2; other values are refused with a log line.
    void SetDirection(int direction);

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
