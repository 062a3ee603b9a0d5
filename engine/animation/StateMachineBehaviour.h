#pragma once
// StateMachineBehaviour: code attached to a state of an AnimatorController. The controller holds
// a configured prototype; every Animator playing the controller works on its own copy (made with
// the class's copy constructor), so per-visit fields are per animator.
//
// Calls, for the states of a layer, within one animator step (see Animator for the order):
//  - OnStateEnter in the step the state begins (as the destination of a transition, that is the
//    step the transition starts);
//  - OnStateUpdate in every later step while the state is the layer's current or next state;
//  - OnStateExit in the step it ends (as the source of a transition, the step the transition
//    ends; the layer's next state is then still the destination, so a state left for itself
//    sees itself as the next state);
//  - then OnStateMove and OnStateIK in every step for the current and next state.
// A call made to the animator from here (Play, CrossFade) takes effect in the next step, and a
// parameter set here is read by the next step's transitions.

#include <memory>
#include <type_traits>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    // The calls a behaviour class overrides, as a mask; an animator leaves out the others, which
    // would do nothing.
    enum CallMask : unsigned {
        kEnterCall = 1u << 0,
        kUpdateCall = 1u << 1,
        kExitCall = 1u << 2,
        kMoveCall = 1u << 3,
        kIKCall = 1u << 4,
        kAllCalls = kEnterCall | kUpdateCall | kExitCall | kMoveCall | kIKCall,
    };
    // For the class T: a call counts as overridden unless T plainly inherits this class's own.
    template <class T>
    static constexpr unsigned OverriddenCalls();

    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateIK(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }

protected:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = default;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = default;
};

namespace detail {
// True unless `&T::Name` names StateMachineBehaviour's own function (an inaccessible or
// overloaded name counts as overridden).
#define PETAPP_SMB_OVERRIDES(Name)                                                                       \
    template <class T>                                                                                   \
    constexpr bool Overrides##Name() {                                                                   \
        if constexpr (requires { &T::Name; })                                                            \
            return !std::is_same_v<decltype(&T::Name), decltype(&StateMachineBehaviour::Name)>;          \
        else                                                                                             \
            return true;                                                                                 \
    }
PETAPP_SMB_OVERRIDES(OnStateEnter)
PETAPP_SMB_OVERRIDES(OnStateUpdate)
PETAPP_SMB_OVERRIDES(OnStateExit)
PETAPP_SMB_OVERRIDES(OnStateMove)
PETAPP_SMB_OVERRIDES(OnStateIK)
#undef PETAPP_SMB_OVERRIDES
}  // namespace detail

template <class T>
constexpr unsigned StateMachineBehaviour::OverriddenCalls() {
    return (detail::OverridesOnStateEnter<T>() ? kEnterCall : 0u) | (detail::OverridesOnStateUpdate<T>() ? kUpdateCall : 0u) |
           (detail::OverridesOnStateExit<T>() ? kExitCall : 0u) | (detail::OverridesOnStateMove<T>() ? kMoveCall : 0u) |
           (detail::OverridesOnStateIK<T>() ? kIKCall : 0u);
}

}  // namespace engine
