#pragma once
// The scroll list benchmarks' world: the engine, an owner screen on a canvas with a "Panel"
// module template, and a list of 11 slots on a container, filled by the caller and pressed.

#include <functional>
#include <string>

#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/lists/InfiniteScrollModule.h"
#include "places/dialogs/DialogController.h"

namespace scroll_bench {

class BenchPanel : public InfiniteScrollModule {
public:
    void SetData(const Item& item) override {
        BaseData = item;
        _id = item ? item->Id : std::string();
    }
    bool Select(std::string&) override { return _selected = true; }
    void Unselect() override { _selected = false; }
    void MarkSelected() override { _selected = true; }
};

class BenchOwner : public DialogController {
public:
    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }
};

// A 90x90 panel; with a divider, it carries a "Divider" child as the grouped list's panels do.
inline engine::GameObject* BuildPanel(engine::Transform* parent, bool divider) {
    engine::RectTransform* rect = engine::RectTransform::Create("Panel", parent);
    rect->SetSizeDelta(engine::Vector2(90.0f, 90.0f));
    auto* panel = rect->gameObject()->AddComponent<BenchPanel>();
    if (divider) panel->Divider = engine::RectTransform::Create("Divider", rect)->gameObject();
    return rect->gameObject();
}

inline engine::GameObject* BuildBenchPanel(engine::Transform* parent) { return BuildPanel(parent, false); }
inline engine::GameObject* BuildDividedBenchPanel(engine::Transform* parent) { return BuildPanel(parent, true); }

template <class List>
struct BenchRing {
    engine::Engine engine;
    BenchOwner* owner = nullptr;
    List* list = nullptr;

    // fill hands the list its items (after the layout is set, before the first frame).
    BenchRing(engine::GameObject* (*buildPanel)(engine::Transform*), const std::function<void(List*, BenchOwner*)>& fill) {
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        engine::RectTransform* ownerRect = engine::RectTransform::Create("Owner", canvas->transform());
        ownerRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        ownerRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        ownerRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        owner = ownerRect->gameObject()->AddComponent<BenchOwner>();
        owner->Modules = {{"Panel", buildPanel}};
        engine::RectTransform* listRect = engine::RectTransform::Create("List", ownerRect);
        listRect->SetSizeDelta(engine::Vector2(1800.0f, 200.0f));
        engine::RectTransform* container = engine::RectTransform::Create("Container", listRect);
        list = listRect->gameObject()->AddComponent<List>();
        list->Container = container;
        list->Width = 11;
        list->HorzSpacing = 100.0f;
        list->VerticalSpacing = 100.0f;
        fill(list, owner);
        engine.Step();
        pointer.position = engine::Vector2(100.0f, 100.0f);
        list->OnPress(pointer);
    }

    // One drag step of the pressed pointer.
    void Drag(float dx) {
        pointer.delta = engine::Vector2(dx, 0.0f);
        pointer.dragging = true;
        list->OnDragStep(pointer);
    }

    // The pointer's record, kept from the press on as the input module keeps one per pointer.
    engine::PointerEventData pointer{nullptr};
};

}  // namespace scroll_bench
