#pragma once
// Physics2D: the static surface of the running engine's 2D physics world (one per engine, over
// Box2D), in the x-y plane: gravity and the ray casts.
//
// Casts see the enabled colliders of active objects whose layer is in `layerMask` (default: every
// layer but 2, "Ignore Raycast"); triggers as `trigger` says. Colliders moved since the last cast
// or step are brought up to date first. A ray that starts inside a box does not report it; a hit
// at exactly the maximum distance counts. Results are one hit per collider (its nearest), nearest
// first, equal distances by collider instance id, so runs agree on every machine.
//
// The world steps once per fixed step, after the 3D world: dynamic and kinematic poses are
// written to their Transforms, then OnTriggerEnter2D / OnTriggerExit2D reach every component of
// both objects (and of the body's object when a collider sits below its Rigidbody2D), pair by
// pair in collider instance-id order. A pair has a trigger on one side and a body on one side; a
// kinematic body meets static triggers. A pair that ends because a side was disabled,
// deactivated or destroyed gets its exit in the next step; a destroyed side reads as null there
// and is never called.

#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Longest cast: an infinite distance casts this far.
    static constexpr float MaxCastDistance = 100000.0f;

    // Default (0, -9.81).
    static Vector2 gravity();
    static void SetGravity(const Vector2& gravity);
    // Whether casts see triggers under QueryTriggerInteraction::UseGlobal. Default true.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest hit along the ray within `distance` (false when none). `direction` need not be
    // unit length; a zero direction or a distance not above 0 hits nothing.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers,
                                QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray hits, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Infinity, int layerMask = DefaultRaycastLayers,
                                                QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
