#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

struct ActiveRenderTexture : Service {
    std::weak_ptr<RenderTexture> texture;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) : _depth(depth) {
    _wrapMode = TextureWrapMode::Clamp;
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
        _data.assign(static_cast<size_t>(_width) * _height * 4, 0);
        _created = true;
    }
    return true;
}

void RenderTexture::Release() {
    _data.clear();
    _data.shrink_to_fit();
    _created = false;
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
