/*
 * Applies the same Rotate call each frame, so the turns add up.
 */
#include "pets/live/IdleRotate.h"

#include "engine/core/Transform.h"

void IdleRotate::Update() { transform()->Rotate(Speed); }
