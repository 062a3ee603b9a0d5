#include "pets/habitat/DriftingSprite.h"

#include "core/tween/LumoTween.h"

void DriftingSprite::KillLoop() {
    if (_animSet) _animSet->Kill();
    _animSet.reset();
}
