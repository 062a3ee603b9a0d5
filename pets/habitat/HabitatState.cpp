// The state lines of the habitat's tile ring:
//     state NAME HabitatTileManager camera=X left=I middle=I right=I
//     state NAME Habitat index=I name=NAME left=X right=X active=0|1 pets=N
//     state NAME MusicHabitatControl tile=NAME|none track=MUSIC|none tracks=N
//     state NAME SkyControl ready=0|1 top=R,G,B bottom=R,G,B
// (camera: the place camera's x; left, middle, right: the live tiles' ring indices, -1 before the
// set-up; left and right of a tile: its edges' x; pets: the live pets standing on it; tile and
// track: the middle tile the music follows and that tile's current track; tracks: the tiles'
// entries; top and bottom: the sky sprites' colours, 0 for a missing sprite)

#include <string>
#include <vector>

#include "core/managers/Manager.h"
#include "core/util/EnumUtils.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatTileManager.h"
#include "pets/habitat/MusicHabitatControl.h"
#include "pets/habitat/SkyControl.h"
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

const bool kMusicState = engine::StateTable::Add({"MusicHabitatControl", [](engine::GameObject& object,
                                                                           std::vector<engine::StateFields>& out) {
    for (MusicHabitatControl* music : object.GetComponents<MusicHabitatControl>()) {
        const Habitat* tile = music->CurrentTile();
        std::string track = "none";
        if (tile != nullptr) {
            const auto entry = music->Tracks().find(tile->Music);
            if (entry != music->Tracks().end()) track = EnumUtils::ToString(entry->second.currentTrack);
        }
        out.emplace_back()
            .Word("tile", tile != nullptr ? tile->gameObject()->name() : "none")
            .Word("track", track)
            .Whole("tracks", static_cast<long long>(music->Tracks().size()));
    }
}});

void SkyColour(engine::StateFields& fields, const std::string& key, const engine::SpriteRenderer* sprite) {
    const engine::Color colour = sprite != nullptr ? sprite->color() : engine::Color(0, 0, 0, 0);
    fields.Numbers(key, {colour.r, colour.g, colour.b});
}

const bool kSkyState = engine::StateTable::Add({"SkyControl", [](engine::GameObject& object,
                                                                 std::vector<engine::StateFields>& out) {
    for (SkyControl* sky : object.GetComponents<SkyControl>()) {
        engine::StateFields& fields = out.emplace_back().Flag("ready", sky->Initialized());
        SkyColour(fields, "top", sky->SkyTop.Get());
        SkyColour(fields, "bottom", sky->SkyBottom.Get());
    }
}});

}  // namespace
