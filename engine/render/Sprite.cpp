/*
 * Builds sprites from a checked texture rectangle and derives their world-size bounds. Create is
 * the way in, as the constructor is private, so its checks guarantee the texture and the positive
 * scale that bounds() divides by.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const std::string& name) {
    if (!texture) {
        Log::Error("[Sprite] Cannot create sprite '" + name + "' without a texture.");
        return nullptr;
    }
    bool inside = rect.width > 0.0f && rect.height > 0.0f && rect.x >= 0.0f && rect.y >= 0.0f &&
                  rect.XMax() <= static_cast<float>(texture->width()) &&
                  rect.YMax() <= static_cast<float>(texture->height());
    if (!inside) {
        Log::Error("[Sprite] Sprite '" + name + "' rectangle " + rect.ToString() + " is outside its " +
                   std::to_string(texture->width()) + " x " + std::to_string(texture->height()) + " texture.");
        return nullptr;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Error("[Sprite] Sprite '" + name + "' needs pixels per unit above 0.");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_name = name;
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    // Stored in pixels from here on: 0.5 across a 64 pixel wide rectangle becomes 32.
    sprite->_pivot = Vector2(pivot.x * rect.width, pivot.y * rect.height);
    sprite->_pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

bool Sprite::SetBorder(const Vector4& b) {
    // Opposite borders may meet but not overlap: 32 + 32 fits a 64 pixel width. A refused border
    // leaves the previous one in place.
    bool ok = b.x >= 0.0f && b.y >= 0.0f && b.z >= 0.0f && b.w >= 0.0f && b.x + b.z <= _rect.width &&
              b.y + b.w <= _rect.height;
    if (!ok) {
        Log::Error("[Sprite] Sprite '" + _name + "' border (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " +
                   std::to_string(b.z) + ", " + std::to_string(b.w) + ") does not fit its " + _rect.ToString() +
                   " rectangle.");
        return false;
    }
    _border = b;
    return true;
}

Bounds Sprite::bounds() const {
    Vector2 size = _rect.Size() / _pixelsPerUnit;
    // For a 100 x 50 rectangle with its pivot at the corner and 100 pixels per unit, the centre is
    // (0.5, 0.25).
    Vector2 center = (_rect.Size() * 0.5f - _pivot) / _pixelsPerUnit;
    return Bounds(Vector3(center.x, center.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

}  // namespace engine
