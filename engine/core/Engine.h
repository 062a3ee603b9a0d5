#pragma once
// The engine of one run (or one test): owns the scenes and their objects, the frame clock, the
// routines and the pending destructions. Make one, then drive it frame by frame:
//
//     engine::Engine engine;
//     engine::SceneManager::LoadSceneAsync("Main");
//     engine.StepFrames(3);
//
// There is one current engine (Instance()); the static APIs (GameObject::Create, Time,
// SceneManager, ...) act on it. Destroying the engine destroys every object (OnDisable and
// OnDestroy run) and stops every routine. The frame order is stated in Engine.cpp.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/FrameStage.h"

namespace engine {

class EngineState;

enum class FrameTiming {
    Fixed,     // each frame lasts 1 / target frame rate (headless, deterministic)
    Realtime,  // each frame lasts the measured wall time since the previous one
};

class Engine {
public:
    using Callback = std::function<void()>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine (the newest one alive), or nullptr.
    static Engine* Instance();
    // Whether `engine` is alive (made and not yet destroyed).
    static bool IsLive(const Engine* engine);

    // Runs one frame.
    void Step();
    void StepFrames(int frames);
    // Runs as many frames as make up `seconds` of unscaled time at the target frame rate
    // (rounded up).
    void StepSeconds(float seconds);

    void SetFrameTiming(FrameTiming timing);
    FrameTiming frameTiming() const;

    // Adds a callback to a frame stage. Inside a stage, callbacks of negative `order` run before
    // the engine's own pass of that stage and the others after it; ties go by `name`, then by
    // id, so the order never depends on when a module happened to register. Returns an id for
    // RemoveStageCallback (0 for an empty callback). A callback added while its stage runs takes
    // part from the next frame; one removed is never called again, even later in the same pass.
    int AddStageCallback(FrameStage stage, std::string name, int order, Callback callback);
    bool RemoveStageCallback(int id);
    // The callbacks of one stage in the order they run (names), for checks and the runner.
    std::string DescribeStage(FrameStage stage) const;

    // Every loaded scene (the "DontDestroyOnLoad" scene last), each object indented under its
    // parent with its active flags and component class names:
    //     Scene "Main" (active)
    //       Root [active] Transform, EntryPoint
    //         Child [inactive] Transform, Foo (disabled)
    //         Other [active, parent inactive] Transform
    std::string DumpHierarchy() const;

private:
    EngineState& state() { return *_state; }

    std::unique_ptr<EngineState> _state;
};

}  // namespace engine
