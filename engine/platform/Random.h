#pragma once
// The engine's shared random generator: PCG32 (XSH-RR output over a 64-bit LCG), so a seed gives
// the same numbers on every platform and compiler. The default seed is fixed (12345), which makes
// runs repeatable; the runner's --seed sets another. The generators belong to the running engine
// (engine::Services): a new engine starts from the default seed.
//
// Ids() is a second stream from the same seed, for identifiers (GUIDs, file names): drawing ids
// never shifts the main sequence, and a run's ids follow from its seed.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/platform/RandomStream.h"

namespace engine {

class Random {
public:
    static constexpr uint64_t DefaultSeed = 12345;

    static void SetSeed(uint64_t seed);
    static uint64_t Seed();

    // Uniform integer from min up to but excluding maxExclusive. Equal bounds give min; reversed
    // bounds draw from [maxExclusive, min) the same way.
    static int Range(int min, int maxExclusive);
    // Uniform float from min to maxInclusive, both included (bounds may be given in either order).
    static float Range(float min, float maxInclusive);
    // Uniform float in [0, 1], both included.
    static float Value();
    // Uniform point inside the circle of radius 1 (the edge included).
    static Vector2 InsideUnitCircle();

    // The raw 32-bit output.
    static uint32_t NextUInt();

    // The id stream, seeded with Seed() by SetSeed and Reset.
    static RandomStream& Ids();

    // The default seed again.
    static void Reset();
};

}  // namespace engine
