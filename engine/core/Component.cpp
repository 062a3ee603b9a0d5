#include "engine/core/Component.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
const std::string kEmpty;
}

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
    if (_enabled == enabled) return;
    _enabled = enabled;
    Transform::MarkHierarchyChanged();
    if (EngineState* s = EngineState::Current()) s->SyncComponent(this);
}

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    EngineState* s = EngineState::Current();
    if (!s || !routine.Valid()) return {};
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
    if (_routineCount == 0) return;
    if (EngineState* s = EngineState::Current()) s->routines.StopAll(this);
}

}  // namespace engine
