#pragma once
// An integer range set on components; draws come from the shared generator.

#include <cstdint>

class MinMaxInt {
public:
    MinMaxInt() = default;
    MinMaxInt(int32_t min, int32_t max) : m_min(min), m_max(max) {}

    int32_t Min() const { return m_min; }
    int32_t Max() const { return m_max; }

    // A random integer from min to max, both included.
    int32_t RandomValue() const;

private:
    int32_t m_min = 0;
    int32_t m_max = 0;
};
