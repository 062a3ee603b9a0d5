/*
 * Puts one finger's current touch through the UI module's own press, move and drag steps, with the
 * pressed and released flags replaced by the requested ones.
 */
#include "core/input/CustomInputModule.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"

void CustomInputModule::FakePointerEvent(FakeTouchType type, int touchId) {
    const std::vector<engine::Touch> touches = engine::Input::Touches();
    // The UI handlers run below may destroy this module, so this reference is tested after each
    // step, before another member is used.
    engine::Ref<CustomInputModule> self(this);
    for (const engine::Touch& touch : touches) {
        if (touch.type == engine::TouchType::Indirect || touch.fingerId != touchId) continue;
        bool pressed = false, released = false;
        std::shared_ptr<engine::PointerEventData> data = GetTouchPointerEventData(touch, pressed, released);
        pressed = type == FakeTouchType::PRESS;
        released = type == FakeTouchType::RELEASE;
        ProcessTouchPress(*data, pressed, released);
        if (!self) return;
        if (!released) {
            ProcessMove(*data);
            if (!self) return;
            ProcessDrag(*data);
            if (!self) return;
        }
    }
    // With touches the injection is done; without any, the mouse would be next, and there is none.
}
