#pragma once
// A named set of sprites packed together, requested by its tag; sprites are found by name.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string tag = "") : _tag(std::move(tag)) {}

    const std::string& name() const { return _name; }
    void SetName(const std::string& name) { _name = name; }
    const std::string& tag() const { return _tag; }
    void SetTag(const std::string& tag) { _tag = tag; }

    // Adds a sprite (null is ignored). Sprites keep the order added.
    void Add(std::shared_ptr<Sprite> sprite);
    int spriteCount() const { return static_cast<int>(_sprites.size()); }
    // The first sprite of that name, or nullptr.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return _sprites; }
    // True when the sprite is one of this atlas's sprites.
    bool CanBindTo(const Sprite* sprite) const;

private:
    std::string _name;
    std::string _tag;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

}  // namespace engine
