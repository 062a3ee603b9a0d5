/*
 * Converts colours to and from text. Hex passes through Color32 in both directions, so it carries
 * 8 bits per component, while ToString prints the floats themselves.
 */
#include "engine/math/Color.h"

#include <cstdint>
#include <cstdio>

#include "engine/math/Color32.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // Every digit is checked before out is written, so a bad one leaves it untouched.
    int digits[8];
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255, so the forms without alpha digits come out opaque.
    uint8_t c[4] = {0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const size_t components = shortForm ? n : n / 2;
    for (size_t i = 0; i < components; ++i) {
        // Times 17 doubles a short digit: 8 becomes 136, the same as "88".
        int v = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
        c[i] = static_cast<uint8_t>(v);
    }
    out = Color32(c[0], c[1], c[2], c[3]);
    return true;
}

std::string Color::ToHexRGB() const {
    Color32 c(*this);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string Color::ToHexRGBA() const {
    Color32 c(*this);
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

std::string Color::ToString() const {
    // Leaves room for four floats of the largest magnitude, about 44 characters each.
    char buf[256];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
    return buf;
}

}  // namespace engine
