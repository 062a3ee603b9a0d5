/*
 * Turns drag steps into a monitored pet. OnDrag searches through LookForPet, SetTarget stores the
 * pet found and swaps its reaction, and Monitor compares that with _hadPetTarget to start or end
 * the freeze, the beat and the shadow fade once per change; SetTarget therefore comes before
 * Monitor. _allowPet closes the search for a while after a pet is let go, and _lastPetTarget
 * outlives the target so that its behaviour can be given back.
 */
#include "pets/habitat/HeartBeatTablet.h"

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/shadows/ShadowComponent.h"
#include "core/tween/LumoTween.h"
#include "core/util/EnumUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "pets/builder/PetBuilder.h"
#include "pets/habitat/HabitatActivity.h"
#include "pets/habitat/HeartBeatTabletFX.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneObject.h"

namespace {

// Ray mask for layers 8 and 9: 256 | 512 = 768. Colliders on other layers neither count nor block.
constexpr int kPetLayers = (1 << 8) | (1 << 9);
constexpr float kRayLength = 3.0f;

ShadowComponent* ShadowOf(const SceneMovable& movable) {
    return movable.SceneObject ? movable.SceneObject->Shadow() : nullptr;
}

}  // namespace

HeartBeatTablet::Beat HeartBeatTablet::BeatOf(PetWeight weight) {
    switch (weight) {
        case PetWeight::Medium: return {SoundId::House_HeartBeat_Medium, 1.25f};
        case PetWeight::Heavy: return {SoundId::House_HeartBeat_Large, 0.75f};
        case PetWeight::ExtraHeavy: return {SoundId::House_HeartBeat_VeryLarge, 0.5f};
        case PetWeight::Light:
        default: return {SoundId::House_HeartBeat_Small, 1.75f};
    }
}

// Over the rates of BeatOf, Light (1.75) and Medium (1.25) give LookUp, Heavy (0.75) gives Happy
// and ExtraHeavy (0.5) Sit. Floats hold 1.25 and 0.75 exactly, so both limits fall into the upper
// case.
AnimType HeartBeatTablet::AnimationFor(float beatsPerSecond) {
    if (beatsPerSecond >= 1.25f) return AnimType::LookUp;
    if (beatsPerSecond >= 0.75f) return AnimType::Happy;
    return AnimType::Sit;
}

engine::GameObject* HeartBeatTablet::Moved() const { return MoveTarget ? MoveTarget.Get() : gameObject(); }

void HeartBeatTablet::OnDestroy() {
    if (_refusal) _refusal->Kill();
}

void HeartBeatTablet::OnDragStart(const engine::Vector3& position) {
    SceneMovable::OnDragStart(position);
    StopEffect();
    Moved()->transform()->SetLocalRotation(engine::Quaternion::Identity());
    DisableColliders();
}

void HeartBeatTablet::OnDrag(const engine::Vector3& position, const engine::Vector3& delta) {
    SceneMovable::OnDrag(position, delta);
    engine::Transform* t = Moved()->transform();
    // Leans against the sideways movement: a delta.x of 4 aims at -4 degrees about z, and a step
    // without sideways movement aims upright. At 60 frames a second the factor is 5/60, a twelfth
    // of the way per call.
    t->SetLocalRotation(engine::Quaternion::Slerp(t->localRotation(), engine::Quaternion::Euler(engine::Vector3(0, 0, -delta.x)),
                                                  5.0f * engine::Time::deltaTime()));
    LookForPet();
}

void HeartBeatTablet::LookForPet() {
    if (!_allowPet) return;
    const engine::Vector3 p = Moved()->transform()->position();
    // Three origins lie 1 away, so their rays of 3 reach 2 beyond the tablet's position; the
    // slanted one starts about 1.41 away and reaches about 1.59 beyond.
    const engine::Vector3 origins[4] = {p + engine::Vector3(0, 0, -1), p + engine::Vector3(0, 1, 0),
                                        p + engine::Vector3(0, 0, 1), p + engine::Vector3(0, 1, -1)};
    const engine::Vector3 directions[4] = {engine::Vector3(0, 0, 1), engine::Vector3(0, -1, 0),
                                           engine::Vector3(0, 0, -1), engine::Vector3(0, -1, 1).Normalized()};
    for (int i = 0; i < 4; ++i) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origins[i], directions[i], hit, kRayLength, kPetLayers)) continue;
        // The first ray that hits decides, even when its collider belongs to no pet: pet is then
        // null and the target is dropped without trying the other rays.
        PetController* pet = hit.collider ? hit.collider->GetComponentInParent<PetController>() : nullptr;
        // A pet held by a drop target is never monitored.
        if (pet != nullptr && pet->Object && pet->Object->Movable && pet->Object->Movable->IsIntercepted()) {
            SetTarget(nullptr);
            return;
        }
        SetTarget(pet);
        Monitor();
        return;
    }
    SetTarget(nullptr);
    Monitor();
}

void HeartBeatTablet::SetTarget(PetController* pet) {
    // OnDrag leads here again and again, so an unchanged pet must stop at this line; otherwise the
    // activity would be recorded and the reaction started anew each time.
    if (_petTarget.Get() == pet) return;
    if (_petTarget) _petTarget->PersonalityController().StopReactTo(PetReactTrigger::HeartMonitor);
    _petTarget = pet;
    if (pet == nullptr) return;
    HabitatActivity::Record("Heart_Monitor", pet, 0);
    pet->PersonalityController().ReactTo(PetReactTrigger::HeartMonitor, nullptr);
}

void HeartBeatTablet::Monitor() {
    PetController* pet = _petTarget.Get();
    if (pet != nullptr) {
        engine::Transform* t = Moved()->transform();
        t->SetPosition(engine::Vector3::Lerp(t->position(), pet->transform()->position() + engine::Vector3(0, 0.75f, -3),
                                             5.0f * engine::Time::deltaTime()));
        // The glide goes on with each call; what follows runs only on the first one with a pet.
        if (_hadPetTarget) return;
        _hadPetTarget = true;
        if (ShadowComponent* shadow = ShadowOf(*this)) shadow->FadeShadow(false, 0.1f, false);
        // Must run before _lastPetTarget is set: PlayHeartbeat compares the two, and a pet equal
        // to the last one gets no new animation.
        PlayHeartbeat(pet);
        pet->SetBehaviorEnabled(false);
        _lastPetTarget = pet;
        return;
    }
    if (!_hadPetTarget) return;
    _hadPetTarget = false;
    if (ShadowComponent* shadow = ShadowOf(*this)) shadow->FadeShadow(true, 0.1f, false);
    if (_lastPetTarget) _lastPetTarget->SetBehaviorEnabled(true);
    StopEffect();
    _allowPet = false;
    // A wait still pending is killed first, or its earlier end would lift the new refusal too
    // soon.
    if (_refusal) _refusal->Kill();
    engine::Ref<HeartBeatTablet> self(this);
    _refusal = LumoTween::Wait(0.25f, [self] {
        if (self) self->_allowPet = true;
    });
    StopSound();
}

void HeartBeatTablet::PlayHeartbeat(PetController* pet) {
    PetWeight weight = pet->Data().Weight;
    if (const PetBuilder* builder = Manager::PetBuilder()) {
        const PetData data = builder->GetPetData(pet->Id);
        if (!data.Id.empty()) weight = data.Weight;
    }
    const Beat beat = BeatOf(weight);
    if (pet != _lastPetTarget.Get() && pet->AnimationController)
        pet->AnimationController->GoToState(AnimationFor(beat.beatsPerSecond), 1.0f);
    engine::Log::Info("[HeartBeat] " + EnumUtils::ToString(weight));
    if (HeartBeatFX) HeartBeatFX->ScanPet(beat.beatsPerSecond);
    _sound = beat.sound;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(beat.sound);
}

void HeartBeatTablet::StopEffect() {
    if (HeartBeatFX) HeartBeatFX->Stop();
}

void HeartBeatTablet::StopSound() {
    if (_sound == SoundId::Unkknown) return;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->StopSounds(_sound);
}

void HeartBeatTablet::OnDragEnd(const engine::Vector3& position) {
    SceneMovable::OnDragEnd(position);
    EnableColliders();
    // Let go over a pet: the pet gets its behaviour back, the beat stops, new targets wait.
    SetTarget(nullptr);
    Monitor();
    // Monitor returns early when no pet was held, so the effect and the sound are stopped here as
    // well.
    StopEffect();
    Moved()->transform()->SetLocalRotation(engine::Quaternion::Identity());
    StopSound();
}

void HeartBeatTablet::EndDrop() {
    SceneMovable::EndDrop();
    StopEffect();
    Moved()->transform()->SetLocalRotation(engine::Quaternion::Identity());
    if (SceneObject) {
        SceneObject->UpdateSpriteOrder();
        if (ShadowComponent* shadow = SceneObject->Shadow()) shadow->UpdateShadow(false);
    }
}
