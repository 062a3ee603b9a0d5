// The probe place "PaintProbe" (parent "Lobby", no navigation bar): a painting stack with the
// colouring and sticker surfaces only, as a salon's, on white paper, with the glitter layer. Its
// colouring surface starts with a plain round brush (size 20, spacing 0.25, no taper, no extra
// dots) that only counts its dabs; `signal "SelectBrush" "ID"` chooses a brush of the inventory,
// which paints. The stack is initialised as the place initialises and cleaned up when it
// terminates; `state "Surfaces"`, `state "Surfaces/Paint"` and `state "Surfaces/Paint/Glitter"`
// show what touches did. Left of the canvas, the buttons "ProbeSave" (save id "page_01"),
// "ProbeSaveFreeDraw" (a new free-drawing id) and "ProbeLoad" (loads "page_01") log
// "[PaintProbe] save true|false PATH THUMB" and "[PaintProbe] load true|false" when the save or
// load reports.

#include <string>

#include "content/inventory/BrushItem.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "painting/art/ColoringSerialization.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "places/framework/ISurfaceManagerReference.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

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

// A button in the column left of the canvas, `row` 0 at the top.
StandardButton* Button(const std::string& name, engine::Transform* parent, int row) {
    StandardButton* button = StandardButtonTemplate::Build(name, parent, StandardColor::Blue, ButtonIcon::Custom,
                                                           engine::Vector2(160.0f, 160.0f));
    engine::RectTransform* rect = engine::RectTransform::Of(button->transform());
    rect->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
    rect->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
    rect->SetAnchoredPosition(engine::Vector2(110.0f, -100.0f - 180.0f * static_cast<float>(row)));
    return button;
}

void Save(const engine::Ref<::SurfaceManager>& surfaces, const std::string& id) {
    if (!surfaces) return;
    surfaces->SetColoringSavePageId(id, false);
    surfaces->Serialize([id](bool success) {
        engine::Log::Info(std::string("[PaintProbe] save ") + (success ? "true" : "false") + " " +
                          ColoringSerialization::GetColoringSavePath(id) + " " +
                          ColoringSerialization::GetThumbnailPath(id));
    });
}

void BuildProbe(PaintProbe& probe) {
    probe.Surfaces = SurfaceStack::Build(false, ProbeBrush());
    engine::Ref<::SurfaceManager> surfaces = probe.Surfaces;
    engine::Canvas* canvas = engine::Canvas::Create("PaintProbeCanvas");
    Button("ProbeSave", canvas->transform(), 0)->OnClick.AddListener([surfaces](engine::PointerEventData&) {
        Save(surfaces, "page_01");
    });
    Button("ProbeSaveFreeDraw", canvas->transform(), 1)->OnClick.AddListener([surfaces](engine::PointerEventData&) {
        Save(surfaces, ColoringSerialization::GenerateFreeDrawId());
    });
    Button("ProbeLoad", canvas->transform(), 2)->OnClick.AddListener([surfaces](engine::PointerEventData&) {
        if (!surfaces) return;
        surfaces->SetColoringSavePageId("page_01", true);
        surfaces->Deserialize([](bool success) {
            engine::Log::Info(std::string("[PaintProbe] load ") + (success ? "true" : "false"));
        });
    });
}

const bool kRegistered = LocationSceneTable::Add<PaintProbe>(
    {.Scene = "PaintProbe", .DisableNavigation = true, .Background = engine::Color(0.95f, 0.95f, 0.95f, 1.0f)},
    [](PaintProbe& probe) { BuildProbe(probe); });

}  // namespace
