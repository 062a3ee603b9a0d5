#pragma once
// A light beam from a window: drifts in world space, one loop at a time. Each time it is enabled
// it takes its position as the default and fades in from nothing to the beam's own opacity
// (read once, when first enabled). Destroyed, it stops its own loop only.

#include "pets/habitat/DriftingSprite.h"

class WindowLightBeamFX : public DriftingSprite {
public:
    WindowLightBeamFX() {
        MoveRange = MinMax(0.5f, 1.0f);
        LoopDelay = MinMax(1.0f, 3.0f);
    }

    float BeamOpacity() const { return _beamOpactiy; }

    // (Re)starts the loop.
    void AnimateBeam();
    void SetupTween();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    float _beamOpactiy = 1.0f;
    bool _captured = false;
};
