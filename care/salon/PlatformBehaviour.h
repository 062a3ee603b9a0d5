#pragma once
// The salon's turntable: turns slowly by itself, is spun by a swipe anywhere on the screen,
// coasts for 1.5 s after the release, rests AutoRotateResumeSeconds, then turns again. The
// light spots fade with the angle they face the viewer at. The salon drives it through
// Initialize, Terminate, SetupDisplayView and the two Enable properties.

#include <vector>

#include "core/input/InputInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class GameObject;
}

class PlatformBehaviour : public engine::Component, public InputInterfaces::IDragListener {
public:
    // Scene data.
    float RotateSpeed = 0.0f;
    float AutoRotateResumeSeconds = 4.0f;
    std::vector<engine::Ref<engine::SpriteRenderer>> Spots;
    engine::Ref<engine::GameObject> Stool;

    bool EnableAutoRotate() const { return _autoRotate; }
    void SetEnableAutoRotate(bool on) { _autoRotate = on; }
    bool EnableDrag() const { return _canDrag; }
    void SetEnableDrag(bool on) { _canDrag = on; }
    float Interpolator() const { return _interpolator; }
    const engine::Vector3& TargetAngle() const { return targetAngle; }
    bool Resuming() const { return _resume.IsRunning(); }

    void Initialize();
    void Terminate();
    // Turns to the display angle (0, -30, 0) in 1 s ("chairRotate").
    void SetupDisplayView();
    void SlowDownRotation();

    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;

    // The alpha of a spot facing the viewer at a (the dot of its direction and the viewer's).
    static float SpotAlpha(float a) { return a > 0.7f ? a : a - 0.3f; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartResume();
    void StopResume();

    bool _autoRotate = false;
    bool _canDrag = false;
    bool _registered = false;
    engine::RoutineHandle _resume;
    float _currentSpeed = 0.0f;
    float _interpolator = 0.0f;
    engine::Vector3 targetAngle;
};
