#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;  // odd: selects the stream

struct State {
    uint64_t seed = Random::DefaultSeed;
    uint64_t state = 0;
};

uint32_t Step(State& s) {
    uint64_t old = s.state;
    s.state = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

void SeedState(State& s, uint64_t seed) {
    s.seed = seed;
    s.state = 0;
    Step(s);
    s.state += seed;
    Step(s);
}

State& S() {
    static State state = [] {
        State s;
        SeedState(s, Random::DefaultSeed);
        return s;
    }();
    return state;
}

}  // namespace

void Random::SetSeed(uint64_t seed) { SeedState(S(), seed); }
uint64_t Random::Seed() { return S().seed; }
uint32_t Random::NextUInt() { return Step(S()); }

int Random::Range(int min, int maxExclusive) {
    if (min == maxExclusive) return min;
    int64_t lo = std::min(min, maxExclusive);
    auto span = static_cast<uint64_t>(static_cast<int64_t>(std::max(min, maxExclusive)) - lo);
    // Reject the few low values that would make the modulo uneven.
    uint64_t threshold = (uint64_t{1} << 32) % span;
    uint64_t r;
    do {
        r = NextUInt();
    } while (r < threshold);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float maxInclusive) {
    float v = min + (maxInclusive - min) * Value();
    return std::clamp(v, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

void Random::Reset() { SetSeed(DefaultSeed); }

}  // namespace engine
