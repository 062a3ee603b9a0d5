#pragma once
// Scenes by name. A scene is C++ code: a builder registered under the scene's name that creates
// the scene's objects. While a builder runs, GameObject::Create puts new root objects into that
// scene, and Awake/OnEnable are held back until the builder has returned (as if the objects had
// been read from data); then they run in hierarchy order. Start follows in the same frame.
//
// LoadSceneAsync / UnloadSceneAsync progress over the next frames (see AsyncOperation). Single
// mode unloads every other loaded scene (their objects get OnDisable/OnDestroy) and makes the new
// scene active; Additive keeps them and leaves the active scene as it is. The scene
// "DontDestroyOnLoad" (see Object::DontDestroyOnLoad) is never unloaded and is not counted by
// sceneCount / GetSceneAt / GetSceneByName, but its objects are found by the Find calls.
// A new engine starts with one empty active scene, "Untitled"; the first Single load replaces it.
// Loading a name twice gives two scenes of that name; the lookups find the first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
    using UnloadedListener = std::function<void(Scene&)>;

    // Registrations are process-wide and outlive engines; registering a name again replaces it.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // The registered scenes' names, sorted.
    static std::vector<std::string> RegisteredNames();
    static void Unregister(const std::string& name);

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Loads at the start of the next frame, in one step, ahead of pending asynchronous
    // operations. False (logged) for an unregistered name.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    // The scene new objects go to; nullptr only when no engine runs.
    static Scene* GetActiveScene();
    // False for a scene that is not loaded or is "DontDestroyOnLoad".
    static bool SetActiveScene(Scene* scene);
    // The first loaded scene with that name, or nullptr.
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Called after a scene has been built and its objects have had Awake/OnEnable.
    static int AddSceneLoadedListener(LoadedListener listener);
    static bool RemoveSceneLoadedListener(int id);
    // Called after a scene's objects have been destroyed, before the Scene goes away.
    static int AddSceneUnloadedListener(UnloadedListener listener);
    static bool RemoveSceneUnloadedListener(int id);

    // Advances the pending operations by one frame; called by the frame loop.
    static void ProcessFrame();
};

}  // namespace engine
