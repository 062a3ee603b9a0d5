/*
 * Keeps the latest requested kind for LastRequest, ignoring requests while the object is inactive.
 */
#include "pets/live/PetAnimatorController.h"

#include "engine/core/GameObject.h"

void PetAnimatorController::GoToState(AnimType type, float /*speed*/, std::function<void()> /*endAction*/) {
    if (!gameObject()->activeInHierarchy()) return;
    _last = type;
}
