/*
 * Holds shared sprites in a list and searches it from the front, reading names at lookup time, so
 * renaming a sprite changes what GetSprite finds.
 */
#include "engine/render/SpriteAtlas.h"

namespace engine {

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (sprite) _sprites.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    for (const auto& sprite : _sprites)
        if (sprite->name() == name) return sprite;
    return nullptr;
}

// Compares identity, not name.
bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
    if (!sprite) return false;
    for (const auto& s : _sprites)
        if (s.get() == sprite) return true;
    return false;
}

}  // namespace engine
