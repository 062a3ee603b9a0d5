#pragma once
// Fits its camera's vertical field of view to the screen shape on its first frame: TabletFOV at
// aspect 1.33 or narrower, WideScreenFOV at 2.16 or wider, linear between.

#include "engine/core/Component.h"

class EnvironmentCamera : public engine::Component {
public:
    // Scene data, degrees.
    float TabletFOV = 60.0f;
    float WideScreenFOV = 60.0f;

    static constexpr float TabletAspect = 1.33f;
    static constexpr float WideAspect = 2.16f;
    // The field of view for a screen aspect (width / height).
    static float FieldOfViewFor(float tabletFov, float wideFov, float aspect);

protected:
    void Start() override;
};
