/*
 * Keeps the pixels and optional depth plane of a texture that can be drawn into, making both on
 * first use. The buffer accessors go through Create(), so a texture that was released or never
 * drawn into comes back cleared. ClearDepth skips a plane still known to hold the wanted value, so
 * whatever hands the plane out for writing must drop that knowledge first. The active texture and
 * the pool of temporaries live in services.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

struct ActiveRenderTexture : Service {
    std::weak_ptr<RenderTexture> texture;
};

struct TemporaryPool : Service {
    std::vector<std::shared_ptr<RenderTexture>> free;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) : _depth(depth) {
    _wrapMode = TextureWrapMode::Clamp;
    // The size is stored only once it passes, so a refused one leaves 0 x 0, which Create() turns
    // down.
    if (width < 1 || height < 1 || !ValidSize(width, height)) {
        Log::Error("[RenderTexture] Bad size " + std::to_string(width) + " x " + std::to_string(height) +
                   "; the render texture is empty.");
        return;
    }
    _width = width;
    _height = height;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth, const std::string& name) {
    auto texture = std::make_shared<RenderTexture>(width, height, depth);
    texture->SetName(name);
    return texture;
}

bool RenderTexture::Create() {
    if (_width == 0 || _height == 0) return false;
    if (!_created) {
        // Four bytes a pixel: 64 x 32 takes 8192 bytes and, with a depth plane, 2048 floats. The
        // cast comes first so that the products are not computed in int.
        _data.assign(static_cast<size_t>(_width) * _height * 4, 0);
        if (hasDepthPlane()) _depthPlane.assign(static_cast<size_t>(_width) * _height, 1.0f);
        _depthUniform = hasDepthPlane();
        _uniformDepth = 1.0f;
        _created = true;
    }
    return true;
}

void RenderTexture::Release() {
    _data.clear();
    _data.shrink_to_fit();
    _depthPlane.clear();
    _depthPlane.shrink_to_fit();
    _depthUniform = false;
    _created = false;
}

std::vector<float>& RenderTexture::depthBuffer() {
    Create();
    // The caller may write through the reference, so the plane can no longer be assumed uniform.
    _depthUniform = false;
    return _depthPlane;
}

float* RenderTexture::DepthPlane(bool forWriting) {
    Create();
    if (_depthPlane.empty()) return nullptr;
    if (forWriting) _depthUniform = false;
    return _depthPlane.data();
}

void RenderTexture::ClearDepth(float depth) {
    Create();
    if (_depthPlane.empty()) return;
    // Compared bit for bit: 0 and -0 differ, and NaN is never known.
    if (_depthUniform && std::memcmp(&_uniformDepth, &depth, sizeof depth) == 0 && depth == depth) return;
    std::fill(_depthPlane.begin(), _depthPlane.end(), depth);
    _depthUniform = true;
    _uniformDepth = depth;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    auto& pool = Services::Get<TemporaryPool>().free;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        RenderTexture& t = **it;
        if (t.width() != width || t.height() != height || t.depth() != depth) continue;
        // Moved out before the erase, so the texture keeps an owner when its slot goes.
        std::shared_ptr<RenderTexture> found = std::move(*it);
        pool.erase(it);
        std::vector<uint8_t>& pixels = found->pixelBuffer();
        std::fill(pixels.begin(), pixels.end(), uint8_t{0});
        found->ClearDepth(1.0f);
        return found;
    }
    return Create(width, height, depth, "TempBuffer");
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    auto& pool = Services::Get<TemporaryPool>().free;
    // A texture pooled twice would be handed to two callers at once.
    if (std::find(pool.begin(), pool.end(), texture) != pool.end()) return;
    pool.push_back(texture);
}

std::vector<uint8_t>& RenderTexture::pixelBuffer() {
    Create();
    return _data;
}

std::shared_ptr<RenderTexture> RenderTexture::active() { return Services::Get<ActiveRenderTexture>().texture.lock(); }

void RenderTexture::SetActive(const std::shared_ptr<RenderTexture>& texture) {
    Services::Get<ActiveRenderTexture>().texture = texture;
}

}  // namespace engine
