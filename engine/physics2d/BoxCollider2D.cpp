/*
 * Takes a new box size, refusing one that is not finite and storing absolute values, so (-2, 1)
 * becomes (2, 1).
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void BoxCollider2D::SetSize(const Vector2& size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Error("[Physics2D] " + name() + ": a box size must be finite; kept the last one.");
        return;
    }
    _size = Vector2(std::fabs(size.x), std::fabs(size.y));
    ShapeChanged();
}

}  // namespace engine
