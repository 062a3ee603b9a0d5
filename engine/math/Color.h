#pragma once
// RGBA colour with float components, Unity's Color semantics.

#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Opaque black.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // t clamped to 0..1; all four components are interpolated.
    static constexpr Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    // Perceived brightness 0.299 r + 0.587 g + 0.114 b.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    friend constexpr Color operator+(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    friend constexpr Color operator-(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    friend constexpr Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    friend constexpr Color operator*(const Color& a, float d) { return {a.r * d, a.g * d, a.b * d, a.a * d}; }
    friend constexpr Color operator*(float d, const Color& a) { return a * d; }
    friend constexpr Color operator/(const Color& a, float d) { return {a.r / d, a.g / d, a.b / d, a.a / d}; }
    Color& operator+=(const Color& o) { return *this = *this + o; }
    Color& operator-=(const Color& o) { return *this = *this - o; }
    Color& operator*=(const Color& o) { return *this = *this * o; }
    Color& operator*=(float d) { return *this = *this * d; }
    Color& operator/=(float d) { return *this = *this / d; }
    // Approximate, as Vector4: equal when the squared distance is below 1e-10.
    friend constexpr bool operator==(const Color& a, const Color& b) {
        return Vector4(a.r, a.g, a.b, a.a) == Vector4(b.r, b.g, b.b, b.a);
    }
    friend constexpr bool operator!=(const Color& a, const Color& b) { return !(a == b); }

    // Accepts "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" hex digits, optionally after one '#', any case.
    // Returns false and leaves out untouched for anything else.
    static bool TryParseHex(std::string_view text, Color& out);
    // Upper-case hex of the 8-bit colour, without '#': "FF8000" / "FF8000FF".
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;

    // "RGBA(1.000, 0.000, 0.000, 1.000)"
    std::string ToString() const;
};

}  // namespace engine
