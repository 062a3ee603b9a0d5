#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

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
    const Texture* mainTex = nullptr;
    Vector2 scale = Vector2(1, 1), offset;
    Rgba color{1, 1, 1, 1};
    Shader::Blend blend = Shader::Blend::Opaque;
    bool lit = false;
    Rgba emission{0, 0, 0, 0};
    Rgba rimColor{0, 0, 0, 0};
    float rimStrength = 0, rimPower = 1, rimMin = 0, rimMax = 1, emissionPower = 0;
    const Texture* overlay = nullptr;
    Vector2 overlayScale = Vector2(1, 1);
    float overlayFade = 1;
    const Texture* bottomUp = nullptr;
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
    auto tex = [&](const char* name) -> const Texture* {
        int id = Shader::PropertyToID(name);
        if (block.HasTexture(id)) return block.textures().at(id).get();
        return m->GetTexture(id).get();
    };
    const Shader* shader = m->shader();
    s.mainTex = tex("_MainTex");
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

float EdgeFn(float ax, float ay, float bx, float by, float px, float py) { return (bx - ax) * (py - ay) - (by - ay) * (px - ax); }

// Draws one triangle already in front of the near plane.
void Triangle(const Raster& r, const Vert* v, const Shading& s, bool writeDepth, bool colored) {
    float sx[3], sy[3], sz[3], iw[3];
    for (int i = 0; i < 3; ++i) {
        const float w = v[i].clip.w;
        if (!(std::fabs(w) > 1e-8f)) return;
        iw[i] = 1.0f / w;
        sx[i] = r.viewport.x + (v[i].clip.x * iw[i] + 1.0f) * 0.5f * r.viewport.width;
        sy[i] = r.viewport.y + (v[i].clip.y * iw[i] + 1.0f) * 0.5f * r.viewport.height;
        sz[i] = v[i].clip.z * iw[i];
    }
    float area = EdgeFn(sx[0], sy[0], sx[1], sy[1], sx[2], sy[2]);
    if (!std::isfinite(area) || std::fabs(area) < 1e-12f) return;
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(sx[i]) < 1e7f && std::fabs(sy[i]) < 1e7f)) return;  // far off screen: skip
    // Make the winding positive so the edge tests read the same either way round.
    int order[3] = {0, 1, 2};
    if (area < 0) {
        std::swap(order[1], order[2]);
        area = -area;
    }
    // Edges in fixed point (1/256 pixel), so two triangles that share an edge test it alike.
    auto fix = [](float v) { return static_cast<int64_t>(std::llround(static_cast<double>(v) * 256.0)); };
    const int64_t X[3] = {fix(sx[order[0]]), fix(sx[order[1]]), fix(sx[order[2]])};
    const int64_t Y[3] = {fix(sy[order[0]]), fix(sy[order[1]]), fix(sy[order[2]])};
    auto edge = [](int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const int64_t area2 = edge(X[0], Y[0], X[1], Y[1], X[2], Y[2]);
    if (area2 <= 0) return;
    const RenderTarget::Clip& clip = r.target.clip();
    // Pixels whose centres (x * 256 + 128) lie within the triangle's extent.
    auto first = [](int64_t lo) { return static_cast<int>((lo - 128 + 255) >> 8); };
    auto last = [](int64_t hi) { return static_cast<int>((hi - 128) >> 8); };
    const int x0 = std::max(clip.x0, first(std::min({X[0], X[1], X[2]})));
    const int x1 = std::min(clip.x1 - 1, last(std::max({X[0], X[1], X[2]})));
    const int y0 = std::max(clip.y0, first(std::min({Y[0], Y[1], Y[2]})));
    const int y1 = std::min(clip.y1 - 1, last(std::max({Y[0], Y[1], Y[2]})));
    if (x1 < x0 || y1 < y0) return;
    // A pixel centre exactly on an edge belongs to the triangle on one side only: counter-
    // clockwise (y up), the edges going down and the horizontal ones going left.
    auto owns = [&](int a, int b) {
        const int64_t dy = Y[b] - Y[a], dx = X[b] - X[a];
        return dy < 0 || (dy == 0 && dx < 0);
    };
    const bool tl[3] = {owns(1, 2), owns(2, 0), owns(0, 1)};
    const Vert& A = v[order[0]];
    const Vert& B = v[order[1]];
    const Vert& C = v[order[2]];
    const float wA = iw[order[0]], wB = iw[order[1]], wC = iw[order[2]];
    const float zA = sz[order[0]], zB = sz[order[1]], zC = sz[order[2]];
    const int tw = s.mainTex ? s.mainTex->width() : 0;
    const float invArea = 1.0f / static_cast<float>(area2);
    uint64_t written = 0;
    // Each edge function grows by a constant from one pixel to the next along a row.
    const int64_t step0 = -(Y[2] - Y[1]) * 256, step1 = -(Y[0] - Y[2]) * 256, step2 = -(Y[1] - Y[0]) * 256;
    for (int y = y0; y <= y1; ++y) {
        const int64_t py = static_cast<int64_t>(y) * 256 + 128;
        const int64_t px0 = static_cast<int64_t>(x0) * 256 + 128;
        int64_t e0 = edge(X[1], Y[1], X[2], Y[2], px0, py) - step0;
        int64_t e1 = edge(X[2], Y[2], X[0], Y[0], px0, py) - step1;
        int64_t e2 = edge(X[0], Y[0], X[1], Y[1], px0, py) - step2;
        for (int x = x0; x <= x1; ++x) {
            e0 += step0, e1 += step1, e2 += step2;
            if (e0 < 0 || e1 < 0 || e2 < 0) continue;
            if ((e0 == 0 && !tl[0]) || (e1 == 0 && !tl[1]) || (e2 == 0 && !tl[2])) continue;
            const float b0 = static_cast<float>(e0) * invArea, b1 = static_cast<float>(e1) * invArea,
                        b2 = static_cast<float>(e2) * invArea;
            const float z = b0 * zA + b1 * zB + b2 * zC;
            const size_t index = static_cast<size_t>(y) * r.width + x;
            if (z < -1.0f || z > 1.0f || (r.depth && z >= r.depth[index])) continue;
            // Perspective-correct attributes.
            const float q0 = b0 * wA, q1 = b1 * wB, q2 = b2 * wC;
            const float qs = q0 + q1 + q2;
            if (!(qs != 0.0f)) continue;
            const float k0 = q0 / qs, k1 = q1 / qs, k2 = q2 / qs;
            auto mix = [&](float a, float b, float c) { return a * k0 + b * k1 + c * k2; };
            const float u = mix(A.u, B.u, C.u), vv = mix(A.v, B.v, C.v);
            Rgba c{1, 1, 1, 1};
            if (s.mainTex && tw > 0)
                c = Unpack(s.mainTex->Sample(u * s.scale.x + s.offset.x, vv * s.scale.y + s.offset.y));
            if (colored) {
                const Rgba vc{mix(A.color.r, B.color.r, C.color.r), mix(A.color.g, B.color.g, C.color.g),
                              mix(A.color.b, B.color.b, C.color.b), mix(A.color.a, B.color.a, C.color.a)};
                c = {c.r * vc.r, c.g * vc.g, c.b * vc.b, c.a * vc.a};
            }
            c = {c.r * s.color.r, c.g * s.color.g, c.b * s.color.b, c.a * s.color.a};
            if (s.lit) {
                if (s.overlay && s.overlayFade < 1.0f) {
                    const Rgba o = Unpack(s.overlay->Sample(u * s.overlayScale.x, vv * s.overlayScale.y));
                    const float f = (1.0f - std::clamp(s.overlayFade, 0.0f, 1.0f)) * o.a;
                    c = {c.r + (o.r - c.r) * f, c.g + (o.g - c.g) * f, c.b + (o.b - c.b) * f, c.a};
                }
                if (s.bottomUp && s.bottomUpFade > 0.0f) {
                    const Rgba o = Unpack(s.bottomUp->Sample(u, vv));
                    const float f = std::clamp(s.bottomUpFade, 0.0f, 1.0f) * o.a;
                    c = {c.r + (o.r - c.r) * f, c.g + (o.g - c.g) * f, c.b + (o.b - c.b) * f, c.a};
                }
                const Rgba L{mix(A.light.r, B.light.r, C.light.r), mix(A.light.g, B.light.g, C.light.g),
                             mix(A.light.b, B.light.b, C.light.b), 1};
                const Rgba E{mix(A.add.r, B.add.r, C.add.r), mix(A.add.g, B.add.g, C.add.g), mix(A.add.b, B.add.b, C.add.b), 0};
                c = {c.r * L.r + E.r, c.g * L.g + E.g, c.b * L.b + E.b, c.a};
            }
            c = {c.r + s.emission.r, c.g + s.emission.g, c.b + s.emission.b, c.a};
            uint8_t* dst = r.pixels + index * 4;
            if (s.blend == Shader::Blend::Opaque) {
                c.a = 1.0f;
                Store(dst, Pack(c));
            } else {
                const Rgba d = Unpack(Load(dst));
                const float a = std::clamp(c.a, 0.0f, 1.0f);
                if (a <= 0.0f) continue;
                if (s.blend == Shader::Blend::Additive) {
                    Store(dst, Pack({d.r + c.r * a, d.g + c.g * a, d.b + c.b * a, d.a}));
                } else {
                    const float oa = a + d.a * (1.0f - a);
                    auto over = [&](float sc, float dc) { return oa > 0 ? (sc * a + dc * d.a * (1.0f - a)) / oa : 0.0f; };
                    Store(dst, Pack({over(c.r, d.r), over(c.g, d.g), over(c.b, d.b), oa}));
                }
            }
            if (writeDepth && r.depth) r.depth[index] = z;
            ++written;
        }
    }
    r.target.AddPixelsWritten(written);
}

// Clips against the near plane (z >= -w) and draws.
void ClipAndDraw(const Raster& r, const Vert& a, const Vert& b, const Vert& c, const Shading& s, bool writeDepth,
                 bool colored) {
    const Vert in[3] = {a, b, c};
    Vert poly[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const Vert& p = in[i];
        const Vert& q = in[(i + 1) % 3];
        const float dp = p.clip.z + p.clip.w, dq = q.clip.z + q.clip.w;
        if (dp >= 0) poly[n++] = p;
        if ((dp >= 0) != (dq >= 0) && n < 4) poly[n++] = Lerp(p, q, dp / (dp - dq));
    }
    for (int i = 1; i + 1 < n; ++i) {
        const Vert tri[3] = {poly[0], poly[i], poly[i + 1]};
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
        for (size_t t = 0; t + 2 < tris.size(); t += 3)
            ClipAndDraw(r, out[static_cast<size_t>(tris[t])], out[static_cast<size_t>(tris[t + 1])],
                        out[static_cast<size_t>(tris[t + 2])], s, !transparentPass, !colors.empty());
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

// A pass's triangles, projected and drawn in their order without a depth test.
void DrawGeometry(Camera& camera, RenderTarget& target, const WorldGeometry& g) {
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
    Raster raster{target, target.pixelBytes(), target.width(), camera.pixelRect(), nullptr};
    const int count = static_cast<int>(out.size());
    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
        const int a = g.triangles[t], b = g.triangles[t + 1], c = g.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        ClipAndDraw(raster, out[static_cast<size_t>(a)], out[static_cast<size_t>(b)], out[static_cast<size_t>(c)], s,
                    false, true);
    }
}

// Screen corners of a local rectangle of a renderer.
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
            const std::vector<WorldGeometry>& geometry, std::vector<uint8_t>& stencil) {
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
            DrawGeometry(camera, target, *item.geometry);
            continue;
        }
        if (auto* text = dynamic_cast<TextMesh*>(item.renderer)) {
            text->Draw(camera, target);
            continue;
        }
        const auto& sr = static_cast<const SpriteRenderer&>(*item.renderer);
        if (!sr.sprite()) continue;
        RenderTarget::Quad base;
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
        Color color = sr.color();
        if (const Material* m = sr.sharedMaterial().get()) {
            const Color tint = m->color();
            color = Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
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
        meshes.push_back(MeshItem{r, mesh, r->transform()->localToWorldMatrix(),
                                  Vector3::Dot(r->bounds().center - eye, forward), queue, index});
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
    Draw2D(camera, target, visible, geometry, buffers.stencil);
}

}  // namespace engine
