#include "painting/coloring/ColoringLocation.h"

#include "core/managers/Manager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<ColoringLocation>(
    {.Scene = "Coloring", .DisableNavigation = true, .MusicId = MusicId::Music_Coloring,
     .Background = engine::Color(0.98f, 0.96f, 0.9f, 1.0f)},
    [](ColoringLocation& coloring) {
        coloring.Surfaces = SurfaceStack::Build(true);
    });
}  // namespace

void ColoringLocation::OnExit() {
    if (LocationManager* places = Manager::LocationManager()) places->SetDestinationData("ColoringStation", true);
}

engine::Routine ColoringLocation::Prepare() {
    if (::SurfaceManager* surfaces = Surfaces.Get()) surfaces->Initialize();
    co_return;
}

void ColoringLocation::Terminate() {
    if (::SurfaceManager* surfaces = Surfaces.Get()) surfaces->CleanUp();
    LocationStandIn::Terminate();
}
