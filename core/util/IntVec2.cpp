/*
 * Does the arithmetic, hashing and text form of an integer grid vector. Add, Subtract, Multiply
 * and Reverse compute in 64 bits and narrow through Wrap, so overflow has a defined result.
 * Opposite runs Reverse on a copy; Reverse alone changes the vector it is called on.
 */
#include "core/util/IntVec2.h"

#include <cmath>

namespace {

// Keeps the low 32 bits: 2147483647 + 1 arrives as 2147483648 and leaves as -2147483648.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

}  // namespace

IntVec2::IntVec2(Direction direction) {
    switch (direction) {
        case Direction::up: *this = up; break;
        case Direction::down: *this = down; break;
        case Direction::left: *this = left; break;
        case Direction::right: *this = right; break;
        default: *this = zero; break;
    }
}

std::array<IntVec2, 5> IntVec2::Adjacent() {
    return {IntVec2(0, 0), IntVec2(-1, 0), IntVec2(1, 0), IntVec2(0, -1), IntVec2(0, 1)};
}

IntVec2 IntVec2::Add(const IntVec2& other) const {
    return {Wrap(int64_t{x} + other.x), Wrap(int64_t{y} + other.y)};
}

IntVec2 IntVec2::Subtract(const IntVec2& other) const {
    return {Wrap(int64_t{x} - other.x), Wrap(int64_t{y} - other.y)};
}

IntVec2 IntVec2::Multiply(int32_t factor) const {
    return {Wrap(int64_t{x} * factor), Wrap(int64_t{y} * factor)};
}

bool IntVec2::Equals(const std::any& other) const {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing.
    const IntVec2* vector = std::any_cast<IntVec2>(&other);
    return vector != nullptr && Equals(*vector);
}

int32_t IntVec2::GetHashCode() const {
    const uint32_t hash = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    return static_cast<int32_t>(hash);
}

void IntVec2::Reverse() {
    // -2147483648 has no positive counterpart in 32 bits and stays as it is.
    x = Wrap(-int64_t{x});
    y = Wrap(-int64_t{y});
}

IntVec2 IntVec2::Opposite() const {
    IntVec2 copy = *this;
    copy.Reverse();
    return copy;
}

float IntVec2::Distance(const IntVec2& other) const {
    const double dx = static_cast<double>(x) - other.x;
    const double dy = static_cast<double>(y) - other.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::string IntVec2::ToString() const {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}
