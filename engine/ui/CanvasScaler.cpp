/*
 * Computes a canvas's scale factor from stored settings, and reports a layout change whenever one
 * of the settings it depends on is set or the component is switched on or off. The computation
 * itself changes nothing, so it can be called with any size.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasScaler::Awake() {
    // Adds a canvas only if the object has none, so an existing one keeps its settings.
    if (!GetComponent<Canvas>()) gameObject()->AddComponent<Canvas>();
}

void CanvasScaler::OnEnable() { RectTransform::MarkLayoutChanged(); }
void CanvasScaler::OnDisable() { RectTransform::MarkLayoutChanged(); }

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    _mode = mode;
    RectTransform::MarkLayoutChanged();
}

void CanvasScaler::SetScaleFactor(float factor) {
    _scaleFactor = factor;
    RectTransform::MarkLayoutChanged();
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    _referenceResolution = resolution;
    RectTransform::MarkLayoutChanged();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _matchMode = mode;
    RectTransform::MarkLayoutChanged();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
    RectTransform::MarkLayoutChanged();
}

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    float refW = _referenceResolution.x;
    float refH = _referenceResolution.y;
    // The negated tests also catch values that are not numbers, and keep zero out of the divisions
    // and logarithms below.
    if (!(refW > 0.0f) || !(refH > 0.0f) || !(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) return 1.0f;
    float rw = screenSize.x / refW;
    float rh = screenSize.y / refH;
    switch (_matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and
            // 0.5 at match 0.5 give 1, where a plain average would give 1.25.
            float logW = std::log2(rw);
            float logH = std::log2(rh);
            return std::pow(2.0f, logW + (logH - logW) * _match);
        }
    }
}

}  // namespace engine
