#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"

namespace engine {
namespace {

Engine* g_instance = nullptr;

// Live engines in creation order; the newest is the current one.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

double HeadlessFrameSeconds() {
    int fps = Application::TargetFrameRate();
    if (fps <= 0) fps = 60;
    return 1.0 / fps;
}

void DumpObject(const GameObject* go, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += go->name();
    if (!go->activeSelf())
        out += " [inactive]";
    else if (!go->activeInHierarchy())
        out += " [active, parent inactive]";
    else
        out += " [active]";
    const char* separator = " ";
    for (auto& c : go->components()) {
        out += separator;
        out += c->TypeName();
        if (!c->enabled()) out += " (disabled)";
        separator = ", ";
    }
    out += '\n';
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) DumpObject(t->GetChild(i)->gameObject(), depth + 1, out);
}

}  // namespace

Engine::Engine() {
    if (g_instance) Log::Warning("[Engine] Another Engine is running; the new one becomes the current one.");
    _state = std::make_unique<EngineState>();
    LiveEngines().push_back(this);
    g_instance = this;
    EngineState::s_current = _state.get();
    Log::SetFrame(0);
    EngineState* state = _state.get();
    state->pauseListener = Application::AddPauseListener([state](bool paused) { state->BroadcastPause(paused); });
    state->focusListener = Application::AddFocusListener([state](bool focused) { state->BroadcastFocus(focused); });
    state->quitListener = Application::AddQuitListener([state] { state->BroadcastQuit(); });
}

Engine::~Engine() {
    Application::RemovePauseListener(_state->pauseListener);
    Application::RemoveFocusListener(_state->focusListener);
    Application::RemoveQuitListener(_state->quitListener);
    // Static calls made by OnDisable/OnDestroy during the shutdown act on this engine.
    g_instance = this;
    EngineState::s_current = _state.get();
    _state->Shutdown();
    // Module state goes after the objects, while this engine is still the current one, so a
    // service can take its stage callbacks off; then the stage table.
    _state->services.Clear();
    _state->stages.Clear();
    auto& live = LiveEngines();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    g_instance = live.empty() ? nullptr : live.back();
    EngineState::s_current = g_instance ? &g_instance->state() : nullptr;
    _state.reset();
    Log::SetFrame(EngineState::s_current ? EngineState::s_current->time.frameCount : 0);
}

Engine* Engine::Instance() { return g_instance; }

bool Engine::IsLive(const Engine* engine) {
    const auto& live = LiveEngines();
    return engine && std::find(live.begin(), live.end(), engine) != live.end();
}

/*
 One frame, in order. Each numbered stage is a FrameStage; a module's callbacks run inside its
 stage, those of negative order before the engine's own pass and the rest after it (see
 AddStageCallback). Stages nobody uses cost nothing.
   1. Clock. frameCount += 1. The frame time is 1 / Application::TargetFrameRate() (60 when it is
      -1 or 0), or in real-time mode the wall time since the previous frame (at most
      maximumDeltaTime). unscaledTime and realtimeSinceStartup advance by it, time by it times
      timeScale; the platform Clock advances by the unscaled frame time.
   2. Input: Input::BeginFrame builds the frame's touches; then the input consumers (the event
      system).
   3. SceneLoading: (before) the content catalogue's loads step; LoadScene requests are carried
      out; then the oldest pending asynchronous load or unload advances one step. Activating a
      scene builds it and runs Awake/OnEnable of its objects; unloading runs OnDisable/OnDestroy.
   4. Start: Start on every enabled, active component that has not started (creation order;
      components added by a Start get theirs in the same pass).
   5. FixedStep, 0..n times: while fixedTime + fixedDeltaTime <= time, fixedTime advances one step,
      a Start pass and FixedUpdate run, then the stage's callbacks (the physics step and its
      contact calls). Inside, Time::time() is fixedTime and Time::deltaTime() fixedDeltaTime. At
      most maximumDeltaTime worth of steps per frame.
   6. Start again, for components added during the fixed steps.
   7. Navigation: agents step (paths asked for since the last step are planned, agents move), so
      the Update that follows reads each agent's velocity and position of this frame.
   8. Update on every started, enabled, active component, in creation order. Components added or
      enabled here get Start next frame, and no Update or LateUpdate before it.
   9. Routines, in the order the routines suspended (a routine that starts others and then waits
      goes on after them): routines waiting on NextFrame, WaitSeconds, WaitSecondsRealtime,
      WaitUntil, WaitWhile or a stopped routine's handle, that are due, go on. Routines started
      during the pass are not resumed again in it. Then the stage's callbacks (due Invoke calls).
  10. Animation: animators and skeletons step.
  11. LateUpdate, with the same rules as Update.
  12. Effects: particle systems and trails step.
  13. UILayout: canvases are brought up to date.
  14. Render: frames are drawn (when a window or a screenshot asks).
  15. Audio: the frame's sound is mixed.
  16. EndOfFrame: the stage's callbacks, then routines waiting on EndOfFrame go on.
  17. Destroy: every object whose Destroy is due is destroyed (OnDisable, then OnDestroy, children
      included); destructions asked for meanwhile with no delay are carried out too.
 Routines started in any step run at once up to their first wait; a sub-routine that ends, or a
 routine that ends with waiters on its handle, lets the waiting routine go on at once.
*/
void Engine::Step() {
    EngineState& s = *_state;
    if (s.inFrame) {
        Log::Error("[Engine] Step was called inside a frame; ignored.");
        return;
    }
    if (EngineState::s_current != &s) {
        Log::Error("[Engine] Step was called on an engine that is not the current one; ignored.");
        return;
    }
    s.inFrame = true;
    StageTable& stages = s.stages;
    auto callbacks = [&stages](FrameStage stage, FramePhase phase, EngineState& st) {
        st.phase = phase;
        stages.Run(stage, true);
        stages.Run(stage, false);
    };

    // 1. Clock.
    TimeState& t = s.time;
    double frame = HeadlessFrameSeconds();
    if (t.timing == FrameTiming::Realtime) {
        auto now = std::chrono::steady_clock::now();
        frame = std::clamp(std::chrono::duration<double>(now - t.lastFrame).count(), 0.0, t.maximumDeltaTime);
        t.lastFrame = now;
        t.realtime = std::chrono::duration<double>(now - t.start).count();
    } else {
        t.realtime += frame;
    }
    ++t.frameCount;
    t.unscaledDeltaTime = frame;
    t.unscaledTime += frame;
    t.deltaTime = frame * t.timeScale;
    t.time += t.deltaTime;
    Log::SetFrame(t.frameCount);
    Clock::Advance(frame);

    // 2. Input.
    s.phase = FramePhase::Input;
    stages.Run(FrameStage::Input, true);
    Input::BeginFrame(static_cast<float>(t.unscaledDeltaTime));
    stages.Run(FrameStage::Input, false);

    // 3. Scene loading.
    s.phase = FramePhase::SceneLoading;
    stages.Run(FrameStage::SceneLoading, true);
    SceneManager::ProcessFrame();
    stages.Run(FrameStage::SceneLoading, false);

    // 4. Start.
    s.phase = FramePhase::Start;
    stages.Run(FrameStage::Start, true);
    s.StartPass();
    stages.Run(FrameStage::Start, false);

    // 5. Fixed steps.
    s.phase = FramePhase::Fixed;
    constexpr double kSlack = 1e-7;
    int maxSteps = std::max(1, static_cast<int>(std::floor(t.maximumDeltaTime / t.fixedDeltaTime + kSlack)));
    for (int steps = 0; t.fixedTime + t.fixedDeltaTime <= t.time + kSlack; ++steps) {
        if (steps == maxSteps) {
            t.fixedTime = t.time;  // too far behind: skip the rest
            break;
        }
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        stages.Run(FrameStage::FixedStep, true);
        s.StartPass();
        s.FixedUpdatePass();
        stages.Run(FrameStage::FixedStep, false);
        t.inFixedStep = false;
    }

    // 6. Start again.
    s.phase = FramePhase::Start;
    s.StartPass();

    // 7. Navigation.
    callbacks(FrameStage::Navigation, FramePhase::Navigation, s);

    // 8. Update.
    s.phase = FramePhase::Update;
    stages.Run(FrameStage::Update, true);
    s.UpdatePass();
    stages.Run(FrameStage::Update, false);

    // 9. Routines.
    s.phase = FramePhase::Routines;
    stages.Run(FrameStage::Routines, true);
    s.routines.ResumePass();
    stages.Run(FrameStage::Routines, false);

    // 10. Animation.
    callbacks(FrameStage::Animation, FramePhase::Animation, s);

    // 11. LateUpdate.
    s.phase = FramePhase::LateUpdate;
    stages.Run(FrameStage::LateUpdate, true);
    s.LateUpdatePass();
    stages.Run(FrameStage::LateUpdate, false);

    // 12 to 15. Effects, UI layout, render, audio.
    callbacks(FrameStage::Effects, FramePhase::Effects, s);
    callbacks(FrameStage::UILayout, FramePhase::UILayout, s);
    callbacks(FrameStage::Render, FramePhase::Render, s);
    callbacks(FrameStage::Audio, FramePhase::Audio, s);

    // 16. End of frame: callbacks, then routines.
    s.phase = FramePhase::EndOfFrameCallbacks;
    stages.Run(FrameStage::EndOfFrame, true);
    stages.Run(FrameStage::EndOfFrame, false);
    s.phase = FramePhase::EndOfFrame;
    s.routines.EndOfFramePass();

    // 17. Destruction.
    s.phase = FramePhase::Destroy;
    stages.Run(FrameStage::Destroy, true);
    s.ProcessDestroyQueue();
    s.Compact();
    stages.Run(FrameStage::Destroy, false);

    s.phase = FramePhase::Idle;
    s.inFrame = false;
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::StepSeconds(float seconds) {
    if (!(seconds > 0.0f)) return;
    int frames = static_cast<int>(std::ceil(seconds / HeadlessFrameSeconds() - 1e-6));
    StepFrames(std::max(frames, 1));
}

void Engine::SetFrameTiming(FrameTiming timing) {
    TimeState& t = _state->time;
    if (timing == FrameTiming::Realtime && t.timing != timing) t.lastFrame = std::chrono::steady_clock::now();
    t.timing = timing;
}

FrameTiming Engine::frameTiming() const { return _state->time.timing; }

int Engine::AddStageCallback(FrameStage stage, std::string name, int order, Callback callback) {
    return _state->stages.Add(stage, std::move(name), order, std::move(callback));
}
bool Engine::RemoveStageCallback(int id) { return _state->stages.Remove(id); }
std::string Engine::DescribeStage(FrameStage stage) const { return _state->stages.Describe(stage); }

std::string Engine::DumpHierarchy() const {
    std::string out;
    for (Scene* scene : _state->AllScenes()) {
        out += "Scene \"" + scene->name() + "\"";
        if (scene == _state->activeScene) out += " (active)";
        out += '\n';
        for (GameObject* root : scene->GetRootGameObjects()) DumpObject(root, 1, out);
    }
    return out;
}

}  // namespace engine
