/*
 * Keeps scene builders by name and turns load and unload requests into work done by ProcessFrame.
 * A request only queues an entry on the current engine's state; ProcessFrame runs the immediate
 * loads first, then moves the operation at the head of the queue one step on, so queued operations
 * finish in the order they were requested. Both kinds of load end in Activate, which builds the
 * scene and then tells the listeners.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include <exception>
#include <map>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Built on the first call, so static initialisers in other source files can register scenes
// whatever order they run in.
std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}

constexpr float kLoadingProgress = 0.45f;
constexpr float kReadyProgress = 0.9f;
constexpr float kUnloadingProgress = 0.5f;

Scene* FindLoaded(EngineState& s, const std::string& name) {
    for (auto& scene : s.scenes)
        if (scene->name() == name && scene->isLoaded()) return scene.get();
    return nullptr;
}

// Builds a registered scene; Single mode first unloads every other scene. False when the builder threw.
bool Activate(EngineState& s, const std::string& name, LoadSceneMode mode) {
    // A copy, so a builder may replace or remove its own registration while it runs. It stays
    // empty if the name was unregistered after the load was queued, and the scene then comes out
    // without objects.
    SceneManager::Builder builder;
    auto it = Registry().find(name);
    if (it != Registry().end()) builder = it->second;

    Scene* scene = s.NewScene(name);
    // Saved and put back afterwards, so a nested activation leaves the outer scene as the one
    // being built.
    Scene* previousBuilding = s.buildingScene;
    s.buildingScene = scene;
    if (mode == LoadSceneMode::Single) {
        // Collected first so that s.scenes isn't walked while scenes are being unloaded.
        std::vector<Scene*> others;
        for (auto& other : s.scenes)
            if (other.get() != scene) others.push_back(other.get());
        for (Scene* other : others) s.UnloadSceneNow(other);
        s.activeScene = scene;
    } else if (!s.activeScene) {
        s.activeScene = scene;
    }
    // A throwing builder only changes the return value: the scene and whatever it had already
    // created stay. Both handlers fall through, so the lifecycle suspended below is resumed on
    // every path.
    bool ok = true;
    s.SuspendLifecycle();
    try {
        if (builder) builder(*scene);
    } catch (const std::exception& e) {
        Log::Error("[SceneManager] Building scene '" + name + "' failed: " + e.what());
        ok = false;
    } catch (...) {
        Log::Error("[SceneManager] Building scene '" + name + "' failed.");
        ok = false;
    }
    s.buildingScene = previousBuilding;
    s.ResumeLifecycle(scene);
    // This is also sent after a failed build, so listeners can receive a partly built scene.
    if (scene->isLoaded()) {
        s.sceneLoaded.Send(*scene, mode);
    }
    return ok;
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

void SceneManager::Unregister(const std::string& name) { Registry().erase(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>(name);
    EngineState* s = EngineState::Current();
    if (!s) {
        Log::Error("[SceneManager] Scene '" + name + "' couldn't be loaded: no engine is running.");
        // With no engine there is no queue to finish the operation later, so it fails before the
        // caller gets it.
        op->Finish(true);
        return op;
    }
    SceneOp sceneOp;
    sceneOp.kind = SceneOp::Kind::Load;
    sceneOp.name = name;
    sceneOp.mode = mode;
    sceneOp.op = op;
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager] Scene '" + name + "' couldn't be loaded because it is not registered.");
        // The failed operation still takes its place in the queue, and ProcessFrame finishes it
        // when its turn comes.
        sceneOp.failed = true;
    }
    s->sceneOps.push_back(std::move(sceneOp));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>(name);
    EngineState* s = EngineState::Current();
    if (!s) {
        Log::Error("[SceneManager] Scene '" + name + "' couldn't be unloaded: no engine is running.");
        op->Finish(true);
        return op;
    }
    // Whether the scene is loaded isn't checked here, since a load queued earlier may still bring
    // it in. ProcessFrame looks it up when the operation reaches the head.
    SceneOp sceneOp;
    sceneOp.kind = SceneOp::Kind::Unload;
    sceneOp.name = name;
    sceneOp.op = op;
    s->sceneOps.push_back(std::move(sceneOp));
    return op;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    EngineState* s = EngineState::Current();
    if (!s) {
        Log::Error("[SceneManager] Scene '" + name + "' couldn't be loaded: no engine is running.");
        return false;
    }
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager] Scene '" + name + "' couldn't be loaded because it is not registered.");
        return false;
    }
    SceneOp sceneOp;
    sceneOp.name = name;
    sceneOp.mode = mode;
    s->immediateLoads.push_back(std::move(sceneOp));
    return true;
}

void SceneManager::ProcessFrame() {
    EngineState* s = EngineState::Current();
    if (!s) return;
    // Taken out before running, so a LoadScene call made by a builder or listener lands in the
    // emptied list and waits for the next ProcessFrame.
    auto immediate = std::move(s->immediateLoads);
    s->immediateLoads.clear();
    for (auto& load : immediate) Activate(*s, load.name, load.mode);

    if (s->sceneOps.empty()) return;
    SceneOp& head = s->sceneOps.front();
    // Copies the operation out before its entry is popped. The pop also ends the life of head, so
    // callers return straight after this.
    auto finish = [s](bool failed) {
        auto op = s->sceneOps.front().op;
        s->sceneOps.pop_front();
        op->Finish(failed);
    };
    if (head.failed) {
        finish(true);
        return;
    }
    if (head.kind == SceneOp::Kind::Load) {
        // A load takes at least three frames as head: progress 0.45 in the first, 0.9 in the
        // second, and activation from the third on. While activation isn't allowed it stays at the
        // head and holds back everything queued behind it, but not immediate loads.
        if (head.step == 0) {
            head.op->_progress = kLoadingProgress;
            ++head.step;
        } else if (head.step == 1) {
            head.op->_progress = kReadyProgress;
            ++head.step;
        } else if (head.op->allowSceneActivation()) {
            // Copied because pop_front destroys head. The entry leaves the queue before user code
            // runs in Activate, so operations queued there simply line up behind the others.
            std::string name = head.name;
            LoadSceneMode mode = head.mode;
            auto op = head.op;
            s->sceneOps.pop_front();
            bool ok = Activate(*s, name, mode);
            op->Finish(!ok);
        }
        return;
    }
    // Unload.
    Scene* scene = FindLoaded(*s, head.name);
    // Looked up again in both frames of an unload, as the scene may have gone in between, for
    // example through an immediate Single load.
    if (!scene) {
        Log::Error("[SceneManager] Scene '" + head.name + "' couldn't be unloaded because it is not loaded.");
        finish(true);
        return;
    }
    if (s->scenes.size() == 1) {
        Log::Error("[SceneManager] Scene '" + head.name + "' couldn't be unloaded: it is the last loaded scene.");
        finish(true);
        return;
    }
    // The first frame only reports progress 0.5; the scene is unloaded in the next one.
    if (head.step == 0) {
        head.op->_progress = kUnloadingProgress;
        ++head.step;
        return;
    }
    auto op = head.op;
    s->sceneOps.pop_front();
    s->UnloadSceneNow(scene);
    op->Finish(false);
}

Scene* SceneManager::GetActiveScene() {
    EngineState* s = EngineState::Current();
    return s ? s->activeScene : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    EngineState* s = EngineState::Current();
    if (!s || !scene) return false;
    // The pointer is matched against the engine's scenes before it is followed, so one to a scene
    // no longer listed gives false.
    for (auto& loaded : s->scenes)
        if (loaded.get() == scene && scene->isLoaded()) {
            s->activeScene = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    EngineState* s = EngineState::Current();
    return s ? FindLoaded(*s, name) : nullptr;
}

int SceneManager::sceneCount() {
    EngineState* s = EngineState::Current();
    return s ? static_cast<int>(s->scenes.size()) : 0;
}

Scene* SceneManager::GetSceneAt(int index) {
    EngineState* s = EngineState::Current();
    if (!s || index < 0 || index >= static_cast<int>(s->scenes.size())) return nullptr;
    return s->scenes[static_cast<size_t>(index)].get();
}

// Returns 0 when nothing was added. The listener belongs to the engine current at this call, so it
// has to be added again for a later engine.
int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    EngineState* s = EngineState::Current();
    if (!s || !listener) return 0;
    return s->sceneLoaded.Add([listener = std::move(listener)](Scene& scene, LoadSceneMode mode) {
        EngineState::Guarded("sceneLoaded listener", [] { return static_cast<const Object*>(nullptr); },
                             [&] { listener(scene, mode); });
    });
}

bool SceneManager::RemoveSceneLoadedListener(int id) {
    EngineState* s = EngineState::Current();
    return s && s->sceneLoaded.Remove(id);
}

// Unloaded listeners have a list of their own, so this id is meant for
// RemoveSceneUnloadedListener, not for its loaded counterpart.
int SceneManager::AddSceneUnloadedListener(UnloadedListener listener) {
    EngineState* s = EngineState::Current();
    if (!s || !listener) return 0;
    return s->sceneUnloaded.Add([listener = std::move(listener)](Scene& scene) {
        EngineState::Guarded("sceneUnloaded listener", [] { return static_cast<const Object*>(nullptr); },
                             [&] { listener(scene); });
    });
}

bool SceneManager::RemoveSceneUnloadedListener(int id) {
    EngineState* s = EngineState::Current();
    return s && s->sceneUnloaded.Remove(id);
}

}  // namespace engine
