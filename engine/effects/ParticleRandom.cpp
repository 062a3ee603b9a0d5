/*
 * Mixes the run seed before the creation index goes in, then mixes again, so inputs that differ by
 * one give seeds far apart.
 */
#include "engine/effects/ParticleRandom.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

uint64_t ParticleRandom::MixSeed(uint64_t runSeed, uint64_t creationIndex) {
    return SplitMix64(SplitMix64(runSeed) ^ (creationIndex * 0xD1B54A32D192ED03ULL));
}

}  // namespace engine
