/*
 * Reads a placed effect's position from its live object, so no copy can go stale.
 */
#include "painting/surfaces/EffectInstance.h"

#include "engine/core/Transform.h"

engine::Vector3 EffectInstance::GetPos() const {
    const engine::GameObject* object = EffectGameObject.Get();
    return object != nullptr ? object->transform()->localPosition() : engine::Vector3();
}
