#pragma once
// Tells the editor to draw an integer range as a slider between Min and Max; does nothing at run time.

#include <cstdint>

struct MinMaxIntSliderAttribute {
    MinMaxIntSliderAttribute(int32_t min, int32_t max) : Min(min), Max(max) {}

    int32_t Min;
    int32_t Max;
};
