#pragma once
// Internal: the world of one engine (objects, scenes, update lists, clock, routines, pending
// destructions) and the operations the public classes share. Not for app code.

#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/StageTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

// Where the frame is; finer than FrameStage where the routines need it (end-of-frame callbacks
// run before the routines waiting on EndOfFrame).
enum class FramePhase {
    Idle, Input, SceneLoading, Start, Fixed, Navigation, Update, Routines, Animation, LateUpdate, Effects,
    UILayout, Render, Audio, EndOfFrameCallbacks, EndOfFrame, Destroy
};

struct TimeState {
    int64_t frameCount = 0;
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    double maximumDeltaTime = 1.0 / 3.0;
    bool inFixedStep = false;
    FrameTiming timing = FrameTiming::Fixed;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastFrame = start;
};

struct SceneOp {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;
    int step = 0;
    bool failed = false;
};

// An object waiting for its destruction. The object knows its entry (_destroyQueueIndex) and
// clears it when it is freed another way, so the queue never holds a freed object and needs
// no handle to each (whose count would be touched on every queueing).
struct PendingDestroy {
    Object* object = nullptr;
    double due = 0.0;
};

class EngineState {
public:
    EngineState();
    ~EngineState();

    // The state of the current engine, or nullptr.
    static EngineState* Current() { return s_current; }
    static EngineState* s_current;

    // Destroys every object and stops every routine.
    void Shutdown();

    // Objects.
    // `makeTransform` makes the object's transform (a plain Transform when null).
    GameObject* CreateGameObject(const std::string& name, Transform* parent,
                                 Transform* (*makeTransform)(GameObject*) = nullptr);
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    // Sets the flag that OnEnable was delivered, keeping the count of components waiting to start.
    void SetEnabledDelivered(Component* c, bool delivered);

    // Recomputes activeInHierarchy below `root` and brings every component in line (Awake,
    // OnEnable, OnDisable, routines stopped on inactive objects).
    void RefreshActivation(GameObject* root);
    void SyncComponent(Component* c);
    bool LifecycleSuspended() const { return suspendDepth > 0; }
    void SuspendLifecycle() { ++suspendDepth; }
    void ResumeLifecycle(Scene* built);

    // Destruction.
    void QueueDestroy(Object* obj, float delay);
    // An object with a queue entry is being freed: its entry is cleared.
    void ForgetDestroy(Object* obj);
    // The object's entry in the destroy queue, or null.
    PendingDestroy* EntryOf(Object* obj);
    void ClearDestroyQueue();
    void DestroyNow(Object* obj);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void ProcessDestroyQueue();

    // Hierarchy and scenes.
    static void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
    static void SetSceneOfSubtree(GameObject* root, Scene* scene);
    // Takes the object out of its parent's children or its scene's roots.
    static void Unlink(GameObject* go);
    // Destroys every root object of the scene.
    void DestroyRoots(Scene* scene);
    Scene* CreationScene();
    Scene* DontDestroyOnLoadScene();
    // Loaded scenes, then "DontDestroyOnLoad" if it exists.
    std::vector<Scene*> AllScenes() const;
    Scene* NewScene(const std::string& name);
    void UnloadSceneNow(Scene* scene);

    // Frame passes.
    void StartPass();
    void FixedUpdatePass();
    void UpdatePass();
    void LateUpdatePass();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    void Compact();

    // Module state (declared first: destroyed last, after the objects that use it).
    ServiceSet services;

    // World. Instance ids count from 1 in every engine.
    int nextInstanceId = 1;
    std::vector<std::unique_ptr<GameObject>> objects;  // any order; each knows its slot
    void ReleaseObject(GameObject* go);
    std::vector<Component*> behaviours;  // non-Transform components in creation order; nulls for removed ones
    int removedBehaviours = 0;
    int startable = 0;  // listed components enabled and active but not yet started
    int passDepth = 0;
    RoutineScheduler routines;
    std::vector<PendingDestroy> destroyQueue;
    std::vector<GameObject*> destroySubtree, destroyStack;  // scratch of DestroyGameObjectNow
    bool destroyScratchBusy = false;

    // Scenes.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> ddolScene;
    Scene* activeScene = nullptr;
    Scene* buildingScene = nullptr;
    int nextSceneHandle = 1;
    std::deque<SceneOp> sceneOps;
    std::deque<SceneOp> immediateLoads;
    ListenerList<Scene&, LoadSceneMode> sceneLoaded;
    ListenerList<Scene&> sceneUnloaded;

    int suspendDepth = 0;
    std::vector<Ref<GameObject>> deferred;

    // Frame.
    TimeState time;
    FramePhase phase = FramePhase::Idle;
    bool inFrame = false;
    bool shuttingDown = false;
    StageTable stages;
    int pauseListener = 0;
    int focusListener = 0;
    int quitListener = 0;

    // Runs one call into app code; an exception is logged with the object (as `alive()` tells
    // it, nullptr once gone) and the method name, and the engine carries on.
    template <class F, class Alive>
    static void Guarded(const char* method, Alive&& alive, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(alive(), method, e.what());
        } catch (...) {
            ReportException(alive(), method, "unknown exception");
        }
    }
    static void ReportException(const Object* obj, const char* method, const char* what);

private:
    template <class F>
    void ForEachEnabled(const char* method, F&& f);
    template <void (Component::*Method)()>
    void UpdateLikePass(const char* method, bool requireStarted, bool toLiveEnd);
};

}  // namespace engine
