#pragma once
// How Rigidbody::AddForce and AddTorque read their vector.

namespace engine {

enum class ForceMode {
    Force = 0,           // a force over the next step (mass counts)
    Acceleration = 5,    // an acceleration over the next step (mass ignored)
    Impulse = 1,         // an instant change of momentum (mass counts)
    VelocityChange = 2,  // an instant change of velocity (mass ignored)
};

}  // namespace engine
