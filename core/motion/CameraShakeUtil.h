#pragma once
// Shakes a camera (the main camera when none is set) in x and y around where it stood when the
// shake began: on every touch-down, on every tap, or on request (Shake), optionally vibrating
// the device once per shake. A trigger during a shake is ignored. Without an input manager or
// any camera at start it stays inactive and never shakes. Offsets are fitted to the camera:
// orthographic size / 20, or 10 / field of view, times Intensity.

#include <memory>

#include "core/input/InputInterfaces.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CameraShakeUtil : public engine::Component,
                        public InputInterfaces::ITapListener,
                        public InputInterfaces::IDownListener {
public:
    enum class ShakeActivateType { Custom = 0, AnyTouch = 1, AnyTap = 2 };

    // Scene data.
    engine::Ref<engine::Camera> CameraToShake;
    ShakeActivateType ActivateOn = ShakeActivateType::Custom;
    bool Vibrate = false;
    float Intensity = 0.0f;
    float Frequency = 0.0f;  // moves per tenth of a second
    float Durration = 0.0f;  // seconds

    void OnTap(const engine::Vector3& position) override;
    void OnDown(const engine::Vector3& position) override;
    // Starts a shake unless inactive or already shaking.
    void Shake();
    bool IsShaking() const { return _shaking; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Triggered();

    bool _active = false;
    float _scaleFactor = 1.0f;
    bool _shaking = false;
    std::shared_ptr<LumoTweenSet> _shake;
};
