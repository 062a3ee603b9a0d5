/*
 * Formats a box as text from its center and half size.
 */
#include "engine/math/Bounds.h"

namespace engine {

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

}  // namespace engine
