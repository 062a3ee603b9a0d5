// The probe place "PaintProbe" (parent "Lobby", no navigation bar): a painting stack with the
// colouring and sticker surfaces only, as a salon's, on white paper, with the glitter layer. Its
// colouring surface starts with a plain round brush (size 20, spacing 0.25, no taper, no extra
// dots) that only counts its dabs; `signal "SelectBrush" "ID"` chooses a brush of the inventory,
// which paints. The stack is initialised as the place initialises and cleaned up when it
// terminates; `state "Surfaces"`, `state "Surfaces/Paint"` and `state "Surfaces/Paint/Glitter"`
// show what touches did.

#include <string>

#include "content/inventory/BrushItem.h"
#include "engine/core/Ref.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "places/framework/ISurfaceManagerReference.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"

namespace {

class PaintProbe : public LocationStandIn, public ISurfaceManagerReference {
public:
    engine::Ref<::SurfaceManager> Surfaces;

    std::string Parent() const override { return "Lobby"; }
    engine::Ref<::SurfaceManager> SurfaceManager() const override { return Surfaces; }
    void Terminate() override {
        if (::SurfaceManager* surfaces = Surfaces.Get()) {
            if (ColoringAssets* assets = surfaces->Assets.Get()) assets->UnloadColoringAssets();
            surfaces->CleanUp();
        }
        LocationStandIn::Terminate();
    }

protected:
    // The probe's inventory has the line art too, for the line-art picker, and no wand effects.
    engine::Routine Prepare() override {
        ::SurfaceManager* surfaces = Surfaces.Get();
        if (surfaces == nullptr) co_return;
        surfaces->Initialize();
        if (ColoringAssets* assets = surfaces->Assets.Get()) {
            engine::Routine load = assets->LoadColoringAssets(true, true, false);
            co_await load;
        }
    }
};

BrushItem ProbeBrush() {
    BrushItem brush;
    brush.Id = "ProbeRound";
    brush.Size = 20.0f;
    brush.Spacing = 0.25f;
    return brush;
}

const bool kRegistered = LocationSceneTable::Add<PaintProbe>(
    {.Scene = "PaintProbe", .DisableNavigation = true, .Background = engine::Color(0.95f, 0.95f, 0.95f, 1.0f)},
    [](PaintProbe& probe) { probe.Surfaces = SurfaceStack::Build(false, ProbeBrush()); });

}  // namespace
