#pragma once
// The grooming truck on the house tile: a dropped pet walks toward the truck (no hop-in) and the
// grooming place opens a second later; a tap sends the scene's current pet there at once.

#include "pets/habitat/CareDoorIntercept.h"

class GroomingTruck : public CareDoorIntercept {
public:
    void InterceptObject(SceneMovable* movable) override;
    // Bound to the truck's tap.
    void OnTap();
};
