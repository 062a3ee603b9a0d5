/*
 * Holds one movable at a drop target and keeps the target's and the movable's links to each other
 * in step. A caller can test a movable with Accepts and then hand it over, with or without the
 * landing animation; both ways go through SetObject, which also starts and stops a pet's reaction.
 * ReleaseObject undoes the hold: it stops the animation, restores the shadow colour and clears
 * both links. The highlight is separate state and does not depend on what is held.
 */
#include "pets/scroll/DragIntercept.h"

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/SessionManager.h"
#include "core/managers/Manager.h"
#include "core/shadows/ShadowComponent.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/live/PetController.h"
#include "pets/live/PetDrag.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "places/framework/LocationManager.h"

namespace {

ShadowComponent* ShadowOf(const SceneMovable* movable) {
    return movable != nullptr && movable->SceneObject ? movable->SceneObject->Shadow() : nullptr;
}

// The object that gets animated: a movable may name another object to move in its place, otherwise
// its own is used.
engine::GameObject* Moved(const SceneMovable* movable) {
    if (movable == nullptr) return nullptr;
    return movable->MoveTarget ? movable->MoveTarget.Get() : movable->gameObject();
}

}  // namespace

void DragIntercept::Awake() { _collider = GetComponent<engine::BoxCollider>(); }

void DragIntercept::OnEnable() { ReleaseObject(nullptr); }

void DragIntercept::OnDestroy() {
    // The held object can outlive this target, so the set that still moves it is stopped here.
    if (_objectAnim) _objectAnim->Kill();
    _objectAnim.reset();
}

engine::Vector3 DragIntercept::Pos() const { return transform()->position(); }

bool DragIntercept::IsFull() const { return static_cast<bool>(_obj); }

// Pets and other objects have separate switches. A Custom target compares only the index: with
// CustomObjIndex 3 it takes a movable whose index is 3, whatever that movable's Size is.
bool DragIntercept::Accepts(const SceneMovable& movable) const {
    if (movable.IsPet ? !AcceptPets : !AcceptsObjects) return false;
    if (AcceptsObjectsOfSize == InterceptSize::Custom) return movable.CustomObjIndex == CustomObjIndex;
    // Custom movables only fit Custom targets.
    if (movable.Size == InterceptSize::Custom) return false;
    // Relies on the order of the InterceptSize values: a movable fits a target of its own size or
    // of a later value, so new sizes must be inserted in order.
    return static_cast<int>(movable.Size) <= static_cast<int>(AcceptsObjectsOfSize);
}

void DragIntercept::InterceptObject(SceneMovable* movable) {
    if (movable == nullptr) return;
    engine::Log::Warning("Interceptor: " + gameObject()->name() + " recieved: " + movable->gameObject()->name());
    // Has to precede InterceptAnimation, which reads the held object and _isPet from the members
    // set here.
    SetObject(movable);
    movable->InterceptedBy = this;
    engine::Ref<DragIntercept> self(this);
    InterceptAnimation([self] {
        if (self) self->OnInterceptAnimationDone();
    });
}

void DragIntercept::NonDragInterceptObject(SceneMovable* movable) {
    if (movable == nullptr) return;
    engine::Log::Warning("Non-Drag Interceptor: " + gameObject()->name() + " recieved: " +
                         movable->gameObject()->name());
    SetObject(movable);
    movable->InterceptedBy = this;
}

// The argument is ignored and whatever is held gets released, which is why OnEnable can pass null.
void DragIntercept::ReleaseObject(SceneMovable*) {
    SceneMovable* held = _obj.Get();
    if (held == nullptr) {
        // A held object that was destroyed: forget it (and a held pet's reaction).
        if (_isPet || _pet) SetObject(nullptr);
        return;
    }
    if (_objectAnim) {
        _objectAnim->Kill();
        _objectAnim.reset();
    }
    // Undoes the fade from InterceptAnimation. It must run before SetObject(nullptr), which clears
    // _isPet.
    if (_isPet && HideObjShadow)
        if (ShadowComponent* shadow = ShadowOf(held))
            if (auto* sprite = shadow->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
                sprite->SetColor(_shadow);
    // If another target has already taken the movable, InterceptedBy points there and is left
    // alone.
    if (held->InterceptedBy.Get() == this) held->InterceptedBy = nullptr;
    SetObject(nullptr);
}

void DragIntercept::SetObject(SceneMovable* movable) {
    PetDrag* pet = dynamic_cast<PetDrag*>(movable);
    const bool wasPet = _isPet;
    _isPet = pet != nullptr;
    // Uses the old _pet with the saved wasPet, since _isPet already describes the new movable. The
    // old reaction ends before a new one starts, so setting the same pet again restarts it.
    if (wasPet && _pet && _pet->Pet) _pet->Pet->PersonalityController().StopReactTo(_petReactTrigger);
    if (pet != nullptr && pet->Pet) {
        if (_petReactTrigger == PetReactTrigger::HouseSeat) {
            if (AnalyticsManager* analytics = Manager::AnalyticsManager())
                analytics->LogEvent(AnalyticsStrings::HABITAT_ACTIVITY,
                                    AnalyticsParameters{{AnalyticsStrings::ACTIVITY_NAME, std::string("Pillows")},
                                                        {AnalyticsStrings::POINTS_AWARDED, 0},
                                                        {AnalyticsStrings::PET_NAME, pet->Pet->Data().Name},
                                                        {AnalyticsStrings::HABITAT, std::string("Home")}},
                                    AnalyticsFlags::ALL);
            if (SessionManager* session = Manager::SessionManager()) session->IncreaseHabitatActivitiesCompleted();
        }
        pet->Pet->PersonalityController().ReactTo(_petReactTrigger, nullptr);
    }
    _pet = pet;
    _obj = movable;
}

// Swaps the held object like SetObject and ends the previous pet's reaction, but starts none, logs
// no activity and leaves InterceptedBy to the caller.
void DragIntercept::HoldWithoutReaction(SceneMovable* movable) {
    PetDrag* pet = dynamic_cast<PetDrag*>(movable);
    if (_isPet && _pet && _pet->Pet) _pet->Pet->PersonalityController().StopReactTo(_petReactTrigger);
    _isPet = pet != nullptr;
    _pet = pet;
    _obj = movable;
}

void DragIntercept::ToggleCollider(bool active) {
    // Switches the collider's whole object, not just the collider. Awake took the collider from
    // this component's own object, so switching it back on also brings OnEnable and its release.
    if (_collider) _collider->gameObject()->SetActive(active);
}

void DragIntercept::InterceptAnimation(std::function<void()> endAction) {
    SceneMovable* held = _obj.Get();
    engine::GameObject* target = Moved(held);
    // On this early return no set is built and endAction is not called.
    if (!InterceptTarget || target == nullptr) return;
    engine::Ref<DragIntercept> self(this);
    engine::Ref<SceneMovable> heldRef(held);
    auto set = LumoTween::CreateSet("intercept", [self, heldRef, endAction] {
        if (!self) return;
        // Cleared before endAction, so a release made from inside it does not kill the set that
        // has just finished.
        self->_objectAnim.reset();
        if (ShadowComponent* shadow = ShadowOf(heldRef.Get())) shadow->UpdateShadow(false);
        if (endAction) endAction();
    });
    // The hop of 0.15 s and the landing of 0.2 s add up to 0.35 s, the length given to the
    // rotation and adjustment tracks.
    set->Track(0)->AddMoveBy(target, engine::Vector3(0, 0.35f, 0), 0.15f, EaseType::EaseOutQuint);
    set->Track(0)->AddMoveTo(target, InterceptTarget->position(), 0.2f, EaseType::EaseInQuint);
    if (_isPet) {
        // Both rotations are captured once, so the turn runs between fixed ends even if the target
        // rotates meanwhile.
        const engine::Quaternion from = target->transform()->rotation();
        const engine::Quaternion to = InterceptTarget->rotation();
        engine::Ref<engine::GameObject> targetRef(target);
        set->Track(2)->AddStepFunction(
            [heldRef, targetRef, from, to](float v) {
                if (heldRef && targetRef) targetRef->transform()->SetRotation(engine::Quaternion::Slerp(from, to, v));
            },
            0.35f, EaseType::EaseInQuint);
    }
    set->Track(3)->AddStepFunction([self](float v) { if (self) self->UpdateObjectAdjustment(v); }, 0.35f,
                                   EaseType::EaseInQuint);
    // Stretch, squash and settle take 0.3 + 0.1 + 0.1 = 0.5 s, longer than the move. The scales
    // are absolute and end at 1.
    set->Track(4)->AddScaleTo(target, engine::Vector3(1, 1.25f, 1), 0.3f, EaseType::EaseInOutQuad);
    set->Track(4)->AddScaleTo(target, engine::Vector3(1, 0.8f, 1), 0.1f, EaseType::EaseInOutQuad);
    set->Track(4)->AddScaleTo(target, engine::Vector3(1, 1, 1), 0.1f, EaseType::EaseInOutQuad);
    if (_isPet && HideObjShadow)
        if (ShadowComponent* shadow = ShadowOf(held)) shadow->FadeShadow(false, 0.5f, false);
    // Stored before Play, so a completion that came during Play would clear it instead of leaving
    // a finished set behind.
    _objectAnim = set;
    set->Play();
}

// Runs at each step of the animation and ignores the progress value; it only makes the draw order
// and shadow follow the object's current position.
void DragIntercept::UpdateObjectAdjustment(float) {
    SceneMovable* held = _obj.Get();
    if (held == nullptr || !held->SceneObject) return;
    held->SceneObject->UpdateSpriteOrder();
    if (ShadowComponent* shadow = held->SceneObject->Shadow()) shadow->UpdateShadow(false);
}

void DragIntercept::ShowHighlight() {
    // Repeated calls keep the one effect, so RemoveHighlight has a single object to destroy.
    if (IsHighlighted) return;
    LocationManager* places = Manager::LocationManager();
    HabitatLocation* habitat = places != nullptr ? places->GetCurrentLocation<HabitatLocation>() : nullptr;
    if (habitat == nullptr) return;
    engine::Log::Info("INstantiating highlight for object: " + gameObject()->name());
    engine::Transform* parent = TargetPlatform ? TargetPlatform.Get() : transform();
    engine::GameObject* highlight = habitat->InterceptHighlightEffect ? habitat->InterceptHighlightEffect->Instantiate(parent) : nullptr;
    // A habitat without its effect still marks the target, with an empty object.
    if (highlight == nullptr) highlight = engine::GameObject::Create("InterceptHighlight", parent);
    highlight->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    _highlight = highlight;
    IsHighlighted = true;
}

void DragIntercept::RemoveHighlight() {
    if (_highlight) engine::Object::Destroy(_highlight.Get());
    _highlight = nullptr;
    IsHighlighted = false;
}
