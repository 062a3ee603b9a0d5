/*
 * Draws quads, glyph-like coverage maps and full-area copies into a caller's 32-bit pixel buffer
 * on the CPU. DrawQuad sends plain upright quads to DrawAxisAligned, which gathers a row of source
 * pixels and blends it with BlendSpan, and the rest to DrawProjective, which maps pixels back into
 * the quad one by one. Both limit their work to the clip, which is kept inside the image so that
 * the pixel loops can index without bounds checks. A pixel belongs to a shape when its centre
 * does, and colours are straight alpha, not premultiplied. The drawing calls also add to a running
 * count of pixels covered.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Texture.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are packed r, g, b, a from the low byte");

// Copying through memcpy lets pixels be read from byte buffers that need not be aligned for
// uint32_t.
inline uint32_t Load(const uint32_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void Store(uint32_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

inline uint32_t Pack(int r, int g, int b, int a) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
           (static_cast<uint32_t>(a) << 24);
}

// x / 255 rounded, for x in 0..65025.
inline uint32_t Div255(uint32_t x) {
    // For example 200 * 128 = 25600 becomes 25728, then (25728 + 100) >> 8 = 100, the rounded
    // value of 100.39.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Two 8-bit lanes (bits 0-7 and 16-23) blended at once: (s a + d (255 - a)) / 255, rounded.
inline uint32_t BlendLanes(uint32_t s, uint32_t d, uint32_t a) {
    // A lane reaches at most 255 * 255 + 128 = 65153, so it fits its 16 bits and the low lane
    // never carries into the high one. The constant adds the rounding 128 to both lanes.
    uint32_t x = s * a + d * (255 - a) + 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Source-over where both pixels are partly transparent: weights s.a and d.a (1 - s.a), over
// the resulting alpha. Rare on screen, so kept out of line.
[[gnu::noinline]] void BlendPartial(uint32_t* dst, uint32_t s, uint32_t d) {
    // Blend calls this only with both alphas in 1..254, so oa is above zero and the division in
    // channel is defined. With both alphas at 128, sw = 32640 and dw = 128 * 127 = 16256, so oa =
    // 48896: the source gets about two thirds of the colour and the stored alpha is 192.
    const uint32_t sa = s >> 24, da = d >> 24;
    uint32_t dw = da * (255 - sa);          // 0..65025, in 1/65025 steps
    uint32_t sw = sa * 255;
    uint32_t oa = sw + dw;                   // alpha * 65025
    uint32_t half = oa / 2;
    auto channel = [&](int shift) {
        uint32_t sc = (s >> shift) & 0xFFu, dc = (d >> shift) & 0xFFu;
        return (sc * sw + dc * dw + half) / oa;
    };
    Store(dst, Pack(static_cast<int>(channel(0)), static_cast<int>(channel(8)), static_cast<int>(channel(16)),
                    static_cast<int>(std::min<uint32_t>((oa + 127) / 255, 255))));
}

// Straight-alpha source-over of one pixel; inlined into every span loop (a call a pixel cost
// as much as the blend).
[[gnu::always_inline]] inline void Blend(uint32_t* dst, uint32_t s) {
    // The cases run from cheapest to dearest. A clear source leaves the destination alone, and an
    // opaque source or a clear destination needs only a store.
    uint32_t sa = s >> 24;
    if (sa == 0) return;
    if (sa == 255) {
        Store(dst, s);
        return;
    }
    uint32_t d = Load(dst);
    uint32_t da = d >> 24;
    // Over an opaque pixel the resulting alpha is 255 whatever the source alpha, so no division by
    // alpha is needed. Red and blue share one word, and green is blended in a low lane of its own
    // and shifted back.
    if (da == 255) {
        uint32_t rb = BlendLanes(s & 0x00FF00FFu, d & 0x00FF00FFu, sa);
        uint32_t g = BlendLanes((s >> 8) & 0xFFu, (d >> 8) & 0xFFu, sa);
        Store(dst, rb | (g << 8) | 0xFF000000u);
        return;
    }
    if (da == 0) {
        Store(dst, s);
        return;
    }
    BlendPartial(dst, s, d);
}

// Blend over a row of n pixels from n source pixels. Where four destination pixels in a row are
// opaque (all of the screen), the four are blended at once with the same arithmetic as Blend.
void BlendSpan(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    auto lanes = [&](__m128i s, __m128i d) {
        // (s a + d (255 - a) + 128), then x / 255 rounded as (x + (x >> 8)) >> 8: all within 16 bits.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        // The mask is 0xFFFF only when all four destination alphas are 255. A group with even one
        // other pixel goes through Blend, because the lane arithmetic is right only over opaque
        // pixels.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, opaque), opaque)) != 0xFFFF) {
            for (int k = i; k < i + 4; ++k) Blend(dst + k, src[k]);
            continue;
        }
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i lo = lanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = lanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        // The alpha lane was blended like a colour, so a source alpha of 128 over 255 would come
        // out as 191. Setting the alpha bits again keeps the destination opaque, as Blend does.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    // Takes the last one to three pixels, or the whole row where SSE2 is not available.
    for (; i < n; ++i) Blend(dst + i, src[i]);
}

// The texel times the tint (each 0..255).
inline uint32_t Tint(uint32_t t, const int tint[4]) {
    // Alpha is scaled along with the colour, so a tint alpha below 255 fades the texel. A tint of
    // 255 returns the channel unchanged, which is why callers may skip this for plain white.
    return Pack(static_cast<int>(Div255((t & 0xFFu) * tint[0])), static_cast<int>(Div255(((t >> 8) & 0xFFu) * tint[1])),
                static_cast<int>(Div255(((t >> 16) & 0xFFu) * tint[2])), static_cast<int>(Div255((t >> 24) * tint[3])));
}

// Packed lerp of two pixels by w / 256 (w in 0..256).
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    // The weights add up to 256, so w = 0 returns a exactly and w = 256 returns b exactly; between
    // them the result is cut off, not rounded. Green and alpha are moved down before the multiply
    // and their products are already in the right bytes, so only the mask is applied.
    uint32_t iw = 256 - w;
    uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
    return rb | ag;
}

// out[k] = Lerp(a[k], b[k], w) for k below n, four at once where it can.
void LerpRows(uint32_t* out, const uint32_t* a, const uint32_t* b, int n, uint32_t w) {
    int k = 0;
#if defined(__SSE2__)
    // Per channel (a (256 - w) + b w) >> 8, which stays within 16 bits, as Lerp works it out.
    const __m128i zero = _mm_setzero_si128();
    // A weight of 256 still works, since 255 * 256 = 65280 fits an unsigned 16-bit lane and the
    // right shift is a logical one.
    const __m128i wb = _mm_set1_epi16(static_cast<short>(w));
    const __m128i wa = _mm_set1_epi16(static_cast<short>(256 - w));
    auto lanes = [&](__m128i x, __m128i y) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, wa), _mm_mullo_epi16(y, wb)), 8);
    };
    for (; k + 4 <= n; k += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
        const __m128i lo = lanes(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero));
        const __m128i hi = lanes(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; k < n; ++k) out[k] = Lerp(Load(a + k), Load(b + k), w);
}

// Rounds to nearest after clamping, so 0.5 gives 127.5 and then 128.
inline int ToByte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A half-open block of texels: x1 and y1 are one past the last column and row.
struct TexelBlock {
    int x0, y0, x1, y1;
};

// Widens a texel rectangle to whole texels and cuts it to the texture. A rectangle from x = 2.5 to
// 5.5 gives columns 2..5, stored as x0 = 2 and x1 = 6. An empty rectangle, or one wholly outside,
// means the whole texture, so for a texture with pixels the block holds at least one texel and
// clamping to x1 - 1 has a valid range.
TexelBlock BlockOf(const Texture& texture, const Rect& texels) {
    if (texels.width <= 0.0f || texels.height <= 0.0f) return {0, 0, texture.width(), texture.height()};
    TexelBlock b{static_cast<int>(std::floor(texels.x)), static_cast<int>(std::floor(texels.y)),
                 static_cast<int>(std::ceil(texels.XMax())), static_cast<int>(std::ceil(texels.YMax()))};
    b.x0 = std::clamp(b.x0, 0, texture.width());
    // The lower bound is the x0 just clamped, so x0 must be done first; the block then cannot turn
    // inside out.
    b.x1 = std::clamp(b.x1, b.x0, texture.width());
    b.y0 = std::clamp(b.y0, 0, texture.height());
    b.y1 = std::clamp(b.y1, b.y0, texture.height());
    if (b.x1 == b.x0 || b.y1 == b.y0) return {0, 0, texture.width(), texture.height()};
    return b;
}

inline bool NearInteger(double v) { return std::fabs(v - std::round(v)) < 1e-4; }

}  // namespace

// Clips that do not overlap give a zero-sized result rather than a negative one. The pixel counts
// depend on this, as they cast the width and height to unsigned.
RenderTarget::Clip RenderTarget::Clip::Intersect(const Clip& o) const {
    Clip c{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (c.x1 < c.x0) c.x1 = c.x0;
    if (c.y1 < c.y0) c.y1 = c.y0;
    return c;
}

// Gives the pixels whose centres lie in the rectangle, with the low edge counted in and the high
// edge out. An edge at 2.5 gives ceil(2.0) = 2 and one at 2.6 gives 3. Two rectangles meeting at
// 2.5 therefore split the pixels between them with no gap and no pixel drawn twice.
RenderTarget::Clip RenderTarget::Clip::Covering(const Rect& r) {
    auto first = [](float edge) {
        double v = std::ceil(static_cast<double>(edge) - 0.5);
        // Clamped while still a double, because converting a value beyond the range of int is
        // undefined.
        return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
    };
    return Clip{first(r.XMin()), first(r.YMin()), first(r.XMax()), first(r.YMax())};
}

// Keeps the caller's pointer without copying, so the buffer must outlive the drawing. A null
// buffer gives a 0 by 0 target whose clip is empty, and the drawing calls then touch nothing.
RenderTarget::RenderTarget(uint8_t* pixels, int width, int height)
    : _pixels(reinterpret_cast<uint32_t*>(pixels)), _width(pixels ? width : 0), _height(pixels ? height : 0) {
    ResetClip();
}

// Cutting the requested clip to the image is what keeps the row and column loops within the
// buffer.
void RenderTarget::SetClip(const Clip& clip) { _clip = clip.Intersect(Clip{0, 0, _width, _height}); }
void RenderTarget::ResetClip() { _clip = Clip{0, 0, _width, _height}; }

// Replaces the pixels inside the clip, alpha included, without blending.
void RenderTarget::Fill(const Color32& color) {
    uint32_t v = Pack(color.r, color.g, color.b, color.a);
    for (int y = _clip.y0; y < _clip.y1; ++y) {
        uint32_t* row = _pixels + static_cast<size_t>(y) * _width;
        for (int x = _clip.x0; x < _clip.x1; ++x) Store(row + x, v);
    }
    _written += static_cast<uint64_t>(_clip.x1 - _clip.x0) * static_cast<uint64_t>(_clip.y1 - _clip.y0);
}

// Reads are bounded by the image, not by the clip; a position outside gives a default Color32.
Color32 RenderTarget::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color32();
    uint32_t v = Load(_pixels + static_cast<size_t>(y) * _width + x);
    return Color32(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, v >> 24);
}

// Takes u and v in texels, with texel centres at halves. At u = 2.5 the sample is texel 2 alone;
// at u = 3.0, fu is 2.5 and texels 2 and 3 are mixed with weight 128. The caller must pass a block
// with at least one texel.
uint32_t RenderTarget::SampleBilinear(const Texture& texture, float u, float v, int x0, int y0, int x1, int y1) {
    const auto* data = reinterpret_cast<const uint32_t*>(texture.pixelData().data());
    const int w = texture.width();
    double fu = static_cast<double>(u) - 0.5, fv = static_cast<double>(v) - 0.5;
    double flu = std::floor(fu), flv = std::floor(fv);
    int ix = static_cast<int>(std::clamp(flu, -1.0e6, 1.0e6)), iy = static_cast<int>(std::clamp(flv, -1.0e6, 1.0e6));
    // Rounding can bring a weight up to 256, which Lerp accepts as the second texel alone.
    uint32_t wx = static_cast<uint32_t>((fu - flu) * 256.0 + 0.5), wy = static_cast<uint32_t>((fv - flv) * 256.0 + 0.5);
    // Clamping to the block repeats its edge texels, so neighbours outside the block do not bleed
    // into the filtered result.
    int xa = std::clamp(ix, x0, x1 - 1), xb = std::clamp(ix + 1, x0, x1 - 1);
    int ya = std::clamp(iy, y0, y1 - 1), yb = std::clamp(iy + 1, y0, y1 - 1);
    const uint32_t* ra = data + static_cast<size_t>(ya) * w;
    const uint32_t* rb = data + static_cast<size_t>(yb) * w;
    return Lerp(Lerp(Load(ra + xa), Load(ra + xb), wx), Lerp(Load(rb + xa), Load(rb + xb), wx), wy);
}

void RenderTarget::DrawQuad(const Quad& q) {
    if (_clip.empty()) return;
    // Rejects a texture with no size or with fewer than four bytes a texel, since the samplers
    // read the pixel data without checking its length.
    if (q.texture && (q.texture->width() == 0 || q.texture->height() == 0 ||
                      q.texture->pixelData().size() < static_cast<size_t>(q.texture->width()) * q.texture->height() * 4))
        return;
    // This comes before the choice of path, so a quad with zero alpha marks no stencil either.
    if (q.color.a <= 0.0f) return;
    const float eps = 1e-4f;
    // Requires p00 to p10 to be horizontal and p00 to p01 to be vertical. Mirrored quads pass, but
    // one turned by 90 degrees does not and takes the projective path.
    bool axisAligned = std::fabs(q.p00.y - q.p10.y) < eps && std::fabs(q.p01.y - q.p11.y) < eps &&
                       std::fabs(q.p00.x - q.p01.x) < eps && std::fabs(q.p10.x - q.p11.x) < eps;
    // The row-based path has no per-pixel tests, so a mask, a depth buffer or an active stencil
    // needs the other one.
    if (axisAligned && !q.mask && !q.depth && (!q.stencil || q.stencilMode == Quad::Stencil::None))
        DrawAxisAligned(q, q.p00.x, q.p10.x, q.p00.y, q.p01.y);
    else
        DrawProjective(q);
}

void RenderTarget::DrawAxisAligned(const Quad& q, float xa, float xb, float ya, float yb) {
    // s runs from xa to xb (either way round), t from ya to yb.
    Clip area = Clip::Covering(Rect::MinMaxRect(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)))
                    .Intersect(_clip);
    // Equal edges must leave here, because the texel steps below divide by xb - xa and yb - ya.
    if (area.empty() || xa == xb || ya == yb) return;
    const int tint[4] = {ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a)};
    // A small positive alpha such as 0.001 gets past DrawQuad but rounds to zero here.
    if (tint[3] == 0) return;
    _written += static_cast<uint64_t>(area.x1 - area.x0) * static_cast<uint64_t>(area.y1 - area.y0);

    // Each pixel row's source pixels are gathered first, then blended over the row in one go.
    std::vector<uint32_t> gathered(static_cast<size_t>(area.x1 - area.x0));
    uint32_t* span = gathered.data();  // span[x - area.x0] for x in area.x0..area.x1

    if (!q.texture) {
        uint32_t s = Pack(tint[0], tint[1], tint[2], tint[3]);
        std::fill(gathered.begin(), gathered.end(), s);
        for (int y = area.y0; y < area.y1; ++y) {
            uint32_t* row = _pixels + static_cast<size_t>(y) * _width;
            if (tint[3] == 255) {
                for (int x = area.x0; x < area.x1; ++x) Store(row + x, s);
            } else {
                BlendSpan(row + area.x0, gathered.data(), area.x1 - area.x0);
            }
        }
        return;
    }

    const Texture& tex = *q.texture;
    const TexelBlock block = BlockOf(tex, q.texels);
    const auto* texels = reinterpret_cast<const uint32_t*>(tex.pixelData().data());
    const int tw = tex.width();
    const bool plainTint = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
    // Texel position at the centre of pixel x: U = A + B x (likewise V along y).
    const double bu = static_cast<double>(q.uv.width) * tw / (static_cast<double>(xb) - xa);
    // A whole 4-texel row drawn from xa = 10 to xb = 18 has bu = 0.5 and au = -4.75, so pixel 10
    // samples at 0.25. When xb is less than xa, bu is negative and the image is mirrored.
    const double au = static_cast<double>(q.uv.x) * tw + (0.5 - xa) * bu;
    const double bv = static_cast<double>(q.uv.height) * tex.height() / (static_cast<double>(yb) - ya);
    const double av = static_cast<double>(q.uv.y) * tex.height() + (0.5 - ya) * bv;
    const double u0 = au + bu * area.x0 - 0.5;  // sample position of the first pixel, from texel centres
    // True when neighbouring pixels are one texel apart, in either direction, and the samples fall
    // on texel centres, so that filtering across would change nothing.
    const bool exactU = std::fabs(std::fabs(bu) - 1.0) < 1e-6 && NearInteger(u0);

    if (tex.filterMode() == FilterMode::Point) {
        // Nearest texel: the one the pixel's centre falls in.
        const int64_t du = static_cast<int64_t>(std::llround(bu * 65536.0));
        for (int y = area.y0; y < area.y1; ++y) {
            uint32_t* row = _pixels + static_cast<size_t>(y) * _width;
            const int ty = std::clamp(static_cast<int>(std::floor(av + bv * y)), block.y0, block.y1 - 1);
            const uint32_t* src = texels + static_cast<size_t>(ty) * tw;
            // Held with 16 fraction bits, so fu >> 16 is the floor, also for negative positions.
            // With bu = 0.5 and a start of 0.25, fu runs 16384, 49152, 81920 and picks texels 0,
            // 0, 1. Each row starts afresh, so rounding of du adds up only along one row.
            int64_t fu = static_cast<int64_t>(std::llround(std::clamp(au + bu * area.x0, -1.0e9, 1.0e9) * 65536.0));
            for (int x = area.x0; x < area.x1; ++x, fu += du) {
                uint32_t t = Load(src + std::clamp(static_cast<int>(fu >> 16), block.x0, block.x1 - 1));
                span[x - area.x0] = plainTint ? t : Tint(t, tint);
            }
            BlendSpan(row + area.x0, gathered.data(), area.x1 - area.x0);
        }
        return;
    }
    // Bilinear filtering blends each pair of texel rows first, once a pixel row, then along it;
    // rows wider than twice the pixels drawn from them are read four texels a pixel instead.
    const bool rowFirst = block.x1 - block.x0 <= 2 * (area.x1 - area.x0) + 2;
    // For 100 pixels across, a block of up to 202 texels takes the row-first way; otherwise this
    // buffer stays empty and is not used.
    std::vector<uint32_t> between(rowFirst ? static_cast<size_t>(block.x1 - block.x0) : 0);
    for (int y = area.y0; y < area.y1; ++y) {
        uint32_t* row = _pixels + static_cast<size_t>(y) * _width;
        const double v = av + bv * y - 0.5;
        const bool exactV = std::fabs(std::fabs(bv) - 1.0) < 1e-6 && NearInteger(v);
        if (exactU && exactV) {
            // Texels land on pixels one to one: plain fetches.
            int ty = std::clamp(static_cast<int>(std::lround(v)), block.y0, block.y1 - 1);
            const uint32_t* src = texels + static_cast<size_t>(ty) * tw;
            int tx = static_cast<int>(std::lround(u0));
            // A mirrored quad walks the texture row backwards.
            int step = bu > 0 ? 1 : -1;
            for (int x = area.x0; x < area.x1; ++x, tx += step) {
                uint32_t t = Load(src + std::clamp(tx, block.x0, block.x1 - 1));
                span[x - area.x0] = plainTint ? t : Tint(t, tint);
            }
            BlendSpan(row + area.x0, gathered.data(), area.x1 - area.x0);
            continue;
        }
        // Bilinear, in 16.16 fixed point along the row.
        double flv = std::floor(v);
        int iy = static_cast<int>(std::clamp(flv, -1.0e6, 1.0e6));
        // The vertical weight is the same for the whole pixel row, which is what makes blending
        // the two texel rows beforehand possible.
        uint32_t wy = static_cast<uint32_t>((v - flv) * 256.0 + 0.5);
        const uint32_t* ra = texels + static_cast<size_t>(std::clamp(iy, block.y0, block.y1 - 1)) * tw;
        const uint32_t* rb = texels + static_cast<size_t>(std::clamp(iy + 1, block.y0, block.y1 - 1)) * tw;
        int64_t fu = static_cast<int64_t>(std::llround(std::clamp(u0, -1.0e9, 1.0e9) * 65536.0));
        const int64_t du = static_cast<int64_t>(std::llround(bu * 65536.0));
        if (rowFirst) {
            // The block's row between the two texel rows, once; then one lerp along it a pixel.
            LerpRows(between.data(), ra + block.x0, rb + block.x0, block.x1 - block.x0, wy);
            // Shifts the base so that line is indexed by texture column: line[block.x0] is
            // between[0]. Only columns from block.x0 to block.x1 - 1 have storage behind them.
            const uint32_t* line = between.data() - block.x0;
            int x = area.x0;
            // Draws up to end with both texels clamped to the block. It moves the shared x and fu
            // onward, so the calls must go from left to right.
            auto edge = [&](int end) {
                for (; x < end; ++x, fu += du) {
                    const int ix = static_cast<int>(fu >> 16);
                    const uint32_t wx = static_cast<uint32_t>((fu >> 8) & 0xFF);
                    const uint32_t t = Lerp(line[std::clamp(ix, block.x0, block.x1 - 1)],
                                            line[std::clamp(ix + 1, block.x0, block.x1 - 1)], wx);
                    span[x - area.x0] = plainTint ? t : Tint(t, tint);
                }
            };
            // Splits the row into a clamped start, an unclamped middle and a clamped end. Mirrored
            // rows and blocks one texel wide skip this and go wholly through edge.
            if (du > 0 && block.x1 - block.x0 >= 2) {
                // The columns whose two texels both lie inside: fu from x0 << 16 up to (x1 - 1) << 16.
                const int64_t lo = static_cast<int64_t>(block.x0) << 16, hi = static_cast<int64_t>(block.x1 - 1) << 16;
                auto firstReaching = [&](int64_t bound) {
                    // Division rounded up: the fewest steps that bring fu to the bound. With fu =
                    // -32768, du = 32768 and a bound of 0, k is 65535 / 32768 = 1.
                    const int64_t k = fu >= bound ? 0 : (bound - fu + du - 1) / du;
                    return static_cast<int>(std::min<int64_t>(area.x0 + k, area.x1));
                };
                // Both limits are taken before edge moves fu, because firstReaching counts its
                // steps from area.x0. The max keeps the middle part from having a negative length.
                const int inside = firstReaching(lo), beyond = std::max(inside, firstReaching(hi));
                edge(inside);
                for (; x < beyond; ++x, fu += du) {
                    // Here fu is below (block.x1 - 1) << 16, so a[1] is still inside the block and
                    // neither read needs a clamp.
                    const uint32_t* a = line + (fu >> 16);
                    const uint32_t t = Lerp(a[0], a[1], static_cast<uint32_t>((fu >> 8) & 0xFF));
                    span[x - area.x0] = plainTint ? t : Tint(t, tint);
                }
            }
            edge(area.x1);
            BlendSpan(row + area.x0, gathered.data(), area.x1 - area.x0);
            continue;
        }
        // When the texture is shrunk strongly, reading four texels a pixel avoids blending many
        // columns that would not be sampled.
        for (int x = area.x0; x < area.x1; ++x, fu += du) {
            int ix = static_cast<int>(fu >> 16);
            uint32_t wx = static_cast<uint32_t>((fu >> 8) & 0xFF);
            int xa0 = std::clamp(ix, block.x0, block.x1 - 1), xa1 = std::clamp(ix + 1, block.x0, block.x1 - 1);
            uint32_t t = Lerp(Lerp(Load(ra + xa0), Load(ra + xa1), wx), Lerp(Load(rb + xa0), Load(rb + xa1), wx), wy);
            span[x - area.x0] = plainTint ? t : Tint(t, tint);
        }
        BlendSpan(row + area.x0, gathered.data(), area.x1 - area.x0);
    }
}

void RenderTarget::DrawProjective(const Quad& q) {
    // The square-to-quad mapping (s, t) -> (x, y) and its inverse.
    const double x0 = q.p00.x, y0 = q.p00.y, x1 = q.p10.x, y1 = q.p10.y;
    const double x2 = q.p11.x, y2 = q.p11.y, x3 = q.p01.x, y3 = q.p01.y;
    double a, b, c, d, e, f, g, h;
    // Both sums are zero exactly when the corners form a parallelogram; the mapping is then
    // affine, with g and h zero and no perspective division.
    const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
    if (std::fabs(sx) < 1e-9 && std::fabs(sy) < 1e-9) {
        a = x1 - x0, b = x3 - x0, c = x0, d = y1 - y0, e = y3 - y0, f = y0, g = 0, h = 0;
    } else {
        const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
        // Zero when the two edges meeting at p11 lie on one line, which leaves g and h without a
        // solution, so nothing is drawn.
        const double den = dx1 * dy2 - dx2 * dy1;
        if (std::fabs(den) < 1e-12) return;
        g = (sx * dy2 - dx2 * sy) / den;
        h = (dx1 * sy - sx * dy1) / den;
        // For p00 (0,0), p10 (4,0), p11 (3,2) and p01 (1,2), g is 0 and h is 1. The divisor is
        // then 1 at the bottom edge and 2 at the top, so t = 0.5 lands at y = 2 / 1.5 = 1.33
        // instead of 1.
        a = x1 - x0 + g * x1, b = x3 - x0 + h * x3, c = x0;
        d = y1 - y0 + g * y1, e = y3 - y0 + h * y3, f = y0;
    }
    // Inverse of [[a b c] [d e f] [g h 1]] (up to scale).
    const double A = e - f * h, B = c * h - b, C = b * f - c * e;
    // The inverse is left undivided by the determinant, because that common factor cancels when s
    // and t are divided by w.
    const double D = f * g - d, E = a - c * g, F = c * d - a * f;
    const double G = d * h - e * g, H = b * g - a * h, I = a * e - b * d;
    // With this row all zero, w would be zero at every pixel; a flat quad with no area ends here.
    if (std::fabs(I) < 1e-12 && std::fabs(G) < 1e-12 && std::fabs(H) < 1e-12) return;

    const float minX = std::min({q.p00.x, q.p10.x, q.p11.x, q.p01.x}), maxX = std::max({q.p00.x, q.p10.x, q.p11.x, q.p01.x});
    const float minY = std::min({q.p00.y, q.p10.y, q.p11.y, q.p01.y}), maxY = std::max({q.p00.y, q.p10.y, q.p11.y, q.p01.y});
    Clip area = Clip::Covering(Rect::MinMaxRect(minX, minY, maxX, maxY)).Intersect(_clip);
    if (area.empty()) return;
    const int tint[4] = {ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a)};
    if (tint[3] == 0) return;
    const bool plainTint = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
    const uint32_t plain = Pack(tint[0], tint[1], tint[2], tint[3]);
    TexelBlock block{0, 0, 0, 0};
    if (q.texture) block = BlockOf(*q.texture, q.texels);
    const double tw = q.texture ? q.texture->width() : 0, th = q.texture ? q.texture->height() : 0;

    for (int y = area.y0; y < area.y1; ++y) {
        uint32_t* row = _pixels + static_cast<size_t>(y) * _width;
        const double py = y + 0.5;
        for (int x = area.x0; x < area.x1; ++x) {
            const double px = x + 0.5;
            const double w = G * px + H * py + I;
            if (w == 0.0) continue;
            const double s = (A * px + B * py + C) / w, t = (D * px + E * py + F) / w;
            // Written as a negated test so that NaN is rejected too. Including 0 but not 1 gives a
            // pixel on the low edge to this quad and one on the high edge to its neighbour.
            if (!(s >= 0.0 && s < 1.0 && t >= 0.0 && t < 1.0)) continue;
            if (q.mask && !(*q.mask)(static_cast<float>(s), static_cast<float>(t))) continue;
            // The quad's depth is a plane over pixel centres, and larger values lie behind: equal
            // depth still draws. The stored depth is only read. Both the depth and stencil arrays
            // are indexed by this target's width, so they must match its size.
            if (q.depth && q.depthX * px + q.depthY * py + q.depthAt > q.depth[static_cast<size_t>(y) * _width + x]) continue;
            uint8_t* stencil = q.stencil ? q.stencil + static_cast<size_t>(y) * _width + x : nullptr;
            // Inside draws only where the stencil is marked, Outside only where it is not.
            if (stencil && q.stencilMode == Quad::Stencil::Inside && *stencil == 0) continue;
            if (stencil && q.stencilMode == Quad::Stencil::Outside && *stencil != 0) continue;
            ++_written;
            if (!q.texture) {
                // Write mode marks the stencil and leaves the colour buffer unchanged.
                if (stencil && q.stencilMode == Quad::Stencil::Write) {
                    *stencil = 1;
                    continue;
                }
                Blend(row + x, plain);
                continue;
            }
            const float u = static_cast<float>((q.uv.x + s * q.uv.width) * tw);
            const float v = static_cast<float>((q.uv.y + t * q.uv.height) * th);
            uint32_t texel;
            if (q.texture->filterMode() == FilterMode::Point)
                texel = Load(reinterpret_cast<const uint32_t*>(q.texture->pixelData().data()) +
                             static_cast<size_t>(std::clamp(static_cast<int>(std::floor(v)), block.y0, block.y1 - 1)) *
                                 q.texture->width() +
                             std::clamp(static_cast<int>(std::floor(u)), block.x0, block.x1 - 1));
            else
                texel = SampleBilinear(*q.texture, u, v, block.x0, block.y0, block.x1, block.y1);
            if (stencil && q.stencilMode == Quad::Stencil::Write) {
                // The comparison is strict and uses the texel's alpha before tinting: a cutoff of
                // 0.5 becomes 127, so alphas from 128 up mark the stencil.
                if ((texel >> 24) > static_cast<uint32_t>(q.alphaCutoff * 255.0f)) *stencil = 1;
                continue;
            }
            Blend(row + x, plainTint ? texel : Tint(texel, tint));
        }
    }
}

// Paints one colour through an 8-bit coverage map. Row 0 lands on yTop and later rows on smaller
// y, while pitch is the byte distance between rows and may differ from w.
void RenderTarget::DrawCoverage(const uint8_t* coverage, int w, int h, int pitch, int x, int yTop, const Color& color) {
    if (!coverage || w <= 0 || h <= 0) return;
    const int tint[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (tint[3] == 0) return;
    for (int r = 0; r < h; ++r) {
        const int y = yTop - r;
        if (y < _clip.y0 || y >= _clip.y1) continue;
        const uint8_t* src = coverage + static_cast<std::ptrdiff_t>(r) * pitch;
        uint32_t* row = _pixels + static_cast<size_t>(y) * _width;
        // Cutting the columns to the clip also keeps px - x within 0..w - 1; a map wholly to one
        // side gives an empty range.
        const int from = std::max(x, _clip.x0), to = std::min(x + w, _clip.x1);
        for (int px = from; px < to; ++px) {
            uint32_t cov = src[px - x];
            if (cov == 0) continue;
            ++_written;
            // Coverage scales the alpha and leaves the colour alone: coverage 128 with alpha 128
            // gives 64.
            uint32_t a = Div255(cov * static_cast<uint32_t>(tint[3]));
            Blend(row + px, Pack(tint[0], tint[1], tint[2], static_cast<int>(a)));
        }
    }
}

// Stretches the whole source over the clip and overwrites what is there, with no blending. A
// shader, when given, decides each pixel from u and v in 0..1.
void RenderTarget::Blit(const Texture& source, const Shader* shader) {
    if (_clip.empty()) return;
    // Guards only the built-in sampling: without a shader, an unreadable source fills the clip
    // with transparent black, while a shader still runs and gets the source as it is.
    const bool readable = source.width() > 0 && source.height() > 0 &&
                          source.pixelData().size() >= static_cast<size_t>(source.width()) * source.height() * 4;
    const double cw = _clip.x1 - _clip.x0, ch = _clip.y1 - _clip.y0;
    for (int y = _clip.y0; y < _clip.y1; ++y) {
        uint32_t* row = _pixels + static_cast<size_t>(y) * _width;
        const double v = (y - _clip.y0 + 0.5) / ch;
        for (int x = _clip.x0; x < _clip.x1; ++x) {
            // Taken at pixel centres, so a clip four pixels wide samples u at 0.125, 0.375, 0.625
            // and 0.875.
            const double u = (x - _clip.x0 + 0.5) / cw;
            uint32_t out = 0;
            if (shader) {
                Color c = (*shader)(source, Vector2(static_cast<float>(u), static_cast<float>(v)));
                out = Pack(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
            } else if (readable) {
                out = SampleBilinear(source, static_cast<float>(u * source.width()), static_cast<float>(v * source.height()),
                                     0, 0, source.width(), source.height());
            }
            Store(row + x, out);
        }
    }
    _written += static_cast<uint64_t>(cw * ch);
}

}  // namespace engine
