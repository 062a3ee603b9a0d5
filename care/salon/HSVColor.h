#pragma once
// A colour as hue, saturation and value, each from 0 to 1.

class HSVColor {
public:
    float H = 0.0f;
    float S = 0.0f;
    float V = 0.0f;

    HSVColor() = default;
    HSVColor(float h, float s, float v) : H(h), S(s), V(v) {}
};
