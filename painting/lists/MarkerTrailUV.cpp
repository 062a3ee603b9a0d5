/*
 * Scrolls a trail's texture from the frame loop: Start looks up the TrailRenderer beside this
 * component, and Update moves its material's offset at timed steps.
 */
#include "painting/lists/MarkerTrailUV.h"

#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"

void MarkerTrailUV::Start() {
    (void)_markerDrawing;
    _markerTrailRenderer = GetComponent<engine::TrailRenderer>();
}

void MarkerTrailUV::Update() {
    const float now = engine::Time::time();
    if (now < _lastMarkerTrailUpdate + MarkerTrailUpdateFreq) return;
    // The time is stored before the null checks, so a missing renderer or material also waits a
    // full interval.
    _lastMarkerTrailUpdate = now;
    if (!_markerTrailRenderer) return;
    std::shared_ptr<engine::Material> material = _markerTrailRenderer->material();
    if (!material) return;
    engine::Vector2 offset = material->mainTextureOffset();
    offset.y -= engine::Random::Range(0.1f, 0.6f);
    material->SetMainTextureOffset(offset);
}
