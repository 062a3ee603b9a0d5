// The wrapping frame of a grouped scroll ring against the plain list's, in the same run.
//
// Both rings have 11 slots over 300 stickers on the same panels; the grouped one files them in
// 20 groups of 15 with gaps of 40. A frame moves the strip one pitch back and forth, so one slot
// wraps to the other end each frame and gets a fresh panel bound to its next item (the grouped
// ring also shows or hides its divider and opens the gap). Target: the grouped frame within
// 1.3x of the plain one.
//
// Destroyed objects are released by the engine's frame, so both loops step the engine every 64
// iterations with the timer paused.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/lists/InfiniteScrollModule.h"
#include "places/dialogs/DialogController.h"

namespace {

class GroupBenchPanel : public InfiniteScrollModule {
public:
    void SetData(const Item& item) override {
        BaseData = item;
        _id = item ? item->Id : std::string();
    }
    bool Select(std::string&) override { return _selected = true; }
    void Unselect() override { _selected = false; }
    void MarkSelected() override { _selected = true; }
};

class GroupBenchOwner : public DialogController {
public:
    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }
};

engine::GameObject* BuildGroupBenchPanel(engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create("Panel", parent);
    rect->SetSizeDelta(engine::Vector2(90.0f, 90.0f));
    auto* panel = rect->gameObject()->AddComponent<GroupBenchPanel>();
    engine::RectTransform* divider = engine::RectTransform::Create("Divider", rect);
    panel->Divider = divider->gameObject();
    return rect->gameObject();
}

template <class List>
struct GroupRing {
    engine::Engine engine;
    GroupBenchOwner* owner = nullptr;
    List* list = nullptr;

    GroupRing() {
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        engine::RectTransform* ownerRect = engine::RectTransform::Create("Owner", canvas->transform());
        ownerRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        ownerRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        ownerRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        owner = ownerRect->gameObject()->AddComponent<GroupBenchOwner>();
        owner->Modules = {{"Panel", &BuildGroupBenchPanel}};
        engine::RectTransform* listRect = engine::RectTransform::Create("List", ownerRect);
        listRect->SetSizeDelta(engine::Vector2(1800.0f, 200.0f));
        engine::RectTransform* container = engine::RectTransform::Create("Container", listRect);
        list = listRect->gameObject()->AddComponent<List>();
        list->Container = container;
        list->Width = 11;
        list->HorzSpacing = 100.0f;
        list->VerticalSpacing = 100.0f;
        InfiniteScroll::Items items;
        std::vector<InventoryGroupData> groups;
        for (int g = 0; g < 20; ++g) groups.emplace_back("g" + std::to_string(g), "G" + std::to_string(g), g);
        for (int i = 0; i < 300; ++i) {
            auto item = std::make_shared<BaseInventoryData>(std::to_string(i));
            item->Group = "g" + std::to_string(i / 15);
            items.push_back(item);
        }
        if constexpr (std::is_same_v<List, InfiniteGroupScroll>) {
            list->DividerSize = 40.0f;
            list->SetGroupedItems(items, groups, owner, InvType::Sticker, "Panel", items[0]);
        } else {
            list->SetItems(items, owner, InvType::Sticker, "Panel", items[0]);
        }
        engine.Step();
        engine::PointerEventData press(nullptr);
        press.position = engine::Vector2(100.0f, 100.0f);
        list->OnPress(press);
    }

    void Drag(float dx) {
        engine::PointerEventData step(nullptr);
        step.delta = engine::Vector2(dx, 0.0f);
        step.dragging = true;
        list->OnDragStep(step);
    }
};

template <class List>
void WrappingFrames(benchmark::State& state) {
    GroupRing<List> ring;
    float dx = 140.0f;
    int n = 0;
    for (auto _ : state) {
        ring.Drag(dx);
        dx = -dx;
        ring.list->EvaluateRing();
        if (++n % 64 == 0) {
            state.PauseTiming();
            ring.engine.Step();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(ring.list->TopPointer());
}

void BM_PlainWrappingFrame(benchmark::State& state) { WrappingFrames<InfiniteScroll>(state); }
BENCHMARK(BM_PlainWrappingFrame);

void BM_GroupedWrappingFrame(benchmark::State& state) { WrappingFrames<InfiniteGroupScroll>(state); }
BENCHMARK(BM_GroupedWrappingFrame);

}  // namespace

BENCHMARK_MAIN();
