#pragma once
// The stages of one frame, in the order they run. Engine.cpp states what each does; a module
// registers a callback into the stage it belongs to (a StageHook, or Engine::AddStageCallback),
// never into "whatever runs next".

namespace engine {

enum class FrameStage {
    Input,         // the frame's touches and keys; the event system
    SceneLoading,  // scene load and unload requests; the content catalogue's loads
    Start,         // Start passes
    FixedStep,     // per fixed step: FixedUpdate, then the registered steps (physics and its contacts)
    Navigation,    // agents step, so an Update reads the frame's agent velocity
    Update,
    Routines,      // the routine pass, then the registered callbacks (due Invoke calls)
    Animation,
    LateUpdate,
    Effects,       // particle systems, trails
    UILayout,      // canvases brought up to date once
    Render,
    Audio,
    EndOfFrame,    // the registered callbacks, then routines waiting on EndOfFrame
    Destroy,       // due destructions
};

inline constexpr int kFrameStageCount = static_cast<int>(FrameStage::Destroy) + 1;

const char* FrameStageName(FrameStage stage);

}  // namespace engine
