#pragma once
// Starts its object's "Idle" animation (layer 0) at a random point, so that copies of one
// template do not move in step.

#include "engine/core/Component.h"

class OffsetAnimator : public engine::Component {
protected:
    void Start() override;
};
