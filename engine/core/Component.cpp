/*
 * Gives components their object-level services: identity read through the GameObject, the enabled
 * switch, routines and calls by name. Little is carried out here; requests are checked against the
 * component's own state, then passed to the current EngineState, its routine scheduler or the
 * InvokeScheduler service. Work starts only while the GameObject is active in the hierarchy and
 * neither it nor the component is being destroyed. Stopping and cancelling skip that check.
 */
#include "engine/core/Component.h"

#include "engine/core/CallTable.h"
#include "engine/core/EngineState.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// name() and tag() return references, so the fallback for a missing GameObject must outlive the
// call; a temporary would dangle.
const std::string kEmpty;
}

// The owner comes from a static rather than a parameter, so derived constructors need not pass it
// on and can already use gameObject().
Component::Component() : _gameObject(GameObject::s_constructing) { _isComponent = true; }

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const { return _gameObject ? _gameObject->name() : kEmpty; }

void Component::SetName(const std::string& name) {
    if (_gameObject) _gameObject->SetName(name);
}

const std::string& Component::tag() const { return _gameObject ? _gameObject->tag() : kEmpty; }

bool Component::CompareTag(const std::string& tag) const { return _gameObject && _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again stops here, so it neither marks the hierarchy changed nor syncs
    // the component.
    if (_enabled == enabled) return;
    _enabled = enabled;
    Transform::MarkHierarchyChanged();
    if (EngineState* s = EngineState::Current()) s->SyncComponent(this);
}

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    EngineState* s = EngineState::Current();
    if (!s || !routine.Valid()) return {};
    // This must precede the activeInHierarchy() test, which dereferences _gameObject. name() copes
    // with null, so the message can still be built.
    if (!_gameObject || _destroying || _gameObject->_destroying) {
        Log::Error("[Engine] Routine couldn't be started because '" + name() + "' is being destroyed.");
        return {};
    }
    if (!_gameObject->activeInHierarchy()) {
        Log::Error("[Engine] Routine couldn't be started because the GameObject '" + name() + "' is inactive.");
        return {};
    }
    return s->routines.Start(this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> routine) {
    if (!routine) return {};
    return StartRoutine(Routine::Call(std::move(routine)));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (EngineState* s = EngineState::Current()) s->routines.Stop(this, handle);
}

void Component::StopAllRoutines() {
    // _routineCount counts the running routines this component owns, so at 0 the scheduler need
    // not be asked.
    if (_routineCount == 0) return;
    if (EngineState* s = EngineState::Current()) s->routines.StopAll(this);
}

namespace {

// The callers work out `refused` because it reads private members that this free function cannot
// reach. An unknown name is reported first, even when the object is inactive too.
void StartInvoke(Component* c, bool refused, const std::string& methodName, float time, float repeatRate) {
    if (!EngineState::Current()) return;
    if (!CallTable::Has(c, methodName)) {
        Log::Warning("[Calls] " + c->TypeName() + " has no operation " + methodName + " to invoke on '" + c->name() + "'.");
        return;
    }
    if (refused) {
        Log::Warning("[Calls] " + methodName + " is not invoked on '" + c->name() + "': it is inactive or being destroyed.");
        return;
    }
    Services::Get<InvokeScheduler>().Add(c, methodName, time, repeatRate);
}

}  // namespace

void Component::Invoke(const std::string& methodName, float time) {
    StartInvoke(this, !_gameObject || _destroying || _gameObject->_destroying || !_gameObject->activeInHierarchy(),
                methodName, time, 0.0f);
}

void Component::InvokeRepeating(const std::string& methodName, float time, float repeatRate) {
    // Written as a negated comparison so that NaN is refused along with 0 and negative rates.
    // Invoke passes 0 as its rate, so a 0 let through here would reach the scheduler looking like
    // a single call.
    if (!(repeatRate > 0.0f)) {
        Log::Warning("[Calls] InvokeRepeating " + methodName + " on '" + name() + "' needs a repeat rate above 0.");
        return;
    }
    StartInvoke(this, !_gameObject || _destroying || _gameObject->_destroying || !_gameObject->activeInHierarchy(),
                methodName, time, repeatRate);
}

void Component::CancelInvoke() { CancelInvoke(std::string()); }

void Component::CancelInvoke(const std::string& methodName) {
    if (_invokeCount == 0) return;
    if (auto* scheduler = Services::Find<InvokeScheduler>()) scheduler->Cancel(this, methodName);
}

bool Component::IsInvoking() const { return IsInvoking(std::string()); }

bool Component::IsInvoking(const std::string& methodName) const {
    if (_invokeCount == 0) return false;
    auto* scheduler = Services::Find<InvokeScheduler>();
    return scheduler && scheduler->IsInvoking(this, methodName);
}

int Component::SendMessage(const std::string& methodName, const CallArgument& argument) const {
    return CallTable::SendMessage(_gameObject, methodName, argument);
}

}  // namespace engine
