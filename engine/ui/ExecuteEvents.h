#pragma once
// Sends a UI event to the components of an object that implement its handler interface.
//
//     ExecuteEvents::Execute(go, data, &IPointerDownHandler::OnPointerDown);
//
// Execute calls every enabled, active handler component of the object, in component order.
// ExecuteHierarchy walks from the object up its parents and stops at the first object that had
// a handler, returning it (nullptr when its handlers destroyed it at once). A handler that throws is logged and the others still run.

#include <exception>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

class ExecuteEvents {
    static std::string NameOf(const Ref<GameObject>& go) { return go ? go->name() : std::string("a destroyed object"); }

public:
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (!target) return false;
        Ref<GameObject> targetRef(target);
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
        for (const auto& ref : handlers) {
            Component* c = ref.Get();
            if (!c) continue;
            auto* handler = dynamic_cast<Handler*>(c);
            try {
                (handler->*method)(data);
            } catch (const std::exception& e) {
                Log::Error("[EventSystem] A UI event handler on " + NameOf(targetRef) + " failed: " + e.what());
            } catch (...) {
                Log::Error("[EventSystem] A UI event handler on " + NameOf(targetRef) + " failed.");
            }
        }
        return !handlers.empty();
    }

    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
        std::vector<Ref<GameObject>> chain;
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->gameObject());
        for (const auto& ref : chain) {
            GameObject* go = ref.Get();
            // nullptr when the handlers destroyed the object at once.
            if (go && Execute(go, data, method)) return ref.Get();
        }
        return nullptr;
    }

    // The object has an enabled, active component implementing Handler.
    template <class Handler>
    static bool CanHandleEvent(const GameObject* go) {
        if (!go) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
        return false;
    }

    // The object or its nearest ancestor that can handle the event, or nullptr.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandleEvent<Handler>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
};

}  // namespace engine
