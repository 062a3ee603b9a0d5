/*
 * Replays a stroke by its index alone; the active colouring surface does the restoring.
 */
#include "painting/surfaces/UndoStroke.h"

#include "core/managers/Manager.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {
ColoringSurface* ActiveColoring() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* manager = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    return manager != nullptr ? manager->Coloring.Get() : nullptr;
}
}  // namespace

void UndoStroke::Undo() {
    // For stroke index 3, undo restores to stroke 2 and redo to stroke 3; index 0 makes undo pass
    // -1.
    if (ColoringSurface* coloring = ActiveColoring()) coloring->RestoreToStroke(_strokeIndex - 1, false);
}

void UndoStroke::Redo() {
    if (ColoringSurface* coloring = ActiveColoring()) coloring->RestoreToStroke(_strokeIndex, false);
}
