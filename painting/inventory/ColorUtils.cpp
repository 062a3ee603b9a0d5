/*
 * Compares colours with a tolerance that grows with the channel values, and scales their
 * brightness.
 */
#include "painting/inventory/ColorUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool ColorUtils::Approximately(float a, float b) {
    // The smallest positive float, denormals included.
    const float tiny = std::numeric_limits<float>::denorm_min() * 8.0f;
    // The tiny floor matters for 0 against 0: the relative part is then 0, and 0 < 0 would call
    // equal values different.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), tiny);
}

bool ColorUtils::CompareColors(const engine::Color& color1, const engine::Color& color2, bool checkAlpha) {
    return Approximately(color1.r, color2.r) && Approximately(color1.g, color2.g) && Approximately(color1.b, color2.b) &&
           (!checkAlpha || Approximately(color1.a, color2.a));
}

engine::Color ColorUtils::ShiftColor(const engine::Color& color, float amount) {
    engine::Color shifted = color;
    if (amount > 1.0f) {
        // Works on the copy: black with amount 2 goes from 0 to 0.1 and ends at 0.2.
        for (float* channel : {&shifted.r, &shifted.g, &shifted.b})
            if (Approximately(*channel, 0.0f)) *channel = 0.1f;
    }
    shifted.r *= amount;
    shifted.g *= amount;
    shifted.b *= amount;
    return shifted;
}
