#pragma once
// The bathroom door's light: Toggle fires "On" or "Off" on its animation state machine (when it
// has one) and flips Active. The O key toggles it too (for testing on a keyboard).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class BathroomDoorFX : public engine::Component {
public:
    bool Active = false;

    void Toggle();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
};
