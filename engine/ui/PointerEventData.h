#pragma once
// Event data handed to UI event handlers: the base record, the result of a raycast against the
// UI, and the state of one pointer (a finger or an injected press) as the input module tracks it.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseInputModule;
class Canvas;
class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const;
    // The event system's current input module, or nullptr.
    BaseInputModule* currentInputModule() const;
    // Marks the event as handled; handlers may consult it.
    bool used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    Ref<EventSystem> _eventSystem;
    bool _used = false;
};

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Canvas> canvas;
    // From the canvas's camera along its view; 0 on an overlay canvas.
    float distance = 0.0f;
    int sortingOrder = 0;
    // Hierarchy order in its canvas; higher is on top.
    int depth = 0;
    // Place in the list of results, topmost first.
    int index = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool isValid() const { return gameObject != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

    int pointerId = 0;
    // Screen pixels, origin bottom left.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    // Unscaled time of the last press, and the presses in a row on the same object.
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    InputButton button = InputButton::Left;

    // The object under the pointer (the topmost raycast hit).
    Ref<GameObject> pointerEnter;
    // The object that took the pointer-down (or would take the click), and the one before it.
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    // The object hit at the press, whether or not it handles it.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects that got pointer-enter and no pointer-exit yet.
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    // Sets pointerPress, moving the previous one to lastPress when it changes.
    void SetPointerPress(GameObject* press);
};

}  // namespace engine
