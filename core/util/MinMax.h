#pragma once
// A float range set on components; draws come from the shared generator.

class MinMax {
public:
    MinMax() = default;
    MinMax(float min, float max) : m_min(min), m_max(max) {}

    float Min() const { return m_min; }
    float Max() const { return m_max; }

    // A random float from min to max, both included (the bounds may be reversed).
    float RandomValue() const;
    // The value clamped to min..max.
    float Clamp(float value) const;

private:
    float m_min = 0.0f;
    float m_max = 0.0f;
};
