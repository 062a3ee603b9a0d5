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

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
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

}  // namespace engine
