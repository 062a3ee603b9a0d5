/*
 * Formats a rectangle's position and size as text with two decimals each.
 */
#include "engine/math/Rect.h"

#include <cstdio>

namespace engine {

std::string Rect::ToString() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
    return buf;
}

}  // namespace engine
