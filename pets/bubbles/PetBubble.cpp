/*
 * Places a bubble beside a target and runs its appearing and vanishing as tween sets. Setters
 * store placement values and recompute the position at once, and LateUpdate repeats this each
 * frame to follow the target and feed the animator its flags. ShowBubble and HideBubble go through
 * AnimateIn and AnimateOut, while PlayShow and PlayHide build the timed steps, held in _showAnim
 * and _hideAnim so that they can be cancelled. The steps hold the bubble by Ref, because it may be
 * destroyed before they run.
 */
#include "pets/bubbles/PetBubble.h"

#include <utility>
#include <vector>

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/animation/Animator.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "pets/live/PetController.h"

namespace {

void PlayBubbleSound(SoundId sound) {
    // Without a sound manager the bubble simply stays silent.
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

}  // namespace

// --- properties ----------------------------------------------------------------------------------

void PetBubble::SetOffset(float offset) {
    _offset = offset;
    CalculatePosition();
}

void PetBubble::SetZOffset(float zOffset) {
    _zOffset = zOffset;
    CalculatePosition();
}

void PetBubble::SetScale(float scale) {
    // Kept apart from the transform's scale, which ShowBubble sets to zero; PlayShow restores the
    // size from this value.
    _scale = scale;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void PetBubble::SetIconPosition(const engine::Vector3& local) {
    if (_iconTransform) _iconTransform->SetLocalPosition(local);
}

engine::Collider* PetBubble::TouchCollider() const { return _touchCollider.Get(); }
engine::Transform* PetBubble::Target() const { return _target.Get(); }

void PetBubble::SetPosition(PetBubblePosition position) {
    _position = position;
    // The default pose stands unless the list has an entry for this slot; the first match wins.
    const PositionOrientation* entry = &_defaultBackgroundPositionOrientation;
    for (const PositionOrientation& candidate : _backgroundPositionOrientations)
        if (candidate._position == position) {
            entry = &candidate;
            break;
        }
    if (_bubbleRenderer) {
        engine::Transform* body = _bubbleRenderer->transform();
        body->SetLocalPosition(entry->_offset);
        body->SetLocalEulerAngles(entry->_rotation);
    }
    switch (position) {
        case PetBubblePosition::Top:
            _direction = engine::Vector3(0.0f, 1.0f, 0.0f);
            _bubbleAnimatorSide = "IsTop";
            break;
        case PetBubblePosition::TopLeft:
            // Normalized so that a diagonal slot sits as far out as a straight one: (-0.7, 1, 0)
            // becomes about (-0.57, 0.82, 0), and _offset alone sets the distance.
            _direction = engine::Vector3(-0.7f, 1.0f, 0.0f).Normalized();
            _bubbleAnimatorSide = "IsLeft";
            break;
        case PetBubblePosition::Left:
            _direction = engine::Vector3(-1.0f, 0.0f, 0.0f);
            _bubbleAnimatorSide = "IsLeft";
            break;
        case PetBubblePosition::TopRight:
            _direction = engine::Vector3(0.7f, 1.0f, 0.0f).Normalized();
            _bubbleAnimatorSide = "IsRight";
            break;
        case PetBubblePosition::Right:
            _direction = engine::Vector3(1.0f, 0.0f, 0.0f);
            _bubbleAnimatorSide = "IsRight";
            break;
        // Other slots keep the direction and animator side set before.
        default: break;
    }
    CalculatePosition();
}

// --- placing ----------------------------------------------------------------------------------------

void PetBubble::Initialize(engine::Transform* target, float scale, float offset) {
    _target = target;
    CalculatePosition();
    SetScale(scale);
    _offset = offset;
}

void PetBubble::CalculatePosition() {
    engine::Transform* target = _target.Get();
    if (target == nullptr) return;
    // Worked out in world space from the target. With direction Top and an offset of 1.35, the
    // bubble sits 1.35 above it, before Lift; a positive _zOffset moves it toward negative z.
    _currentLocation = target->position() + _direction * _offset + engine::Vector3(0.0f, 0.0f, -1.0f) * _zOffset + Lift();
    transform()->SetPosition(_currentLocation);
}

void PetBubble::SetCustomPosition(PetBubblePosition position, const std::string& animatorSide,
                                  const engine::Vector3& direction) {
    // Unlike SetPosition, this leaves the bubble body's local pose alone and takes the side and
    // direction from the caller.
    _position = position;
    _bubbleAnimatorSide = animatorSide;
    _direction = direction;
    CalculatePosition();
}

void PetBubble::SetAttachTransform(engine::Transform* target) {
    _target = target;
    CalculatePosition();
}

void PetBubble::LateUpdate() {
    // Undoes any turn inherited from the parent, so the bubble stays upright while the pet
    // rotates.
    transform()->SetRotation(engine::Quaternion::Identity());
    if (_target) CalculatePosition();
    static const std::string kThought = "IsThought", kSpeech = "IsSpeech";
    SetBubbleAnimatorOn(_bubbleAnimatorSide);
    SetBubbleAnimatorOn(_classType == PetBubbleClassType::Cloud ? kThought : kSpeech);
}

void PetBubble::SetBubbleAnimatorOn(const std::string& name) {
    engine::Animator* animator = _bubbleAnimator.Get();
    // LateUpdate calls this every frame, so a flag already on must return early; otherwise Open
    // would be triggered again each frame.
    if (name.empty() || animator == nullptr || animator->GetBool(name)) return;
    animator->SetBool(name, true);
    animator->SetTrigger("Open");
}

// --- showing and hiding ---------------------------------------------------------------------------

void PetBubble::Awake() {
    if (_bubbleRenderer) {
        // The starting colour is remembered here because ShowBubble puts it back on each showing.
        // The body then stays hidden until PlayShow's delay has passed.
        if (auto material = _bubbleRenderer->material()) _bubbleColor = material->color();
        _bubbleRenderer->SetEnabled(false);
    }
}

void PetBubble::ShowBubble(float delay) {
    if (_bubbleRenderer)
        if (auto material = _bubbleRenderer->material()) material->SetColor("_Color", _bubbleColor);
    // Zero scale keeps the bubble out of sight during the delay.
    transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    AnimateIn(delay);
    // A hide still running would deactivate the object at its end, in the middle of the new
    // showing.
    Kill(_hideAnim);
    gameObject()->SetActive(true);
    // Last, since a callback may destroy the bubble.
    RunCallbacks(OnDisplayCallback);
}

void PetBubble::HideBubble(float delay) {
    // Skipped only when the bubble is both marked inactive and switched off, so one still waiting
    // out its show delay can be hidden too.
    if (!_isActive && !gameObject()->activeSelf()) return;
    Kill(_hideAnim);
    AnimateOut(delay);
}

// Only the scale is used here; the icon's name and colour are ignored.
void PetBubble::SetIcon(const std::string&, const engine::Color&, float iconScale) { SetIconScale(iconScale); }

engine::GameObject* PetBubble::IconObject() const { return _iconTransform ? _iconTransform->gameObject() : nullptr; }

// Steps run one after another on a single track. With a delay of 0.5 and an iconWait of 0.2, the
// body appears at 0.5 s, the icon starts growing at 0.7 s and is full size at 0.8 s. Without an
// icon a wait of equal length keeps the timing the same.
void PetBubble::PlayShow(float delay, float iconWait, std::function<void()> onBody) {
    _isActive = true;
    engine::GameObject* icon = IconObject();
    if (icon != nullptr) icon->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    // The former set must go first, or two sets would scale the same icon.
    Kill(_showAnim);
    engine::Ref<PetBubble> self(this);
    _showAnim = LumoTween::CreateSet("ShowBubbleTween", [self] {
        if (self) self->_showAnim.reset();
    });
    LumoTweenTrack* track = _showAnim->Track(0);
    track->AddWait(delay, [self, onBody] {
        if (!self) return;
        PlayBubbleSound(SoundId::Pet_RequestBubble);
        if (self->_bubbleRenderer) self->_bubbleRenderer->SetEnabled(true);
        // Read when the delay ends, so a SetScale made in the meantime counts.
        const float s = self->_scale;
        self->transform()->SetLocalScale(engine::Vector3(s, s, s));
        if (onBody) onBody();
    });
    track->AddWait(iconWait);
    if (icon != nullptr)
        track->AddScaleTo(icon, IconScale(), 0.1f, EaseType::EaseOutQuad);
    else
        track->AddWait(0.1f);
    _showAnim->Play();
}

void PetBubble::PlayHide(float delay, std::function<void()> onClose) {
    engine::Ref<PetBubble> self(this);
    _hideAnim = LumoTween::CreateSet("HideBubbleTween", [self] {
        if (!self) return;
        // The handle and flags are settled before the callbacks run, so a callback finds the
        // bubble fully hidden and may show it again or destroy it.
        self->_hideAnim.reset();
        self->_isActive = false;
        self->gameObject()->SetActive(false);
        self->RunCallbacks(self->OnHideCallback);
    });
    LumoTweenTrack* track = _hideAnim->Track(0);
    track->AddWait(delay, [self, onClose] {
        if (!self) return;
        PlayBubbleSound(SoundId::Pet_RequestBubbleDone);
        if (self->_bubbleAnimator) self->_bubbleAnimator->SetTrigger("Close");
        if (onClose) onClose();
    });
    if (engine::GameObject* icon = IconObject())
        track->AddScaleTo(icon, 0.0f, 0.1f, EaseType::EaseOutQuad);
    else
        track->AddWait(0.1f);
    // Gives the Close animation time before the object is switched off: with no delay, the icon is
    // gone at 0.1 s and the object goes inactive at 0.25 s.
    track->AddWait(0.15f);
    _hideAnim->Play();
}

void PetBubble::Kill(std::shared_ptr<LumoTweenSet>& set) {
    if (!set) return;
    // The member is emptied before Kill runs, so code reached from Kill sees no set in place,
    // while the local pointer keeps the set alive until the call returns.
    const std::shared_ptr<LumoTweenSet> running = std::move(set);
    set.reset();
    running->Kill();
}

void PetBubble::RunCallbacks(const std::vector<BubbleCallback>& callbacks) {
    // A copy: a callback may add callbacks or destroy the bubble.
    const std::vector<BubbleCallback> calls = callbacks;
    engine::Ref<PetBubble> self(this);
    for (const BubbleCallback& call : calls) {
        // Checked before each call, because the one before may have destroyed the bubble; the
        // remaining callbacks are then dropped.
        if (!self) return;
        if (call) call(this);
    }
}

void PetBubble::OnDestroy() {
    // Both sets are stopped so that neither goes on scaling the icon of a destroyed bubble.
    Kill(_showAnim);
    Kill(_hideAnim);
}

// state NAME PetBubble pet=ID type=TYPE slot=POSITION class=Cloud|Button|Speech request=0|1 showing=0|1
namespace {

const bool kState = engine::StateTable::Add({"PetBubble", [](engine::GameObject& object,
                                                             std::vector<engine::StateFields>& out) {
    for (PetBubble* bubble : object.GetComponents<PetBubble>()) {
        const engine::Transform* parent = bubble->transform()->parent();
        // The pet is looked for on the direct parent only; a bubble placed elsewhere, or a pet
        // with an empty Id, is reported as none.
        const PetController* pet = parent != nullptr ? parent->GetComponent<PetController>() : nullptr;
        out.emplace_back()
            .Word("pet", pet != nullptr && !pet->Id.empty() ? pet->Id : "none")
            .Word("type", EnumUtils::ToString(bubble->Type))
            .Word("slot", EnumUtils::ToString(bubble->Position()))
            .Word("class", EnumUtils::ToString(bubble->ClassType()))
            .Flag("request", bubble->IsRequest())
            .Flag("showing", bubble->IsActive());
    }
}});

}  // namespace
