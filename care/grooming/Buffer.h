#pragma once
// The polishing cloth, for scuffs: cleans 1.6 a second of contact while its cloth spins.

#include <vector>

#include "care/grooming/GroomingItem.h"

namespace Grooming {

class Buffer : public GroomingItem {
public:
    engine::Ref<engine::Transform> _clothTransform;

    void PlayAnimation(bool on) override;
    void OnTrigger() override;
    void CleanEffect(engine::Collider* other, GroomingPetEffect* spot) override;
protected:
    void OnDisable() override;
    void Update() override;

    bool _isAnimating = false;
};

}  // namespace Grooming
