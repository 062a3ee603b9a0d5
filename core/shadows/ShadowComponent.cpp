/*
 * Keeps a shadow sprite on the ground below its object and sets its opacity. UpdateShadow finds
 * the spot with a ray, while the SetShadow forms take it from the caller; all then have
 * FollowSprite bring the drop-target marker along and UpdateOpacity derive the alpha from the
 * height. That last step is skipped while _manualControl is set, which a fade-out does so that the
 * tween's alpha stands. Initialize belongs before all this, because it stores the colour and
 * footprint the rest works from.
 */
#include "core/shadows/ShadowComponent.h"

#include "core/shadows/IShadowedObject.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

using engine::Vector3;

namespace {

// How far a loose update moves towards its goal per call.
constexpr float kLooseStep = 0.4f;
// Each call leaves 0.7 of the turn, so about 17% remains after 5 calls. The pace depends on how
// often UpdateShadow is called, not on the time passed.
constexpr float kLooseTurn = 0.3f;
const Vector3 kLooseAngles(0.0f, 180.0f, 0.0f);

// Exactly (Vector3's == is approximate).
bool Differs(const Vector3& a, const Vector3& b) { return a.x != b.x || a.y != b.y || a.z != b.z; }

}  // namespace

void ShadowComponent::Initialize() {
    gameObject()->SetActive(true);
    if (engine::SpriteRenderer* sprite = Sprite.Get()) {
        // A shadow set up again while faded keeps the colour it had the first time.
        if (!_originTaken) {
            _shadowOriginColor = sprite->color();
            _originTaken = true;
        }
        sprite->SetSortingOrder(InitializedSortingOrder);
        // Read again on every call, unlike the colour, so the sprite should have its full size
        // whenever Initialize runs.
        _footprint = sprite->transform()->localScale();
    } else {
        engine::Log::Warning("[ShadowComponent] " + name() + " has no Sprite.");
    }
    _targetFootprint = _footprint * DropTargetScale;
    if (engine::SpriteRenderer* marker = DropTarget.Get()) {
        marker->transform()->SetLocalScale(_targetFootprint);
        marker->gameObject()->SetActive(false);
    }
    // A wired object is kept. If none is found, UpdateShadow, UpdateOpacity and SetOpacity do
    // nothing.
    if (!MyObject) {
        if (engine::Transform* parent = transform()->parent()) {
            if (auto* owner = parent->GetComponentInChildren<IShadowedObject>()) MyObject = owner->ShadowedTransform();
        }
    }
}

void ShadowComponent::UpdateShadow(bool loose) {
    engine::Transform* object = MyObject.Get();
    if (!object) return;
    const Vector3 position = object->position();
    // Starting 5 above the object lets the ray meet a floor level with its position or slightly
    // above it; the length of 40 then reaches 35 below. Without a hit the object's own position is
    // the goal, so a shadow placed there has height 0 and its full alpha.
    engine::RaycastHit hit;
    const Vector3 ground =
        engine::Physics::Raycast(position + Vector3(0.0f, ProbeHeight, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit,
                                 ProbeLength, GroundLayers)
            ? hit.point
            : position;
    engine::SpriteRenderer* sprite = Sprite.Get();
    engine::SpriteRenderer* marker = DropTarget.Get();
    if (loose) {
        transform()->SetPosition(Vector3::Lerp(transform()->position(), ground, kLooseStep));
        if (sprite) sprite->transform()->SetLocalScale(Vector3::Lerp(sprite->transform()->localScale(), _footprint, kLooseStep));
        if (marker)
            marker->transform()->SetLocalScale(
                Vector3::Lerp(marker->transform()->localScale(), _targetFootprint, kLooseStep));
        // Only the loose form turns the shadow; the exact one leaves its angles as they are.
        transform()->SetEulerAngles(Vector3::Lerp(transform()->eulerAngles(), kLooseAngles, kLooseTurn));
    } else {
        transform()->SetPosition(ground);
        // Brings back the stored footprint at once, where the loose branch does so in steps. A
        // size given to SetShadow therefore lasts only until UpdateShadow is next called.
        if (sprite) SetScale(sprite->transform(), _footprint);
        if (marker) SetScale(marker->transform(), _targetFootprint);
    }
    // Both steps read the place just set, so they have to follow the move.
    FollowSprite();
    if (!_manualControl) UpdateOpacity();
}

void ShadowComponent::SetShadow(const Vector3& position) {
    transform()->SetPosition(position);
    FollowSprite();
    if (!_manualControl) UpdateOpacity();
}

void ShadowComponent::SetShadow(const Vector3& position, const Vector3& angles, const Vector3& size) {
    transform()->SetEulerAngles(angles);
    transform()->SetPosition(position);
    if (engine::SpriteRenderer* marker = DropTarget.Get()) marker->transform()->SetLocalScale(size * DropTargetScale);
    if (engine::SpriteRenderer* sprite = Sprite.Get()) sprite->transform()->SetLocalScale(size);
    FollowSprite();
    if (!_manualControl) UpdateOpacity();
}

void ShadowComponent::UpdateOpacity() {
    engine::Transform* object = MyObject.Get();
    if (!object) return;
    const float height = object->position().y - transform()->position().y;
    // At a height of 1.5, half of FullFadeHeight, an original alpha of 0.8 becomes 0.4.
    const float f = engine::Mathf::InverseLerp(0.0f, FullFadeHeight, height);
    Colour(engine::Mathf::Lerp(_shadowOriginColor.a, 0.0f, f));
}

// Does not take control of the opacity: unless a fade-out has done so, the next UpdateShadow
// replaces this value with the one from the height.
void ShadowComponent::SetOpacity(float opacity) {
    if (!MyObject) return;
    Colour(opacity);
}

void ShadowComponent::FadeShadow(bool fadeIn, float time, bool resetSize) {
    // Cutting off a running fade gives the opacity back to the height at once. After a finished
    // fade-out there is nothing to kill, so _manualControl stays set until the fade-in's end
    // callback clears it.
    if (_fadeAnim) {
        _fadeAnim->Kill();
        _fadeAnim.reset();
        _manualControl = false;
    }
    if (!fadeIn) _manualControl = true;
    engine::SpriteRenderer* sprite = Sprite.Get();
    if (!sprite) return;
    const float from = sprite->color().a;
    const float to = fadeIn ? _shadowOriginColor.a : 0.0f;
    const Vector3 fromScale = sprite->transform()->localScale();
    // The callbacks test a Ref instead of using this directly, so they do nothing if the component
    // is gone.
    const engine::Ref<ShadowComponent> self(this);
    _fadeAnim = LumoTween::CreateSet(FadeTag, [self, fadeIn] {
        if (!self) return;
        // A finished fade-out leaves the flag set; otherwise the next UpdateOpacity would make the
        // hidden shadow visible again.
        if (fadeIn) self->_manualControl = false;
        self->_fadeAnim.reset();
    });
    _fadeAnim->Track(0)->AddStepFunction(
        [self, from, to, fromScale, resetSize](float progress) {
            engine::SpriteRenderer* faded = self ? self->Sprite.Get() : nullptr;
            if (!faded) return;
            const engine::Color full = self->_shadowOriginColor;
            // Set directly and not through Colour, so a fade leaves the sorting order alone.
            faded->SetColor(engine::Color(full.r, full.g, full.b, engine::Mathf::LerpUnclamped(from, to, progress)));
            if (resetSize)
                faded->transform()->SetLocalScale(Vector3::LerpUnclamped(fromScale, self->_footprint, progress));
        },
        time, EaseType::EaseOutQuad);
    _fadeAnim->Play();
}

void ShadowComponent::FadeDropTarget(bool fadeIn) {
    engine::SpriteRenderer* marker = DropTarget.Get();
    if (!marker) return;
    // Two fades would both write the alpha, and a fade-out left running would switch the marker
    // off at its end while it is being faded in.
    if (_fade) {
        _fade->Kill();
        _fade.reset();
    }
    if (fadeIn) marker->gameObject()->SetActive(true);
    _fadeFrom = marker->color().a;
    const float from = _fadeFrom;
    const float to = fadeIn ? 1.0f : 0.0f;
    // The fade holds the marker itself, so it stays with it even if DropTarget is changed
    // meanwhile.
    const engine::Ref<engine::SpriteRenderer> faded(marker);
    const engine::Ref<ShadowComponent> self(this);
    _fade = LumoTween::CreateSet(DropTargetFadeTag, [self, faded, fadeIn] {
        if (faded && !fadeIn) faded->gameObject()->SetActive(false);
        if (self) self->_fade.reset();
    });
    _fade->Track(0)->AddStepFunction(
        [faded, from, to](float progress) {
            // Only the alpha of the marker's earlier colour counts; its tint becomes white.
            if (faded) faded->SetColor(engine::Color(1.0f, 1.0f, 1.0f, engine::Mathf::LerpUnclamped(from, to, progress)));
        },
        DropTargetFadeTime, EaseType::EaseInOutSine);
    _fade->Play();
}

Vector3 ShadowComponent::Target() const { return transform()->position(); }

Vector3 ShadowComponent::Angle() const { return transform()->eulerAngles(); }

void ShadowComponent::OnDestroy() {
    // Only this shadow's own fades: other shadows sharing the tags keep fading.
    if (_fade) _fade->Kill();
    if (_fadeAnim) _fadeAnim->Kill();
    _fade.reset();
    _fadeAnim.reset();
}

void ShadowComponent::FollowSprite() {
    engine::SpriteRenderer* marker = DropTarget.Get();
    engine::SpriteRenderer* sprite = Sprite.Get();
    if (!marker || !sprite) return;
    engine::Transform* m = marker->transform();
    const engine::Transform* s = sprite->transform();
    // Siblings (the usual set-up) share a place when they share a local position.
    if (m->parent() == s->parent()) {
        if (Differs(m->localPosition(), s->localPosition())) m->SetLocalPosition(s->localPosition());
    } else {
        // Local positions under different parents cannot be compared, so the world position is
        // copied on each call.
        m->SetPosition(s->position());
    }
}

void ShadowComponent::SetScale(engine::Transform* t, const Vector3& scale) {
    // An unchanged scale leaves the pose (and its cached matrices) alone.
    if (Differs(t->localScale(), scale)) t->SetLocalScale(scale);
}

// Besides the alpha this raises the sorting order from the 10 set by Initialize to 50. The tint
// comes from the stored original, not from the sprite's present colour.
void ShadowComponent::Colour(float opacity) {
    engine::SpriteRenderer* sprite = Sprite.Get();
    if (!sprite) return;
    sprite->SetColor(engine::Color(_shadowOriginColor.r, _shadowOriginColor.g, _shadowOriginColor.b, opacity));
    sprite->SetSortingOrder(OpacitySortingOrder);
}
