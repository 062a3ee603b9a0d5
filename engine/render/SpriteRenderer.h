#pragma once
// Draws a sprite at its Transform, tinted by a colour, optionally mirrored, ordered among other
// 2D renderers by sorting layer, order within the layer, then distance from the camera (farther
// first). The object's layer decides which cameras draw it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    // Default white.
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // Default "Default".
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(const std::string& layer) { _sortingLayerName = layer; }
    // Higher draws later (on top) within the sorting layer. Default 0.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The enabled sprite renderers of the running engine, in the order they were enabled.
    static std::vector<SpriteRenderer*> allEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

}  // namespace engine
