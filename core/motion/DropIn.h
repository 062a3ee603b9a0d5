#pragma once
// Moves (local position) and scales its object into place when it starts, with EaseOutBack.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class DropIn : public engine::Component {
public:
    // Scene data.
    engine::Vector3 TargetPos;
    engine::Vector3 TargetScale;
    float Time = 0.0f;

protected:
    void Start() override;
};
