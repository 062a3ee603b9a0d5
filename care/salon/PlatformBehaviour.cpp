/*
 * Turns an object about its own up axis from three sources: Update's steady turn, the drag
 * callbacks and the coast after a release. A drag start clears _autoRotate and cancels a pending
 * resume. The release coasts first or, without sideways motion, goes straight to StartResume,
 * whose wait sets _autoRotate again.
 */
#include "care/salon/PlatformBehaviour.h"

#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"

void PlatformBehaviour::Initialize() {
    _autoRotate = true;
    _canDrag = true;
    // _registered keeps repeated calls from adding the listener twice; without an input manager it
    // stays false, so a later call can try again.
    if (InputManager* input = Manager::InputManager(); input != nullptr && !_registered) {
        input->AddDragListener(this);
        _registered = true;
    }
}

void PlatformBehaviour::Terminate() {
    if (InputManager* input = Manager::InputManager(); input != nullptr && _registered) input->RemoveDragListener(this);
    _registered = false;
    LumoTween::KillTweensWithTag("chairRotate");
}

// Covers destruction without a Terminate call, so the input manager is not left holding a
// destroyed listener.
void PlatformBehaviour::OnDestroy() {
    if (_registered)
        if (InputManager* input = Manager::InputManager()) input->RemoveDragListener(this);
    _registered = false;
    LumoTween::KillTweensWithTag("LiftPlatform");
}

// The tween turns the local rotation, and its end callback sets the world angles. _autoRotate is
// left as it is; while on, Update adds its own turn.
void PlatformBehaviour::SetupDisplayView() {
    engine::Ref<PlatformBehaviour> self(this);
    auto set = LumoTween::CreateSet("chairRotate");
    set->Track(0)->AddLocalRotateTo(gameObject(), engine::Vector3(0.0f, -30.0f, 0.0f), 1.0f, EaseType::EaseInQuad,
                                    [self] {
                                        if (self) self->transform()->SetEulerAngles(engine::Vector3(0.0f, -30.0f, 0.0f));
                                    });
    set->Play();
}

void PlatformBehaviour::Update() {
    const float dt = engine::Time::deltaTime();
    if (_autoRotate) {
        // _currentSpeed stays 0, so the speed climbs from rest in one second: RotateSpeed 20 at
        // _interpolator 0.25 gives 5 degrees a second.
        float speed = engine::Mathf::Lerp(_currentSpeed, RotateSpeed, _interpolator);
        _interpolator += dt;
        if (_interpolator > 1.0f) {
            speed = RotateSpeed;
            _interpolator = 1.0f;
        }
        transform()->Rotate(engine::Vector3::Up(), speed * dt, engine::Space::Self);
    }
    if (!Stool) return;
    const engine::Vector3 from = Stool->transform()->position();
    const engine::Vector3 viewer = -Stool->transform()->forward();
    for (auto& spot : Spots) {
        if (!spot) continue;
        const engine::Vector3 d = (spot->transform()->position() - from).Normalized();
        engine::Color c = spot->color();
        // A dot of 0.8 gives alpha 0.8, but 0.5 gives 0.2: spots dim abruptly once they turn past
        // 0.7.
        c.a = SpotAlpha(engine::Vector3::Dot(d, viewer));
        spot->SetColor(c);
    }
}

void PlatformBehaviour::OnDragStart(const engine::Vector3& position) {
    (void)position;
    if (!_canDrag) return;
    StopResume();
    _autoRotate = false;
}

void PlatformBehaviour::OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) {
    (void)position;
    if (!_canDrag) return;
    // A coast still running would turn the platform along with the finger.
    LumoTween::KillTweensWithTag("SlowRotation");
    // A swipe across the full width is one whole turn: 192 of 1920 pixels to the right gives -36
    // degrees.
    const float angle = delta.x / static_cast<float>(engine::Screen::Width()) * -360.0f;
    transform()->Rotate(engine::Vector3::Up(), angle, engine::Space::Self);
    targetAngle = engine::Vector3(0.0f, angle, 0.0f);
}

void PlatformBehaviour::OnDragEnd(const engine::Vector3& position) {
    (void)position;
    if (!_canDrag) return;
    SlowDownRotation();
}

void PlatformBehaviour::SlowDownRotation() {
    // The last drag step had no sideways motion, so there is nothing to coast; the later automatic
    // turn ramps up from zero.
    if (targetAngle.y == 0.0f) {
        _interpolator = 0.0f;
        StartResume();
        return;
    }
    engine::Ref<PlatformBehaviour> self(this);
    auto set = LumoTween::CreateSet("SlowRotation", [self] {
        if (self) self->StartResume();
    });
    set->Track(0)->AddStepFunction(
        [self](float v) {
            if (!self) {
                LumoTween::KillTweensWithTag("SlowRotation");
                return;
            }
            // The last drag step fades out while the steady turn is added: with targetAngle.y -10
            // and v 0.75, the swipe still adds -2.5 degrees.
            const float angle = (1.0f - v) * self->targetAngle.y + self->RotateSpeed * engine::Time::deltaTime();
            self->transform()->Rotate(engine::Vector3::Up(), angle, engine::Space::Self);
        },
        1.5f, EaseType::EaseOutCubic);
    set->Play();
}

void PlatformBehaviour::StartResume() {
    // Drops an earlier wait, so only the latest release decides when the turning resumes.
    StopResume();
    engine::Ref<PlatformBehaviour> self(this);
    _resume = StartRoutine([self]() -> engine::Routine {
        if (!self) co_return;
        co_await engine::WaitSeconds(self->AutoRotateResumeSeconds);
        if (self) self->_autoRotate = true;
    });
}

void PlatformBehaviour::StopResume() {
    if (_resume.IsRunning()) StopRoutine(_resume);
    _resume = {};
}
