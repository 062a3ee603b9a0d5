#pragma once
// Collider2D: the base of the 2D shapes (EdgeCollider2D, BoxCollider2D). A collider takes part in
// queries and triggers while it is enabled and its object active; its layer is its object's.
// Its pose follows its Transform in the x-y plane (position, rotation about z, lossy scale), its
// `offset` and sizes in the object's local space. It belongs to the nearest Rigidbody2D on its
// object or above it (attachedRigidbody), or sits on the world's static body.
//
// Queries and steps bring every moved collider up to date first (from the transforms' change
// stamps), so a collider moved by its Transform is met by the very next cast.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    enum class Kind { Edge, Box };

    ~Collider2D() override;

    Kind kind() const { return _kind; }

    // A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and never pushes bodies.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    const Vector2& offset() const { return _offset; }
    void SetOffset(const Vector2& offset);

    // The world-space box around the collider (z 0); empty at the origin while it is disabled,
    // its object inactive, or it has no usable shape.
    Bounds bounds() const;
    // The body this collider moves with, or nullptr.
    Rigidbody2D* attachedRigidbody() const;
    // Trigger pairs this collider is in, as of the last step.
    int touchingCount() const;

protected:
    explicit Collider2D(Kind kind);

    void OnEnable() final;
    void OnDisable() final;
    // A size, offset or points changed: the world rebuilds the shape before its next use.
    void ShapeChanged();

private:
    friend class Physics2DWorld;

    Kind _kind;
    bool _isTrigger = false;
    Vector2 _offset;
    bool _inWorld = false;
};

}  // namespace engine
