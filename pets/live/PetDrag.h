#pragma once
// The movable part of a pet in a scroll scene. For now it stands in as a movable that marks
// itself a pet's; the drag life cycle of the live pet comes with pet movement.

#include "pets/scroll/SceneMovable.h"

class PetDrag : public SceneMovable {
public:
    void Initialize() override { IsPet = true; }
};
