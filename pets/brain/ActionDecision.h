#pragma once
// One scored option of a pass: an action copy, the target it was scored for and its utility.
// Decisions order by Score alone, NaN below every number.

#include <cmath>
#include <functional>
#include <memory>

#include "pets/brain/ActionTarget.h"

class CharacterAction;

struct ActionDecision {
    CharacterAction* Action = nullptr;
    std::shared_ptr<ActionTarget> Target;  // none: scored without a target
    float Score = 0.0f;
    std::function<void()> OnChosenCallback;
    std::function<void()> OnNotChosenCallback;

    static bool ScoreLess(float a, float b) {
        if (std::isnan(a)) return !std::isnan(b);
        if (std::isnan(b)) return false;
        return a < b;
    }
    friend bool operator<(const ActionDecision& a, const ActionDecision& b) { return ScoreLess(a.Score, b.Score); }
};
