#include "engine/render/Graphics.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

void BlitInto(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const Graphics::BlitShader* shader) {
    std::vector<uint8_t>* pixels = nullptr;
    int w = 0, h = 0;
    std::shared_ptr<Texture2D> screen;
    if (dest) {
        pixels = &dest->pixelBuffer();
        w = dest->width(), h = dest->height();
    } else {
        screen = FrameRenderer::lastFrame();
        if (!screen) {
            FrameRenderer::Render();
            screen = FrameRenderer::lastFrame();
        }
        pixels = &screen->GetRawTextureData();
        w = screen->width(), h = screen->height();
    }
    if (pixels->empty()) return;
    // Reading and writing the same pixels: read from a copy.
    Texture2D copy(0, 0);
    if (source && &source->pixelData() == pixels) {
        copy.Reinitialize(source->width(), source->height());
        copy.LoadRawTextureData(source->pixelData());
        source = &copy;
    }
    RenderTarget target(pixels->data(), w, h);
    if (!source && !shader) {
        target.Fill(Color32(0, 0, 0, 0));
    } else if (source) {
        target.Blit(*source, shader);
    } else {
        Texture2D empty(0, 0);
        target.Blit(empty, shader);
    }
    RenderTexture::SetActive(dest);
}

}  // namespace

void Graphics::Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest) { BlitInto(source, dest, nullptr); }

void Graphics::Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const BlitShader& shader) {
    BlitInto(source, dest, shader ? &shader : nullptr);
}

}  // namespace engine
