#pragma once
// Two colour helpers of the painting tools.

#include "engine/math/Color.h"

class ColorUtils {
public:
    ColorUtils() = delete;

    // Red, green and blue (and alpha when checkAlpha) approximately equal: |a - b| below the
    // larger of a millionth of max(|a|, |b|) and eight times the smallest positive float.
    static bool CompareColors(const engine::Color& color1, const engine::Color& color2, bool checkAlpha);
    // Red, green and blue times amount (no clamping), alpha kept; above 1, channels that are
    // approximately 0 first become 0.1 so that black brightens too.
    static engine::Color ShiftColor(const engine::Color& color, float amount);
    static bool Approximately(float a, float b);
};
