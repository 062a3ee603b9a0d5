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
//
// With a pass number, Blit runs that pass of the material's registered shader over every pixel
// of the destination (see PassRasterizer); a built-in or unsupported shader, or a pass it does
// not have, logs a warning and draws nothing. DrawMesh queues a mesh for one camera (see
// MeshDrawQueue). ClearRenderTarget clears RenderTexture::active, else the screen's framebuffer
// (which has no depth plane).
//
// CopyTexture copies a source's pixels into a render texture of the same size, byte for byte
// (what Blit gives for the same sizes), leaving its depth plane alone; other sizes go through
// Blit. Afterwards the destination is RenderTexture::active.

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Material;
struct Matrix4x4;
class Mesh;
class RenderTexture;
class Texture;

class Graphics {
public:
    using BlitShader = std::function<Color(const Texture& source, const Vector2& uv)>;

    // A null or empty source clears the destination to transparent black.
    static void Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest);
    static void Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const BlitShader& shader);
    static void Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const Material& material);
    static void Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const Material& material, int pass);

    static void CopyTexture(const Texture* source, const std::shared_ptr<RenderTexture>& dest);

    static void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix, const std::shared_ptr<Material>& material,
                         int layer, Camera* camera);
    static void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color, float depth = 1.0f);
};

}  // namespace engine
