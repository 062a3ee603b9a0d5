#pragma once
// Destroys its object Life seconds of game time after it started (with DestroyAfterDuration), so
// it waits while the game is paused.

#include "engine/core/Component.h"

class SelfDestroyingFX : public engine::Component {
public:
    // Scene data.
    bool DestroyAfterDuration = false;
    float Life = 2.0f;

    // Destroys the object now.
    void Remove();

protected:
    void Start() override;
    void Update() override;

private:
    float _startTime = 0.0f;
};
