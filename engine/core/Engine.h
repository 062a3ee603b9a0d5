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

    // Runs one frame.
    void Step();
    void StepFrames(int frames);
    // Runs as many frames as make up `seconds` of unscaled time at the target frame rate
    // (rounded up).
    void StepSeconds(float seconds);

    void SetFrameTiming(FrameTiming timing);
    FrameTiming frameTiming() const;

    // Called every frame before the Start and Update passes (input goes here), and after the
    // LateUpdate pass (layout, drawing), in the order added. Each returns an id for the Remove.
    // A callback added or removed while the list runs takes effect from the next frame.
    int AddEarlyUpdate(Callback callback);
    bool RemoveEarlyUpdate(int id);
    int AddEndOfFrame(Callback callback);
    bool RemoveEndOfFrame(int id);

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
