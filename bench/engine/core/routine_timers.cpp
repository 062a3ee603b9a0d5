// Engine frames while many routines wait on timers that are not due.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace {

using namespace engine;

// Starts the given number of routines on one component, then times frames in which they all stay
// suspended; the run with 0 routines gives the cost of the frame alone.
struct Waiter : Component {
    Routine Wait(float seconds) { co_await WaitSeconds(seconds); }
    void Begin(float seconds) { StartRoutine(Wait(seconds)); }
};

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Engine engine;
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    const int count = static_cast<int>(state.range(0));
    // Deadlines start at 1,000,000 s and lie a second apart, which a float still holds exactly.
    for (int i = 0; i < count; ++i) waiter->Begin(1.0e6f + static_cast<float>(i));
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["routines"] = count;
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
