/*
 * Runs three tween sets on the tablet's icons: an endless circle loop, a heart loop rebuilt for
 * each scan, and a reset that brings the heart back to its starting scale. Start reads the scales
 * before a tween changes them; HeartBeatTablet drives the rest through ScanPet and Stop.
 */
#include "pets/habitat/HeartBeatTabletFX.h"

#include "core/tween/LumoTween.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void HeartBeatTabletFX::Start() {
    if (HeartIcon) _heartScale = HeartIcon->transform()->localScale();
    if (CircleIcon) _circleScale = CircleIcon->transform()->localScale();
    BuildHeartLoop();
    _heartReset = LumoTween::CreateSet("HeartIconReset");
    if (HeartIcon) _heartReset->Track(0)->AddScaleTo(HeartIcon.Get(), _heartScale, 0.5f, EaseType::EaseOutBounce);
    if (CircleIcon) {
        _circleLoop = LumoTween::CreateSet("CircleIcon");
        _circleLoop->Track(0)->AddScaleTo(CircleIcon.Get(), _circleScale * 1.15f, 1.0f, EaseType::EaseInOutQuad);
        _circleLoop->Track(0)->AddScaleTo(CircleIcon.Get(), engine::Vector3(1, 1, 1), 1.0f, EaseType::EaseInOutQuad);
        _circleLoop->Track(0)->Loop(-1);
        _circleLoop->Play();
    }
}

// Only this tablet's own loops: another tablet's keep running.
void HeartBeatTabletFX::OnDestroy() {
    if (_circleLoop) _circleLoop->Kill();
    if (_heartLoop) _heartLoop->Kill();
    if (_heartReset) _heartReset->Kill();
}

// One round takes 0.5 + 0.5 = 1 s at normal speed, so playing it at beatsPerSecond gives that many
// beats a second: at 0.5 a beat lasts 2 s.
void HeartBeatTabletFX::BuildHeartLoop() {
    _heartLoop = LumoTween::CreateSet("HeartIcon");
    if (!HeartIcon) return;
    _heartLoop->Track(0)->AddScaleTo(HeartIcon.Get(), engine::Vector3(1, 1, 1), 0.5f, EaseType::EaseOutBounce);
    _heartLoop->Track(0)->AddScaleTo(HeartIcon.Get(), _heartScale, 0.5f, EaseType::EaseOutBounce);
    _heartLoop->Track(0)->Loop(-1);
}

void HeartBeatTabletFX::ScanPet(float beatsPerSecond) {
    _beatsPerSecond = beatsPerSecond;
    if (_heartLoop) _heartLoop->Kill();
    BuildHeartLoop();
    if (HeartIcon) _heartLoop->Play(beatsPerSecond);
    if (HeartBeatReadout) {
        // The opposite trigger is cleared first, since one still pending could pull the readout
        // back.
        HeartBeatReadout->ResetTrigger("Off");
        HeartBeatReadout->SetTrigger("On");
        HeartBeatReadout->SetSpeed(beatsPerSecond);
    }
}

void HeartBeatTabletFX::Stop() {
    _beatsPerSecond = 1.0f;
    if (_heartLoop) _heartLoop->Kill();
    // Stop can come several times in a row, as in the tablet's OnDragEnd; a return already running
    // is not restarted.
    if (_heartReset && HeartIcon && !_heartReset->Active()) _heartReset->Play();
    if (HeartBeatReadout) {
        HeartBeatReadout->ResetTrigger("On");
        HeartBeatReadout->SetTrigger("Off");
    }
}
