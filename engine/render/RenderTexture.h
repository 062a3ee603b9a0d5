#pragma once
// RenderTexture: a texture that cameras and blits draw into, RGBA8, of a fixed size. Its pixels
// exist while it is created (Create, or at once when something draws into it); Release frees
// them and keeps the size. `active` is the render texture that Texture2D::ReadPixels reads and
// that Graphics::Blit last drew into (held weakly: a dropped texture reads as none).
//
// Made with 16 or 24 depth bits it also keeps a depth plane: one value a pixel, 1 (the farthest)
// when made, which draws test against (ShaderPass). Temporary textures come from a per-engine
// pool: GetTemporary hands out a released one of the same size and depth, cleared, or a new one.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0 };

class RenderTexture : public Texture {
public:
    // A size outside 1..kMaxSize logs an error and gives a 0 x 0 texture that never creates.
    // `depth` is the depth buffer's bits (0, 16 or 24), kept for callers.
    RenderTexture(int width, int height, int depth = 0);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 0, const std::string& name = "");

    // RGBA8 whatever is asked.
    RenderTextureFormat format() const { return RenderTextureFormat::ARGB32; }
    int depth() const { return _depth; }

    // Makes the pixels (transparent black) unless they exist; false for an empty size.
    bool Create();
    bool IsCreated() const { return _created; }
    // Frees the pixels; the next drawing creates them again, cleared.
    void Release();

    // The pixels to draw into, created when needed (empty for an empty size).
    std::vector<uint8_t>& pixelBuffer();
    bool hasDepthPlane() const { return _depth >= 16; }
    // The depth plane, rows bottom first, created with the pixels (empty without one). Write
    // through it before the next ClearDepth, not through a reference kept across one.
    std::vector<float>& depthBuffer();
    // The depth plane's values for a draw, created when needed (null without a plane); a draw
    // that may write them says so.
    float* DepthPlane(bool forWriting);
    // Sets every depth value (nothing without a plane). A plane known to hold that value
    // everywhere already is left alone.
    void ClearDepth(float depth = 1.0f);
    // Whether every depth value is known to be one value (no write since a clear), and it.
    bool DepthUniform(float& value) const {
        value = _uniformDepth;
        return _depthUniform && !_depthPlane.empty();
    }

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    // Back to the pool for a later GetTemporary; null, or a texture already there, is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    static std::shared_ptr<RenderTexture> active();
    static void SetActive(const std::shared_ptr<RenderTexture>& texture);

private:
    int _depth = 0;
    bool _created = false;
    std::vector<float> _depthPlane;
    // True while every depth value is known to be _uniformDepth (no write since the last clear).
    bool _depthUniform = false;
    float _uniformDepth = 1.0f;
};

}  // namespace engine
