#include "engine/platform/RandomStream.h"

#include <algorithm>

namespace engine {
namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kDefaultIncrement = 1442695040888963407ULL;
}  // namespace

void RandomStream::Seed(uint64_t seed, uint64_t stream) {
    _seed = seed;
    // Stream 0 keeps the classic increment, so the engine's main sequence is what it always was.
    _increment = stream == 0 ? kDefaultIncrement : ((stream << 1u) | 1u);
    _state = 0;
    NextUInt();
    _state += seed;
    NextUInt();
}

uint32_t RandomStream::NextUInt() {
    uint64_t old = _state;
    _state = old * kMultiplier + _increment;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomStream::Range(int min, int maxExclusive) {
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

float RandomStream::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

}  // namespace engine
