#pragma once
// The brush, for dirt: each contact step cleans 0.001 and, once the spot is started, the
// distance moved in the latest frame / 9 on top; its stroke sound runs 0.3 s past the last step.

#include <vector>

#include "care/grooming/GroomingItem.h"

namespace Grooming {

class Brush : public GroomingItem {
public:
    void OnTrigger() override;
    void CleanEffect(engine::Collider* other, GroomingPetEffect* spot) override;
    float DragDistance() const { return _dragDistance; }
protected:
    void OnDisable() override;
    void Update() override;

    engine::Vector3 _previousPosition;
    float _audioTimer = 0.0f;
    float _dragDistance = 0.0f;
};

}  // namespace Grooming
