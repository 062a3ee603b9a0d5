#pragma once
// CanvasScaler: chooses the scale factor of the canvas on its object, either a constant or one
// that scales with the screen against a reference resolution.
//
// ScaleWithScreenSize, MatchWidthOrHeight: scale = 2 ^ lerp(log2(w / refW), log2(h / refH),
// match), so match 0 follows the width, 1 the height. Expand takes the smaller of the two
// ratios, Shrink the larger.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode);
    // The factor of ConstantPixelSize. Default 1.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    // Default 800 x 600.
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution);
    ScreenMatchMode screenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height; kept within 0..1. Default 0.
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // Sprite pixels per canvas unit at scale 1. Default 100.
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }

    // The factor for a canvas of that size in pixels; 1 when the reference resolution or the
    // size is not positive.
    float ComputeScaleFactor(const Vector2& screenSize) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution = Vector2(800.0f, 600.0f);
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
    float _referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
