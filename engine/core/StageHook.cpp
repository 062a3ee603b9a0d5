/*
 * Ties a stage callback to the life of one object by storing the engine and the callback's id.
 * Moving hands both over and empties the source, so only one hook removes the callback.
 */
#include "engine/core/StageHook.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine {

StageHook::StageHook(FrameStage stage, std::string name, int order, std::function<void()> callback) {
    if (Engine* engine = Engine::Instance()) {
        _id = engine->AddStageCallback(stage, std::move(name), order, std::move(callback));
        if (_id) _engine = engine;
    }
}

StageHook::~StageHook() { Reset(); }

StageHook::StageHook(StageHook&& other) noexcept
    : _engine(std::exchange(other._engine, nullptr)), _id(std::exchange(other._id, 0)) {}

StageHook& StageHook::operator=(StageHook&& other) noexcept {
    if (this != &other) {
        Reset();
        _engine = std::exchange(other._engine, nullptr);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void StageHook::Reset() {
    // IsLive comes first because the engine may have been destroyed before the hook, leaving a
    // dangling pointer.
    if (_id && Engine::IsLive(_engine)) _engine->RemoveStageCallback(_id);
    _engine = nullptr;
    _id = 0;
}

}  // namespace engine
