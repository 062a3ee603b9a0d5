#pragma once
// Scrolls the marker trail's texture down in random jumps of 0.1 to 0.6, every
// MarkerTrailUpdateFreq seconds.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/effects/TrailRenderer.h"

class MarkerTrailUV : public engine::Component {
public:
    float MarkerTrailUpdateFreq = 0.2f;

protected:
    void Start() override;
    void Update() override;

private:
    float _lastMarkerTrailUpdate = 0.0f;
    bool _markerDrawing = false;
    engine::Ref<engine::TrailRenderer> _markerTrailRenderer;
};
