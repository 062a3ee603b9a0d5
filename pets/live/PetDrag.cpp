/*
 * Adds pet handling to the SceneMovable drag steps, each of which runs its base version first. The
 * start suspends the pet's behaviour and collider, moves keep it turned one way, and the end only
 * asks for the idle state. Behaviour and collider stay off until EndDrop, so a drag must reach
 * that step to give the pet back its own control.
 */
#include "pets/live/PetDrag.h"

#include "core/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "pets/brain/InvestigateInfo.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"

void PetDrag::Initialize() {
    IsPet = true;
    // A pet bound by scene data wins; the lookup only fills an empty link.
    if (!Pet) Pet = GetComponent<PetController>();
}

void PetDrag::OnDragStart(const engine::Vector3& position) {
    SceneMovable::OnDragStart(position);
    if (!Pet) return;
    Pet->SetBehaviorEnabled(false);
    Pet->EnablePetCollider(false);
    Pet->HideOptions(true);
    if (Pet->AnimationController) Pet->AnimationController->GoToState(_pickedUpState, 1.0f);
    OnDragAction.Send(Pet.Get());
}

void PetDrag::OnDrag(const engine::Vector3& position, const engine::Vector3& delta) {
    SceneMovable::OnDrag(position, delta);
    if (Pet) Pet->RotateTowards(engine::Vector3(0, 0, -1), engine::Vector3(0, 1, 0));
}

void PetDrag::OnDragEnd(const engine::Vector3& position) {
    SceneMovable::OnDragEnd(position);
    if (Pet && Pet->AnimationController) Pet->AnimationController->GoToState(_idleState, 1.0f);
}

void PetDrag::EndDrop() {
    SceneMovable::EndDrop();
    if (!Pet) return;
    Pet->EnablePetCollider(true);
    Pet->SetBehaviorEnabled(true);
    // The dropped pet is itself the target, with a range of 6 and an arrival distance of 1.
    InvestigateInfo info;
    info.TargetCharacter = Pet.Get();
    info.Range = 6.0f;
    info.ArriveDist = 1.0f;
    Signal::Send<SignalType::TriggerInvestigate>(info);
}

void PetDrag::SelectPet() {
    engine::Log::Info("Selected Pet!");
    // An engaged pet leaves the mark as it was and sends no OnSelect.
    if (Pet && Pet->EngagedWithObject) {
        engine::Log::Info("Pet engaged with object, ignoring selection!");
        return;
    }
    _selected = true;
    OnSelect.Send(Pet.Get());
}

void PetDrag::DeselectPet() {
    engine::Log::Info("Un Select Pet!");
    _selected = false;
}
