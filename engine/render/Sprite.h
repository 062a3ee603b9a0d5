#pragma once
// A rectangle of a texture drawn as a 2D image: its area in texture pixels, its pivot and its
// scale in pixels per world unit. Shared through std::shared_ptr.

#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
public:
    // `rect` in texture pixels (must lie inside the texture, with a positive size); `pivot`
    // normalised over the rectangle ((0.5, 0.5) is its centre); `pixelsPerUnit` above 0.
    // Bad arguments log an error and give nullptr.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
                                          const std::string& name = "");

    const std::string& name() const { return _name; }
    void SetName(const std::string& name) { _name = name; }
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    // The sprite's area of its texture, in pixels.
    const Rect& rect() const { return _rect; }
    const Rect& textureRect() const { return _rect; }
    // In pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Widths in pixels of the edges a sliced image keeps unstretched: x left, y bottom, z right,
    // w top. Default none.
    const Vector4& border() const { return _border; }
    // Negative widths, or borders wider or taller than the rectangle, are refused (logged).
    bool SetBorder(const Vector4& border);
    // Local bounds in world units around the pivot (z size 0).
    Bounds bounds() const;

private:
    Sprite() = default;

    std::string _name;
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100.0f;
    Vector4 _border;
};

}  // namespace engine
