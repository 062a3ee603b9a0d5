/*
 * Builds colour buffers that match their grid's size and hands them to textures. Each constructor
 * passes the requested size through CheckedSize, then sizes the buffer from the stored Dims, so
 * Pixels.size() equals Size() when construction ends. The texture methods pass that buffer on
 * whole and rely on this match.
 */
#include "places/devices/PixelArray.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace {

IntVec2 CheckedSize(const IntVec2& size) {
    if (size.x >= 0 && size.y >= 0) return size;
    engine::Log::Error("[PixelArray] A grid cannot be " + size.ToString() + "; negative sides count as 0.");
    // Each side is clamped by itself: (-3, 4) becomes (0, 4), a grid with no pixels.
    return IntVec2(std::max(size.x, 0), std::max(size.y, 0));
}

}  // namespace

PixelArray::PixelArray(const IntVec2& size) : Dims(CheckedSize(size)) {
    Pixels.assign(static_cast<size_t>(Size()), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

PixelArray::PixelArray(std::vector<engine::Color> colors, const IntVec2& size)
    : Pixels(std::move(colors)), Dims(CheckedSize(size)) {
    const size_t expected = static_cast<size_t>(Size());
    if (Pixels.size() != expected) {
        engine::Log::Error("[PixelArray] " + std::to_string(Pixels.size()) + " colours given for a " +
                           std::to_string(W()) + " x " + std::to_string(H()) + " grid of " + std::to_string(expected) +
                           "; extra colours are dropped and missing pixels stay clear.");
        Pixels.resize(expected, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
}

PixelArray::PixelArray(const IntVec2& size, const engine::Color& color) : Dims(CheckedSize(size)) {
    Pixels.assign(static_cast<size_t>(Size()), color);
}

IntVec2 PixelArray::IndexToPos(int index) const {
    // A width of 0 would make the line below divide by zero. With W = 4, index 6 gives (2, 1).
    if (Dims.x == 0) return IntVec2(0, 0);
    return IntVec2(index % Dims.x, index / Dims.x);
}

std::shared_ptr<engine::Texture2D> PixelArray::CreateTexture() const {
    auto texture = engine::Texture2D::Create(W(), H());
    texture->SetPixels(Pixels);
    texture->Apply();
    return texture;
}

bool PixelArray::FillTexture(engine::Texture2D* texture) const {
    if (!texture || texture->width() != W() || texture->height() != H()) return false;
    texture->SetPixels(Pixels);
    texture->Apply();
    return true;
}
