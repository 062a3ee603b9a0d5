#pragma once
// BaseInputModule: turns raw input into UI pointer events for the EventSystem on the same
// object, which calls Process once per frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;

class BaseInputModule : public Component {
public:
    // One frame of input.
    virtual void Process() = 0;
    // The pointer with that id is over a UI element.
    virtual bool IsPointerOverGameObject(int pointerId) const = 0;
    // Presses, or releases, a pointer at a screen position at once, as a touch beginning or
    // ending there would.
    virtual void InjectPress(int pointerId, const Vector2& screenPosition) = 0;
    virtual void InjectRelease(int pointerId, const Vector2& screenPosition) = 0;

    // The EventSystem on this object, or nullptr.
    EventSystem* eventSystem() const;

protected:
    // The first valid result, or an empty one.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    // The nearest object that both are at or below, or nullptr.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);
    // Sends pointer-exit to the objects the pointer left and pointer-enter to those it entered,
    // up to their common ancestor, and makes newEnterTarget the pointer's pointerEnter.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
};

}  // namespace engine
