#pragma once
// Texture: the base of the engine's textures (Texture2D, RenderTexture): a size and an RGBA8
// pixel buffer kept in memory, row 0 at the bottom, four bytes a pixel (r, g, b, a). The
// renderer samples any texture through this base.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How coordinates outside 0..1 read: the pattern again, the edge texel, or the pattern mirrored
// every other time.
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };
// The nearest texel, or the four nearest blended.
enum class FilterMode { Point = 0, Bilinear = 1 };

class Texture {
public:
    static constexpr int kMaxSize = 16384;

    virtual ~Texture() = default;

    const std::string& name() const { return _name; }
    void SetName(const std::string& name) { _name = name; }
    int width() const { return _width; }
    int height() const { return _height; }

    // Default Repeat (Clamp for render textures).
    TextureWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }
    // Default Bilinear.
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }

    // The colour at normalised coordinates (u, v) by the wrap and filter modes, packed r, g, b, a
    // from the low byte; transparent black for an empty texture.
    uint32_t Sample(float u, float v) const;

    // The pixels, width() * height() * 4 bytes (empty for an empty texture or a render texture
    // that is not created).
    const std::vector<uint8_t>& pixelData() const { return _data; }

protected:
    Texture() = default;
    static bool ValidSize(int width, int height) {
        return width >= 0 && height >= 0 && width <= kMaxSize && height <= kMaxSize;
    }

    std::string _name;
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _data;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    FilterMode _filterMode = FilterMode::Bilinear;
};

}  // namespace engine
