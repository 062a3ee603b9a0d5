#pragma once
// A frame-stage callback owned by the object that holds it: added to the running engine when the
// hook is made, removed when it is destroyed or reset. The stage, order and name rules are those
// of Engine::AddStageCallback. Made with no engine running, or with an empty callback, it holds
// nothing. It removes itself from the engine it was added to, and does nothing once that engine
// is gone.
//
//     struct Canvases : Service {
//         StageHook layout{FrameStage::UILayout, "Canvas", 0, [] { Canvas::ForceUpdateCanvases(); }};
//     };
//
// Declare it after the members its callback uses, so it goes before them.

#include <functional>
#include <string>

#include "engine/core/FrameStage.h"

namespace engine {

class Engine;

class StageHook {
public:
    StageHook() = default;
    StageHook(FrameStage stage, std::string name, int order, std::function<void()> callback);
    ~StageHook();
    StageHook(StageHook&& other) noexcept;
    StageHook& operator=(StageHook&& other) noexcept;
    StageHook(const StageHook&) = delete;
    StageHook& operator=(const StageHook&) = delete;

    // Removes the callback now (nothing when it holds none).
    void Reset();
    bool active() const { return _id != 0; }

private:
    Engine* _engine = nullptr;
    int _id = 0;
};

}  // namespace engine
