#pragma once
// An object of a scroll scene that takes part in its touch handling and depth sort. For now it
// stands in with what the live pet reads of it: its colliders, its movable, its scene and the
// switch that halts its sprite sorting.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class PetDrag;
class ScrollScene;

class SceneObject : public engine::Component {
public:
    engine::Ref<engine::Collider> NavCollider;  // scene data
    engine::Ref<engine::Collider> ObjCollider;  // scene data
    engine::Ref<PetDrag> Movable;               // scene data
    engine::Ref<ScrollScene> Scene;             // the scroll scene it belongs to, if any
    bool HaltSpriteOrder = false;

    // Collects its renderers again, then runs the callback.
    void LoadSprites(std::function<void()> done);
};
