#pragma once
// Graphics: full-texture copies between textures. Blit draws the source scaled over the whole
// destination (bilinear), replacing its pixels; a destination of null is the screen's
// framebuffer. Afterwards the destination is RenderTexture::active.
//
// The shader hook computes each destination pixel from the source and the pixel's normalised
// position (0..1 over the destination). A material stands in for the plain copy through it: the
// source is its main texture (with the material's "_MainTex" scale and offset, read by the
// source's wrap and filter modes), times its colour (a particle shader's doubled "_TintColor"),
// plus its "_EmisColor" when its shader has one; an unknown shader gives texture times colour.

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
public:
    using BlitShader = std::function<Color(const Texture& source, const Vector2& uv)>;

    // A null or empty source clears the destination to transparent black.
    static void Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest);
    static void Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const BlitShader& shader);
    static void Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const Material& material);
};

}  // namespace engine
