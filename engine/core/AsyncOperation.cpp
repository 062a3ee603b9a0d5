/*
 * Keeps an operation's completion listeners and runs them once, when Finish marks it done.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/EngineState.h"

namespace engine {

int AsyncOperation::AddCompletedListener(Completed listener) {
    // Ids start at 1, so 0 means that an empty listener was not added.
    if (!listener) return 0;
    int id = ++_nextId;
    if (_done) {
        listener(*this);
        return id;
    }
    _listeners.emplace_back(id, std::move(listener));
    return id;
}

bool AsyncOperation::RemoveCompletedListener(int id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
        if (it->first == id) {
            _listeners.erase(it);
            return true;
        }
    return false;
}

void AsyncOperation::Finish(bool failed) {
    // Only the first call counts; a later one can't change the result or run listeners again.
    if (_done) return;
    _done = true;
    _failed = failed;
    _progress = 1.0f;
    // The list is moved out so that a listener that adds or removes others can't disturb the loop.
    // The state is already final, so listeners see isDone() as true.
    auto listeners = std::move(_listeners);
    _listeners.clear();
    for (auto& entry : listeners)
        EngineState::Guarded("AsyncOperation completed listener", [] { return static_cast<const Object*>(nullptr); },
                             [&] { entry.second(*this); });
}

}  // namespace engine
