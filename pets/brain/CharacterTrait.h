#pragma once
// One drive of the pet's mind: a value in [0, 1] drawn at start and refilled over time.

#include <string>

#include "engine/math/Vector2.h"
#include "pets/brain/TraitType.h"

class CharacterTrait {
public:
    std::string Name;
    TraitType Type = TraitType::ACTIVE;
    engine::Vector2 StartValueRange;  // the start draw, not clamped
    float RefillTime = 0.0f;          // seconds from 0 to 1; 0 or less: no refill

    // Draws the start value.
    void Init();
    float GetValue() const { return _value; }
    // Clamped to [0, 1].
    void SetValue(float value);
    // The per-frame refill over `deltaTime` seconds.
    void UpdateValue(float deltaTime);

private:
    float _value = 0.0f;
};
