/*
 * Holds the ambient light in one service object and works out the light for a surface normal. Each
 * accessor fetches that object through Services, so a value set by one caller is what the next
 * AmbientFor call reads.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/core/Services.h"

namespace engine {
namespace {

struct Ambient : Service {
    AmbientMode mode = AmbientMode::Flat;
    Color flat = Color(0.2f, 0.2f, 0.2f, 1.0f);
    Color sky = Color(0.2f, 0.2f, 0.2f, 1.0f);
    Color equator = Color(0.2f, 0.2f, 0.2f, 1.0f);
    Color ground = Color(0.2f, 0.2f, 0.2f, 1.0f);
};

Ambient& A() { return Services::Get<Ambient>(); }

}  // namespace

AmbientMode RenderSettings::ambientMode() { return A().mode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { A().mode = mode; }
Color RenderSettings::ambientLight() { return A().flat; }
void RenderSettings::SetAmbientLight(const Color& c) { A().flat = c; }
Color RenderSettings::ambientSkyColor() { return A().sky; }
void RenderSettings::SetAmbientSkyColor(const Color& c) { A().sky = c; }
Color RenderSettings::ambientEquatorColor() { return A().equator; }
void RenderSettings::SetAmbientEquatorColor(const Color& c) { A().equator = c; }
Color RenderSettings::ambientGroundColor() { return A().ground; }
void RenderSettings::SetAmbientGroundColor(const Color& c) { A().ground = c; }

Color RenderSettings::AmbientFor(const Vector3& normal) {
    const Ambient& a = A();
    if (a.mode == AmbientMode::Flat) return a.flat;
    const float h = std::clamp(normal.y, -1.0f, 1.0f);
    // With normal.y at -0.25 the result is three quarters equator and one quarter ground. The
    // clamp above keeps the weight within 0..1 even when the normal is longer than unit length.
    return h >= 0.0f ? Color::LerpUnclamped(a.equator, a.sky, h) : Color::LerpUnclamped(a.equator, a.ground, -h);
}

}  // namespace engine
