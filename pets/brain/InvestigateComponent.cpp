/*
 * Packs this component's tuning values, together with the caller's source and pet, into one
 * InvestigateInfo and sends it as a signal, so the sender needs no link to the pets that answer
 * it.
 */
#include "pets/brain/InvestigateComponent.h"

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "pets/live/PetController.h"

InvestigateInfo InvestigateComponent::CreateInvestigateInfo(engine::GameObject* source, PetController* pet) const {
    InvestigateInfo info;
    info.Source = source;
    info.TargetCharacter = pet;
    info.Range = Range;
    info.ArriveDist = ArriveDist;
    info.InvestigateAnimOverride = InvestigateAnimOverride;
    info.WaitOverride = WaitOverride;
    return info;
}

void InvestigateComponent::TriggerInvestigate(engine::GameObject* source, PetController* pet) const {
    const InvestigateInfo info = CreateInvestigateInfo(source, pet);
    Signal::Send<SignalType::TriggerInvestigate>(info);
}
