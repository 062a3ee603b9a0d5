/*
 * Passes the static calls to two generators held in one service of the running engine: one for
 * every draw made here, one only handed out for ids.
 */
#include "engine/platform/Random.h"

#include <algorithm>

#include "engine/core/Services.h"

namespace engine {
namespace {

// The stream number of the id stream; any value but 0 (the main stream) would do.
constexpr uint64_t kIdStream = 0x1d5;

// The running engine's generators.
struct State : Service {
    RandomStream main{Random::DefaultSeed};
    RandomStream ids{Random::DefaultSeed, kIdStream};
};

State& S() { return Services::Get<State>(); }

}  // namespace

void Random::SetSeed(uint64_t seed) {
    S().main.Seed(seed);
    S().ids.Seed(seed, kIdStream);
}
uint64_t Random::Seed() { return S().main.seed(); }
uint32_t Random::NextUInt() { return S().main.NextUInt(); }
int Random::Range(int min, int maxExclusive) { return S().main.Range(min, maxExclusive); }
float Random::Value() { return S().main.Value(); }

float Random::Range(float min, float maxInclusive) {
    float v = min + (maxInclusive - min) * Value();
    // Rounding can overshoot a bound, and std::clamp needs its limits ordered even for reversed
    // bounds.
    return std::clamp(v, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

// Redraws points outside the circle, such as (0.9, 0.9) with 1.62, so the number of draws used
// varies.
Vector2 Random::InsideUnitCircle() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

RandomStream& Random::Ids() { return S().ids; }

void Random::Reset() { SetSeed(DefaultSeed); }

}  // namespace engine
