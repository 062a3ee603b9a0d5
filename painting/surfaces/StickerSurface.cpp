#include "painting/surfaces/StickerSurface.h"

void StickerSurface::SurfaceSetup() {
    BaseSurface::SurfaceSetup();
    SetSurfaceInputHandler(this);
}
