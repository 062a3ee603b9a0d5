/*
 * Turns the live particles of the system on the same object into quads for one camera, and
 * separately into a world-space box. Both paths read the system's particle store directly up to
 * its live count and leave it unchanged. Positions and velocities of a Local system are carried to
 * world space first, while a World system's are used as they are; the transform's scale enlarges
 * the quads in both cases. The box knows no camera, so it has to hold a quad facing any way.
 */
#include "engine/effects/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

bool ParticleSystemRenderer::BuildGeometry(const Camera& camera, EffectGeometry& out) const {
    out.Begin(*this, camera);
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->_count == 0) return false;
    const ParticleSystem::Store& s = ps->_store;
    const size_t n = static_cast<size_t>(ps->_count);

    const Transform* cam = camera.transform();
    const Vector3 eye = cam->position();
    const Vector3 right = cam->right(), up = cam->up(), forward = cam->forward();
    const Transform* t = ps->transform();

    const bool local = ps->main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = t->localToWorldMatrix();
    const Vector3 lossy = t->lossyScale();
    // A single factor keeps the quads square under uneven scale, and the absolute values stop a
    // mirrored axis from making sizes negative: a scale of (1, -3, 2) gives 3.
    const float sizeScale = std::max({std::abs(lossy.x), std::abs(lossy.y), std::abs(lossy.z)});

    std::vector<Vector3> at(n);
    std::vector<float> depth(n);
    for (size_t i = 0; i < n; ++i) {
        at[i] = local ? toWorld.MultiplyPoint3x4(s.position[i]) : s.position[i];
        // Used only for comparison, so the squared distance is enough. With an orthographic camera
        // a sideways offset brings nothing nearer, hence the distance along the view direction.
        Vector3 d = at[i] - eye;
        depth[i] = camera.orthographic() ? Vector3::Dot(d, forward) : d.SqrMagnitude();
    }
    // Back to front; equal depths keep their order.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&depth](size_t a, size_t b) { return depth[a] > depth[b]; });

    out.vertices.reserve(n * 4);
    out.triangles.reserve(n * 6);
    for (size_t i : order) {
        const float half = 0.5f * s.size[i] * sizeScale;
        const Color& color = s.color[i];
        const Vector3& p = at[i];
        if (_renderMode == ParticleSystemRenderMode::Stretch) {
            Vector3 v = s.velocity[i] + ps->LifetimeVelocity(i);
            if (local) v = toWorld.MultiplyVector(v);
            Vector3 flat = v - forward * Vector3::Dot(v, forward);
            // Motion straight along the view has no direction on screen, so such a particle falls
            // through to the billboard code below instead of normalising a vector near zero.
            if (flat.SqrMagnitude() > 1e-12f) {
                Vector3 along = flat.Normalized();
                Vector3 side = Vector3::Cross(forward, along).Normalized();
                // Takes the full speed, not its part across the view. With size 1, scale 1, length
                // scale 2, speed 4 and velocity scale 0.5 the length is 2 + 2 = 4.
                float length = 2.0f * half * _lengthScale + v.Magnitude() * _velocityScale;
                Vector3 a = along * (0.5f * length), w = side * half;
                out.AddQuad(p - a - w, p - a + w, p + a + w, p + a - w, color);
                continue;
            }
        }
        float radians = s.rotation[i] * Mathf::Deg2Rad;
        float c = std::cos(radians), sn = std::sin(radians);
        // Turns from right towards up: at 90 degrees `r` points along up and `u` along minus
        // right.
        Vector3 r = (right * c + up * sn) * half;
        Vector3 u = (up * c - right * sn) * half;
        out.AddQuad(p - r - u, p + r - u, p + r + u, p - r + u, color);
    }
    return true;
}

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->_count == 0) return Renderer::bounds();
    const ParticleSystem::Store& s = ps->_store;
    const Transform* t = ps->transform();
    const bool local = ps->main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = t->localToWorldMatrix();
    const Vector3 lossy = t->lossyScale();
    const float sizeScale = std::max({std::abs(lossy.x), std::abs(lossy.y), std::abs(lossy.z)});
    Bounds out;
    for (size_t i = 0; i < static_cast<size_t>(ps->_count); ++i) {
        const Vector3 p = local ? toWorld.MultiplyPoint3x4(s.position[i]) : s.position[i];
        // Half the quad's diagonal: a turned square's, or a stretched quad's (half its length
        // along the velocity, half its size across).
        const float half = 0.5f * s.size[i] * sizeScale;
        float reach = half * 1.4142136f;
        if (_renderMode == ParticleSystemRenderMode::Stretch) {
            Vector3 v = s.velocity[i] + ps->LifetimeVelocity(i);
            if (local) v = toWorld.MultiplyVector(v);
            const float along = half * _lengthScale + 0.5f * v.Magnitude() * _velocityScale;
            // The maximum also covers a stretched particle that is drawn as a billboard. In the
            // example of length 4 and size 1, `along` is 2 and the reach about 2.06.
            reach = std::max(reach, std::sqrt(along * along + half * half));
        }
        const Bounds one(p, Vector3(2 * reach, 2 * reach, 2 * reach));
        // The first box replaces the default one, which would otherwise pull its own place into
        // the result.
        if (i == 0)
            out = one;
        else
            out.Encapsulate(one);
    }
    return out;
}

}  // namespace engine
