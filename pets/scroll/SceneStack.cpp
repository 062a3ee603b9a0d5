/*
 * Works out where a stack stands and where the next item would land, from the live positions of
 * its items. Each query walks Items again and skips refs whose object is gone, so a stack that has
 * lost an item in the middle still answers.
 */
#include "pets/scroll/SceneStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "pets/scroll/SceneStackable.h"

namespace {
constexpr int kTopLayerMask = 1 << 15;
constexpr float kTopRay = 40.0f;
}  // namespace

engine::Vector3 SceneStack::Base() const {
    for (const auto& ref : Items)
        if (SceneStackable* item = ref.Get())
            if (engine::GameObject* target = item->MoveTarget()) return target->transform()->position();
    return engine::Vector3();
}

SceneStackable* SceneStack::TopItem() const {
    for (auto it = Items.rbegin(); it != Items.rend(); ++it)
        if (SceneStackable* item = it->Get()) return item;
    return nullptr;
}

engine::Vector3 SceneStack::Top() const {
    SceneStackable* top = TopItem();
    engine::GameObject* target = top != nullptr ? top->MoveTarget() : nullptr;
    if (target == nullptr) return engine::Vector3();
    const engine::Vector3 p = target->transform()->position();
    engine::RaycastHit hit;
    // The ray starts above the item and also hits triggers; for an item at y 2 it runs from y 6
    // down to -34.
    if (engine::Physics::Raycast(p + engine::Vector3(0, 4, 0), engine::Vector3::Down(), hit, kTopRay, kTopLayerMask,
                                 engine::QueryTriggerInteraction::Collide))
        return hit.point;
    // Without a hit, an item at y 2 with a collider 1.5 high gives 3.5; without a collider its own
    // position is used.
    const float height = top->Collider ? top->Collider->bounds().Size().y : 0.0f;
    return p + engine::Vector3(0, height, 0);
}

std::vector<SceneStackable*> SceneStack::GetItemsAboveMe(const SceneStackable* item) const {
    std::vector<SceneStackable*> above;
    bool found = false;
    for (const auto& ref : Items) {
        if (found) {
            if (SceneStackable* other = ref.Get()) above.push_back(other);
        } else if (ref.Get() == item) {
            found = true;
        }
    }
    return above;
}
