#pragma once
// Quality of a pet's tier glow: the particle cap it sets on every glow emitter.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class TierEffectQuality : int32_t { Light = 0, Medium = 1, High = 2, VeryHigh = 3 };
ENUM_NAMES(TierEffectQuality, Light, Medium, High, VeryHigh)

// 250, 500, 750, 1000.
inline int TierEffectParticleCap(TierEffectQuality quality) {
    switch (quality) {
        case TierEffectQuality::Light: return 250;
        case TierEffectQuality::Medium: return 500;
        case TierEffectQuality::High: return 750;
        case TierEffectQuality::VeryHigh: return 1000;
    }
    return 500;
}
