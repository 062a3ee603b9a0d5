#pragma once
// RawImage: a UI graphic showing a texture directly (camera pictures, painted surfaces, render
// textures), or the part of it given by a normalised UV rectangle. Without a texture it draws
// its rectangle in its colour.

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    // Default (0, 0, 1, 1): the whole texture.
    const Rect& uvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { _uvRect = uv; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace engine
