#pragma once
// A transition of an AnimatorController layer: from one state, or from any state, to a
// destination state, when every condition holds and (with an exit time) the source state has
// reached its exit time.

#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode {
    If,        // a bool is true, a trigger is set
    IfNot,     // a bool is false
    Greater,   // a float or int above the threshold
    Less,      // a float or int below the threshold
    Equals,    // an int equal to the threshold
    NotEqual,  // an int not equal to the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    std::string name;              // optional
    std::string destinationState;  // a state of the same layer
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits for the source's normalised time: below 1 on a
    // looping state it can start at that point of every pass, otherwise at that time or later.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Seconds, or with hasFixedDuration false a fraction of the source state's length.
    bool hasFixedDuration = true;
    float duration = 0.0f;
    // Normalised time at which the destination starts.
    float offset = 0.0f;
    // Any-state transitions only: whether it may start while the destination is the current state.
    bool canTransitionToSelf = true;

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter) {
        conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
        return *this;
    }
};

}  // namespace engine
