#include "engine/render/PassRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Material.h"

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
    // Inside: dx (yc - y0) - dy (xc - x0) > 0, with xc = k + 0.5.
    const float t = e.x0 + e.dx * (yc - e.y0) / e.dy;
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
                    const Color& s = r.out[i];
                    if constexpr (Blend == PassBlend::SourceOver) {
                        // The blend's own results, without its division: a clear source leaves the
                        // bytes as they are (transparent black under alpha 0); an opaque one is itself.
                        const float sa = Clamp01(s.a);
                        if (sa == 0.0f && std::isfinite(s.r + s.g + s.b)) {
                            if (dst[3] == 0) std::memset(dst, 0, 4);
                        } else if (sa == 1.0f) {
                            StoreColor(s, dst);  // alpha at or above 1 stores as 255, as 1 does
                        } else {
                            const Color out = BlendColours(Blend, s, Color(f[dst[0]], f[dst[1]], f[dst[2]], f[dst[3]]));
                            StoreBytes(out.r, out.g, out.b, out.a, dst);
                        }
                    } else if constexpr (Blend == PassBlend::Replace) {
                        StoreColor(s, dst);
                    } else {
                        const Color out = BlendColours(Blend, s, Color(f[dst[0]], f[dst[1]], f[dst[2]], f[dst[3]]));
                        StoreBytes(out.r, out.g, out.b, out.a, dst);
                    }
                    if (depthWrite) stored[at] = r.z[i];
                    ++shaded;
                }
            }
            return shaded;
        };
        const int count = hi - lo + 1;
        if (t.parts) {
            // The parts of one colour are blended as such; the shader colours the pixels between.
            thread_local std::vector<ConstantPart> parts;
            parts.clear();
            (*t.parts)(SpanRunInput{lo, y, count, attr.uv(), attr.uvStep()}, parts);
            if (!parts.empty()) {
                const bool stepped = needsDepth && !attr.zFixed();
                int at = 0, next = 0;  // attr stands at lo + at; pixels before lo + next are done
                for (const ConstantPart& part : parts) {
                    const int first = std::max(part.first, next), end = std::min(part.first + part.count, count);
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

}  // namespace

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

const ShaderPass::SpanShader* PassRasterizer::SpanShaderFor(const Material& material, const ShaderPass& pass, const Texture* source) {
    if (!pass.spanSetup || pass.maskOnly) return nullptr;
    // One set-up serves every triangle a draw gives with the same pass, material and source.
    if (!_prepared.ready || _prepared.pass != &pass || _prepared.material != &material || _prepared.source != source) {
        _prepared.shader = pass.spanSetup(material, source);
        _prepared.parts = nullptr;
        _prepared.partsReady = false;
        _prepared.pass = &pass;
        _prepared.material = &material;
        _prepared.source = source;
        _prepared.ready = true;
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

void PassRasterizer::DrawTriangle(const Vertex& a0, const Vertex& b0, const Vertex& c0, const Material& material,
                                  const ShaderPass& pass, const Texture* source) {
    const Vertex* a = &a0;
    const Vertex* b = &b0;
    const Vertex* c = &c0;
    float area = (b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y);
    if (!(std::fabs(area) > 0.0f) || !std::isfinite(area)) return;
    if (area < 0.0f) {  // counter-clockwise from here on
        std::swap(b, c);
        area = -area;
    }
    const Edge edges[3] = {MakeEdge(*a, *b), MakeEdge(*b, *c), MakeEdge(*c, *a)};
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
    auto four = [](const float* v) { return Float4{v[0], v[1], v[2], v[3]}; };
    const Float4 uvzA = four(va), rgbaA = four(va + R), uvzX = four(gx), rgbaX = four(gx + R), uvzY = four(gy),
                 rgbaY = four(gy + R);

    const float minY = std::min({a->y, b->y, c->y}), maxY = std::max({a->y, b->y, c->y});
    const float minX = std::min({a->x, b->x, c->x}), maxX = std::max({a->x, b->x, c->x});
    const int y0 = std::max(_y0, static_cast<int>(std::floor(minY - 0.5f))), y1 = std::min(_y1 - 1, static_cast<int>(std::ceil(maxY)));
    const int xLo = std::max(_x0, static_cast<int>(std::floor(minX - 0.5f))), xHi = std::min(_x1 - 1, static_cast<int>(std::ceil(maxX)));
    const ShaderPass::SpanShader* shader = SpanShaderFor(material, pass, source);
    const SpanTarget target = MakeTarget(_pixels, _depth, _width, material, pass, shader, shader ? ConstantPartsFor(pass) : nullptr);
    const SpanFunction<TriangleAttributes> span = SpanFor<TriangleAttributes>(pass, shader != nullptr);
    PixelInput in;
    in.material = &material;
    in.source = source;
    for (int y = y0; y <= y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        int lo = xLo, hi = xHi;
        for (const Edge& e : edges) Narrow(e, yc, lo, hi);
        if (lo > hi) continue;
        const float dx0 = static_cast<float>(lo) + 0.5f - a->x, dy0 = yc - a->y;
        // The next row's pixels and depth values are fetched while this row is shaded.
        if (y < y1) {
            const size_t next = static_cast<size_t>(y + 1) * static_cast<size_t>(_width);
            for (int x = lo; x <= hi + 16; x += 16) __builtin_prefetch(_pixels + (next + static_cast<size_t>(std::min(x, hi))) * 4, 1);
            if (_depth)
                for (int x = lo; x <= hi + 16; x += 16) __builtin_prefetch(_depth + next + static_cast<size_t>(std::min(x, hi)), 1);
        }
        const TriangleAttributes attr{uvzA + uvzX * dx0 + uvzY * dy0, rgbaA + rgbaX * dx0 + rgbaY * dy0, uvzX, rgbaX};
        _written += span(target, y, lo, hi, attr, in);
    }
}

void PassRasterizer::Blit(const Material& material, const ShaderPass& pass, const Texture* source) {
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
