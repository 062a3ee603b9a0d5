// A fling across 200 items on an 11-slot scroll ring, frame by frame.
//
// Moving frame: the strip moves a quarter unit on, and the list does its per-frame work (the
// ring's extremes and wrap test, the focus pass); the one frame in 400 that wraps a slot is not
// timed. Beside it, the same strip move and a plain pass over the same 11 slot rects reading each
// one's x for the extremes and the centre test, without weak handles. Target: within 2x.
//
// Wrapping frame: the strip moves one pitch, so one slot wraps to the other end and gets a fresh
// panel from its template, bound to the next item. Beside it, one bare AddModule and DestroyModule
// of the same template under the same slot. Target: within 1.3x.
//
// Destroyed objects are released by the engine's frame, so both wrap loops step the engine every
// 64 iterations with the timer paused.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/painting/lists/ScrollBenchWorld.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/lists/InfiniteScrollModule.h"

namespace {

// The engine, an owner screen on a canvas and a filled list of 11 slots over 200 items, pressed.
struct Ring : scroll_bench::BenchRing<InfiniteScroll> {
    Ring()
        : BenchRing(&scroll_bench::BuildBenchPanel, [](InfiniteScroll* list, scroll_bench::BenchOwner* owner) {
              InfiniteScroll::Items items;
              for (int i = 0; i < 200; ++i) items.push_back(std::make_shared<BaseInventoryData>(std::to_string(i)));
              list->SetItems(items, owner, InvType::Color, "Panel", items[0]);
          }) {}
};

void BM_ScrollMovingFrame(benchmark::State& state) {
    Ring ring;
    const float half = 500.0f;
    const float dx = 0.25f;
    for (auto _ : state) {
        // The frame that would wrap a slot is left out of the timing.
        const bool wraps = ring.list->TopSlotPos() + ring.list->Container->anchoredPosition().x + dx > half;
        if (wraps) state.PauseTiming();
        ring.Drag(dx);
        ring.list->EvaluateRing();
        if (wraps) state.ResumeTiming();
    }
    benchmark::DoNotOptimize(ring.list->TopSlotPos());
}
BENCHMARK(BM_ScrollMovingFrame);

void BM_PlainSlotPass(benchmark::State& state) {
    Ring ring;
    engine::RectTransform* slots[11];
    for (int i = 0; i < 11; ++i) slots[i] = ring.list->Slot(i);
    engine::RectTransform* container = ring.list->Container.Get();
    const float dx = 0.25f;
    int focused = -1;
    for (auto _ : state) {
        container->SetAnchoredPosition(container->anchoredPosition() + engine::Vector2(dx, 0.0f));
        const float c = container->anchoredPosition().x;
        float top = slots[0]->anchoredPosition().x, bot = top;
        for (engine::RectTransform* slot : slots) {
            const float x = slot->anchoredPosition().x;
            if (x > top) top = x;
            if (x < bot) bot = x;
            if (-50.0f < c + x && c + x < 50.0f) focused = static_cast<int>(x);
        }
        benchmark::DoNotOptimize(top);
        benchmark::DoNotOptimize(bot);
    }
    benchmark::DoNotOptimize(focused);
}
BENCHMARK(BM_PlainSlotPass);

void BM_ScrollWrappingFrame(benchmark::State& state) {
    Ring ring;
    float dx = 100.0f;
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
BENCHMARK(BM_ScrollWrappingFrame);

void BM_BareAddDestroyModule(benchmark::State& state) {
    Ring ring;
    engine::Transform* slot = ring.list->Slot(0)->transform();
    auto item = std::make_shared<BaseInventoryData>("bare");
    int n = 0;
    for (auto _ : state) {
        auto* panel = ring.owner->AddModule<InfiniteScrollModule>("Panel", slot, engine::Vector3());
        panel->SetData(item);
        ring.owner->DestroyModule(panel);
        if (++n % 64 == 0) {
            state.PauseTiming();
            ring.engine.Step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BareAddDestroyModule);

}  // namespace

BENCHMARK_MAIN();
