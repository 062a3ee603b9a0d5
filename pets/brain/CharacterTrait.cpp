/*
 * Draws, sets and refills one value; a start draw outside [0, 1] lasts until the next set or
 * refill clamps it.
 */
#include "pets/brain/CharacterTrait.h"

#include <algorithm>

#include "engine/platform/Random.h"

void CharacterTrait::Init() { _value = engine::Random::Range(StartValueRange.x, StartValueRange.y); }

void CharacterTrait::SetValue(float value) { _value = std::clamp(value, 0.0f, 1.0f); }

void CharacterTrait::UpdateValue(float deltaTime) {
    // With RefillTime 20, a frame of 0.5 s adds 0.025.
    if (RefillTime > 0.0f) SetValue(_value + deltaTime / RefillTime);
}
