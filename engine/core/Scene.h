#pragma once
// A loaded scene: a name and its root objects. Scenes are made by SceneManager from registered
// builders; a Scene* stays valid until the scene is unloaded (sceneUnloaded listeners are the
// last to see it).

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }
    // Unique per scene loaded during the run.
    int handle() const { return _handle; }

    // Root objects in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    friend class EngineState;
    friend class SceneManager;
    friend class Transform;
    friend class Object;

    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

    std::string _name;
    int _handle;
    bool _loaded = false;
    std::vector<GameObject*> _roots;
};

}  // namespace engine
