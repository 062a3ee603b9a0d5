#include "engine/math/Color32.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

uint8_t ToByte(float f) {
    if (std::isnan(f)) return 0;
    // lrint rounds half to even in the default rounding mode, as Mathf::Round does, in one
    // instruction.
    return static_cast<uint8_t>(std::lrint(Mathf::Clamp01(f) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::string Color32::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "RGBA(%d, %d, %d, %d)", r, g, b, a);
    return buf;
}

}  // namespace engine
