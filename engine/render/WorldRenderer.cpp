#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureSampler.h"

namespace engine {
namespace {

// Per-camera buffers, kept between frames.
struct WorldBuffers : Service {
    std::vector<float> depth;
    std::vector<uint8_t> stencil;
};

inline uint32_t Load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void Store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

struct Rgba {
    float r, g, b, a;
};

inline Rgba Unpack(uint32_t v) {
    constexpr float k = 1.0f / 255.0f;
    return {static_cast<float>(v & 0xFF) * k, static_cast<float>((v >> 8) & 0xFF) * k,
            static_cast<float>((v >> 16) & 0xFF) * k, static_cast<float>(v >> 24) * k};
}
inline uint32_t Pack(const Rgba& c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

// A material's values as drawing reads them, with the renderer's block over them.
struct Shading {
    TextureSampler main, overlay, bottomUp;
    Vector2 scale = Vector2(1, 1), offset;
    Rgba color{1, 1, 1, 1};
    Shader::Blend blend = Shader::Blend::Opaque;
    bool lit = false;
    Rgba emission{0, 0, 0, 0};
    Rgba rimColor{0, 0, 0, 0};
    float rimStrength = 0, rimPower = 1, rimMin = 0, rimMax = 1, emissionPower = 0;
    Vector2 overlayScale = Vector2(1, 1);
    float overlayFade = 1;
    float bottomUpFade = 0;
    int queue = 2000;
};

Shading Resolve(const Material* m, const MaterialPropertyBlock& block) {
    Shading s;
    if (!m) return s;
    auto vec = [&](const char* name) {
        int id = Shader::PropertyToID(name);
        return block.HasValue(id) ? block.values().at(id) : m->GetVector(id);
    };
    auto rgba = [&](const char* name) {
        Vector4 v = vec(name);
        return Rgba{v.x, v.y, v.z, v.w};
    };
    // The block's and material's textures outlive the drawing of one renderer.
    auto tex = [&](const char* name) {
        int id = Shader::PropertyToID(name);
        const Texture* t = block.HasTexture(id) ? block.textures().at(id).get() : m->GetTexture(id).get();
        return t ? TextureSampler(*t) : TextureSampler();
    };
    const Shader* shader = m->shader();
    s.main = tex("_MainTex");
    s.scale = m->GetTextureScale("_MainTex");
    s.offset = m->GetTextureOffset("_MainTex");
    s.color = rgba("_Color");
    if (!shader) return s;  // unknown shader: texture times colour
    s.blend = shader->blend();
    s.lit = shader->lit();
    s.queue = shader->renderQueue();
    const int tint = Shader::PropertyToID("_TintColor");
    if (shader->FindProperty(tint)) {
        Rgba t = rgba("_TintColor");
        s.color = {2 * t.r, 2 * t.g, 2 * t.b, 2 * t.a};
    }
    if (shader->FindProperty(Shader::PropertyToID("_EmisColor"))) s.emission = rgba("_EmisColor");
    if (s.lit) {
        s.rimColor = rgba("_RimColor");
        s.rimStrength = vec("_RimStrength").x;
        s.rimPower = vec("_RimPower").x;
        s.rimMin = vec("_RimMin").x;
        s.rimMax = vec("_RimMax").x;
        s.emissionPower = vec("_EmissionPower").x;
        s.overlay = tex("_OverlayTex");
        s.overlayScale = m->GetTextureScale("_OverlayTex");
        s.overlayFade = vec("_OverlayFade").x;
        s.bottomUp = tex("_BottomUpTex");
        s.bottomUpFade = vec("_BottomUpTexFade").x;
    }
    return s;
}

// One vertex after the vertex stage: clip position, attributes.
struct Vert {
    Vector4 clip;
    float u, v;
    Rgba color;  // vertex colour
    Rgba light;  // multiplies the surface (lit shaders)
    Rgba add;    // added to it (rim, emission)
};

Vert Lerp(const Vert& a, const Vert& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    auto lc = [&](const Rgba& x, const Rgba& y) { return Rgba{l(x.r, y.r), l(x.g, y.g), l(x.b, y.b), l(x.a, y.a)}; };
    return Vert{Vector4(l(a.clip.x, b.clip.x), l(a.clip.y, b.clip.y), l(a.clip.z, b.clip.z), l(a.clip.w, b.clip.w)),
                l(a.u, b.u), l(a.v, b.v), lc(a.color, b.color), lc(a.light, b.light), lc(a.add, b.add)};
}

struct Raster {
    RenderTarget& target;
    uint8_t* pixels;
    int width;
    Rect viewport;
    float* depth;  // null: no depth test (2D)
};

// Corner positions are kept within this many pixels of the origin, so that edge functions in
// 1/256 pixel (products of two differences) stay inside 64 bits.
constexpr float kMaxCoordinate = 4194304.0f;  // 2^22

// One triangle ready to draw: exact edges in 1/256 pixel, so two triangles that share an edge
// test it alike and a pixel centre on it belongs to one of them only; its corners counter-
// clockwise (y up) and their barycentric weights as planes over the block of pixels that can
// hold it (at its lower left pixel, and their growth a pixel right and a pixel up).
struct Setup {
    int x0, x1, y0, y1;  // the block, inside the clip
    int64_t X[3], Y[3];
    int64_t stepX[3];  // growth of each edge function a pixel right
    int64_t stepY[3];  // and a pixel up
    int64_t start[3];  // each edge function at the centre of pixel (x0, y0)
    int64_t least[3];  // the smallest value an edge lets in: 0 on an edge it owns, else 1
    const Vert* corner[3];
    float z[3], iw[3];
    float b[3], bx[3], by[3];
};

inline int64_t EdgeAt(const Setup& t, int a, int b, int64_t px, int64_t py) {
    return (t.X[b] - t.X[a]) * (py - t.Y[a]) - (t.Y[b] - t.Y[a]) * (px - t.X[a]);
}

// A whole number kept as q d + r (0 <= r < d) while it grows by a fixed amount a row: its floor
// and ceiling over d without a division per row.
struct Quotient {
    int64_t q = 0, r = 0, d = 1, stepQ = 0, stepR = 0;
    Quotient() = default;
    Quotient(int64_t value, int64_t step, int64_t divisor) : d(divisor) {
        Split(value, q, r);
        Split(step, stepQ, stepR);
    }
    void Split(int64_t v, int64_t& quotient, int64_t& rest) const {
        constexpr int64_t kExact = int64_t{1} << 50;  // doubles hold these exactly, and their quotient to within one
        if (v > -kExact && v < kExact && d < kExact) {
            quotient = static_cast<int64_t>(std::floor(static_cast<double>(v) / static_cast<double>(d)));
            rest = v - quotient * d;
        } else {
            quotient = v / d;
            rest = v % d;
        }
        if (rest < 0) rest += d, --quotient;
        if (rest >= d) rest -= d, ++quotient;
    }
    int64_t Floor() const { return q; }
    int64_t Ceil() const { return q + (r != 0); }
    void Next() {
        q += stepQ;
        r += stepR;
        const bool carry = r >= d;
        r -= carry ? d : 0;
        q += carry;
    }
};

// False when the triangle covers no pixel centre of the clip (or is degenerate or far off).
bool Prepare(const Raster& r, const Vert* const* v, Setup& t) {
    float sx[3], sy[3], sz[3], iw[3];
    for (int i = 0; i < 3; ++i) {
        const float w = v[i]->clip.w;
        if (!(std::fabs(w) > 1e-8f)) return false;
        iw[i] = 1.0f / w;
        sx[i] = r.viewport.x + (v[i]->clip.x * iw[i] + 1.0f) * 0.5f * r.viewport.width;
        sy[i] = r.viewport.y + (v[i]->clip.y * iw[i] + 1.0f) * 0.5f * r.viewport.height;
        sz[i] = v[i]->clip.z * iw[i];
        if (!(std::fabs(sx[i]) < kMaxCoordinate && std::fabs(sy[i]) < kMaxCoordinate)) return false;  // far off: skip
    }
    auto fix = [](float c) { return static_cast<int64_t>(std::llround(static_cast<double>(c) * 256.0)); };
    int order[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) t.X[i] = fix(sx[i]), t.Y[i] = fix(sy[i]);
    int64_t area2 = EdgeAt(t, 0, 1, t.X[2], t.Y[2]);
    // Counter-clockwise either way round, so the edge tests read the same.
    if (area2 < 0) {
        std::swap(order[1], order[2]);
        std::swap(t.X[1], t.X[2]);
        std::swap(t.Y[1], t.Y[2]);
        area2 = -area2;
    }
    if (area2 == 0) return false;
    const RenderTarget::Clip& clip = r.target.clip();
    // Pixels whose centres (x * 256 + 128) lie within the triangle's extent.
    auto first = [](int64_t lo) { return static_cast<int>((lo - 128 + 255) >> 8); };
    auto last = [](int64_t hi) { return static_cast<int>((hi - 128) >> 8); };
    t.x0 = std::max(clip.x0, first(std::min({t.X[0], t.X[1], t.X[2]})));
    t.x1 = std::min(clip.x1 - 1, last(std::max({t.X[0], t.X[1], t.X[2]})));
    t.y0 = std::max(clip.y0, first(std::min({t.Y[0], t.Y[1], t.Y[2]})));
    t.y1 = std::min(clip.y1 - 1, last(std::max({t.Y[0], t.Y[1], t.Y[2]})));
    if (t.x1 < t.x0 || t.y1 < t.y0) return false;
    // A centre exactly on an edge belongs to the triangle whose edge goes down there, or left
    // along a horizontal edge. Edge i runs between the other two corners; its weight belongs to
    // corner i.
    const int64_t px0 = static_cast<int64_t>(t.x0) * 256 + 128, py0 = static_cast<int64_t>(t.y0) * 256 + 128;
    const int ends[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    const float invArea = 1.0f / static_cast<float>(area2);
    for (int i = 0; i < 3; ++i) {
        const int a = ends[i][0], b = ends[i][1];
        const int64_t ey = t.Y[b] - t.Y[a], ex = t.X[b] - t.X[a];
        t.stepX[i] = -ey * 256;
        t.stepY[i] = ex * 256;
        t.start[i] = EdgeAt(t, a, b, px0, py0);
        t.least[i] = (ey < 0 || (ey == 0 && ex < 0)) ? 0 : 1;
        t.corner[i] = v[order[i]];
        t.z[i] = sz[order[i]];
        t.iw[i] = iw[order[i]];
        t.b[i] = static_cast<float>(t.start[i]) * invArea;
        t.bx[i] = static_cast<float>(t.stepX[i]) * invArea;
        t.by[i] = static_cast<float>(t.stepY[i]) * invArea;
    }
    return true;
}

// Calls span(y, xs, xe) for every row that holds pixels of the triangle, xs to xe inclusive.
// Each edge is walked up the rows: where it lets pixels in moves by a fixed fraction of a
// column a row, kept exact as a whole part and a remainder.
template <class F>
void ForEachSpan(const Setup& t, F&& span) {
    // Edge i lets column k (from x0) of row j (from y0) in when start + j stepY + k stepX >=
    // least: k >= (least - start - j stepY) / stepX for stepX > 0, k <= (start + j stepY - least)
    // / -stepX for stepX < 0; a horizontal edge lets the whole row in or none of it.
    Quotient lower[3], upper[3];
    int lowers = 0, uppers = 0;
    int64_t flat[3], flatStep[3];
    int flats = 0;
    for (int i = 0; i < 3; ++i) {
        if (t.stepX[i] > 0)
            lower[lowers++] = Quotient(t.least[i] - t.start[i], -t.stepY[i], t.stepX[i]);
        else if (t.stepX[i] < 0)
            upper[uppers++] = Quotient(t.start[i] - t.least[i], t.stepY[i], -t.stepX[i]);
        else
            flat[flats] = t.start[i] - t.least[i], flatStep[flats++] = t.stepY[i];
    }
    const int64_t width = t.x1 - t.x0;
    for (int y = t.y0; y <= t.y1; ++y) {
        int64_t from = 0, to = width;
        for (int i = 0; i < lowers; ++i) from = std::max(from, lower[i].Ceil()), lower[i].Next();
        for (int i = 0; i < uppers; ++i) to = std::min(to, upper[i].Floor()), upper[i].Next();
        for (int i = 0; i < flats; ++i) {
            if (flat[i] < 0) to = -1;
            flat[i] += flatStep[i];
        }
        if (from <= to) span(y, t.x0 + static_cast<int>(from), t.x0 + static_cast<int>(to));
    }
}

// A value that runs linearly over the screen: at the block's lower left pixel, and its growth a
// pixel right and a pixel up.
struct Plane {
    float at = 0, dx = 0, dy = 0;
    Plane() = default;
    Plane(const Setup& t, float a0, float a1, float a2)
        : at(t.b[0] * a0 + t.b[1] * a1 + t.b[2] * a2),
          dx(t.bx[0] * a0 + t.bx[1] * a1 + t.bx[2] * a2),
          dy(t.by[0] * a0 + t.by[1] * a1 + t.by[2] * a2) {}
};

inline uint32_t ToByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// The pixels of one triangle, shaded for what its shader and vertices use. Depth runs linearly
// over the screen; every attribute is perspective-correct (its value over w runs linearly, and
// so does 1/w). `Direct`: opaque with no overlay, so a pixel is texel x factor + offset per
// channel, in bytes.
template <bool Lit, bool Colored, bool Direct>
uint64_t Shade(const Raster& r, const Setup& t, const Shading& s, bool writeDepth) {
    // Attributes: u, v, then the vertex colour, then light and added light (each over w).
    enum { U, V, C = 2, L = Colored ? C + 4 : C, A = L + 3, N = Lit ? A + 3 : L };
    float corner[3][N > 0 ? N : 1];
    for (int i = 0; i < 3; ++i) {
        const Vert& p = *t.corner[i];
        const float w = t.iw[i];
        float* a = corner[i];
        a[U] = p.u * w, a[V] = p.v * w;
        Rgba factor = Colored ? p.color : Rgba{1, 1, 1, 1};
        if constexpr (Colored && !Direct) {
            a[C] = p.color.r * w, a[C + 1] = p.color.g * w, a[C + 2] = p.color.b * w, a[C + 3] = p.color.a * w;
        }
        if constexpr (Lit) {
            if constexpr (Direct) {
                // The colours fold into the light: texel x colour x light + (added + emission).
                a[L] = factor.r * s.color.r * p.light.r * w, a[L + 1] = factor.g * s.color.g * p.light.g * w;
                a[L + 2] = factor.b * s.color.b * p.light.b * w;
            } else {
                a[L] = p.light.r * w, a[L + 1] = p.light.g * w, a[L + 2] = p.light.b * w;
            }
            a[A] = p.add.r * w, a[A + 1] = p.add.g * w, a[A + 2] = p.add.b * w;
        } else if constexpr (Direct && Colored) {
            a[C] = p.color.r * s.color.r * w, a[C + 1] = p.color.g * s.color.g * w, a[C + 2] = p.color.b * s.color.b * w;
        }
    }
    Plane plane[N > 0 ? N : 1];
    for (int k = 0; k < N; ++k) plane[k] = Plane(t, corner[0][k], corner[1][k], corner[2][k]);
    const Plane zp(t, t.z[0], t.z[1], t.z[2]), wp(t, t.iw[0], t.iw[1], t.iw[2]);
    const bool textured = s.main.valid();
    // Coordinates between the corners' (perspective-correct weights are never negative inside).
    bool near = textured;
    for (int i = 0; i < 3 && near; ++i) {
        const float cu = t.corner[i]->u * s.scale.x + s.offset.x, cv = t.corner[i]->v * s.scale.y + s.offset.y;
        near = std::fabs(cu) < TextureSampler::kNear && std::fabs(cv) < TextureSampler::kNear;
    }
    // Direct shading: constant factors and offsets in bytes.
    const float k255 = 255.0f;
    const float constFactor[3] = {s.color.r, s.color.g, s.color.b};
    const float emission[3] = {s.emission.r * k255, s.emission.g * k255, s.emission.b * k255};

    uint64_t written = 0;
    float row[N > 0 ? N : 1];
    ForEachSpan(t, [&](int y, int xs, int xe) {
        const float j = static_cast<float>(y - t.y0);
        for (int k = 0; k < N; ++k) row[k] = plane[k].at + j * plane[k].dy;
        const float zRow = zp.at + j * zp.dy, wRow = wp.at + j * wp.dy;
        const size_t rowIndex = static_cast<size_t>(y) * r.width;
        for (int x = xs; x <= xe; ++x) {
            // From the block's corner, not summed step by step: no drift along long rows.
            const float i = static_cast<float>(x - t.x0);
            const float z = zRow + i * zp.dx;
            const size_t index = rowIndex + x;
            if (z < -1.0f || z > 1.0f || (r.depth && z >= r.depth[index])) continue;
            const float qw = wRow + i * wp.dx;
            if (!(qw != 0.0f)) continue;
            const float inv = 1.0f / qw;
            auto attr = [&](int k) { return (row[k] + i * plane[k].dx) * inv; };
            const float u = attr(U), vv = attr(V);
            const float su = u * s.scale.x + s.offset.x, sv = vv * s.scale.y + s.offset.y;
            const uint32_t texel = near ? s.main.SampleNear(su, sv) : textured ? s.main.Sample(su, sv) : 0xFFFFFFFFu;
            uint8_t* dst = r.pixels + index * 4;
            if constexpr (Direct) {
                const float tr = static_cast<float>(texel & 0xFF), tg = static_cast<float>((texel >> 8) & 0xFF),
                            tb = static_cast<float>((texel >> 16) & 0xFF);
                float fr, fg, fb, er = emission[0], eg = emission[1], eb = emission[2];
                if constexpr (Lit) {
                    fr = attr(L), fg = attr(L + 1), fb = attr(L + 2);
                    er += attr(A) * k255, eg += attr(A + 1) * k255, eb += attr(A + 2) * k255;
                } else if constexpr (Colored) {
                    fr = attr(C), fg = attr(C + 1), fb = attr(C + 2);
                } else {
                    fr = constFactor[0], fg = constFactor[1], fb = constFactor[2];
                }
                Store(dst, ToByte(tr * fr + er) | (ToByte(tg * fg + eg) << 8) | (ToByte(tb * fb + eb) << 16) | 0xFF000000u);
            } else {
                Rgba c = textured ? Unpack(texel) : Rgba{1, 1, 1, 1};
                if constexpr (Colored)
                    c = {c.r * attr(C), c.g * attr(C + 1), c.b * attr(C + 2), c.a * attr(C + 3)};
                c = {c.r * s.color.r, c.g * s.color.g, c.b * s.color.b, c.a * s.color.a};
                if constexpr (Lit) {
                    if (s.overlay.valid() && s.overlayFade < 1.0f) {
                        const Rgba o = Unpack(s.overlay.Sample(u * s.overlayScale.x, vv * s.overlayScale.y));
                        const float f = (1.0f - std::clamp(s.overlayFade, 0.0f, 1.0f)) * o.a;
                        c = {c.r + (o.r - c.r) * f, c.g + (o.g - c.g) * f, c.b + (o.b - c.b) * f, c.a};
                    }
                    if (s.bottomUp.valid() && s.bottomUpFade > 0.0f) {
                        const Rgba o = Unpack(s.bottomUp.Sample(u, vv));
                        const float f = std::clamp(s.bottomUpFade, 0.0f, 1.0f) * o.a;
                        c = {c.r + (o.r - c.r) * f, c.g + (o.g - c.g) * f, c.b + (o.b - c.b) * f, c.a};
                    }
                    c = {c.r * attr(L) + attr(A), c.g * attr(L + 1) + attr(A + 1), c.b * attr(L + 2) + attr(A + 2), c.a};
                }
                c = {c.r + s.emission.r, c.g + s.emission.g, c.b + s.emission.b, c.a};
                if (s.blend == Shader::Blend::Opaque) {
                    c.a = 1.0f;
                    Store(dst, Pack(c));
                } else {
                    const Rgba dc = Unpack(Load(dst));
                    const float alpha = std::clamp(c.a, 0.0f, 1.0f);
                    if (alpha <= 0.0f) continue;
                    if (s.blend == Shader::Blend::Additive) {
                        Store(dst, Pack({dc.r + c.r * alpha, dc.g + c.g * alpha, dc.b + c.b * alpha, dc.a}));
                    } else {
                        const float oa = alpha + dc.a * (1.0f - alpha);
                        auto over = [&](float sc, float dd) {
                            return oa > 0 ? (sc * alpha + dd * dc.a * (1.0f - alpha)) / oa : 0.0f;
                        };
                        Store(dst, Pack({over(c.r, dc.r), over(c.g, dc.g), over(c.b, dc.b), oa}));
                    }
                }
            }
            if (writeDepth && r.depth) r.depth[index] = z;
            ++written;
        }
    });
    return written;
}

#if defined(__SSE2__)
// Direct shading four channels at a time: texel x factor + offset, in bytes, clamped; the
// same arithmetic as the scalar path, lane by lane.
template <bool Lit, bool Colored>
uint64_t ShadeDirect4(const Raster& r, const Setup& t, const Shading& s, bool writeDepth) {
    // Per corner, over w: (z, 1/w, u, v) with z as it is, the factor (r, g, b) and, lit, the
    // added light; each a plane of four lanes.
    float zwuv[3][4], factors[3][4], adds[3][4];
    for (int i = 0; i < 3; ++i) {
        const Vert& p = *t.corner[i];
        const float w = t.iw[i];
        Rgba f{s.color.r, s.color.g, s.color.b, 0};
        if constexpr (Colored) f = {f.r * p.color.r, f.g * p.color.g, f.b * p.color.b, 0};
        if constexpr (Lit) f = {f.r * p.light.r, f.g * p.light.g, f.b * p.light.b, 0};
        const float a[4] = {t.z[i], w, p.u * w, p.v * w}, b[4] = {f.r * w, f.g * w, f.b * w, 0},
                    c[4] = {p.add.r * w, p.add.g * w, p.add.b * w, 0};
        std::memcpy(zwuv[i], a, sizeof a);
        std::memcpy(factors[i], b, sizeof b);
        std::memcpy(adds[i], c, sizeof c);
    }
    auto plane = [&](const float (&a)[3][4], __m128& at, __m128& dx, __m128& dy) {
        const __m128 a0 = _mm_loadu_ps(a[0]), a1 = _mm_loadu_ps(a[1]), a2 = _mm_loadu_ps(a[2]);
        auto dot = [&](const float* b) {
            return _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(b[0]), a0), _mm_mul_ps(_mm_set1_ps(b[1]), a1)),
                              _mm_mul_ps(_mm_set1_ps(b[2]), a2));
        };
        at = dot(t.b), dx = dot(t.bx), dy = dot(t.by);
    };
    __m128 pAt, pDx, pDy, fAt, fDx, fDy, aAt, aDx, aDy;
    plane(zwuv, pAt, pDx, pDy);
    plane(factors, fAt, fDx, fDy);
    plane(adds, aAt, aDx, aDy);
    const __m128 emission = _mm_setr_ps(s.emission.r * 255.0f, s.emission.g * 255.0f, s.emission.b * 255.0f, 0.0f);
    const __m128 k255 = _mm_set1_ps(255.0f), zero4 = _mm_setzero_ps(), half = _mm_set1_ps(0.5f);
    const __m128i zero = _mm_setzero_si128();
    const TextureSampler& tex = s.main;
    const bool textured = tex.valid();
    bool near = textured;
    for (int i = 0; i < 3 && near; ++i) {
        const float cu = t.corner[i]->u * s.scale.x + s.offset.x, cv = t.corner[i]->v * s.scale.y + s.offset.y;
        near = std::fabs(cu) < TextureSampler::kNear && std::fabs(cv) < TextureSampler::kNear;
    }
    const bool filtered = near && !tex.point();
    const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    const auto* texels = tex.data();
    const size_t stride = static_cast<size_t>(tex.width()) * 4;
    // The texel under (u, v) as four 32-bit lanes, filtered in 16-bit lanes as Lerp does.
    auto fetch = [&](float su, float sv) -> __m128i {
        if (filtered) {
            const float fx = su * tw - 0.5f, fy = sv * th - 0.5f;
            int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
            ix -= fx < static_cast<float>(ix), iy -= fy < static_cast<float>(iy);
            if (ix >= 0 && iy >= 0 && ix + 1 < tex.width() && iy + 1 < tex.height()) {
                const int wx = static_cast<int>((fx - static_cast<float>(ix)) * 256.0f + 0.5f);
                const int wy = static_cast<int>((fy - static_cast<float>(iy)) * 256.0f + 0.5f);
                const uint8_t* p = texels + static_cast<size_t>(iy) * stride + static_cast<size_t>(ix) * 4;
                __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
                __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)), zero);
                const __m128i wxs = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - wx)),
                                                       _mm_set1_epi16(static_cast<short>(wx)));
                top = _mm_mullo_epi16(top, wxs);
                bottom = _mm_mullo_epi16(bottom, wxs);
                top = _mm_srli_epi16(_mm_add_epi16(top, _mm_srli_si128(top, 8)), 8);
                bottom = _mm_srli_epi16(_mm_add_epi16(bottom, _mm_srli_si128(bottom, 8)), 8);
                __m128i both = _mm_unpacklo_epi64(top, bottom);
                const __m128i wys = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - wy)),
                                                       _mm_set1_epi16(static_cast<short>(wy)));
                both = _mm_mullo_epi16(both, wys);
                both = _mm_srli_epi16(_mm_add_epi16(both, _mm_srli_si128(both, 8)), 8);
                return _mm_unpacklo_epi16(both, zero);
            }
        }
        const uint32_t texel = textured ? (near ? tex.SampleNear(su, sv) : tex.Sample(su, sv)) : 0xFFFFFFFFu;
        return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texel)), zero), zero);
    };

    uint64_t written = 0;
    ForEachSpan(t, [&](int y, int xs, int xe) {
        const __m128 j = _mm_set1_ps(static_cast<float>(y - t.y0));
        const __m128 pRow = _mm_add_ps(pAt, _mm_mul_ps(j, pDy));
        const __m128 fRow = _mm_add_ps(fAt, _mm_mul_ps(j, fDy));
        const __m128 aRow = _mm_add_ps(aAt, _mm_mul_ps(j, aDy));
        const size_t rowIndex = static_cast<size_t>(y) * r.width;
        for (int x = xs; x <= xe; ++x) {
            const __m128 i = _mm_set1_ps(static_cast<float>(x - t.x0));
            alignas(16) float zwuvAt[4];
            _mm_store_ps(zwuvAt, _mm_add_ps(pRow, _mm_mul_ps(i, pDx)));
            const float z = zwuvAt[0];
            const size_t index = rowIndex + x;
            if (z < -1.0f || z > 1.0f || (r.depth && z >= r.depth[index])) continue;
            if (!(zwuvAt[1] != 0.0f)) continue;
            const float inv = 1.0f / zwuvAt[1];
            const float u = zwuvAt[2] * inv, vv = zwuvAt[3] * inv;
            const __m128 invs = _mm_set1_ps(inv);
            const __m128 texel = _mm_cvtepi32_ps(fetch(u * s.scale.x + s.offset.x, vv * s.scale.y + s.offset.y));
            const __m128 factor = _mm_mul_ps(_mm_add_ps(fRow, _mm_mul_ps(i, fDx)), invs);
            __m128 offset = emission;
            if constexpr (Lit) offset = _mm_add_ps(offset, _mm_mul_ps(_mm_mul_ps(_mm_add_ps(aRow, _mm_mul_ps(i, aDx)), invs), k255));
            __m128 c = _mm_add_ps(_mm_mul_ps(texel, factor), offset);
            c = _mm_add_ps(_mm_min_ps(_mm_max_ps(c, zero4), k255), half);
            __m128i bytes = _mm_cvttps_epi32(c);
            bytes = _mm_packus_epi16(_mm_packs_epi32(bytes, zero), zero);
            Store(r.pixels + index * 4, static_cast<uint32_t>(_mm_cvtsi128_si32(bytes)) | 0xFF000000u);
            if (writeDepth && r.depth) r.depth[index] = z;
            ++written;
        }
    });
    return written;
}
#endif

// Draws one triangle already in front of the near plane.
void Triangle(const Raster& r, const Vert* const* v, const Shading& s, bool writeDepth, bool colored) {
    Setup t;
    if (!Prepare(r, v, t)) return;
    const bool direct = s.blend == Shader::Blend::Opaque && !(s.lit && (s.overlay.valid() || s.bottomUp.valid()));
    uint64_t written;
#if defined(__SSE2__)
    if (direct) {
        if (s.lit)
            written = colored ? ShadeDirect4<true, true>(r, t, s, writeDepth) : ShadeDirect4<true, false>(r, t, s, writeDepth);
        else
            written = colored ? ShadeDirect4<false, true>(r, t, s, writeDepth) : ShadeDirect4<false, false>(r, t, s, writeDepth);
        r.target.AddPixelsWritten(written);
        return;
    }
#endif
    if (s.lit) {
        if (direct)
            written = colored ? Shade<true, true, true>(r, t, s, writeDepth) : Shade<true, false, true>(r, t, s, writeDepth);
        else
            written = colored ? Shade<true, true, false>(r, t, s, writeDepth) : Shade<true, false, false>(r, t, s, writeDepth);
    } else {
        if (direct)
            written = colored ? Shade<false, true, true>(r, t, s, writeDepth) : Shade<false, false, true>(r, t, s, writeDepth);
        else
            written = colored ? Shade<false, true, false>(r, t, s, writeDepth) : Shade<false, false, false>(r, t, s, writeDepth);
    }
    r.target.AddPixelsWritten(written);
}

// Clips against the near plane (z >= -w) and draws.
void ClipAndDraw(const Raster& r, const Vert& a, const Vert& b, const Vert& c, const Shading& s, bool writeDepth,
                 bool colored) {
    const Vert* in[3] = {&a, &b, &c};
    const float d[3] = {a.clip.z + a.clip.w, b.clip.z + b.clip.w, c.clip.z + c.clip.w};
    if (d[0] >= 0 && d[1] >= 0 && d[2] >= 0) {
        Triangle(r, in, s, writeDepth, colored);
        return;
    }
    Vert poly[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const int k = (i + 1) % 3;
        if (d[i] >= 0) poly[n++] = *in[i];
        if ((d[i] >= 0) != (d[k] >= 0) && n < 4) poly[n++] = Lerp(*in[i], *in[k], d[i] / (d[i] - d[k]));
    }
    for (int i = 1; i + 1 < n; ++i) {
        const Vert* tri[3] = {&poly[0], &poly[i], &poly[i + 1]};
        Triangle(r, tri, s, writeDepth, colored);
    }
}

struct MeshItem {
    const Renderer* renderer;
    const Mesh* mesh;
    Matrix4x4 world;
    float distance;
    int queue;
    size_t index;
};

void DrawMesh(const Raster& r, Camera& camera, const MeshItem& item, bool transparentPass) {
    const Mesh& mesh = *item.mesh;
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    const Matrix4x4 mvp = camera.projectionMatrix() * camera.worldToCameraMatrix() * item.world;
    const Vector3 eye = camera.transform()->position();
    const auto& materials = item.renderer->sharedMaterials();
    const std::vector<Light*> lights = Light::allEnabled();
    const int layer = item.renderer->gameObject()->layer();
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const Material* material =
            materials.empty() ? nullptr : materials[std::min(static_cast<size_t>(sub), materials.size() - 1)].get();
        const Shading s = Resolve(material, item.renderer->propertyBlock());
        if ((s.blend != Shader::Blend::Opaque) != transparentPass) continue;
        const auto& tris = mesh.GetTriangles(sub);
        std::vector<Vert> out(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vector3& p = vertices[i];
            Vert& o = out[i];
            o.clip = mvp * Vector4(p.x, p.y, p.z, 1.0f);
            o.u = i < uvs.size() ? uvs[i].x : 0.0f;
            o.v = i < uvs.size() ? uvs[i].y : 0.0f;
            o.color = i < colors.size() ? Rgba{colors[i].r, colors[i].g, colors[i].b, colors[i].a} : Rgba{1, 1, 1, 1};
            o.light = {1, 1, 1, 1};
            o.add = {0, 0, 0, 0};
            if (!s.lit) continue;
            const Vector3 world = item.world.MultiplyPoint3x4(p);
            Vector3 n = i < normals.size() ? item.world.MultiplyVector(normals[i]).Normalized() : Vector3(0, 0, -1);
            Color light = RenderSettings::AmbientFor(n);
            for (const Light* l : lights) {
                if (!l->isActiveAndEnabled() || !(static_cast<unsigned>(l->cullingMask()) & (1u << layer))) continue;
                Vector3 dir;
                float attenuation = 1.0f;
                if (l->type() == LightType::Directional) {
                    dir = -l->transform()->forward();
                } else {
                    Vector3 to = l->transform()->position() - world;
                    const float d = to.Magnitude();
                    if (d >= l->range() || d <= 0.0f) continue;
                    dir = to / d;
                    attenuation = (1.0f - d / l->range()) * (1.0f - d / l->range());
                }
                const float ndl = std::max(0.0f, Vector3::Dot(n, dir)) * attenuation * l->intensity();
                light = Color(light.r + l->color().r * ndl, light.g + l->color().g * ndl, light.b + l->color().b * ndl, 1);
            }
            o.light = {light.r, light.g, light.b, 1};
            // Rim light toward the silhouette, raised by the emission power.
            const Vector3 view = (eye - world).Normalized();
            float rim = std::pow(std::clamp(1.0f - std::fabs(Vector3::Dot(n, view)), 0.0f, 1.0f), std::max(s.rimPower, 0.01f));
            const float span = s.rimMax - s.rimMin;
            rim = span > 0 ? std::clamp((rim - s.rimMin) / span, 0.0f, 1.0f) : (rim >= s.rimMin ? 1.0f : 0.0f);
            const float k = rim * s.rimStrength * (1.0f + s.emissionPower);
            o.add = {s.rimColor.r * k, s.rimColor.g * k, s.rimColor.b * k, 0};
        }
        // Opaque: the triangles facing the camera first, so that most of the back ones behind
        // them fail the depth test unshaded (the picture is the same either way). Transparent:
        // in the mesh's own order.
        auto facesCamera = [&](const Vert& a, const Vert& b, const Vert& c) {
            // The sign of det(x, y, w) is the sign of the screen area when all of w are positive;
            // clockwise on the screen (y up) is the front, as meshes wind their faces.
            if (!(a.clip.w > 0 && b.clip.w > 0 && c.clip.w > 0)) return true;
            const double det = static_cast<double>(a.clip.x) * (b.clip.y * c.clip.w - c.clip.y * b.clip.w) -
                               static_cast<double>(a.clip.y) * (b.clip.x * c.clip.w - c.clip.x * b.clip.w) +
                               static_cast<double>(a.clip.w) * (b.clip.x * c.clip.y - c.clip.x * b.clip.y);
            return det <= 0.0;
        };
        for (int pass = transparentPass ? 1 : 0; pass < 2; ++pass)
            for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                const Vert& a = out[static_cast<size_t>(tris[t])];
                const Vert& b = out[static_cast<size_t>(tris[t + 1])];
                const Vert& c = out[static_cast<size_t>(tris[t + 2])];
                if (!transparentPass && facesCamera(a, b, c) != (pass == 0)) continue;
                ClipAndDraw(r, a, b, c, s, !transparentPass, !colors.empty());
            }
    }
}

// ---- 2D ----

struct Item2D {
    Renderer* renderer;  // null for a pass's geometry
    const WorldGeometry* geometry;
    int layer;
    int order;
    float distance;
    size_t index;
};

// A pass's triangles, projected and drawn in their order, tested against the meshes' depth
// when there is one (never writing it).
void DrawGeometry(Camera& camera, RenderTarget& target, const WorldGeometry& g, float* depth) {
    const auto* renderer = dynamic_cast<const Renderer*>(g.source.Get());
    static const MaterialPropertyBlock kNoBlock;
    Shading s = Resolve(g.material.get(), renderer ? renderer->propertyBlock() : kNoBlock);
    if (!g.material || !g.material->shader()) s.blend = Shader::Blend::Alpha;
    const Matrix4x4 vp = camera.projectionMatrix() * camera.worldToCameraMatrix();
    std::vector<Vert> out(g.vertices.size());
    for (size_t i = 0; i < g.vertices.size(); ++i) {
        const WorldGeometry::Vertex& v = g.vertices[i];
        Vert& o = out[i];
        o.clip = vp * Vector4(v.position.x, v.position.y, v.position.z, 1.0f);
        o.u = v.uv.x;
        o.v = v.uv.y;
        o.color = {v.color.r, v.color.g, v.color.b, v.color.a};
        o.light = {1, 1, 1, 1};
        o.add = {0, 0, 0, 0};
    }
    Raster raster{target, target.pixelBytes(), target.width(), camera.pixelRect(), depth};
    const int count = static_cast<int>(out.size());
    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
        const int a = g.triangles[t], b = g.triangles[t + 1], c = g.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        ClipAndDraw(raster, out[static_cast<size_t>(a)], out[static_cast<size_t>(b)], out[static_cast<size_t>(c)], s,
                    false, true);
    }
}

// Screen corners of a local rectangle of a renderer.
// With a depth buffer in the quad, its depth plane too: the corners' depths as the meshes'
// (clip z over w), which run linearly over the screen on a flat quad.
bool Project(Camera& camera, const Matrix4x4& m, float x0, float y0, float x1, float y1, RenderTarget::Quad& quad) {
    const Vector3 corners[4] = {m.MultiplyPoint3x4(Vector3(x0, y0, 0)), m.MultiplyPoint3x4(Vector3(x1, y0, 0)),
                                m.MultiplyPoint3x4(Vector3(x1, y1, 0)), m.MultiplyPoint3x4(Vector3(x0, y1, 0))};
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 p = camera.WorldToScreenPoint(corners[i]);
        if (p.z < camera.nearClipPlane() || p.z > camera.farClipPlane()) return false;
        screen[i] = Vector2(p.x, p.y);
    }
    quad.p00 = screen[0], quad.p10 = screen[1], quad.p11 = screen[2], quad.p01 = screen[3];
    if (quad.depth) {
        const Matrix4x4 vp = camera.projectionMatrix() * camera.worldToCameraMatrix();
        double z[4];
        for (int i = 0; i < 4; ++i) {
            const Vector4 c = vp * Vector4(corners[i].x, corners[i].y, corners[i].z, 1.0f);
            z[i] = static_cast<double>(c.z) / c.w;
        }
        // The plane through three corners that span the quad (p00, p10, p01).
        const double ax = screen[1].x - screen[0].x, ay = screen[1].y - screen[0].y, az = z[1] - z[0];
        const double bx = screen[3].x - screen[0].x, by = screen[3].y - screen[0].y, bz = z[3] - z[0];
        const double det = ax * by - ay * bx;
        if (std::fabs(det) < 1e-12) return false;  // seen edge-on: no pixel to draw
        quad.depthX = (az * by - ay * bz) / det;
        quad.depthY = (ax * bz - az * bx) / det;
        quad.depthAt = z[0] - quad.depthX * screen[0].x - quad.depthY * screen[0].y;
    }
    return true;
}

// Draws a sprite (or marks it in the stencil) by its draw mode.
void DrawSprite(Camera& camera, RenderTarget& target, const Renderer& r, const Sprite& sprite, const Color& color,
                bool flipX, bool flipY, SpriteDrawMode mode, Vector2 size, RenderTarget::Quad base) {
    const Texture2D* texture = sprite.texture().get();
    if (!texture || texture->width() == 0) return;
    const Rect& rect = sprite.rect();
    const float ppu = sprite.pixelsPerUnit();
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const Matrix4x4 m = r.transform()->localToWorldMatrix();
    base.texture = texture;
    base.texels = rect;
    base.color = color;
    auto draw = [&](float x0, float y0, float x1, float y1, Rect texelRect) {
        RenderTarget::Quad q = base;
        if (!Project(camera, m, x0, y0, x1, y1, q)) return;
        q.uv = Rect(texelRect.x / tw, texelRect.y / th, texelRect.width / tw, texelRect.height / th);
        if (flipX) q.uv = Rect(q.uv.XMax(), q.uv.y, -q.uv.width, q.uv.height);
        if (flipY) q.uv = Rect(q.uv.x, q.uv.YMax(), q.uv.width, -q.uv.height);
        target.DrawQuad(q);
    };
    const Vector2 pivot = sprite.pivot();
    if (mode == SpriteDrawMode::Simple) {
        draw(-pivot.x / ppu, -pivot.y / ppu, (rect.width - pivot.x) / ppu, (rect.height - pivot.y) / ppu, rect);
        return;
    }
    // Sliced and tiled fill `size` around the pivot.
    const float px = pivot.x / rect.width, py = pivot.y / rect.height;
    const float x0 = -size.x * px, y0 = -size.y * py, x1 = x0 + size.x, y1 = y0 + size.y;
    if (mode == SpriteDrawMode::Sliced) {
        const Vector4 b = sprite.border();
        float l = b.x / ppu, bo = b.y / ppu, ri = b.z / ppu, to = b.w / ppu;
        if (l + ri > size.x && l + ri > 0) {
            const float f = size.x / (l + ri);
            l *= f, ri *= f;
        }
        if (bo + to > size.y && bo + to > 0) {
            const float f = size.y / (bo + to);
            bo *= f, to *= f;
        }
        const float xs[4] = {x0, x0 + l, x1 - ri, x1}, ys[4] = {y0, y0 + bo, y1 - to, y1};
        const float us[4] = {rect.x, rect.x + b.x, rect.XMax() - b.z, rect.XMax()};
        const float vs[4] = {rect.y, rect.y + b.y, rect.YMax() - b.w, rect.YMax()};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j] && us[i + 1] > us[i] && vs[j + 1] > vs[j])
                    draw(xs[i], ys[j], xs[i + 1], ys[j + 1], Rect(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]));
        return;
    }
    // Tiled: copies at the sprite's own size, a tile corner at the centre of the area.
    const float tileW = rect.width / ppu, tileH = rect.height / ppu;
    if (!(tileW > 0) || !(tileH > 0)) return;
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    const int i0 = static_cast<int>(std::floor((x0 - cx) / tileW)), i1 = static_cast<int>(std::ceil((x1 - cx) / tileW));
    const int j0 = static_cast<int>(std::floor((y0 - cy) / tileH)), j1 = static_cast<int>(std::ceil((y1 - cy) / tileH));
    if (static_cast<long long>(i1 - i0) * (j1 - j0) > 100000) return;  // too many copies to be meant
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            const float tx0 = cx + i * tileW, ty0 = cy + j * tileH;
            const float ax0 = std::max(tx0, x0), ay0 = std::max(ty0, y0);
            const float ax1 = std::min(tx0 + tileW, x1), ay1 = std::min(ty0 + tileH, y1);
            if (ax1 <= ax0 || ay1 <= ay0) continue;
            const Rect cut(rect.x + (ax0 - tx0) * ppu, rect.y + (ay0 - ty0) * ppu, (ax1 - ax0) * ppu, (ay1 - ay0) * ppu);
            draw(ax0, ay0, ax1, ay1, cut);
        }
}

void Draw2D(Camera& camera, RenderTarget& target, const std::vector<Renderer*>& renderers,
            const std::vector<WorldGeometry>& geometry, std::vector<uint8_t>& stencil, float* depth) {
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    std::vector<Item2D> items;
    std::vector<const SpriteMask*> masks;
    std::unordered_map<const Component*, size_t> place;
    size_t index = 0;
    for (Renderer* r : renderers) {
        ++index;
        place.emplace(r, index);
        const bool sprite = dynamic_cast<SpriteRenderer*>(r) != nullptr, text = dynamic_cast<TextMesh*>(r) != nullptr;
        if (auto* mask = dynamic_cast<SpriteMask*>(r)) {
            if (mask->sprite()) masks.push_back(mask);
            continue;
        }
        if (!sprite && !text) continue;
        items.push_back(Item2D{r, nullptr, SortingLayer::GetLayerValueFromName(r->sortingLayerName()), r->sortingOrder(),
                               Vector3::Dot(r->transform()->position() - eye, forward), index});
    }
    // Geometry ties like its source renderer; geometry of no renderer after every renderer.
    for (const WorldGeometry& g : geometry) {
        if (g.empty()) continue;
        auto it = place.find(g.source.Get());
        const size_t at = it != place.end() ? it->second : ++index;
        items.push_back(Item2D{nullptr, &g, SortingLayer::GetLayerValueFromName(g.sortingLayerName), g.sortingOrder,
                               g.cameraDepth, at});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item2D& a, const Item2D& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.index < b.index;
    });
    // The stencil of the masks that apply to a renderer, made again only when that set changes.
    std::vector<const SpriteMask*> stencilFor;
    bool stencilMade = false;
    const size_t pixels = static_cast<size_t>(target.width()) * target.height();
    auto makeStencil = [&](const std::vector<const SpriteMask*>& set) {
        if (stencilMade && set == stencilFor) return;
        stencil.assign(pixels, 0);
        for (const SpriteMask* mask : set) {
            RenderTarget::Quad q;
            q.stencil = stencil.data();
            q.stencilMode = RenderTarget::Quad::Stencil::Write;
            q.alphaCutoff = mask->alphaCutoff();
            DrawSprite(camera, target, *mask, *mask->sprite(), Color::White(), false, false, SpriteDrawMode::Simple,
                       Vector2(1, 1), q);
        }
        stencilFor = set;
        stencilMade = true;
    };
    for (const Item2D& item : items) {
        if (item.geometry) {
            DrawGeometry(camera, target, *item.geometry, depth);
            continue;
        }
        if (auto* text = dynamic_cast<TextMesh*>(item.renderer)) {
            text->Draw(camera, target);
            continue;
        }
        const auto& sr = static_cast<const SpriteRenderer&>(*item.renderer);
        if (!sr.sprite()) continue;
        RenderTarget::Quad base;
        base.depth = depth;
        if (sr.maskInteraction() != SpriteMaskInteraction::None) {
            std::vector<const SpriteMask*> set;
            for (const SpriteMask* mask : masks)
                if (mask->Covers(item.layer, item.order)) set.push_back(mask);
            makeStencil(set);
            base.stencil = stencil.data();
            base.stencilMode = sr.maskInteraction() == SpriteMaskInteraction::VisibleInsideMask
                                   ? RenderTarget::Quad::Stencil::Inside
                                   : RenderTarget::Quad::Stencil::Outside;
        }
        // The sprite's colour times its material's, the renderer's block over the material.
        Color color = sr.color();
        const MaterialPropertyBlock& block = sr.propertyBlock();
        const Material* m = sr.sharedMaterial().get();
        if (block.HasValue(Material::kColor()) || m) {
            const Vector4 v = block.HasValue(Material::kColor()) ? block.values().at(Material::kColor()) : m->GetVector(Material::kColor());
            color = Color(color.r * v.x, color.g * v.y, color.b * v.z, color.a * v.w);
        }
        DrawSprite(camera, target, sr, *sr.sprite(), color, sr.flipX(), sr.flipY(), sr.drawMode(), sr.size(), base);
    }
}

}  // namespace

void WorldRenderer::Draw(Camera& camera, RenderTarget& target, const std::vector<WorldGeometry>& geometry) {
    std::vector<Renderer*> visible;
    for (Renderer* r : Renderer::allEnabled())
        if (r->isActiveAndEnabled() && camera.IsLayerRendered(r->gameObject()->layer())) visible.push_back(r);
    auto& buffers = Services::Get<WorldBuffers>();
    const size_t pixels = static_cast<size_t>(target.width()) * target.height();

    std::vector<MeshItem> meshes;
    std::vector<std::unique_ptr<Mesh>> baked;
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    size_t index = 0;
    for (Renderer* r : visible) {
        ++index;
        const Mesh* mesh = nullptr;
        if (auto* mr = dynamic_cast<MeshRenderer*>(r)) mesh = mr->mesh();
        if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r); sk && sk->sharedMesh()) {
            baked.push_back(std::make_unique<Mesh>());
            sk->BakeMesh(*baked.back());
            mesh = baked.back().get();
        }
        if (!mesh || mesh->vertexCount() == 0) continue;
        const Material* first = r->sharedMaterial().get();
        const int queue = first && first->shader() ? first->shader()->renderQueue() : 2000;
        const Matrix4x4 world = r->transform()->localToWorldMatrix();
        // The world bounds' centre; a skinned mesh's from the pose just baked (as its bounds()).
        Vector3 center;
        if (baked.empty() || mesh != baked.back().get()) {
            center = r->bounds().center;
        } else {
            Bounds b(world.MultiplyPoint3x4(mesh->vertices().front()), Vector3::Zero());
            for (const Vector3& v : mesh->vertices()) b.Encapsulate(world.MultiplyPoint3x4(v));
            center = b.center;
        }
        meshes.push_back(MeshItem{r, mesh, world, Vector3::Dot(center - eye, forward), queue, index});
    }
    if (!meshes.empty()) {
        // Depth: cleared for every camera that draws meshes (a camera that keeps the colour of
        // the one before still sees its own meshes in front of that picture).
        buffers.depth.assign(pixels, std::numeric_limits<float>::infinity());
        Raster raster{target, target.pixelBytes(), target.width(), camera.pixelRect(), buffers.depth.data()};
        std::stable_sort(meshes.begin(), meshes.end(), [](const MeshItem& a, const MeshItem& b) {
            if (a.distance != b.distance) return a.distance < b.distance;
            return a.index < b.index;
        });
        for (const MeshItem& item : meshes) DrawMesh(raster, camera, item, false);
        std::vector<MeshItem> back(meshes.rbegin(), meshes.rend());
        for (const MeshItem& item : back) DrawMesh(raster, camera, item, true);
    }
    // 2D renderers test the meshes' depth (an opaque pet stands in front of the floor sprite
    // behind it), never writing it.
    Draw2D(camera, target, visible, geometry, buffers.stencil, meshes.empty() ? nullptr : buffers.depth.data());
}

}  // namespace engine
