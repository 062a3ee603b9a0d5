#pragma once
// A camera: orthographic or perspective projection from its Transform (looking along +z), a
// viewport on the screen and a culling mask by layer. Converts between world, screen (pixels,
// origin bottom left) and viewport (0..1 over the camera's viewport) coordinates; the z of a
// screen or viewport point is the distance in world units in front of the camera.
//
// It draws into the screen, or into its target texture when it has one (the screen then means
// that texture: pixelRect and the screen points are in its pixels). Before drawing it clears its
// viewport by its clear flags; headless there is no sky, so Skybox clears to the background
// colour as SolidColor does.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    // The first enabled camera whose object is tagged "MainCamera" (in the order they were
    // enabled), or nullptr.
    static Camera* main();
    // Every enabled camera in an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    // The same into `out` (emptied first), reusing its storage.
    static void GetAllCameras(std::vector<Camera*>& out);

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; Changed(); }
    // Half the viewport's height in world units (orthographic). Default 5.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; Changed(); }
    // Vertical field of view in degrees (perspective), kept within 0.00001..179. Default 60.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; Changed(); }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; Changed(); }

    // Default Skybox.
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Default (49, 77, 121, 5) / 255.
    const Color& backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    // Null draws to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
        _targetTexture = std::move(texture);
        Changed();
    }
    // Draws this camera now into its target (frames draw every enabled camera themselves).
    void Render();

    // The viewport, normalised over the screen. Default (0, 0, 1, 1).
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& normalized) { _rect = normalized; Changed(); }
    // The viewport in pixels of the target (clipped to it).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport unless set with SetAspect; ResetAspect goes back to that.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { _aspectSet = false; Changed(); }

    // Draw order among cameras; higher draws later (on top). Default 0.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; Changed(); }
    // Bit i set: objects on layer i are drawn. Default -1 (every layer).
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    bool IsLayerRendered(int layer) const;

    // Changes whenever a camera's settings change or a camera is enabled or disabled (its pose
    // is the Transform's change stamps); caches such as the canvases' layout compare it.
    static uint64_t ChangeStamp() { return s_changeStamp; }

    // World to camera space (camera space is right-handed: the camera looks along -z).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the point (z of the point is ignored).
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Process-wide and only compared, never shown.
    static inline uint64_t s_changeStamp = 0;
    static void Changed() { ++s_changeStamp; }
    // Camera-local point (+z forward) for a viewport point at distance z.
    Vector3 ViewportToLocal(const Vector3& viewport) const;

    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Rect _rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    float _aspect = 1.0f;
    bool _aspectSet = false;
    float _depth = 0.0f;
    int _cullingMask = -1;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor = Color(49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f);
    std::shared_ptr<RenderTexture> _targetTexture;
};

}  // namespace engine
