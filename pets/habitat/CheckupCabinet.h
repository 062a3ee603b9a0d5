#pragma once
// The check-up cabinet on the house tile: a dropped pet hops in and the check-up opens; a tap
// walks the scene's current pet in (nothing without one) and opens it a second later.

#include "pets/habitat/CareDoorIntercept.h"

class CheckupCabinet : public CareDoorIntercept {
public:
    void InterceptObject(SceneMovable* movable) override;
    // Bound to the cabinet's tap.
    void OnTap();
};
