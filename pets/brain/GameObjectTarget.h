#pragma once
// A scene object as a target.

#include "engine/core/Ref.h"
#include "pets/brain/ActionTarget.h"

namespace engine {
class GameObject;
}

class GameObjectTarget : public ActionTarget {
public:
    explicit GameObjectTarget(engine::GameObject* target) : Target(target) {}

    engine::Ref<engine::GameObject> Target;

    // The object's position (zero once it is gone).
    engine::Vector3 GetPos() const override;
    std::string ToString() const override { return "GameObjectTarget"; }
    bool IsGone() const override { return !Target; }
};
