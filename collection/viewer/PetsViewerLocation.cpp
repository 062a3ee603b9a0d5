#include "collection/viewer/PetsViewerLocation.h"

#include "engine/core/Log.h"
#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<PetsViewerLocation>(
    {.Scene = "PetsViewer", .DisableNavigation = true, .Background = engine::Color(0.3f, 0.3f, 0.35f, 1.0f)});
}  // namespace

std::string PetsViewerLocation::Parent() const {
    engine::Log::Error("[PetsViewer] Parent is not implemented: the pet viewer has no way back.");
    return "Root";
}
