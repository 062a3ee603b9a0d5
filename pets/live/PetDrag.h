#pragma once
// The movable part of a pet in a scroll scene. For now it stands in with whether a drop target
// holds it.

#include "engine/core/Component.h"

class PetDrag : public engine::Component {
public:
    bool HeldByDropTarget = false;
};
