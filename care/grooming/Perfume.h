#pragma once
// The perfume spray, for stink: the first contact step cleans a whole spot; held, it sprays
// again every 0.8 to 1.5 s.

#include <vector>

#include "care/grooming/GroomingItem.h"

namespace Grooming {

class Perfume : public GroomingItem {
public:
    void CleanEffect(engine::Collider* other, GroomingPetEffect* spot) override;
    float SprayTimer() const { return _sprayTimer; }
protected:
    void OnDisable() override;
    void Update() override;

    float _sprayTimer = 1.0f;
};

}  // namespace Grooming
