#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// A texel index for a position outside 0..size-1 by the wrap mode.
inline int Wrap(int i, int size, TextureWrapMode mode) {
    if (i >= 0 && i < size) return i;
    switch (mode) {
        case TextureWrapMode::Clamp:
            return std::clamp(i, 0, size - 1);
        case TextureWrapMode::Mirror: {
            const int period = size * 2;
            int m = i % period;
            if (m < 0) m += period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default: {
            int m = i % size;
            return m < 0 ? m + size : m;
        }
    }
}

inline uint32_t Texel(const std::vector<uint8_t>& data, int w, int x, int y) {
    uint32_t v;
    std::memcpy(&v, data.data() + (static_cast<size_t>(y) * w + x) * 4, 4);
    return v;
}

inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t iw = 256 - w;
    const uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

inline int FloorToInt(double v) { return static_cast<int>(std::clamp(std::floor(v), -1.0e9, 1.0e9)); }

}  // namespace

uint32_t Texture::Sample(float u, float v) const {
    if (_width <= 0 || _height <= 0 || _data.size() < static_cast<size_t>(_width) * _height * 4) return 0;
    // Float is exact enough below 2^24 texels; coordinates far out are first brought near.
    auto nearRange = [](float c) { return std::fabs(c) < 4096.0f ? c : c - std::floor(c); };
    const float x = nearRange(u) * static_cast<float>(_width), y = nearRange(v) * static_cast<float>(_height);
    if (_filterMode == FilterMode::Point)
        return Texel(_data, _width, Wrap(FloorToInt(x), _width, _wrapMode), Wrap(FloorToInt(y), _height, _wrapMode));
    if (!std::isfinite(x) || !std::isfinite(y)) return 0;
    const float fx = x - 0.5f, fy = y - 0.5f;
    const float flx = std::floor(fx), fly = std::floor(fy);
    const int ix = static_cast<int>(flx), iy = static_cast<int>(fly);
    const uint32_t wx = static_cast<uint32_t>((fx - flx) * 256.0f + 0.5f);
    const uint32_t wy = static_cast<uint32_t>((fy - fly) * 256.0f + 0.5f);
    // Inside the texture the wrap mode has nothing to do.
    const bool inside = ix >= 0 && iy >= 0 && ix + 1 < _width && iy + 1 < _height;
    const int x0 = inside ? ix : Wrap(ix, _width, _wrapMode), x1 = inside ? ix + 1 : Wrap(ix + 1, _width, _wrapMode);
    const int y0 = inside ? iy : Wrap(iy, _height, _wrapMode), y1 = inside ? iy + 1 : Wrap(iy + 1, _height, _wrapMode);
    return Lerp(Lerp(Texel(_data, _width, x0, y0), Texel(_data, _width, x1, y0), wx),
                Lerp(Texel(_data, _width, x0, y1), Texel(_data, _width, x1, y1), wx), wy);
}

}  // namespace engine
