/*
 * Turns a shape module into a start point and a direction for each new particle, both in the
 * system's local frame. Begin runs once before a batch and builds running totals of areas or
 * lengths for the mesh shapes; Sample then draws points, and Pick uses those totals to choose a
 * triangle or edge in proportion to its size. Simple shapes are computed directly and need no
 * tables. Draws come from the caller's generator, so the number and order of draws here also
 * decide what the caller draws next.
 */
#include "engine/effects/ParticleShapeSampler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

using Shape = ParticleSystem::ShapeModule;

// Even over the sphere: equal slices of z cover equal areas, so a uniform z and a uniform angle
// are enough. The max guards the square root against a value just below zero from rounding.
Vector3 UnitVector(ParticleRandom& random) {
    float z = random.Range(-1.0f, 1.0f);
    float phi = random.Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Radius fraction of a point spread evenly over a shell of `thickness` (0 surface, 1 solid) in
// `dimensions` dimensions.
float ShellFraction(ParticleRandom& random, float thickness, int dimensions) {
    // Area grows with the square of the radius and volume with its cube, so the draw is made in
    // that power and the root taken after. In 2 dimensions with thickness 0.5, inner is 0.5 and lo
    // 0.25; a draw of 0.5625 gives the fraction 0.75.
    float inner = 1.0f - std::clamp(thickness, 0.0f, 1.0f);
    float lo = dimensions == 3 ? inner * inner * inner : inner * inner;
    float u = random.Range(lo, 1.0f);
    return dimensions == 3 ? std::cbrt(u) : std::sqrt(u);
}

// The side the normal points to follows the order of the corners. A triangle without area has no
// normal and gets forward.
Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    return n.SqrMagnitude() > 0.0f ? n.Normalized() : Vector3::Forward();
}

double TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    return 0.5 * static_cast<double>(Vector3::Cross(b - a, c - a).Magnitude());
}

// Barycentric weights of a uniform point in a triangle.
void Barycentric(ParticleRandom& random, float& wa, float& wb, float& wc) {
    float r1 = random.Value(), r2 = random.Value();
    // The two draws cover a square; the half beyond the diagonal is folded back onto the triangle.
    // Draws of 0.8 and 0.6 become 0.2 and 0.4, which leaves 0.4 for wa, so the weights stay at or
    // above zero and sum to 1.
    if (r1 + r2 > 1.0f) {
        r1 = 1.0f - r1;
        r2 = 1.0f - r2;
    }
    wa = 1.0f - r1 - r2;
    wb = r1;
    wc = r2;
}

}  // namespace

// Returns -1 for an empty table or a total that is zero or NaN, which callers take as nothing to
// emit from. With totals {2, 2, 5}, r = 0.2 looks up 1 and gives entry 0, r = 0.6 looks up 3 and
// gives entry 2; entry 1 adds nothing and is passed over.
int ParticleShapeSampler::Pick(const std::vector<double>& cumulative, float r) {
    if (cumulative.empty()) return -1;
    double total = cumulative.back();
    if (!(total > 0.0)) return -1;
    // Below the total, so entries that add nothing are never picked.
    double at = std::min(static_cast<double>(r) * total, std::nextafter(total, 0.0));
    auto it = std::upper_bound(cumulative.begin(), cumulative.end(), at);
    return static_cast<int>(it - cumulative.begin());
}

void ParticleShapeSampler::Begin(const Shape& shape, const Transform& transform) {
    if (!shape.enabled) return;
    if (shape.shapeType == ParticleSystemShapeType::Mesh && shape.mesh) {
        const Mesh& mesh = *shape.mesh;
        // Compares ownership, not addresses: the weak pointer keeps its control block reserved, so
        // a new mesh placed where a freed one was does not pass for it.
        bool same = !_mesh.owner_before(shape.mesh) && !shape.mesh.owner_before(_mesh) && !_mesh.expired();
        if (!same || _meshChange != mesh.changeCount() || _meshMode != shape.meshShapeType) {
            _mesh = shape.mesh;
            _meshChange = mesh.changeCount();
            _meshMode = shape.meshShapeType;
            _meshTotals.clear();
            _meshIndices.clear();
            const auto& v = mesh.vertices();
            const int count = static_cast<int>(v.size());
            std::vector<int> tris = mesh.triangles();
            double sum = 0.0;
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                int t[3] = {tris[i], tris[i + 1], tris[i + 2]};
                // Triangles that name a missing vertex are left out, so SampleMesh can index the
                // vertices from the tables without checking again.
                if (std::any_of(t, t + 3, [count](int k) { return k < 0 || k >= count; })) continue;
                // In Vertex mode the tables stay empty, as SampleMesh picks straight from the
                // vertices.
                if (_meshMode == ParticleSystemMeshShapeType::Triangle) {
                    sum += TriangleArea(v[t[0]], v[t[1]], v[t[2]]);
                    _meshTotals.push_back(sum);
                    _meshIndices.insert(_meshIndices.end(), t, t + 3);
                } else if (_meshMode == ParticleSystemMeshShapeType::Edge) {
                    for (int e = 0; e < 3; ++e) {
                        int a = t[e], b = t[(e + 1) % 3];
                        sum += Vector3::Distance(v[a], v[b]);
                        _meshTotals.push_back(sum);
                        _meshIndices.push_back(a);
                        _meshIndices.push_back(b);
                    }
                }
            }
        }
    }
    if (shape.shapeType == ParticleSystemShapeType::SkinnedMeshRenderer) {
        _skinned.clear();
        _skinnedTotals.clear();
        // A failed bake may leave corners behind, so they are cleared and Sample then finds
        // nothing to emit from.
        if (!shape.skinnedMeshRenderer || !shape.skinnedMeshRenderer(_skinned)) _skinned.clear();
        // Drops a trailing partial triangle, as the area loop reads three corners at a time: 8
        // corners become 6.
        _skinned.resize(_skinned.size() / 3 * 3);
        double sum = 0.0;
        // Brings the corners into the local frame before the areas are measured, so both the
        // weights and the points match the other shapes.
        for (auto& corner : _skinned) corner = transform.InverseTransformPoint(corner);
        for (size_t i = 0; i < _skinned.size(); i += 3) {
            sum += TriangleArea(_skinned[i], _skinned[i + 1], _skinned[i + 2]);
            _skinnedTotals.push_back(sum);
        }
    }
}

bool ParticleShapeSampler::Sample(const Shape& shape, ParticleRandom& random, Vector3& position, Vector3& direction) {
    if (!shape.enabled) {
        position = Vector3::Zero();
        direction = Vector3::Forward();
        return true;
    }
    const float arc = std::clamp(shape.arc, 0.0f, 360.0f) * Mathf::Deg2Rad;
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            direction = UnitVector(random);
            // Folding the lower half up keeps the spread even over the hemisphere.
            if (shape.shapeType == ParticleSystemShapeType::Hemisphere) direction.z = std::abs(direction.z);
            position = direction * (shape.radius * ShellFraction(random, shape.radiusThickness, 3));
            return true;
        }
        case ParticleSystemShapeType::Cone: {
            float phi = random.Range(0.0f, arc);
            float angle = std::clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
            float fraction = ShellFraction(random, shape.radiusThickness, 2);
            float radius = std::max(0.0f, shape.radius);
            // Points start on the base disc at z = 0. With an angle of 30 degrees, a point halfway
            // out leaves at 15 degrees and one on the rim at 30.
            position = Vector3(std::cos(phi), std::sin(phi), 0.0f) * (radius * fraction);
            // Tilted outward in proportion to the distance from the axis; a point cone spreads evenly.
            float tilt = radius > 0.0f ? angle * fraction : angle * std::sqrt(random.Value());
            direction = Vector3(std::cos(phi) * std::sin(tilt), std::sin(phi) * std::sin(tilt), std::cos(tilt));
            return true;
        }
        case ParticleSystemShapeType::Box: {
            // Centred on the origin: a scale of 2 on an axis gives -1 to 1 there.
            position = Vector3(random.Range(-0.5f, 0.5f) * shape.scale.x, random.Range(-0.5f, 0.5f) * shape.scale.y,
                               random.Range(-0.5f, 0.5f) * shape.scale.z);
            direction = Vector3::Forward();
            return true;
        }
        case ParticleSystemShapeType::Circle: {
            float phi = random.Range(0.0f, arc);
            direction = Vector3(std::cos(phi), std::sin(phi), 0.0f);
            position = direction * (shape.radius * ShellFraction(random, shape.radiusThickness, 2));
            return true;
        }
        case ParticleSystemShapeType::SingleSidedEdge: {
            position = Vector3(random.Range(-shape.radius, shape.radius), 0.0f, 0.0f);
            direction = Vector3::Up();
            return true;
        }
        case ParticleSystemShapeType::Mesh:
            return SampleMesh(shape, random, position, direction);
        case ParticleSystemShapeType::SkinnedMeshRenderer:
            return SampleSkinned(random, position, direction);
        case ParticleSystemShapeType::Sprite:
            return SampleSprite(shape, random, position, direction);
    }
    return false;
}

// Needs the tables Begin built for this same shape and mesh state, as the stored indices go
// straight into the vertex arrays. Normals and uvs count only when there is one per vertex.
bool ParticleShapeSampler::SampleMesh(const Shape& shape, ParticleRandom& random, Vector3& position,
                                      Vector3& direction) {
    if (!shape.mesh) return false;
    const Mesh& mesh = *shape.mesh;
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    const bool hasNormals = n.size() == v.size();
    const bool hasUV = uv.size() == v.size();
    Vector2 at;
    switch (shape.meshShapeType) {
        case ParticleSystemMeshShapeType::Vertex: {
            if (v.empty()) return false;
            // Value() can return exactly 1, which would index one past the end: with 4 vertices it
            // gives 4, held to 3.
            int i = std::min(static_cast<int>(random.Value() * static_cast<float>(v.size())), static_cast<int>(v.size()) - 1);
            position = v[i];
            direction = hasNormals ? n[i] : (v[i].SqrMagnitude() > 0.0f ? v[i].Normalized() : Vector3::Forward());
            if (hasUV) at = uv[i];
            break;
        }
        case ParticleSystemMeshShapeType::Edge: {
            int e = Pick(_meshTotals, random.Value());
            if (e < 0) return false;
            int a = _meshIndices[2 * e], b = _meshIndices[2 * e + 1];
            float s = random.Value();
            position = Vector3::LerpUnclamped(v[a], v[b], s);
            direction = hasNormals ? Vector3::LerpUnclamped(n[a], n[b], s).Normalized() : Vector3::Forward();
            if (hasUV) at = Vector2::LerpUnclamped(uv[a], uv[b], s);
            break;
        }
        case ParticleSystemMeshShapeType::Triangle: {
            int t = Pick(_meshTotals, random.Value());
            if (t < 0) return false;
            int a = _meshIndices[3 * t], b = _meshIndices[3 * t + 1], c = _meshIndices[3 * t + 2];
            float wa, wb, wc;
            Barycentric(random, wa, wb, wc);
            position = v[a] * wa + v[b] * wb + v[c] * wc;
            direction = hasNormals ? (n[a] * wa + n[b] * wb + n[c] * wc).Normalized() : FaceNormal(v[a], v[b], v[c]);
            if (hasUV) at = uv[a] * wa + uv[b] * wb + uv[c] * wc;
            break;
        }
    }
    // Stored normals can be zero or cancel out when blended; without this the particle would get
    // no velocity whatever its speed.
    if (direction.SqrMagnitude() == 0.0f) direction = Vector3::Forward();
    // Without uvs the point cannot be looked up in the mask, so it is accepted.
    return !(hasUV && Masked(shape, at));
}

bool ParticleShapeSampler::SampleSkinned(ParticleRandom& random, Vector3& position, Vector3& direction) {
    int t = Pick(_skinnedTotals, random.Value());
    if (t < 0) return false;
    const Vector3& a = _skinned[3 * t];
    const Vector3& b = _skinned[3 * t + 1];
    const Vector3& c = _skinned[3 * t + 2];
    float wa, wb, wc;
    Barycentric(random, wa, wb, wc);
    position = a * wa + b * wb + c * wc;
    direction = FaceNormal(a, b, c);
    return true;
}

// Draws from the whole bounding rectangle of the sprite, not its outline; leaving out parts of it
// is up to the mask.
bool ParticleShapeSampler::SampleSprite(const Shape& shape, ParticleRandom& random, Vector3& position,
                                        Vector3& direction) {
    if (!shape.sprite) return false;
    const Sprite& sprite = *shape.sprite;
    Bounds b = sprite.bounds();
    float u = random.Value(), v = random.Value();
    Vector3 lo = b.Min(), size = b.Size();
    position = Vector3(lo.x + u * size.x, lo.y + v * size.y, 0.0f);
    direction = Vector3::Back();
    // The point's uv in the sprite's texture.
    Vector2 at(u, v);
    if (const auto& tex = sprite.texture(); tex && tex->width() > 0 && tex->height() > 0) {
        const Rect& r = sprite.textureRect();
        // Maps the point into the sprite's part of its texture: with x 64 and width 32 in a
        // texture 128 wide, u = 0.5 gives 80 / 128 = 0.625.
        at = Vector2((r.x + u * r.width) / static_cast<float>(tex->width()),
                     (r.y + v * r.height) / static_cast<float>(tex->height()));
    }
    return !Masked(shape, at);
}

bool ParticleShapeSampler::Masked(const Shape& shape, const Vector2& uv) {
    if (!shape.texture) return false;
    const Texture2D& mask = *shape.texture;
    // A mask without pixels refuses every point, while having no mask at all refuses none.
    if (mask.width() <= 0 || mask.height() <= 0) return true;
    // The uv is clamped to the edge, not wrapped: in a mask 4 pixels wide, 1.0 would be column 4
    // and becomes 3. An alpha equal to the threshold passes.
    int x = std::clamp(static_cast<int>(std::floor(uv.x * static_cast<float>(mask.width()))), 0, mask.width() - 1);
    int y = std::clamp(static_cast<int>(std::floor(uv.y * static_cast<float>(mask.height()))), 0, mask.height() - 1);
    return mask.GetPixel(x, y).a < shape.textureClipThreshold;
}

}  // namespace engine
