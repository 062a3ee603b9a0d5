#pragma once
// A cloud over the habitat: drifts in local space; its defaults are taken once when it is
// created. Enabled, it starts over from them; disabled or destroyed, its loop stops.

#include "pets/habitat/DriftingSprite.h"

class Cloud : public DriftingSprite {
public:
    Cloud() {
        MoveRange = MinMax(20.0f, 30.0f);
        LoopDelay = MinMax(1.0f, 3.0f);
    }

    // (Re)starts the loop.
    void AnimateCloud();
    void SetupTween();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
