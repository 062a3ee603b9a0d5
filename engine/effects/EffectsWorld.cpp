/*
 * Registers a stage hook whose callback steps the particle systems and then the trails. Components
 * enter through Add, and a destroyed one leaves its list at the end of a later pass.
 */
#include "engine/effects/EffectsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace engine {
namespace {

// Steps the entries alive when the pass began (one destroyed meanwhile is skipped), then drops
// the gone ones.
template <class T, class F>
void StepAll(std::vector<Ref<T>>& list, F&& step) {
    // Indexing up to a fixed count stays valid if a step appends and the list reallocates; the new
    // entry waits for the next pass over this list.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        T* item = list[i].Get();
        if (item && item->isActiveAndEnabled()) step(*item);
    }
    // Erasing after the loop keeps its indices steady, and remove_if leaves the survivors in
    // creation order.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

}  // namespace

EffectsWorld::EffectsWorld() : _stage(FrameStage::Effects, "Effects", 0, [this] { Step(); }) {}

EffectsWorld::~EffectsWorld() = default;

EffectsWorld& EffectsWorld::Get() { return Services::Get<EffectsWorld>(); }

// The counter only grows, so the first system gets 0 and a destroyed system's index is not handed
// out again.
uint64_t EffectsWorld::Add(ParticleSystem* system) {
    _systems.emplace_back(system);
    return _nextCreationIndex++;
}

void EffectsWorld::Add(TrailRenderer* trail) { _trails.emplace_back(trail); }

void EffectsWorld::Step() {
    const float dt = Time::deltaTime();
    StepAll(_systems, [dt](ParticleSystem& s) { s.Step(dt); });
    StepAll(_trails, [](TrailRenderer& t) { t.Step(); });
}

}  // namespace engine
