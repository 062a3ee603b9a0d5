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
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Error("[Sprite] Sprite '" + name + "' needs pixels per unit above 0.");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_name = name;
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = Vector2(pivot.x * rect.width, pivot.y * rect.height);
    sprite->_pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Bounds Sprite::bounds() const {
    Vector2 size = _rect.Size() / _pixelsPerUnit;
    Vector2 center = (_rect.Size() * 0.5f - _pivot) / _pixelsPerUnit;
    return Bounds(Vector3(center.x, center.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

}  // namespace engine
