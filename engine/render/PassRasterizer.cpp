#include "engine/render/PassRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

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

uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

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
        const int k = e.inclusive ? static_cast<int>(std::ceil(c)) : static_cast<int>(std::floor(c)) + 1;
        lo = std::max(lo, k);
    } else {  // inside for xc < t (xc <= t when inclusive)
        const int k = e.inclusive ? static_cast<int>(std::floor(c)) : static_cast<int>(std::ceil(c)) - 1;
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

[[gnu::always_inline]] inline void PassRasterizer::Shade(int x, int y, float z, const Vector2& uv, const Color& color,
                                                         const Material& material,
                                  const ShaderPass& pass, const Texture* source, const Color& tint) {
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    float* stored = _depth ? _depth + i : nullptr;
    if (stored && !DepthTestPasses(pass.depthTest, z, *stored)) return;
    uint8_t* px = _pixels + i * 4;
    const auto& f = ByteToFloat();
    const Color dest(f[px[0]], f[px[1]], f[px[2]], f[px[3]]);
    Color out;
    if (pass.pixel) {
        PixelInput in;
        in.material = &material;
        in.source = source;
        in.uv = uv;
        in.color = color;
        in.x = x;
        in.y = y;
        in.destination = dest;
        out = pass.pixel(in);
    } else {
        out = Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
    }
    out = BlendColours(pass.blend, out, dest);
    px[0] = ToByte(out.r);
    px[1] = ToByte(out.g);
    px[2] = ToByte(out.b);
    px[3] = ToByte(out.a);
    if (stored && pass.depthWrite) *stored = z;
    ++_written;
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
    enum { Z, U, V, R, G, B, A, N };
    const float va[N] = {a->z, a->uv.x, a->uv.y, a->color.r, a->color.g, a->color.b, a->color.a};
    const float vb[N] = {b->z, b->uv.x, b->uv.y, b->color.r, b->color.g, b->color.b, b->color.a};
    const float vc[N] = {c->z, c->uv.x, c->uv.y, c->color.r, c->color.g, c->color.b, c->color.a};
    float gx[N], gy[N];
    for (int k = 0; k < N; ++k) gradient(va[k], vb[k], vc[k], gx[k], gy[k]);

    const float minY = std::min({a->y, b->y, c->y}), maxY = std::max({a->y, b->y, c->y});
    const float minX = std::min({a->x, b->x, c->x}), maxX = std::max({a->x, b->x, c->x});
    const int y0 = std::max(_y0, static_cast<int>(std::floor(minY - 0.5f))), y1 = std::min(_y1 - 1, static_cast<int>(std::ceil(maxY)));
    const int xLo = std::max(_x0, static_cast<int>(std::floor(minX - 0.5f))), xHi = std::min(_x1 - 1, static_cast<int>(std::ceil(maxX)));
    const Color tint = pass.pixel ? Color::White() : material.color();
    for (int y = y0; y <= y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        int lo = xLo, hi = xHi;
        for (const Edge& e : edges) Narrow(e, yc, lo, hi);
        if (lo > hi) continue;
        const float dx0 = static_cast<float>(lo) + 0.5f - a->x, dy0 = yc - a->y;
        float v[N];
        for (int k = 0; k < N; ++k) v[k] = va[k] + gx[k] * dx0 + gy[k] * dy0;
        for (int x = lo; x <= hi; ++x) {
            Shade(x, y, v[Z], Vector2(v[U], v[V]), Color(v[R], v[G], v[B], v[A]), material, pass, source, tint);
            for (int k = 0; k < N; ++k) v[k] += gx[k];
        }
    }
}

void PassRasterizer::Blit(const Material& material, const ShaderPass& pass, const Texture* source) {
    const Color tint = pass.pixel ? Color::White() : material.color();
    const float iw = 1.0f / static_cast<float>(std::max(1, _width)), ih = 1.0f / static_cast<float>(std::max(1, _height));
    for (int y = _y0; y < _y1; ++y)
        for (int x = _x0; x < _x1; ++x)
            Shade(x, y, 0.0f, Vector2((static_cast<float>(x) + 0.5f) * iw, (static_cast<float>(y) + 0.5f) * ih), Color::White(),
                  material, pass, source, tint);
}

}  // namespace engine
