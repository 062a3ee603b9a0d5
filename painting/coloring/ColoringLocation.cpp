#include "painting/coloring/ColoringLocation.h"

#include "content/tables/ColoringPagesData.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "painting/surfaces/SurfaceStack.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<ColoringLocation>(
    {.Scene = "Coloring", .DisableNavigation = true, .MusicId = MusicId::Music_Coloring,
     .Background = engine::Color(0.98f, 0.96f, 0.9f, 1.0f)},
    [](ColoringLocation& coloring) {
        coloring.Surfaces = SurfaceStack::Build(true);
        coloring.ColorAssets = coloring.Surfaces->Assets;
    });
}  // namespace

engine::Routine ColoringLocation::Prepare() {
    if (::SurfaceManager* surfaces = Surfaces.Get()) {
        surfaces->Initialize();
        ShowDefaultPage(*surfaces);
    }
    if (ColoringAssets* assets = ColorAssets.Get()) {
        engine::Routine load = assets->LoadColoringAssets(true, false, true);
        co_await load;
    } else {
        engine::Log::Error("[Coloring] The colouring inventory is missing.");
    }
}

void ColoringLocation::ShowDefaultPage(::SurfaceManager& surfaces) {
    const DataManager* data = Manager::DataManager();
    const ColoringPagesData* pages = data != nullptr ? data->GetData<ColoringPagesData>() : nullptr;
    if (pages == nullptr) {
        engine::Log::Warning("[Coloring] No colouring pages; the page shows no line art.");
        return;
    }
    for (const ColoringPageData& page : pages->Pages)
        if (page.Id == pages->Default) {
            surfaces.SetColoringLines(page, ColoringType::Coloring);
            return;
        }
    engine::Log::Warning("[Coloring] The default page \"" + pages->Default + "\" is not in the book.");
}

void ColoringLocation::Terminate() {
    if (ColoringAssets* assets = ColorAssets.Get()) assets->UnloadColoringAssets();
    if (::SurfaceManager* surfaces = Surfaces.Get()) surfaces->CleanUp();
    LocationStandIn::Terminate();
}

void ColoringLocation::OnExit() {
    if (LocationManager* places = Manager::LocationManager()) places->SetDestinationData("ColoringStation", true);
}
