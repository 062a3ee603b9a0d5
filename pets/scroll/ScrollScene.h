#pragma once
// The side-scrolling scene of a place: camera, touch routing, carrying, dropping and depth
// sorting. For now it stands in: the place manager holds a handle to it, and pets read its back
// wall for their depth sort and ask it to focus them.

#include <functional>

#include "engine/core/Component.h"

class PetController;

class ScrollScene : public engine::Component {
public:
    // The z of the back wall that the depth rule measures from (scene data).
    float SpriteSortBackWall = 0.0f;

    // Brings the pet into focus; for now it only marks it focused and runs the end action.
    void FocusPet(PetController* pet, std::function<void()> endAction);
};
