/*
 * Latches marks clean at full percent and shows flagged ones during a drag.
 */
#include "care/checkup/CheckupPetEffect.h"

#include "engine/platform/Clock.h"

namespace Checkup {

void CheckupPetEffect::SetCleanPercent(float percent) {
    _cleanPercent = percent;
    if (_cleanPercent >= 1.0f) _isClean = true;
}

uint64_t CheckupPetEffect::SameSeed() const {
    // Integer division drops the fraction, so calls within one clock second return equal seeds.
    return static_cast<uint64_t>(engine::Clock::UtcNow().Ticks() / engine::DateTime::TicksPerSecond);
}

void CheckupPetEffect::SetToolDragging(bool active) {
    if (_onlyActiveWhileToolDrag) gameObject()->SetActive(active);
}

}  // namespace Checkup
