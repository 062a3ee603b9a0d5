#pragma once
// SceneRef: a weak handle to a Scene. It reads as invalid (Get() nullptr, false) once the scene
// is unloaded, so it never dangles; implicit from Scene*. Equal when made from the same scene.
//
//     engine::SceneRef place = engine::SceneManager::GetSceneByName("Place");
//     ...
//     if (place) Log::Info(place->name());

#include <cstddef>
#include <memory>

#include "engine/core/Scene.h"

namespace engine {

class SceneRef {
public:
    SceneRef() = default;
    SceneRef(std::nullptr_t) {}
    SceneRef(Scene* scene) {
        if (scene) {
            _scene = scene;
            _life = scene->Life();
            _handle = scene->handle();
        }
    }

    Scene* Get() const { return (_life && _life->loaded) ? _scene : nullptr; }
    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    Scene* operator->() const { return Get(); }
    // The scene's handle, also once it is gone; 0 for an empty SceneRef.
    int handle() const { return _handle; }

    bool operator==(const SceneRef& other) const { return _life == other._life; }
    bool operator!=(const SceneRef& other) const { return !(*this == other); }
    bool operator==(const Scene* scene) const { return Get() == scene; }

private:
    Scene* _scene = nullptr;
    std::shared_ptr<detail::SceneLife> _life;
    int _handle = 0;
};

}  // namespace engine
