#pragma once
// A loaded scene: a name and its root objects. Scenes are made by SceneManager from registered
// builders; a Scene* stays valid until the scene is unloaded (sceneUnloaded listeners are the
// last to see it). Keep a SceneRef to hold on to a scene across frames: it reads as invalid
// once the scene is unloaded.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
// Shared between a scene and its SceneRefs; cleared when the scene is unloaded.
struct SceneLife {
    bool loaded = true;
};
}  // namespace detail

class Scene {
public:
    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }
    // Unique per scene loaded during the run.
    int handle() const { return _handle; }

    // Root objects in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const {
        CompactRoots();
        return _roots;
    }
    int rootCount() const { return static_cast<int>(_roots.size()) - _rootHoles; }

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // Weak-handle support for SceneRef.
    const std::shared_ptr<detail::SceneLife>& Life() const { return _life; }

private:
    friend class EngineState;
    friend class SceneManager;
    friend class Transform;
    friend class Object;

    Scene(std::string name, int handle);

    // Roots are taken out in constant time, leaving a gap that the next ordered read closes.
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void CompactRoots() const;
    GameObject* FirstRoot() const;

    std::string _name;
    int _handle;
    bool _loaded = false;
    mutable std::vector<GameObject*> _roots;  // nullptr: a gap
    mutable int _rootHoles = 0;
    std::shared_ptr<detail::SceneLife> _life;
};

}  // namespace engine
