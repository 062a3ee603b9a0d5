#include "core/motion/CameraShakeUtil.h"

#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/motion/ShakePattern.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"

void CameraShakeUtil::Start() {
    InputManager* input = Manager::InputManager();
    if (!input) return;
    _active = true;
    if (!CameraToShake) CameraToShake = engine::Camera::main();
    engine::Camera* camera = CameraToShake.Get();
    if (!camera) {
        _active = false;
        return;
    }
    if (ActivateOn == ShakeActivateType::AnyTouch) input->AddDownListener(InputPosition(this, &CameraShakeUtil::OnDown));
    if (ActivateOn == ShakeActivateType::AnyTap) input->AddTapListener(InputPosition(this, &CameraShakeUtil::OnTap));
    _scaleFactor = camera->orthographic() ? camera->orthographicSize() / 20.0f : 10.0f / camera->fieldOfView();
}

void CameraShakeUtil::OnTap(const engine::Vector3& position) {
    (void)position;
    Triggered();
}

void CameraShakeUtil::OnDown(const engine::Vector3& position) {
    (void)position;
    Triggered();
}

void CameraShakeUtil::Triggered() {
    if (!_active) {
        if (!CameraToShake) CameraToShake = engine::Camera::main();
        return;
    }
    Shake();
}

void CameraShakeUtil::Shake() {
    engine::Camera* camera = CameraToShake.Get();
    if (!_active || _shaking || !camera) return;
    _shaking = true;
    engine::Log::Info("Shake it");
    _shake = ShakePattern::Create(camera->gameObject(), false, camera->transform()->position(), Frequency, Durration,
                                  ShakePattern::Axes{true, true, false}, _scaleFactor * Intensity);
    const engine::Ref<CameraShakeUtil> self(this);
    _shake->Track(0)->SetEndAction([self] {
        if (!self) return;
        self->_shaking = false;
        self->_shake.reset();
    });
    _shake->Play();
    if (Vibrate) engine::Application::Vibrate();
}

void CameraShakeUtil::OnDestroy() {
    if (!_active) return;
    if (InputManager* input = Manager::InputManager()) {
        input->RemoveTapListener(InputPosition(this, &CameraShakeUtil::OnTap));
        input->RemoveDownListener(InputPosition(this, &CameraShakeUtil::OnDown));
    }
    // Only this camera's shake: the sets of other shakers sharing the tag go on.
    if (_shake) _shake->Kill();
    _shake.reset();
}
