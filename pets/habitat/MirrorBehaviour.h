#pragma once
// The mirror image of a spinning seat: turns against the seat's spinner and rides at the pet
// platform's height less 0.3, every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class MirrorBehaviour : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> PetPlatform;
    engine::Ref<engine::GameObject> SeatSpinner;

protected:
    void Update() override;
};
