// The scene "Coloring": the colouring place on the full painting stack, its background gradients,
// paper and camera, and the place's state printer.

#include <vector>

#include "core/util/EnumUtils.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Gradient.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "painting/coloring/ColoringLocation.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/SurfaceStack.h"
#include "places/framework/LocationSceneTable.h"

namespace {

using engine::Color;

// Fills the scene fields of the place from a freshly built painting stack. Surface has to be set
// first, since the inventory and the paper object are both taken from it.
void BuildColoring(ColoringLocation& place) {
    place.Surface = SurfaceStack::Build(true);
    place.ColorAssets = place.Surface->Assets;
    // PaperImageObject stays empty when the stack has no colouring surface or that surface has no
    // paper image.
    if (ColoringSurface* coloring = place.Surface->Coloring.Get())
        if (engine::Image* paper = coloring->PaperImage.Get()) place.PaperImageObject = paper->gameObject();
    // Both fields refer to the place's one camera, so a gradient applied to BackgroundGrad shows
    // behind everything EnvCamera draws.
    place.EnvCamera = place.Cam();
    place.BackgroundGrad = place.Cam();
    // With these four entries the index picked at initialisation lies between 0 and 3.
    place.Gradients = {engine::Gradient::TwoColors(Color(0.99f, 0.87f, 0.75f, 1.0f), Color(0.98f, 0.7f, 0.78f, 1.0f)),
                       engine::Gradient::TwoColors(Color(0.78f, 0.9f, 0.99f, 1.0f), Color(0.7f, 0.78f, 0.98f, 1.0f)),
                       engine::Gradient::TwoColors(Color(0.85f, 0.97f, 0.8f, 1.0f), Color(0.7f, 0.9f, 0.85f, 1.0f)),
                       engine::Gradient::TwoColors(Color(0.99f, 0.96f, 0.75f, 1.0f), Color(0.97f, 0.82f, 0.62f, 1.0f))};
    place.DefaultBrushId = std::string("0");  // a literal assigned here trips a false -Wrestrict in GCC 12
}

// The scene name is the same constant ColoringStation passes to GoTo, so the two cannot drift
// apart.
const bool kRegistered = LocationSceneTable::Add<ColoringLocation>(
    {.Scene = ColoringLocation::kLocationName, .DisableNavigation = true, .MusicId = MusicId::Music_Coloring,
     .Background = Color(0.98f, 0.96f, 0.9f, 1.0f)},
    &BuildColoring);

// Adds one row for each ColoringLocation on the object. The page is the one behind PageId, so it
// reads "none" until that page is set, even if the place already holds another in CurrentPage.
void PrintColoring(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringLocation* place : object.GetComponents<ColoringLocation>()) {
        const std::string page = place->PageId();
        out.emplace_back()
            .Word("page", page.empty() ? "none" : page)
            .Word("type", EnumUtils::ToString(place->PageType()))
            .Number("time", place->ColoringTime())
            .Flag("pressed", place->Pressed())
            .Flag("toolsopened", place->ToolsOpened())
            .Flag("undoredo", place->UndoRedoPressed());
    }
}

const bool kState = engine::StateTable::Add({"ColoringLocation", PrintColoring});

}  // namespace
