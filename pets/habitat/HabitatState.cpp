// The state lines of the habitat's tile ring:
//     state NAME HabitatTileManager camera=X left=I middle=I right=I
//     state NAME Habitat index=I name=NAME left=X right=X active=0|1 pets=N
// (camera: the place camera's x; left, middle, right: the live tiles' ring indices, -1 before the
// set-up; left and right of a tile: its edges' x; pets: the live pets standing on it)

#include <vector>

#include "core/managers/Manager.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatTileManager.h"
#include "places/framework/LocationManager.h"

namespace {

int IndexOf(const Habitat* tile) { return tile != nullptr ? tile->HabitatIndex : -1; }

float CameraX() {
    LocationManager* places = Manager::LocationManager();
    LocationController* place = places != nullptr ? places->CurrentLocation() : nullptr;
    const engine::Camera* camera = place != nullptr ? place->Cam() : nullptr;
    return camera != nullptr ? camera->transform()->position().x : 0.0f;
}

const bool kTileManagerState = engine::StateTable::Add({"HabitatTileManager", [](engine::GameObject& object,
                                                                                std::vector<engine::StateFields>& out) {
    for (HabitatTileManager* ring : object.GetComponents<HabitatTileManager>()) {
        const auto live = ring->VisibleHabitats();
        out.emplace_back()
            .Number("camera", CameraX())
            .Whole("left", IndexOf(live[0]))
            .Whole("middle", IndexOf(live[1]))
            .Whole("right", IndexOf(live[2]));
    }
}});

const bool kHabitatState = engine::StateTable::Add({"Habitat", [](engine::GameObject& object,
                                                                  std::vector<engine::StateFields>& out) {
    for (Habitat* tile : object.GetComponents<Habitat>())
        out.emplace_back()
            .Whole("index", tile->HabitatIndex)
            .Word("name", object.name())
            .Number("left", tile->LeftX())
            .Number("right", tile->RightX())
            .Flag("active", tile->IsActive())
            .Whole("pets", static_cast<long long>(tile->Pets().size()));
}});

}  // namespace
