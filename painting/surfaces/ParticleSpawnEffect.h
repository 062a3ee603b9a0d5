#pragma once
// A wand effect of particles: every active particle renderer of the object and its children
// draws at the cell's order lifted by SortOffset rows of the active effect surface's grid, so
// the particles stay in front of the skeleton and randomized effects of nearby cells.

#include "painting/surfaces/BaseSpawnEffect.h"

class ParticleSpawnEffect : public BaseSpawnEffect {
public:
    int SortOffset = 4;

    // Order = drawOrder + SortOffset x the active effect surface's GridSizeX (drawOrder alone
    // without an active stack with an effect surface).
    void Init(const engine::Vector3& screenPos, int drawOrder) override;
    // The sorting order given to the renderers; 0 before Init.
    int Order() const { return _order; }
    // The surface point of the effect given to Init.
    const engine::Vector3& Point() const { return _point; }

private:
    int _order = 0;
    engine::Vector3 _point;
};
