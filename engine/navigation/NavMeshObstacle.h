#pragma once
// An obstacle for navigation agents: a box or an upright capsule. A carving obstacle cuts its
// shape (widened by the surface's agent radius) out of every live mesh; the others are avoided
// by moving agents. Enabling, disabling, moving or reshaping it counts from the next navigation
// step.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshObstacleShape { Box, Capsule };

class NavMeshObstacle : public Component {
public:
    NavMeshObstacleShape shape() const { return _shape; }
    void SetShape(NavMeshObstacleShape shape) { _shape = shape; }
    // In the object's local space.
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    // Box only. Default (1, 1, 1).
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }
    // Capsule only. Defaults 0.5 and 2.
    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    bool carving() const { return _carving; }
    void SetCarving(bool carving) { _carving = carving; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshObstacleShape _shape = NavMeshObstacleShape::Box;
    Vector3 _center = Vector3::Zero();
    Vector3 _size = Vector3::One();
    float _radius = 0.5f;
    float _height = 2.0f;
    bool _carving = false;
};

}  // namespace engine
