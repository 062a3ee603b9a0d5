#pragma once
// The colouring book ("Coloring"): no bars; it owns painting surfaces and their colouring
// inventory (on the "Surfaces" object), which it loads while it initialises (colouring content,
// no line art, the studio's tools) and unloads when it terminates. Its parent is the page
// browser it was opened from ("TracingBrowser" for a tracing page, "ColoringMap" otherwise). When
// it exits it tells the habitat it was left for the colouring station. For now a stand-in that
// also initialises its painting stack as it initialises (showing the book's default page) and
// cleans it up when it terminates.

#include <string>

#include "engine/core/Ref.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/ISurfaceManagerReference.h"
#include "places/framework/LocationStandIn.h"

class ColoringLocation : public LocationStandIn, public ISurfaceManagerReference {
public:
    engine::Ref<::SurfaceManager> Surfaces;  // scene data
    engine::Ref<ColoringAssets> ColorAssets;  // scene data

    bool ShowBars() const override { return false; }
    std::string Parent() const override { return "ColoringMap"; }
    engine::Ref<::SurfaceManager> SurfaceManager() const override { return Surfaces; }
    void Terminate() override;

protected:
    engine::Routine Prepare() override;
    void OnExit() override;

private:
    void ShowDefaultPage(::SurfaceManager& surfaces);
};
