#pragma once
// ParticleRandom: one particle system's own generator, a PCG32 stream of its own, so an effect
// never draws from (or changes) the shared stream. Seeded from a 64-bit value; the same seed
// gives the same numbers on every platform and compiler.

#include <cstdint>

#include "engine/platform/RandomStream.h"

namespace engine {

class ParticleRandom {
public:
    explicit ParticleRandom(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed) { _stream.Seed(seed); }
    uint32_t NextUInt() { return _stream.NextUInt(); }
    // Uniform in [0, 1], both included.
    float Value() { return _stream.Value(); }
    // Uniform from min to max, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    // The seed of a system: the run's seed and the system's creation order mixed (SplitMix64),
    // so neighbouring systems get unrelated streams.
    static uint64_t MixSeed(uint64_t runSeed, uint64_t creationIndex);

private:
    RandomStream _stream;
};

}  // namespace engine
