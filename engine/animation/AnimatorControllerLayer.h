#pragma once
// A layer of an AnimatorController: its states, the transitions from any state, its default
// state and weight. Layers above the first blend their curves over the ones below by weight
// (the first layer always counts fully).

#include <deque>
#include <string>

#include "engine/animation/AnimatorState.h"

namespace engine {

class AnimatorControllerLayer {
public:
    explicit AnimatorControllerLayer(std::string name = {}, float defaultWeight = 1.0f)
        : name(std::move(name)), defaultWeight(defaultWeight) {}

    std::string name;
    float defaultWeight = 1.0f;
    std::string defaultState;  // empty: the first state added
    std::deque<AnimatorState> states;  // references stay valid as more are added
    std::deque<AnimatorStateTransition> anyStateTransitions;

    AnimatorState& AddState(const std::string& stateName, std::shared_ptr<const AnimationClip> motion = nullptr) {
        states.emplace_back(stateName, std::move(motion));
        return states.back();
    }
    AnimatorStateTransition& AddAnyStateTransition(const std::string& destination) {
        anyStateTransitions.emplace_back();
        anyStateTransitions.back().destinationState = destination;
        return anyStateTransitions.back();
    }
};

}  // namespace engine
