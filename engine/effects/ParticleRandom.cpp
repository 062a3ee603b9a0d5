#include "engine/effects/ParticleRandom.h"

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

uint64_t SplitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

void ParticleRandom::Seed(uint64_t seed) {
    _state = 0;
    NextUInt();
    _state += seed;
    NextUInt();
}

uint32_t ParticleRandom::NextUInt() {
    uint64_t old = _state;
    _state = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint64_t ParticleRandom::MixSeed(uint64_t runSeed, uint64_t creationIndex) {
    return SplitMix64(SplitMix64(runSeed) ^ (creationIndex * 0xD1B54A32D192ED03ULL));
}

}  // namespace engine
