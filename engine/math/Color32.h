#pragma once
// RGBA colour with 8-bit components, Unity's Color32 semantics.

#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each component clamped to 0..1, times 255, rounded half to even.
    Color32(const Color& c);
    // Each component divided by 255.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // "RGBA(255, 0, 0, 255)"
    std::string ToString() const;
};

}  // namespace engine
