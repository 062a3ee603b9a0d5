#include "pets/habitat/HabitatLocation.h"

#include "core/managers/Manager.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<HabitatLocation>(
    {.Scene = "Habitat", .MusicId = MusicId::Music_Habitat, .Background = engine::Color(0.45f, 0.8f, 0.4f, 1.0f)},
    [](HabitatLocation& habitat) {
        habitat.Scroll = engine::GameObject::Create("ScrollScene")->AddComponent<ScrollScene>();
    });
}  // namespace

engine::Routine HabitatLocation::Prepare() {
    if (LocationManager* places = Manager::LocationManager()) places->ActiveScrollScene = Scroll;
    ReadDestination("PetReactOnHabitatIntro", _petReactOnIntro);
    ReadDestination("ColoringStation", _coloringStation);
    co_return;
}
