#pragma once
// Rigidbody2D: a body of the 2D physics world in the x-y plane. It takes every Collider2D of its
// object and of its children that has no nearer Rigidbody2D; a Collider2D without one sits on the
// world's static body. Its pose is its Transform's position (x, y) and rotation about z.
//
// A dynamic body falls under Physics2D::gravity() x gravityScale and is moved by the step, which
// writes its pose back to the Transform. A kinematic body moves by its velocity or MovePosition
// only, and meets static triggers. A static body never moves by the step. A body that is not
// simulated takes no part in steps, queries or triggers.

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    // Default 1.
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    // As of the last step or as set since (a static body has none).
    const Vector2& velocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity);
    // The Transform's x and y.
    Vector2 position() const;
    // Moves the body there in the next step: a kinematic one sweeps there when it is nearer than
    // Box2D's longest move in a step (2 units); otherwise, and for other bodies, it is placed.
    // Box2D also caps any body's speed at 2 units a step (100 units a second at 50 steps).
    void MovePosition(const Vector2& position);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics2DWorld;

    void Changed();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _gravityScale = 1.0f;
    Vector2 _velocity;
    bool _velocitySet = false;
    std::optional<Vector2> _movePosition;
    bool _inWorld = false;
};

}  // namespace engine
