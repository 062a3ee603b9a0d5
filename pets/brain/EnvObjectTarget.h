#pragma once
// An environment object as a target.

#include "engine/core/Ref.h"
#include "pets/brain/ActionTarget.h"

class EnvObject;

class EnvObjectTarget : public ActionTarget {
public:
    explicit EnvObjectTarget(EnvObject* target) : Target(target) {}

    engine::Ref<EnvObject> Target;

    TargetType Type() const override { return TargetType::ENVOBJECT; }
    // The position of the object's MoveTarget (zero once it is gone).
    engine::Vector3 GetPos() const override;
    // The object's name, or "<null>".
    std::string ToString() const override;
    bool IsGone() const override { return !Target; }
};
