#pragma once
// Animator: plays an AnimatorController on its object. Steps once a frame in the animation stage
// while it is enabled and active, by the frame's scaled (or, in UnscaledTime mode, unscaled) time
// times `speed`.
//
// One step, per layer: a Play or CrossFade asked for since the last step is carried out (and the
// step ends there for that layer); otherwise the current state's time (and the next state's,
// during a transition) advances, a transition in progress ends once its duration has passed, and
// else the transitions are tried: first those from any state, then the current state's, in the
// order they were added; the first whose conditions all hold (and whose exit time is reached)
// starts, using up the triggers it tests. A trigger stays set until a transition uses it. A
// transition of no duration ends in the step it starts. A state entered by a transition starts at
// the transition's offset plus the part of the step after the exit time.
// Then the curves of every layer are written to the transforms, and the calls go out, layer by
// layer: OnStateEnter, OnStateUpdate, OnStateExit, then the clip events whose time the step
// passed (on entry, those at the start time; every pass of a loop), then OnStateMove and
// OnStateIK. Calls made to the animator during a step (from a behaviour or an event) apply in
// the next one; so do calls made between steps.
//
// With `speed` 0 (or a frame time of 0) time stands still and no transition starts or ends;
// behaviours still get OnStateUpdate, and Play and CrossFade still apply. Switched off and on, an
// animator starts again from its defaults: default states from time 0, parameters at their
// defaults, triggers cleared, requests dropped (no exit calls are made when it is switched off).
//
// Names that do not exist (parameters, states, layers) are refused with a warning.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorTransitionInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }
    // Takes effect at the next step: the default states start from time 0 and the parameters
    // take their defaults. The behaviours are copied from the controller's prototypes.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return _speed; }
    void SetSpeed(float speed);
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // Parameters. A trigger reads as a bool.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    int parameterCount() const;

    // Layers.
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // The layer's current state, the state it is going to (none outside a transition), and the
    // transition.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // Plays a state ("State" or "Layer.State") at once, from `normalizedTime` (from 0 when left
    // out); layer -1 is the first layer that has the state. Playing the state that is playing
    // only moves its time (and nothing when the time is left out).
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // Starts a transition to the state lasting `normalizedTransitionDuration` of the current
    // state's length; the state starts at `normalizedTimeOffset` (0 when left out). A cross-fade
    // to the current state is a transition to itself; one to the state a transition is already
    // going to only moves that state's time.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = -std::numeric_limits<float>::infinity());

    // The animator's own copies of its controller's behaviours.
    template <class T>
    T* GetBehaviour() const {
        for (auto& b : _behaviourList)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& b : _behaviourList)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // Finds the animated transforms again (after the hierarchy changed) and takes their present
    // local values as the pose that properties fall back to when no state animates them.
    void Rebind();

    // CRC-32 of the text, as the state and tag hashes.
    static int StringToHash(const std::string& text);

    // Layers, states and parameters, for the runner's `anim` command.
    std::string Describe() const;

    // One step by `deltaTime` seconds of frame time (before `speed`); the animation stage calls
    // it once a frame.
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ParamValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Request {
        enum class Kind { None, Play, CrossFade } kind = Kind::None;
        int state = -1;
        float normalizedTime = 0.0f;
        bool hasTime = false;
        float duration = 0.0f;
    };
    struct Layer {
        int current = -1;
        double time = 0.0;  // seconds into the current state's clip
        int next = -1;
        double nextTime = 0.0;
        double elapsed = 0.0;   // transition time so far, in animator seconds
        double duration = 0.0;  // transition length, in animator seconds
        const AnimatorController::ResolvedTransition* transition = nullptr;  // null for a cross-fade
        bool fromAnyState = false;
        bool ending = false;   // the transition (or switch) completes after this step's calls
        bool entering = true;  // the default state begins in the next step
        float weight = 1.0f;
        Request request;
        // The last scan of transitions found none whose conditions held, in this state and with
        // the parameters of this version: until either changes, no transition can start.
        int quietState = -1;
        uint64_t quietVersion = 0;
    };
    struct Call {
        enum class Kind { Enter, Update, Exit, Event } kind;
        int layer;
        int state;
        double time;  // the state's time for its info; the event's index for Event
    };
    struct Pose;

    const AnimatorController::Resolved* resolved() const;
    int FindParameter(const std::string& name, AnimatorControllerParameterType type, const char* what) const;
    int ResolveLayer(const std::string& stateName, int layer, int& state, const char* what) const;
    AnimatorStateInfo MakeInfo(int layer, int state, double time) const;
    double StateSpeed(int layer, int state) const;
    double StateLength(int layer, int state) const;

    void Restart();
    void CopyBehaviours();
    void StepLayer(int layerIndex, double dt, bool frozen);
    bool ApplyRequest(int layerIndex);
    bool ConditionsHold(const AnimatorController::ResolvedTransition& t) const;
    bool ExitTimeReached(const AnimatorController::ResolvedTransition& t, int layer, double previous,
                         double& overshoot) const;
    void BeginTransition(int layerIndex, int destination, double offsetTime, double overshoot, double duration,
                         const AnimatorController::ResolvedTransition* transition, bool fromAnyState);
    void Commit(Layer& layer);
    void QueueEvents(int layerIndex, int state, double from, double to, bool includeFrom);
    void WritePose();
    bool Deliver();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParamValue> _params;
    std::vector<Layer> _layers;
    // Per layer and state, the animator's behaviour copies.
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> _behaviours;
    std::vector<std::shared_ptr<StateMachineBehaviour>> _behaviourList;
    // Per layer and state, the calls each behaviour overrides, and those of all of them.
    std::vector<std::vector<std::vector<unsigned>>> _behaviourCalls;
    std::vector<std::vector<unsigned>> _stateCalls;
    uint64_t _paramVersion = 1;  // grows with every write of a parameter
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _needsRestart = true;
    bool _stepping = false;

    std::unique_ptr<Pose> _pose;  // the bound transforms; made at the first step
    std::vector<Call> _calls;      // this step's calls, in the order made
    int _generation = 0;           // changes with the controller and on restarts
};

}  // namespace engine
