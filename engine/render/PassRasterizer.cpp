#include "engine/render/PassRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/WorkerPool.h"
#include "engine/render/Material.h"
#include "engine/render/TexelBlocks.h"
#include "engine/render/TextureSampler.h"

namespace engine {
namespace {

const std::array<float, 256>& ByteToFloat() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return table;
}

[[maybe_unused]] uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// Four floats added and multiplied lane by lane, each lane exactly as a single float.
using Float4 = float __attribute__((vector_size(16)));

float Clamp01(float v) { return v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f); }

// A triangle's edge for one row: the pixels k whose centres lie inside it satisfy k >= lo and
// k <= hi.
struct Edge {
    float x0, y0, dx, dy;
    bool inclusive;  // left or bottom edge (the interior to its left, counter-clockwise)
};

Edge MakeEdge(const PassRasterizer::Vertex& p, const PassRasterizer::Vertex& q) {
    Edge e{p.x, p.y, q.x - p.x, q.y - p.y, false};
    e.inclusive = e.dy < 0.0f || (e.dy == 0.0f && e.dx > 0.0f);
    return e;
}

// static_cast<int>(std::floor(c)) and the same of std::ceil, without the library calls where c
// is well inside the range of int.
int FloorToInt(float c) {
    if (!(std::fabs(c) < 1.0e9f)) return static_cast<int>(std::floor(c));
    const int i = static_cast<int>(c);
    return i - (c < static_cast<float>(i) ? 1 : 0);
}
int CeilToInt(float c) {
    if (!(std::fabs(c) < 1.0e9f)) return static_cast<int>(std::ceil(c));
    const int i = static_cast<int>(c);
    return i + (c > static_cast<float>(i) ? 1 : 0);
}

// Narrows [lo, hi] to the pixels of row centre yc inside the edge.
void Narrow(const Edge& e, float yc, int& lo, int& hi) {
    if (e.dy == 0.0f) {
        const float side = e.dx * (yc - e.y0);
        if (!(side > 0.0f || (side == 0.0f && e.inclusive))) hi = lo - 1;
        return;
    }
    // Inside: dx (yc - y0) - dy (xc - x0) > 0, with xc = k + 0.5. A vertical edge's t is x0
    // itself (the product and quotient are a zero, the finite operands given).
    const float t = e.dx == 0.0f ? e.x0 : e.x0 + e.dx * (yc - e.y0) / e.dy;
    const float c = t - 0.5f;
    if (e.dy < 0.0f) {  // inside for xc > t (xc >= t when inclusive)
        const int k = e.inclusive ? CeilToInt(c) : FloorToInt(c) + 1;
        lo = std::max(lo, k);
    } else {  // inside for xc < t (xc <= t when inclusive)
        const int k = e.inclusive ? FloorToInt(c) : CeilToInt(c) - 1;
        hi = std::min(hi, k);
    }
}

[[gnu::always_inline]] inline Color BlendColours(PassBlend blend, const Color& s, const Color& d) {
    switch (blend) {
        case PassBlend::Replace: return s;
        case PassBlend::SourceOver: {
            const float sa = Clamp01(s.a), k = d.a * (1.0f - sa), a = sa + k;
            if (!(a > 0.0f)) return Color(0, 0, 0, 0);
            const float inv = 1.0f / a;
            return Color((s.r * sa + d.r * k) * inv, (s.g * sa + d.g * k) * inv, (s.b * sa + d.b * k) * inv, a);
        }
        case PassBlend::DestinationOut: return Color(d.r, d.g, d.b, d.a * (1.0f - Clamp01(s.a)));
        case PassBlend::MaxAlpha: return s.a >= d.a ? s : d;
        case PassBlend::Additive: {
            const float sa = Clamp01(s.a);
            return Color(Clamp01(d.r + s.r * sa), Clamp01(d.g + s.g * sa), Clamp01(d.b + s.b * sa), Clamp01(d.a + sa));
        }
    }
    return s;
}

[[gnu::always_inline]] inline bool DepthTestPasses(DepthTest test, float z, float stored) {
    switch (test) {
        case DepthTest::Always: return true;
        case DepthTest::Less: return z < stored;
        case DepthTest::LessEqual: return z <= stored;
        case DepthTest::Equal: return z == stored;
        case DepthTest::GreaterEqual: return z >= stored;
        case DepthTest::Greater: return z > stored;
    }
    return true;
}

// One colour of a tinted source's blocks, and how a source-over blends it: the colour itself
// (Fill: opaque), zeroing only transparent pixels (Clear: clear) or pixel by pixel (Mixed).
struct TintFill {
    enum Kind : uint8_t { Mixed, Fill, Clear };
    Color colour;
    uint32_t word = 0;  // the colour's bytes
    Kind kind = Mixed;
};

// A draw's tinted source set up: the sampler, the colour factors, the blocks where a read gives
// one texel and their colours for every row pair.
struct TintData {
    TextureSampler sampler;
    Float4 tint, scale;
    std::shared_ptr<const TexelBlocks> blocks;
    std::shared_ptr<const std::vector<TintFill>> fills;  // the colours of blocks->pairs()
    const TintFill* pairFills = nullptr;
    float fw = 0.0f, fh = 0.0f;
    int w = 0, h = 0;
    size_t rowBytes = 0;
};

// Column j of a tinted rectangle: its u, the texel its reads start at, the next one's weight and
// whether both lie inside the texture (ok: -1).
struct TintColumn {
    float u;
    int32_t ix;
    uint32_t wx;
    int32_t ok;
};

// A rectangle shaded from a tinted source: its columns from x = lo on, and for each texel column
// c = -1 .. w + 1 the first column reading at c or past (starts[c + 1]).
struct TintRect {
    const TintData* draw;
    int lo;
    const TintColumn* columns;
    const int* starts;
};

// Where a span of pixels goes and what a pass reads beside its attributes.
struct SpanTarget {
    uint8_t* pixels;
    float* depth;  // null without a depth plane
    size_t width;
    bool depthWrite;
    ShaderPass::PixelFunction const* pixel;  // null: vertex colour times tint
    Color tint;
    ShaderPass::MaskSpanFunction const* maskSpan;  // a mask pass's, or null
    ShaderPass::SpanShader const* span;            // the draw's span shader, or null
    bool spanReadsColor;
    ShaderPass::ConstantParts const* parts;  // the span shader's constant parts, or null
    // The parts already found (givenFound) for a run starting givenShift pixels before this
    // span's first, used instead of calling `parts`.
    bool givenFound = false;
    ConstantPart const* given = nullptr;
    size_t givenCount = 0;
    int givenShift = 0;
};

// The target of one draw: the planes and how its pixels get their colour.
SpanTarget MakeTarget(uint8_t* pixels, float* depth, int width, const Material& material, const ShaderPass& pass,
                      const ShaderPass::SpanShader* shader, const ShaderPass::ConstantParts* parts) {
    return SpanTarget{pixels,
                      depth,
                      static_cast<size_t>(width),
                      pass.depthWrite,
                      pass.pixel ? &pass.pixel : nullptr,
                      pass.pixel || shader ? Color::White() : material.color(),
                      pass.maskSpan ? &pass.maskSpan : nullptr,
                      shader,
                      pass.spanReadsColor,
                      shader ? parts : nullptr};
}

// How a colour span finds its pixels' colours.
enum class Shading { Tint, Pixel, Span };

// A span shader's run: at most this many pixels a call, their attributes laid out beside the
// colours it gives.
constexpr int kRun = 64;
struct RunScratch {
    Vector2 uv[kRun];
    Color color[kRun];
    float z[kRun];
    Color out[kRun];
};

// A triangle's attributes along a row, stepped by their x gradients (the same additions, lane
// by lane, as one float at a time).
struct TriangleAttributes {
    Float4 uvz;  // u, v, depth, 0
    Float4 rgba;
    Float4 uvzStep;
    Float4 rgbaStep;
    float z() const { return uvz[2]; }
    Vector2 uv() const { return Vector2(uvz[0], uvz[1]); }
    Float4 color() const { return rgba; }
    Vector2 uvStep() const { return Vector2(uvzStep[0], uvzStep[1]); }
    Float4 colorStep() const { return rgbaStep; }
    void Next() {
        uvz += uvzStep;
        rgba += rgbaStep;
    }
    // n times Next(), the same additions.
    void Advance(int n) {
        for (; n > 0; --n) Next();
    }
    // Depth the same at every pixel of the row (a plane of one depth; not -0, which the first
    // addition would make +0).
    bool zFixed() const { return uvzStep[2] == 0.0f && !(uvz[2] == 0.0f && std::signbit(uvz[2])); }
};

// A blit's attributes: depth 0, uv the pixel's centre over the target, white.
struct BlitAttributes {
    float xc, vc, iw;
    float z() const { return 0.0f; }
    Vector2 uv() const { return Vector2(xc * iw, vc); }
    Float4 color() const { return Float4{1.0f, 1.0f, 1.0f, 1.0f}; }
    Vector2 uvStep() const { return Vector2(iw, 0.0f); }
    Float4 colorStep() const { return Float4{0.0f, 0.0f, 0.0f, 0.0f}; }
    void Next() { xc += 1.0f; }
    void Advance(int n) { xc += static_cast<float>(n); }  // exact: pixel centres are small halves
    bool zFixed() const { return true; }
};

Color ToColor(Float4 v) { return Color(v[0], v[1], v[2], v[3]); }

// A rectangle's attributes along a row: u found at each pixel's centre from the rectangle's left
// side (not stepped), v, depth and colour one value over the row.
struct RectAttributes {
    float xc;  // the pixel's centre
    float x0, u0, du;
    float v, depth;
    Float4 rgba;
    float z() const { return depth; }
    Vector2 uv() const { return Vector2(u0 + du * (xc - x0), v); }
    Float4 color() const { return rgba; }
    Vector2 uvStep() const { return Vector2(du, 0.0f); }
    Float4 colorStep() const { return Float4{0.0f, 0.0f, 0.0f, 0.0f}; }
    void Next() { xc += 1.0f; }
    void Advance(int n) { xc += static_cast<float>(n); }  // exact: pixel centres are small halves
    bool zFixed() const { return true; }
};


// The four bytes ToByte gives for r, g, b and a, stored at `px`. The floats come by value, so
// that they are put together in registers (not stored and read back whole).
void StoreBytes(float r, float g, float b, float a, uint8_t* px) {
#if defined(__SSE2__)
    // max(v, 0) gives 0 for NaN as ToByte does; min(v, 1) * 255 + 0.5 truncates to 255 at 1.
    __m128 v = _mm_movelh_ps(_mm_unpacklo_ps(_mm_set_ss(r), _mm_set_ss(g)), _mm_unpacklo_ps(_mm_set_ss(b), _mm_set_ss(a)));
    v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const int32_t four = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(i, i), _mm_setzero_si128()));
    std::memcpy(px, &four, 4);
#else
    px[0] = ToByte(r);
    px[1] = ToByte(g);
    px[2] = ToByte(b);
    px[3] = ToByte(a);
#endif
}

// StoreBytes of a colour held in memory, read as one vector.
void StoreColor(const Color& c, uint8_t* px) {
#if defined(__SSE2__)
    static_assert(sizeof(Color) == 4 * sizeof(float));
    __m128 v = _mm_loadu_ps(&c.r);
    v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const int32_t four = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(i, i), _mm_setzero_si128()));
    std::memcpy(px, &four, 4);
#else
    StoreBytes(c.r, c.g, c.b, c.a, px);
#endif
}

#if defined(__SSE2__)
// The lanes where depth z passes the test against the stored depths.
template <DepthTest Test>
[[gnu::always_inline]] inline __m128 DepthMask(__m128 z, __m128 stored) {
    if constexpr (Test == DepthTest::Less) return _mm_cmplt_ps(z, stored);
    else if constexpr (Test == DepthTest::LessEqual) return _mm_cmple_ps(z, stored);
    else if constexpr (Test == DepthTest::Equal) return _mm_cmpeq_ps(z, stored);
    else if constexpr (Test == DepthTest::GreaterEqual) return _mm_cmpge_ps(z, stored);
    else if constexpr (Test == DepthTest::Greater) return _mm_cmpgt_ps(z, stored);
    else return _mm_castsi128_ps(_mm_set1_epi32(-1));
}
#endif

// n pixels from px of one source colour s at depth z, each as ShadeSpan would blend it; returns
// how many were written. `stored` is null without a depth plane.
template <PassBlend Blend, DepthTest Test>
uint64_t ConstantRun(uint8_t* px, float* stored, bool depthWrite, int n, const Color& s, float z) {
    const auto& f = ByteToFloat();
    const bool tested = Test != DepthTest::Always && stored != nullptr;
    // Fill: the colour itself (a Replace, or a SourceOver of an opaque source); Clear: a clear
    // SourceOver, which only zeroes transparent pixels; otherwise the blend of each pixel.
    enum class Kind { Fill, Clear, Mixed } kind = Kind::Mixed;
    if constexpr (Blend == PassBlend::Replace) kind = Kind::Fill;
    if constexpr (Blend == PassBlend::SourceOver) {
        const float sa = Clamp01(s.a);
        if (sa == 0.0f && std::isfinite(s.r + s.g + s.b)) kind = Kind::Clear;
        else if (sa == 1.0f) kind = Kind::Fill;
    }
    uint8_t bytes[4];
    StoreColor(s, bytes);
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    uint64_t written = 0;
    int i = 0;
#if defined(__SSE2__)
    if (kind != Kind::Mixed) {
        const __m128 zLanes = _mm_set1_ps(z);
        const __m128i fill = _mm_set1_epi32(static_cast<int>(word)), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; i + 4 <= n; i += 4) {
            const __m128 pass = tested ? DepthMask<Test>(zLanes, _mm_loadu_ps(stored + i)) : _mm_castsi128_ps(_mm_set1_epi32(-1));
            const __m128i keep = _mm_castps_si128(pass);
            __m128i* at = reinterpret_cast<__m128i*>(px + static_cast<size_t>(i) * 4);
            const __m128i d = _mm_loadu_si128(at);
            if (kind == Kind::Fill) {
                _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(keep, fill), _mm_andnot_si128(keep, d)));
            } else {
                const __m128i clear = _mm_and_si128(keep, _mm_cmpeq_epi32(_mm_and_si128(d, alpha), _mm_setzero_si128()));
                _mm_storeu_si128(at, _mm_andnot_si128(clear, d));
            }
            if (depthWrite) _mm_storeu_ps(stored + i, _mm_or_ps(_mm_and_ps(pass, zLanes), _mm_andnot_ps(pass, _mm_loadu_ps(stored + i))));
            static constexpr uint8_t kLanes[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
            written += kLanes[_mm_movemask_ps(pass) & 15];
        }
    }
#endif
    for (; i < n; ++i) {
        if (tested && !DepthTestPasses(Test, z, stored[i])) continue;
        uint8_t* p = px + static_cast<size_t>(i) * 4;
        if (kind == Kind::Fill) {
            std::memcpy(p, &word, 4);
        } else if (kind == Kind::Clear) {
            if (p[3] == 0) std::memset(p, 0, 4);
        } else {
            const Color out = BlendColours(Blend, s, Color(f[p[0]], f[p[1]], f[p[2]], f[p[3]]));
            StoreBytes(out.r, out.g, out.b, out.a, p);
        }
        if (depthWrite) stored[i] = z;
        ++written;
    }
    return written;
}

// BlendColours' SourceOver of s (its alpha clamped: sa) over the bytes at px, stored there as
// StoreBytes stores it; the same operations on each channel, the three colours in one vector.
[[gnu::always_inline]] inline void SourceOverBytes(const Color& s, float sa, const std::array<float, 256>& f, uint8_t* px) {
#if defined(__SSE2__)
    const float da = f[px[3]], k = da * (1.0f - sa), a = sa + k;
    if (!(a > 0.0f)) {
        std::memset(px, 0, 4);
        return;
    }
    const float inv = 1.0f / a;
    const __m128 d = _mm_setr_ps(f[px[0]], f[px[1]], f[px[2]], 0.0f);
    __m128 v = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&s.r), _mm_set1_ps(sa)), _mm_mul_ps(d, _mm_set1_ps(k))), _mm_set1_ps(inv));
    // The alpha lane is a itself.
    v = _mm_or_ps(_mm_and_ps(v, _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0))), _mm_setr_ps(0.0f, 0.0f, 0.0f, a));
    v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const int32_t four = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(i, i), _mm_setzero_si128()));
    std::memcpy(px, &four, 4);
#else
    (void)sa;
    const Color out = BlendColours(PassBlend::SourceOver, s, Color(f[px[0]], f[px[1]], f[px[2]], f[px[3]]));
    StoreBytes(out.r, out.g, out.b, out.a, px);
#endif
}

// Source colour s blended into the bytes at dst and stored there, as BlendColours and StoreBytes
// give it.
template <PassBlend Blend>
[[gnu::always_inline]] inline void BlendStore(const Color& s, const std::array<float, 256>& f, uint8_t* dst) {
    if constexpr (Blend == PassBlend::SourceOver) {
        // The blend's own results, without its division: a clear source leaves the bytes as they
        // are (transparent black under alpha 0); an opaque one is itself.
        const float sa = Clamp01(s.a);
        if (sa == 0.0f && std::isfinite(s.r + s.g + s.b)) {
            if (dst[3] == 0) std::memset(dst, 0, 4);
        } else if (sa == 1.0f) {
            StoreColor(s, dst);  // alpha at or above 1 stores as 255, as 1 does
        } else {
            SourceOverBytes(s, sa, f, dst);
        }
    } else if constexpr (Blend == PassBlend::Replace) {
        StoreColor(s, dst);
    } else {
        const Color out = BlendColours(Blend, s, Color(f[dst[0]], f[dst[1]], f[dst[2]], f[dst[3]]));
        StoreBytes(out.r, out.g, out.b, out.a, dst);
    }
}

// Shades pixels lo..hi of row y; returns how many were written.
template <PassBlend Blend, DepthTest Test, Shading Mode, class Attributes>
uint64_t ShadeSpan(const SpanTarget& t, int y, int lo, int hi, Attributes attr, PixelInput& in) {
    const auto& f = ByteToFloat();
    const size_t row = static_cast<size_t>(y) * t.width;
    uint8_t* px = t.pixels + (row + static_cast<size_t>(lo)) * 4;
    float* stored = t.depth ? t.depth + row + static_cast<size_t>(lo) : nullptr;
    const bool depthWrite = stored && t.depthWrite;
    uint64_t written = 0;
    if constexpr (Mode == Shading::Span) {
        // The run's attributes are stepped first, the shader colours them in one call, then each
        // pixel is tested, blended and stored.
        static thread_local RunScratch scratch;
        RunScratch& r = scratch;
        // Depth values only where a test or write reads them.
        const bool needsDepth = stored && (Test != DepthTest::Always || depthWrite);
        // Pixels lo + from .. lo + to through the shader, attr standing at lo + from.
        auto shade = [&](int from, int to) {
            uint64_t shaded = 0;
            uint8_t* dst = t.pixels + (row + static_cast<size_t>(lo + from)) * 4;
            for (int x0 = lo + from; x0 <= lo + to; x0 += kRun) {
                const int n = std::min(kRun, lo + to - x0 + 1);
                if (needsDepth && t.spanReadsColor) {
                    for (int i = 0; i < n; ++i, attr.Next()) {
                        r.uv[i] = attr.uv();
                        r.color[i] = ToColor(attr.color());
                        r.z[i] = attr.z();
                    }
                } else if (needsDepth) {
                    for (int i = 0; i < n; ++i, attr.Next()) {
                        r.uv[i] = attr.uv();
                        r.z[i] = attr.z();
                    }
                } else if (t.spanReadsColor) {
                    for (int i = 0; i < n; ++i, attr.Next()) {
                        r.uv[i] = attr.uv();
                        r.color[i] = ToColor(attr.color());
                    }
                } else {
                    for (int i = 0; i < n; ++i, attr.Next()) r.uv[i] = attr.uv();
                }
                (*t.span)(PixelSpanInput{x0, y, n, r.uv, t.spanReadsColor ? r.color : nullptr}, r.out);
                for (int i = 0; i < n; ++i, dst += 4) {
                    const size_t at = static_cast<size_t>(x0 - lo + i);
                    if constexpr (Test != DepthTest::Always) {
                        if (stored && !DepthTestPasses(Test, r.z[i], stored[at])) continue;
                    }
                    BlendStore<Blend>(r.out[i], f, dst);
                    if (depthWrite) stored[at] = r.z[i];
                    ++shaded;
                }
            }
            return shaded;
        };
        const int count = hi - lo + 1;
        if (t.parts) {
            // The parts of one colour are blended as such; the shader colours the pixels between.
            thread_local std::vector<ConstantPart> found;
            const ConstantPart* partsBegin = t.given;
            const ConstantPart* partsEnd = t.given + t.givenCount;
            const int shift = t.givenFound ? t.givenShift : 0;
            if (!t.givenFound) {
                found.clear();
                (*t.parts)(SpanRunInput{lo, y, count, attr.uv(), attr.uvStep()}, found);
                partsBegin = found.data();
                partsEnd = found.data() + found.size();
            }
            if (partsBegin != partsEnd) {
                const bool stepped = needsDepth && !attr.zFixed();
                int at = 0, next = 0;  // attr stands at lo + at; pixels before lo + next are done
                for (const ConstantPart* it = partsBegin; it != partsEnd; ++it) {
                    const ConstantPart& part = *it;
                    if (part.first - shift >= count) break;  // in order: the rest lie past the span
                    const int first = std::max(part.first - shift, next), end = std::min(part.first - shift + part.count, count);
                    if (first >= end) continue;
                    if (first > next) {
                        attr.Advance(next - at);
                        written += shade(next, first - 1);
                        at = first;
                    }
                    uint8_t* p = t.pixels + (row + static_cast<size_t>(lo + first)) * 4;
                    float* s = stored ? stored + first : nullptr;
                    if (stepped) {
                        // Depth changes along the row: one pixel at a time, at its own depth.
                        attr.Advance(first - at);
                        for (int i = first; i < end; ++i, p += 4, attr.Next())
                            written += ConstantRun<Blend, Test>(p, stored + i, depthWrite, 1, part.color, attr.z());
                        at = end;
                    } else {
                        written += ConstantRun<Blend, Test>(p, s, depthWrite, end - first, part.color, attr.z());
                    }
                    next = end;
                }
                if (next < count) {
                    attr.Advance(next - at);
                    written += shade(next, count - 1);
                }
                return written;
            }
        }
        return shade(0, count - 1);
    }
    const Float4 tint{t.tint.r, t.tint.g, t.tint.b, t.tint.a};
    in.y = y;
    for (int x = lo; x <= hi; ++x, px += 4, attr.Next()) {
        const float z = attr.z();
        if constexpr (Test != DepthTest::Always) {
            if (stored && !DepthTestPasses(Test, z, stored[x - lo])) continue;
        }
        const Color dest(f[px[0]], f[px[1]], f[px[2]], f[px[3]]);
        Color out;
        if constexpr (Mode == Shading::Pixel) {
            // The colour goes in as one 16-byte store, so that a function reading it whole gets it
            // forwarded from the store instead of waiting for it to reach the cache.
            const Float4 colour = attr.color();
            static_assert(sizeof(Color) == sizeof(Float4));
            in.uv = attr.uv();
            std::memcpy(static_cast<void*>(&in.color), &colour, sizeof colour);
            in.x = x;
            in.destination = dest;
            out = (*t.pixel)(in);
        } else {
            out = ToColor(attr.color() * tint);
        }
        out = BlendColours(Blend, out, dest);
        StoreBytes(out.r, out.g, out.b, out.a, px);
        if (depthWrite) stored[x - lo] = z;
        ++written;
    }
    return written;
}

// The colour a tinted source gives for texel bytes `texel`.
Color TintColour(const TintData& d, uint32_t texel) {
    constexpr float k = 1.0f / 255.0f;
    const Float4 t{static_cast<float>(texel & 0xFF) * k, static_cast<float>((texel >> 8) & 0xFF) * k,
                   static_cast<float>((texel >> 16) & 0xFF) * k, static_cast<float>(texel >> 24) * k};
    return ToColor(d.tint * t * d.scale);
}

TintFill MakeFill(const Color& colour) {
    TintFill f;
    f.colour = colour;
    uint8_t bytes[4];
    StoreColor(colour, bytes);
    std::memcpy(&f.word, bytes, 4);
    const float sa = Clamp01(colour.a);
    if (sa == 0.0f && std::isfinite(colour.r + colour.g + colour.b)) f.kind = TintFill::Clear;
    else if (sa == 1.0f) f.kind = TintFill::Fill;
    return f;
}

// A tinted rectangle's row of v: the texel row its reads start at, the next one's weight, whether
// both lie inside the texture, and the blocks of one texel it reads: `count` from `first` of the
// texture's row pairs (paired, their colours found once) or of the run's merged blocks.
struct TintRow {
    int32_t wy = 0;
    bool ok = false;
    bool paired = false;
    const uint8_t* texels = nullptr;
    uint32_t first = 0, count = 0;
};

// The row of v; blocks not found once for a row pair are appended to `merged`.
TintRow TintRowAt(const TintData& d, float v, std::vector<TexelBlocks::Block>& merged) {
    TintRow row;
    const int iy = TextureSampler::TexelAt(v, d.fh, row.wy);
    const bool near = std::fabs(v) < TextureSampler::kNear;
    row.ok = near && iy >= 0 && iy < d.h - 1;
    row.texels = row.ok ? d.sampler.data() + static_cast<size_t>(iy) * d.rowBytes : nullptr;
    if (!near) return row;  // far coordinates are first brought near by the sampler: no blocks
    const TexelBlocks::Block* begin;
    const TexelBlocks::Block* end;
    if (d.blocks->Paired(iy, static_cast<uint32_t>(row.wy), begin, end)) {
        row.paired = true;
        row.first = static_cast<uint32_t>(begin - d.blocks->pairs().data());
    } else {
        thread_local std::vector<TexelBlocks::Block> scratch;
        std::tie(begin, end) = d.blocks->Blocks(iy, static_cast<uint32_t>(row.wy), scratch);
        row.first = static_cast<uint32_t>(merged.size());
        merged.insert(merged.end(), begin, end);
    }
    row.count = static_cast<uint32_t>(end - begin);
    return row;
}

// Calls part(first, end, fill) for each block of the row that some pixel reads, as the pixels
// first .. end - 1 (offsets from the rectangle's first column), in order, until it gives false.
template <class Part>
[[gnu::always_inline]] inline void TintParts(const TintRect& r, const TintRow& row, const std::vector<TexelBlocks::Block>& merged,
                                             Part&& part) {
    const TintData& d = *r.draw;
    const TexelBlocks::Block* blocks = (row.paired ? d.blocks->pairs().data() : merged.data()) + row.first;
    const TintFill* fills = row.paired ? d.pairFills + row.first : nullptr;
    for (uint32_t k = 0; k < row.count; ++k) {
        const TexelBlocks::Block& b = blocks[k];
        const int from = r.starts[b.first + 1], to = r.starts[b.last + 2];
        if (from >= to) continue;
        if (!part(from, to, fills ? fills[k] : MakeFill(TintColour(d, b.texel)))) return;
    }
}

// A source-over part of one opaque (Fill) or clear (Clear) colour over n pixels from px, untested:
// ConstantRun's bytes, four pixels a store, the last four overlapping where n is no multiple of
// four (storing a pixel twice stores the same bytes).
[[gnu::always_inline]] inline void FillUntested(uint8_t* px, float* stored, bool depthWrite, int n, const TintFill& fill, float z) {
    int i = 0;
#if defined(__SSE2__)
    if (n >= 4) {
        if (fill.kind == TintFill::Fill) {
            const __m128i word = _mm_set1_epi32(static_cast<int>(fill.word));
            for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(px + static_cast<size_t>(i) * 4), word);
            if (i < n) _mm_storeu_si128(reinterpret_cast<__m128i*>(px + static_cast<size_t>(n - 4) * 4), word);
        } else {
            const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            auto clear = [&](uint8_t* p) __attribute__((always_inline)) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(d, alpha), _mm_setzero_si128()), d));
            };
            for (; i + 4 <= n; i += 4) clear(px + static_cast<size_t>(i) * 4);
            if (i < n) clear(px + static_cast<size_t>(n - 4) * 4);
        }
        i = n;
    }
#endif
    for (uint8_t* p = px + static_cast<size_t>(i) * 4; i < n; ++i, p += 4) {
        if (fill.kind == TintFill::Fill) std::memcpy(p, &fill.word, 4);
        else if (p[3] == 0) std::memset(p, 0, 4);
    }
    if (depthWrite) std::fill(stored, stored + n, z);
}

// Shades the pixels lo..hi of row y of a tinted rectangle from its source, but for from..to
// (none when from > to), the parts of one colour blended as such; returns how many were written.
template <PassBlend Blend, DepthTest Test>
uint64_t TintedRow(const SpanTarget& t, const TintRect& r, const TintRow& row, const std::vector<TexelBlocks::Block>& merged, int y, int lo,
                   int hi, int from, int to, float v, float z) {
    const auto& f = ByteToFloat();
    const TintData& d = *r.draw;
    const size_t rowStart = static_cast<size_t>(y) * t.width + static_cast<size_t>(r.lo);
    uint8_t* px = t.pixels + rowStart * 4;  // at the rectangle's first column
    float* stored = t.depth ? t.depth + rowStart : nullptr;
    const bool depthWrite = stored && t.depthWrite;
    const TintColumn* columns = r.columns;
#if defined(__SSE2__)
    const __m128 tint = _mm_loadu_ps(reinterpret_cast<const float*>(&d.tint)), scale = _mm_loadu_ps(reinterpret_cast<const float*>(&d.scale));
#endif
    uint64_t written = 0;
    // Columns a .. b - 1 (offsets from the rectangle's first) through the source.
    auto shade = [&](int a, int b) __attribute__((always_inline)) {
        for (int i = a; i < b; ++i) {
            if constexpr (Test != DepthTest::Always) {
                if (stored && !DepthTestPasses(Test, z, stored[i])) continue;
            }
            const TintColumn& c = columns[i];
            Color s;
#if defined(__SSE2__)
            __m128 texel;
            if (row.ok && c.ok) {
                texel = TextureSampler::LerpQuadUnpacked(row.texels + static_cast<size_t>(c.ix) * 4u, d.rowBytes, c.wx, static_cast<uint32_t>(row.wy));
            } else {
                const uint32_t sample = d.sampler.Sample(c.u, v);
                const __m128i bytes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(sample)), _mm_setzero_si128()),
                                                         _mm_setzero_si128());
                texel = _mm_mul_ps(_mm_cvtepi32_ps(bytes), _mm_set1_ps(1.0f / 255.0f));
            }
            _mm_storeu_ps(&s.r, _mm_mul_ps(_mm_mul_ps(tint, texel), scale));
#else
            s = TintColour(d, row.ok && c.ok ? TextureSampler::LerpQuad(row.texels + static_cast<size_t>(c.ix) * 4u, d.rowBytes, c.wx,
                                                                         static_cast<uint32_t>(row.wy))
                                             : d.sampler.Sample(c.u, v));
#endif
            BlendStore<Blend>(s, f, px + static_cast<size_t>(i) * 4);
            if (depthWrite) stored[i] = z;
            ++written;
        }
    };
    // Columns a .. b - 1 of one colour.
    auto fillPart = [&](int a, int b, const TintFill& fill) __attribute__((always_inline)) {
        uint8_t* p = px + static_cast<size_t>(a) * 4;
        float* s = stored ? stored + a : nullptr;
        if (Blend == PassBlend::SourceOver && fill.kind != TintFill::Mixed && (Test == DepthTest::Always || !stored)) {
            FillUntested(p, s, depthWrite, b - a, fill, z);
            written += static_cast<uint64_t>(b - a);
        } else if (Blend == PassBlend::SourceOver && fill.kind != TintFill::Mixed && b - a < 8) {
            // ConstantRun's fill or clear of a short part, a pixel at a time.
            for (int i = a; i < b; ++i, p += 4) {
                if constexpr (Test != DepthTest::Always) {
                    if (!DepthTestPasses(Test, z, stored[i])) continue;
                }
                if (fill.kind == TintFill::Fill) std::memcpy(p, &fill.word, 4);
                else if (p[3] == 0) std::memset(p, 0, 4);
                if (depthWrite) stored[i] = z;
                ++written;
            }
        } else {
            written += ConstantRun<Blend, Test>(p, s, depthWrite, b - a, fill.colour, z);
        }
    };
    // The pixels drawn: offsets s0 .. e0 - 1 and s1 .. e1 - 1.
    int s0 = lo - r.lo, e0 = hi - r.lo + 1, s1 = e0, e1 = e0;
    if (from <= to) {
        s1 = to + 1 - r.lo;
        e0 = from - r.lo;
    }
    const int last = s1 < e1 ? e1 : e0;
    // op over a .. b - 1 where it is drawn.
    auto drawn = [&](int a, int b, auto&& op) __attribute__((always_inline)) {
        const int p0 = std::max(a, s0), q0 = std::min(b, e0);
        if (p0 < q0) op(p0, q0);
        const int p1 = std::max(a, s1), q1 = std::min(b, e1);
        if (p1 < q1) op(p1, q1);
    };
    const TexelBlocks::Block* blocks = (row.paired ? d.blocks->pairs().data() : merged.data()) + row.first;
    const TintFill* fills = row.paired ? d.pairFills + row.first : nullptr;
    int x = s0;  // the pixels before x are done
    for (uint32_t k = 0; k < row.count && x < last; ++k) {
        const TexelBlocks::Block& b = blocks[k];
        const int bf = r.starts[b.first + 1], bt = std::min(r.starts[b.last + 2], last);
        if (bt <= x || bf >= bt) continue;
        if (bf > x) drawn(x, bf, shade);
        const TintFill fill = fills ? fills[k] : MakeFill(TintColour(d, b.texel));
        drawn(std::max(bf, x), bt, [&](int a, int e) __attribute__((always_inline)) { fillPart(a, e, fill); });
        x = bt;
    }
    if (x < last) drawn(x, last, shade);
    return written;
}

// A mask pass's span: depth 0 on the pixels the function keeps (alpha above 0), colour untouched.
template <DepthTest Test, class Attributes>
uint64_t MaskSpan(const SpanTarget& t, int y, int lo, int hi, Attributes attr, PixelInput& in) {
    const auto& f = ByteToFloat();
    const size_t row = static_cast<size_t>(y) * t.width;
    const uint8_t* px = t.pixels + (row + static_cast<size_t>(lo)) * 4;
    float* stored = t.depth ? t.depth + row + static_cast<size_t>(lo) : nullptr;
    const bool depthWrite = stored && t.depthWrite;
    in.y = y;
    uint64_t written = 0;
    for (int x = lo; x <= hi; ++x, px += 4, attr.Next()) {
        const float z = attr.z();
        if constexpr (Test != DepthTest::Always) {
            if (stored && !DepthTestPasses(Test, z, stored[x - lo])) continue;
        }
        in.uv = attr.uv();
        in.color = ToColor(attr.color());
        in.x = x;
        in.destination = Color(f[px[0]], f[px[1]], f[px[2]], f[px[3]]);
        if (!((*t.pixel)(in).a > 0.0f)) continue;
        if (depthWrite) stored[x - lo] = 0.0f;
        ++written;
    }
    return written;
}

// A mask pass's span decided by its span function in one call.
template <DepthTest Test, class Attributes>
uint64_t MaskSpanRun(const SpanTarget& t, int y, int lo, int hi, Attributes attr, PixelInput& in) {
    thread_local std::vector<MaskKept> kept;
    kept.clear();
    MaskSpanInput run;
    run.material = in.material;
    run.source = in.source;
    run.x0 = lo;
    run.y = y;
    run.count = hi - lo + 1;
    run.uv = attr.uv();
    run.uvStep = attr.uvStep();
    run.color = ToColor(attr.color());
    run.colorStep = ToColor(attr.colorStep());
    (*t.maskSpan)(run, kept);
    const size_t row = static_cast<size_t>(y) * t.width;
    float* stored = t.depth ? t.depth + row + static_cast<size_t>(lo) : nullptr;
    const bool depthWrite = stored && t.depthWrite;
    uint64_t written = 0;
    int at = 0;  // the pixel attr stands at
    for (const MaskKept& k : kept) {
        const int first = std::max(k.first, at), last = std::min(k.first + k.count, run.count);
        if (first >= last) continue;
        if constexpr (Test == DepthTest::Always) {
            if (depthWrite) std::fill(stored + first, stored + last, 0.0f);
            written += static_cast<uint64_t>(last - first);
        } else {
            for (; at < first; ++at) attr.Next();
            for (int i = first; i < last; ++i, ++at, attr.Next()) {
                if (stored && !DepthTestPasses(Test, attr.z(), stored[i])) continue;
                if (depthWrite) stored[i] = 0.0f;
                ++written;
            }
        }
        at = std::max(at, last);
    }
    return written;
}

template <class Attributes>
using SpanFunction = uint64_t (*)(const SpanTarget&, int, int, int, Attributes, PixelInput&);

constexpr int kBlends = 5, kTests = 6, kModes = 3;

template <class Attributes, int Index>
constexpr SpanFunction<Attributes> SpanAt() {
    return &ShadeSpan<static_cast<PassBlend>(Index / (kTests * kModes)), static_cast<DepthTest>(Index / kModes % kTests),
                      static_cast<Shading>(Index % kModes), Attributes>;
}

template <class Attributes, int... I>
constexpr std::array<SpanFunction<Attributes>, sizeof...(I)> SpanTable(std::integer_sequence<int, I...>) {
    return {SpanAt<Attributes, I>()...};
}

// The span shader of a pass, its blend, depth test and pixel function fixed.
template <class Attributes, int... T>
constexpr std::array<SpanFunction<Attributes>, sizeof...(T)> MaskTable(std::integer_sequence<int, T...>) {
    return {&MaskSpan<static_cast<DepthTest>(T), Attributes>...};
}

template <class Attributes, int... T>
constexpr std::array<SpanFunction<Attributes>, sizeof...(T)> MaskRunTable(std::integer_sequence<int, T...>) {
    return {&MaskSpanRun<static_cast<DepthTest>(T), Attributes>...};
}

template <class Attributes>
SpanFunction<Attributes> SpanFor(const ShaderPass& pass, bool spanShaded) {
    static constexpr auto table = SpanTable<Attributes>(std::make_integer_sequence<int, kBlends * kTests * kModes>());
    static constexpr auto masks = MaskTable<Attributes>(std::make_integer_sequence<int, kTests>());
    const int blend = static_cast<int>(pass.blend), test = static_cast<int>(pass.depthTest);
    static constexpr auto runs = MaskRunTable<Attributes>(std::make_integer_sequence<int, kTests>());
    const size_t maskTest = static_cast<size_t>(test >= 0 && test < kTests ? test : 0);
    if (pass.maskOnly && pass.maskSpan) return runs[maskTest];
    if (pass.maskOnly && pass.pixel) return masks[maskTest];
    const Shading mode = spanShaded ? Shading::Span : pass.pixel ? Shading::Pixel : Shading::Tint;
    if (blend < 0 || blend >= kBlends || test < 0 || test >= kTests) return table[static_cast<size_t>(mode)];
    return table[static_cast<size_t>((blend * kTests + test) * kModes + static_cast<int>(mode))];
}

template <int... I>
constexpr std::array<SpanFunction<RectAttributes>, sizeof...(I)> RectSpanTable(std::integer_sequence<int, I...>) {
    return {&ShadeSpan<static_cast<PassBlend>(I / kTests), static_cast<DepthTest>(I % kTests), Shading::Span, RectAttributes>...};
}

// A span-shaded pass's span over a rectangle's row; null for a blend or test out of range.
SpanFunction<RectAttributes> RectSpanFor(PassBlend passBlend, DepthTest depthTest) {
    static constexpr auto table = RectSpanTable(std::make_integer_sequence<int, kBlends * kTests>());
    const int blend = static_cast<int>(passBlend), test = static_cast<int>(depthTest);
    if (blend < 0 || blend >= kBlends || test < 0 || test >= kTests) return nullptr;
    return table[static_cast<size_t>(blend * kTests + test)];
}

// A tinted rectangle's row function, for a blend and test.
using TintedRowFunction = uint64_t (*)(const SpanTarget&, const TintRect&, const TintRow&, const std::vector<TexelBlocks::Block>&, int, int,
                                       int, int, int, float, float);

template <int... I>
constexpr std::array<TintedRowFunction, sizeof...(I)> TintedRowTable(std::integer_sequence<int, I...>) {
    return {&TintedRow<static_cast<PassBlend>(I / kTests), static_cast<DepthTest>(I % kTests)>...};
}

// Null for a blend or test out of range.
TintedRowFunction TintedRowFor(PassBlend passBlend, DepthTest depthTest) {
    static constexpr auto table = TintedRowTable(std::make_integer_sequence<int, kBlends * kTests>());
    const int blend = static_cast<int>(passBlend), test = static_cast<int>(depthTest);
    if (blend < 0 || blend >= kBlends || test < 0 || test >= kTests) return nullptr;
    return table[static_cast<size_t>(blend * kTests + test)];
}

}  // namespace

struct PassRasterizer::TintedDraw {
    TintData data;
};

PassRasterizer::PassRasterizer(uint8_t* pixels, float* depth, int width, int height)
    : _pixels(pixels), _depth(depth), _width(width), _height(height), _x1(width), _y1(height) {}

void PassRasterizer::SetClip(int x0, int y0, int x1, int y1) {
    _x0 = std::clamp(x0, 0, _width);
    _x1 = std::clamp(x1, _x0, _width);
    _y0 = std::clamp(y0, 0, _height);
    _y1 = std::clamp(y1, _y0, _height);
}

Color PassRasterizer::Blend(PassBlend blend, const Color& s, const Color& d) { return BlendColours(blend, s, d); }

bool PassRasterizer::DepthPasses(DepthTest test, float z, float stored) { return DepthTestPasses(test, z, stored); }

void PassRasterizer::Prepare(const Material& material, const ShaderPass& pass, const Texture* source) {
    // One set-up serves every triangle a draw gives with the same pass, material and source.
    if (_prepared.ready && _prepared.pass == &pass && _prepared.material == &material && _prepared.source == source) return;
    _prepared = Prepared{};
    _prepared.pass = &pass;
    _prepared.material = &material;
    _prepared.source = source;
    _prepared.ready = true;
}

const ShaderPass::SpanShader* PassRasterizer::SpanShaderFor(const Material& material, const ShaderPass& pass, const Texture* source) {
    if (!pass.spanSetup || pass.maskOnly) return nullptr;
    Prepare(material, pass, source);
    if (!_prepared.shaderReady) {
        _prepared.shader = pass.spanSetup(material, source);
        _prepared.shaderReady = true;
    }
    return _prepared.shader ? &_prepared.shader : nullptr;
}

const ShaderPass::ConstantParts* PassRasterizer::ConstantPartsFor(const ShaderPass& pass) {
    if (!_prepared.ready || _prepared.pass != &pass || !_prepared.shader || !pass.constantSetup) return nullptr;
    if (!_prepared.partsReady) {
        _prepared.parts = pass.constantSetup(*_prepared.material, _prepared.source);
        _prepared.partsReady = true;
    }
    return _prepared.parts ? &_prepared.parts : nullptr;
}

const PassRasterizer::TintedDraw* PassRasterizer::TintedFor(const Material& material, const ShaderPass& pass, const Texture* source) {
    if (!pass.tintSetup || pass.maskOnly || source == nullptr) return nullptr;
    Prepare(material, pass, source);
    if (!_prepared.tintReady) {
        _prepared.tintReady = true;
        const TextureSampler sampler(*source);
        std::optional<TintedSource> tinted;
        if (sampler.valid() && !sampler.point()) tinted = pass.tintSetup(material, source);
        if (tinted) {
            auto draw = std::make_shared<TintedDraw>();
            TintData& d = draw->data;
            d.sampler = sampler;
            d.tint = Float4{tinted->tint.r, tinted->tint.g, tinted->tint.b, tinted->tint.a};
            d.scale = Float4{tinted->scale.r, tinted->scale.g, tinted->scale.b, tinted->scale.a};
            d.blocks = TexelBlocks::Of(*source);
            // The pairs' colours, kept for the next draw of the same blocks and factors.
            struct LastFills {
                std::shared_ptr<const TexelBlocks> blocks;
                Float4 tint, scale;
                std::shared_ptr<const std::vector<TintFill>> fills;
            };
            thread_local LastFills last;
            auto same = [](Float4 a, Float4 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
            if (last.blocks != d.blocks || !same(last.tint, d.tint) || !same(last.scale, d.scale) || !last.fills) {
                auto fills = std::make_shared<std::vector<TintFill>>();
                fills->reserve(d.blocks->pairs().size());
                for (const TexelBlocks::Block& block : d.blocks->pairs()) fills->push_back(MakeFill(TintColour(d, block.texel)));
                last = LastFills{d.blocks, d.tint, d.scale, std::move(fills)};
            }
            d.fills = last.fills;
            d.pairFills = d.fills->data();
            d.w = sampler.width();
            d.h = sampler.height();
            d.fw = static_cast<float>(d.w);
            d.fh = static_cast<float>(d.h);
            d.rowBytes = static_cast<size_t>(d.w) * 4u;
            _prepared.tinted = std::move(draw);
        }
    }
    return _prepared.tinted.get();
}

bool PassRasterizer::SetUp(const Vertex& a0, const Vertex& b0, const Vertex& c0, Triangle& t) const {
    const Vertex* a = &a0;
    const Vertex* b = &b0;
    const Vertex* c = &c0;
    float area = (b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y);
    if (!(std::fabs(area) > 0.0f) || !std::isfinite(area)) return false;
    if (area < 0.0f) {  // counter-clockwise from here on
        std::swap(b, c);
        area = -area;
    }
    const Edge edges[3] = {MakeEdge(*a, *b), MakeEdge(*b, *c), MakeEdge(*c, *a)};
    for (int k = 0; k < 3; ++k) {
        t.edges[k][0] = edges[k].x0;
        t.edges[k][1] = edges[k].y0;
        t.edges[k][2] = edges[k].dx;
        t.edges[k][3] = edges[k].dy;
        t.inclusive[k] = edges[k].inclusive;
    }
    // Attribute planes: value(x, y) = v(a) + gx (x - a.x) + gy (y - a.y).
    const float e1x = b->x - a->x, e1y = b->y - a->y, e2x = c->x - a->x, e2y = c->y - a->y;
    const float inv = 1.0f / area;
    auto gradient = [&](float va, float vb, float vc, float& gx, float& gy) {
        const float d1 = vb - va, d2 = vc - va;
        gx = (d1 * e2y - d2 * e1y) * inv;
        gy = (d2 * e1x - d1 * e2x) * inv;
    };
    enum { U, V, Z, W, R, G, B, A, N };
    const float va[N] = {a->uv.x, a->uv.y, a->z, 0, a->color.r, a->color.g, a->color.b, a->color.a};
    const float vb[N] = {b->uv.x, b->uv.y, b->z, 0, b->color.r, b->color.g, b->color.b, b->color.a};
    const float vc[N] = {c->uv.x, c->uv.y, c->z, 0, c->color.r, c->color.g, c->color.b, c->color.a};
    float gx[N], gy[N];
    for (int k = 0; k < N; ++k) gradient(va[k], vb[k], vc[k], gx[k], gy[k]);
    std::memcpy(t.uvzA, va, sizeof t.uvzA);
    std::memcpy(t.rgbaA, va + R, sizeof t.rgbaA);
    std::memcpy(t.uvzX, gx, sizeof t.uvzX);
    std::memcpy(t.rgbaX, gx + R, sizeof t.rgbaX);
    std::memcpy(t.uvzY, gy, sizeof t.uvzY);
    std::memcpy(t.rgbaY, gy + R, sizeof t.rgbaY);
    t.ax = a->x;
    t.ay = a->y;
    const float minY = std::min({a->y, b->y, c->y}), maxY = std::max({a->y, b->y, c->y});
    const float minX = std::min({a->x, b->x, c->x}), maxX = std::max({a->x, b->x, c->x});
    t.y0 = std::max(_y0, static_cast<int>(std::floor(minY - 0.5f)));
    t.y1 = std::min(_y1 - 1, static_cast<int>(std::ceil(maxY)));
    t.xLo = std::max(_x0, static_cast<int>(std::floor(minX - 0.5f)));
    t.xHi = std::min(_x1 - 1, static_cast<int>(std::ceil(maxX)));
    return true;
}

namespace {

// Row y's pixels lo..hi of a set-up triangle; false when it has none there.
bool RowSpan(const PassRasterizer::Triangle& t, int y, int& lo, int& hi) {
    const float yc = static_cast<float>(y) + 0.5f;
    lo = t.xLo;
    hi = t.xHi;
    for (int k = 0; k < 3; ++k) Narrow(Edge{t.edges[k][0], t.edges[k][1], t.edges[k][2], t.edges[k][3], t.inclusive[k]}, yc, lo, hi);
    return lo <= hi;
}

// The attributes at pixel lo of row y.
TriangleAttributes RowAttributes(const PassRasterizer::Triangle& t, int y, int lo) {
    auto four = [](const float* v) { return Float4{v[0], v[1], v[2], v[3]}; };
    const float dx0 = static_cast<float>(lo) + 0.5f - t.ax, dy0 = static_cast<float>(y) + 0.5f - t.ay;
    const Float4 uvzX = four(t.uvzX), rgbaX = four(t.rgbaX);
    return TriangleAttributes{four(t.uvzA) + uvzX * dx0 + four(t.uvzY) * dy0, four(t.rgbaA) + rgbaX * dx0 + four(t.rgbaY) * dy0, uvzX,
                              rgbaX};
}

}  // namespace

void PassRasterizer::DrawTriangle(const Vertex& a0, const Vertex& b0, const Vertex& c0, const Material& material,
                                  const ShaderPass& pass, const Texture* source) {
    if (pass.depthWrite) _depthKnown = false;
    Triangle tri;
    if (!SetUp(a0, b0, c0, tri)) return;
    const ShaderPass::SpanShader* shader = SpanShaderFor(material, pass, source);
    const SpanTarget target = MakeTarget(_pixels, _depth, _width, material, pass, shader, shader ? ConstantPartsFor(pass) : nullptr);
    const SpanFunction<TriangleAttributes> span = SpanFor<TriangleAttributes>(pass, shader != nullptr);
    PixelInput in;
    in.material = &material;
    in.source = source;
    for (int y = tri.y0; y <= tri.y1; ++y) {
        int lo, hi;
        if (!RowSpan(tri, y, lo, hi)) continue;
        // The next row's pixels and depth values are fetched while this row is shaded.
        if (y < tri.y1) {
            const size_t next = static_cast<size_t>(y + 1) * static_cast<size_t>(_width);
            for (int x = lo; x <= hi + 16; x += 16) __builtin_prefetch(_pixels + (next + static_cast<size_t>(std::min(x, hi))) * 4, 1);
            if (_depth)
                for (int x = lo; x <= hi + 16; x += 16) __builtin_prefetch(_depth + next + static_cast<size_t>(std::min(x, hi)), 1);
        }
        _written += span(target, y, lo, hi, RowAttributes(tri, y, lo), in);
    }
}

namespace {

// What a run of a queue knows of one row: the pixels later triangles cover (one stretch, a..b;
// empty when a > b) and the range of its stored depth values over the run's columns.
struct RowCover {
    uint32_t stamp = 0;
    int a = 0, b = -1;
    bool depthFound = false;
    bool depthUsable = false;  // no NaN among them
    float depthLo = 0.0f, depthHi = 0.0f;
};

// One row of a queued triangle or rectangle: its pixels lo..hi, those from..to (from > to: none)
// left to a later one, a triangle's attributes at lo (attrs[attr] of the run) and, when found, its
// constant parts (partsCount of the run's parts from partsFirst).
struct QueuedRow {
    int y, lo, hi, from, to;
    uint32_t attr;
    bool partsFound;
    uint32_t partsFirst, partsCount;
};

// Appends a row, its fields stored one by one in place (not built aside and copied whole, which
// would read back stores still in flight).
[[gnu::always_inline]] inline QueuedRow& AddRow(std::vector<QueuedRow>& rows, int y, int lo, int hi, int from, int to, uint32_t attr) {
    QueuedRow& row = rows.emplace_back();
    row.y = y;
    row.lo = lo;
    row.hi = hi;
    row.from = from;
    row.to = to;
    row.attr = attr;
    row.partsFound = false;
    return row;
}

// Widens a..b by p..q when they touch, else keeps the longer.
void Cover(RowCover& c, int p, int q) {
    if (c.a > c.b) {
        c.a = p;
        c.b = q;
    } else if (p <= c.b + 1 && q >= c.a - 1) {
        c.a = std::min(c.a, p);
        c.b = std::max(c.b, q);
    } else if (q - p > c.b - c.a) {
        c.a = p;
        c.b = q;
    }
}

// Adds the opaque blocks of a tinted rectangle's row (each adjoining run of them as one stretch)
// to the row's cover.
void CoverTintedRow(const TintRect& r, const TintRow& row, const std::vector<TexelBlocks::Block>& merged, RowCover& c) {
    int p = 0, e = -1;  // the stretch of opaque blocks being gathered (offsets, inclusive)
    TintParts(r, row, merged, [&](int first, int end, const TintFill& fill) {
        if (fill.kind != TintFill::Fill) return true;
        if (e >= p && first == e + 1) {
            e = end - 1;
            return true;
        }
        if (e >= p) Cover(c, r.lo + p, r.lo + e);
        p = first;
        e = end - 1;
        return true;
    });
    if (e >= p) Cover(c, r.lo + p, r.lo + e);
}

// Whether depth z passes the test at every stored value of the row's range.
bool PassesRow(const RowCover& c, DepthTest test, float z) {
    return c.depthUsable && DepthTestPasses(test, z, c.depthLo) && DepthTestPasses(test, z, c.depthHi);
}

void FindDepthRange(RowCover& c, const float* row, int x0, int x1) {
    c.depthFound = true;
    float lo = row[x0], hi = row[x0];
    bool nan = false;
    int x = x0;
#if defined(__SSE2__)
    // Four at a time; a NaN lane is flagged, so what min and max make of it does not matter.
    if (x1 - x0 + 1 >= 8) {
        __m128 vlo = _mm_loadu_ps(row + x0), vhi = vlo, bad = _mm_cmpunord_ps(vlo, vlo);
        for (x = x0 + 4; x + 4 <= x1 + 1; x += 4) {
            const __m128 d = _mm_loadu_ps(row + x);
            bad = _mm_or_ps(bad, _mm_cmpunord_ps(d, d));
            vlo = _mm_min_ps(vlo, d);
            vhi = _mm_max_ps(vhi, d);
        }
        float l[4], h[4];
        _mm_storeu_ps(l, vlo);
        _mm_storeu_ps(h, vhi);
        nan = _mm_movemask_ps(bad) != 0;
        lo = std::min({l[0], l[1], l[2], l[3]});
        hi = std::max({h[0], h[1], h[2], h[3]});
    }
#endif
    for (; x <= x1; ++x) {
        const float d = row[x];
        nan = nan || d != d;
        lo = d < lo ? d : lo;
        hi = d > hi ? d : hi;
    }
    c.depthUsable = !nan;
    c.depthLo = lo;
    c.depthHi = hi;
}

}  // namespace

void PassRasterizer::DrawQueue(const std::vector<Queued>& triangles) {
    size_t first = 0;
    for (size_t i = 0; i <= triangles.size(); ++i) {
        const bool last = i == triangles.size();
        const bool alone = !last && triangles[i].pass && (triangles[i].pass->maskOnly || (triangles[i].pass->depthWrite && _depth));
        if (!last && !alone) continue;
        DrawRun(triangles, first, i);
        if (alone && triangles[i].material)
            DrawTriangle(triangles[i].a, triangles[i].b, triangles[i].c, *triangles[i].material, *triangles[i].pass, triangles[i].source);
        first = i + 1;
    }
}

namespace {

// Two queued triangles forming one axis-aligned rectangle: its columns lo..hi and rows
// rowLo..rowHi inside the clip (the pixels whose centres lie inside it, left and bottom sides in),
// uv along the axes from its lower left corner, one depth and colour.
struct QueuedRect {
    float x0, y0, u0, du, v0, dv, z;
    Float4 rgba;
    int lo, hi, rowLo, rowHi;
    int tint = -1;  // its TintRect in the run, or -1
};

// Where a tinted rectangle's columns and starts lie in the run's tables, and what they are found
// from: its m columns from lo on and its u along x.
struct TintSlots {
    const TintData* draw;
    std::shared_ptr<const void> keep;  // holds the draw's set-up for the run
    int lo;
    size_t columns, starts;
    float u0, du, x0;
    int m;
};

// Makes room in the tables (`columns` and `starts` entries so far) for a rectangle's columns and
// starts; false (no room made) when its u does not grow along x or lies far out, where the tables
// do not serve.
bool AddTintSlot(const QueuedRect& r, const TintData& d, std::shared_ptr<const void> keep, size_t& columns, size_t& starts,
                 std::vector<TintSlots>& slots) {
    if (!(r.du > 0.0f) || !std::isfinite(r.du)) return false;
    const int m = std::max(0, r.hi - r.lo + 1);
    auto uAt = [&r](int x) { return r.u0 + r.du * ((static_cast<float>(x) + 0.5f) - r.x0); };
    if (m > 0 && !(std::fabs(uAt(r.lo)) < TextureSampler::kNear * 0.5f && std::fabs(uAt(r.hi)) < TextureSampler::kNear * 0.5f))
        return false;
    slots.push_back(TintSlots{&d, std::move(keep), r.lo, columns, starts, r.u0, r.du, r.x0, m});
    columns += static_cast<size_t>(m);
    starts += static_cast<size_t>(d.w + 3);
    return true;
}

// A slot's columns (u at each pixel's centre, the texel its reads start at, the weight, whether
// both lie inside) and, for each texel column c = -1 .. w + 1, the first column reading at c or
// past.
void FillTintSlot(const TintSlots& s, TintColumn* columns, int* starts) {
    const TintData& d = *s.draw;
    TintColumn* first = columns + s.columns;
    for (int j = 0; j < s.m; ++j) {
        TintColumn& c = first[j];
        c.u = s.u0 + s.du * ((static_cast<float>(s.lo + j) + 0.5f) - s.x0);
        int32_t wx;
        c.ix = TextureSampler::TexelAt(c.u, d.fw, wx);
        c.wx = static_cast<uint32_t>(wx);
        c.ok = c.ix >= 0 && c.ix < d.w - 1 ? -1 : 0;
    }
    int* out = starts + s.starts;
    int j = 0;
    for (int c = -1; c <= d.w + 1; ++c) {
        while (j < s.m && first[j].ix < c) ++j;
        *out++ = j;
    }
}

// Whether p and q form such a rectangle (the halves on either side of one diagonal), and it then.
bool FindRect(const PassRasterizer::Vertex* const (&v)[6], int cx0, int cy0, int cx1, int cy1, QueuedRect& r) {
    float x0 = v[0]->x, x1 = v[0]->x, y0 = v[0]->y, y1 = v[0]->y;
    for (const PassRasterizer::Vertex* p : v) {
        x0 = std::min(x0, p->x);
        x1 = std::max(x1, p->x);
        y0 = std::min(y0, p->y);
        y1 = std::max(y1, p->y);
    }
    if (!(x0 < x1) || !(y0 < y1) || !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0)) return false;
    // Corners 0 lower left, 1 lower right, 2 upper left, 3 upper right.
    const PassRasterizer::Vertex* corner[4] = {nullptr, nullptr, nullptr, nullptr};
    int masks[2] = {0, 0};
    for (int i = 0; i < 6; ++i) {
        const PassRasterizer::Vertex& p = *v[i];
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
        const int k = (p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0);
        masks[i / 3] |= 1 << k;
        if (corner[k] == nullptr) {
            corner[k] = &p;
            continue;
        }
        const PassRasterizer::Vertex& c = *corner[k];
        if (!(p.uv.x == c.uv.x && p.uv.y == c.uv.y && p.z == c.z && p.color.r == c.color.r && p.color.g == c.color.g &&
              p.color.b == c.color.b && p.color.a == c.color.a))
            return false;
    }
    // Each triangle three corners, the one each leaves out opposite the other's.
    if ((masks[0] ^ masks[1]) != 0x9 && (masks[0] ^ masks[1]) != 0x6) return false;
    if ((masks[0] | masks[1]) != 0xF || masks[0] == 0xF || masks[1] == 0xF) return false;
    for (int k = 0; k < 4; ++k) {
        const PassRasterizer::Vertex& c = *corner[k];
        if (!(c.z == corner[0]->z) || !(c.color.r == corner[0]->color.r && c.color.g == corner[0]->color.g &&
                                        c.color.b == corner[0]->color.b && c.color.a == corner[0]->color.a))
            return false;
    }
    // u along x alone, v along y alone.
    if (!(corner[0]->uv.x == corner[2]->uv.x && corner[1]->uv.x == corner[3]->uv.x && corner[0]->uv.y == corner[1]->uv.y &&
          corner[2]->uv.y == corner[3]->uv.y))
        return false;
    const float u0 = corner[0]->uv.x, u1 = corner[1]->uv.x, v0 = corner[0]->uv.y, v1 = corner[2]->uv.y;
    if (!std::isfinite(u0) || !std::isfinite(u1) || !std::isfinite(v0) || !std::isfinite(v1)) return false;
    if (!(std::fabs(x0) < 1.0e6f && std::fabs(x1) < 1.0e6f && std::fabs(y0) < 1.0e6f && std::fabs(y1) < 1.0e6f)) return false;
    r.x0 = x0;
    r.y0 = y0;
    r.u0 = u0;
    r.du = (u1 - u0) / (x1 - x0);
    r.v0 = v0;
    r.dv = (v1 - v0) / (y1 - y0);
    r.z = corner[0]->z;
    r.rgba = Float4{corner[0]->color.r, corner[0]->color.g, corner[0]->color.b, corner[0]->color.a};
    // The sides as a triangle's edges find them: x + 0.5 >= x0 and < x1, y + 0.5 >= y0 and < y1.
    r.lo = std::max(cx0, CeilToInt(x0 - 0.5f));
    r.hi = std::min(cx1 - 1, CeilToInt(x1 - 0.5f) - 1);
    int a = std::max(cy0, FloorToInt(y0 - 0.5f)), b = std::min(cy1 - 1, CeilToInt(y1));
    while (a <= b && !(static_cast<float>(a) + 0.5f >= y0)) ++a;
    while (b >= a && !(static_cast<float>(b) + 0.5f < y1)) --b;
    r.rowLo = a;
    r.rowHi = b;
    return true;
}

// The attributes at pixel lo of row y of a rectangle.
RectAttributes RectRow(const QueuedRect& r, int y, int lo) {
    const float v = r.v0 + r.dv * (static_cast<float>(y) + 0.5f - r.y0);
    return RectAttributes{static_cast<float>(lo) + 0.5f, r.x0, r.u0, r.du, v, r.z, r.rgba};
}

// The tables of a run, held by a thread between runs.
struct RunTables {
    std::vector<PassRasterizer::Triangle> set;
    std::vector<uint8_t> valid;  // 0 nothing to draw, 1 a triangle, 2 a rectangle with the next
    std::vector<uint32_t> rectOf;  // for a rectangle's first triangle, its index in `rects`
    std::vector<QueuedRect> rects;
    std::vector<QueuedRow> rows;
    std::vector<TriangleAttributes> attrs;
    std::vector<std::pair<size_t, size_t>> spans;  // triangle k's rows: [first, second) of `rows`
    std::vector<RowCover> covers;
    std::vector<ConstantPart> parts;  // the rows' constant parts, one after another
    std::vector<TintColumn> tintColumns;
    std::vector<int> tintStarts;
    std::vector<TintSlots> tintSlots;
    std::vector<TintRect> tintRects;
    std::vector<TintRow> tintRows;  // the texel facts of tinted rectangles' rows
    std::vector<TexelBlocks::Block> tintMerged;  // their blocks not found once
    uint32_t stamp = 0;
};

}  // namespace

void PassRasterizer::DrawRun(const std::vector<Queued>& triangles, size_t first, size_t end) {
    if (end <= first) return;
    if (end - first == 1 || _x0 >= _x1 || _y0 >= _y1) {
        for (size_t i = first; i < end; ++i) {
            const Queued& q = triangles[i];
            if (q.material && q.pass) DrawTriangle(q.a, q.b, q.c, *q.material, *q.pass, q.source);
        }
        return;
    }
    const size_t n = end - first;
    // This thread's tables, named through references bound here: bands drawn on other threads
    // then read this thread's, not their own.
    thread_local RunTables held;
    auto& set = held.set;
    auto& valid = held.valid;
    auto& rectOf = held.rectOf;
    auto& rects = held.rects;
    auto& rows = held.rows;
    auto& attrs = held.attrs;
    auto& spans = held.spans;
    auto& covers = held.covers;
    auto& parts = held.parts;
    auto& tintColumns = held.tintColumns;
    auto& tintStarts = held.tintStarts;
    auto& tintSlots = held.tintSlots;
    auto& tintRects = held.tintRects;
    auto& tintRows = held.tintRows;
    auto& tintMerged = held.tintMerged;
    auto& stamp = held.stamp;
    set.resize(n);
    valid.assign(n, 0);
    rectOf.resize(n);
    rects.clear();
    tintColumns.clear();
    tintStarts.clear();
    tintSlots.clear();
    tintRows.clear();
    tintMerged.clear();
    int rx0 = _x1, rx1 = _x0 - 1;  // the run's columns
    size_t columnCount = 0, startCount = 0;  // the tinted rectangles' tables' sizes
    for (size_t k = 0; k < n; ++k) {
        const Queued& q = triangles[first + k];
        if (!q.material || !q.pass) continue;
        if (q.pass->rectangleQuads && k + 1 < n) {
            const Queued& p = triangles[first + k + 1];
            const Vertex* const corners[6] = {&q.a, &q.b, &q.c, &p.a, &p.b, &p.c};
            QueuedRect r;
            bool asRect = p.pass == q.pass && p.material == q.material && p.source == q.source && FindRect(corners, _x0, _y0, _x1, _y1, r) &&
                          RectSpanFor(q.pass->blend, q.pass->depthTest);
            if (asRect) {
                // The set-up is held for the run: a later draw of another material sets up anew.
                const TintedDraw* tinted = TintedFor(*q.material, *q.pass, q.source);
                if (tinted && AddTintSlot(r, tinted->data, _prepared.tinted, columnCount, startCount, tintSlots))
                    r.tint = static_cast<int>(tintSlots.size() - 1);
                else
                    asRect = SpanShaderFor(*q.material, *q.pass, q.source) && ConstantPartsFor(*q.pass);
            }
            if (asRect) {
                valid[k] = 2;
                rectOf[k] = static_cast<uint32_t>(rects.size());
                rects.push_back(r);
                if (r.lo <= r.hi && r.rowLo <= r.rowHi) {
                    rx0 = std::min(rx0, r.lo);
                    rx1 = std::max(rx1, r.hi);
                }
                ++k;  // the second half: nothing of its own
                continue;
            }
        }
        valid[k] = SetUp(q.a, q.b, q.c, set[k]) ? 1 : 0;
        if (valid[k] && set[k].xLo <= set[k].xHi) {
            rx0 = std::min(rx0, set[k].xLo);
            rx1 = std::max(rx1, set[k].xHi);
        }
    }
    // The tinted rectangles' tables, many of them side by side.
    tintColumns.resize(columnCount);
    tintStarts.resize(startCount);
    {
        constexpr size_t kSlotsAPart = 32;
        WorkerPool& pool = WorkerPool::Shared();
        const size_t slots = tintSlots.size();
        const int fills = static_cast<int>(std::min<size_t>(static_cast<size_t>(pool.threads()) * 2, slots / kSlotsAPart + 1));
        auto fill = [&](int p) {
            for (size_t i = slots * static_cast<size_t>(p) / static_cast<size_t>(fills),
                        e = slots * static_cast<size_t>(p + 1) / static_cast<size_t>(fills);
                 i < e; ++i)
                FillTintSlot(tintSlots[i], tintColumns.data(), tintStarts.data());
        };
        if (fills <= 1) fill(0);
        else pool.Run(fills, fill);
    }
    tintRects.clear();
    for (const TintSlots& slot : tintSlots)
        tintRects.push_back(TintRect{slot.draw, slot.lo, tintColumns.data() + slot.columns, tintStarts.data() + slot.starts});
    if (covers.size() < static_cast<size_t>(_height)) covers.resize(static_cast<size_t>(_height));
    if (++stamp == 0) {
        for (RowCover& c : covers) c.stamp = 0;
        stamp = 1;
    }
    auto coverOf = [&](int y) -> RowCover& {
        RowCover& c = covers[static_cast<size_t>(y)];
        if (c.stamp != stamp) c = RowCover{stamp, 0, -1, false, false, 0.0f, 0.0f};
        return c;
    };
    auto depthPasses = [&](RowCover& c, int y, DepthTest test, float z) {
        if (_depthKnown) return PassesUniform(test, z);
        if (!c.depthFound) FindDepthRange(c, _depth + static_cast<size_t>(y) * static_cast<size_t>(_width), rx0, rx1);
        return PassesRow(c, test, z);
    };
    // A tinted rectangle's rows y0 .. y1: the pixels later ones cover, each row's texel facts, and
    // what its opaque blocks cover.
    auto coverTinted = [&](size_t k, int y0, int y1, std::vector<QueuedRow>& out, std::vector<TintRow>& texelRows,
                           std::vector<TexelBlocks::Block>& merged) {
        const ShaderPass& pass = *triangles[first + k].pass;
        const QueuedRect& r = rects[rectOf[k]];
        const TintRect& tintRect = tintRects[static_cast<size_t>(r.tint)];
        const bool opaqueParts = pass.blend == PassBlend::SourceOver;
        const bool tested = _depth && pass.depthTest != DepthTest::Always;
        // Every row's test answers alike at the rectangle's one depth over a uniform plane.
        const bool rowsPass = tested && _depthKnown && PassesUniform(pass.depthTest, r.z);
        if (r.lo > r.hi) return;
        for (int y = std::max(r.rowLo, y0); y <= std::min(r.rowHi, y1); ++y) {
            RowCover& c = coverOf(y);
            const int from = std::max(r.lo, c.a), to = std::min(r.hi, c.b);
            // The row's texel facts, kept for its drawing unless later ones cover it whole.
            AddRow(out, y, r.lo, r.hi, from, to, static_cast<uint32_t>(texelRows.size()));
            if (from == r.lo && to == r.hi) continue;
            texelRows.push_back(TintRowAt(*tintRect.draw, RectRow(r, y, r.lo).v, merged));
            if (!opaqueParts) continue;
            if (tested && !(_depthKnown ? rowsPass : depthPasses(c, y, pass.depthTest, r.z))) continue;
            CoverTintedRow(tintRect, texelRows.back(), merged, c);
        }
    };
    // Draws a tinted rectangle's rows rows[i0 .. i1 - 1]; how many pixels were written.
    auto drawTinted = [&](size_t k, const std::vector<QueuedRow>& drawn, size_t i0, size_t i1, const std::vector<TintRow>& texelRows,
                          const std::vector<TexelBlocks::Block>& merged) -> uint64_t {
        const ShaderPass& pass = *triangles[first + k].pass;
        const QueuedRect& r = rects[rectOf[k]];
        const TintRect& tr = tintRects[static_cast<size_t>(r.tint)];
        const SpanTarget target = MakeTarget(_pixels, _depth, _width, *triangles[first + k].material, pass, nullptr, nullptr);
        const bool tested = _depth && pass.depthTest != DepthTest::Always;
        // A row whose stored depth values all pass the test at the rectangle's one depth is drawn
        // as untested (the same pixels).
        const TintedRowFunction rowTested = TintedRowFor(pass.blend, pass.depthTest);
        const TintedRowFunction rowPassing = TintedRowFor(pass.blend, DepthTest::Always);
        const bool rowsPass = tested && _depthKnown && PassesUniform(pass.depthTest, r.z);
        uint64_t written = 0;
        for (size_t i = i0; i < i1; ++i) {
            const QueuedRow& row = drawn[i];
            const bool passes = tested && (_depthKnown ? rowsPass : depthPasses(coverOf(row.y), row.y, pass.depthTest, r.z));
            if (!(row.from == row.lo && row.to == row.hi)) {
                written += (passes ? rowPassing : rowTested)(target, tr, texelRows[row.attr], merged, row.y, row.lo, row.hi, row.from,
                                                              row.to, RectRow(r, row.y, row.lo).v, r.z);
            }
            if (row.from > row.to) continue;
            // The pixels later ones cover, counted where the depth test passes.
            if (!tested || passes) {
                written += static_cast<uint64_t>(row.to - row.from + 1);
            } else {
                const float* stored = _depth + static_cast<size_t>(row.y) * static_cast<size_t>(_width);
                for (int x = row.from; x <= row.to; ++x) written += DepthTestPasses(pass.depthTest, r.z, stored[x]) ? 1 : 0;
            }
        }
        return written;
    };

    // A run of tinted rectangles alone is drawn in bands of rows, side by side: each row's
    // pixels depend on that row's alone.
    bool allTinted = true;
    size_t rowWork = 0;
    int runY0 = _y1, runY1 = _y0 - 1;
    for (size_t k = 0; k < n && allTinted; ++k) {
        if (!valid[k]) continue;
        if (valid[k] != 2 || rects[rectOf[k]].tint < 0) {
            allTinted = false;
            break;
        }
        const QueuedRect& r = rects[rectOf[k]];
        if (r.lo > r.hi || r.rowLo > r.rowHi) continue;
        rowWork += static_cast<size_t>(r.rowHi - r.rowLo + 1);
        runY0 = std::min(runY0, r.rowLo);
        runY1 = std::max(runY1, r.rowHi);
    }
    if (allTinted) {
        WorkerPool& pool = WorkerPool::Shared();
        constexpr size_t kBandRows = 512;  // rectangle rows a band is worth its hand-over
        const int bands = runY0 > runY1 ? 0
                                        : static_cast<int>(std::min<size_t>({static_cast<size_t>(pool.threads()) * 2, rowWork / kBandRows + 1,
                                                                              static_cast<size_t>(runY1 - runY0 + 1)}));
        std::vector<uint64_t> written(static_cast<size_t>(std::max(bands, 0)), 0);
        auto band = [&](int b) {
            struct Scratch {
                std::vector<QueuedRow> rows;
                std::vector<TintRow> texelRows;
                std::vector<TexelBlocks::Block> merged;
                std::vector<std::pair<size_t, size_t>> spans;
            };
            thread_local Scratch scratch;
            Scratch& sc = scratch;
            const int height = runY1 - runY0 + 1;
            const int y0 = runY0 + static_cast<int>(static_cast<int64_t>(height) * b / bands);
            const int y1 = runY0 + static_cast<int>(static_cast<int64_t>(height) * (b + 1) / bands) - 1;
            sc.rows.clear();
            sc.texelRows.clear();
            sc.merged.clear();
            sc.spans.assign(n, {0, 0});
            for (size_t k = n; k-- > 0;) {
                sc.spans[k].first = sc.rows.size();
                if (valid[k]) coverTinted(k, y0, y1, sc.rows, sc.texelRows, sc.merged);
                sc.spans[k].second = sc.rows.size();
            }
            uint64_t count = 0;
            for (size_t k = 0; k < n; ++k)
                if (valid[k] && sc.spans[k].first < sc.spans[k].second)
                    count += drawTinted(k, sc.rows, sc.spans[k].first, sc.spans[k].second, sc.texelRows, sc.merged);
            written[static_cast<size_t>(b)] = count;
        };
        if (bands == 1) band(0);
        else if (bands > 1) pool.Run(bands, band);
        for (uint64_t w : written) _written += w;
        return;
    }

    // 1. From the last triangle back: each row's pixels that later ones cover, then what this
    // one covers itself.
    rows.clear();
    attrs.clear();
    parts.clear();
    spans.assign(n, {0, 0});
    for (size_t k = n; k-- > 0;) {
        spans[k].first = rows.size();
        if (!valid[k]) {
            spans[k].second = rows.size();
            continue;
        }
        const Queued& q = triangles[first + k];
        const ShaderPass& pass = *q.pass;
        // A tinted rectangle needs neither span shader nor constant parts.
        const TintRect* tintRect = valid[k] == 2 && rects[rectOf[k]].tint >= 0 ? &tintRects[static_cast<size_t>(rects[rectOf[k]].tint)] : nullptr;
        const ShaderPass::SpanShader* shader = tintRect ? nullptr : SpanShaderFor(*q.material, pass, q.source);
        const ShaderPass::ConstantParts* constant = shader ? ConstantPartsFor(pass) : nullptr;
        // Replace stores the pass's colour whatever lies beneath, unless its pixel function
        // reads the destination; an opaque SourceOver does where its constant parts say so.
        const bool replaces = pass.blend == PassBlend::Replace && !tintRect && (shader || !pass.pixel);
        const bool opaqueParts = pass.blend == PassBlend::SourceOver && (constant || tintRect);
        const bool tested = _depth && pass.depthTest != DepthTest::Always;
        // Row y's pixels lo..hi, its depth fixed at z when zFixed, uv at lo and its step: recorded,
        // and what it covers itself added to the row's cover.
        auto record = [&](int y, int lo, int hi, uint32_t attr, bool zFixed, float z, Vector2 uv, Vector2 uvStep) {
            RowCover& c = coverOf(y);
            QueuedRow& row = AddRow(rows, y, lo, hi, std::max(lo, c.a), std::min(hi, c.b), attr);
            if (!replaces && !opaqueParts) return;
            if (row.from == lo && row.to == hi) return;  // nothing more to cover here
            if (tested && !(zFixed && depthPasses(c, y, pass.depthTest, z))) return;
            if (replaces) {
                Cover(c, lo, hi);
                return;
            }
            const size_t begin = parts.size();
            const int count = hi - lo + 1;
            (*constant)(SpanRunInput{lo, y, count, uv, uvStep}, parts);
            row.partsFound = true;
            row.partsFirst = static_cast<uint32_t>(begin);
            row.partsCount = static_cast<uint32_t>(parts.size() - begin);
            int p = 0, e = -1;  // the stretch of opaque parts being gathered (offsets)
            for (size_t i = begin; i < parts.size(); ++i) {
                const ConstantPart& part = parts[i];
                const int from = std::max(part.first, 0), to = std::min(part.first + part.count, count) - 1;
                if (from > to) continue;
                if (!(Clamp01(part.color.a) == 1.0f)) continue;
                if (e >= p && from == e + 1) {
                    e = to;
                    continue;
                }
                if (e >= p) Cover(c, lo + p, lo + e);
                p = from;
                e = to;
            }
            if (e >= p) Cover(c, lo + p, lo + e);
        };
        if (tintRect) {
            coverTinted(k, _y0, _y1 - 1, rows, tintRows, tintMerged);
            spans[k].second = rows.size();
            continue;
        }
        if (valid[k] == 2) {
            const QueuedRect& r = rects[rectOf[k]];
            if (r.lo <= r.hi)
                for (int y = r.rowLo; y <= r.rowHi; ++y) {
                    const RectAttributes attr = RectRow(r, y, r.lo);
                    record(y, r.lo, r.hi, 0, true, r.z, attr.uv(), attr.uvStep());
                }
            spans[k].second = rows.size();
            continue;
        }
        const Triangle& tri = set[k];
        for (int y = tri.y0; y <= tri.y1; ++y) {
            int lo, hi;
            if (!RowSpan(tri, y, lo, hi)) continue;
            const TriangleAttributes attr = RowAttributes(tri, y, lo);
            attrs.push_back(attr);
            record(y, lo, hi, static_cast<uint32_t>(attrs.size() - 1), attr.zFixed(), attr.z(), attr.uv(), attr.uvStep());
        }
        spans[k].second = rows.size();
    }

    // 2. In order: each row's pixels that no later triangle covers, each covered one counted
    // where its depth test passes.
    for (size_t k = 0; k < n; ++k) {
        if (!valid[k] || spans[k].first == spans[k].second) continue;
        const Queued& q = triangles[first + k];
        const ShaderPass& pass = *q.pass;
        const bool tinted = valid[k] == 2 && rects[rectOf[k]].tint >= 0;
        const ShaderPass::SpanShader* shader = tinted ? nullptr : SpanShaderFor(*q.material, pass, q.source);
        const SpanTarget target = MakeTarget(_pixels, _depth, _width, *q.material, pass, shader, shader ? ConstantPartsFor(pass) : nullptr);
        PixelInput in;
        in.material = q.material;
        in.source = q.source;
        const bool tested = _depth && pass.depthTest != DepthTest::Always;
        SpanTarget given = target;
        // The pixels of the row that later ones cover, at depth z all along it, counted where its
        // depth test passes (at all of them when `passes`: the row's whole range passes).
        auto countCovered = [&](const QueuedRow& row, float z, bool passes) {
            const uint64_t covered = static_cast<uint64_t>(row.to - row.from + 1);
            if (!tested || passes) {
                _written += covered;
                return;
            }
            const float* stored = _depth + static_cast<size_t>(row.y) * static_cast<size_t>(_width);
            for (int x = row.from; x <= row.to; ++x) _written += DepthTestPasses(pass.depthTest, z, stored[x]) ? 1 : 0;
        };
        auto drawRow = [&](const QueuedRow& row, auto attr, auto span) {
            given.givenFound = row.partsFound && target.parts;
            given.given = given.givenFound ? parts.data() + row.partsFirst : nullptr;
            given.givenCount = given.givenFound ? row.partsCount : 0;
            given.givenShift = 0;
            if (row.from > row.to) {
                _written += span(given, row.y, row.lo, row.hi, attr, in);
                return;
            }
            if (row.from > row.lo) _written += span(given, row.y, row.lo, row.from - 1, attr, in);
            if (row.to < row.hi) {
                auto rest = attr;
                rest.Advance(row.to + 1 - row.lo);
                given.givenShift = row.to + 1 - row.lo;
                _written += span(given, row.y, row.to + 1, row.hi, rest, in);
            }
            if (!tested || attr.zFixed()) {
                countCovered(row, attr.z(), tested && depthPasses(coverOf(row.y), row.y, pass.depthTest, attr.z()));
            } else {
                const float* stored = _depth + static_cast<size_t>(row.y) * static_cast<size_t>(_width);
                auto at = attr;
                at.Advance(row.from - row.lo);
                for (int x = row.from; x <= row.to; ++x, at.Next()) _written += DepthTestPasses(pass.depthTest, at.z(), stored[x]) ? 1 : 0;
            }
        };
        if (valid[k] == 2) {
            const QueuedRect& r = rects[rectOf[k]];
            if (r.tint >= 0) {
                _written += drawTinted(k, rows, spans[k].first, spans[k].second, tintRows, tintMerged);
                continue;
            }
            const SpanFunction<RectAttributes> span = RectSpanFor(pass.blend, pass.depthTest);
            // A row whose stored depth values all pass the test at the rectangle's one depth is
            // drawn as untested (the same pixels).
            const SpanFunction<RectAttributes> passing = RectSpanFor(pass.blend, DepthTest::Always);
            for (size_t i = spans[k].first; i < spans[k].second; ++i) {
                const QueuedRow& row = rows[i];
                const bool passes = tested && depthPasses(coverOf(row.y), row.y, pass.depthTest, r.z);
                drawRow(row, RectRow(r, row.y, row.lo), passes ? passing : span);
            }
            continue;
        }
        const SpanFunction<TriangleAttributes> span = SpanFor<TriangleAttributes>(pass, shader != nullptr);
        for (size_t i = spans[k].first; i < spans[k].second; ++i) drawRow(rows[i], attrs[rows[i].attr], span);
    }
}

bool PassRasterizer::PassesUniform(DepthTest test, float z) const {
    return _knownDepth == _knownDepth && DepthTestPasses(test, z, _knownDepth);
}

void PassRasterizer::SetDepthUniform(float value) {
    _depthKnown = _depth != nullptr;
    _knownDepth = value;
}

void PassRasterizer::Blit(const Material& material, const ShaderPass& pass, const Texture* source) {
    if (pass.depthWrite) _depthKnown = false;
    if (pass.copiesSource && pass.blend == PassBlend::Replace && !pass.maskOnly && (pass.depthTest == DepthTest::Always || !_depth) && source &&
        source->width() == _width && source->height() == _height &&
        source->pixelData().size() >= static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4u) {
        // Each pixel's own texel: the rows copied as they are (depth 0 stored where written).
        if (_x0 >= _x1) return;
        const size_t w = static_cast<size_t>(_width), n = static_cast<size_t>(_x1 - _x0);
        for (int y = _y0; y < _y1; ++y) {
            const size_t at = static_cast<size_t>(y) * w + static_cast<size_t>(_x0);
            std::memcpy(_pixels + at * 4, source->pixelData().data() + at * 4, n * 4);
            if (pass.depthWrite && _depth) std::fill(_depth + at, _depth + at + n, 0.0f);
        }
        _written += n * static_cast<uint64_t>(_y1 - _y0);
        return;
    }
    const float iw = 1.0f / static_cast<float>(std::max(1, _width)), ih = 1.0f / static_cast<float>(std::max(1, _height));
    const ShaderPass::SpanShader* shader = SpanShaderFor(material, pass, source);
    const SpanTarget target = MakeTarget(_pixels, _depth, _width, material, pass, shader, shader ? ConstantPartsFor(pass) : nullptr);
    const SpanFunction<BlitAttributes> span = SpanFor<BlitAttributes>(pass, shader != nullptr);
    PixelInput in;
    in.material = &material;
    in.source = source;
    if (_x0 >= _x1) return;
    for (int y = _y0; y < _y1; ++y) {
        const BlitAttributes attr{static_cast<float>(_x0) + 0.5f, (static_cast<float>(y) + 0.5f) * ih, iw};
        _written += span(target, y, _x0, _x1 - 1, attr, in);
    }
}

}  // namespace engine
