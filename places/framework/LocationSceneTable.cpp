/*
 * Keeps the set of scene names and does the non-template part of building a place's scene. When a
 * registered scene loads, BuildCamera runs first and its camera then goes to Apply with the new
 * place component. Record runs at registration instead, not at load.
 */
#include "places/framework/LocationSceneTable.h"

#include <set>

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"

namespace {

// Created on first use, so registrations from other source files' static initialisers find it
// whatever their order.
std::set<std::string>& SceneNames() {
    static auto* names = new std::set<std::string>();
    return *names;
}

}  // namespace

engine::Camera* LocationSceneTable::BuildCamera(const LocationSceneData& data) {
    engine::GameObject* object = engine::GameObject::Create(data.Scene + "Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(data.Background);
    object->AddComponent<engine::AudioListener>();
    return camera;
}

void LocationSceneTable::Apply(LocationController& place, const LocationSceneData& data, engine::Camera* camera) {
    place.DisableNavigation = data.DisableNavigation;
    place.NavigationStyle = data.NavigationStyle;
    place.MusicId = data.MusicId;
    place.MusicFadeOnExit = data.MusicFadeOnExit;
    place.SetCam(camera);
}

bool LocationSceneTable::Record(const std::string& scene) { return SceneNames().insert(scene).second; }

std::vector<std::string> LocationSceneTable::Scenes() { return {SceneNames().begin(), SceneNames().end()}; }
