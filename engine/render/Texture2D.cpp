/*
 * Keeps an image in memory and moves pixels in and out of it: singly, in blocks, as raw bytes, as
 * PNG or JPEG data, or copied from what was rendered. The methods rely on _data holding width x
 * height x 4 bytes, so whatever changes the size replaces the buffer with it. Bulk writes check
 * their input before touching a byte; a refused one logs, returns false and leaves the pixels as
 * they were.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

}  // namespace

// A bad size leaves the members at their defaults, a 0 x 0 texture with no pixels, which the other
// methods accept. A good size starts out as transparent black.
Texture2D::Texture2D(int width, int height) {
    if (!ValidSize(width, height)) {
        Log::Error("[Texture2D] Bad texture size " + SizeText(width, height) + "; the texture is empty.");
        return;
    }
    _width = width;
    _height = height;
    _data.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, const std::string& name) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetName(name);
    return texture;
}

// Coordinates outside read the nearest edge pixel: in a 4 x 4 texture (-3, 9) reads (0, 3). The
// empty texture must be answered first, as std::clamp needs an upper bound no lower than 0 and
// there is no pixel to read.
Color32 Texture2D::GetPixel32(int x, int y) const {
    if (_width == 0 || _height == 0) return Color32(0, 0, 0, 0);
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    std::size_t i = Index(x, y);
    return Color32(_data[i], _data[i + 1], _data[i + 2], _data[i + 3]);
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y); }

// Unlike reading, writing outside the texture is not moved to the edge but dropped, without a log
// entry.
void Texture2D::SetPixel32(int x, int y, const Color32& color) {
    if (!InBounds(x, y)) return;
    std::size_t i = Index(x, y);
    _data[i] = color.r;
    _data[i + 1] = color.g;
    _data[i + 2] = color.b;
    _data[i + 3] = color.a;
}

// Goes through Color32, so a colour is stored at eight bits a channel and may read back slightly
// different.
void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32(color)); }

// Copies in buffer order, bottom row first, which is the order SetPixels32 takes back.
std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out;
    out.reserve(static_cast<std::size_t>(_width) * _height);
    for (std::size_t i = 0; i < _data.size(); i += 4) out.emplace_back(_data[i], _data[i + 1], _data[i + 2], _data[i + 3]);
    return out;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out(static_cast<std::size_t>(_width) * _height);
    for (std::size_t p = 0; p < out.size(); ++p)
        out[p] = Color32(_data[p * 4], _data[p * 4 + 1], _data[p * 4 + 2], _data[p * 4 + 3]);
    return out;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // The count must match exactly: a 2 x 2 texture holds 16 bytes and takes 4 pixels. An empty
    // list for an empty texture passes and returns true.
    if (pixels.size() * 4 != _data.size()) {
        Log::Error("[Texture2D] SetPixels32 given " + std::to_string(pixels.size()) + " pixels for a " +
                   SizeText(_width, _height) + " texture.");
        return false;
    }
    for (std::size_t p = 0; p < pixels.size(); ++p) {
        _data[p * 4] = pixels[p].r;
        _data[p * 4 + 1] = pixels[p].g;
        _data[p * 4 + 2] = pixels[p].b;
        _data[p * 4 + 3] = pixels[p].a;
    }
    return true;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() * 4 != _data.size()) {
        Log::Error("[Texture2D] SetPixels given " + std::to_string(pixels.size()) + " pixels for a " +
                   SizeText(_width, _height) + " texture.");
        return false;
    }
    for (std::size_t p = 0; p < pixels.size(); ++p) {
        // Converted once for each pixel, then stored channel by channel in r, g, b, a order.
        const Color32 c(pixels[p]);
        _data[p * 4] = c.r;
        _data[p * 4 + 1] = c.g;
        _data[p * 4 + 2] = c.b;
        _data[p * 4 + 3] = c.a;
    }
    return true;
}

// A block that reaches past an edge is refused whole, not clipped: 3 columns from x = 6 in a
// texture 8 wide end at 9, so the result is empty. A block of no width or height at a valid
// position also gives an empty result, but without an error.
std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    if (blockWidth < 0 || blockHeight < 0 || !InBounds(x, y) || x + blockWidth > _width || y + blockHeight > _height) {
        Log::Error("[Texture2D] GetPixels block (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                   SizeText(blockWidth, blockHeight) + ") is outside the " + SizeText(_width, _height) + " texture.");
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(blockWidth) * blockHeight);
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col) out.push_back(GetPixel(col, row));
    return out;
}

bool Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& pixels) {
    bool inside = blockWidth >= 0 && blockHeight >= 0 && InBounds(x, y) && x + blockWidth <= _width &&
                  y + blockHeight <= _height;
    // Bounds and pixel count are both checked first, so a block is written completely or not at
    // all, and the running index below stays inside pixels.
    if (!inside || pixels.size() != static_cast<std::size_t>(blockWidth) * blockHeight) {
        Log::Error("[Texture2D] SetPixels block (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                   SizeText(blockWidth, blockHeight) + ") with " + std::to_string(pixels.size()) +
                   " pixels does not fit the " + SizeText(_width, _height) + " texture.");
        return false;
    }
    // pixels runs along a row, then up to the next. For a block 2 wide at (3, 5), pixels[2] lands
    // on (3, 6).
    std::size_t p = 0;
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col) SetPixel(col, row, pixels[p++]);
    return true;
}

void Texture2D::Fill(const Color32& color) {
    for (std::size_t i = 0; i < _data.size(); i += 4) {
        _data[i] = color.r;
        _data[i + 1] = color.g;
        _data[i + 2] = color.b;
        _data[i + 3] = color.a;
    }
}

// The bytes are taken as they are, so they must already be r, g, b, a with the bottom row first.
// Only the length is checked.
bool Texture2D::LoadRawTextureData(const std::vector<uint8_t>& data) {
    if (data.size() != _data.size()) {
        Log::Error("[Texture2D] LoadRawTextureData given " + std::to_string(data.size()) + " bytes for a " +
                   SizeText(_width, _height) + " texture (" + std::to_string(_data.size()) + " expected).");
        return false;
    }
    _data = data;
    return true;
}

// Clears the pixels to transparent black even when the size stays the same; nothing is scaled or
// carried over.
bool Texture2D::Reinitialize(int width, int height) {
    if (!ValidSize(width, height)) {
        Log::Error("[Texture2D] Bad texture size " + SizeText(width, height) + "; the texture keeps its size.");
        return false;
    }
    _width = width;
    _height = height;
    _data.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return true;
}

}  // namespace engine

namespace engine {

// An empty texture gives an empty result without an error. For any other, an empty result from the
// encoder means failure, and why holds the reason for the log.
std::vector<uint8_t> Texture2D::EncodeToPNG(ImageCodec::PngCompression compression) const {
    if (_width == 0 || _height == 0) return {};
    std::string why;
    auto out = ImageCodec::EncodePng(_width, _height, _data.data(), why, compression);
    if (out.empty()) Log::Error("[Texture2D] EncodeToPNG of '" + _name + "': " + why);
    return out;
}

// Reports failure as EncodeToPNG does. The quality goes to the encoder unchanged, with no range
// check here.
std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (_width == 0 || _height == 0) return {};
    std::string why;
    auto out = ImageCodec::EncodeJpeg(_width, _height, _data.data(), quality, why);
    if (out.empty()) Log::Error("[Texture2D] EncodeToJPG of '" + _name + "': " + why);
    return out;
}

// Decodes into a separate image first, so data that fails to decode cannot leave this texture half
// changed. On success the texture takes on the image's size, whatever it was before, and the
// buffer is moved over instead of copied.
bool Texture2D::LoadImage(const std::vector<uint8_t>& data) {
    ImageCodec::Image image;
    std::string why;
    if (!ImageCodec::Decode(data, kMaxSize, image, why)) {
        Log::Warning("[Texture2D] LoadImage into '" + _name + "' refused: " + why + "; the texture is unchanged.");
        return false;
    }
    _width = image.width;
    _height = image.height;
    _data = std::move(image.rgba);
    return true;
}

// Copies a rectangle from the active render texture or, when none is active, from the last frame
// drawn. Parts that fall outside either side are skipped and the rest is still copied.
bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const Texture* from = nullptr;
    std::shared_ptr<RenderTexture> active = RenderTexture::active();
    // Declared out here, like active, to keep the source alive while the plain pointer from is in
    // use.
    std::shared_ptr<Texture2D> screen;
    if (active) {
        from = active.get();
    } else {
        screen = FrameRenderer::lastFrame();
        from = screen.get();
    }
    if (!from || from->pixelData().empty()) {
        Log::Error(std::string("[Texture2D] ReadPixels into '") + _name + "': " +
                   (active ? "the active render texture is not created" : "no frame has been drawn") + ".");
        return false;
    }
    // The rectangle is rounded to whole pixels; no blending takes place.
    const int sx = static_cast<int>(std::lround(source.x)), sy = static_cast<int>(std::lround(source.y));
    const int sw = static_cast<int>(std::lround(source.width)), sh = static_cast<int>(std::lround(source.height));
    // The columns both sides hold, copied a row at a time.
    const int firstCol = std::max({0, -sx, -destX});
    // Columns count from the rectangle's left edge. With sx = -2, sw = 10, a source 6 wide, destX
    // = 1 and a target 8 wide, firstCol is 2 and endCol is min(10, 8, 7) = 7: source columns 0 to
    // 4 go to target columns 3 to 7.
    const int endCol = std::min({sw, from->width() - sx, _width - destX});
    long long copied = 0;
    if (firstCol < endCol) {
        const size_t bytes = static_cast<size_t>(endCol - firstCol) * 4;
        const uint8_t* src = from->pixelData().data();
        for (int row = 0; row < sh; ++row) {
            const int fy = sy + row, ty = destY + row;
            if (fy < 0 || fy >= from->height() || ty < 0 || ty >= _height) continue;
            // firstCol is at least -sx, so sx + firstCol is not negative and the cast to size_t
            // keeps its value.
            const size_t fi = (static_cast<size_t>(fy) * from->width() + static_cast<size_t>(sx + firstCol)) * 4;
            // memmove allows the two ranges to overlap, as they could if the source were this same
            // texture.
            std::memmove(_data.data() + Index(destX + firstCol, ty), src + fi, bytes);
            copied += endCol - firstCol;
        }
    }
    // A partial overlap counts as success. Only a call that copied nothing fails, which includes a
    // rectangle of zero or negative size.
    if (copied == 0) {
        Log::Error("[Texture2D] ReadPixels into '" + _name + "': the block " + source.ToString() +
                   " does not overlap the source " + std::to_string(from->width()) + " x " +
                   std::to_string(from->height()) + " at (" + std::to_string(destX) + ", " + std::to_string(destY) + ").");
        return false;
    }
    return true;
}

}  // namespace engine
