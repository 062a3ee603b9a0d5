#pragma once
// AnimatorController: a state machine made by builder code: named parameters (float, int, bool,
// trigger), layers with weights, each with states, a default state and transitions from a state
// or from any state. Controllers are registered in the content catalogue under a key and loaded
// like any asset; animators share them read-only and keep their run state themselves.
//
//     engine::AnimatorController::Register("PetController", [] {
//         auto c = std::make_shared<engine::AnimatorController>("PetController");
//         c->AddParameter("Hop", engine::AnimatorControllerParameterType::Trigger);
//         auto& base = c->AddLayer("Base Layer");
//         base.AddState("Idle", idleClip);
//         base.AddState("Hop", hopClip).AddTransition("Idle").hasExitTime = true;
//         base.states[0].AddTransition("Hop").AddCondition(engine::AnimatorConditionMode::If, 0, "Hop");
//         return c;
//     });
//     ...ContentCatalog::LoadAssetAsync<engine::AnimatorController>("PetController")
//
// A controller is resolved (names to states and parameters) when an animator first uses it and
// must not change afterwards. Transitions that cannot work (an unknown destination or parameter,
// a condition that does not fit its parameter's type, neither a condition nor an exit time) are
// left out with a warning.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorControllerLayer.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {});

    const std::string& name() const { return _name; }

    // A second parameter of the same name is refused (logged) and the first one returned.
    AnimatorControllerParameter& AddParameter(const std::string& name, AnimatorControllerParameterType type);
    const std::vector<AnimatorControllerParameter>& parameters() const { return _parameters; }

    AnimatorControllerLayer& AddLayer(const std::string& name, float defaultWeight = 1.0f);
    std::deque<AnimatorControllerLayer>& layers() { return _layers; }
    const std::deque<AnimatorControllerLayer>& layers() const { return _layers; }

    // Every clip its states play, each once, in state order.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

    // Registers builder code under a key of the content catalogue; `build` runs when the key is
    // first loaded. Replaces an entry of the same key.
    static void Register(const std::string& key, std::function<std::shared_ptr<AnimatorController>()> build,
                         std::vector<std::string> labels = {});

    // Internal: the controller resolved for its animators.
    struct ResolvedCondition {
        AnimatorConditionMode mode;
        int parameter;
        AnimatorControllerParameterType type;
        float threshold;
    };
    struct ResolvedTransition {
        const AnimatorStateTransition* data = nullptr;
        int destination = -1;
        std::vector<ResolvedCondition> conditions;
        int fullPathHash = 0;
        int nameHash = 0;
    };
    struct ResolvedState {
        const AnimatorState* data = nullptr;
        int fullPathHash = 0;
        int shortNameHash = 0;
        int tagHash = 0;
        double length = 1.0;  // seconds of one pass at speed 1
        bool loop = false;
        int speedParameter = -1;
        std::vector<ResolvedTransition> transitions;
    };
    struct ResolvedLayer {
        std::vector<ResolvedState> states;
        std::vector<ResolvedTransition> anyState;
        int defaultState = -1;
        std::unordered_map<int, int> byHash;  // short name and full path hashes -> state
    };
    struct Resolved {
        std::vector<ResolvedLayer> layers;
        std::unordered_map<std::string, int> parameterIndex;
        std::vector<std::shared_ptr<const AnimationClip>> clips;
    };
    const Resolved& resolved() const;

private:
    std::string _name;
    std::vector<AnimatorControllerParameter> _parameters;
    std::deque<AnimatorControllerLayer> _layers;
    mutable std::unique_ptr<Resolved> _resolved;
};

}  // namespace engine
