/*
 * Draws from, or clamps to, the two stored bounds through the engine's helpers.
 */
#include "core/util/MinMax.h"

#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"

float MinMax::RandomValue() const { return engine::Random::Range(m_min, m_max); }

float MinMax::Clamp(float value) const { return engine::Mathf::Clamp(value, m_min, m_max); }
