/*
 * Turns a touch or a tap into showing or hiding a list of objects. Both input handlers check
 * _ready and lead to Activate, which closes that gate and picks the switch. The switch sets the
 * objects, starts the timer that reopens the gate, then plays its sound and calls its hook.
 */
#include "pets/props/SceneToggleable.h"

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Transform.h"

void SceneToggleable::Start() {
    SetObjectsActive(false);
    _ready = true;
}

void SceneToggleable::OnTouch(const engine::Vector3&, const engine::Vector3&) {
    if (ActOnTouch && _ready) Activate();
}

void SceneToggleable::OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint) {
    if (ActOnTouch || !_ready) return;
    SceneClickable::OnTap(position, hitPoint);
    Activate();
}

void SceneToggleable::Activate() {
    // Closed here and not in the switches, so the timed switch-off, which calls DisableObject
    // directly, leaves the gate as it is.
    _ready = false;
    if (Toggle && _on)
        DisableObject();
    else
        EnableObject();
}

void SceneToggleable::EnableObject() {
    _on = true;
    SetObjectsActive(true);
    engine::Ref<SceneToggleable> self(this);
    // OnDestroy cancels the waits by rebuilding these tags, so the object's name plus the suffix
    // must match there.
    LumoTween::Wait(RefreshTime, [self] { if (self) self->RefreshTouchable(); }, gameObject()->name() + "_ready");
    if (!Toggle) LumoTween::Wait(DisableTime, [self] { if (self) self->DisableObject(); }, gameObject()->name() + "_wait");
    Play(ActivateSound);
    if (OnObjsEnabled) OnObjsEnabled();
}

void SceneToggleable::DisableObject() {
    _on = false;
    SetObjectsActive(false);
    engine::Ref<SceneToggleable> self(this);
    LumoTween::Wait(RefreshTime, [self] { if (self) self->RefreshTouchable(); }, gameObject()->name() + "_ready");
    Play(DisableSound);
    if (OnObjsDisabled) OnObjsDisabled();
}

void SceneToggleable::OnDestroy() {
    LumoTween::KillTweensWithTag(gameObject()->name() + "_wait");
    LumoTween::KillTweensWithTag(gameObject()->name() + "_ready");
}

void SceneToggleable::SetObjectsActive(bool active) {
    for (const auto& object : Objects)
        if (object) object->SetActive(active);
}

void SceneToggleable::Play(SoundId sound) {
    if (sound == SoundId::Unkknown) return;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound, {}, transform()->position());
}
