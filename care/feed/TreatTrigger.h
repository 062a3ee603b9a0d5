#pragma once
// A trigger zone of the feeding place: the pet's interest zone, its mouth (CHOMP) or the zone
// under the flavour nozzle. It remembers the treats inside it by weak handle (a destroyed treat
// drops out) and tells the place: a treat entering the interest zone or leaving it, an edible
// treat or the landing marker entering the mouth. An eaten treat (TreatRemoved) leaves every zone.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

class FeedLocation;
class PetTreat;

class TreatTrigger : public engine::Component {
public:
    enum class TriggerType { INTEREST = 0, CHOMP = 1, FLAVOR = 2 };

    // Scene data.
    engine::Ref<FeedLocation> Location;
    TriggerType Type = TriggerType::INTEREST;
    engine::Ref<engine::BoxCollider> Collider;

    bool ContainsTreat(const PetTreat* treat) const;
    // Inside the world bounds of Collider.
    bool ContainsPos(const engine::Vector3& position) const;
    // The treats inside that still exist, in the order they entered.
    std::vector<PetTreat*> GetContainedTreats() const;

    // Forwarders to the place.
    void TriggerInterest(PetTreat* treat);
    void TriggerChomp(PetTreat* treat);
    void TriggerInterestExit(PetTreat* treat);

    // TreatRemoved: the treat leaves the zone.
    void HandleTreatRemoved(PetTreat* treat);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Remove(PetTreat* treat);

    std::vector<engine::Ref<PetTreat>> _enteredTreats;
    bool _listening = false;
};
