#include "painting/surfaces/BrushShaders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TexelBlocks.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureSampler.h"

namespace {

using engine::Color;
using engine::DepthTest;
using engine::PassBlend;
using engine::PixelInput;
using engine::PixelSpanInput;
using engine::Shader;
using engine::ShaderPass;
using engine::ShaderPropertyType;

[[gnu::always_inline]] inline Color Unpack(uint32_t packed) {
    constexpr float k = 1.0f / 255.0f;
    return Color(static_cast<float>(packed & 0xFF) * k, static_cast<float>((packed >> 8) & 0xFF) * k,
                 static_cast<float>((packed >> 16) & 0xFF) * k, static_cast<float>(packed >> 24) * k);
}

// The texture at the pixel's coordinates: the texel itself when the texture lies pixel for pixel
// over the target (what bilinear filtering would give there), else a filtered sample.
uint32_t Read(const engine::Texture& texture, const PixelInput& in) {
    const int w = texture.width(), h = texture.height();
    const std::vector<uint8_t>& data = texture.pixelData();
    if (in.x < w && in.y < h && std::fabs(in.uv.x * static_cast<float>(w) - (static_cast<float>(in.x) + 0.5f)) < 1e-3f &&
        std::fabs(in.uv.y * static_cast<float>(h) - (static_cast<float>(in.y) + 0.5f)) < 1e-3f &&
        data.size() >= static_cast<size_t>(w) * static_cast<size_t>(h) * 4u) {
        const uint8_t* p = &data[(static_cast<size_t>(in.y) * static_cast<size_t>(w) + static_cast<size_t>(in.x)) * 4u];
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
               static_cast<uint32_t>(p[3]) << 24;
    }
    return texture.Sample(in.uv.x, in.uv.y);
}

int Id(const char* name) { return Shader::PropertyToID(name); }

// The pixel's position over the whole canvas (0..1), from the brush camera's target size.
engine::Vector2 CanvasPosition(const PixelInput& in) {
    static const int kTarget = Id(BrushShaders::kTargetSize);
    const engine::Vector4 size = Shader::GetGlobalVector(Shader::IDToName(kTarget));
    if (size.z <= 0.0f || size.w <= 0.0f) return engine::Vector2();
    return engine::Vector2((static_cast<float>(in.x) + 0.5f) * size.z, (static_cast<float>(in.y) + 0.5f) * size.w);
}

// Times the material's pattern, repeated over the canvas by its scale, when it holds one.
Color WithPattern(const PixelInput& in, Color c) {
    static const int kPattern = Id("_PatternTex");
    const std::shared_ptr<engine::Texture> pattern = in.material->GetTexture(kPattern);
    if (!pattern) return c;
    const engine::Vector2 scale = in.material->GetTextureScale(kPattern);
    const engine::Vector2 at = CanvasPosition(in);
    float u = at.x * scale.x, v = at.y * scale.y;
    u -= std::floor(u);
    v -= std::floor(v);
    const Color p = Unpack(pattern->Sample(u, v));
    return Color(c.r * p.r, c.g * p.g, c.b * p.b, c.a);
}

Color DabPixel(const PixelInput& in) {
    static const int kColor = Id("_Color");
    static const int kAlphaScale = Id("_AlphaScale");
    const Color tint = in.material->GetColor(kColor);
    const Color tip = in.source ? Unpack(in.source->Sample(in.uv.x, in.uv.y)) : Color::White();
    const Color c(tint.r * tip.r, tint.g * tip.g, tint.b * tip.b, tint.a * tip.a * in.material->GetFloat(kAlphaScale));
    return WithPattern(in, c);
}

Color StrokePixel(const PixelInput& in) {
    static const int kOpacity = Id("_Opacity");
    const Color s = in.source ? Unpack(Read(*in.source, in)) : Color(0, 0, 0, 0);
    Color c = WithPattern(in, s);
    c.a *= in.material->GetFloat(kOpacity);
    return c;
}

Color CopyPixel(const PixelInput& in) { return in.source ? Unpack(Read(*in.source, in)) : Color(0, 0, 0, 0); }

// The alpha of "_Mask" at the pixel (the mask texture covers the whole target).
float MaskAlpha(const PixelInput& in) {
    static const int kMask = Id("_Mask");
    const std::shared_ptr<engine::Texture> mask = in.material->GetTexture(kMask);
    return mask ? static_cast<float>(Read(*mask, in) >> 24) / 255.0f : 0.0f;
}

template <int Pass>
Color GlitterPixel(const PixelInput& in) {
    const float m = in.source ? static_cast<float>(Read(*in.source, in) >> 24) / 255.0f : 0.0f;
    const float a = MaskAlpha(in);
    float out = 0.0f;
    if constexpr (Pass == 0) out = m * (1.0f - a);
    else if constexpr (Pass == 1) out = std::max(m, a);
    else out = std::min(m, a);
    return Color(1.0f, 1.0f, 1.0f, out);
}

// The span forms below give exactly what the pixel functions above give, with the material's
// values, the globals and the textures' facts read once per draw.

// The packed texel at p (r in the low byte).
[[gnu::always_inline]] inline uint32_t Texel(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Read() with the texture's facts taken once; xc and yc are x + 0.5 and y + 0.5.
class TexelReader {
public:
    explicit TexelReader(const engine::Texture* texture) {
        if (texture == nullptr) return;
        _present = true;
        _sampler = engine::TextureSampler(*texture);
        const std::vector<uint8_t>& data = texture->pixelData();
        _w = texture->width();
        _h = texture->height();
        _fw = static_cast<float>(_w);
        _fh = static_cast<float>(_h);
        _data = data.size() >= static_cast<size_t>(_w) * static_cast<size_t>(_h) * 4u ? data.data() : nullptr;
    }
    bool present() const { return _present; }
    // Whether row y lies in the texture's rows.
    bool RowInside(int y) const { return _data != nullptr && y < _h; }
    // Whether operator() reads each pixel's own texel all along the run (xc0 the first
    // pixel's centre), and the run's first texel then.
    const uint8_t* AlignedRun(const PixelSpanInput& in, float xc0, float yc) const {
        if (_data == nullptr || in.y >= _h || in.x0 + in.count > _w) return nullptr;
        bool all = true;
        float xc = xc0;
        int i = 0;
#if defined(__SSE2__)
        // Two pixels a vector: (u, v, u, v) against (xc, yc, xc + 1, yc), the centres exact halves.
        {
            const __m128 size = _mm_setr_ps(_fw, _fh, _fw, _fh), limit = _mm_set1_ps(1e-3f), step = _mm_setr_ps(2.0f, 0.0f, 2.0f, 0.0f);
            const __m128 abs = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
            __m128 centre = _mm_setr_ps(xc0, yc, xc0 + 1.0f, yc);
            __m128 near = _mm_castsi128_ps(_mm_set1_epi32(-1));
            for (; i + 2 <= in.count; i += 2, xc += 2.0f) {
                const __m128 d = _mm_sub_ps(_mm_mul_ps(_mm_loadu_ps(&in.uv[i].x), size), centre);
                near = _mm_and_ps(near, _mm_cmplt_ps(_mm_and_ps(d, abs), limit));
                centre = _mm_add_ps(centre, step);
            }
            all = _mm_movemask_ps(near) == 0xF;
        }
#endif
        for (; i < in.count; ++i, xc += 1.0f)
            all &= static_cast<unsigned>(std::fabs(in.uv[i].x * _fw - xc) < 1e-3f) & static_cast<unsigned>(std::fabs(in.uv[i].y * _fh - yc) < 1e-3f);
        return all ? _data + (static_cast<size_t>(in.y) * static_cast<size_t>(_w) + static_cast<size_t>(in.x0)) * 4u : nullptr;
    }
    [[gnu::always_inline]] uint32_t operator()(bool rowInside, int x, int y, float xc, float yc, const engine::Vector2& uv) const {
        if (rowInside && x < _w && std::fabs(uv.x * _fw - xc) < 1e-3f && std::fabs(uv.y * _fh - yc) < 1e-3f) {
            return Texel(_data + (static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)) * 4u);
        }
        return _sampler.Sample(uv.x, uv.y);
    }

private:
    bool _present = false;
    engine::TextureSampler _sampler;
    const uint8_t* _data = nullptr;
    int _w = 0, _h = 0;
    float _fw = 0.0f, _fh = 0.0f;
};

// v / 255 for each byte v, as the pixel functions divide.
const std::array<float, 256>& AlphaOf() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return table;
}

// WithPattern() with the pattern, its scale and the target size taken once.
class PatternReader {
public:
    explicit PatternReader(const engine::Material& material) {
        static const int kPattern = Id("_PatternTex");
        static const int kTarget = Id(BrushShaders::kTargetSize);
        _pattern = material.GetTexture(kPattern);
        if (!_pattern) return;
        _sampler = engine::TextureSampler(*_pattern);
        _scale = material.GetTextureScale(kPattern);
        const engine::Vector4 size = Shader::GetGlobalVector(Shader::IDToName(kTarget));
        _sized = !(size.z <= 0.0f || size.w <= 0.0f);
        _iw = size.z;
        _ih = size.w;
    }
    bool present() const { return _pattern != nullptr; }
    [[gnu::always_inline]] Color operator()(int x, int y, Color c) const {
        engine::Vector2 at;
        if (_sized) at = engine::Vector2((static_cast<float>(x) + 0.5f) * _iw, (static_cast<float>(y) + 0.5f) * _ih);
        float u = at.x * _scale.x, v = at.y * _scale.y;
        u -= std::floor(u);
        v -= std::floor(v);
        const Color p = Unpack(_sampler.Sample(u, v));
        return Color(c.r * p.r, c.g * p.g, c.b * p.b, c.a);
    }

private:
    std::shared_ptr<engine::Texture> _pattern;  // held for the draw
    engine::TextureSampler _sampler;
    engine::Vector2 _scale;
    bool _sized = false;
    float _iw = 0.0f, _ih = 0.0f;
};

// For each pixel i of the run, with a valid bilinear sampler: inside(i, p, row, wx, wy) when its
// four texels lie inside the texture (p the lower left one, row the bytes of a row, wx and wy the
// weights), what tip.Sample(uv[i]) gives being their packed lerp (TextureSampler::LerpQuad); else
// sampled(i, tip.Sample(uv[i])). The texel positions and weights of a batch are worked out first in a loop
// without branches; a pixel whose four texels are not all inside the texture (or whose
// coordinates are far out) is read through the sampler itself.
template <class Inside, class Sampled>
[[gnu::always_inline]] inline void BilinearTipRun(const engine::TextureSampler& tip, const PixelSpanInput& in, Inside&& inside,
                                                  Sampled&& sampled) {
    constexpr int kBatch = 64;
    const uint8_t* data = tip.data();
    const int w = tip.width(), h = tip.height();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const size_t row = static_cast<size_t>(w) * 4u;
    int32_t ix[kBatch], iy[kBatch], ok[kBatch];
    int32_t wx[kBatch], wy[kBatch];
    // A run of one v (a rectangle's row) finds its texel row and weight once; each pixel works
    // out its column alone, by the same operations as below.
    bool oneV = in.count > 0;
    {
        const float v0 = in.uv[0].y;
        for (int i = 1; i < in.count && oneV; ++i) oneV = in.uv[i].y == v0;
        oneV = oneV && v0 == v0;
    }
    if (oneV) {
        const float v = in.uv[0].y;
        int32_t sy;
        const int y = engine::TextureSampler::TexelAt(v, fh, sy);
        const bool rowOk = std::fabs(v) < engine::TextureSampler::kNear && y >= 0 && y < h - 1;
        const uint8_t* texelRow = rowOk ? data + static_cast<size_t>(y) * row : nullptr;
        for (int i = 0; i < in.count; ++i) {
            const float u = in.uv[i].x;
            int32_t sx;
            const int x = engine::TextureSampler::TexelAt(u, fw, sx);
            if (rowOk && std::fabs(u) < engine::TextureSampler::kNear && x >= 0 && x < w - 1) {
                inside(i, texelRow + static_cast<size_t>(x) * 4u, row, static_cast<uint32_t>(sx), static_cast<uint32_t>(sy));
            } else {
                sampled(i, tip.Sample(u, v));
            }
        }
        return;
    }
    for (int b0 = 0; b0 < in.count; b0 += kBatch) {
        const int n = std::min(kBatch, in.count - b0);
        const engine::Vector2* uv = in.uv + b0;
        int i = 0;
#if defined(__SSE2__)
        {
            const __m128 vw = _mm_set1_ps(fw), vh = _mm_set1_ps(fh), half = _mm_set1_ps(0.5f), k256 = _mm_set1_ps(256.0f);
            const __m128 lo = _mm_set1_ps(-1.0e9f), hi = _mm_set1_ps(1.0e9f), nearLimit = _mm_set1_ps(engine::TextureSampler::kNear);
            const __m128 abs = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
            const __m128i minus1 = _mm_set1_epi32(-1), lastX = _mm_set1_epi32(w - 1), lastY = _mm_set1_epi32(h - 1);
            for (; i + 4 <= n; i += 4) {
                const __m128 a = _mm_loadu_ps(&uv[i].x), b = _mm_loadu_ps(&uv[i + 2].x);
                const __m128 u = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)), v = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
                const __m128 fx = _mm_min_ps(_mm_max_ps(_mm_sub_ps(_mm_mul_ps(u, vw), half), lo), hi);
                const __m128 fy = _mm_min_ps(_mm_max_ps(_mm_sub_ps(_mm_mul_ps(v, vh), half), lo), hi);
                __m128i x = _mm_cvttps_epi32(fx), y = _mm_cvttps_epi32(fy);
                x = _mm_add_epi32(x, _mm_castps_si128(_mm_cmplt_ps(fx, _mm_cvtepi32_ps(x))));
                y = _mm_add_epi32(y, _mm_castps_si128(_mm_cmplt_ps(fy, _mm_cvtepi32_ps(y))));
                const __m128i sx = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(fx, _mm_cvtepi32_ps(x)), k256), half));
                const __m128i sy = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(fy, _mm_cvtepi32_ps(y)), k256), half));
                const __m128 near = _mm_and_ps(_mm_cmplt_ps(_mm_and_ps(u, abs), nearLimit), _mm_cmplt_ps(_mm_and_ps(v, abs), nearLimit));
                __m128i inside = _mm_and_si128(_mm_castps_si128(near), _mm_and_si128(_mm_cmpgt_epi32(x, minus1), _mm_cmpgt_epi32(y, minus1)));
                inside = _mm_and_si128(inside, _mm_and_si128(_mm_cmplt_epi32(x, lastX), _mm_cmplt_epi32(y, lastY)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(ix + i), x);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(iy + i), y);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(wx + i), sx);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(wy + i), sy);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(ok + i), inside);
            }
        }
#endif
        for (; i < n; ++i) {
            const float u = uv[i].x, v = uv[i].y;
            const int x = ix[i] = engine::TextureSampler::TexelAt(u, fw, wx[i]);
            const int y = iy[i] = engine::TextureSampler::TexelAt(v, fh, wy[i]);
            const bool near = std::fabs(u) < engine::TextureSampler::kNear && std::fabs(v) < engine::TextureSampler::kNear;
            ok[i] = near && x >= 0 && y >= 0 && x < w - 1 && y < h - 1 ? -1 : 0;
        }
        for (int i = 0; i < n; ++i) {
            if (ok[i]) {
                const uint8_t* p = data + (static_cast<size_t>(iy[i]) * static_cast<size_t>(w) + static_cast<size_t>(ix[i])) * 4u;
                inside(b0 + i, p, row, static_cast<uint32_t>(wx[i]), static_cast<uint32_t>(wy[i]));
            } else {
                sampled(b0 + i, tip.Sample(uv[i].x, uv[i].y));
            }
        }
    }
}

ShaderPass::SpanShader DabSpan(const engine::Material& material, const engine::Texture* source) {
    static const int kColor = Id("_Color");
    static const int kAlphaScale = Id("_AlphaScale");
    const Color tintColor = material.GetColor(kColor);
    const float alpha = material.GetFloat(kAlphaScale);
    const bool hasTip = source != nullptr;
    const engine::TextureSampler tip = hasTip ? engine::TextureSampler(*source) : engine::TextureSampler();
    PatternReader pattern(material);
    if (hasTip && tip.valid() && !tip.point() && !pattern.present()) {
        return [=](const PixelSpanInput& in, Color* out) {
            const engine::TextureSampler& tipAt = tip;
            const Color tint = tintColor;
            const float alphaScale = alpha;
            auto colour = [&](int i, uint32_t texel) {
                const Color t = Unpack(texel);
                out[i] = Color(tint.r * t.r, tint.g * t.g, tint.b * t.b, tint.a * t.a * alphaScale);
            };
#if defined(__SSE2__)
            // The colour in four float lanes, each lane's operations those of the scalar form.
            static_assert(sizeof(Color) == 4 * sizeof(float));
            const __m128 tintLanes = _mm_setr_ps(tint.r, tint.g, tint.b, tint.a), scaleLanes = _mm_setr_ps(1.0f, 1.0f, 1.0f, alphaScale);
            auto lerped = [&](int i, const uint8_t* p, size_t row, uint32_t wx, uint32_t wy) {
                const __m128 t = engine::TextureSampler::LerpQuadUnpacked(p, row, wx, wy);
                _mm_storeu_ps(&out[i].r, _mm_mul_ps(_mm_mul_ps(tintLanes, t), scaleLanes));
            };
#else
            auto lerped = [&](int i, const uint8_t* p, size_t row, uint32_t wx, uint32_t wy) {
                colour(i, engine::TextureSampler::LerpQuad(p, row, wx, wy));
            };
#endif
            BilinearTipRun(tipAt, in, lerped, colour);
        };
    }
    return [=](const PixelSpanInput& in, Color* out) {
        // Local copies: the compiler need not read them again after each store through out.
        const engine::TextureSampler tipAt = tip;
        const PatternReader patternAt = pattern;
        const Color tint = tintColor;
        const float alphaScale = alpha;
        for (int i = 0; i < in.count; ++i) {
            const Color t = hasTip ? Unpack(tipAt.Sample(in.uv[i].x, in.uv[i].y)) : Color::White();
            const Color c(tint.r * t.r, tint.g * t.g, tint.b * t.b, tint.a * t.a * alphaScale);
            out[i] = patternAt.present() ? patternAt(in.x0 + i, in.y, c) : c;
        }
    };
}

// For one run of pixels (pixel i reading at a + b i, b > 0), the first pixel reading at or past
// each column c + margin (`inside` true) or c - margin, for the columns -1 .. w + 1. It follows
// from the tip's width, the run's first u, its step and its count alone.
class ColumnStarts {
public:
    bool ready = false;

    bool Matches(int w, float u0, float du, int count) const {
        return _w == w && _count == count && std::memcmp(&_u0, &u0, sizeof u0) == 0 && std::memcmp(&_du, &du, sizeof du) == 0;
    }
    void Remember(int w, float u0, float du, int count) {
        _w = w;
        _u0 = u0;
        _du = du;
        _count = count;
        ready = false;
    }
    void Fill(double a, double b, double margin, int count, int w) {
        _in.resize(static_cast<size_t>(w) + 3);
        _out.resize(static_cast<size_t>(w) + 3);
        int i = 0, o = 0;
        for (int c = -1; c <= w + 1; ++c) {
            const double low = c + margin, high = c - margin;
            while (i < count && !(a + b * static_cast<double>(i) >= low)) ++i;
            while (o < count && a + b * static_cast<double>(o) < high) ++o;
            _in[static_cast<size_t>(c + 1)] = i;
            _out[static_cast<size_t>(c + 1)] = o;
        }
        ready = true;
    }
    // The first pixel at or past column c + margin (inside) or c - margin; count when none.
    int Reached(int c, bool inside) const { return (inside ? _in : _out)[static_cast<size_t>(c + 1)]; }

private:
    int _w = 0;
    float _u0 = 0.0f, _du = 0.0f;
    int _count = 0;
    std::vector<int> _in, _out;
};

// The constant parts of a dab whose tip is read bilinearly without a pattern: along a row of one
// v, the pixels whose reads lie in one block of equal texels. The pixels' u is known to within
// the rounding of the rasteriser's additions; parts keep clear of a block's ends by more than it.
ShaderPass::ConstantParts DabParts(const engine::Material& material, const engine::Texture* source) {
    static const int kColor = Id("_Color");
    static const int kAlphaScale = Id("_AlphaScale");
    if (source == nullptr) return nullptr;
    const engine::TextureSampler tip(*source);
    if (!tip.valid() || tip.point() || PatternReader(material).present()) return nullptr;
    const Color tint = material.GetColor(kColor);
    const float alphaScale = material.GetFloat(kAlphaScale);
    auto runs = engine::TexelBlocks::Of(*source);
    const float fw = static_cast<float>(tip.width()), fh = static_cast<float>(tip.height());
    auto colourOf = [tint, alphaScale](uint32_t texel) {
        const Color t = Unpack(texel);
        return Color(tint.r * t.r, tint.g * t.g, tint.b * t.b, tint.a * t.a * alphaScale);
    };
    // The colour of each row pair's block, made once for the draw.
    auto pairColours = std::make_shared<std::vector<Color>>();
    pairColours->reserve(runs->pairs().size());
    for (const engine::TexelBlocks::Block& block : runs->pairs()) pairColours->push_back(colourOf(block.texel));
    return [runs, pairColours, colourOf, fw, fh](const engine::SpanRunInput& in, std::vector<engine::ConstantPart>& parts) {
        const float v = in.uv.y, u0 = in.uv.x, du = in.uvStep.x;
        if (in.uvStep.y != 0.0f || in.count <= 0 || !std::isfinite(v) || !std::isfinite(u0) || !std::isfinite(du)) return;
        const double n = in.count, uEnd = static_cast<double>(u0) + static_cast<double>(du) * (n - 1.0);
        const double uMax = std::max(std::fabs(static_cast<double>(u0)), std::fabs(uEnd));
        // Far coordinates are first brought near by the sampler.
        if (!(uMax < engine::TextureSampler::kNear * 0.5) || !(std::fabs(v) < engine::TextureSampler::kNear)) return;
        // The row's texel rows and weight, as the sampler finds them.
        const float fy = v * fh - 0.5f;
        int iy = static_cast<int>(fy);
        iy -= fy < static_cast<float>(iy) ? 1 : 0;
        const uint32_t wy = static_cast<uint32_t>((fy - static_cast<float>(iy)) * 256.0f + 0.5f);
        thread_local std::vector<engine::TexelBlocks::Block> scratch;
        const auto [blocksBegin, blocksEnd] = runs->Blocks(iy, wy, scratch);
        if (blocksBegin == blocksEnd) return;
        // Pixel i reads columns floor(fx) and floor(fx) + 1, fx = u * w - 0.5 within `margin` of
        // a + b i (each addition and the scaling round by at most half a unit in the last place).
        const double w = fw, a = static_cast<double>(u0) * w - 0.5, b = static_cast<double>(du) * w;
        const double margin = 1e-3 + (n + 4.0) * uMax * w * 0x1p-22 + 0x1p-20;
        // Rows with the same u at their first pixel, the same step and count (a rectangle's) read
        // the same columns: from the second such row on, where each column's reads begin is
        // looked up instead of searched for (the same pixels, found by the same comparisons).
        thread_local ColumnStarts starts;
        if (b > 0.0 && starts.Matches(static_cast<int>(fw), u0, du, in.count)) {
            if (!starts.ready) starts.Fill(a, b, margin, in.count, static_cast<int>(fw));
            parts.reserve(parts.size() + static_cast<size_t>(blocksEnd - blocksBegin));
            const engine::TexelBlocks::Block* pairs = runs->pairs().data();
            const bool kept = blocksBegin >= pairs && blocksBegin < pairs + runs->pairs().size();
            const Color* colours = kept ? pairColours->data() + (blocksBegin - pairs) : nullptr;
            for (const engine::TexelBlocks::Block* at = blocksBegin; at != blocksEnd; ++at) {
                const int from = starts.Reached(at->first, true), to = starts.Reached(at->last + 1, false) - 1;
                if (from > to || !(at->last + 1.0 - margin > at->first + margin)) continue;
                parts.push_back(engine::ConstantPart{from, to - from + 1, kept ? colours[at - blocksBegin] : colourOf(at->texel)});
            }
            return;
        }
        starts.Remember(static_cast<int>(fw), u0, du, in.count);
        const size_t start = parts.size();
        const int last = in.count - 1;
        // The pixel where a + b i first reaches `edge` (b > 0), found from the reciprocal and
        // checked against the inequality itself.
        const double rb = b != 0.0 ? 1.0 / b : 0.0;
        auto inside = [&](int i, double low, double high) {
            const double at = a + b * static_cast<double>(i);
            return at >= low && at < high;
        };
        for (const engine::TexelBlocks::Block* at = blocksBegin; at != blocksEnd; ++at) {
            const engine::TexelBlocks::Block& block = *at;
            // a + b i within [first + margin, last + 1 - margin).
            const double low = block.first + margin, high = block.last + 1.0 - margin;
            if (!(high > low)) continue;
            int from = 0, to = last;
            if (b != 0.0) {
                // The pixels' ends, a little wide, then moved in to the first and last inside.
                const double e0 = ((b > 0.0 ? low : high) - a) * rb, e1 = ((b > 0.0 ? high : low) - a) * rb;
                if (!(e1 >= -2.0) || !(e0 <= last + 2.0)) continue;
                from = std::max(0, static_cast<int>(std::max(e0, -2.0)) - 1);
                to = std::min(last, static_cast<int>(std::min(e1, last + 2.0)) + 1);
                while (from <= to && !inside(from, low, high)) ++from;
                while (to >= from && !inside(to, low, high)) --to;
            } else if (!(a >= low && a < high)) {
                continue;
            }
            if (to < from) continue;
            parts.push_back(engine::ConstantPart{from, to - from + 1, colourOf(block.texel)});
        }
        if (b < 0.0) std::reverse(parts.begin() + static_cast<std::ptrdiff_t>(start), parts.end());
    };
}

// A dab's colour as a tinted source: its tip read bilinearly times the colour, the alpha times the
// alpha scale; none with a pattern.
std::optional<engine::TintedSource> DabTint(const engine::Material& material, const engine::Texture* source) {
    static const int kColor = Id("_Color");
    static const int kAlphaScale = Id("_AlphaScale");
    if (source == nullptr || PatternReader(material).present()) return std::nullopt;
    return engine::TintedSource{material.GetColor(kColor), Color(1.0f, 1.0f, 1.0f, material.GetFloat(kAlphaScale))};
}

ShaderPass::SpanShader StrokeSpan(const engine::Material& material, const engine::Texture* source) {
    static const int kOpacity = Id("_Opacity");
    const float opacity = material.GetFloat(kOpacity);
    TexelReader read(source);
    PatternReader pattern(material);
    return [=](const PixelSpanInput& in, Color* out) {
        const TexelReader readAt = read;
        const PatternReader patternAt = pattern;
        const float alpha = opacity;
        const bool inside = readAt.RowInside(in.y);
        const float yc = static_cast<float>(in.y) + 0.5f;
        float xc = static_cast<float>(in.x0) + 0.5f;  // exact steps of 1 for any target size
        if (const uint8_t* row = readAt.present() && !patternAt.present() ? readAt.AlignedRun(in, xc, yc) : nullptr) {
            int i = 0;
#if defined(__SSE2__)
            // Unpack's v / 255 and the opacity in four float lanes.
            const __m128 k = _mm_set1_ps(1.0f / 255.0f), opacityLanes = _mm_setr_ps(1.0f, 1.0f, 1.0f, alpha);
            const __m128i zero = _mm_setzero_si128();
            for (; i < in.count; ++i, row += 4) {
                int32_t texel;
                std::memcpy(&texel, row, 4);
                const __m128i bytes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(texel), zero), zero);
                _mm_storeu_ps(&out[i].r, _mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(bytes), k), opacityLanes));
            }
#endif
            for (; i < in.count; ++i, row += 4) {
                Color c = Unpack(Texel(row));
                c.a *= alpha;
                out[i] = c;
            }
            return;
        }
        for (int i = 0; i < in.count; ++i, xc += 1.0f) {
            const int x = in.x0 + i;
            const Color s = readAt.present() ? Unpack(readAt(inside, x, in.y, xc, yc, in.uv[i])) : Color(0, 0, 0, 0);
            Color c = patternAt.present() ? patternAt(x, in.y, s) : s;
            c.a *= alpha;
            out[i] = c;
        }
    };
}

ShaderPass::SpanShader CopySpan(const engine::Material&, const engine::Texture* source) {
    TexelReader read(source);
    return [=](const PixelSpanInput& in, Color* out) {
        const TexelReader readAt = read;
        const bool inside = readAt.RowInside(in.y);
        const float yc = static_cast<float>(in.y) + 0.5f;
        float xc = static_cast<float>(in.x0) + 0.5f;
        if (const uint8_t* row = readAt.present() ? readAt.AlignedRun(in, xc, yc) : nullptr) {
            for (int i = 0; i < in.count; ++i, row += 4) out[i] = Unpack(Texel(row));
            return;
        }
        for (int i = 0; i < in.count; ++i, xc += 1.0f)
            out[i] = readAt.present() ? Unpack(readAt(inside, in.x0 + i, in.y, xc, yc, in.uv[i])) : Color(0, 0, 0, 0);
    };
}

template <int Pass>
ShaderPass::SpanShader GlitterSpan(const engine::Material& material, const engine::Texture* source) {
    static const int kMask = Id("_Mask");
    const std::shared_ptr<engine::Texture> maskTexture = material.GetTexture(kMask);
    TexelReader read(source), mask(maskTexture.get());
    return [=](const PixelSpanInput& in, Color* out) {
        (void)maskTexture;  // held for the draw
        const auto& alpha = AlphaOf();
        const TexelReader readAt = read, maskAt = mask;
        const bool readInside = readAt.RowInside(in.y), maskInside = maskAt.RowInside(in.y);
        const float yc = static_cast<float>(in.y) + 0.5f;
        float xc = static_cast<float>(in.x0) + 0.5f;
        const uint8_t* sourceRow = readAt.present() ? readAt.AlignedRun(in, xc, yc) : nullptr;
        const uint8_t* maskRow = sourceRow && maskAt.present() ? maskAt.AlignedRun(in, xc, yc) : nullptr;
        if (maskRow) {
            for (int i = 0; i < in.count; ++i) {
                const float m = alpha[sourceRow[i * 4 + 3]], a = alpha[maskRow[i * 4 + 3]];
                float v = 0.0f;
                if constexpr (Pass == 0) v = m * (1.0f - a);
                else if constexpr (Pass == 1) v = std::max(m, a);
                else v = std::min(m, a);
                out[i] = Color(1.0f, 1.0f, 1.0f, v);
            }
            return;
        }
        for (int i = 0; i < in.count; ++i, xc += 1.0f) {
            const int x = in.x0 + i;
            const float m = readAt.present() ? alpha[readAt(readInside, x, in.y, xc, yc, in.uv[i]) >> 24] : 0.0f;
            const float a = maskAt.present() ? alpha[maskAt(maskInside, x, in.y, xc, yc, in.uv[i]) >> 24] : 0.0f;
            float v = 0.0f;
            if constexpr (Pass == 0) v = m * (1.0f - a);
            else if constexpr (Pass == 1) v = std::max(m, a);
            else v = std::min(m, a);
            out[i] = Color(1.0f, 1.0f, 1.0f, v);
        }
    };
}

ShaderPass Pass(ShaderPass::PixelFunction pixel, ShaderPass::SpanSetup span, PassBlend blend, DepthTest test,
                ShaderPass::ConstantSetup constant = nullptr, ShaderPass::TintSetup tint = nullptr) {
    ShaderPass pass;
    pass.pixel = std::move(pixel);
    pass.spanSetup = std::move(span);
    pass.constantSetup = std::move(constant);
    pass.tintSetup = std::move(tint);
    pass.spanReadsColor = false;  // the painting shaders take no vertex colour
    // A dab's square is drawn as one rectangle where its tip has constant parts.
    pass.rectangleQuads = static_cast<bool>(pass.constantSetup);
    pass.blend = blend;
    pass.depthTest = test;
    return pass;
}

std::vector<Shader::Property> DabProperties() {
    return {Shader::MakeProperty("_Color", ShaderPropertyType::Color, engine::Vector4(1, 1, 1, 1)),
            Shader::MakeProperty("_MainTex", ShaderPropertyType::Texture, engine::Vector4(), "white"),
            Shader::MakeProperty("_PatternTex", ShaderPropertyType::Texture),
            Shader::MakeProperty("_ExtraTex", ShaderPropertyType::Texture),
            Shader::MakeProperty("_AlphaScale", ShaderPropertyType::Float, engine::Vector4(1, 0, 0, 0))};
}

std::vector<Shader::Property> StrokeProperties() {
    return {Shader::MakeProperty("_MainTex", ShaderPropertyType::Texture),
            Shader::MakeProperty("_PatternTex", ShaderPropertyType::Texture),
            Shader::MakeProperty("_Opacity", ShaderPropertyType::Float, engine::Vector4(1, 0, 0, 0))};
}

bool RegisterAll() {
    bool ok = true;
    auto add = [&ok](const char* name, std::vector<Shader::Property> properties, std::vector<ShaderPass> passes) {
        ok = Shader::Register({name, std::move(properties), std::move(passes)}) && ok;
    };
    add(BrushShaders::kDab, DabProperties(), {Pass(DabPixel, DabSpan, PassBlend::SourceOver, DepthTest::LessEqual, DabParts, DabTint)});
    add(BrushShaders::kDabErase, DabProperties(),
        {Pass(DabPixel, DabSpan, PassBlend::DestinationOut, DepthTest::LessEqual, DabParts, DabTint)});
    add(BrushShaders::kStrokeDab, DabProperties(), {Pass(DabPixel, DabSpan, PassBlend::MaxAlpha, DepthTest::LessEqual, DabParts, DabTint)});
    add(BrushShaders::kStroke, StrokeProperties(), {Pass(StrokePixel, StrokeSpan, PassBlend::SourceOver, DepthTest::Always)});
    add(BrushShaders::kStrokeErase, StrokeProperties(), {Pass(StrokePixel, StrokeSpan, PassBlend::DestinationOut, DepthTest::Always)});
    ShaderPass copy = Pass(CopyPixel, CopySpan, PassBlend::Replace, DepthTest::Always);
    copy.copiesSource = true;
    add(BrushShaders::kBlit, {Shader::MakeProperty("_MainTex", ShaderPropertyType::Texture)}, {copy});
    add(BrushShaders::kGlitterMask,
        {Shader::MakeProperty("_MainTex", ShaderPropertyType::Texture), Shader::MakeProperty("_Mask", ShaderPropertyType::Texture)},
        {Pass(GlitterPixel<0>, GlitterSpan<0>, PassBlend::Replace, DepthTest::Always),
         Pass(GlitterPixel<1>, GlitterSpan<1>, PassBlend::Replace, DepthTest::Always),
         Pass(GlitterPixel<2>, GlitterSpan<2>, PassBlend::Replace, DepthTest::Always)});
    return ok;
}

const bool kRegistered = RegisterAll();

}  // namespace

bool BrushShaders::Registered() { return kRegistered; }
