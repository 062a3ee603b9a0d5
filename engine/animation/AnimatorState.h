#pragma once
// A state of an AnimatorController layer: the clip it plays, its speed (times a float parameter
// when one is named), a tag, its outgoing transitions and its behaviours' prototypes.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

class AnimatorState {
public:
    // A behaviour prototype and how an animator makes its own copy of it.
    struct BehaviourPrototype {
        std::shared_ptr<StateMachineBehaviour> prototype;
        std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> copy;
        unsigned calls = StateMachineBehaviour::kAllCalls;  // the calls the class overrides
    };

    explicit AnimatorState(std::string name = {}, std::shared_ptr<const AnimationClip> motion = nullptr)
        : name(std::move(name)), motion(std::move(motion)) {}

    std::string name;
    std::shared_ptr<const AnimationClip> motion;  // none: a state of 1 s that moves nothing
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed; empty for none
    std::string tag;
    std::deque<AnimatorStateTransition> transitions;  // references stay valid as more are added
    std::vector<BehaviourPrototype> behaviours;

    AnimatorStateTransition& AddTransition(const std::string& destination) {
        transitions.emplace_back();
        transitions.back().destinationState = destination;
        return transitions.back();
    }
    // Adds a behaviour built from `args` and returns the prototype to configure.
    template <class T, class... Args>
    T& AddStateMachineBehaviour(Args&&... args) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "needs a StateMachineBehaviour");
        static_assert(std::is_copy_constructible_v<T>, "every animator copies its behaviours");
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *made;
        behaviours.push_back(BehaviourPrototype{std::move(made), [](const StateMachineBehaviour& p) {
                                                    return std::unique_ptr<StateMachineBehaviour>(
                                                        new T(static_cast<const T&>(p)));
                                                },
                                                StateMachineBehaviour::OverriddenCalls<T>()});
        return ref;
    }
};

}  // namespace engine
