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
    if (!newEnterTarget || !data.pointerEnter) {
        std::vector<Ref<GameObject>> hovered = data.hovered;
        for (const auto& ref : hovered) ExecuteEvents::Execute(ref.Get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter == newEnterTarget) return;

    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    Ref<GameObject> common(commonRoot);
    if (GameObject* old = data.pointerEnter.Get()) {
        std::vector<Ref<GameObject>> chain;
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (commonRoot && t->gameObject() == commonRoot) break;
            chain.emplace_back(t->gameObject());
        }
        for (const auto& ref : chain) {
            ExecuteEvents::Execute(ref.Get(), data, &IPointerExitHandler::OnPointerExit);
            auto& h = data.hovered;
            h.erase(std::remove(h.begin(), h.end(), ref), h.end());
        }
    }

    data.pointerEnter = Ref<GameObject>(newEnterTarget);
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = newEnterTarget->transform(); t; t = t->parent()) {
        if (common && t->gameObject() == commonRoot) break;
        chain.emplace_back(t->gameObject());
    }
    for (const auto& ref : chain) {
        ExecuteEvents::Execute(ref.Get(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(ref);
    }
}

}  // namespace engine
