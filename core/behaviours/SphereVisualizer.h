#pragma once
// Marks its object with a sphere in the scene editor (wire, or solid with a line up from its
// top); it draws nothing in a run.

#include "engine/core/Component.h"

class SphereVisualizer : public engine::Component {
public:
    float sphereRadius = 0.5f;
    bool FillSphere = false;
};
