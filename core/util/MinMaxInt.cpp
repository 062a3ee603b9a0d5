#include "core/util/MinMaxInt.h"

#include <limits>

#include "engine/platform/Random.h"

int32_t MinMaxInt::RandomValue() const {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    if (m_max < kTop) return engine::Random::Range(m_min, m_max + 1);
    // max + 1 does not fit: draw one lower and shift up.
    if (m_min > std::numeric_limits<int32_t>::min()) return engine::Random::Range(m_min - 1, m_max) + 1;
    return static_cast<int32_t>(engine::Random::NextUInt());
}
