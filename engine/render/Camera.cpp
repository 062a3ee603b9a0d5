/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * A world point becomes camera-local, is scaled to a viewport running from 0 to 1, then placed in
 * the pixel rectangle; the way back undoes these steps in reverse, and rays are built on it.
 * Through all of them z carries the depth along the view direction. The projection matrix uses the
 * same view settings as the point conversions, so change the two together.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshDrawQueue.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// The running engine's enabled cameras, in the order enabled.
struct Cameras : Service {
    // A Ref can turn empty while listed, so readers skip empty ones and OnEnable and OnDisable
    // remove them.
    std::vector<Ref<Camera>> enabled;
};

std::vector<Ref<Camera>>& Enabled() { return Services::Get<Cameras>().enabled; }

}  // namespace

// The first tagged camera in enabling order wins; disabling and enabling one moves it to the end
// and can change the answer.
Camera* Camera::main() {
    for (const auto& ref : Enabled()) {
        Camera* camera = ref.Get();
        if (camera && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    GetAllCameras(out);
    return out;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (const auto& ref : Enabled())
        if (Camera* camera = ref.Get()) out.push_back(camera);
}

void Camera::OnEnable() {
    Changed();
    auto& list = Enabled();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& r) { return !r; }), list.end());
    list.push_back(Ref<Camera>(this));
    MeshDrawQueue::Attach();
}

void Camera::OnDisable() {
    Changed();
    auto& list = Enabled();
    Ref<Camera> self(this);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Camera>& r) { return !r || r == self; }),
               list.end());
}

void Camera::Render() { FrameRenderer::RenderCamera(*this); }

void Camera::SetFieldOfView(float degrees) {
    // The limits keep the tangent of half the angle above 0 and finite; WorldToViewportPoint
    // divides by it.
    _fieldOfView = std::clamp(degrees, 0.00001f, 179.0f);
    Changed();
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(_targetTexture ? _targetTexture->width() : Screen::Width());
    float h = static_cast<float>(_targetTexture ? _targetTexture->height() : Screen::Height());
    // Clamping the edges, not the size, cuts off what lies outside: -0.25 to 0.5 across 2048
    // pixels gives 0 to 1024, and a viewport wholly outside gets size 0.
    float x0 = std::clamp(_rect.XMin(), 0.0f, 1.0f) * w;
    float y0 = std::clamp(_rect.YMin(), 0.0f, 1.0f) * h;
    float x1 = std::clamp(_rect.XMax(), 0.0f, 1.0f) * w;
    float y1 = std::clamp(_rect.YMax(), 0.0f, 1.0f) * h;
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (_aspectSet) return _aspect;
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    _aspect = aspect;
    _aspectSet = true;
    Changed();
}

bool Camera::IsLayerRendered(int layer) const {
    // Shifting by a negative count or by 32 and more is undefined, so the range is tested first.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(_cullingMask) & (1u << layer)) != 0;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale keeps the transform's own scale out of the view. The z flip is applied after the
    // inverse: a point 10 ahead has local z 10 and view z -10.
    Matrix4x4 camToWorld = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::One());
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * camToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (_orthographic) {
        // The size is half the height: 5 at aspect 1.5 shows 15 by 10 units.
        float halfH = _orthographicSize;
        float halfW = halfH * aspect();
        return Matrix4x4::Ortho(-halfW, halfW, -halfH, halfH, _near, _far);
    }
    return Matrix4x4::Perspective(_fieldOfView, aspect(), _near, _far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    // Camera-local coordinates: +z forward.
    Vector3 local = Quaternion::Inverse(transform()->rotation()) * (position - transform()->position());
    float depth = local.z;
    if (_orthographic) {
        float halfH = _orthographicSize;
        float halfW = halfH * aspect();
        float nx = halfW != 0.0f ? local.x / halfW : 0.0f;
        float ny = halfH != 0.0f ? local.y / halfH : 0.0f;
        return Vector3((nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, depth);
    }
    float t = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    float d = depth;
    // Keeps the division finite at the camera's plane without changing the sign; the returned z is
    // still the true depth. Behind the camera the negative divisor mirrors x and y, so callers
    // must check z.
    if (std::fabs(d) < 1e-7f) d = d < 0.0f ? -1e-7f : 1e-7f;
    float nx = local.x / (d * t * aspect());
    float ny = local.y / (d * t);
    return Vector3((nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, depth);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    Rect r = pixelRect();
    return Vector3(r.x + position.x * r.width, r.y + position.y * r.height, position.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    Rect r = pixelRect();
    float vx = r.width > 0.0f ? (position.x - r.x) / r.width : 0.0f;
    float vy = r.height > 0.0f ? (position.y - r.y) / r.height : 0.0f;
    return Vector3(vx, vy, position.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

// Inverse of the scaling in WorldToViewportPoint, with z as depth, not distance: for a 90 degree
// view and aspect 1, (1, 0.5, 10) gives (10, 0, 10).
Vector3 Camera::ViewportToLocal(const Vector3& viewport) const {
    float nx = viewport.x * 2.0f - 1.0f;
    float ny = viewport.y * 2.0f - 1.0f;
    if (_orthographic) {
        float halfH = _orthographicSize;
        return Vector3(nx * halfH * aspect(), ny * halfH, viewport.z);
    }
    float t = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    return Vector3(nx * viewport.z * t * aspect(), ny * viewport.z * t, viewport.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    return transform()->position() + transform()->rotation() * ViewportToLocal(position);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // The ray starts on the near plane. Orthographic rays are parallel, while perspective ones
    // lead from the camera's position through the near point, which relies on a near distance
    // other than 0.
    Vector3 nearPoint = ViewportToWorldPoint(Vector3(position.x, position.y, _near));
    if (_orthographic) return Ray(nearPoint, transform()->forward());
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace engine
