/*
 * Collects parameters and layers from builder code and turns them, once, into the index and hash
 * tables that animators run on. The Add methods fill _parameters and _layers; the first call of
 * resolved() checks that data, drops transitions that cannot work with a warning, and caches the
 * result in _resolved. The cached tables hold pointers into the layers' states and transitions, so
 * building has to be finished by then: later additions are not picked up, and removing a state
 * would leave pointers dangling.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void Warn(const AnimatorController& c, const std::string& text) {
    Log::Warning("[Anim] Controller '" + c.name() + "': " + text);
}

// A trigger can only be tested for being set, and a float has no equality test: Equals on a Float
// gives false, and resolved() then drops the whole transition.
bool Fits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (type) {
        case T::Trigger: return mode == M::If;
        case T::Bool: return mode == M::If || mode == M::IfNot;
        case T::Float: return mode == M::Greater || mode == M::Less;
        case T::Int: return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
    }
    return false;
}

}  // namespace

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {}

// Set defaults through the returned reference at once: _parameters is a vector, so adding another
// parameter may reallocate it and leave the reference dangling. A repeated name yields the first
// parameter with its own type, even when `type` differs.
AnimatorControllerParameter& AnimatorController::AddParameter(const std::string& name,
                                                              AnimatorControllerParameterType type) {
    for (auto& p : _parameters)
        if (p.name == name) {
            Warn(*this, "a second parameter '" + name + "' is refused.");
            return p;
        }
    _parameters.push_back(AnimatorControllerParameter{name, type});
    return _parameters.back();
}

// _layers is a deque, so references to earlier layers stay valid as more are added at the end.
AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& name, float defaultWeight) {
    _layers.emplace_back(name, defaultWeight);
    return _layers.back();
}

// Clips are compared by pointer, so two clip objects with equal content are both listed. States
// without a motion are skipped.
std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (const auto& layer : _layers)
        for (const auto& state : layer.states)
            if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
                clips.push_back(state.motion);
    return clips;
}

void AnimatorController::Register(const std::string& key, std::function<std::shared_ptr<AnimatorController>()> build,
                                  std::vector<std::string> labels) {
    ContentCatalog::RegisterAsset<AnimatorController>(key, std::move(build), std::move(labels));
}

const AnimatorController::Resolved& AnimatorController::resolved() const {
    if (_resolved) return *_resolved;
    auto r = std::make_unique<Resolved>();
    // The index is the position in _parameters; conditions and speed parameters store it in place
    // of the name.
    for (size_t i = 0; i < _parameters.size(); ++i) r->parameterIndex.emplace(_parameters[i].name, static_cast<int>(i));
    r->clips = animationClips();

    for (const auto& layer : _layers) {
        ResolvedLayer rl;
        std::unordered_map<std::string, int> byName;
        for (const auto& state : layer.states) {
            ResolvedState rs;
            rs.data = &state;
            rs.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            rs.shortNameHash = Animator::StringToHash(state.name);
            rs.tagHash = Animator::StringToHash(state.tag);
            // A missing or zero-length clip keeps the default of 1 second, so the length is always
            // above zero.
            if (state.motion && state.motion->length() > 0.0f) rs.length = state.motion->length();
            rs.loop = state.motion && state.motion->isLooping();
            if (!state.speedParameter.empty()) {
                auto it = r->parameterIndex.find(state.speedParameter);
                if (it != r->parameterIndex.end() &&
                    _parameters[static_cast<size_t>(it->second)].type == AnimatorControllerParameterType::Float)
                    rs.speedParameter = it->second;
                else
                    Warn(*this, "the speed parameter '" + state.speedParameter + "' of state '" + state.name +
                                    "' is not a float parameter; ignored.");
            }
            int index = static_cast<int>(rl.states.size());
            // A repeated name still gets its entry in rl.states, because indices there must match
            // layer.states. It is left out of byName and byHash, so transitions and lookups by
            // name reach the first state.
            if (!byName.emplace(state.name, index).second) {
                Warn(*this, "layer '" + layer.name + "' has a second state '" + state.name + "'; it cannot be named.");
            } else {
                rl.byHash.emplace(rs.shortNameHash, index);
                rl.byHash.emplace(rs.fullPathHash, index);
            }
            rl.states.push_back(std::move(rs));
        }
        // -1 marks a layer without states; otherwise index 0 stands unless a valid default is
        // named.
        rl.defaultState = rl.states.empty() ? -1 : 0;
        if (!layer.defaultState.empty()) {
            auto it = byName.find(layer.defaultState);
            if (it != byName.end())
                rl.defaultState = it->second;
            else
                Warn(*this, "layer '" + layer.name + "' has no default state '" + layer.defaultState +
                                "'; the first state is used.");
        }

        // Appends the resolved form of one transition to `out`, or nothing. One bad condition
        // rejects the whole transition, since dropping just that condition would let it start too
        // easily.
        auto resolve = [&](const AnimatorStateTransition& t, const std::string& from, std::vector<ResolvedTransition>& out) {
            auto dest = byName.find(t.destinationState);
            if (dest == byName.end()) {
                Warn(*this, "the transition from " + from + " to '" + t.destinationState + "' in layer '" + layer.name +
                                "' leads to no state; ignored.");
                return;
            }
            if (t.conditions.empty() && !t.hasExitTime) {
                Warn(*this, "the transition from " + from + " to '" + t.destinationState +
                                "' has neither a condition nor an exit time; ignored.");
                return;
            }
            ResolvedTransition rt;
            rt.data = &t;
            rt.destination = dest->second;
            for (const auto& c : t.conditions) {
                auto p = r->parameterIndex.find(c.parameter);
                if (p == r->parameterIndex.end()) {
                    Warn(*this, "the transition from " + from + " to '" + t.destinationState + "' tests the unknown parameter '" +
                                    c.parameter + "'; ignored.");
                    return;
                }
                auto type = _parameters[static_cast<size_t>(p->second)].type;
                if (!Fits(c.mode, type)) {
                    Warn(*this, "the transition from " + from + " to '" + t.destinationState + "' tests '" + c.parameter +
                                    "' in a way its type does not allow; ignored.");
                    return;
                }
                rt.conditions.push_back(ResolvedCondition{c.mode, p->second, type, c.threshold});
            }
            // From "Idle" to "Hop" in "Base Layer" the hashed text is "Base Layer.Idle -> Base
            // Layer.Hop"; from any state it begins with "Base Layer.AnyState".
            rt.fullPathHash = Animator::StringToHash(layer.name + "." + (from == "any state" ? std::string("AnyState") : from) +
                                                     " -> " + layer.name + "." + t.destinationState);
            rt.nameHash = Animator::StringToHash(t.name);
            out.push_back(std::move(rt));
        };
        // Runs after the loop over the states because a transition may lead to a state added
        // later, which byName must already know.
        for (size_t i = 0; i < layer.states.size(); ++i)
            for (const auto& t : layer.states[i].transitions) resolve(t, layer.states[i].name, rl.states[i].transitions);
        for (const auto& t : layer.anyStateTransitions) resolve(t, "any state", rl.anyState);
        r->layers.push_back(std::move(rl));
    }
    // Stored only when complete, so an exception on the way leaves _resolved empty and the next
    // call starts afresh.
    _resolved = std::move(r);
    return *_resolved;
}

}  // namespace engine
