#pragma once
// Whether a physics query sees trigger colliders.

namespace engine {

enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::queriesHitTriggers() says (true unless set)
    Ignore,     // never
    Collide,    // always
};

}  // namespace engine
