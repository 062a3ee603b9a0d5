#pragma once
// Integer grid vector.

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/util/Direction.h"

struct IntVec2 {
    int32_t x = 0;
    int32_t y = 0;

    constexpr IntVec2() = default;
    constexpr IntVec2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    // up (0, 1), down (0, -1), left (-1, 0), right (1, 0); (0, 0) for center or any other value.
    explicit IntVec2(Direction direction);

    static const IntVec2 zero;
    static const IntVec2 up;
    static const IntVec2 down;
    static const IntVec2 left;
    static const IntVec2 right;
    // A new array: (0, 0), (-1, 0), (1, 0), (0, -1), (0, 1).
    static std::array<IntVec2, 5> Adjacent();

    // Component-wise, with 32-bit wrap-around.
    IntVec2 Add(const IntVec2& other) const;
    IntVec2 Subtract(const IntVec2& other) const;
    IntVec2 Multiply(int32_t factor) const;

    bool Equals(const IntVec2& other) const { return x == other.x && y == other.y; }
    // False for an empty item or one holding another type.
    bool Equals(const std::any& other) const;
    int32_t GetHashCode() const;

    // Negates both components in place.
    void Reverse();
    // The negated copy.
    IntVec2 Opposite() const;
    float Distance(const IntVec2& other) const;
    // "(x,y)", e.g. "(3,-1)".
    std::string ToString() const;

    friend bool operator==(const IntVec2& a, const IntVec2& b) { return a.Equals(b); }
    friend bool operator!=(const IntVec2& a, const IntVec2& b) { return !a.Equals(b); }
};

inline constexpr IntVec2 IntVec2::zero{0, 0};
inline constexpr IntVec2 IntVec2::up{0, 1};
inline constexpr IntVec2 IntVec2::down{0, -1};
inline constexpr IntVec2 IntVec2::left{-1, 0};
inline constexpr IntVec2 IntVec2::right{1, 0};

template <>
struct std::hash<IntVec2> {
    size_t operator()(const IntVec2& v) const noexcept { return static_cast<size_t>(static_cast<uint32_t>(v.GetHashCode())); }
};
