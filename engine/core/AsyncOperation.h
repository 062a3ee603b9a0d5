#pragma once
// The progress of a scene load or unload started with SceneManager::LoadSceneAsync or
// UnloadSceneAsync (or of Resources::UnloadUnusedAssetsAsync). It never finishes in the frame it
// was asked for.
//
// A load goes 0 -> 0.45 -> 0.9 over two frames; in the third frame the scene is activated
// (built, Awake/OnEnable run) and the operation is done with progress 1. While
// allowSceneActivation is false the load holds at 0.9. An unload is done in its second frame.
// Operations run one after another in the order asked for.
//
// A failed operation (unregistered scene, scene not loaded, the last loaded scene) logs an error
// and, when its turn comes (the next frame at the earliest), becomes done with failed() true and
// progress 1; the completed listeners run as usual.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    using Completed = std::function<void(AsyncOperation&)>;

    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool failed() const { return _failed; }
    const std::string& sceneName() const { return _sceneName; }

    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    // Called once, when the operation is done; a listener added after that is called at once.
    // Returns an id for RemoveCompletedListener.
    int AddCompletedListener(Completed listener);
    bool RemoveCompletedListener(int id);

    explicit AsyncOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}

private:
    friend class SceneManager;
    friend class Resources;
    void Finish(bool failed);

    std::string _sceneName;
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
    bool _allowSceneActivation = true;
    int _nextId = 0;
    std::vector<std::pair<int, Completed>> _listeners;
};

}  // namespace engine
