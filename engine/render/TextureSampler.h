#pragma once
// TextureSampler: reads one texture at normalised coordinates by its wrap and filter modes, the
// way Texture::Sample does (which uses it), with the texture's facts taken once so that a
// rasteriser's inner loop pays only for the read. The texture must outlive the sampler and keep
// its pixels meanwhile. Packed r, g, b, a from the low byte; transparent black for an empty
// texture.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Texture.h"

namespace engine {

class TextureSampler {
public:
    TextureSampler() = default;
    explicit TextureSampler(const Texture& texture)
        : _data(texture.pixelData().data()),
          _width(texture.width()),
          _height(texture.height()),
          _wrap(texture.wrapMode()),
          _point(texture.filterMode() == FilterMode::Point) {
        if (_width <= 0 || _height <= 0 || texture.pixelData().size() < static_cast<size_t>(_width) * _height * 4)
            _data = nullptr;
    }

    bool valid() const { return _data != nullptr; }
    // For rasterisers with their own filtering loop: the pixels (bottom row first), size, filter.
    const uint8_t* data() const { return _data; }
    int width() const { return _width; }
    int height() const { return _height; }
    bool point() const { return _point; }
    // The column or row a bilinear read takes for texel index i, by the wrap mode.
    int WrapColumn(int i) const { return Wrap(i, _width); }
    int WrapRow(int i) const { return Wrap(i, _height); }

    [[gnu::always_inline]] uint32_t Sample(float u, float v) const {
        if (!_data) return 0;
        // Float is exact enough below 2^24 texels; coordinates far out are first brought near.
        const float x = NearRange(u) * static_cast<float>(_width), y = NearRange(v) * static_cast<float>(_height);
        if (!std::isfinite(x) || !std::isfinite(y)) return _point ? Texel(0, 0) : 0;
        return At(x, y);
    }

    // The same for a valid sampler and coordinates known to be finite and within +-kNear.
    static constexpr float kNear = 4096.0f;
    [[gnu::always_inline]] uint32_t SampleNear(float u, float v) const { return At(u * static_cast<float>(_width), v * static_cast<float>(_height)); }

    // The texel a bilinear read at c (a coordinate within +-kNear) starts at along an axis of
    // `size` texels, and the weight of 256 of the next one, as a sample finds them.
    [[gnu::always_inline]] static int TexelAt(float c, float size, int32_t& weight) {
        float f = c * size - 0.5f;
        f = f > -1.0e9f ? f : -1.0e9f;
        f = f < 1.0e9f ? f : 1.0e9f;
        int i = static_cast<int>(f);
        i -= f < static_cast<float>(i) ? 1 : 0;
        weight = static_cast<int>((f - static_cast<float>(i)) * 256.0f + 0.5f);
        return i;
    }

    // The bilinear read a sample makes inside the texture: texels p and p + 4, and the two
    // `rowBytes` on, wx and wy the weights of 256 of the second column and row.
    [[gnu::always_inline]] static uint32_t LerpQuad(const uint8_t* p, size_t rowBytes, uint32_t wx, uint32_t wy) {
        return Lerp(Lerp(Load(p), Load(p + 4), wx), Lerp(Load(p + rowBytes), Load(p + rowBytes + 4), wx), wy);
    }
#if defined(__SSE2__)
    // LerpQuad unpacked: its four bytes as floats v * (1 / 255), r in the lowest lane. The lerps
    // run in 16-bit lanes (each product and sum stays below 65,536), each as Lerp makes it.
    [[gnu::always_inline]] static __m128 LerpQuadUnpacked(const uint8_t* p, size_t rowBytes, uint32_t wx, uint32_t wy) {
        const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
        const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + rowBytes)), zero);
        const __m128i left = _mm_unpacklo_epi64(top, bottom), right = _mm_unpackhi_epi64(top, bottom);
        const __m128i sx = _mm_set1_epi16(static_cast<short>(wx)), sy = _mm_set1_epi16(static_cast<short>(wy));
        const __m128i rows = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, _mm_sub_epi16(full, sx)), _mm_mullo_epi16(right, sx)), 8);
        const __m128i weighted = _mm_mullo_epi16(rows, _mm_unpacklo_epi64(_mm_sub_epi16(full, sy), sy));
        const __m128i texel = _mm_srli_epi16(_mm_add_epi16(weighted, _mm_unpackhi_epi64(weighted, weighted)), 8);
        return _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(texel, zero)), _mm_set1_ps(1.0f / 255.0f));
    }
#endif

private:
    // At texel position (x, y), finite and near.
    [[gnu::always_inline]] uint32_t At(float x, float y) const {
        if (_point) return Texel(Wrap(Floor(x), _width), Wrap(Floor(y), _height));
        const float fx = x - 0.5f, fy = y - 0.5f;
        const int ix = Floor(fx), iy = Floor(fy);
        const uint32_t wx = static_cast<uint32_t>((fx - static_cast<float>(ix)) * 256.0f + 0.5f);
        const uint32_t wy = static_cast<uint32_t>((fy - static_cast<float>(iy)) * 256.0f + 0.5f);
        // Inside the texture the wrap mode has nothing to do.
        if (ix >= 0 && iy >= 0 && ix + 1 < _width && iy + 1 < _height) {
            const uint8_t* p = _data + (static_cast<size_t>(iy) * _width + ix) * 4;
            const size_t row = static_cast<size_t>(_width) * 4;
            return Lerp(Lerp(Load(p), Load(p + 4), wx), Lerp(Load(p + row), Load(p + row + 4), wx), wy);
        }
        const int x0 = Wrap(ix, _width), x1 = Wrap(ix + 1, _width);
        const int y0 = Wrap(iy, _height), y1 = Wrap(iy + 1, _height);
        return Lerp(Lerp(Texel(x0, y0), Texel(x1, y0), wx), Lerp(Texel(x0, y1), Texel(x1, y1), wx), wy);
    }

    static float NearRange(float c) { return std::fabs(c) < kNear ? c : c - std::floor(c); }
    // The floor of a finite value, held within +-1e9.
    static int Floor(float v) {
        const float c = std::clamp(v, -1.0e9f, 1.0e9f);
        const int i = static_cast<int>(c);
        return i - (c < static_cast<float>(i));
    }
    static uint32_t Load(const uint8_t* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    // Packed lerp of two pixels by w / 256 (w in 0..256).
    static uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
        const uint32_t iw = 256 - w;
        const uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
        return rb | ag;
    }
    uint32_t Texel(int x, int y) const { return Load(_data + (static_cast<size_t>(y) * _width + x) * 4); }
    // A texel index for a position outside 0..size-1 by the wrap mode.
    int Wrap(int i, int size) const {
        if (i >= 0 && i < size) return i;
        switch (_wrap) {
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
                const int m = i % size;
                return m < 0 ? m + size : m;
            }
        }
    }

    const uint8_t* _data = nullptr;
    int _width = 0;
    int _height = 0;
    TextureWrapMode _wrap = TextureWrapMode::Repeat;
    bool _point = false;
};

}  // namespace engine
