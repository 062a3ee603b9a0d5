#pragma once
// One placed wand effect: the item it came from and the object spawned for it. The object is a
// weak handle: it reads as gone once the object is destroyed (with its scene, or by the surface).

#include <memory>

#include "content/inventory/EffectItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class EffectInstance {
public:
    std::shared_ptr<const EffectItem> Effect;
    engine::Ref<engine::GameObject> EffectGameObject;

    EffectInstance() = default;
    EffectInstance(std::shared_ptr<const EffectItem> effect, engine::GameObject* object)
        : Effect(std::move(effect)), EffectGameObject(object) {}

    // The object's local position under the spawn container (the surface point it was placed
    // at); zero once the object is gone.
    engine::Vector3 GetPos() const;
};
