#pragma once
// IdleRotate: spins its object by Speed (Euler degrees about its own axes) every Update; the rate
// is per frame, not per second.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class IdleRotate : public engine::Component {
public:
    engine::Vector3 Speed;

protected:
    void Update() override;
};
