#pragma once
// BoxCollider2D: a rectangle of `size` (local space) centred on `offset`.

#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Kind::Box) {}

    // Default (1, 1); negative parts count as their size.
    const Vector2& size() const { return _size; }
    void SetSize(const Vector2& size);

private:
    Vector2 _size = Vector2(1, 1);
};

}  // namespace engine
