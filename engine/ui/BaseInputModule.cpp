/*
 * Picks the first valid raycast hit and turns a change of the object under a pointer into exit and
 * enter events. The state between calls lives in the caller's PointerEventData: pointerEnter is
 * the current target, and hovered lists the objects entered and not yet left. Exits go out before
 * enters, both from the deepest object upward.
 */
#include "engine/ui/BaseInputModule.h"

#include <algorithm>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const auto& r : results)
        if (r.isValid()) return r;
    return RaycastResult();
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    // Handlers may destroy objects at once: the target is held by a Ref.
    Ref<GameObject> target(newEnterTarget);
    if (!target || !data.pointerEnter) {
        // Iterates over a copy, because a handler receives data and could change hovered during
        // the loop.
        std::vector<Ref<GameObject>> hovered = data.hovered;
        for (const auto& ref : hovered) ExecuteEvents::Execute(ref.Get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!target) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter == target) return;

    // Moving from child A to child B of one panel makes the panel the common root: A gets an exit,
    // B an enter, the panel neither.
    Ref<GameObject> common(FindCommonRoot(data.pointerEnter.Get(), target.Get()));
    if (GameObject* old = data.pointerEnter.Get()) {
        // The chain is gathered before the first event, so a handler that reparents or destroys
        // objects cannot disturb the walk.
        std::vector<Ref<GameObject>> chain;
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (common && t->gameObject() == common.Get()) break;
            chain.emplace_back(t->gameObject());
        }
        for (const auto& ref : chain) {
            ExecuteEvents::Execute(ref.Get(), data, &IPointerExitHandler::OnPointerExit);
            auto& h = data.hovered;
            h.erase(std::remove(h.begin(), h.end(), ref), h.end());
        }
    }

    data.pointerEnter = target;
    // An exit handler may have destroyed the target.
    if (!target) return;
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = target->transform(); t; t = t->parent()) {
        if (common && t->gameObject() == common.Get()) break;
        chain.emplace_back(t->gameObject());
    }
    for (const auto& ref : chain) {
        if (!ref) continue;
        ExecuteEvents::Execute(ref.Get(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(ref);
    }
}

}  // namespace engine
