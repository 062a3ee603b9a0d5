/*
 * Splits a held touch in two where it crosses the edge of this object, by faking a release and a
 * new press at that point. Entering does so for a press that began elsewhere, leaving for one that
 * began here. Both the UI input module and the input manager are given the pair.
 */
#include "painting/coloring/DrawBlocker.h"

#include "core/input/CustomInputModule.h"
#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "places/dialogs/DialogManager.h"

void DrawBlocker::Start() {
    _selfItems.clear();
    _selfItems.emplace_back(gameObject());
    engine::Transform* own = transform();
    // Takes direct children only, as they are at Start; deeper objects or ones added later do not
    // count as self.
    for (int i = 0; i < own->childCount(); ++i) _selfItems.emplace_back(own->GetChild(i)->gameObject());
}

bool DrawBlocker::IsSelf(const engine::GameObject* object) const {
    for (const engine::Ref<engine::GameObject>& item : _selfItems)
        if (item.Get() == object) return true;
    return false;
}

void DrawBlocker::OnPointerDown(engine::PointerEventData&) { _pointerDown = true; }

void DrawBlocker::OnPointerUp(engine::PointerEventData&) { _pointerDown = false; }

void DrawBlocker::OnPointerEnter(engine::PointerEventData& eventData) {
    const bool held = engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0);
    if (!held || _doingFake) return;
    const engine::GameObject* pressed = eventData.pointerPressRaycast.gameObject.Get();
    // A press that began on this object or a listed child is merely coming back, so it is not
    // split.
    if (IsSelf(pressed)) return;
    DoFakePointerReleasePress(eventData);
}

void DrawBlocker::OnPointerExit(engine::PointerEventData& eventData) {
    if (!_pointerDown) return;
    // Only a position found to be outside the canvas stops the split; if the manager, canvas or
    // rect is missing, the check is skipped and the split goes ahead.
    if (DialogManager* dialogs = Manager::DialogManager())
        if (engine::Canvas* canvas = dialogs->GetCanvas(CanvasType))
            if (engine::RectTransform* rect = engine::RectTransform::Of(canvas->transform()))
                if (!engine::RectTransformUtility::RectangleContainsScreenPoint(rect, eventData.position, canvas->worldCamera()))
                    return;
    if (_doingFake) return;
    DoFakePointerReleasePress(eventData);
}

void DrawBlocker::DoFakePointerReleasePress(engine::PointerEventData& eventData) {
    if (_doingFake) return;
    // Blocks nested calls, should the faked events lead back into the enter or exit handler.
    _doingFake = true;
    engine::EventSystem* events = engine::EventSystem::current();
    // With another kind of input module, or none, the cast gives null and only the input manager
    // gets the pair.
    if (auto* module = dynamic_cast<CustomInputModule*>(events != nullptr ? events->currentInputModule() : nullptr)) {
        module->FakePointerEvent(CustomInputModule::FakeTouchType::RELEASE, eventData.pointerId);
        module->FakePointerEvent(CustomInputModule::FakeTouchType::PRESS, eventData.pointerId);
    }
    if (InputManager* input = Manager::InputManager()) {
        const engine::Vector3 at(eventData.position.x, eventData.position.y, 0.0f);
        // End comes before start, with the same pointer id and position, so the old stroke closes
        // where the new one begins.
        input->FakeSingleInputEnd(at, eventData.pointerId);
        input->FakeSingleInputStart(at, eventData.pointerId);
    }
    _doingFake = false;
}
