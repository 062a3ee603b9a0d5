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

#include "bench/painting/lists/ScrollBenchWorld.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/lists/InfiniteScroll.h"

namespace {

// 300 stickers in 20 groups of 15; the grouped list files them with gaps of 40.
template <class List>
void FillGroupedStickers(List* list, scroll_bench::BenchOwner* owner) {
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
}

template <class List>
void WrappingFrames(benchmark::State& state) {
    scroll_bench::BenchRing<List> ring(&scroll_bench::BuildDividedBenchPanel, &FillGroupedStickers<List>);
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
