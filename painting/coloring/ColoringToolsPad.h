#pragma once
// Keeps its object's yaw fixed: every frame the rotation becomes (current x, the offset, current z).

#include "engine/core/Component.h"

class ColoringToolsPad : public engine::Component {
public:
    float localYRotationOffset = 0.0f;  // template data

protected:
    void Update() override;
};
