/*
 * Ties a drop on the scale to its look, its award and its sounds. Once the intercept has brought
 * the pet in, the weight goes to ScaleFX and a short tween set lowers the pet; the set's callback
 * makes it sit, records the activity and plays the sound. The award depends on a cooldown that
 * Update runs down. Release resets the look and kills the set, which is kept afterwards as the
 * mark that a weighing has taken place.
 */
#include "pets/habitat/ScaleBehaviour.h"

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "pets/builder/PetBuilder.h"
#include "pets/habitat/HabitatActivity.h"
#include "pets/habitat/ScaleFX.h"
#include "pets/live/PetController.h"
#include "pets/live/PetDrag.h"

namespace {
void Play(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}
}  // namespace

// The countdown stops at the first value at or below zero, which is why the award test uses <= 0.
// It starts at zero, so the first weighing counts.
void ScaleBehaviour::Update() {
    if (_coolDownTime > 0.0f) _coolDownTime -= engine::Time::deltaTime();
}

void ScaleBehaviour::OnDestroy() {
    if (_animPet) _animPet->Kill();
    DragIntercept::OnDestroy();
}

void ScaleBehaviour::OnInterceptAnimationDone() {
    auto* drag = dynamic_cast<PetDrag*>(Load());
    PetController* pet = drag != nullptr ? drag->Pet.Get() : nullptr;
    const PetBuilder* builder = Manager::PetBuilder();
    // Without a pet or its data there is no weight to show, so neither the look nor the tween
    // starts.
    if (pet == nullptr || builder == nullptr) return;
    const PetData data = builder->GetPetData(pet->Id);
    if (data.Id.empty()) return;
    if (ScaleFX) ScaleFX->AddPet(data.Weight);
    if (_animPet) _animPet->Kill();
    // The callback runs later, when the scale or the pet may already be destroyed; Refs let it
    // notice and do nothing.
    engine::Ref<ScaleBehaviour> self(this);
    engine::Ref<PetController> petRef(pet);
    _animPet = LumoTween::CreateSet("animatePetScale", [self, petRef] {
        if (!self || !petRef) return;
        if (petRef->AnimationController) petRef->AnimationController->GoToState(AnimType::Sit, 1.0f);
        if (self->_coolDownTime <= 0.0f) {
            HabitatActivity::Record("Scale", petRef.Get(), HabitatActivity::Points(ProgressType::Med));
            HabitatActivity::AddProgress(ProgressType::Med, petRef->transform()->position());
            // With the default of 8, a pet weighed 5 seconds after an award still sits and sounds
            // but earns nothing.
            self->_coolDownTime = self->_scaleCooldown;
        }
        Play(self->compressSFX);
    });
    engine::GameObject* moved = drag->MoveTarget ? drag->MoveTarget.Get() : drag->gameObject();
    _animPet->Track(0)->AddLocalMoveBy(moved, engine::Vector3(0, -0.1f, 0), 0.25f, EaseType::Linear);
    _animPet->Play();
}

void ScaleBehaviour::ReleaseObject(SceneMovable* movable) {
    DragIntercept::ReleaseObject(movable);
    if (ScaleFX) ScaleFX->RemovePet();
    if (_animPet) {
        _animPet->Kill();
        Play(decompressSFX);
    }
}
