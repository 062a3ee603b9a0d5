#pragma once
// Shared helpers of the UI tests: a fresh engine on a 2000 x 1000 screen, an event system with a
// touch input module, builders for canvases and elements, and a recorder of pointer events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace uitest {

using namespace engine;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>();
        Screen::SetResolution(2000, 1000);
    }

    void TearDown() override { engine_.reset(); }

    EventSystem* MakeEventSystem() {
        GameObject* go = GameObject::Create("EventSystem");
        auto* es = go->AddComponent<EventSystem>();
        go->AddComponent<StandaloneInputModule>();
        return es;
    }

    // An overlay canvas scaling 1000 x 500 reference units to the 2000 x 1000 screen (factor 2).
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Canvas* canvas = Canvas::Create(name, RenderMode::ScreenSpaceOverlay, sortingOrder);
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Vector2(1000.0f, 500.0f));
        return canvas;
    }

    // An element anchored at the parent's lower-left corner, pivot lower left, at `pos` with `size`
    // (canvas units).
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchorMin(Vector2(0.0f, 0.0f));
        rt->SetAnchorMax(Vector2(0.0f, 0.0f));
        rt->SetPivot(Vector2(0.0f, 0.0f));
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return rt;
    }

    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        return MakeRect(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    }

    // The name of the topmost hit at a screen point, or "" for none.
    static std::string TopHit(Vector2 screenPoint) {
        auto hits = EventSystem::current()->RaycastAll(screenPoint);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }

    void Step(int frames = 1) { engine_->StepFrames(frames); }

    std::unique_ptr<Engine> engine_;
};

// Appends "<object>.<Event>" for every entry type on a trigger it is added to.
inline void RecordTrigger(EventTrigger* trigger, std::vector<std::string>& log) {
    const std::pair<EventTriggerType, const char*> kinds[] = {
        {EventTriggerType::PointerEnter, "Enter"}, {EventTriggerType::PointerExit, "Exit"},
        {EventTriggerType::PointerDown, "Down"},   {EventTriggerType::PointerUp, "Up"},
        {EventTriggerType::PointerClick, "Click"}, {EventTriggerType::BeginDrag, "BeginDrag"},
        {EventTriggerType::Drag, "Drag"},          {EventTriggerType::EndDrag, "EndDrag"},
    };
    std::string name = trigger->gameObject()->name();
    for (auto& [type, label] : kinds) {
        EventTrigger::Entry entry;
        entry.eventID = type;
        std::string text = name + "." + label;
        entry.callback.AddListener([&log, text](BaseEventData&) { log.push_back(text); });
        trigger->triggers().push_back(std::move(entry));
    }
}

}  // namespace uitest
