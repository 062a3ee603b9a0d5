/*
 * Runs an AnimatorController's layers for one object: parameters, states, transitions, pose and
 * callbacks. Step first moves the layers on, where ApplyRequest and StepLayer record entries,
 * updates, exits and clip events in _calls; then WritePose blends the curves onto the transforms;
 * then Deliver makes the recorded calls and commits finished transitions. App code runs in the
 * middle of this and may disable, destroy or re-equip the animator, so _generation and a Ref to
 * itself are checked after such calls. Play and CrossFade leave a request that the layer picks up
 * in its next step.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/CallTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Slack for comparing summed times, used both on seconds and on normalized times.
constexpr double kEpsilon = 1e-7;
// At most this many passes of a looping clip are looked at for events in one step.
constexpr int kMaxEventLoops = 64;

const char* TypeText(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Int: return "int";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}

std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

}  // namespace

// The transforms the controller's clips animate. Every animated property group (position,
// rotation, scale: three floats; active: one) of a transform has slots holding the value this
// step computes and the value it falls back to when no state animates it.
struct Animator::Pose {
    // base is the value found when binding, value the result being built up layer by layer; a and
    // b hold the current and the next state's curve values for the layer at hand.
    struct Slot {
        float base = 0.0f;
        float value = 0.0f;
        float a = 0.0f, b = 0.0f;
        // A mark counts only when it equals the pose's present mark, so the slots need no clearing
        // between layers.
        uint32_t markA = 0, markB = 0, markDone = 0;
    };
    struct Target {
        Ref<Transform> transform;
        int position = -1, rotation = -1, scale = -1, active = -1;  // first slot of each group
        // What was last written and the rotation read back after it; WritePose compares both to
        // tell whether a new write is needed.
        Vector3 lastEuler;
        Quaternion lastRotation;
        bool rotationWritten = false;
    };
    // curve points into a clip held through the controller, so the pose has to be dropped when the
    // controller changes.
    struct Curve {
        int slot;
        const AnimationCurve* curve;
    };
    std::vector<Slot> slots;
    std::vector<Target> targets;
    std::vector<std::vector<Curve>> clipCurves;  // per clip of the controller
    std::vector<std::vector<int>> stateClip;     // per layer and state: clip index or -1
    uint32_t mark = 0;
};

Animator::Animator() = default;
Animator::~Animator() = default;

// The usual CRC-32, one bit at a time, over the bytes of the text; "123456789" gives 0xCBF43926,
// which is negative as an int. Upper and lower case give different hashes.
int Animator::StringToHash(const std::string& text) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : text) {
        crc ^= ch;
        // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, which applies the
        // polynomial without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

const AnimatorController::Resolved* Animator::resolved() const { return _controller ? &_controller->resolved() : nullptr; }

// ---- set-up ----

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    // Makes a Deliver that is under way stop, as its recorded calls index the old controller.
    ++_generation;
    // The slots and curve pointers belong to the old clips; the next Step binds anew.
    _pose.reset();
    CopyBehaviours();
    Restart();
}

// Makes this animator's own behaviour objects through each prototype's copy function. The nested
// lists are indexed by layer and state like the controller's, so a state without behaviours still
// gets an empty entry.
void Animator::CopyBehaviours() {
    _behaviours.clear();
    _behaviourList.clear();
    _behaviourCalls.clear();
    _stateCalls.clear();
    if (!_controller) return;
    for (const auto& layer : _controller->layers()) {
        auto& perState = _behaviours.emplace_back();
        auto& callsPerState = _behaviourCalls.emplace_back();
        auto& statesCalls = _stateCalls.emplace_back();
        for (const auto& state : layer.states) {
            auto& list = perState.emplace_back();
            auto& calls = callsPerState.emplace_back();
            // The union of the calls the state's behaviours want; Deliver tests it to skip a state
            // without looking at each behaviour.
            unsigned& all = statesCalls.emplace_back(0u);
            for (const auto& proto : state.behaviours) {
                if (!proto.prototype || !proto.copy) continue;
                std::shared_ptr<StateMachineBehaviour> copy(proto.copy(*proto.prototype));
                list.push_back(copy);
                calls.push_back(proto.calls);
                all |= proto.calls;
                _behaviourList.push_back(std::move(copy));
            }
        }
    }
}

// Also from inside a step (a behaviour switching the animator off and on): the step's calls stop.
void Animator::Restart() {
    // Puts the parameters back to their defaults and each layer into its default state, and drops
    // pending requests with the old layers.
    _needsRestart = false;
    ++_generation;
    _calls.clear();
    _params.clear();
    _layers.clear();
    const auto* r = resolved();
    if (!r) return;
    for (const auto& p : _controller->parameters()) {
        ParamValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset even if its default is true.
        v.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
        _params.push_back(v);
    }
    for (size_t i = 0; i < r->layers.size(); ++i) {
        Layer layer;
        layer.current = r->layers[i].defaultState;
        // The state is entered in the first step, not here, so a Play made before then can still
        // replace it without an entry or exit for the default state.
        layer.entering = layer.current >= 0;
        layer.weight = i == 0 ? 1.0f : _controller->layers()[i].defaultWeight;
        _layers.push_back(layer);
    }
}

// The next Step binds again and takes the transforms' values at that moment as the new fallback,
// including what animation has left in them.
void Animator::Rebind() { _pose.reset(); }

void Animator::OnEnable() {
    Services::Get<AnimationSystem>().Add(this);
    // After a disable the animator begins afresh; parameters and requests set while it was off go
    // with the old state.
    if (_needsRestart) Restart();
}

void Animator::OnDisable() {
    if (auto* system = Services::Find<AnimationSystem>()) system->Remove(this);
    _needsRestart = true;
}

void Animator::OnDestroy() {
    if (auto* system = Services::Find<AnimationSystem>()) system->Remove(this);
}

// NaN and infinity become 0, which freezes the layers. A negative speed is kept and turns the
// direction of time round.
void Animator::SetSpeed(float speed) { _speed = std::isfinite(speed) ? speed : 0.0f; }

// ---- parameters ----

int Animator::FindParameter(const std::string& name, AnimatorControllerParameterType type, const char* what) const {
    // Gives the parameter's index in _params, or -1, with a warning for an unknown name or a wrong
    // type; callers then do nothing or return a zero value.
    const auto* r = resolved();
    const auto missing = [&] {
        Log::Warning("[Anim] '" + this->name() + "' has no parameter '" + name + "' (" + what + ").");
        return -1;
    };
    if (!r) return missing();
    auto it = r->parameterIndex.find(name);
    if (it == r->parameterIndex.end()) return missing();
    const auto actual = _controller->parameters()[static_cast<size_t>(it->second)].type;
    // GetBool also reads a trigger.
    const bool readsTrigger = type == AnimatorControllerParameterType::Bool &&
                              actual == AnimatorControllerParameterType::Trigger && std::string(what) == "GetBool";
    // The name passed in `what` is what lets GetBool through, so SetBool on a trigger is refused
    // with the warning.
    if (actual != type && !readsTrigger) {
        Log::Warning("[Anim] The parameter '" + name + "' of '" + this->name() + "' is a " + TypeText(actual) +
                     ", not a " + TypeText(type) + " (" + what + ").");
        return -1;
    }
    if (static_cast<size_t>(it->second) >= _params.size()) return -1;
    return it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    int i = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat");
    if (i >= 0) {
        _params[static_cast<size_t>(i)].f = value;
        // Wakes layers that found no transition to take under the old version; raised even if the
        // value is the same.
        ++_paramVersion;
    }
}

float Animator::GetFloat(const std::string& name) const {
    int i = FindParameter(name, AnimatorControllerParameterType::Float, "GetFloat");
    return i >= 0 ? _params[static_cast<size_t>(i)].f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    int i = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger");
    if (i >= 0) {
        _params[static_cast<size_t>(i)].i = value;
        ++_paramVersion;
    }
}

int Animator::GetInteger(const std::string& name) const {
    int i = FindParameter(name, AnimatorControllerParameterType::Int, "GetInteger");
    return i >= 0 ? _params[static_cast<size_t>(i)].i : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    int i = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool");
    if (i >= 0) {
        _params[static_cast<size_t>(i)].b = value;
        ++_paramVersion;
    }
}

bool Animator::GetBool(const std::string& name) const {
    int i = FindParameter(name, AnimatorControllerParameterType::Bool, "GetBool");
    return i >= 0 && _params[static_cast<size_t>(i)].b;
}

// The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or the
// animator restarts.
void Animator::SetTrigger(const std::string& name) {
    int i = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
    if (i >= 0) {
        _params[static_cast<size_t>(i)].b = true;
        ++_paramVersion;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    int i = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (i >= 0) {
        _params[static_cast<size_t>(i)].b = false;
        ++_paramVersion;
    }
}

int Animator::parameterCount() const { return static_cast<int>(_params.size()); }

// ---- layers and states ----

int Animator::layerCount() const { return static_cast<int>(_layers.size()); }

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return _controller->layers()[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(const std::string& name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (_controller->layers()[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        Log::Warning("[Anim] '" + name() + "' has no layer " + std::to_string(layer) + ".");
        return;
    }
    if (layer == 0) return;  // the first layer always counts fully
    _layers[static_cast<size_t>(layer)].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

// Expects a controller and valid indices, as StateSpeed does too; no check is made here.
double Animator::StateLength(int layer, int state) const {
    return resolved()->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].length;
}

// The state's own speed times its speed parameter, as 2 * 0.5 = 1. The animator's speed is not in
// it; Step puts that into dt.
double Animator::StateSpeed(int layer, int state) const {
    const auto& rs = resolved()->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    double s = rs.data->speed;
    if (rs.speedParameter >= 0 && static_cast<size_t>(rs.speedParameter) < _params.size())
        s *= _params[static_cast<size_t>(rs.speedParameter)].f;
    return std::isfinite(s) ? s : 0.0;
}

AnimatorStateInfo Animator::MakeInfo(int layer, int state, double time) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount() || state < 0) return info;
    const auto& rs = resolved()->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    info.fullPathHash = rs.fullPathHash;
    info.shortNameHash = rs.shortNameHash;
    info.tagHash = rs.tagHash;
    // Time runs on past the clip's length: 5 seconds into a state of length 2 give 2.5, two passes
    // and a half.
    info.normalizedTime = static_cast<float>(time / rs.length);
    info.speed = rs.data->speed;
    info.speedMultiplier = rs.speedParameter >= 0 ? _params[static_cast<size_t>(rs.speedParameter)].f : 1.0f;
    double speed = std::abs(StateSpeed(layer, state));
    // The time one pass takes: length 2 at speed 0.5 gives 4. At speed 0 the plain length is
    // given, as there is nothing to divide by.
    info.length = static_cast<float>(speed > 0.0 ? rs.length / speed : rs.length);
    info.loop = rs.loop;
    info.name = rs.data->name;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    return MakeInfo(layer, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    return l.next >= 0 ? MakeInfo(layer, l.next, l.nextTime) : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    AnimatorTransitionInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const Layer& l = _layers[static_cast<size_t>(layer)];
    if (l.next < 0) return info;
    info.normalizedTime = l.duration > 0.0 ? static_cast<float>(std::min(1.0, l.elapsed / l.duration)) : 1.0f;
    info.anyState = l.fromAnyState;
    // Play and CrossFade set no transition data, so a null pointer marks a requested change.
    info.fromRequest = l.transition == nullptr;
    if (l.transition) {
        info.fullPathHash = l.transition->fullPathHash;
        info.nameHash = l.transition->nameHash;
        info.hasFixedDuration = l.transition->data->hasFixedDuration;
        info.duration = l.transition->data->duration;
    } else {
        info.duration = static_cast<float>(l.duration);
        info.hasFixedDuration = true;
    }
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<size_t>(layer)].next >= 0;
}

bool Animator::HasState(int layer, int stateHash) const {
    const auto* r = resolved();
    if (!r || layer < 0 || layer >= static_cast<int>(r->layers.size())) return false;
    return r->layers[static_cast<size_t>(layer)].byHash.count(stateHash) > 0;
}

// Finds the state by the hash of its name, in the given layer or, for a negative one, in the first
// layer that has it. Returns the layer and sets state; on failure both are -1 and a warning is
// logged.
int Animator::ResolveLayer(const std::string& stateName, int layer, int& state, const char* what) const {
    const auto* r = resolved();
    state = -1;
    if (!r || _layers.empty()) {
        Log::Warning("[Anim] '" + name() + "' has no controller to " + what + " '" + stateName + "'.");
        return -1;
    }
    const int hash = StringToHash(stateName);
    auto lookIn = [&](int l) {
        const auto& map = r->layers[static_cast<size_t>(l)].byHash;
        auto it = map.find(hash);
        if (it == map.end()) return false;
        state = it->second;
        return true;
    };
    if (layer >= 0) {
        if (layer < static_cast<int>(r->layers.size()) && lookIn(layer)) return layer;
    } else {
        for (int l = 0; l < static_cast<int>(r->layers.size()); ++l)
            if (lookIn(l)) return l;
    }
    Log::Warning("[Anim] '" + name() + "' has no state '" + stateName + "'" +
                 (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()) + " to " + what + ".");
    return -1;
}

// Only records a request, replacing an earlier one for that layer; the change happens in the next
// step. A NaN or infinite time means that no time was asked for, which matters when the state is
// already playing.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    int state = -1;
    int l = ResolveLayer(stateName, layer, state, "play");
    if (l < 0) return;
    Request& r = _layers[static_cast<size_t>(l)].request;
    r = Request{};
    r.kind = Request::Kind::Play;
    r.state = state;
    r.hasTime = std::isfinite(normalizedTime);
    r.normalizedTime = r.hasTime ? normalizedTime : 0.0f;
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int state = -1;
    int l = ResolveLayer(stateName, layer, state, "cross-fade to");
    if (l < 0) return;
    Request& r = _layers[static_cast<size_t>(l)].request;
    r = Request{};
    r.kind = Request::Kind::CrossFade;
    r.state = state;
    r.duration = std::isfinite(normalizedTransitionDuration) ? std::max(0.0f, normalizedTransitionDuration) : 0.0f;
    r.hasTime = std::isfinite(normalizedTimeOffset);
    r.normalizedTime = r.hasTime ? normalizedTimeOffset : 0.0f;
}

// ---- the step ----

void Animator::Step(float deltaTime) {
    // The _stepping check refuses a nested Step from a callback, which would clear _calls while
    // Deliver reads it.
    if (!_controller || _stepping) return;
    if (_needsRestart) Restart();
    if (_layers.empty()) return;
    // Bound before the layers move, so the fallback values are those found before this step's pose
    // is written.
    if (!_pose) {
        WritePose();  // binds
    }
    _stepping = true;
    _calls.clear();
    const double dt = static_cast<double>(deltaTime) * _speed;
    // Written as a negation so that NaN counts as frozen too; the layers then get 0.
    const bool frozen = !(std::abs(dt) > 0.0);
    for (int i = 0; i < layerCount(); ++i) StepLayer(i, frozen ? 0.0 : dt, frozen);
    // Taken before WritePose, as switching an object active or inactive there may already destroy
    // this animator.
    Ref<Animator> self(this);
    // The pose goes first so that the callbacks see this step's transforms.
    WritePose();
    const bool finished = self && Deliver();
    if (!self) return;  // destroyed by a call
    // The remaining calls are dropped; both ways of cutting a step short lead to a Restart, which
    // rebuilds the layers.
    if (!finished) _calls.clear();
    _stepping = false;
}

// Takes up the layer's pending Play or CrossFade. True means the request used up this step, so
// StepLayer does not advance the layer as well.
bool Animator::ApplyRequest(int li) {
    Layer& L = _layers[static_cast<size_t>(li)];
    const Request r = L.request;
    L.request = Request{};
    if (r.kind == Request::Kind::None || r.state < 0) return false;
    // Normalized to seconds: 0.25 of a state of length 2 is 0.5.
    const double t0 = (r.hasTime ? r.normalizedTime : 0.0) * StateLength(li, r.state);

    if (L.entering) {  // nothing has begun yet: begin with the requested state
        L.entering = false;
        L.current = r.state;
        L.time = t0;
        _calls.push_back({Call::Kind::Enter, li, L.current, L.time});
        // The range is one point, so just the events lying at the start time are queued.
        QueueEvents(li, L.current, t0, t0, true);
        return true;
    }
    if (r.kind == Request::Kind::Play) {
        if (r.state == L.current && L.next < 0) {
            if (!r.hasTime) return false;  // nothing to do: the step goes on as usual
            // A jump within the playing state; neither an entry, an exit nor the events passed
            // over are reported.
            L.time = t0;
            return true;
        }
        if (L.next >= 0 && r.state == L.next) {  // finish the transition there
            _calls.push_back({Call::Kind::Exit, li, L.current, L.time});
            if (r.hasTime) L.nextTime = t0;
            L.ending = true;
            return true;
        }
        // A switch at once, kept as a transition of no duration. The exits are recorded before
        // next and nextTime are overwritten, since they report the old values.
        _calls.push_back({Call::Kind::Enter, li, r.state, t0});
        _calls.push_back({Call::Kind::Exit, li, L.current, L.time});
        if (L.next >= 0) _calls.push_back({Call::Kind::Exit, li, L.next, L.nextTime});
        L.next = r.state;
        L.nextTime = t0;
        L.elapsed = L.duration = 0.0;
        L.transition = nullptr;
        L.fromAnyState = false;
        L.ending = true;
        QueueEvents(li, r.state, t0, t0, true);
        return true;
    }
    // Cross-fade.
    if (L.next >= 0) {
        if (r.state == L.next) {
            if (r.hasTime) L.nextTime = t0;
            return true;
        }
        // The running transition ends at once; the new one starts from its destination.
        _calls.push_back({Call::Kind::Exit, li, L.current, L.time});
        L.ending = true;
        // Committed here and not in Deliver, because BeginTransition needs the old destination as
        // its source.
        Commit(L);
    }
    const double srcSpeed = std::abs(StateSpeed(li, L.current));
    // 0.25 of a state of length 2 is 0.5, and at state speed 0.5 that takes 1 second. At speed 0
    // the length is left unscaled.
    double duration = r.duration * StateLength(li, L.current);
    if (srcSpeed > 0.0) duration /= srcSpeed;
    BeginTransition(li, r.state, t0, 0.0, duration, nullptr, false);
    return true;
}

// Moves one layer on by one thing: a request, the first entry, or an advance in time that may
// finish or begin a transition. Calls are recorded in _calls, not made here.
void Animator::StepLayer(int li, double dt, bool frozen) {
    Layer& L = _layers[static_cast<size_t>(li)];
    if (L.current < 0) return;
    if (ApplyRequest(li)) return;
    if (L.entering) {
        L.entering = false;
        // The first step enters at time 0 without advancing, so an event at time 0 is not missed.
        L.time = 0.0;
        _calls.push_back({Call::Kind::Enter, li, L.current, L.time});
        QueueEvents(li, L.current, 0.0, 0.0, true);
        return;
    }
    if (frozen) {
        // Behaviours still get their update while time stands still, but transitions are not
        // looked at, even when parameters changed.
        _calls.push_back({Call::Kind::Update, li, L.current, L.time});
        if (L.next >= 0) _calls.push_back({Call::Kind::Update, li, L.next, L.nextTime});
        return;
    }
    // Kept because events and exit times are judged by the stretch from previous to the new time.
    const double previous = L.time;
    L.time += dt * StateSpeed(li, L.current);
    QueueEvents(li, L.current, previous, L.time, false);
    _calls.push_back({Call::Kind::Update, li, L.current, L.time});
    if (L.next >= 0) {
        const double previousNext = L.nextTime;
        L.nextTime += dt * StateSpeed(li, L.next);
        QueueEvents(li, L.next, previousNext, L.nextTime, false);
        _calls.push_back({Call::Kind::Update, li, L.next, L.nextTime});
        // Absolute, so a transition also ends when time runs backwards.
        L.elapsed += std::abs(dt);
        if (L.elapsed + kEpsilon >= L.duration) {
            _calls.push_back({Call::Kind::Exit, li, L.current, L.time});
            L.ending = true;
        }
        // No other transition is tried while one runs; a request can still replace it.
        return;
    }

    // Nothing to take was found in this state and no parameter has been written since, so the
    // outcome would be the same.
    if (L.quietState == L.current && L.quietVersion == _paramVersion) return;
    const auto& layer = resolved()->layers[static_cast<size_t>(li)];
    bool waitsForTime = false;  // a transition's conditions hold, its exit time is still to come
    auto tryTake = [&](const AnimatorController::ResolvedTransition& t, bool fromAny) {
        double overshoot = 0.0;
        if (!ConditionsHold(t)) return false;
        if (!ExitTimeReached(t, li, previous, overshoot)) {
            waitsForTime = true;
            return false;
        }
        // Triggers are used up when the transition is taken, not while it waits for its exit time.
        // Layers step in order, so a lower layer takes a shared trigger from a higher one.
        for (const auto& c : t.conditions)
            if (c.type == AnimatorControllerParameterType::Trigger) _params[static_cast<size_t>(c.parameter)].b = false;
        ++_paramVersion;
        const auto* data = t.data;
        double duration = data->duration;
        if (!data->hasFixedDuration) {
            duration *= StateLength(li, L.current);
            const double srcSpeed = std::abs(StateSpeed(li, L.current));
            if (srcSpeed > 0.0) duration /= srcSpeed;
        }
        BeginTransition(li, t.destination, data->offset * StateLength(li, t.destination), overshoot,
                        std::max(0.0, duration), &t, fromAny);
        return true;
    };
    // Transitions from any state go before the state's own, and within each list the first that
    // can be taken wins.
    for (const auto& t : layer.anyState) {
        // Without this a condition that stays true would enter the current state again and again.
        if (t.destination == L.current && !t.data->canTransitionToSelf) continue;
        if (tryTake(t, true)) return;
    }
    for (const auto& t : layer.states[static_cast<size_t>(L.current)].transitions)
        if (tryTake(t, false)) return;
    // A state waiting for an exit time must be looked at in each step, as time alone can open the
    // transition.
    if (!waitsForTime) {
        L.quietState = L.current;
        L.quietVersion = _paramVersion;
    }
}

// All conditions must hold; with none the answer is true, leaving the exit time to decide.
bool Animator::ConditionsHold(const AnimatorController::ResolvedTransition& t) const {
    for (const auto& c : t.conditions) {
        const ParamValue& p = _params[static_cast<size_t>(c.parameter)];
        bool holds = false;
        switch (c.type) {
            case AnimatorControllerParameterType::Trigger:
            case AnimatorControllerParameterType::Bool:
                // Modes other than If read as not set, and for floats below, modes other than
                // Greater read as Less.
                holds = c.mode == AnimatorConditionMode::If ? p.b : !p.b;
                break;
            case AnimatorControllerParameterType::Float:
                holds = c.mode == AnimatorConditionMode::Greater ? p.f > c.threshold : p.f < c.threshold;
                break;
            case AnimatorControllerParameterType::Int:
                switch (c.mode) {
                    case AnimatorConditionMode::Greater: holds = p.i > c.threshold; break;
                    case AnimatorConditionMode::Less: holds = p.i < c.threshold; break;
                    // The threshold is cut to a whole number here, so 2.9 compares as 2; Greater
                    // and Less use it uncut.
                    case AnimatorConditionMode::Equals: holds = p.i == static_cast<int>(c.threshold); break;
                    case AnimatorConditionMode::NotEqual: holds = p.i != static_cast<int>(c.threshold); break;
                    default: break;
                }
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Tells whether the exit time has been passed, and by how many seconds the step went beyond it, so
// the destination can start that much further on.
bool Animator::ExitTimeReached(const AnimatorController::ResolvedTransition& t, int layerIndex, double previous,
                               double& overshoot) const {
    overshoot = 0.0;
    const auto* data = t.data;
    if (!data->hasExitTime) return true;
    const Layer& L = _layers[static_cast<size_t>(layerIndex)];
    const auto& rs = resolved()->layers[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(L.current)];
    const double length = rs.length;
    const double speed = std::abs(StateSpeed(layerIndex, L.current));
    const double before = previous / length;
    const double now = L.time / length;
    const double exit = data->exitTime;
    double crossing;
    if (rs.loop && exit < 1.0) {
        // Once in every pass.
        const double pass = std::floor(now - exit + kEpsilon);
        // Exit 0.75, from 1.70 to 1.80: pass is 1 and crossing 1.75, after 1.70, so it counts.
        // From 1.80 to 1.90 the crossing is still 1.75 and is refused; the next chance is 2.75.
        crossing = pass + exit;
        if (pass < 0.0 || !(crossing > before + kEpsilon)) return false;
    } else {
        // Also for looping states with an exit time of 1 or more: 2.5 is reached halfway through
        // the third pass and stays reached as time runs on.
        if (now + kEpsilon < exit) return false;
        if (!(before + kEpsilon < exit)) return true;  // reached in an earlier step
        crossing = exit;
    }
    // Back from passes to seconds: 0.05 past the crossing at length 2 and speed 1 is 0.1.
    if (speed > 0.0) overshoot = std::max(0.0, (now - crossing) * length / speed);
    return true;
}

void Animator::BeginTransition(int li, int destination, double offsetTime, double overshoot, double duration,
                               const AnimatorController::ResolvedTransition* transition, bool fromAnyState) {
    Layer& L = _layers[static_cast<size_t>(li)];
    // Offset 0.5, overshoot 0.1 and destination speed 2 start it at 0.7.
    const double start = offsetTime + overshoot * StateSpeed(li, destination);
    _calls.push_back({Call::Kind::Enter, li, destination, start});
    L.next = destination;
    L.nextTime = start;
    L.elapsed = overshoot;
    L.duration = duration;
    L.transition = transition;
    L.fromAnyState = fromAnyState;
    QueueEvents(li, destination, offsetTime, start, true);
    // A transition of no duration, or one no longer than the overshoot, ends in the step that
    // began it.
    if (L.elapsed + kEpsilon >= duration) {
        _calls.push_back({Call::Kind::Exit, li, L.current, L.time});
        L.ending = true;
    }
}

// Makes the destination current; does nothing unless ending is set. Deliver calls it once the
// layer's calls are out, so WritePose, which runs earlier, still sees both states.
void Animator::Commit(Layer& L) {
    if (!L.ending) return;
    L.ending = false;
    L.current = L.next;
    L.time = L.nextTime;
    L.next = -1;
    L.nextTime = 0.0;
    L.elapsed = L.duration = 0.0;
    L.transition = nullptr;
    L.fromAnyState = false;
}

// Records the motion's events between two state times. The start is left out unless includeFrom is
// set, so that an event on the border of two steps fires in the first of them alone. For an event
// the call's time field holds its index in the clip.
void Animator::QueueEvents(int li, int state, double from, double to, bool includeFrom) {
    const auto& motion = resolved()->layers[static_cast<size_t>(li)].states[static_cast<size_t>(state)].data->motion;
    if (!motion || motion->events().empty()) return;
    if (to < from) std::swap(from, to);
    const auto& events = motion->events();
    auto inRange = [&](double t) { return (includeFrom ? t >= from - kEpsilon : t > from + kEpsilon) && t <= to + kEpsilon; };
    const double length = motion->length();
    if (!motion->isLooping() || length <= 0.0) {
        for (size_t e = 0; e < events.size(); ++e)
            if (inRange(events[e].time)) _calls.push_back({Call::Kind::Event, li, state, static_cast<double>(e)});
        return;
    }
    // At length 1, the range from 0.9 to 2.1 spans passes 0 to 2: an event at 0 fires at 1.0 and
    // 2.0 but not at 0.
    const double first = std::floor((from - kEpsilon) / length);
    const double last = std::floor((to + kEpsilon) / length);
    // After a very long step just the latest passes are looked at, which bounds the loop.
    for (double pass = std::max(first, last - kMaxEventLoops); pass <= last; pass += 1.0)
        for (size_t e = 0; e < events.size(); ++e)
            if (inRange(pass * length + events[e].time))
                _calls.push_back({Call::Kind::Event, li, state, static_cast<double>(e)});
}

// Calls go out layer by layer (entries, updates, exits, then the layer's switch completes), then
// the clip events, then OnStateMove and OnStateIK. False when the step was cut short: the
// animator was switched off or got another controller.
bool Animator::Deliver() {
    Ref<Animator> self(this);
    const int generation = _generation;
    // self is tested first, as the members are gone once the animator is destroyed. The generation
    // also catches an off and on again, after which isActiveAndEnabled is true as before.
    auto live = [&] { return self && _generation == generation && isActiveAndEnabled(); };
    if (!live()) return false;
    const bool logging = AnimationSystem::Logging();

    auto callBit = [](Call::Kind kind) -> unsigned {
        return kind == Call::Kind::Enter  ? StateMachineBehaviour::kEnterCall
               : kind == Call::Kind::Exit ? StateMachineBehaviour::kExitCall
                                          : StateMachineBehaviour::kUpdateCall;
    };
    auto callBehaviours = [&](Call::Kind kind, int li, int state, const AnimatorStateInfo& info) {
        const auto& list = _behaviours[static_cast<size_t>(li)][static_cast<size_t>(state)];
        const auto& calls = _behaviourCalls[static_cast<size_t>(li)][static_cast<size_t>(state)];
        const unsigned bit = callBit(kind);
        for (size_t i = 0; i < list.size(); ++i) {
            if (!(calls[i] & bit)) continue;
            // Holds the behaviour while it runs: a callback that sets another controller clears
            // the lists it came from.
            std::shared_ptr<StateMachineBehaviour> b = list[i];
            AnimationSystem::Guarded(this, kind == Call::Kind::Enter  ? "OnStateEnter"
                                           : kind == Call::Kind::Exit ? "OnStateExit"
                                                                      : "OnStateUpdate",
                                     [&] {
                                         if (kind == Call::Kind::Enter) b->OnStateEnter(*this, info, li);
                                         else if (kind == Call::Kind::Exit) b->OnStateExit(*this, info, li);
                                         else b->OnStateUpdate(*this, info, li);
                                     });
            if (!live()) return false;
        }
        return true;
    };
    auto stateName = [&](int li, int state) -> const std::string& {
        return resolved()->layers[static_cast<size_t>(li)].states[static_cast<size_t>(state)].data->name;
    };

    for (int li = 0; li < layerCount(); ++li) {
        for (Call::Kind kind : {Call::Kind::Enter, Call::Kind::Update, Call::Kind::Exit}) {
            for (size_t i = 0; i < _calls.size(); ++i) {
                // Copied, as a callback can lead to Restart, which clears _calls.
                const Call c = _calls[i];
                if (c.layer != li || c.kind != kind) continue;
                if (logging && kind != Call::Kind::Update)
                    AnimationSystem::LogLine(this, std::string(kind == Call::Kind::Enter ? "enter " : "exit ") +
                                                       stateName(li, c.state) +
                                                       (li > 0 ? " layer " + std::to_string(li) : std::string()));
                if (!(_stateCalls[static_cast<size_t>(li)][static_cast<size_t>(c.state)] & callBit(kind))) continue;
                if (!callBehaviours(kind, li, c.state, MakeInfo(li, c.state, c.time))) return false;
            }
        }
        // Done after the exits, so a finished transition's OnStateExit still finds the old state
        // as current; later layers see the new one.
        Commit(_layers[static_cast<size_t>(li)]);
    }

    for (size_t i = 0; i < _calls.size(); ++i) {
        const Call c = _calls[i];
        if (c.kind != Call::Kind::Event) continue;
        // Copied: a receiver may change the controller that holds the clip.
        const std::shared_ptr<const AnimationClip> motion =
            resolved()->layers[static_cast<size_t>(c.layer)].states[static_cast<size_t>(c.state)].data->motion;
        const AnimationEvent event = motion->events()[static_cast<size_t>(c.time)];
        if (logging) AnimationSystem::LogLine(this, "event " + event.functionName);
        int taken = 0;
        AnimationSystem::Guarded(this, "a clip event",
                                 [&] { taken = CallTable::SendMessage(gameObject(), event.functionName, event.argument); });
        if (!live()) return false;
        if (taken == 0)
            Log::Warning("[Anim] The clip event " + event.functionName + " of '" + motion->name() + "' on '" + name() +
                         "' has no receiver.");
    }

    // The layers get OnStateMove before the first OnStateIK. They are committed by now, so current
    // is the state after a finished transition.
    for (int pass = 0; pass < 2; ++pass) {
        for (int li = 0; li < layerCount(); ++li) {
            const Layer& L = _layers[static_cast<size_t>(li)];
            for (int state : {L.current, L.next}) {
                if (state < 0) continue;
                const unsigned bit = pass == 0 ? StateMachineBehaviour::kMoveCall : StateMachineBehaviour::kIKCall;
                if (!(_stateCalls[static_cast<size_t>(li)][static_cast<size_t>(state)] & bit)) continue;
                const auto& list = _behaviours[static_cast<size_t>(li)][static_cast<size_t>(state)];
                const auto& calls = _behaviourCalls[static_cast<size_t>(li)][static_cast<size_t>(state)];
                const AnimatorStateInfo info = MakeInfo(li, state, state == L.current ? L.time : L.nextTime);
                for (size_t i = 0; i < list.size(); ++i) {
                    if (!(calls[i] & bit)) continue;
                    std::shared_ptr<StateMachineBehaviour> b = list[i];
                    AnimationSystem::Guarded(this, pass == 0 ? "OnStateMove" : "OnStateIK", [&] {
                        if (pass == 0) b->OnStateMove(*this, info, li);
                        else b->OnStateIK(*this, info, li);
                    });
                    if (!live()) return false;
                }
            }
        }
    }
    return true;
}

// ---- pose ----

void Animator::WritePose() {
    // Without a pose this only binds and writes nothing; with one it computes the slots and writes
    // them out.
    const auto* r = resolved();
    if (!r) return;
    if (!_pose) {
        // Bind: find the animated transforms and take their present values as the fallback.
        _pose = std::make_unique<Pose>();
        Pose& p = *_pose;
        std::unordered_map<const Transform*, int> targetOf;
        p.clipCurves.resize(r->clips.size());
        for (size_t ci = 0; ci < r->clips.size(); ++ci) {
            for (const auto& b : r->clips[ci]->bindings()) {
                Transform* t = b.path.empty() ? transform() : transform()->Find(b.path);
                // A path that leads nowhere is left out until the next bind, even if the object
                // appears later.
                if (!t) continue;
                // One target per transform, even when several clips or paths reach it, so their
                // curves share slots.
                auto [it, added] = targetOf.emplace(t, static_cast<int>(p.targets.size()));
                if (added) {
                    Pose::Target target;
                    target.transform = t;
                    p.targets.push_back(target);
                }
                Pose::Target& target = p.targets[static_cast<size_t>(it->second)];
                const int property = static_cast<int>(b.property);
                // Follows the enum's order in threes: LocalScaleY is 7, group 2 and axis 1; Active
                // is 9, group 3.
                const int group = property / 3;
                int* first = group == 0 ? &target.position : group == 1 ? &target.rotation : group == 2 ? &target.scale : &target.active;
                if (*first < 0) {
                    *first = static_cast<int>(p.slots.size());
                    if (group == 3) {
                        p.slots.push_back({t->gameObject()->activeSelf() ? 1.0f : 0.0f});
                    } else {
                        // Three slots even if a clip animates a single axis, as the group is
                        // written as a whole and the other axes then keep their bound values.
                        Vector3 v = group == 0 ? t->localPosition() : group == 1 ? t->localEulerAngles() : t->localScale();
                        for (int axis = 0; axis < 3; ++axis) p.slots.push_back({v[axis]});
                    }
                }
                p.clipCurves[ci].push_back({*first + (group == 3 ? 0 : property % 3), &b.curve});
            }
        }
        p.stateClip.resize(r->layers.size());
        for (size_t li = 0; li < r->layers.size(); ++li)
            for (const auto& rs : r->layers[li].states) {
                auto it = std::find(r->clips.begin(), r->clips.end(), rs.data->motion);
                p.stateClip[li].push_back(it == r->clips.end() ? -1 : static_cast<int>(it - r->clips.begin()));
            }
        return;
    }
    Pose& p = *_pose;
    if (p.slots.empty()) return;
    // Starts from the bound values each step, so a property that no playing state animates returns
    // to them.
    for (auto& s : p.slots) s.value = s.base;
    for (int li = 0; li < layerCount(); ++li) {
        const Layer& L = _layers[static_cast<size_t>(li)];
        const float weight = li == 0 ? 1.0f : L.weight;
        if (L.current < 0 || weight <= 0.0f) continue;
        const int ca = p.stateClip[static_cast<size_t>(li)][static_cast<size_t>(L.current)];
        const int cb = L.next >= 0 ? p.stateClip[static_cast<size_t>(li)][static_cast<size_t>(L.next)] : -1;
        // Elapsed 0.1 of 0.4 gives 0.25. An ending transition counts as complete although its
        // switch is committed later.
        const float blend = L.next < 0 ? 0.0f
                            : L.ending || L.duration <= 0.0 ? 1.0f
                                                            : static_cast<float>(std::min(1.0, L.elapsed / L.duration));
        const uint32_t mark = ++p.mark;
        if (ca >= 0) {
            const float t = r->clips[static_cast<size_t>(ca)]->WrapTime(L.time);
            for (const auto& c : p.clipCurves[static_cast<size_t>(ca)]) {
                p.slots[static_cast<size_t>(c.slot)].a = c.curve->Evaluate(t);
                p.slots[static_cast<size_t>(c.slot)].markA = mark;
            }
        }
        if (cb >= 0 && blend > 0.0f) {
            const float t = r->clips[static_cast<size_t>(cb)]->WrapTime(L.nextTime);
            for (const auto& c : p.clipCurves[static_cast<size_t>(cb)]) {
                p.slots[static_cast<size_t>(c.slot)].b = c.curve->Evaluate(t);
                p.slots[static_cast<size_t>(c.slot)].markB = mark;
            }
        }
        auto mix = [&](int clip) {
            if (clip < 0) return;
            for (const auto& c : p.clipCurves[static_cast<size_t>(clip)]) {
                Pose::Slot& s = p.slots[static_cast<size_t>(c.slot)];
                // A slot in both clips is mixed by the first call; the second must not apply the
                // layer again.
                if (s.markDone == mark) continue;
                s.markDone = mark;
                // A side without a curve for this slot takes the value of the layers below, or the
                // bound one.
                const float a = s.markA == mark ? s.a : s.value;
                const float b = s.markB == mark ? s.b : s.value;
                // With a = 0, b = 10 and blend 0.25, v is 2.5; at weight 0.5 a value of 1 becomes
                // 1.75.
                const float v = a + (b - a) * blend;
                s.value += (v - s.value) * weight;
            }
        };
        mix(ca);
        if (blend > 0.0f) mix(cb);
    }
    for (auto& target : p.targets) {
        Transform* t = target.transform.Get();
        if (!t) continue;
        auto group = [&](int first) { return Vector3(p.slots[first].value, p.slots[first + 1].value, p.slots[first + 2].value); };
        if (target.position >= 0) {
            Vector3 v = group(target.position);
            if (!(v == t->localPosition())) t->SetLocalPosition(v);
        }
        if (target.rotation >= 0) {
            Vector3 e = group(target.rotation);
            // Euler angles read back from a rotation can differ from those written, so the
            // comparison uses the last angles written. The rotation is compared too, which catches
            // a change made from outside.
            if (!target.rotationWritten || !(e == target.lastEuler) || !(t->localRotation() == target.lastRotation)) {
                t->SetLocalEulerAngles(e);
                target.lastEuler = e;
                target.lastRotation = t->localRotation();
                target.rotationWritten = true;
            }
        }
        if (target.scale >= 0) {
            Vector3 v = group(target.scale);
            if (!(v == t->localScale())) t->SetLocalScale(v);
        }
        if (target.active >= 0) {
            const bool active = p.slots[static_cast<size_t>(target.active)].value > 0.5f;
            if (t->gameObject()->activeSelf() != active) {
                Ref<Animator> self(this);
                t->gameObject()->SetActive(active);
                // SetActive can run app code that destroys this animator or drops the pose the
                // loop is walking.
                if (!self || !_pose) return;
            }
        }
    }
}

// ---- description ----

std::string Animator::Describe() const {
    std::string out = "Animator on '" + name() + "'";
    if (!_controller) return out + ": no controller\n";
    out += ": controller \"" + _controller->name() + "\", speed " + Number(_speed) +
           (_updateMode == AnimatorUpdateMode::UnscaledTime ? ", unscaled time" : ", scaled time") +
           (isActiveAndEnabled() ? "" : ", not playing") + "\n";
    const auto* r = resolved();
    for (int li = 0; li < layerCount(); ++li) {
        const Layer& L = _layers[static_cast<size_t>(li)];
        out += "  layer " + std::to_string(li) + " \"" + GetLayerName(li) + "\" weight " + Number(GetLayerWeight(li)) + "\n";
        if (L.current >= 0) {
            AnimatorStateInfo cur = MakeInfo(li, L.current, L.time);
            out += "    current " + cur.name + " normalizedTime " + Number(cur.normalizedTime) + "\n";
        }
        if (L.next >= 0) {
            AnimatorStateInfo nxt = MakeInfo(li, L.next, L.nextTime);
            AnimatorTransitionInfo ti = GetAnimatorTransitionInfo(li);
            out += "    next " + nxt.name + " normalizedTime " + Number(nxt.normalizedTime) + ", transition " +
                   Number(ti.normalizedTime) + (ti.anyState ? " from any state" : "") + "\n";
        }
        out += "    states";
        const auto& states = r->layers[static_cast<size_t>(li)].states;
        for (size_t s = 0; s < states.size(); ++s) out += (s == 0 ? " " : ", ") + states[s].data->name;
        out += "\n";
    }
    const auto& params = _controller->parameters();
    // Bounded by both lists: names and types come from the controller, values from _params.
    for (size_t i = 0; i < params.size() && i < _params.size(); ++i) {
        const auto& p = params[i];
        std::string value;
        switch (p.type) {
            case AnimatorControllerParameterType::Float: value = Number(_params[i].f); break;
            case AnimatorControllerParameterType::Int: value = std::to_string(_params[i].i); break;
            default: value = _params[i].b ? "true" : "false"; break;
        }
        out += "  parameter " + p.name + " (" + TypeText(p.type) + ") " + value + "\n";
    }
    return out;
}

}  // namespace engine
