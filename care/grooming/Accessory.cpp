/*
 * Lets a worn item be dragged onto a pet and snapped to a spot there. While dragging, Update
 * previews the item on the touched spot, hiding whatever occupies it; DragEnd either attaches the
 * item or sends it back through RetunAccessory. The model is a separate transform that moves
 * between the item's own hierarchy and the spot, so its original local pose is recorded before the
 * first move. _objectPositionEffect names the spot being previewed or worn, while the spot's
 * AttachedAccessory names the item that owns it.
 */
#include "care/grooming/Accessory.h"

#include "care/grooming/GroomingLocation.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/math/Mathf.h"
#include "pets/live/PetController.h"

namespace Grooming {

void Accessory::Start() {
    GroomingItem::Start();
    RecordOriginal();
}

void Accessory::RecordOriginal() {
    // Records once only: after the model has been parented to a spot, its local values would be
    // relative to that spot. The scale is kept as its x value and restored on all three axes, so
    // it is treated as uniform.
    if (_recorded || !_accessoryItem) return;
    _recorded = true;
    _originalRotation = _accessoryItem->localRotation();
    _originalPosition = _accessoryItem->localPosition();
    _originalScale = _accessoryItem->localScale().x;
}

void Accessory::OnTap(const engine::Vector3&, const engine::Vector3&) { SetColor(); }

// With several spots touched, the first live one in the list wins.
GroomingPetEffect* Accessory::GetCurrentEffect() const {
    for (const auto& spot : _collidingPetEffects)
        if (spot) return spot.Get();
    return nullptr;
}

// The two checks are independent, so a spot that counts as both head and neck switches both the
// hat and the necklace.
void Accessory::ShowOwn(GroomingPetEffect* spot, bool shown) const {
    PetController* pet = _location ? _location->Pet() : nullptr;
    if (pet == nullptr || spot == nullptr) return;
    if (spot->IsHeadEffect()) shown ? pet->Accessories.ShowHat() : pet->Accessories.HideHat();
    if (spot->IsNeckEffect()) shown ? pet->Accessories.ShowNecklace() : pet->Accessories.HideNecklace();
}

// Switching on is limited to spots that work with this tool, while switching off covers them all,
// so no highlight is left behind.
void Accessory::ForEachDecorationSpot(bool highlight) const {
    GroomingPetEffects* sets = _location ? _location->PetEffects() : nullptr;
    if (sets == nullptr) return;
    for (GroomingPetEffect* spot : sets->BowtieEffect().LiveEffects())
        if (!highlight || spot->WorksWith(_tool)) spot->SetHighlightActive(highlight);
}

void Accessory::DragStart(const engine::Vector3& screenPos, const engine::Vector3& hitPos) {
    RecordOriginal();
    // Releases the spot only if this item still owns it; another accessory may have taken its
    // place.
    if (GroomingPetEffect* spot = _objectPositionEffect.Get())
        if (spot->AttachedAccessory() == this) spot->SetAttachedAccessory(nullptr);
    _objectPositionEffect = nullptr;
    ForEachDecorationSpot(true);
    if (_accessoryItem) {
        _accessoryItem->SetParent(_rotationObject ? _rotationObject.Get() : transform(), false);
        _accessoryItem->SetLocalPosition(_originalPosition);
        _accessoryItem->SetLocalRotation(_originalRotation);
        _accessoryItem->SetLocalScale(engine::Vector3(_originalScale, _originalScale, _originalScale));
    }
    GroomingItem::DragStart(screenPos, hitPos);
}

// Parents the model to the spot and eases it toward the spot's placement for this kind (blend 1:
// at once); without a placement it stays where it is.
void Accessory::Place(GroomingPetEffect* spot, float blend) {
    engine::Transform* model = _accessoryItem.Get();
    if (model == nullptr || spot == nullptr) return;
    model->SetParent(spot->transform(), true);
    for (const GroomingPetEffect::ToolPlacement& placement : spot->ToolPlacements()) {
        if (placement.Tool() != _tool) continue;
        const engine::Quaternion target = engine::Quaternion::Euler(placement.Rotation());
        // Clamped, so a large frame time cannot overshoot. Update passes the frame time times 100,
        // which reaches 1 at a frame time of 0.01 and snaps the model at once.
        const float t = engine::Mathf::Clamp01(blend);
        model->SetLocalRotation(engine::Quaternion::Lerp(model->localRotation(), target, t));
        model->SetLocalPosition(engine::Vector3::Lerp(model->localPosition(), placement.Offset(), t));
        return;
    }
}

void Accessory::Update() {
    GroomingItem::Update();
    engine::Transform* model = _accessoryItem.Get();
    if (_dragging) {
        GroomingPetEffect* current = GetCurrentEffect();
        GroomingPetEffect* previous = _objectPositionEffect.Get();
        // Leaving a spot undoes its preview: the accessory attached there reappears, or, if there
        // is none, the pet's own hat or necklace does.
        if (current != previous && previous != nullptr) {
            if (Accessory* other = previous->AttachedAccessory()) {
                if (other->_accessoryItem) other->_accessoryItem->gameObject()->SetActive(true);
            } else {
                ShowOwn(previous, true);
            }
        }
        _objectPositionEffect = current;
        if (current != nullptr) {
            Accessory* other = current->AttachedAccessory();
            if (other != nullptr && other != this && other->_accessoryItem) other->_accessoryItem->gameObject()->SetActive(false);
            ShowOwn(current, false);
            Place(current, FrameTime() * 100.0f);
        } else if (model != nullptr) {
            // Keeps the world pose when reparenting, so the model glides home from where it was.
            // At a frame time of 0.0167 each frame covers about a third of the remaining way.
            model->SetParent(_rotationObject ? _rotationObject.Get() : transform(), true);
            const float t = engine::Mathf::Clamp01(FrameTime() * 20.0f);
            model->SetLocalRotation(engine::Quaternion::Lerp(model->localRotation(), _originalRotation, t));
            model->SetLocalPosition(engine::Vector3::Lerp(model->localPosition(), _originalPosition, t));
        }
    } else if (_objectPositionEffect && model != nullptr) {
        transform()->SetPosition(model->position());
    }
}

void Accessory::DragEnd(const engine::Vector3& screenPos) {
    _objectPositionEffect = nullptr;
    ForEachDecorationSpot(false);
    GroomingPetEffect* spot = GetCurrentEffect();
    _objectPositionEffect = spot;
    if (spot == nullptr) {
        RetunAccessory(screenPos);
        return;
    }
    // The base DragEnd is not called for a successful placement, so the drag state and the touch
    // collider are restored here.
    _dragging = false;
    if (_touchCollider) _touchCollider->SetEnabled(true);
    Accessory* previous = spot->AttachedAccessory();
    // The displaced accessory goes home first, which also shows its model again after the preview
    // hid it; only then does this item take the spot.
    if (previous != nullptr && previous != this) previous->RetunAccessory(screenPos);
    spot->SetAttachedAccessory(this);
    ShowOwn(spot, false);
    PlayAnimation(false);
    SetEffectsActive(false, 0.0f);
    // Places the root even when there is no model; with one, the root is corrected to the model's
    // final position below.
    transform()->SetPosition(spot->transform()->position());
    if (engine::Transform* model = _accessoryItem.Get()) {
        model->gameObject()->SetActive(true);
        Place(spot, 1.0f);
        transform()->SetPosition(model->position());
    }
}

void Accessory::RetunAccessory(const engine::Vector3& screenPos) {
    _objectPositionEffect = nullptr;
    if (engine::Transform* model = _accessoryItem.Get()) {
        model->gameObject()->SetActive(true);
        model->SetParent(_rotationObject ? _rotationObject.Get() : transform(), true);
        // The object's name is part of the set's tag, so items with different names use different
        // tags for their return. The position eases over 0.4 s while the rotation is set at once.
        auto set = LumoTween::CreateSet("GroomingItemReturn" + gameObject()->name());
        set->Track(0)->AddLocalMoveTo(model->gameObject(), _originalPosition, 0.4f, EaseType::Linear);
        model->SetLocalRotation(_originalRotation);
        set->Play();
    }
    GroomingItem::DragEnd(screenPos);
}

void Accessory::Reset() {
    GroomingItem::Reset();
    if (engine::Transform* model = _accessoryItem.Get()) {
        // Reparents without keeping the world pose, then restores position, rotation and scale, so
        // the result does not depend on where the model was.
        model->SetParent(_rotationObject ? _rotationObject.Get() : transform(), false);
        model->SetLocalPosition(_originalPosition);
        model->SetLocalRotation(_originalRotation);
        model->SetLocalScale(engine::Vector3(_originalScale, _originalScale, _originalScale));
        model->gameObject()->SetActive(true);
    }
    if (_rotationObject) _rotationObject->SetLocalRotation(engine::Quaternion::Identity());
    transform()->SetLocalPosition(engine::Vector3());
    if (GroomingPetEffect* spot = _objectPositionEffect.Get())
        if (spot->AttachedAccessory() == this) spot->SetAttachedAccessory(nullptr);
    _objectPositionEffect = nullptr;
}

}  // namespace Grooming
