#pragma once
// Collider: the base of the shapes the physics world knows (BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider). A collider takes part in queries and contacts while it is
// enabled and its object active; its pose follows its Transform (centre and sizes in the
// object's local space, scaled by its lossy scale). It belongs to the nearest Rigidbody on its
// object or above it (attachedRigidbody), or stands still (static) when there is none.
//
// Queries and steps bring every moved collider up to date first, so a collider moved by its
// Transform is hit by the very next query.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Capsule, Mesh };

    ~Collider() override;

    Kind kind() const { return _kind; }

    // A trigger reports overlaps (OnTrigger...) and never pushes bodies.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);

    // The world-space box around the collider; empty at the origin while it is disabled, its
    // object inactive, or it has no usable shape.
    Bounds bounds() const;
    // The body this collider moves with, or nullptr.
    Rigidbody* attachedRigidbody() const;

protected:
    explicit Collider(Kind kind);

    void OnEnable() final;
    void OnDisable() final;
    // A size, centre or mesh changed: the world rebuilds the shape before its next use.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    Kind _kind;
    bool _isTrigger = false;
    bool _inWorld = false;
};

}  // namespace engine
