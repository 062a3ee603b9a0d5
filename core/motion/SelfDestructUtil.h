#pragma once
// Destroys its object once Durration seconds of unscaled time have passed since it started or was
// last enabled, so it also counts while the game is paused (time scale 0).

#include "engine/core/Component.h"

class SelfDestructUtil : public engine::Component {
public:
    // Scene data.
    float Durration = 0.0f;

    // Destroys the object now.
    void SelfDestruct();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    float _timer = 0.0f;
};
