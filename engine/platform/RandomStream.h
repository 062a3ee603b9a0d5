#pragma once
// One PCG32 stream (XSH-RR output over a 64-bit LCG): a seed and a stream number give the same
// numbers on every platform and compiler. Two streams of different numbers are independent, so
// drawing from one never shifts the other.

#include <cstdint>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0, uint64_t stream = 0) { Seed(seed, stream); }

    void Seed(uint64_t seed, uint64_t stream = 0);
    uint64_t seed() const { return _seed; }

    // The raw 32-bit output.
    uint32_t NextUInt();
    // Uniform integer from min up to but excluding maxExclusive. Equal bounds give min; reversed
    // bounds draw from [maxExclusive, min) the same way.
    int Range(int min, int maxExclusive);
    // Uniform float in [0, 1], both included.
    float Value();

private:
    uint64_t _seed = 0;
    uint64_t _state = 0;
    uint64_t _increment = 1;  // odd: selects the stream
};

}  // namespace engine
