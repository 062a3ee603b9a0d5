#pragma once
// Image: a UI graphic showing a sprite tinted by its colour, optionally filled only in part
// (progress bars, radial timers). Without a sprite it draws its rectangle in its colour.
//
// Sliced images keep the sprite's border unstretched (shrunk evenly when the rectangle is
// smaller than the borders). Filled images show `fillAmount` of the sprite: Horizontal from the
// left (origin 0) or right (1); Vertical from the bottom (0) or top (1); Radial90 around a
// corner (0 bottom left, 1 top left, 2 top right, 3 bottom right); Radial180 around the centre
// of an edge (0 bottom, 1 left, 2 top, 3 right); Radial360 around the centre, starting toward
// an edge (0 bottom, 1 right, 2 top, 3 left). Tiled draws as Simple.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    // The sprite's texture, or nullptr.
    std::shared_ptr<Texture2D> mainTexture() const { return _sprite ? _sprite->texture() : nullptr; }

    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Shown part of a Filled image, kept within 0..1. Default 1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // The edge or corner the fill starts from (its meaning depends on the fill method).
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine
