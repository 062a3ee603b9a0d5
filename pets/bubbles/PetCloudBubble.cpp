/*
 * Shows an emotion for a short random time and then hides itself. SetIcon tints the mesh and
 * stores the trigger, ShowBubble draws the life time, AnimateIn hands PlayShow the step that fires
 * the trigger, and Update counts down to HideBubble. SetPosition picks a direction for the slot
 * before CalculatePosition runs.
 */
#include "pets/bubbles/PetCloudBubble.h"

#include <cmath>

#include "core/managers/Manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "places/framework/LocationManager.h"

engine::GameObject* PetCloudBubble::IconObject() const {
    return _iconMeshRenderer ? _iconMeshRenderer->gameObject() : nullptr;
}

void PetCloudBubble::SetIconScale(float scale) {
    _iconScale = scale;
    if (engine::GameObject* icon = IconObject()) icon->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void PetCloudBubble::SetPosition(PetBubblePosition position) {
    PetBubble::SetPosition(position);
    switch (position) {
        case PetBubblePosition::Top: _direction = engine::Vector3(0.0f, 1.0f, 0.0f); break;
        // The normalized diagonal is about (-0.71, 0.71); with the extra -0.5 this gives (-1.21,
        // 0.71), against (0.71, 0.71) for TopRight.
        case PetBubblePosition::TopLeft:
            _direction = engine::Vector3(-1.0f, 1.0f, 0.0f).Normalized() + engine::Vector3(-0.5f, 0.0f, 0.0f);
            break;
        case PetBubblePosition::Left: _direction = engine::Vector3(-1.5f, 0.0f, 0.0f); break;
        case PetBubblePosition::TopRight: _direction = engine::Vector3(1.0f, 1.0f, 0.0f).Normalized(); break;
        case PetBubblePosition::Right: _direction = engine::Vector3(1.0f, 0.0f, 0.0f); break;
        // None, Any and the custom slots keep the direction they had after the base call.
        default: break;
    }
    CalculatePosition();
}

engine::Vector3 PetCloudBubble::Lift() const {
    LocationManager* places = Manager::LocationManager();
    // A missing location manager counts as not feeding, so the lift is zero.
    const bool feeding = places != nullptr && places->CurrentLocationName() == "PetFeed";
    return feeding ? engine::Vector3(0.0f, 1.0f, 0.0f) : engine::Vector3();
}

void PetCloudBubble::ShowBubble(float delay) {
    PetBubble::ShowBubble(delay);
    _lifeTime = engine::Random::Range(kMinLife, kMaxLife);
}

void PetCloudBubble::SetIcon(const std::string& iconName, const engine::Color& iconColor, float iconScale) {
    SetIconScale(iconScale);
    // Stored here and fired by AnimateIn, so a new name on a visible cloud waits for the next
    // showing.
    _iconTrigger = iconName;
    _iconColor = iconColor;
    if (_iconMeshRenderer)
        if (auto material = _iconMeshRenderer->material()) material->SetColor("_Color", iconColor);
}

void PetCloudBubble::Update() {
    // Zero or less means the time has already run out, so HideBubble is not called again on later
    // frames.
    if (!(_lifeTime > 0.0f)) return;
    _lifeTime -= engine::Time::deltaTime();
    if (_lifeTime <= 0.0f) HideBubble(0.0f);
}

void PetCloudBubble::AnimateIn(float delay) {
    engine::Ref<PetCloudBubble> self(this);
    PlayShow(delay, 0.4f, [self] {
        if (self && self->_iconAnimator && !self->_iconTrigger.empty()) self->_iconAnimator->SetTrigger(self->_iconTrigger);
    });
}

void PetCloudBubble::AnimateOut(float delay) {
    engine::Ref<PetCloudBubble> self(this);
    PlayHide(delay, [self] {
        if (!self) return;
        if (engine::GameObject* icon = self->IconObject()) icon->transform()->SetLocalScale(engine::Vector3());
    });
}
