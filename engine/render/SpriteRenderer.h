#pragma once
// Draws a sprite at its Transform, tinted by a colour, optionally mirrored, ordered among other
// 2D renderers by sorting layer, order within the layer, then distance from the camera (farther
// first). The object's layer decides which cameras draw it.
//
// Draw modes: Simple shows the sprite at its own size; Sliced stretches it to `size` (world
// units) keeping its border; Tiled fills `size` with copies of the sprite at its own size,
// starting from the centre (the edge copies cut). Mask interaction: drawn everywhere, only
// inside the sprite masks, or only outside them.

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class SpriteRenderer : public Renderer {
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

    SpriteDrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // Size in world units of Sliced and Tiled drawing. Default (1, 1).
    Vector2 size() const { return _size; }
    void SetSize(const Vector2& size) { _size = size; }
    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

    Bounds bounds() const override;
    std::string TypeLabel() const override { return "SpriteRenderer"; }

    // The enabled sprite renderers of the running engine, in the order they were enabled.
    static std::vector<SpriteRenderer*> allEnabled();

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size = Vector2(1, 1);
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace engine
