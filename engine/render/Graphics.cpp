/*
 * Implements texture blits, copies and clears on the CPU, over raw pixel buffers. The plain, hook
 * and material blits funnel into one helper, which resolves the destination, guards against
 * reading the buffer being written and then fills or draws; the numbered-pass blit resolves its
 * destination the same way but hands the work to PassRasterizer. Blits and copies that reach their
 * end make the destination RenderTexture::active, the shared state that ClearRenderTarget reads
 * later. Calls that give up early leave it as it was.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/FrameRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshDrawQueue.h"
#include "engine/render/PassRasterizer.h"
#include "engine/render/Shader.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The screen's framebuffer, drawn once if no frame was drawn yet.
std::shared_ptr<Texture2D> ScreenFrame() {
    std::shared_ptr<Texture2D> screen = FrameRenderer::lastFrame();
    if (!screen) {
        FrameRenderer::Render();
        screen = FrameRenderer::lastFrame();
    }
    return screen;
}

// Where a blit writes: the render texture's pixels and depth plane, else the screen's frame
// (drawn once if no frame was drawn yet). A source that is the destination itself is read from
// a copy.
struct BlitDestination {
    // Points into the render texture or into `screen`, so it is valid only while that owner lives.
    // `depth` stays null for the screen and for a render texture without a filled depth plane.
    std::vector<uint8_t>* pixels = nullptr;
    float* depth = nullptr;
    int w = 0, h = 0;
    std::shared_ptr<Texture2D> screen;  // holds the screen's frame while it is written
    Texture2D copy{0, 0};

    explicit BlitDestination(const std::shared_ptr<RenderTexture>& dest) {
        if (dest) {
            pixels = &dest->pixelBuffer();
            w = dest->width(), h = dest->height();
            if (dest->hasDepthPlane() && !dest->depthBuffer().empty()) depth = dest->depthBuffer().data();
        } else {
            screen = ScreenFrame();
            pixels = &screen->GetRawTextureData();
            w = screen->width(), h = screen->height();
        }
    }

    // Compares the addresses of the pixel buffers, not the texture objects. The result may point
    // at `copy`, so it must not outlive this object. Null passes through for the caller to handle.
    const Texture* Readable(const Texture* source) {
        if (!source || &source->pixelData() != pixels) return source;
        copy.Reinitialize(source->width(), source->height());
        copy.LoadRawTextureData(source->pixelData());
        return &copy;
    }
};

void BlitInto(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const Graphics::BlitShader* shader) {
    BlitDestination to(dest);
    // Leaves before SetActive, so a destination without pixels does not become the active one.
    if (to.pixels->empty()) return;
    source = to.Readable(source);
    RenderTarget target(to.pixels->data(), to.w, to.h);
    if (!source && !shader) {
        target.Fill(Color32(0, 0, 0, 0));
    } else if (source) {
        target.Blit(*source, shader);
    } else {
        // The hook takes its source by reference, so a null source becomes a 0 x 0 texture and the
        // hook still runs.
        Texture2D empty(0, 0);
        target.Blit(empty, shader);
    }
    RenderTexture::SetActive(dest);
}

}  // namespace

void Graphics::Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest) { BlitInto(source, dest, nullptr); }

void Graphics::CopyTexture(const Texture* source, const std::shared_ptr<RenderTexture>& dest) {
    // Blit also covers the null cases: no destination means the screen, no source means a clear.
    if (!dest || !source || source->width() != dest->width() || source->height() != dest->height()) {
        Blit(source, dest);
        return;
    }
    std::vector<uint8_t>& pixels = dest->pixelBuffer();
    if (pixels.empty()) return;
    const std::vector<uint8_t>& from = source->pixelData();
    // When both share one buffer the pixels are already in place, and memcpy must not be given
    // overlapping ranges; only the active texture changes.
    if (&from != &pixels) {
        if (from.size() >= pixels.size())
            std::memcpy(pixels.data(), from.data(), pixels.size());
        else  // an empty source reads as transparent black
            std::fill(pixels.begin(), pixels.end(), uint8_t{0});
    }
    RenderTexture::SetActive(dest);
}

void Graphics::Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const BlitShader& shader) {
    // An empty std::function would throw when called, so it is passed as null and gives the plain
    // copy.
    BlitInto(source, dest, shader ? &shader : nullptr);
}

void Graphics::Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const Material& material) {
    const Shader* shader = material.shader();
    const int tint = Shader::PropertyToID("_TintColor"), emis = Shader::PropertyToID("_EmisColor");
    Color color = material.color();
    // The doubled tint replaces the material's colour instead of multiplying it: a tint of 0.5
    // gives a factor of 1 and leaves the texture unchanged, 1.0 doubles it. Alpha is doubled too.
    if (shader && shader->FindProperty(tint)) {
        const Color t = material.GetColor(tint);
        color = Color(2 * t.r, 2 * t.g, 2 * t.b, 2 * t.a);
    }
    const Color emission = shader && shader->FindProperty(emis) ? material.GetColor(emis) : Color(0, 0, 0, 0);
    const Vector2 scale = material.GetTextureScale(Material::kMainTex()), offset = material.GetTextureOffset(Material::kMainTex());
    // Without a usable source each pixel starts as white, so the result is the colour plus the
    // emission.
    const bool textured = source && source->width() > 0 && source->height() > 0;
    const BlitShader through = [=](const Texture& from, const Vector2& uv) {
        Color c = Color::White();
        if (textured) {
            // The sample is packed with red in the lowest byte and alpha in the highest:
            // 0x80FF0000 has alpha 128/255 (about 0.5), blue 1, green 0 and red 0. With scale 2
            // and offset 0.5, a uv.x of 0.25 samples at 1.0.
            const uint32_t t = from.Sample(uv.x * scale.x + offset.x, uv.y * scale.y + offset.y);
            constexpr float k = 1.0f / 255.0f;
            c = Color(static_cast<float>(t & 0xFF) * k, static_cast<float>((t >> 8) & 0xFF) * k,
                      static_cast<float>((t >> 16) & 0xFF) * k, static_cast<float>(t >> 24) * k);
        }
        // Emission adds to the colour channels only, so it never makes a transparent pixel more
        // opaque. Sums above 1 are not clamped here.
        return Color(c.r * color.r + emission.r, c.g * color.g + emission.g, c.b * color.b + emission.b, c.a * color.a);
    };
    BlitInto(source, dest, &through);
}

void Graphics::Blit(const Texture* source, const std::shared_ptr<RenderTexture>& dest, const Material& material, int pass) {
    const Shader* shader = material.shader();
    // Tested before the destination is resolved, so a refused pass neither renders a first screen
    // frame nor changes the active texture. The null test must come first, as the others read the
    // shader.
    if (!shader || pass < 0 || pass >= shader->passCount() || !shader->isSupported()) {
        Log::Warning("[Graphics] Blit: the shader " + (shader ? "'" + shader->name() + "'" : std::string("(none)")) +
                     " has no usable pass " + std::to_string(pass) + "; nothing is drawn");
        return;
    }
    BlitDestination to(dest);
    if (to.pixels->empty()) return;
    source = to.Readable(source);
    PassRasterizer raster(to.pixels->data(), to.depth, to.w, to.h);
    raster.Blit(material, shader->passes()[static_cast<size_t>(pass)], source);
    RenderTexture::SetActive(dest);
}

void Graphics::DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix, const std::shared_ptr<Material>& material,
                        int layer, Camera* camera) {
    MeshDrawQueue::Add(mesh, matrix, material, layer, camera);
}

void Graphics::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color, float depth) {
    std::shared_ptr<RenderTexture> active = RenderTexture::active();
    if (active) {
        if (clearColor) {
            std::vector<uint8_t>& pixels = active->pixelBuffer();
            if (!pixels.empty()) RenderTarget(pixels.data(), active->width(), active->height()).Fill(Color32(color));
        }
        // Stands apart from the colour clear, so depth is cleared even if the colour buffer is
        // empty.
        if (clearDepth) active->ClearDepth(depth);
        return;
    }
    // A depth-only clear ends here for the screen, before ScreenFrame could render a frame just to
    // leave it untouched.
    if (!clearColor) return;
    std::shared_ptr<Texture2D> screen = ScreenFrame();
    RenderTarget(screen->GetRawTextureData().data(), screen->width(), screen->height()).Fill(Color32(color));
}

}  // namespace engine
