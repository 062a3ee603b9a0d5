/*
 * Turns a cell's draw order into one sorting order and gives it to the particle renderers.
 */
#include "painting/surfaces/ParticleSpawnEffect.h"

#include "core/managers/Manager.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

void ParticleSpawnEffect::Init(const engine::Vector3& screenPos, int drawOrder) {
    _point = screenPos;
    int order = drawOrder;
    // With SortOffset 4 and 20 columns, a drawOrder of 37 becomes 37 + 4 * 20 = 117.
    if (const EffectSurface* surface = EffectSurface::Active()) order += SortOffset * surface->GridSizeX();
    _order = order;
    for (engine::ParticleSystemRenderer* renderer : GetComponentsInChildren<engine::ParticleSystemRenderer>())
        renderer->SetSortingOrder(order);
}
