/*
 * Draws a whole number from a rounded float range and writes it to an animator parameter.
 */
#include "pets/live/AnimatorStateMachineRandInt.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"

int AnimatorStateMachineRandInt::Draw(engine::Animator& animator) const {
    // An empty name returns 0 without drawing a random number.
    if (ParamName.empty()) return 0;
    const int low = engine::Mathf::RoundToInt(MinMaxValue.x);
    const int high = engine::Mathf::RoundToInt(MinMaxValue.y);
    // The integer Range leaves out its upper end: 0 to 1 becomes Range(0, 2).
    const int value = engine::Random::Range(low, high + 1);
    animator.SetInteger(ParamName, value);
    return value;
}
