#pragma once
// Tells the editor to draw a float range as a slider between Min and Max; does nothing at run time.

struct MinMaxSliderAttribute {
    MinMaxSliderAttribute(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};
