/*
 * Keeps a list of the treats inside a zone and reports arrivals and departures to the location.
 * Physics callbacks add and remove entries, and the TreatRemoved signal removes them as well; both
 * removals meet in Remove, so one departure is reported once.
 */
#include "care/feed/TreatTrigger.h"

#include <algorithm>

#include "care/feed/FeedLocation.h"
#include "care/feed/PetTreat.h"
#include "care/feed/TreatDropPredictor.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

void TreatTrigger::Start() {
    if (_listening) return;
    Signal::AddListener<SignalType::TreatRemoved, &TreatTrigger::HandleTreatRemoved>(this);
    _listening = true;
}

void TreatTrigger::OnDestroy() {
    // Mirrors the flag set in Start, so a zone that never started does not remove a listener it
    // never added.
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::TreatRemoved, &TreatTrigger::HandleTreatRemoved>(this);
}

bool TreatTrigger::ContainsTreat(const PetTreat* treat) const {
    // A Ref to a destroyed treat yields null, so without this check a null argument would match a
    // dead entry.
    if (treat == nullptr) return false;
    return std::any_of(_enteredTreats.begin(), _enteredTreats.end(),
                       [treat](const engine::Ref<PetTreat>& held) { return held.Get() == treat; });
}

bool TreatTrigger::ContainsPos(const engine::Vector3& position) const {
    return Collider && Collider->bounds().Contains(position);
}

std::vector<PetTreat*> TreatTrigger::GetContainedTreats() const {
    std::vector<PetTreat*> treats;
    for (const engine::Ref<PetTreat>& held : _enteredTreats)
        if (held) treats.push_back(held.Get());
    return treats;
}

void TreatTrigger::OnTriggerEnter(engine::Collider* other) {
    if (other == nullptr) return;
    engine::GameObject* object = other->gameObject();
    // The landing marker is not a treat: it is never stored, and the chomp it causes carries a
    // null treat.
    if (Type == TriggerType::CHOMP && object->GetComponent<TreatDropPredictor>() != nullptr) {
        engine::Log::Info("Drop Chomp");
        TriggerChomp(nullptr);
        return;
    }
    PetTreat* treat = object->GetComponent<PetTreat>();
    // A treat already listed is ignored, so repeated enter events do not announce it twice.
    if (treat == nullptr || ContainsTreat(treat)) return;
    std::erase_if(_enteredTreats, [](const engine::Ref<PetTreat>& held) { return !held; });
    _enteredTreats.emplace_back(treat);
    switch (Type) {
        case TriggerType::INTEREST: TriggerInterest(treat); break;
        case TriggerType::CHOMP:
            // Edibility is read at the moment of entry. A treat that is still inedible is listed
            // but causes no chomp here.
            if (treat->IsEatable()) {
                engine::Log::Info("Normal Chomp");
                TriggerChomp(treat);
            }
            break;
        case TriggerType::FLAVOR: break;
    }
}

void TreatTrigger::OnTriggerExit(engine::Collider* other) {
    if (other == nullptr) return;
    if (PetTreat* treat = other->gameObject()->GetComponent<PetTreat>()) Remove(treat);
}

void TreatTrigger::HandleTreatRemoved(PetTreat* treat) { Remove(treat); }

void TreatTrigger::Remove(PetTreat* treat) {
    // The signal and the physics exit can both arrive for one treat; the second finds no entry and
    // stops here.
    if (!ContainsTreat(treat)) return;
    std::erase_if(_enteredTreats, [treat](const engine::Ref<PetTreat>& held) { return !held || held.Get() == treat; });
    // Reported after the erase, so a location that queries the zone during the call no longer
    // finds the treat.
    if (Type == TriggerType::INTEREST) TriggerInterestExit(treat);
}

void TreatTrigger::TriggerInterest(PetTreat* treat) {
    if (Location) Location->TriggerInterest(treat);
}

void TreatTrigger::TriggerChomp(PetTreat* treat) {
    if (Location) Location->TriggerChomp(treat);
}

void TreatTrigger::TriggerInterestExit(PetTreat* treat) {
    if (Location) Location->TriggerInterestExit(treat);
}
