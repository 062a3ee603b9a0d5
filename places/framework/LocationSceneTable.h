#pragma once
// The scenes of the places. Each place class registers its scene from its own source file:
//
//     const bool kRegistered = LocationSceneTable::Add<LobbyLocation>({"Lobby", ...});
//
// The scene's root object, named after the scene, carries the place with the scene data. The
// place's camera, with its audio listener, and whatever `content` makes are root objects of their
// own beside it: the copy of a place opened on its own keeps only its object across scene loads
// and takes no further part, so it must not take the scene's sounds and props along. The table is
// code, not run state: it is filled before main() and never changes afterwards.

#include <functional>
#include <string>
#include <vector>

#include "content/audio/MusicId.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "places/framework/LocationController.h"
#include "places/framework/NavigationButtonType.h"

namespace engine {
class Camera;
}

struct LocationSceneData {
    std::string Scene;
    bool DisableNavigation = false;
    NavigationButtonType NavigationStyle = NavigationButtonType::Back;
    ::MusicId MusicId = ::MusicId::Unknown;
    bool MusicFadeOnExit = false;
    engine::Color Background = engine::Color(0.2f, 0.2f, 0.2f, 1.0f);  // the camera's clear colour
};

class LocationSceneTable {
public:
    template <class T>
    static bool Add(LocationSceneData data, std::function<void(T&)> content = {}) {
        const std::string scene = data.Scene;
        engine::SceneManager::Register(scene, [data = std::move(data), content = std::move(content)](engine::Scene&) {
            engine::Camera* camera = BuildCamera(data);
            T* place = engine::GameObject::Create(data.Scene)->AddComponent<T>();
            Apply(*place, data, camera);
            if (content) content(*place);
        });
        return Record(scene);
    }

    // The scene names of every place, sorted.
    static std::vector<std::string> Scenes();

private:
    static engine::Camera* BuildCamera(const LocationSceneData& data);
    static void Apply(LocationController& place, const LocationSceneData& data, engine::Camera* camera);
    static bool Record(const std::string& scene);
};
