#pragma once
// The hair dryer, for leaves: cleans 1.6 a second of contact, its air on while held.

#include <vector>

#include "care/grooming/GroomingItem.h"

namespace Grooming {

class Dryer : public GroomingItem {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> _airParticles;

    void Initialize() override;
    void PlayAnimation(bool on) override;
    void CleanEffect(engine::Collider* other, GroomingPetEffect* spot) override;
protected:
    void OnDisable() override;
};

}  // namespace Grooming
