#pragma once
// Builds a painting stack's scene objects: "Surfaces" (the manager on an 800 x 600 canvas at the
// origin) with the children "Paint" (colouring surface and its stroke input), "Stickers", and in
// the full stack "Lines" and "Effects" (with its own stroke input, the containers
// "SpawnEffectsContainer" and "FollowEffectContainer", 50-unit cells and the wand's brush of size
// 20 and spacing 0.25), then "MainCamera", "CaptureCamera" and "BrushCamera". The place
// initialises the manager itself.

#include "content/inventory/BrushItem.h"

class SurfaceManager;

class SurfaceStack {
public:
    // full: with the lines and effect surfaces (the colouring place's stack).
    static SurfaceManager* Build(bool full, const BrushItem& defaultBrush = BrushItem());
};
